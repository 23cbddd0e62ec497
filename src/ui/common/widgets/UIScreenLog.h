// An on-screen log of the most recent text lines, with clear, pause and close buttons.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Life.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "ui/common/resources/ResourceSingleton.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// A resource singleton at "UI/Common/UIScreenLog", made on first use. Its built-in resource
/// puts a small layout under "Boot" (the text, a clear button, a pause button and its label,
/// a close button) whose view component refreshes the text once per late frame. Closing it
/// disables the log for the rest of the process. Main thread only.
class UIScreenLog : public ResourceSingleton<UIScreenLog>, public AutoCreateSingletonAttribute {
public:
    static constexpr std::string_view kResourceKey = "UI/Common/UIScreenLog";  ///< built-in resource key
    static constexpr int MaxLine = 500;  ///< lines are dropped from the front while this many are held
    static constexpr std::string_view kPausedLabel = "\u25B6";  ///< pause button label while paused
    static constexpr std::string_view kRunningLabel = "||";     ///< while running

    // ---- widgets of the layout ----
    eng::Ref<eng::Text> Text;         ///< where the lines are shown
    eng::Ref<eng::Button> BtnClear;   ///< shown only while there are lines
    eng::Ref<eng::Text> BtnPauseTxt;  ///< label of the pause button

    /// Adds `text` to the log, making the log first; nothing while `Disabled`.
    static void Log(std::string_view text);
    /// The same for a C string; null adds an empty line.
    static void Log(const char* text);

    /// Set once the log is closed: `Log` and `Clear` then do nothing.
    [[nodiscard]] static bool Disabled();
    static void SetDisabled(bool value);

    /// While set, `Add` drops its text.
    [[nodiscard]] bool Paused() const { return paused_; }
    void SetPaused(bool value) { paused_ = value; }

    /// Appends `txt` split at its line feeds (an empty text is one empty line), keeping the
    /// newest `MaxLine` - 1 lines.
    void Add(std::string_view txt);
    /// Empties the log and its text.
    void Clear();
    /// The close button: disables the log and destroys the instance.
    void OnClickClose();
    /// The pause button: flips `Paused` and its label.
    void OnClickPauseResume();
    /// Writes the lines into `Text` when they changed since the last refresh.
    void Refresh();

    /// The lines held, oldest first.
    [[nodiscard]] const std::deque<std::string>& Lines() const { return _lines; }
    /// The layout's root, or null.
    [[nodiscard]] eng::SceneObject* View() const { return view_.get(); }

    /// Builds the layout that shows the log (run once the instance is loaded).
    void Initialize() override;
    /// Takes the layout down (run before the instance is forgotten).
    void Uninitialize() override;

private:
    void ShowClear(bool on);

    std::deque<std::string> _lines;    ///< oldest first
    bool _dirty = false;               ///< lines changed since the last refresh
    bool paused_ = false;              ///< `Add` drops its text
    eng::Ref<eng::SceneObject> view_;  ///< the layout made for the instance
};

}  // namespace wendle
