// The world-map soldier detail dialog.
#include "base/dialogs/UISlgUnitDetail.h"

#include <algorithm>
#include <any>
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/UISlgUnitAttribute.h"
#include "base/dialogs/UISlgUnitItem.h"
#include "base/soldiers/SlgUnitData.h"
#include "config/JCManager.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows the soldier types a building can produce as a row of cells, and the attributes of the
// selected one as bars. Enabling the dialog takes the building from the context, fills the cells
// and then selects one; a selection, by code or by a cell's callback, redraws the bars from the
// soldier table. Cells are cloned from a hidden template and reused on later openings.
constexpr const char* kContent = "goContent";  ///< the unit cells' row

/// The unit cell template in it.
std::string UnitCell() { return std::string(kContent) + "/UISlgUnitItem"; }

[[maybe_unused]] const bool kRegistered = [] {
    UISlgUnitDetail::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's widgets, each named once: the close button, the six attribute bars and the list with its hidden cell
// template.
const BindTable<UISlgUnitDetail>& UISlgUnitDetail::Bindings() {
    static const BindTable<UISlgUnitDetail> table = [] {
        using U = UISlgUnitDetail;
        using K = eng::WidgetKind;
        BindTable<U> t{Bind::OnClick("btnClose", &U::Back)};
        // The names run from goAttrItem0 upwards, one for each slot of `bars`. The binder captures
        // index and name by value because it is run after this loop has ended.
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::bars)>; ++i) {
            const std::string name = "goAttrItem" + std::to_string(i);
            t.emplace_back(eng::WidgetRow{name, K::Registered, "UISlgUnitAttribute"},
                           [i, name](U& u, UILink& link) { u.bars[i] = link.Get<UISlgUnitAttribute>(name); });
        }
        // Last, so the cells cloned beside the template cover no other widget.
        t.push_back(Bind::Object(kContent, &U::_content));
        t.push_back(Bind::Widget(eng::WidgetRow{UnitCell(), K::Registered, "UISlgUnitItem"}, &U::_template));
        return t;
    }();
    return table;
}

// How the widgets are laid out: the unit cells side by side, their template drawn as a picture.
const LayoutHintTable& UISlgUnitDetail::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow content = HintWithParts(kContent, {"HorizontalLayoutGroup"});
        eng::WidgetRow cell = HintWithParts(UnitCell(), {"Image"});
        return LayoutHintTable{std::move(content), std::move(cell)};
    }();
    return hints;
}

void UISlgUnitDetail::RegisterClass() {
    RegisterBoundWithHints<UISlgUnitDetail, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgUnitDetail::Awake() {
    CGameUI::Awake();
    // The template only serves as the source of clones; UpdateList shows each clone explicitly.
    widget_show::SetShown(_template, false);
}

void UISlgUnitDetail::OnUIEnable() {
    if (uicontext && uicontext->customContex.has_value()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // context without a building leaves the previous `_buildingData` in place.
        if (const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex)) {
            _buildingData = *b;
        }
    }
    // The list comes first, because SelectFirst reads both the units and the cells it fills.
    UpdateList();
    SelectFirst();
}

void UISlgUnitDetail::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgUnitDetail::UpdateList() {
    if (!_buildingData) {
        return;
    }
    _canProduceList = _buildingData->GetCanProduceSlgUnits();
    for (size_t i = 0; i < _canProduceList.size(); ++i) {
        // Cells are created only when the pool is too short. After an opening with 5 units, one
        // with 3 reuses cells 0 to 2 and clones nothing.
        if (i >= _unitItems.size()) {
            // Without a template or a row to put it in, filling stops here, so there can be fewer
            // cells than units.
            if (!_template || !_content) {
                break;
            }
            eng::SceneObject* clone = eng::Instantiate(_template->GameObject(), &_content->transform());
            auto* cell = clone ? clone->GetComponent<UISlgUnitItem>() : nullptr;
            if (!cell) {
                break;
            }
            clone->SetName("UISlgUnitItem" + std::to_string(i));
            _unitItems.push_back(cell);
        }
        UISlgUnitItem* cell = _unitItems[i];
        widget_show::SetShown(cell, true);
        cell->SetShowData(_canProduceList[i], true, [this](UISlgUnitItem& item) { OnSelectSlgUnitItem(item); });
        cell->SetPromoteBtnVisible(false);
    }
    // Surplus cells are hidden, not destroyed: with 5 cells and 3 units, cells 3 and 4 go.
    for (size_t i = _canProduceList.size(); i < _unitItems.size(); ++i) {
        widget_show::SetShown(_unitItems[i], false);
    }
}

void UISlgUnitDetail::SelectFirst() {
    // The smaller count keeps both indexes valid when cell creation stopped early.
    const size_t shown = std::min(_canProduceList.size(), _unitItems.size());
    // Walks from the end, so the unlocked unit furthest along the list is chosen: with 4 shown and
    // units 0 and 1 unlocked, it picks 1. Testing before the decrement keeps the unsigned index
    // from wrapping below 0.
    for (size_t i = shown; i-- > 0;) {
        if (_canProduceList[i]->AcademyUnlock) {
            OnSelectSlgUnitItem(*_unitItems[i]);
            return;
        }
    }
    // None is unlocked, so the first cell is selected and the bars still have a unit to describe.
    if (shown > 0) {
        OnSelectSlgUnitItem(*_unitItems[0]);
    }
}

void UISlgUnitDetail::OnSelectSlgUnitItem(UISlgUnitItem& item) {
    // The old mark is cleared before the new one is set, so selecting the same cell again leaves
    // it marked.
    if (_selected) {
        _selected->SetSelect(false);
    }
    _selected = &item;
    item.SetSelect(true);
    UpdateAttributeList();
}

void UISlgUnitDetail::UpdateAttributeList() {
    const auto table = JCManager::Instance()->GetConfig<JCSlgSoldier>();
    const auto& unit = _selected ? _selected->Data() : nullptr;
    const JCSlgSoldierData* row = unit ? unit->LocalConfig().get() : nullptr;
    // Without the table or the unit's row the bars keep what they showed before.
    if (!table || !row) {
        return;
    }
    // The table's largest values, in the order attack, armour, penetration, hit points, capacity, power.
    const std::vector<int32_t> max = table->GetMaxValue();
    // One pair of value and maximum per bar, in bar order, which differs from the order of `max`:
    // bar 0 is power against max[5], bar 4 penetration against max[2]. The indexes are unchecked,
    // so `max` must hold at least six values, and `bars` must not outgrow these six rows.
    const int32_t values[6][2] = {{row->power, max[5]},      {row->base_attack, max[0]},    {row->base_armor, max[1]},
                                  {row->base_maxHP, max[3]}, {row->base_penetrate, max[2]}, {row->capactiy, max[4]}};
    for (size_t i = 0; i < bars.size(); ++i) {
        if (bars[i]) {
            bars[i]->SetValue(values[i][0], values[i][1]);
        }
    }
}

}  // namespace wendle
