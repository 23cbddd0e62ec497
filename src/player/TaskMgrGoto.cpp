// The task "go" jumps: from a jump type to the dialog, store tab, activity, feature or map it leads to.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

// The activity types the jumps dispatch.
constexpr int32_t kVIPDaily = 1002;
constexpr int32_t kArena = 20002;
constexpr int32_t kArenaGlobal = 20003;
constexpr int32_t kOresWar = 20004;
constexpr int32_t kDefense = 20005;
constexpr int32_t kRevengeWarX = 20006;
constexpr int32_t kRevengeWarV = 20007;
constexpr int32_t kRevengeWarZ = 20008;
constexpr int32_t kOresWarGlobal = 20010;

// The feature ids the jumps open.
constexpr int32_t kFuncMedal = 10046;
constexpr int32_t kFuncMedalDraw = 10047;
constexpr int32_t kFuncHeroEquipForge = 10050;
constexpr int32_t kFuncMultiStore = 10019;

constexpr int32_t kHeroBase = 43;      // BUILDING_HERO_BASE
constexpr int32_t kCommonUpgrade = 1;  // EBuildingFunType.Common_Upgrade
constexpr int32_t kLotteryNormal = 0;  // the plain recruit

/// A building row of the jump table.
struct BuildingJump {
    int32_t type;
    // Localization key, read only for the "need_build" message when the player has no building of
    // this type; it plays no part in finding the building.
    const char* name;
    // When true, the choice of a dialog by building type is bypassed and slg has no effect.
    bool up;
    // Read only for types 13, 29 and 30 with up false, where it picks tab 1 of UIProduceFactoryNew
    // instead of tab 0.
    bool slg;
};

void CloseAll() { DialogsPort::Current()->CloseAll(false); }

// The callers below pass the address of a local context, so the pointer is good only until the
// calling jump returns. A null context means the dialog is opened by name alone.
void Open(std::string_view name, const DialogContext* context) { DialogsPort::Current()->OpenUI(name, context, true); }

void Warn(const std::string& text) { UIPopupMessage::Show(text, EMessageTipsStyle::WARING); }

void Dispatch(int32_t activityType) { ActivityMgrPort::Current()->Dispatch(activityType); }

void JumpFunc(int32_t funcID) { FunctionMgrPort::Current()->JumpFunc(funcID, {}); }

/// Opens the building's info dialog on its upgrade view: on the model itself, and on the record the dialog is handed.
void AskForUpgradeView(BuildingGateData& data) {
    data.LastFunType = kCommonUpgrade;
    BuildingGatePort::Current()->SetLastFunType(data.BuildingId, kCommonUpgrade);
}

// Asks HasInstance first, so a missing hall state reads as None. The building jump then skips the
// return from the sea map, while the SLG jump treats None as being elsewhere and still goes to the
// map.
EMainState HallCurState() { return HallState::HasInstance() ? HallState::Instance()->CurState : EMainState::None; }

}  // namespace

