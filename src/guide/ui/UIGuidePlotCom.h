// The plot dialogue inside the guide overlay.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Pages through a chain of story-plot steps, one line per tap of its next button, and runs its callback when the
/// chain ends.
class UIGuidePlotCom : public eng::Component {
public:
    eng::Ref<eng::Image> _imgLeft;             ///< the left speaker's portrait
    eng::Ref<eng::Image> _imgRight;            ///< the right speaker's portrait
    eng::Ref<eng::Text> _txtNameLeft;          ///< the left speaker's name
    eng::Ref<eng::Text> _txtNameRight;         ///< the right speaker's name
    eng::Ref<eng::Text> _txtContent;           ///< the line
    eng::Ref<eng::Button> _btnNext;            ///< the next line
    eng::Ref<eng::SceneObject> _goLeftArrow;   ///< marks the left speaker
    eng::Ref<eng::SceneObject> _goRightArrow;  ///< marks the right speaker

    /// The audio group the plot's voice lines play in.
    static constexpr int32_t kSoundGroup = 5;

    /// Keeps the plot and the callback, shows the dialogue and its first line.
    void Show(int32_t plotID, std::function<void()> callback);
    /// Shows the current line and moves to the next, or ends the chain.
    void ShowGuide();

    /// The plot step shown next; -1 when none.
    [[nodiscard]] int32_t TriggerGuideID() const { return _triggerGuideID; }

protected:
    void Awake() override;

private:
    int32_t _triggerGuideID = -1;
    std::function<void()> _callback;
};

}  // namespace wendle
