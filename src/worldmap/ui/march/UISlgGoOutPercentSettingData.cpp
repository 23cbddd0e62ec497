// The troop ratio table of one march set-up dialog.
#include "worldmap/ui/march/UISlgGoOutPercentSettingData.h"

#include <algorithm>
#include <cmath>

#include "base/soldiers/SlgUnitMgr.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"

namespace wendle {
namespace {

// Keeps the percent of each unit type and decides which values may be entered. Two bounds apply
// together: what the other types leave of 100, and the owned soldiers as a share of the march size
// limit, which is read from the model at each check. Rows ask for a verdict or a maximum, then
// store the entry, and the event fired by the store lets the panel redraw its total. A confirm
// first requests the fill and then, with the toggle on, passes the map on to be remembered.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UISlgGoOutPercentSettingData>("UISlgGoOutPercentSettingData"); });
    return true;
}();

}  // namespace

// The methods use the map without a null check, so one must exist from construction on, and
// whatever replaces it must not be null.
UISlgGoOutPercentSettingData::UISlgGoOutPercentSettingData() : _unitPercent(std::make_shared<UnitPercentMap>()) {}

void UISlgGoOutPercentSettingData::OnEnable() {
    CEventManager::RegEventHandler<CEvent::SlgGoOutPercentSettingConfirm>(
        this, [this](const EventSender&, const CEvent::SlgGoOutPercentSettingConfirm&) { OnPercentSettingConfirm(); });
}

void UISlgGoOutPercentSettingData::OnDisable() { CEventManager::UnregEventHandler(this); }

void UISlgGoOutPercentSettingData::Initialize() {
    UsePercent = false;
    // An empty map of its own: a table made the remembered map keeps that ratio's entries.
    _unitPercent = std::make_shared<UnitPercentMap>();
    // `SetGoOutModel` has to come after this call; without a model the limit counts as 0 and only
    // the bound of 100 applies.
    _goOutModel = nullptr;
}

void UISlgGoOutPercentSettingData::SetGoOutModel(UISlgGoOutModel* model) { _goOutModel = model; }

void UISlgGoOutPercentSettingData::ReadPercentSettingData() {
    const SlgGoOutPercentSettingModel& remembered = SlgGoOutPercentSettingModel::Instance();
    UsePercent = remembered.UsePercent;
    _unitPercent = remembered.UnitPercent();
}

// Stores the value unchecked, so callers test or clamp it first. The event follows the write so
// that listeners read the new total.
void UISlgGoOutPercentSettingData::SetUnitPercent(ESlgUnitType unitType, int32_t percent) {
    (*_unitPercent)[unitType] = percent;
    CEventManager::FireEvent(EventSender(this), CEvent::GoOutPercentSettingChange{});
}

int32_t UISlgGoOutPercentSettingData::GetUnitPercent(ESlgUnitType unitType) const {
    const auto it = _unitPercent->find(unitType);
    return it != _unitPercent->end() ? it->second : 0;
}

int32_t UISlgGoOutPercentSettingData::GetUnitToTalPercent() const {
    // Summed in 64 bits and clamped on return, so extreme entries cannot wrap around.
    int64_t total = 0;
    for (const auto& [type, percent] : *_unitPercent) {
        total += percent;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

int64_t UISlgGoOutPercentSettingData::OthersTotal(ESlgUnitType unitType) const {
    int64_t total = 0;
    for (const auto& [type, percent] : *_unitPercent) {
        // The type's own entry is left out because a new value replaces it. With tank 40, infantry
        // 30 and aircraft 20, the tank row gets 50 here.
        if (type != unitType) {
            total += percent;
        }
    }
    return total;
}

bool UISlgGoOutPercentSettingData::OwnedShare(ESlgUnitType unitType, float& share) const {
    const int32_t limit = _goOutModel ? _goOutModel->GoOutNumberLimit() : 0;
    if (limit <= 0) {
        return false;
    }
    const int32_t owned = SlgUnitMgr::Instance()->GetUnitCountByUnitType(static_cast<int32_t>(unitType));
    // Both counts become floats before the division to keep the fraction: 3,340 owned against a
    // limit of 10,000 gives 33.4. The share can exceed 100.
    share = static_cast<float>(owned) / static_cast<float>(limit) * 100.0F;
    return true;
}

bool UISlgGoOutPercentSettingData::CheckUnitPercentValid(ESlgUnitType unitType, int32_t value) const {
    if (value < 0) {
        return false;
    }
    // With 50 in the other rows, 50 passes and 51 makes 101 and is refused.
    if (int64_t{value} + OthersTotal(unitType) >= 101) {
        return false;
    }
    float share = 0;
    // A march size limit of 0 or below leaves the owned share unbounded (the share would divide by it).
    return !OwnedShare(unitType, share) || share >= static_cast<float>(value);
}

int32_t UISlgGoOutPercentSettingData::GetUnitMaxPercentByType(ESlgUnitType unitType) const {
    // What the others leave of 100, never below 0, so no entry is ever stored below 0.
    const int64_t left = std::clamp<int64_t>(100 - OthersTotal(unitType), 0, 100);
    float share = 0;
    if (!OwnedShare(unitType, share)) {
        return static_cast<int32_t>(left);  // an unbounded share
    }
    const float floored = std::floor(share);
    // Compared as floats before the cast, since a large army over a tiny limit gives a share
    // beyond the `int32_t` range. A share of 33.4 with 50 left yields 33.
    return floored < static_cast<float>(left) ? static_cast<int32_t>(floored) : static_cast<int32_t>(left);
}

void UISlgGoOutPercentSettingData::OnPercentSettingConfirm() {
    CEventManager::FireEvent(EventSender(this), CEvent::SlgGoOutPercentSelectSoldier{});
    if (UsePercent) {
        SlgGoOutPercentSettingModel::Instance().SaveUnitPercentSetting(_unitPercent);
    }
}

}  // namespace wendle
