// The staged ranking activity's manager: the form from the config ids, the running stage and the whole event's
// time left, its once-a-second countdown, the per-login reset and the stage tasks' badge.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/OnRankMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Feeds hand-made stage rows to the activity manager, fires the event that announces them and
// checks what the ranking manager then reports: its form, its running stage and the seconds left.
// The stage times hang on one fixed server time, so the expected remainders are plain arithmetic.
// The fixture sets that clock and installs the port before a test sends rows. The badge test takes
// another path, through the quest table, the player's quests and the task manager's refresh.
constexpr int64_t kNow = 1'800'000'000;
// A power of two is exact in binary, so 32 frames add up to one second without rounding.
constexpr double kDt = 1.0 / 32;

/// A stage row that started `startedAgo` seconds ago, running `duration` minutes with a tail of `tail` minutes.
JCActivityData Stage(int32_t id, int64_t startedAgo, int32_t duration, int32_t tail) {
    JCActivityData c;
    c.id = id;
    c.open = true;
    c.timeType = 1;
    // A negative startedAgo puts the start in the future: -3000 starts the stage 3000 seconds
    // after kNow.
    c.startTime = kNow - startedAgo;
    // Duration and tail are minutes while the start is in seconds: 60 and 30 minutes begun 600
    // seconds ago leave 5400 - 600 = 4800.
    c.durationTime = duration;
    c.delayEndTime = tail;
    c.extraData = std::make_shared<JCActivityDataEx>();
    return c;
}

class OnRankMgrTest : public ::testing::Test {
protected:
    OnRankMgrTest() {
        Utility::SetServerTime(kNow);
        OnRankMgr::InstallPort();
        mgr = OnRankMgr::Instance();
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        quest = std::make_shared<JCQuest>();
        // The lambda hands out the fixture's own JCQuest object, so rows that Task adds later are
        // seen through it.
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, std::make_shared<JCNormal>()}; });
    }

    /// Enters the configs as a reply would and announces them.
    void Reply(const std::vector<JCActivityData>& configs) {
        ActivityMgr::Instance()->InitConfigFromServer(configs);
        CEventManager::FireEvent(EventSender(), CEvent::ActiveCenter(false));
    }
    /// A one-step task of `group` in `state`.
    void Task(int32_t id, int32_t group, int32_t state) {
        JCQuestData row;
        row.id = id;
        row.groupId = group;
        row.progress = 10;
        row.extraData = std::make_shared<JCQuestExtraData>();
        quest->quest.InsertOrAssign(std::to_string(id), row);
        auto held = std::make_shared<CJsonQuest>();
        held->id = id;
        held->group = group;
        held->state = state;
        player->quests.InsertOrAssign(id, held);
    }
    static int32_t Badge(int32_t function) {
        return RedDotMgr::Instance()->GetCountFromType(function, OnRankMgr::kRedDotKey);
    }

    eng::test::EngineHarness h;
    OnRankMgr* mgr = nullptr;
    std::shared_ptr<CJsonPlayer> player;
    std::shared_ptr<JCQuest> quest;
};

TEST_F(OnRankMgrTest, TheFormFollowsTheFirstIdSetWithARow) {
    struct Case {
        std::vector<int32_t> ids;
        bool newForm;
        bool error;
        int32_t firstStage;
    };
    // The first case lists the old form's id ahead of the new one's, so the order of the rows
    // doesn't decide. The last one reports an error and falls to the old form, whose stages begin
    // with 3207.
    const Case cases[] = {
        {{3209, 3204}, true, false, 3202},  // both sets: the new form
        {{3203}, true, false, 3202},
        {{3211}, false, false, 3207},
        {{1011}, false, true, 3207},  // neither set
    };
    for (const Case& c : cases) {
        std::vector<JCActivityData> rows;
        for (int32_t id : c.ids) {
            rows.push_back(Stage(id, 60, 60, 0));
        }
        // The rows go in without the event here, so IsNewServer is seen to work from them alone;
        // InNewServer is read after Reply has announced them.
        ActivityMgr::Instance()->InitConfigFromServer(rows);
        bool error = false;
        EXPECT_EQ(OnRankMgr::IsNewServer(error), c.newForm) << c.ids.front();
        EXPECT_EQ(error, c.error) << c.ids.front();
        Reply(rows);
        EXPECT_EQ(OnRankMgr::InNewServer(), c.newForm);
        EXPECT_EQ(OnRankMgr::StageActivityID().front(), c.firstStage);
    }
}

TEST_F(OnRankMgrTest, TheRunningStageSkipsOneInItsTailAndTheTimeLeftEndsWithItsTail) {
    // Stage 1 ran 60 minutes from two hours ago and shows its tail for another two hours; stage 2 runs.
    Reply(
        {Stage(3202, 7200, 60, 180), Stage(3203, 600, 60, 30), Stage(3204, -3000, 60, 30), Stage(3206, -9000, 60, 60)});
    // -2 is neither a stage index nor the -1 that means none, so a call that left it untouched
    // would fail below.
    int32_t index = -2;
    const JCActivityData* running = OnRankMgr::GetCurOpenStageActivity(index);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->id, 3203);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(mgr->RemainTime(), 90 * 60 - 600) << "to the end of stage 2's tail";
    EXPECT_EQ(OnRankGatePort::Current()->RemainTime(), mgr->RemainTime());
    EXPECT_FALSE(OnRankMgr::LastStageOpen());
}

