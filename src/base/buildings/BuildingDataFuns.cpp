// The building model's function buttons: the wall's second menu, a mine's one button, and for
// every other building the bunker buttons, one state list (repair, upgrade, turret install or
// normal) and the always-present buttons, in value order.
#include <algorithm>
#include <limits>
#include <typeinfo>

#include "app/ports/AlliancePort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/MonthlyCardPort.h"
#include "base/buildings/BuildingData.h"
#include "base/ports/HeroQueries.h"
#include "base/ports/HomeMapPort.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "config/tables/NormalConfigMgr.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {

namespace {

constexpr int32_t kSlgDefenseFunction = 10074;  // the base centre's world-map defence

using F = EBuildingFunType;
using B = BUILDING_TYPE;

}  // namespace

bool BuildingData::OwnUpgradeTimerIdle() {
    if (_upgradeTimer == UpgradeTimer::Unknown) {
        _upgradeTimer = typeid(*this) == typeid(BuildingData) ? UpgradeTimer::Record : UpgradeTimer::Own;
    }
    return _upgradeTimer == UpgradeTimer::Record || GetUpgradeRemainTime() <= 0;
}

// A leaf, with CurVipLv inline, once the player model exists: a panel refresh asks it of every
// factory.
bool BuildingData::HasVipLevel() { return SelfPlayerInfo::Instance()->CurVipLv() >= 1; }

void BuildingData::ArmInline(uint8_t bits, int32_t level) {
    if (!_svrData) {
        return;
    }
    uint8_t fast = PanelFast();
    if (level != PanelLevel()) {
        fast = 0;
        SetPanelLevel(level);
    }
    SetPanelFast(fast | bits);
}

void BuildingData::ArmInlineFuns(PanelKey key) {
    // A list made under a key with a record and the record's timer is checked inline from then
    // on: the key's level and VIP answer, and the record's start fields the key required idle.
    if (key != 0 && _svrData && _upgradeTimer == UpgradeTimer::Record) {
        const BUILDING_TYPE type = IDType();
        const bool readsVip = type == B::BUILDING_METAL_FACTORY || type == B::BUILDING_OIL_FACTORY;
        ArmInline(static_cast<uint8_t>(kFunsKept | (readsVip ? kFunsReadsVip : 0) |
                                       (readsVip && (key & (PanelKey{1} << 32)) != 0 ? kFunsVipOn : 0)),
                  Level());
    }
}

const BuildingData::FunList& BuildingData::KeptOrRefilledFunTypes(bool isStageTwo) {
    if (!isStageTwo && (PanelFast() & kFunsKept) != 0) {
        // The buttons' own test, for a list kept while the rows are not (or a start below 0): an
        // idle list kept with the record's timer is checked against the record in one test.
        const CJsonBuilding& record = *_svrData;  // kFunsKept is cleared when another is taken
        // No upgrade, repair or production started: each start below 1, so each minus one has
        // its sign bit set (the least value wraps and reads as started). A running production
        // goes the long way too, where only a power station's changes the key.
        const uint64_t idle = (static_cast<uint64_t>(record.begin_upgrade) - 1) &
                              (static_cast<uint64_t>(record.start_repaire_time) - 1) &
                              (static_cast<uint64_t>(record.start_produce_time) - 1);
        if (((record.level == PanelLevel()) & (idle >> 63)) != 0 && FunsVipSame()) {
            return _curSupFuns;
        }
    }
    const PanelKey key = isStageTwo ? 0 : IdleFunsKey();
    if (key != 0 && key == _funsKey) {
        // Kept the long way (the inline test was cleared by a new record or the rows' level):
        // checked inline again from now on.
        SetPanelFast(PanelFast() & static_cast<uint8_t>(~kFunsBits));
        ArmInlineFuns(key);
        return _curSupFuns;
    }
    return RefillBuildingFunTypes(isStageTwo, key);
}

