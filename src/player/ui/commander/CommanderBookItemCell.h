// The commander card cell of the conversion list, the target picker, the confirmation and the dismantling list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroCardData;
class HeroCardItem;

/// A cell copied from a template. It shows one card and its count; its select button takes one unit of copies (or,
/// in the target picker, picks the card) and its check mark gives one back, each announced as a card choice.
class CommanderBookItemCell : public eng::Component {
public:
    static constexpr const char* kCard = "HeroEquipItem";
    static constexpr const char* kSelect = "btnSlect";                    ///< the select button (sic)
    static constexpr const char* kGou = "imgGou";                         ///< the check mark
    static constexpr const char* kName = "txtName";                       ///< optional
    static constexpr const char* kDescContent = "goDescContent";          ///< optional
    static constexpr const char* kDescLine = "goDescContent/txtCurDesc";  ///< optional: the line template

    /// The list kinds a cell can be in.
    static constexpr int32_t kSourceList = 1;
    static constexpr int32_t kPickerList = 2;
    static constexpr int32_t kBreakList = 3;

    /// The cell's widgets below `path` (its own object's row first, saved inactive as a template when `isTemplate`);
    /// with the name and description when `withDesc`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path, bool withDesc,
                                                             bool isTemplate = true);
    /// The copies of one unit of `card`: its quality's dismantling value, 1 when that value is missing or not
    /// positive.
    [[nodiscard]] static int64_t UnitSize(const HeroCardData& card);

    /// Shows one cell per card of `cards` in list kind `type`: the cells of `cells` by position, then copies of
    /// `temp` under `parent` (named after it with their place), the cells past the cards hidden; `picked` says
    /// whether a card shows its check mark.
    static void FillList(std::vector<eng::Ref<CommanderBookItemCell>>& cells,
                         const std::vector<std::shared_ptr<HeroCardData>>& cards, const CommanderBookItemCell* temp,
                         eng::SceneObject* parent, int32_t type,
                         const std::function<bool(const std::shared_ptr<HeroCardData>&)>& picked);

    /// Shows `heroCardData` in list kind `type` with its full count, the check mark as `isSelected` says.
    void SetInfo(int32_t type, std::shared_ptr<HeroCardData> heroCardData, bool isSelected);
    /// Moves `num` copies between picked and not picked (negative: more picked) and shows "picked/owned".
    void SetShowCount(int64_t num);
    /// The card's name and one line per description entry, where the cell has them.
    void SetNameAndDes();
    void HideImgGou();
    /// 1: the select button, 2: the check mark.
    void OnClickSelect(int32_t type);

    [[nodiscard]] const std::shared_ptr<HeroCardData>& Card() const { return _heroCardData; }
    [[nodiscard]] int32_t Type() const { return _type; }
    [[nodiscard]] bool IsGouShown() const;
    /// The count text shown.
    [[nodiscard]] std::string CountText() const;

    int64_t showCount = 0;  ///< copies not picked

protected:
    void Awake() override;

private:
    void FindParts();

    eng::Ref<HeroCardItem> _heroCardItem;
    eng::Ref<eng::Button> _button;
    eng::Ref<eng::Image> _imgGou;
    std::shared_ptr<HeroCardData> _heroCardData;
    int32_t _type = 0;
    eng::Ref<eng::Text> _curCardDesc;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::SceneObject> _goCurDescContent;
    std::vector<eng::Ref<eng::Text>> _listDescItem;
    bool found_ = false;
};

}  // namespace wendle
