// The task jumps: building dialogs and base-map pointing, store tabs, activities, features, the hero base
// and the messages of the jumps that cannot be done.
#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallState.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

using Log = std::vector<std::string>;

// Stands in for the player's buildings. The map is keyed by type, so a test can own one building
// of each type at a time.
class Buildings final : public BuildingGatePort {
public:
    BuildingDataPtr GetBuildingData(int32_t buildingType) override {
        const auto it = owned.find(buildingType);
        // An unowned type gives null, which is how a jump learns that the building is missing.
        return it != owned.end() ? it->second : nullptr;
    }
    // Appends to the caller's list without clearing it, and adds at most one entry.
    void GetAllBuildingDatas(int32_t buildingType, std::vector<BuildingDataPtr>& list) override {
        if (BuildingDataPtr b = GetBuildingData(buildingType)) {
            list.push_back(b);
        }
    }
    // Only notes the call. LastFunType on the building data is left as it is, so tests can check
    // the two writes separately.
    void SetLastFunType(int64_t buildingId, int32_t funType) override { written[buildingId] = funType; }
    // Owning a type again replaces the earlier building with a fresh object. The returned pointer
    // is the stored one, so a test can compare identity and see what a jump wrote to it.
    BuildingDataPtr Own(int32_t type, int64_t id, int32_t level = 1, bool upgrading = false) {
        auto b = std::make_shared<BuildingGateData>();
        b->BuildingType = type;
        b->BuildingId = id;
        b->Level = level;
        b->upgrading = upgrading;
        owned[type] = b;
        return b;
    }
    std::map<int32_t, BuildingDataPtr> owned;
    std::map<int64_t, int32_t> written;  ///< the last function written to each building model
};

class Heroes final : public HeroGatePort {
public:
    // Hands out a copy of the list, but the entries are shared and may be null.
    std::vector<BagHeroPtr> GetBagHero() override { return bag; }
    std::vector<BagHeroPtr> bag;
};

/// Records what the jumps ask of the activities, features, maps, recruit and world map.
class Calls final : public ActivityMgrPort, public FunctionMgrPort, public HallMainPort, public SlgGatePort {
public:
    bool IsActivityTypeOpen(int32_t activityType) override { return open.contains(activityType); }
    // The caller's order decides, not the order of the open set: asked for {20002, 20003} with
    // both open, it returns 20002. With none open it returns 0.
    int32_t CheckHaveActive(const std::vector<int32_t>& types, bool) override {
        for (int32_t t : types) {
            if (open.contains(t)) {
                return t;
            }
        }
        return 0;
    }
    void Dispatch(int32_t activityType) override { log.push_back("dispatch " + std::to_string(activityType)); }
    void JumpFunc(int32_t funcID, const std::vector<std::any>& args) override {
        // Arguments are marked only by their presence, so an expected "func 10031" also proves
        // that the jump passed none.
        log.push_back("func " + std::to_string(funcID) + (args.empty() ? "" : " +args"));
    }
    void GoSeaMap() override { log.push_back("sea"); }
    void GoHomeMap() override { log.push_back("home"); }
    void GoSlgMapCity() override { log.push_back("slg city"); }
    std::set<int32_t> open;
    Log log;
};

class Pve final : public BattlePlayerListMgrPort {
public:
    // The table case for type 31 expects this same number as the function ID.
    int32_t GetUnlockPvE() override { return 10031; }
};

class Guide final : public GuideMgrPort {
public:
    bool IsHeroAltarGuideOver() override { return over; }
    bool over = true;
};

class Lottery final : public LotteryMgrPort {
public:
    void SetClickingType(int32_t type) override { clicking = type; }
    // Starts at -1 because 0 is a value the recruit jump sets, so an untouched field can be told
    // from a written one.
    int32_t clicking = -1;
};

