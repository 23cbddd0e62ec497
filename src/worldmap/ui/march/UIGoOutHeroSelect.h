// The hero picker of the march set-up: an overlay with the march's three slots and a list of the heroes the selected
// slot may take; every change is published at once, there is no confirm step.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIGoHeroEquiped;  // (sic)
class UIGoHeroItem;
class UIGoOutHeroModel;
class UILink;
struct BagSelectHeroData;

/// Finds its widgets through the `UILink` on its own object and keeps its selection in the `UIGoOutHeroModel` there.
/// It listens to `CEvent.SlgMarchHeroSelect` only while shown; closing empties the selection and keeps what the march
/// last received.
class UIGoOutHeroSelect : public BoundComponent<UIGoOutHeroSelect>, public CEventOwner {
public:
    using EquipSlots = eng::OrderedMap<int32_t, std::shared_ptr<BagSelectHeroData>>;

    /// Shows the picker on slot `clickIndex` and puts the march's heroes `equipData` back one by one.
    void SetData(int32_t clickIndex, const std::shared_ptr<EquipSlots>& equipData);
    /// The first slot without a hero, in slot order; -1 when all are full.
    [[nodiscard]] int32_t FindFirstEmptyEquip() const;

    // ---- handlers ----
    /// Selects `slot`: highlights it, makes it the edited slot and lists its heroes (`UIGoHeroEquiped` (sic)).
    void OnEquipItemClick(UIGoHeroEquiped* slot);
    /// Highlights the list cell `cell`.
    void OnItemClick(UIGoHeroItem* cell);
    /// Puts the highlighted cell's hero into the highlighted slot, when that hero belongs to no team.
    void OnEquipClick();
    /// Opens the hero details of the highlighted cell's hero.
    void OnCheckClick();
    /// After each change: the slots and the list again, the highlight on the first empty slot.
    void OnSlgMarchHeroSelect();

    [[nodiscard]] UIGoOutHeroModel* Model() const { return _model.get(); }
    /// The slots in order (`UIGoHeroEquiped` (sic)).
    [[nodiscard]] const std::array<eng::Ref<UIGoHeroEquiped>, 3>& UiEquipList() const { return _uiEquipList; }
    [[nodiscard]] const std::vector<eng::Ref<UIGoHeroItem>>& ListItems() const { return _listItems; }
    [[nodiscard]] UIGoHeroItem* SelectListItem() const { return _selectListItem.get(); }
    /// The highlighted slot (sic).
    [[nodiscard]] UIGoHeroEquiped* SelectHeroEquip() const { return _selectHeroEquip.get(); }
    [[nodiscard]] int32_t ClickIndex() const { return _clickIndex; }

    /// The dialog opened by the check button, by its registered name.
    static constexpr const char* kHeroDetails = "UIHeroDetails";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend BoundComponent<UIGoOutHeroSelect>;
    /// The picker's widgets: the title, the three slots, the buttons, the list's content and its cell template.
    static const BindTable<UIGoOutHeroSelect>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Hands the slots their click.
    void OnBound() override;

    void RefreshUI();             ///< `_RefreshUI`
    void RefreshEquip();          ///< `_RefreshEquip`: the slots, the highlighted slot, the list
    void RefreshList(bool bTop);  ///< `_RefreshList`
    void OnClickClose();          ///< `_OnClickClose`

    eng::Ref<eng::Text> _txtTitle;                          ///< the title
    std::array<eng::Ref<UIGoHeroEquiped>, 3> _uiEquipList;  ///< `_uiEquipList`: the three slots (sic)
    eng::Ref<eng::SceneObject> _goContent;                  ///< the list's content
    eng::Ref<eng::SceneObject> _goTmp;                      ///< the list cell template
    std::vector<eng::Ref<UIGoHeroItem>> _listItems;         ///< `_listItems`: the cells made so far
    ServerListBound heroes_{"UIGoOutHeroSelect", "heroes",
                            ServerListBound::kScrolledRows};  ///< the cells the list makes
    eng::Ref<UIGoHeroItem> _selectListItem;                   ///< `_selectListItem`
    eng::Ref<UIGoHeroEquiped> _selectHeroEquip;               ///< `_selectHeroEquip` (sic)
    int32_t _clickIndex = -1;                                 ///< `_clickIndex`: the slot to highlight next
    eng::Ref<UIGoOutHeroModel> _model;                        ///< `_model`
};

}  // namespace wendle