// Building jumps are table rows handed to _GotoBuilding, so one building can have several jump
// types that differ only in their flags. For building 13, AirPort opens UIProduceFactoryNew on tab
// 0, AirPortSLG opens it on tab 1, and AirPortUP selects the building on the base map. Each case
// returns, so a new one must do so too or it falls into the next jump.
void TaskMgr::_OnEventGoto(EGotoFunctionType type) {
    using T = EGotoFunctionType;
    auto building = [this](const BuildingJump& b) { _GotoBuilding(b.type, b.name, b.up, b.slg); };
    switch (type) {
        case T::Defense:
            return _GotoDefense();
        case T::HeroWeapon:
            return _GotoHeroWeapon();
        case T::SoilderFactory:
            return building({29, "building29_name", false, false});
        case T::GetVIPRes:
            return _GotoVIPRes();
        case T::SeaMap:
            CloseAll();
            HallMainPort::Current()->GoSeaMap();
            return;
        case T::Union:
            return _GotoUnion();
        case T::SoilderTechology:
        case T::InfantryCamp:
            return building({26, "building26_name", false, false});
        case T::PK:
            return _GotoPK();
        case T::PK2:
            return _GotoPK2();
        case T::AirPort:
            return building({13, "building13_name", false, false});
        case T::HeroRecruit:
            return _GotoRecruit();
        case T::OresWar:
            return _GotoOresWar();
        case T::HeroBattleGround:
            return building({45, "building45_name", false, false});
        case T::WeaponCenter:
            return building({42, "building42_name", false, false});
        case T::Revenge:
            return _GotoRevenge();
        case T::TankFactory:
            return building({30, "building30_name", false, false});
        case T::DefenseELab:
            return building({12, "building12_name", false, false});
        case T::CombatLab:
            return building({31, "building31_name", false, false});
        case T::MineFactory:
            return building({5, "building5_name", false, false});
        case T::ArenaAndGlobal:
            return _GotoPKOrGlobal();
        case T::OresWarAndGlobal:
            return _GotoOresWarOrGlobal();
        case T::Sign:
            return _GotoSign();
        case T::CommandCenter:
            return building({14, "building14_name", true, false});
        case T::Metal:
            return building({3, "building3_name", true, false});
        case T::Oil:
            return building({4, "building4_name", true, false});
        case T::Uranium:
            return building({7, "building7_name", true, false});
        case T::BuildDefense:
            return _GotoBuildDefense();
        case T::HeroAltar:
            return building({44, "building44_name", false, false});
        case T::HeroBase:
            return building({43, "building43_name", false, false});
        case T::PVEFight:
            return _GotoPVEFight();
        case T::MedalDraw:
            return _GotoMedalDraw();
        case T::HeroEquipForge:
            return _GotoHeroEquipForge();
        case T::MetalFactory:
            return building({1, "building1_name", true, false});
        case T::OilFactory:
            return building({2, "building2_name", true, false});
        case T::BuildResourceBuilding:
            return _GotoBuildResourceBuilding();
        case T::BuildMilitaryBuilding:
            return _GotoBuildMilitaryBuilding();
        // The power station's row names building 8 (kept as the config expects it).
        case T::PowerStation:
            return building({6, "building8_name", true, false});
        case T::InfantryFactory:
            return building({29, "building29_name", true, false});
        case T::HeroAltarUP:
            return building({44, "building44_name", true, false});
        case T::AirPortUP:
            return building({13, "building13_name", true, false});
        case T::TankFactoryUP:
            return building({30, "building30_name", true, false});
        case T::Medal:
            return _GotoMedal();
        case T::SoilderTechologyUP:
            return building({26, "building26_name", true, false});
        case T::BattalLab:
            return building({31, "building31_name", true, false});
        case T::DefenseLab:
            return building({12, "building12_name", true, false});
        case T::MineFactoryUP:
            return building({5, "building5_name", true, false});
        case T::WeaponCenterUP:
            return building({42, "building42_name", true, false});
        case T::HeroBaseUP:
            return building({43, "building43_name", true, false});
        case T::DefensePlatform:
            return building({10, "building10_name", true, false});
        case T::MultiStore:
            return _GotoMultiStore();
        case T::SLG:
            return _GotoSLG();
        // The three SLG rows repeat buildings 29, 13 and 30 from above with slg set, which changes
        // nothing but the tab.
        case T::SoilderFactorySLG:
            return building({29, "building29_name", false, true});
        case T::AirPortSLG:
            return building({13, "building13_name", false, true});
        case T::TankFactorySLG:
            return building({30, "building30_name", false, true});
    }
    // Any other value names no jump.
}