class TaskMgrGotoTest : public ::testing::Test {
protected:
    TaskMgrGotoTest() {
        // The FakeDialogs member has already been installed when this body runs, since member
        // initializers come first. The remaining ports follow here, with one Calls object serving
        // four of them so that their calls share a single ordered log.
        BuildingGatePort::Install(buildings);
        HeroGatePort::Install(heroes);
        ActivityMgrPort::Install(calls);
        FunctionMgrPort::Install(calls);
        HallMainPort::Install(calls);
        SlgGatePort::Install(calls);
        BattlePlayerListMgrPort::Install(std::make_shared<Pve>());
        GuideMgrPort::Install(guide);
        LotteryMgrPort::Install(lottery);
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = player;
        // Go() merely fires an event, so the manager is brought up here, before a test sends the
        // first one.
        TaskMgr::Instance();
        UIPopupMessage::Clear(true);
        // "none" is a marker: if a test still reads it afterwards, the jump showed no tip.
        UIPopupTips::Show("none");
    }
    // The ports are global, so each one is reset to null to keep these fakes from reaching later
    // tests. The body runs before the members are destroyed, so the fakes still exist while they
    // are being taken out.
    ~TaskMgrGotoTest() override {
        BuildingGatePort::Install(nullptr);
        HeroGatePort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
        FunctionMgrPort::Install(nullptr);
        HallMainPort::Install(nullptr);
        SlgGatePort::Install(nullptr);
        BattlePlayerListMgrPort::Install(nullptr);
        GuideMgrPort::Install(nullptr);
        LotteryMgrPort::Install(nullptr);
        DialogsPort::Install(nullptr);
    }
    // Takes a plain number and casts it, so tests can also send values that have no row, such as
    // 56 or -1.
    static void Go(int32_t type) {
        CEventManager::FireEvent(EventSender(), CEvent::GotoEvent(static_cast<EGotoFunctionType>(type)));
    }
    /// What the jump did to the dialogs: "closeAll", "open NAME tab N".
    Log DialogLog() const {
        Log out;
        for (const auto& c : dialogs->calls) {
            if (c.kind == "closeAll") {
                out.push_back("closeAll");
            } else if (c.kind == "open") {
                // The tab is added only when the dialog got a context, so "open UIAlliance" and
                // "open UIStore tab 6" also tell whether one was passed.
                out.push_back("open " + c.texts[0] + (c.context ? " tab " + std::to_string(c.context->tabIndex) : ""));
                // Checked here so that every test reading the log also verifies that each dialog
                // was opened with needwait set.
                EXPECT_TRUE(c.needwait) << c.texts[0];
            } else {
                // Other kinds of calls are kept by name, so an unexpected one makes the comparison
                // fail.
                out.push_back(c.kind);
            }
        }
        return out;
    }
    /// The floating messages queued, each as "style: text".
    static Log Messages() {
        Log out;
        for (const auto& m : PopupMessages()) {
            // The style is written as its number, hence expectations such as "1002:
            // herobase_not_deploy".
            out.push_back(std::to_string(static_cast<int32_t>(m.second)) + ": " + m.first);
        }
        return out;
    }
    // Clears only what the jumps left in the dialogs, calls, messages and tip. Owned buildings,
    // written functions, open activities, the guide state and the hero bag stay, so a test looping
    // over cases must reset those itself.
    void Reset() {
        dialogs->calls.clear();
        calls->log.clear();
        UIPopupMessage::Clear(true);
        UIPopupTips::Show("none");
    }

    // Declared first, so it is built before the other members and destroyed after them.
    eng::test::EngineHarness h;
    // A few real-looking texts, every other key as itself.
    EchoTexts texts{"", "", {{"need_build", "Build {0} first"}, {"building29_name", "Infantry Factory"}}};
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<Buildings> buildings = std::make_shared<Buildings>();
    std::shared_ptr<Heroes> heroes = std::make_shared<Heroes>();
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    std::shared_ptr<Guide> guide = std::make_shared<Guide>();
    std::shared_ptr<Lottery> lottery = std::make_shared<Lottery>();
    std::shared_ptr<CJsonPlayer> player;
};

