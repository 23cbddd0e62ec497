// The bunker garrison dialog.
#include "hall/UIGunFortress.h"

#include <algorithm>
#include <any>
#include <string>

#include "base/buildings/BuildingData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "hall/UIUnitFTItem.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kSlotGrid = "goSlots";  ///< the slots' grid

[[maybe_unused]] const bool kRegistered = [] {
    UIGunFortress::RegisterClass();
    return true;
}();

/// The first slot, the others' template.
std::string FirstSlot() { return std::string(kSlotGrid) + "/UIUnitFTItem"; }

}  // namespace

// The dialog's widgets, each named once: the slots' grid with the first slot (the others' template), the title and
// the close button.
const BindTable<UIGunFortress>& UIGunFortress::Bindings() {
    static const BindTable<UIGunFortress> table = [] {
        using U = UIGunFortress;
        return BindTable<U>{
            Bind::Part(FirstSlot(), &U::_item),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the slots stand in a grid across the screen, the first slot's copies beside it.
const LayoutHintTable& UIGunFortress::LayoutHints() {
    static const LayoutHintTable hints = {cell_rows::WholeWidthGrid(kSlotGrid), cell_rows::OneCellHint(FirstSlot())};
    return hints;
}

void UIGunFortress::RegisterClass() {
    RegisterBoundWithHints<UIGunFortress, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIGunFortress::Awake() {
    CGameUI::Awake();
    if (_items.empty() && _item) {
        _items.push_back(_item);
        eng::Transform* parent = _item->transform().parent();
        for (size_t i = 1; i < kSlots; ++i) {
            eng::SceneObject* copy = eng::Instantiate(_item->GameObject(), parent);
            if (auto* slot = copy ? copy->GetComponent<UIUnitFTItem>() : nullptr) {
                _items.push_back(slot);
            }
        }
    }
}

void UIGunFortress::OnUIEnable() {
    if (uicontext && uicontext->customContex.has_value()) {
        const auto* building = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
        _buildingData = building ? *building : nullptr;
    }
    // A show of the shown dialog runs this again: one subscription, not two.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::GunFortressUpdate>(
        [this](const EventSender&, const CEvent::GunFortressUpdate& e) { OnGunFortressUpdate(e.buildingId); });
    RefreshContent();
}

void UIGunFortress::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIGunFortress::RefreshContent() {
    if (_txtTitle) {
        _txtTitle->SetText(_buildingData ? _buildingData->GetSelfNameLv() : std::string());
    }
    const size_t capacity = _buildingData ? static_cast<size_t>(std::max(0, _buildingData->GetCapacity())) : 0;
    std::vector<int64_t> units;
    if (_buildingData) {
        units = _buildingData->Units();
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        if (i < units.size()) {
            _items[i]->SetShowData(units[i], false, _buildingData);
        } else {
            // Without a bunker there is no capacity to lock against: its slots are open, not locked.
            _items[i]->SetShowData(0, _buildingData && i >= capacity, _buildingData);
        }
    }
}

void UIGunFortress::OnGunFortressUpdate(int64_t buildingId) {
    if (_buildingData && _buildingData->BuildingId() == buildingId) {
        RefreshContent();
    }
}

}  // namespace wendle