// Works in two stages: the refusals come first and only show a message, then the dialogs are
// closed and the jump splits on up. A building type that is to be opened with up false needs its
// own case in the switch, or the jump ends with the dialogs closed and nothing opened.
void TaskMgr::_GotoBuilding(int32_t tyoe, const std::string& buildingName, bool up, bool slg) {
    const BuildingDataPtr data = BuildingGatePort::Current()->GetBuildingData(tyoe);
    // No record for the type means the player has yet to build it, so the message names the
    // building through its localized name.
    if (!data) {
        Warn(Localization::GetText("need_build", Localization::GetText(buildingName)));
        return;
    }
    // Upgrading below level 1 means the first construction is still running, so there is nothing
    // to open yet. A level 0 building under construction stops here; a level 3 building being
    // upgraded passes and is handled further down.
    if (data->IsUpgrading() && data->Level < 1) {
        UIPopupTips::ShowLocalized("msg_building", 0);
        return;
    }
    DialogContext context;
    context.customContex = data;
    // Placed after both refusals, so a refused jump leaves the player's dialogs as they were, and
    // before every Open below, so the new dialog is not closed along with the old ones.
    CloseAll();
    if (!up) {
        switch (tyoe) {
            case 3:
            case 4:
            case 7:
            case 14:
                // Must run before Open, so that the dialog already finds the upgrade view set when
                // it comes up.
                AskForUpgradeView(*data);
                Open("UIBuildInfoDialog", &context);
                break;
            case 5:
                context.tabIndex = 0;
                Open("UIMineFactory", &context);
                break;
            case 12:
            case 26:
            case 31:
                Open("UIUnitResearchNew", &context);
                break;
            case 13:
            case 29:
            case 30:
                // The only place where slg counts: the soldier, air and tank factories share one
                // dialog, and the flag chooses between its first two tabs.
                context.tabIndex = slg ? 1 : 0;
                Open("UIProduceFactoryNew", &context);
                break;
            case 42:
                context.tabIndex = 0;
                Open("UIWeaponCenter", &context);
                break;
            case 43:
                Open("UIHeroPedestal", &context);
                break;
            case 44:
                // Types 44 and 45 are opened without the context, so these dialogs are not handed
                // the building record.
                Open("UIHeroAltarDialog", nullptr);
                break;
            case 45:
                Open("UINewHeroBattle", nullptr);
                break;
            default:
                break;  // the dialogs are closed already
        }
        return;
    }
    // The selection below concerns a building on the home map, so a player on the sea map is
    // brought back before the event is fired. Other hall states cause no map change here.
    if (HallCurState() == EMainState::Sea) {
        HallMainPort::Current()->GoHomeMap();
    }
    CEventManager::FireEvent(EventSender(this), CEvent::SelectBuildingInHost(data->BuildingId));
    // The building is selected in either case, but the info dialog follows only when no upgrade is
    // running. A level 3 building in the middle of an upgrade is therefore just pointed at.
    if (!data->IsUpgrading()) {
        AskForUpgradeView(*data);
        Open("UIBuildInfoDialog", &context);
    }
}

// Dispatch follows CloseAll so that whatever the activity opens is not closed again. The other
// activity jumps keep this order, except the revenge jump, which does not call CloseAll.
void TaskMgr::_GotoDefense() {
    CloseAll();
    Dispatch(kDefense);
}

// Opens the hero card on the heroes that are assigned to a building, starting at the one on the
// first hero base. An empty or absent battle line-up ends the jump with a warning before any
// dialog is closed.
void TaskMgr::_GotoHeroWeapon() {
    const auto lineUp = SelfPlayerInfo::Instance()->PlayerInfoCache().GetHeroListToBattle();
    if (!lineUp || lineUp->empty()) {
        Warn(Localization::GetText("herobase_not_deploy"));
        return;
    }
    std::vector<BuildingDataPtr> bases;
    BuildingGatePort::Current()->GetAllBuildingDatas(kHeroBase, bases);
    // Falls back to 0 when there is no base or its record is null. Heroes with a BuildingID of 0
    // or less are skipped below, so 0 matches nobody and the card starts at index 0.
    const int64_t baseId = !bases.empty() && bases.front() ? bases.front()->BuildingId : 0;
    const std::vector<BagHeroPtr> bag = HeroGatePort::Current()->GetBagHero();
    std::vector<BagHeroPtr> onBases;
    int32_t index = 0;
    // Walks the bag from back to front, so the card shows the heroes in reverse bag order.
    for (auto it = bag.rbegin(); it != bag.rend(); ++it) {
        const BagHeroPtr& hero = *it;
        if (!hero || hero->BuildingID <= 0) {
            continue;
        }
        onBases.push_back(hero);
        if (hero->BuildingID == baseId) {
            // The index counts within onBases, not within the bag. With bag BuildingIDs 7, 0, 9, 5
            // and base 9, onBases becomes 5, 9, 7 and the index is 1. Should several heroes match,
            // the last one met wins.
            index = static_cast<int32_t>(onBases.size()) - 1;
        }
    }
    DialogContext context;
    context.customContex = onBases;
    context.tabIndex = index;
    CloseAll();
    Open("UIHeroCard", &context);
}

void TaskMgr::_GotoVIPRes() {
    CloseAll();
    Dispatch(kVIPDaily);
}

void TaskMgr::_GotoUnion() {
    CloseAll();
    Open("UIAlliance", nullptr);
}

void TaskMgr::_GotoPK() {
    CloseAll();
    Dispatch(kArena);
}

