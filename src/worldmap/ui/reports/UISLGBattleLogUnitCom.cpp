// Each troop type's share of strength as two bars, and both sides' troops by type.
#include "worldmap/ui/reports/UISLGBattleLogUnitCom.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/scene/RectTransform.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitItem.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::RectOf;

void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogUnitCom>("UISLGBattleLogUnitCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogUnitCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _imgSelfSoldierPer = RectOf(link->Get("imgSelf1"));
    _imgTargetSoldierPer = RectOf(link->Get("imgTarget1"));
    _imgSelfTankPer = RectOf(link->Get("imgSelf2"));
    _imgTargetTankPer = RectOf(link->Get("imgTarget2"));
    _imgSelfAirPlanePer = RectOf(link->Get("imgSelf3"));
    _imgTargetAirPlanePer = RectOf(link->Get("imgTarget3"));
    _selfUnitInfo = link->Get<UISLGBattleLogUnitItem>("goSelf");
    _targetUnitInfo = link->Get<UISLGBattleLogUnitItem>("goTarget");
}

eng::RectTransform* UISLGBattleLogUnitCom::Bar(size_t kind, bool self) const {
    switch (kind) {
        case 0:
            return self ? _imgSelfSoldierPer.get() : _imgTargetSoldierPer.get();
        case 1:
            return self ? _imgSelfTankPer.get() : _imgTargetTankPer.get();
        case 2:
            return self ? _imgSelfAirPlanePer.get() : _imgTargetAirPlanePer.get();
        default:
            return nullptr;
    }
}

void UISLGBattleLogUnitCom::OnShow() {
    _showData = Arg<SlgReportUnitData>(args, 0);
    if (!_showData) {
        return;
    }
    const std::map<ESlgUnitType, float>& shares = _showData->unitPower();
    const auto share = [&shares](ESlgUnitType type) {
        const auto it = shares.find(type);
        return it == shares.end() ? 0.5f : it->second;
    };
    SetUnitPerInfo(share(ESlgUnitType::Soldier), _imgSelfSoldierPer.get(), _imgTargetSoldierPer.get());
    SetUnitPerInfo(share(ESlgUnitType::Tank), _imgSelfTankPer.get(), _imgTargetTankPer.get());
    SetUnitPerInfo(share(ESlgUnitType::AirPlane), _imgSelfAirPlanePer.get(), _imgTargetAirPlanePer.get());
    if (UISLGBattleLogUnitItem* own = _selfUnitInfo.get()) {
        own->Show(_showData->selfUnit());
    }
    if (UISLGBattleLogUnitItem* enemy = _targetUnitInfo.get()) {
        enemy->Show(_showData->targetUnit());
    }
}

void UISLGBattleLogUnitCom::SetUnitPerInfo(float perInfo, eng::RectTransform* selfPro, eng::RectTransform* targetPro) {
    // A share that is not a number, or outside 0..1, is held to the bar's range so neither bar turns negative.
    const float held = std::isfinite(perInfo) ? std::clamp(perInfo, 0.0f, 1.0f) : 0.5f;
    const auto w = static_cast<int32_t>(std::floor(static_cast<float>(_processSize) * held));
    if (selfPro) {
        selfPro->SetSizeDelta({static_cast<float>(w), 10});
    }
    if (targetPro) {
        targetPro->SetSizeDelta({static_cast<float>(_processSize - w), 10});
    }
}

}  // namespace wendle
