// One row of the PvE chapter list: title, progress, picture, completed mark and selection.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class ChapterData;
template <class Owner>
struct BoundWidget;

/// A component on the row object, made once per object; its click goes to the one shared `ClickAction`.
class UIPvEChapterItem : public eng::Component {
public:
    /// The row index clicked.
    using Action = std::function<void(int32_t)>;

    /// The handler of every chapter row: the most recently created chapter dialog's; empty while none shows.
    [[nodiscard]] static const Action& ClickAction();
    /// Makes `action` of the dialog `owner` the handler.
    static void SetClickAction(const void* owner, Action action);
    /// Clears the handler when `owner` set it.
    static void ClearClickAction(const void* owner);

    /// The rows of a row template at `path` (saved inactive).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Binds the row's widgets and its button.
    void InitBase();
    /// Shows chapter `chapterID` of `group` as row `index`; nothing more without such a chapter.
    void Show(int32_t group, int32_t chapterID, int32_t index);
    void SetSelect(bool on);
    /// Hands the row's index to `ClickAction`, for a row with a chapter.
    void OnClick();

    [[nodiscard]] int32_t ChapterID() const { return _chapterID; }
    /// The chapter's title and progress labels; null without one.
    [[nodiscard]] const eng::Text* TitleText() const { return _txtTitle.get(); }
    [[nodiscard]] const eng::Text* ProcessText() const { return _txtProcess.get(); }

private:
    static const std::vector<BoundWidget<UIPvEChapterItem>>& Bindings();

public:
    // ---- the row's widgets and data, in declaration order
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtProcess;
    eng::Ref<eng::Image> _imgBannar;               ///< the picture (sic)
    eng::Ref<eng::SceneObject> _goComplete;        ///< the completed mark in Chinese
    eng::Ref<eng::SceneObject> _goCompleteGlobal;  ///< the completed mark in every other language
    eng::Ref<eng::SceneObject> _goSelect;
    eng::Ref<eng::Button> _btnClick;  ///< on the row object
    int32_t _groupID = 0;
    int32_t _chapterID = 0;
    int32_t _index = -1;
    std::shared_ptr<ChapterData> _chapterData;
};

}  // namespace wendle
