// The client's wiring table: each manager once, its ports filled and its login step plugged.
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ports/AllianceDialogPort.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/BattlePlayerListMgrPort.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/CollectSymbolMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/FirstPayDialogPort.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/LaunchKFPort.h"
#include "app/ports/LegacyEnginePort.h"
#include "app/ports/MonthlyCardPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/RankMgrPort.h"
#include "app/ports/RedDotPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/SlgMapPort.h"
#include "app/ports/StateScreensPort.h"
#include "app/ports/StoreMgrPort.h"
#include "app/ports/UnitVoicePort.h"
#include "app/ports/VipMgrPort.h"
#include "base/ports/HeroQueries.h"
#include "battle/world/ports/GatherBattleMgrPort.h"
#include "battle/world/ports/UIBattleDamagePort.h"
#include "hall/ports/OperationBtnInfos.h"
#include "heroes/ports/SlgEffectRows.h"
#include "net/LoginFanOut.h"
#include "player/PlayerPorts.h"
#include "support/EngineHarness.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "ui/shared/UIHallMainBtnPort.h"
#include "Wiring.h"

namespace wendle::test {
namespace {

/// Whether the port holds an installed service rather than its own default (an object of the
/// port's class itself).
template <class Port>
bool Filled() {
    // A null result from Current() counts as not filled, and the && keeps it from being
    // dereferenced on the next line.
    const auto service = Port::Current();
    // typeid on a dereferenced object reports its runtime class only when the static type has a
    // virtual function. A derived service therefore compares unequal to Port and counts as filled,
    // while a plain Port object compares equal and counts as the default. The check tells that
    // something was installed, not which service it is.
    return service && typeid(*service) != typeid(Port);
}

// This port is reached through Get(), whose result goes straight into typeid with no null test, so
// it has its own predicate instead of an instance of the template above. The signature stays the
// same so that both fit the case table's function pointer.
bool LegacyEngineFilled() { return typeid(LegacyEnginePort::Get()) != typeid(LegacyEnginePort); }
// The damage numbers' default is the recording one rather than the port's own class.
bool DamageNumbersFilled() { return typeid(*UIBattleDamagePort::Current()) != typeid(RecordingUIBattleDamage); }

// Linear search by exact name that returns the first match, or null for a name the table lacks.
// The pointer refers to the table's own element, not a copy, so it relies on Rows() handing out
// storage that outlives this call.
const app::Wiring::Row* RowNamed(std::string_view name) {
    for (const app::Wiring::Row& row : app::Wiring::Rows()) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

TEST(WiringTest, EachManagerHasOneRowThatWiresSomething) {
    std::set<std::string_view> names;
    for (const app::Wiring::Row& row : app::Wiring::Rows()) {
        // Adds the row's name to any failure message in this iteration, since the expectations
        // below read the same for each row.
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(row.name.empty());
        // insert() returns false in its second member when the name is already in the set, so the
        // repeat is reported at the later of the two rows.
        EXPECT_TRUE(names.insert(row.name).second) << "a second row";
        // Either half is enough: a manager may only fill ports, only plug a login step, or do
        // both.
        EXPECT_TRUE(row.installPort || row.plugIn) << "a row that wires nothing";
    }
}

// Each port the layers below call a manager through holds the service of the manager's row once
// the table is installed, and its default before.
TEST(WiringTest, InstallingTheTableFillsEveryManagersPorts) {
    eng::test::EngineHarness h;
    // One entry per port rather than per manager, so a row name repeats when its manager fills
    // several: HeroMgr is listed for HeroQueries and again for HeroGatePort. PassGatePort appears
    // under two rows, and both entries ask the same predicate.
    const struct {
        const char* row;
        bool (*filled)();
    } cases[] = {
        {"LegacyEngine", &LegacyEngineFilled},
        {"EntityWorld", &Filled<BattleWorldPort>},
        {"EntityWorld", &Filled<ResProcessorPort>},
        {"SelfPlayerInfo", &Filled<PlayerModelPort>},
        {"SelfPlayerInfo", &Filled<LaunchKFPort>},
        {"CUIManager", &Filled<DialogsPort>},
        {"UIScreenLock", &Filled<ScreenLockPort>},
        {"SceneMgr", &Filled<SceneMgrPort>},
        {"MapDefine", &Filled<MapDefinePort>},
        {"UIPopupReward", &Filled<IRewardPresenter>},
        {"UIHeroPreview", &Filled<ItemDetailViews>},
        {"GuideMgr", &Filled<GuideMgrPort>},
        {"FunctionMgr", &Filled<FunctionMgrPort>},
        {"RedDotMgr", &Filled<RedDotPort>},
        {"StoreMgr", &Filled<StoreMgrPort>},
        {"TriggerGiftMgr", &Filled<TriggerGiftGatePort>},
        {"VipMgr", &Filled<VipMgrPort>},
        {"RankMgr", &Filled<RankMgrPort>},
        {"QuestMgr", &Filled<QuestGatePort>},
        {"TaskMgr", &Filled<TaskMgrPort>},
        {"UnitVoiceMgr", &Filled<UnitVoicePort>},
        {"BagMgr", &Filled<BagMgrPort>},
        {"BuildingMgr", &Filled<BuildingGatePort>},
        {"HeroMgr", &Filled<HeroQueries>},
        {"HeroMgr", &Filled<HeroGatePort>},
        {"SlgUnitMgr", &Filled<SlgUnitMgrPort>},
        {"SuperWeaponMgr", &Filled<SuperWeaponPort>},
        {"SlgBuffMgr", &Filled<SlgEffectRows>},
        {"BattleMgr", &Filled<BattleMgrPort>},
        {"BattlePlayerListMgr", &Filled<BattlePlayerListMgrPort>},
        {"BattlePlayerMgr", &Filled<BattlePlayerPort>},
        {"CampaignMgr", &Filled<CampaignGatePort>},
        {"CampaignMgr", &Filled<CampaignMgrPort>},
        {"GatherBattleMgr", &Filled<GatherBattleMgrPort>},
        {"UIBattleDamage", &DamageNumbersFilled},
        {"SeaMapMgr", &Filled<SeaMapMgrPort>},
        {"SlgAcademyMgr", &Filled<SlgAcademyMgrPort>},
        {"SLGHelpMgr", &Filled<SlgGatePort>},
        {"SlgMapTileMgr", &Filled<SlgMapPort>},
        {"ActivityMgr", &Filled<ActivityMgrPort>},
        {"DailySignMgr", &Filled<DailySignMgrPort>},
        {"AllianceMgr", &Filled<AlliancePort>},
        {"MonthlyMgr", &Filled<MonthlyCardPort>},
        {"ChargeMgr", &Filled<ChargeMgrPort>},
        {"UIFirstPayDialog", &Filled<FirstPayDialogPort>},
        {"UIReturningPopUp", &Filled<ReturningPopUpPort>},
        {"UIBaseBattlePassMgr", &Filled<PassGatePort>},
        {"UINewBPCampaignMgr", &Filled<PassGatePort>},
        {"NianMgr", &Filled<NianMgrPort>},
        {"CollectSymbolMgr", &Filled<CollectSymbolMgrPort>},
        {"AllianceWarMgr", &Filled<AllianceWarGatePort>},
        {"UIAlliance", &Filled<AllianceDialogPort>},
        {"ChatMgr", &Filled<ChatMgrPort>},
        {"MailMgr", &Filled<MailMgrPort>},
        {"StateScreens", &Filled<StateScreensPort>},
        {"UIHallMainBtn", &Filled<UIHallMainBtnPort>},
        {"OperationBtnInfo", &Filled<OperationBtnInfoPort>},
    };
    // The whole table is checked before anything is installed, because the single install call
    // below fills the ports of all rows together and no default could be observed afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const app::Wiring::Row* row = RowNamed(c.row);
        // The fatal form ends the test on an unknown row name, before the null pointer is used on
        // the next line.
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->installPort, nullptr);
        // Gives the later check its meaning: a port that was already filled would pass after the
        // install whether or not its row did anything.
        EXPECT_FALSE(c.filled()) << "filled before the table was installed";
    }
    app::Wiring::InstallPorts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_TRUE(c.filled());
    }
}

