// The wiring table of the client's managers and adapters, and its two passes over it.
#include "Wiring.h"

#include <iterator>

#include "activities/ActivityMgr.h"
#include "activities/ChargeMgr.h"
#include "activities/CollectSymbolMgr.h"
#include "activities/DailySignMgr.h"
#include "activities/LotteryMgr.h"
#include "activities/MonthlyMgr.h"
#include "activities/NianMgr.h"
#include "activities/OnRankMgr.h"
#include "activities/OresWarMgr.h"
#include "activities/PayEventMgr.h"
#include "activities/ui/events/newbie_operation/OperationBtnInfoFill.h"
#include "activities/ui/events/returning/UIReturningPopUp.h"
#include "activities/ui/offers/UIFirstPayDialog.h"
#include "activities/UIBaseBattlePassMgr.h"
#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ChatMgr.h"
#include "alliance/MailMgr.h"
#include "alliance/ui/UIAlliance.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyMgr.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperTrapMgr.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "base/weapons/TurretsMgr.h"
#include "base/weapons/WeaponMgr.h"
#include "BaseMapStartup.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/gather/GatherBattleMgr.h"
#include "battle/campaign/ui/pass/UINewBPCampaignMgr.h"
#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/seamap/SeaMapMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/UIBattleDamage.h"
#include "battle/ui/minigame/MiniGamePorts.h"
#include "EntityWorldStartup.h"
#include "guide/FunctionMgr.h"
#include "guide/GuideSysMgr.h"
#include "guide/tutorial/GuideMgr.h"
#include "hall/StateScreensFront.h"
#include "hall/UIHallMain.h"
#include "hall/UIHallMainBtn.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroPorts.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/preview/HeroPreviewViews.h"
#include "LegacyEngineStartup.h"
#include "player/items/PropMgr.h"
#include "player/PlayerPorts.h"
#include "player/PurpleWishMgr.h"
#include "player/RankMgr.h"
#include "player/RedDotMgr.h"
#include "player/ReturnMgr.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "player/TriggerGiftMgr.h"
#include "player/TriggerPlotMgr.h"
#include "player/UnitVoiceMgr.h"
#include "player/VipMgr.h"
#include "StartupPorts.h"
#include "ui/shared/UIPopupReward.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/research/SlgAcademyMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/season/SlgOnRankMgr.h"

