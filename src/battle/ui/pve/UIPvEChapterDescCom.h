// The description panel of the PvE chapter list: the selected chapter's picture, title and text, and its battle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class ChapterData;
template <class Owner>
struct BoundWidget;

/// A component on the panel object; the battle button leaves the chapter list for the chapter's level dialog.
class UIPvEChapterDescCom : public eng::Component {
public:
    /// The rows of the panel at `path`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Binds the panel's widgets and its battle button.
    void InitBase();
    /// Shows chapter `chapterID` of `group`; without such a chapter the panel is emptied and the battle hidden.
    void ShowDesc(int32_t group, int32_t chapterID);
    /// Disposes the chapter list and opens the chapter's level dialog.
    void OnClickBattle();

    [[nodiscard]] const std::shared_ptr<ChapterData>& Chapter() const { return _chapterData; }

private:
    static const std::vector<BoundWidget<UIPvEChapterDescCom>>& Bindings();

public:
    eng::Ref<eng::Image> _imgBannar;  ///< the picture (sic)
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Button> _btnBattle;
    std::shared_ptr<ChapterData> _chapterData;
};

}  // namespace wendle