TEST_F(TaskMgrGotoTest, TheMetalTargetPointsAtTheMetalStoreAndOpensItsInfoDialog) {
    const BuildingDataPtr store = buildings->Own(3, 77);
    EventTap<CEvent::SelectBuildingInHost> selected;
    // Calls the manager directly with the type as text, while the other tests go through the
    // event.
    TaskMgr::Instance()->GotoFunction("25");
    // An assertion rather than an expectation, because the next line reads element 0.
    ASSERT_EQ(selected.Size(), 1u);
    EXPECT_EQ(selected.Of<CEvent::SelectBuildingInHost>()[0].buildingId, 77);
    EXPECT_EQ(DialogLog(), (Log{"closeAll", "open UIBuildInfoDialog tab 0"}));
    const auto ctx = dialogs->Of("open")[0].context;
    // any_cast throws unless the context holds exactly this pointer type. The comparison is by
    // pointer, so the dialog must get the very building that is owned.
    EXPECT_EQ(std::any_cast<BuildingDataPtr>(ctx->customContex), store);
    // The function is stored twice, on the building data and through the port, and the next line
    // checks the second write.
    EXPECT_EQ(store->LastFunType, 1);
    EXPECT_EQ(buildings->written, (std::map<int64_t, int32_t>{{77, 1}})) << "the model itself opens on the upgrade";
}