namespace wendle::app {
namespace {

// One row per manager: a manager is wired by its row alone, for the program, its tests and the
// boot-to-hall benchmark at once. The rows that plug a login step keep the order those steps were
// first plugged in, since the five plugged through their instance are made by it, in this order;
// the login itself runs the steps in the fan-out's order.
constexpr Wiring::Row kRows[] = {
    // The program's own adapters.
    {"LegacyEngine", &InstallLegacyEnginePort, nullptr},  // the start-up's legacy object-model engine
    {"EntityWorld", &InstallEntityWorldPort, nullptr},    // the entity and battle worlds, the resource hand-over
    {"SelfPlayerInfo", &StartupPorts::InstallPlayerModel, nullptr},  // the player model, the support message
    {"CUIManager", &StartupPorts::InstallPopUps, nullptr},           // the dialogs and the shared pop-ups
    {"UIScreenLock", &StartupPorts::InstallScreenLock, nullptr},     // the player layer's request locks
    // The hall, the visit, alliance-city, tutorial and editing states and the map root switch the
    // background through it.
    {"SceneMgr", &StartupPorts::InstallSceneBackground, nullptr},
    {"MapDefine", &BaseMapStartup::Install, nullptr},  // the map root makes the own and the observed bases
    // Item rewards (opened gifts, used items, claimed rewards) reach the player through it.
    {"UIPopupReward", [] { IRewardPresenter::Install(MakeRewardPresenter()); }, nullptr},
    // A tap on a hero in an item cell, and a new hero of a reward, present it.
    {"UIHeroPreview", &HeroPreviewViews::Install, nullptr},

    // The feature gate. The hall asks the tutorial progress, the game flow the function table.
    {"GuideMgr", &GuideMgr::InstallPort, [](LoginFanOut& s) { return GuideMgr::Instance()->PlugInto(s); }},
    {"GuideSysMgr", nullptr, [](LoginFanOut& s) { return GuideSysMgr::Instance()->PlugInto(s); }},
    {"FunctionMgr", &FunctionMgr::InstallPort, [](LoginFanOut& s) { return FunctionMgr::Instance()->PlugInto(s); }},

    // The player's managers. The player model hands the badge notices to the red dots; the shared
    // pop-ups buy and the items price hero pieces through the store; the feature gate reads the
    // live trigger offers and the current quest chapter; the game flow asks the VIP's free
    // speed-up time; the hall refreshes the rankings and builds the task lists, which the logout
    // clears; screens and game states stop every unit voice.
    {"RedDotMgr", &RedDotMgr::InstallPort, [](LoginFanOut& s) { return RedDotMgr::Instance()->PlugInto(s); }},
    {"StoreMgr", &StoreMgr::InstallPort, [](LoginFanOut& s) { return StoreMgr::Instance()->PlugInto(s); }},
    {"PropMgr", nullptr, &PropMgr::PlugInto},
    {"TriggerGiftMgr", &TriggerGiftMgr::InstallPort, &TriggerGiftMgr::PlugInto},
    {"TriggerPlotMgr", nullptr, &TriggerPlotMgr::PlugInto},
    {"ReturnMgr", nullptr, &ReturnMgr::PlugInto},
    {"VipMgr", &VipMgr::InstallPort, nullptr},
    {"RankMgr", &RankMgr::InstallPort, nullptr},
    {"QuestMgr", &QuestMgr::InstallPort, nullptr},
    {"TaskMgr", &TaskMgr::InstallPort, nullptr},
    {"UnitVoiceMgr", &UnitVoiceMgr::InstallPort, nullptr},

    // The home base and the heroes. The buildings and the feature gate ask the hero registry; the
    // battle set-up takes the carried super weapons.
    {"BagMgr", &BagMgr::Install, nullptr},
    {"MapBuffMgr", nullptr, &MapBuffMgr::PlugInto},
    {"BuildingMgr", &BuildingMgr::InstallPort, &BuildingMgr::PlugInto},
    {"UnitMgr", nullptr, &UnitMgr::PlugInto},
    {"HeroMgr", &HeroPorts::Install, &HeroMgr::PlugInto},
    {"MedalMgr", nullptr, &MedalMgr::PlugInto},
    {"AcademyMgr", nullptr, &AcademyMgr::PlugInto},
    {"SlgUnitMgr", &SlgUnitMgr::InstallPort, &SlgUnitMgr::PlugInto},
    {"WeaponMgr", nullptr, &WeaponMgr::PlugInto},
    {"SuperWeaponMgr", &SuperWeaponMgr::InstallPort, &SuperWeaponMgr::PlugInto},
    // The buff records find their effect rows through the world-map buff manager.
    {"SlgBuffMgr", &SlgBuffMgr::InstallPort, &SlgBuffMgr::PlugInto},

    // The battle. The battle and the game flow reach the battle session; the hall and the tasks
    // ask the open PvE entry; the player model reads the revenge ladders; the feature gate and
    // the player model read the campaigns.
    {"BattleMgr", &BattleMgr::InstallPorts, nullptr},
    {"BattlePlayerListMgr", &BattlePlayerListMgr::InstallPort, &BattlePlayerListMgr::PlugInto},
    {"BattlePlayerMgr", &BattlePlayerMgr::InstallPort, &BattlePlayerMgr::PlugInto},
    {"TurretsMgr", nullptr, &TurretsMgr::PlugInto},
    {"SuperTrapMgr", nullptr, &SuperTrapMgr::PlugInto},
    {"CampaignMgr", &CampaignMgr::InstallPort, &CampaignMgr::PlugInto},
    // The campaign manager recounts the gathering reward's red dot through the gathering battle's manager.
    {"GatherBattleMgr", &GatherBattleMgr::InstallPort, nullptr},
    // The battle's hit-point system shows its floating numbers through the damage dialog's queue.
    {"UIBattleDamage", &UIBattleDamage::InstallPort, nullptr},
    // The hall main screen and the hall state show, hide and shake the sea map through it.
    {"SeaMapMgr", &SeaMapMgr::InstallPort, nullptr},
    // The hall's mini maps and mode picker reach the mini game's two managers and its picker.
    {"MiniGameMgr", &MiniGamePorts::Install, nullptr},

    // The world map and the activities. The home-base buildings and the soldier manager read the
    // world-map research; the hall, the feature gate, the tasks and the world-map season read the
    // activity configs.
    {"SLGMainMgr", nullptr, &SLGMainMgr::PlugInto},
    {"SlgAcademyMgr", &SlgAcademyMgr::InstallPort, &SlgAcademyMgr::PlugInto},
    {"SlgOnRankMgr", nullptr, &SlgOnRankMgr::PlugInto},
    {"SLGHelpMgr", &SLGHelpMgr::InstallPort, nullptr},
    {"SlgMapTileMgr", &SlgMapTileMgr::InstallPort, nullptr},
    {"ActivityMgr", &ActivityMgr::InstallPort, nullptr},
    {"PayEventMgr", &PayEventMgr::InstallPort, nullptr},
    {"OresWarMgr", &OresWarMgr::InstallPort, &OresWarMgr::PlugInto},
    // The feature gate and the tasks read the staged ranking's time left and recount its badge.
    {"OnRankMgr", &OnRankMgr::InstallPort, &OnRankMgr::PlugInto},
    {"LotteryMgr", &LotteryMgr::InstallPort, nullptr},
    // The online state and the hall's pop-up sequence reach the monthly sign-in.
    {"DailySignMgr", &DailySignMgr::InstallPort, nullptr},
    // The VIP manager, the buildings, the tasks and the hall read the month cards.
    {"MonthlyMgr", &MonthlyMgr::InstallPort, nullptr},
    // The game flow, the hall and the charge dialogs read the packs and start purchases; its one
    // handle plugs both of its login steps.
    {"ChargeMgr", &ChargeMgr::InstallPort, &ChargeMgr::PlugInto},
    // The payment manager's credit notice and the free-VIP pop-up refresh or open the first-purchase offer.
    {"UIFirstPayDialog", &UIFirstPayDialog::InstallPort, nullptr},
    // The returning-player manager opens the welcome pop-up when the event's function unlocks.
    {"UIReturningPopUp", &UIReturningPopUp::InstallPort, nullptr},
    // The player model's red dots ask the passes' claimable rewards.
    {"UIBaseBattlePassMgr", &UIBaseBattlePassMgr::InstallPort, nullptr},
    // After it: the campaign pass's levels and red dot join the pass answers the player model and campaigns ask.
    {"UINewBPCampaignMgr", &UINewBPCampaignMgr::InstallPort, nullptr},
    // The hall's state entry and the new-year red-dot pass recount the year-beast event's red dots.
    {"NianMgr", &NianMgr::InstallPort, nullptr},
    // The new-year red-dot pass and the battle screen's hint reach the collect-symbol event.
    {"CollectSymbolMgr", &CollectSymbolMgr::InstallPort, nullptr},

    // The alliance. Base, guide, world-map and activity code ask the own alliance through its port.
    {"AllianceMgr", &AllianceMgr::InstallPort, &AllianceMgr::PlugInto},
    // The alliance war the hall and the function gating ask.
    {"AllianceWarMgr", &AllianceWarMgr::InstallPort, nullptr},
    // The alliance dialog the alliance manager hands another alliance to while it is shown.
    {"UIAlliance", &UIAlliance::InstallPort, nullptr},
    // The chat the hall entry and the logout reach.
    {"ChatMgr", &ChatMgr::InstallPort, nullptr},
    // The mailbox the hall entry fetches.
    {"MailMgr", &MailMgr::InstallPort, nullptr},
    // The hall screen the tasks' go-to actions move.
    {"UIHallMain", &UIHallMain::InstallPort, nullptr},
    // The level-editing and visit states wait for their screens through the screens' own routines.
    {"StateScreens", &StateScreensFront::InstallPort, nullptr},
    // The hall's function button the common function-jump button drives.
    {"UIHallMainBtn", &UIHallMainBtn::InstallPort, nullptr},
    // The hall's operation buttons, filled by their events.
    {"OperationBtnInfo", &OperationBtnInfoFill::InstallPort, nullptr},
};

}  // namespace

std::span<const Wiring::Row> Wiring::Rows() { return kRows; }

void Wiring::InstallPorts() {
    for (const Row& row : kRows) {
        if (row.installPort) {
            row.installPort();
        }
    }
}

std::vector<eng::Subscription> Wiring::PlugInto(LoginFanOut& steps) {
    std::vector<eng::Subscription> handles;
    handles.reserve(std::size(kRows));
    for (const Row& row : kRows) {
        if (row.plugIn) {
            handles.push_back(row.plugIn(steps));
        }
    }
    return handles;
}

}  // namespace wendle::app