TEST_F(OnRankMgrTest, WithOnlyTheFinalStageOpenTheTimeLeftComesFromItsRowTailIncluded) {
    struct Case {
        int64_t startedAgo;  ///< of the final stage, running 60 minutes with a tail of 60
        int64_t left;
    };
    // The final stage lasts 3600 + 3600 seconds. At 5400 its running time is over and 1800 seconds
    // of the tail remain. Stage 3205 is past its tail too: it ended 7200 seconds into its 9000.
    const Case cases[] = {{600, 7200 - 600}, {5400, 7200 - 5400}};  // running, then within its tail
    for (const Case& c : cases) {
        Reply({Stage(3202, 90000, 60, 0), Stage(3205, 9000, 60, 60), Stage(3206, c.startedAgo, 60, 60)});
        int32_t index = 0;
        EXPECT_EQ(OnRankMgr::GetCurOpenStageActivity(index), nullptr);
        EXPECT_EQ(index, -1);
        EXPECT_TRUE(OnRankMgr::LastStageOpen());
        EXPECT_EQ(mgr->RemainTime(), c.left) << c.startedAgo;
        EXPECT_TRUE(mgr->CountingDown());
    }
}

TEST_F(OnRankMgrTest, TheCountdownTicksToZeroThenStopsAndALaterReplyRestartsIt) {
    // Three seconds of the final stage's tail are left.
    Reply({Stage(3206, 60 * 60 - 3, 0, 60)});
    // The 3 is read before a frame runs, because the first frame already takes a second off.
    std::vector<int64_t> seen = {mgr->RemainTime()};
    h.RunFor(kDt, kDt);
    EXPECT_EQ(mgr->RemainTime(), 2) << "the first tick comes with the first frame";
    // 160 frames are five seconds, longer than the countdown lasts, so a value below zero would
    // show up as an extra entry.
    for (int frame = 0; frame < 5 * 32; ++frame) {
        if (seen.back() != mgr->RemainTime()) {
            seen.push_back(mgr->RemainTime());
        }
        h.RunFor(kDt, kDt);
    }
    EXPECT_EQ(seen, (std::vector<int64_t>{3, 2, 1, 0}));
    EXPECT_FALSE(mgr->CountingDown());
    // Back to kNow, so that 3600 - 60 = 3540 holds however far the clock moved during the loop.
    Utility::SetServerTime(kNow);
    Reply({Stage(3206, 60, 0, 60)});
    EXPECT_TRUE(mgr->CountingDown());
    EXPECT_EQ(mgr->RemainTime(), 3540);
}

TEST_F(OnRankMgrTest, AfterTheLoginResetNoTimeIsLeftUntilTheNextReply) {
    Reply({Stage(3203, 60, 60, 0)});
    ASSERT_GT(mgr->RemainTime(), 0);
    mgr->Init();
    EXPECT_EQ(mgr->RemainTime(), 0);
    EXPECT_EQ(OnRankGatePort::Current()->RemainTime(), 0);
    Reply({Stage(3203, 60, 60, 0)});
    EXPECT_EQ(mgr->RemainTime(), 3540);
}

TEST_F(OnRankMgrTest, WithoutEitherSetOrARunningStageNothingIsLeftAndTheReadyEventStillFires) {
    EventTap<CEvent::ActivityDataReady> tap;
    Reply({Stage(3203, 60, 60, 0)});
    // The countdown must be running first, or the zero after the next reply would prove nothing.
    ASSERT_TRUE(mgr->CountingDown());
    Reply({Stage(1011, 60, 60, 0)});
    EXPECT_FALSE(OnRankMgr::InNewServer());
    EXPECT_EQ(mgr->RemainTime(), 0);
    EXPECT_FALSE(mgr->CountingDown());
    // Rows, but the event is over.
    Reply({Stage(3207, 90000, 60, 0), Stage(3211, 9000, 60, 60)});
    EXPECT_EQ(mgr->RemainTime(), 0);
    EXPECT_FALSE(mgr->CountingDown());
    // The tap was there before the first reply, so 3 is one event per reply, including the two
    // that leave no time.
    EXPECT_EQ(tap.Of<CEvent::ActivityDataReady>().size(), 3u);
}

TEST_F(OnRankMgrTest, TheBadgeCountsBothFormsUnderTheFunctionOfTheLastGroupHoldingTasks) {
    struct Case {
        std::vector<std::vector<int32_t>> tasks;  ///< id, group, state
        int32_t function;
        int32_t count;
    };
    // State 1 counts, 0 and 2 don't. The empty case follows a count of 2, so it also shows that
    // the old function's badge goes back to 0.
    const Case cases[] = {
        {{{1, 20015, 1}, {2, 20029, 1}, {3, 20029, 0}}, OnRankMgr::kOldFunction, 2},
        {{}, OnRankMgr::kOldFunction, 0},
        {{{1, 20016, 1}, {2, 20016, 2}}, OnRankMgr::kNewFunction, 1},
    };
    for (const Case& c : cases) {
        // Tasks, quests and rows of the previous case must all go before the new ones are added,
        // and those must be in place before InitConfig counts them.
        TaskMgr::Instance()->Clear();
        player->quests = {};
        quest->quest = {};
        for (const auto& t : c.tasks) {
            Task(t[0], t[1], t[2]);
        }
        TaskMgr::Instance()->InitConfig();  // its refresh recounts through the port
        EXPECT_EQ(Badge(c.function), c.count) << c.tasks.size();
    }
}

}  // namespace
}  // namespace wendle::test