const BuildingData::FunList& BuildingData::RefillBuildingFunTypes(bool isStageTwo, PanelKey key) {
    _funsKey = key;
    SetPanelFast(PanelFast() & static_cast<uint8_t>(~kFunsBits));
    ArmInlineFuns(key);
    _curSupFuns.clear();
    if (isStageTwo) {
        if (IDType() == B::BUILDING_WALL) {
            _curSupFuns = {F::WQ_QuickUpgrade, F::WQ_AllUpgrade, F::WQ_Rotate};
        }
        return _curSupFuns;
    }
    if (IsMine()) {
        if (_svrData && _svrData->is_filled != 1) {
            _curSupFuns.push_back(F::DL_Create);
        }
        return _curSupFuns;
    }
    if (IsInfantryBunker()) {
        GetInfantryBunkerFuns(_curSupFuns);
    }
    if (IsRepairing()) {
        GetRepairFuns(_curSupFuns);
    } else if (IsUpgrading()) {
        GetUpgradingFuns(_curSupFuns);
    } else if (IsReplacing()) {
        GetReplacingFuns(_curSupFuns);
    } else {
        GetNormalFuns(_curSupFuns);
    }
    GetAlwaysFuns(_curSupFuns);
    std::sort(_curSupFuns.begin(), _curSupFuns.end());
    return _curSupFuns;
}

void BuildingData::AddSpeedUp(FunList& list, int64_t seconds) {
    const int64_t free = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVipFreeTime();
    list.push_back(seconds > free ? F::Common_Acc : F::Common_FreeAcc);
}

void BuildingData::AddHeroBaseFuns(FunList& list) {
    list.push_back(F::YXDZ_Hero);
    const auto heroes = HeroQueries::Current();
    if (const auto hero = heroes->GetHeroInBuilding(BuildingId()); hero && heroes->GetHeroReliveTime(*hero) >= 1) {
        list.push_back(F::YXDZ_Hero_ReLive);
    }
}

void BuildingData::AddMineFactoryFuns(FunList& list) {
    list.push_back(F::DLGC_Create);
    if (GetUnsetMineFieldCnt() >= 1) {
        list.push_back(F::DLGC_Set);
    }
}

void BuildingData::GetInfantryBunkerFuns(FunList& list) {
    if (UnitMgr::Instance()->GetInFortressCnt(BuildingId()) > 0) {
        list.push_back(F::JQBL_AllOut);
    }
    if (HomeMapPort::Current()->IsSelectedUnit()) {
        list.push_back(F::JQBL_AllIn);
    }
}

void BuildingData::GetRepairFuns(FunList& list) {
    if (MonthlyCardPort::Current()->IsMonthCardValid(NormalConfigMgr::kMonthH)) {
        list.push_back(F::Common_FreeAcc);
    } else {
        AddSpeedUp(list, GetRepairRemainTime());
    }
    list.push_back(F::Common_RepairsAll);
}

void BuildingData::GetUpgradingFuns(FunList& list) {
    const int32_t remain = GetUpgradeRemainTime();
    if (Level() != 0) {
        list.push_back(F::Common_CancelUpgrade);
        AddSpeedUp(list, remain);
        switch (IDType()) {
            case B::BUILDING_MINE_FACTORY:
                AddMineFactoryFuns(list);
                break;
            case B::BUILDING_RECYCLING_STATION:
                list.push_back(F::ZCHSZ_Injured);
                break;
            case B::BUILDING_AIRPORT:
                list.push_back(F::KZB_Create);
                break;
            case B::BUILDING_RADIO_TOWER:
                list.push_back(F::WXDJSQ_Union);
                break;
            case B::BUILDING_INFANTRY_FACTORY:
                list.insert(list.end(), {F::BY_Create, F::BY_Set});
                break;
            case B::BUILDING_TANK_FACTORY:
                list.insert(list.end(), {F::ZCGC_Create, F::ZCGC_Set});
                break;
            case B::BUILDING_HERO_BASE:
                AddHeroBaseFuns(list);
                break;
            case B::BUILDING_HERO_ALTAR:
                list.push_back(F::YXJT_Enter);
                break;
            case B::BUILDING_SUPERWEAPON_FACTORY:
                list.push_back(F::CJGC_Create);
                break;
            default:
                break;
        }
    } else {
        list.push_back(F::Common_CancleBuild);
        AddSpeedUp(list, remain);
    }
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (player.UnionId() >= 1 && !AlliancePort::Current()->IsSendHelp(EAllianceHelpType::Building)) {
        list.push_back(F::Common_ReqHelp);
    }
}

