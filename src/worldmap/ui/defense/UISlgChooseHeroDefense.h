// The defence formation editor: one slot per world-map hero type over a grid of the own heroes of the type edited.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class SelectHeroTypeItem;
class UIHeroBagItemData;
class UISlgChooseHeroCell;

/// Opened with no context. Edits a private copy of the formation; only the sure button sends it, with the lock flag
/// of that moment, and closes without waiting for the reply.
class UISlgChooseHeroDefense final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgChooseHeroDefense";  ///< layout
    static constexpr const char* kHeroDetails = "UIHeroDetails";             ///< the hero details dialog
    static constexpr int32_t kSlots = 3;                                     ///< one per world-map hero type

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The formation copied, the whole face drawn, then the click of slot 1.
    void SetInfo();
    /// Only the type the switch and remove buttons act on; nothing is redrawn.
    void onClickType(int32_t type);
    void UpdateUI();
    /// Each slot with its hero and whether it is the type edited.
    void UpdateSelectHeroNode();
    /// The slot of `type` marked and edited, no hero highlighted, the grid from its start.
    void CheckHeroType(int32_t type);
    void SetBtn();
    /// The own free world-map heroes of the type edited, by level then quality, highest first.
    void SetSelectHeroGrid();
    void OnClickHero(const std::shared_ptr<UIHeroBagItemData>& data);
    void onClickSwitch();
    void onClickRemove();
    void onClickCheck();
    void onClickSure();
    void OnClickClose();

    [[nodiscard]] int32_t HeroType() const { return _heroType; }
    [[nodiscard]] int64_t SelectHeroId() const { return _selectHeroId; }
    [[nodiscard]] const std::vector<int64_t>& SelectHeroList() const { return _selectHeroList; }
    [[nodiscard]] const std::vector<eng::Ref<UISlgChooseHeroCell>>& HeroCells() const { return _heroCellList; }
    /// The slot cell under key `type` (1 to 3), or null.
    [[nodiscard]] SelectHeroTypeItem* Slot(int32_t type) const;

    eng::Ref<UISlgChooseHeroCell> _goChooseHeroCell;  ///< the grid cell template
    eng::Ref<eng::SceneObject> _goSelectType;         ///< the type picker (bound, not used)
    eng::Ref<eng::Text> _txtType;                     ///< the type label (bound, not used)
    std::vector<eng::Ref<eng::Button>> _btnTypeList;  ///< the three type buttons, type 1 first
    eng::Ref<eng::Button> _btnCheck;
    eng::Ref<eng::Button> _btnSwitch;
    eng::Ref<eng::Button> _btnRemove;
    eng::Ref<eng::Button> _btnSure;

private:
    /// The editor's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgChooseHeroDefense>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// Whether `_heroType` names one of the three slots; the slot writes are refused otherwise.
    [[nodiscard]] bool TypeInSlots() const { return _heroType >= 1 && _heroType <= kSlots; }

    std::vector<std::pair<int32_t, eng::Ref<SelectHeroTypeItem>>> _heroItems;  ///< keys 1, 2, 3 in this order
    std::vector<int64_t> _selectHeroList;                                      ///< the working formation
    int32_t _heroType = 0;
    std::vector<eng::Ref<UISlgChooseHeroCell>> _heroCellList;  ///< the grid pool, by position
    ServerListBound heroes_{"UISlgChooseHeroDefense", "heroes",
                            ServerListBound::kScrolledRows};  ///< the cells the grid makes
    int64_t _selectHeroId = 0;                                ///< the highlighted hero; 0 none
};

}  // namespace wendle