TEST_F(TaskMgrGotoTest, TypesOutsideTheTableDoNothing) {
    // A building is owned, yet nothing may happen, not even a message or a tip.
    buildings->Own(3, 1);
    for (int32_t type : {0, 56, -1}) {
        Go(type);
    }
    EXPECT_TRUE(dialogs->calls.empty());
    EXPECT_TRUE(calls->log.empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(UIPopupTips::tips(), "none");
}

TEST_F(TaskMgrGotoTest, AMissingOrUnfinishedBuildingShowsWhyAndClosesNothing) {
    Go(3);
    // The text "Build {0} first" is filled with the name under building29_name. The building is
    // checked before anything is closed, so the dialog log stays empty.
    EXPECT_EQ(Messages(), (Log{"1002: Build Infantry Factory first"}));
    EXPECT_TRUE(dialogs->calls.empty());

    Reset();
    // Level 0 and upgrading means the first construction is still running. This gives a tip
    // instead of the message for a missing building.
    buildings->Own(29, 5, 0, true);
    Go(3);
    EXPECT_EQ(UIPopupTips::tips(), "msg_building");
    EXPECT_TRUE(dialogs->calls.empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TaskMgrGotoTest, TheCommandCenterOnTheSeaMapGoesHomeFirstAndSkipsTheDialogWhileUpgrading) {
    HallState::CreateInstance()->CurState = EMainState::Sea;
    EventTap<CEvent::SelectBuildingInHost> selected;
    struct Case {
        bool upgrading;
        Log dialogs;
    };
    // At level 3 an upgrade does not stop the jump: the building is still selected and the dialogs
    // closed, but no info dialog opens and no function is written.
    for (const Case& c : {Case{false, {"closeAll", "open UIBuildInfoDialog tab 0"}}, Case{true, {"closeAll"}}}) {
        SCOPED_TRACE(c.upgrading);
        Reset();
        selected.Clear();
        // A new object for each case, so LastFunType does not carry over from the previous one.
        const BuildingDataPtr center = buildings->Own(14, 9, 3, c.upgrading);
        Go(24);
        EXPECT_EQ(calls->log, Log{"home"});
        ASSERT_EQ(selected.Size(), 1u);
        EXPECT_EQ(selected.Of<CEvent::SelectBuildingInHost>()[0].buildingId, 9);
        EXPECT_EQ(DialogLog(), c.dialogs);
        EXPECT_EQ(center->LastFunType, c.upgrading ? 0 : 1);
        EXPECT_EQ(buildings->written.contains(9), !c.upgrading);
        // Reset() does not clear this map, and an entry left from the first case would make the
        // second one fail.
        buildings->written.clear();
    }
    HallState::Instance()->CurState = EMainState::Home;
    Reset();
    Go(24);
    EXPECT_TRUE(calls->log.empty()) << "already home";
}

// Several rows can share a building and differ only in the tab: types 53 and 3 both use building
// 29, on tab 1 and tab 0. Types 29 and 13 open their dialogs without a context, so no tab appears.
TEST_F(TaskMgrGotoTest, BuildingRowsOpenTheirDialogsOnTheirTabs) {
    struct Case {
        int32_t type;
        int32_t building;
        Log dialogs;
    };
    const Case cases[] = {
        {53, 29, {"closeAll", "open UIProduceFactoryNew tab 1"}},
        {3, 29, {"closeAll", "open UIProduceFactoryNew tab 0"}},
        {54, 13, {"closeAll", "open UIProduceFactoryNew tab 1"}},
        {20, 5, {"closeAll", "open UIMineFactory tab 0"}},
        {7, 26, {"closeAll", "open UIUnitResearchNew tab 0"}},
        {14, 42, {"closeAll", "open UIWeaponCenter tab 0"}},
        {30, 43, {"closeAll", "open UIHeroPedestal tab 0"}},
        {29, 44, {"closeAll", "open UIHeroAltarDialog"}},
        {13, 45, {"closeAll", "open UINewHeroBattle"}},
        {38, 6, {"closeAll", "open UIBuildInfoDialog tab 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Reset();
        // Only the building of this case is owned, so a row that looks for another type shows a
        // message and fails.
        buildings->owned.clear();
        buildings->Own(c.building, 100 + c.building);
        Go(c.type);
        EXPECT_EQ(DialogLog(), c.dialogs);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(TaskMgrGotoTest, ThePowerStationRowAsksForTheNameOfBuildingEight) {
    Go(38);
    // The table above satisfies type 38 with building type 6, but the message is built with the
    // name of building 8. That key has no text here, so it appears as itself.
    EXPECT_EQ(Messages(), (Log{"1002: Build building8_name first"}));
}

// Types 21 and 22 need an open activity and try theirs in a fixed order, so with 20002 and 20003
// both open the first wins. Types 1 and 4 dispatch although nothing is open. Store and feature
// rows leave the other dialogs open, while the alliance row closes them first.
TEST_F(TaskMgrGotoTest, ActivityFeatureAndStoreRows) {
    struct Case {
        int32_t type;
        std::set<int32_t> open;
        Log calls;
        Log dialogs;
        const char* tip;  // the floating tip, "none" for none
    };
    const Case cases[] = {
        {21, {}, {}, {}, "newbie_goal_go_1"},
        {21, {20003}, {"dispatch 20003"}, {"closeAll"}, "none"},
        {21, {20002, 20003}, {"dispatch 20002"}, {"closeAll"}, "none"},
        {22, {}, {}, {}, "newbie_goal_go_1"},
        {22, {20010}, {"dispatch 20010"}, {"closeAll"}, "none"},
        {22, {20004, 20010}, {"dispatch 20004"}, {"closeAll"}, "none"},
        {1, {}, {"dispatch 20005"}, {"closeAll"}, "none"},
        {4, {}, {"dispatch 1002"}, {"closeAll"}, "none"},
        {15, {20006, 20008}, {"dispatch 20006"}, {}, "none"},
        {5, {}, {"sea"}, {"closeAll"}, "none"},
        {6, {}, {}, {"closeAll", "open UIAlliance"}, "none"},
        {23, {}, {}, {}, "newbie_goal_go_2"},
        {28, {}, {}, {"open UIStore tab 6"}, "none"},
        {36, {}, {}, {"open UIStore tab 2"}, "none"},
        {37, {}, {}, {"open UIStore tab 4"}, "none"},
        {31, {}, {"func 10031"}, {}, "none"},
        {32, {}, {"func 10047"}, {}, "none"},
        {33, {}, {"func 10050"}, {}, "none"},
        {43, {}, {"func 10046"}, {}, "none"},
        {51, {}, {"func 10019"}, {}, "none"},
        {52, {}, {"slg city"}, {"closeAll"}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Reset();
        // Set for each case, because Reset() keeps the open activities.
        calls->open = c.open;
        Go(c.type);
        EXPECT_EQ(calls->log, c.calls);
        EXPECT_EQ(DialogLog(), c.dialogs);
        EXPECT_EQ(UIPopupTips::tips(), c.tip);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(TaskMgrGotoTest, RevengeWithoutARunningWarWarnsAndTheWorldMapJumpStaysPut) {
    // No activity is open, so type 15 warns and dispatches nothing.
    Go(15);
    EXPECT_EQ(Messages(), (Log{"1002: limit_purchase_tip10"}));
    EXPECT_TRUE(calls->log.empty());

    Reset();
    HallState::CreateInstance()->CurState = EMainState::SlgMap;
    Go(52);
    // Already on the world map, so the "slg city" call of the table case is missing and only the
    // dialogs are closed.
    EXPECT_TRUE(calls->log.empty());
    EXPECT_EQ(DialogLog(), Log{"closeAll"});
}

TEST_F(TaskMgrGotoTest, RecruitWaitsForTheAltarGuide) {
    guide->over = false;
    Go(11);
    EXPECT_EQ(UIPopupTips::tips(), "gacha_text_19");
    EXPECT_TRUE(dialogs->calls.empty());
    // Still the start value: the blocked jump must not touch the recruit type.
    EXPECT_EQ(lottery->clicking, -1);

    guide->over = true;
    Go(11);
    EXPECT_EQ(lottery->clicking, 0);
    // Recruit opens on top of the other dialogs, without closing them and without a tab.
    EXPECT_EQ(DialogLog(), Log{"open UIHeroRecruitDialog"});
}

TEST_F(TaskMgrGotoTest, TheHeroBaseNeedsADeployedHeroAndListsTheBasedHeroesLastFirst) {
    // The player has no deployed hero yet, and this is checked before any dialog is touched.
    Go(2);
    EXPECT_EQ(Messages(), (Log{"1002: herobase_not_deploy"}));
    EXPECT_TRUE(dialogs->calls.empty());

    Reset();
    auto deployed = std::make_shared<CJsonHero>();
    deployed->id = 1;
    deployed->level = 1;
    // Deployed heroes are read from the player record, separately from the bag, so both have to be
    // filled.
    player->hero.InsertOrAssign(1, deployed);
    buildings->Own(43, 500);
    auto hero = [](int64_t id, int64_t building) {
        auto d = std::make_shared<BagHeroData>();
        d->HeroId = id;
        d->BuildingID = building;
        return BagHeroPtr(d);
    };
    // Bag order: on base 500, on no base, no data, on base 600, on base 700.
    heroes->bag = {hero(1, 500), hero(2, 0), nullptr, hero(3, 600), hero(4, 700)};
    Go(2);
    // The list drops the null entry and hero 2, who has no base, and is reversed to 4, 3, 1. Hero
    // 1 stands on the owned base 500 and sits at position 2, which becomes the tab.
    EXPECT_EQ(DialogLog(), (Log{"closeAll", "open UIHeroCard tab 2"}));
    // The context must hold exactly this vector type, or the cast throws.
    const auto list = std::any_cast<std::vector<BagHeroPtr>>(dialogs->Of("open")[0].context->customContex);
    std::vector<int64_t> ids;
    for (const auto& h : list) {
        ids.push_back(h->HeroId);
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{4, 3, 1}));

    Reset();
    // Hero 3 is on base 600 while the owned base is 500, so no position matches and the tab falls
    // back to 0.
    heroes->bag = {hero(3, 600)};
    Go(2);
    EXPECT_EQ(DialogLog(), (Log{"closeAll", "open UIHeroCard tab 0"})) << "no hero on the first base";
}

}  // namespace
}  // namespace wendle::test