void BuildingData::GetReplacingFuns(FunList& list) {
    const auto turret = TurretsMgr::Instance()->GetTurretsByBuildingId(BuildingId());
    if (!turret) {
        return;
    }
    // The choice goes by the whole install time, not by what is left of it.
    int32_t total = 0;
    (void)turret->GetReplaceRemainTime(total);
    AddSpeedUp(list, total);
    list.push_back(F::JZ_Cancel);
}

void BuildingData::GetNormalFuns(FunList& list) {
    const B type = IDType();
    const bool overloaded = IsPowerStation() && IsOverload();
    if (type != B::BUILDING_SATELLITE && !overloaded) {
        list.push_back(F::Common_Info);
        if (CheckCanUpgrade()) {
            list.push_back(F::Common_Upgrade);
        }
    }
    const bool vip = SelfPlayerInfo::Instance()->CurVipLv() >= 1;
    switch (type) {
        case B::BUILDING_METAL_FACTORY:
            list.push_back(vip ? F::JSYLC_All : F::JSYLC_Collect);
            break;
        case B::BUILDING_OIL_FACTORY:
            list.push_back(vip ? F::YJ_All : F::YJ_Collect);
            break;
        case B::BUILDING_MINE_FACTORY:
            AddMineFactoryFuns(list);
            break;
        case B::BUILDING_POWER_STATION:
            list.push_back(overloaded ? F::FDC_Stop : F::FDC_Overload);
            break;
        case B::BUILDING_RECYCLING_STATION:
            if (SlgUnitMgr::Instance()->IsSlgUnitModelOpen()) {
                list.push_back(F::ZCHSZ_Injured);
            }
            break;
        case B::BUILDING_DEFENCE_PLATFORM:
            list.push_back(F::JZ_Replace);
            break;
        case B::BUILDING_SATELLITE:
            list.insert(list.end(), {F::JDWX_Exercise, F::JDWX_Fight, F::JDWX_Find});
            break;
        case B::BUILDING_DEFENCE_LAB:
            list.push_back(F::FYSYS_Reserach);
            break;
        case B::BUILDING_AIRPORT:
            list.push_back(F::KZB_Create);
            break;
        case B::BUILDING_WALL:
            list.push_back(F::WQ_All);
            break;
        case B::BUILDING_INFANTRY_BUNKER:
            list.push_back(F::JQBL_View);
            break;
        case B::BUILDING_INFANTRY_TRAINDINGCAMP:
            list.push_back(F::BBXLY_Reserach);
            break;
        case B::BUILDING_RADIO_TOWER:
            list.push_back(F::WXDJSQ_Union);
            break;
        case B::BUILDING_INFANTRY_FACTORY:
            list.insert(list.end(), {F::BY_Set, F::BY_Create});
            break;
        case B::BUILDING_TANK_FACTORY:
            list.insert(list.end(), {F::ZCGC_Create, F::ZCGC_Set});
            break;
        case B::BUILDING_BATTAL_LAB:
            list.push_back(F::ZZSYS_Reserach);
            break;
        case B::BUILDING_WEAPON_CENTER:
            list.push_back(F::WQZX_Weapon);
            break;
        case B::BUILDING_HERO_BASE:
            AddHeroBaseFuns(list);
            break;
        case B::BUILDING_HERO_ALTAR:
            list.push_back(F::YXJT_Enter);
            break;
        case B::BUILDING_HERO_ARENA:
            list.insert(list.end(), {F::YXJJC_Defense, F::YXJJC_Enter});
            break;
        case B::BUILDING_SUPERWEAPON_FACTORY:
            list.insert(list.end(), {F::CJGC_Research, F::CJGC_Create});
            break;
        case B::BUILDING_SUPERTRAP_BASE:
            list.push_back(F::CJXJ_Set);
            break;
        default:
            break;
    }
}

void BuildingData::GetAlwaysFuns(FunList& list) {
    if (IDType() == B::BUILDING_BASE_CENTER && FunctionMgrPort::Current()->IsFuncUnlock(kSlgDefenseFunction, false)) {
        list.push_back(F::ZHZX_SlgDefense);
    }
}

}  // namespace wendle