// The table plugs the login step of every manager that has one, each accepted by the fan-out, and
// the login goes through them in the fan-out's order; without the handles no step stays plugged.
TEST(WiringTest, ThePluggedStepsAreEveryManagersLoginStepUntilTheHandlesGo) {
    eng::test::EngineHarness h;
    // Declared before the handles, so that at scope end the handles are destroyed first, while the
    // fan-out they were plugged into still exists.
    LoginFanOut steps;
    // Captures the fan-out by reference, so each call reads its current hooks. Walking kSteps puts
    // the names in the fan-out's order whatever order the table plugged them in, which lets the
    // result be compared with a fixed list.
    auto hooked = [&steps] {
        std::vector<std::string_view> names;
        for (std::string_view step : LoginFanOut::kSteps) {
            if (steps.HasHook(step)) {
                names.push_back(step);
            }
        }
        return names;
    };
    // The returned handles must be kept: the hooks last only as long as they do, as the end of the
    // test shows.
    std::vector<eng::Subscription> handles = app::Wiring::PlugInto(steps);
    for (const eng::Subscription& handle : handles) {
        EXPECT_TRUE(handle.Active()) << "a step the fan-out refused";
    }
    // One step a line, in the fan-out's order.
    // clang-format off
    const std::vector<std::string_view> want = {
        "GuideMgr.InitByLogin",
        "GuideSysMgr.InitByLogin",
        "FunctionMgr.InitByLogin",
        "RedDotMgr.InitByLogin",
        "ChargeMgr.InitByLogin",
        "TurretsMgr.InitByLogin",
        "BuildingMgr.InitByLogin",
        "AcademyMgr.InitByLogin",
        "SlgAcademyMgr.InitByLogin",
        "UnitMgr.InitByLogin",
        "SlgUnitMgr.InitByLogin",
        "SuperWeaponMgr.InitByLogin",
        "SuperTrapMgr.InitByLogin",
        "PropMgr.InitByLogin",
        "HeroMgr.InitByLogin",
        "WeaponMgr.InitByLogin",
        "MedalMgr.InitByLogin",
        "StoreMgr.InitByLogin",
        "ChargeMgr.CanShowPay",
        "MapBuffMgr.InitByLogin",
        "BattlePlayerListMgr.InitByLogin",
        "TriggerGiftMgr.InitByLogin",
        "BattlePlayerMgr.InitByLogin",
        "OresWarMgr.InitByLogin",
        "CampaignMgr.InitByLogin",
        "OnRankMgr.Init",
        "SlgOnRankMgr.InitByLogin",
        "TriggerPlotMgr.InitByLogin",
        "ReturnMgr.InitByLogin",
        "AllianceMgr.InitByLogin",
        "SlgBuffMgr.InitByLogin",
        "SLGMainMgr.InitByLogin",
    };
    // clang-format on
    EXPECT_EQ(hooked(), want);
    // The list holds 32 steps, so 31 handles are expected: ChargeMgr.InitByLogin and
    // ChargeMgr.CanShowPay share one although other managers' steps lie between them.
    EXPECT_EQ(handles.size(), want.size() - 1) << "the payment manager's one handle holds its two steps";
    // Destroying the subscriptions is the only unplugging done here; nothing is called on the
    // fan-out itself, so the empty list below shows that each hook went with its handle.
    handles.clear();
    EXPECT_EQ(hooked(), std::vector<std::string_view>{});
}

}  // namespace
}  // namespace wendle::test