void TaskMgr::_GotoPK2() {
    CloseAll();
    Dispatch(kArenaGlobal);
}

// The function id is asked for at each jump instead of being a constant. Like the other jumps that
// go through JumpFunc, this one does not call CloseAll itself.
void TaskMgr::_GotoPVEFight() { JumpFunc(BattlePlayerListMgrPort::Current()->GetUnlockPvE()); }

void TaskMgr::_GotoMedalDraw() { JumpFunc(kFuncMedalDraw); }

void TaskMgr::_GotoMedal() { JumpFunc(kFuncMedal); }

void TaskMgr::_GotoOresWar() {
    CloseAll();
    Dispatch(kOresWar);
}

void TaskMgr::_GotoRevenge() {
    const int32_t active =
        ActivityMgrPort::Current()->CheckHaveActive({kRevengeWarV, kRevengeWarX, kRevengeWarZ}, false);
    // The result serves as both the check and the target: a value below 1 means none of the three
    // types is active, and any other value is the activity type to dispatch.
    if (active < 1) {
        Warn(Localization::GetText("limit_purchase_tip10"));
        return;
    }
    Dispatch(active);
}

// The plain arena wins when both are open, and the global one is tried only after it. Closing the
// dialogs is left to the chosen jump, so when neither is open the tip appears with the dialogs
// untouched.
void TaskMgr::_GotoPKOrGlobal() {
    const std::shared_ptr<ActivityMgrPort> activities = ActivityMgrPort::Current();
    if (activities->IsActivityTypeOpen(kArena)) {
        _GotoPK();
    } else if (activities->IsActivityTypeOpen(kArenaGlobal)) {
        _GotoPK2();
    } else {
        UIPopupTips::ShowLocalized("newbie_goal_go_1", 0);
    }
}

// Same precedence as the arena pair: the plain activity first, then the global one. The middle
// branch tests for the global one being closed, so the last branch is reached only when it is
// open.
void TaskMgr::_GotoOresWarOrGlobal() {
    const std::shared_ptr<ActivityMgrPort> activities = ActivityMgrPort::Current();
    if (activities->IsActivityTypeOpen(kOresWar)) {
        _GotoOresWar();
    } else if (!activities->IsActivityTypeOpen(kOresWarGlobal)) {
        UIPopupTips::ShowLocalized("newbie_goal_go_1", 0);
    } else {
        CloseAll();
        Dispatch(kOresWarGlobal);
    }
}

// This jump type leads to no dialog; the player just gets a tip and the current screen stays.
void TaskMgr::_GotoSign() { UIPopupTips::ShowLocalized("newbie_goal_go_2", 0); }

// The three store jumps differ only in the UIStore tab: 6 here, 2 for resource buildings and 4 for
// military ones. None of them calls CloseAll, and tabIndex has to follow the store's tab order.
void TaskMgr::_GotoBuildDefense() {
    DialogContext context;
    context.tabIndex = 6;
    Open("UIStore", &context);
}

void TaskMgr::_GotoBuildResourceBuilding() {
    DialogContext context;
    context.tabIndex = 2;
    Open("UIStore", &context);
}

void TaskMgr::_GotoBuildMilitaryBuilding() {
    DialogContext context;
    context.tabIndex = 4;
    Open("UIStore", &context);
}

void TaskMgr::_GotoRecruit() {
    // Until the hero altar guide is over, the jump stops at a tip and the lottery's clicking type
    // is left unchanged.
    if (!GuideMgrPort::Current()->IsHeroAltarGuideOver()) {
        UIPopupTips::ShowLocalized("gacha_text_19", 0);
        return;
    }
    // The recruit dialog gets no context, so the kind of recruit is set on the lottery port, and
    // this has to happen before the dialog opens.
    LotteryMgrPort::Current()->SetClickingType(kLotteryNormal);
    Open("UIHeroRecruitDialog", nullptr);
}

void TaskMgr::_GotoHeroEquipForge() { JumpFunc(kFuncHeroEquipForge); }

void TaskMgr::_GotoMultiStore() { JumpFunc(kFuncMultiStore); }

void TaskMgr::_GotoSLG() {
    CloseAll();
    // On the SLG map already, closing the dialogs is enough to show it, so no move to the city is
    // requested.
    if (HallCurState() != EMainState::SlgMap) {
        SlgGatePort::Current()->GoSlgMapCity();
    }
}

}  // namespace wendle
