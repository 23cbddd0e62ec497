// The task manager: the build's filing, the quest pushes, removals and the festival and level-reward badges.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/EGotoFunctionType.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using QuestMap = eng::OrderedMap<int32_t, std::shared_ptr<CJsonQuest>>;

// Makes a server record of a quest. In these tests state 1 is a reward waiting to be claimed and
// lights badges, state 2 lets a chain move on to its next step, and state 0 does neither.
std::shared_ptr<CJsonQuest> Quest(int32_t id, int32_t state = 0, int32_t progress = 0) {
    auto q = std::make_shared<CJsonQuest>();
    q->id = id;
    q->state = state;
    q->progress = progress;
    return q;
}

// A test describes a quest in two halves: Row writes its config and Have gives the player its
// record. InitConfig joins the two by id and files the tasks into lists by group, so both must be
// in place before it runs. Push then plays a server update by firing TaskUpdate2, which changes,
// adds or removes tasks in the lists already built. The badges are read back from the red dot
// manager, which the build and each push recount.
class TaskMgrTest : public ::testing::Test {
protected:
    TaskMgrTest() {
        quest = std::make_shared<JCQuest>();
        normal = std::make_shared<JCNormal>();
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        mgr = TaskMgr::Instance();
        // The source hands out the same shared tables each time, so rows added after this line are
        // still seen by a later build.
        mgr->SetTableSource([this] { return TaskMgr::Tables{quest, normal}; });
    }
    /// A config row of group `group`, in sub-group `sub` at step `index`.
    void Row(int32_t id, int32_t group, int32_t sub = 0, int32_t index = 0) {
        JCQuestData row;
        row.id = id;
        row.groupId = group;
        row.progress = 10;
        row.extraData = std::make_shared<JCQuestExtraData>();
        // Sub-group and index are held as text. Rows of one sub-group other than 0 form a chain of
        // steps, while rows of sub-group 0 each stand alone: 501 and 502 become two groups, but
        // 601 to 603 with sub-group 7 become one.
        row.extraData->subGroup = std::to_string(sub);
        row.extraData->index = std::to_string(index);
        // The config table is keyed by the id as text, the player's quests by the number.
        quest->quest.InsertOrAssign(std::to_string(id), row);
    }
    // Changes only the player's data. The manager's lists do not follow until a build or a push.
    void Have(int32_t id, int32_t state = 0) { player->quests.InsertOrAssign(id, Quest(id, state)); }
    // Either argument may be null, and the difference between a null map and an empty one matters:
    // deletions are applied only beside a map.
    void Push(std::shared_ptr<QuestMap> quests, std::shared_ptr<std::vector<int32_t>> del = nullptr) {
        CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate2(std::move(quests), std::move(del)));
    }
    // Reduces a list to the first task id of each group, in list order, so one comparison checks
    // both the content and the sorting. Every group must hold at least one task, as front() is
    // undefined on an empty one.
    static std::vector<int32_t> FirstIds(const TaskGroupList& list) {
        std::vector<int32_t> out;
        for (const auto& g : list) {
            out.push_back(g->tasks.front()->id);
        }
        return out;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<JCQuest> quest;
    std::shared_ptr<JCNormal> normal;
    std::shared_ptr<CJsonPlayer> player;
    TaskMgr* mgr = nullptr;
};

TEST_F(TaskMgrTest, TheBuildFilesDailySinglesAndTheTopGroup) {
    Row(502, 2);
    Row(501, 2);
    for (int32_t id : {601, 602, 603}) {
        // Steps 1, 2 and 3 of sub-group 7, from 601 - 600 and so on.
        Row(id, 2, 7, id - 600);
    }
    // The records go in out of order, so the order 501, 502 expected below has to come from the
    // build.
    for (int32_t id : {502, 601, 501, 602, 603}) {
        Have(id);
    }
    mgr->InitConfig();
    // The three-step group is kept apart as the top group and must not show up among the singles.
    EXPECT_EQ(FirstIds(mgr->GetSelfDailyTasks()), (std::vector<int32_t>{501, 502}));
    ASSERT_TRUE(mgr->GetSelfDailyTopTasks());
    EXPECT_EQ(mgr->GetSelfDailyTopTasks()->tasks.size(), 3u);
    for (int32_t id : {501, 502, 601, 602, 603}) {
        EXPECT_TRUE(mgr->GetTask(id)) << id;
    }
    // The link back to the group is a plain pointer and must name the very group that holds the
    // task.
    EXPECT_EQ(mgr->GetSelfDailyTopTasks()->tasks[0]->Parent(), mgr->GetSelfDailyTopTasks().get());
}

// Sub-groups 5 and 6 both have two steps, so both qualify. The later one wins, which shows as
// first task 3 instead of 1.
TEST_F(TaskMgrTest, TheLaterMultiStepDailyGroupIsTop) {
    Row(1, 2, 5, 1);
    Row(2, 2, 5, 2);
    Row(3, 2, 6, 1);
    Row(4, 2, 6, 2);
    for (int32_t id : {1, 2, 3, 4}) {
        Have(id);
    }
    mgr->InitConfig();
    ASSERT_TRUE(mgr->GetSelfDailyTopTasks());
    EXPECT_EQ(mgr->GetSelfDailyTopTasks()->tasks.front()->id, 3);
}

TEST_F(TaskMgrTest, AFestivalGroupCountsOnceAfterTheRecount) {
    Row(900, 20100);
    Have(900, 1);
    mgr->InitConfig();
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(20100, "base"), 1);
    // The build has already counted this group. The recount must set the badge and not add to it,
    // or it would read 2 here.
    mgr->UpdateFestivalRedDot();
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(20100, "base"), 1);
}

TEST_F(TaskMgrTest, ASecondBuildInOneLoginDoesNothing) {
    Row(501, 2);
    Have(501);
    mgr->InitConfig();
    // Quest 502 is complete in both halves before the second build, so only the once-per-login
    // rule can keep it out. Clear lifts that rule, and the third build finds both quests.
    Row(502, 2);
    Have(502);
    mgr->InitConfig();
    EXPECT_EQ(mgr->GetSelfDailyTasks().size(), 1u);
    mgr->Clear();
    mgr->InitConfig();
    EXPECT_EQ(mgr->GetSelfDailyTasks().size(), 2u);
}

TEST_F(TaskMgrTest, APushUpdatesAKnownQuestAndItsShownStep) {
    Row(11, 20000, 3, 1);
    Row(12, 20000, 3, 2);
    Have(11);
    Have(12);
    mgr->InitConfig();
    // The pointer is kept across the push, so the change below must happen in this same list.
    TaskGroupList* seven = mgr->GetTaskListGroupData(20000);
    ASSERT_TRUE(seven);
    ASSERT_EQ((*seven)[0]->CurShowTask()->id, 11);
    auto pushed = std::make_shared<QuestMap>();
    // Quest 11 arrives in state 2 with its full progress of 10. The group then shows step 12,
    // although the push does not mention that quest.
    pushed->InsertOrAssign(11, Quest(11, 2, 10));
    EventTap<CEvent::TaskUpdate> tap;
    Push(pushed);
    EXPECT_EQ(mgr->GetTask(11)->progress, 10);
    EXPECT_EQ((*seven)[0]->CurShowTask()->id, 12);
    // One push gives one update event.
    EXPECT_EQ(tap.Count<CEvent::TaskUpdate>(), 1u);
}

TEST_F(TaskMgrTest, PushedGroupsFollowThePushTable) {
    Row(21, 20000, 4, 1);
    Row(22, 20000, 4, 2);
    Row(23, 20000);
    Row(31, 1);
    Row(41, 21002);
    Have(23);
    mgr->InitConfig();
    auto pushed = std::make_shared<QuestMap>();
    // The four quests all have a config row, yet only 21 and 22 are filed: their group 20000 takes
    // new tasks from a push, while groups 1 and 21002 do not.
    for (int32_t id : {21, 22, 31, 41}) {
        pushed->InsertOrAssign(id, Quest(id));
    }
    pushed->InsertOrAssign(77, Quest(77));  // no row: dropped
    Push(pushed);
    TaskGroupList* seven = mgr->GetTaskListGroupData(20000);
    ASSERT_TRUE(seven);
    // A new group goes to the end of the list. Sorted by id, 21 would stand before 23.
    EXPECT_EQ(FirstIds(*seven), (std::vector<int32_t>{23, 21}));
    EXPECT_TRUE(mgr->GetTask(21));
    EXPECT_FALSE(mgr->GetTask(22));  // only a new group's first task is registered
    EXPECT_FALSE(mgr->GetTask(31));
    EXPECT_FALSE(mgr->GetTask(41));
    EXPECT_TRUE(mgr->GetSelfAchievement().empty());
    EXPECT_FALSE(mgr->GetTaskListGroupData(21002));
    // A new group with the same first task replaces the old one.
    auto again = std::make_shared<QuestMap>();
    again->InsertOrAssign(23, Quest(23, 1));
    mgr->RemoveDailyTask(23);  // forget it so the push makes a new group
    Push(again);
    // The replacement keeps the old group's place and the list does not grow. State 1 below proves
    // that it is the new record, since the first one had state 0.
    EXPECT_EQ(FirstIds(*seven), (std::vector<int32_t>{23, 21}));
    EXPECT_EQ((*seven)[0]->tasks.front()->state, 1);
}

TEST_F(TaskMgrTest, DeletionsApplyOnlyWithAQuestMap) {
    Row(501, 2);
    Row(502, 2);
    Have(501);
    Have(502);
    mgr->InitConfig();
    auto del = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{501});
    EventTap<CEvent::TaskUpdate> tap;
    // Without a map the deletion is passed over, but the update event is fired all the same.
    Push(nullptr, del);
    EXPECT_EQ(mgr->GetSelfDailyTasks().size(), 2u);
    EXPECT_EQ(tap.Count<CEvent::TaskUpdate>(), 1u);
    // An empty map is enough for the same deletion to take effect, both in the list and in the
    // lookup by id.
    Push(std::make_shared<QuestMap>(), del);
    EXPECT_EQ(FirstIds(mgr->GetSelfDailyTasks()), (std::vector<int32_t>{502}));
    EXPECT_FALSE(mgr->GetTask(501));
}

TEST_F(TaskMgrTest, APushedRecordUnderAnotherQuestsKeyIsDroppedWithAnError) {
    Row(501, 2);
    Row(502, 2);
    Have(501);
    mgr->InitConfig();
    // Held on to so that the test can tell the same object from an equal one made by the push.
    const TaskItemPtr held = mgr->GetTask(501);
    ASSERT_TRUE(held);
    eng::test::LogCapture log;
    auto pushed = std::make_shared<QuestMap>();
    pushed->InsertOrAssign(999, Quest(501, 1, 10));  // the held quest under a key of its own
    // A good record in the same push, which must still be filed: only the mismatched one is
    // dropped, not the whole push.
    pushed->InsertOrAssign(502, Quest(502));
    Push(pushed);
    EXPECT_EQ(FirstIds(mgr->GetSelfDailyTasks()), (std::vector<int32_t>{501, 502})) << "no second group of 501";
    EXPECT_EQ(mgr->GetTask(501), held);
    EXPECT_EQ(held->state, 0) << "the record under the wrong key changes nothing";
    EXPECT_TRUE(log.Contains("quest push: the record under key 999 names quest 501; dropped"));
}

TEST_F(TaskMgrTest, DeletingAHiddenStepKeepsItsGroup) {
    Row(11, 20000, 3, 1);
    Row(12, 20000, 3, 2);
    Have(11);
    Have(12);
    mgr->InitConfig();
    // While 11 is the shown step, 12 is hidden behind it, so removing 12 leaves the group in the
    // list. Removing the shown step 11 afterwards takes the group away.
    Push(std::make_shared<QuestMap>(), std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{12}));
    EXPECT_EQ(mgr->GetTaskListGroupData(20000)->size(), 1u);
    Push(std::make_shared<QuestMap>(), std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{11}));
    EXPECT_TRUE(mgr->GetTaskListGroupData(20000)->empty());
}

TEST_F(TaskMgrTest, LevelRewardsSortByIndexAndLightTheirBadge) {
    // Index and id run against each other here: 72 has index 1 and 71 has index 3, so an order by
    // id would fail the test.
    Row(71, 10003, 0, 3);
    Row(72, 10003, 0, 1);
    Have(71, 1);
    Have(72);
    mgr->InitConfig();
    EXPECT_EQ(FirstIds(mgr->GetSelfLevelTasks()), (std::vector<int32_t>{72, 71}));
    EXPECT_EQ(mgr->GetTaskDataFromID(71), mgr->GetSelfLevelTasks()[1]);
    // Two numbers that look alike: 10003 is the quests' group, 10033 the type their badge is
    // counted under.
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10033, ""), 1);
}

TEST_F(TaskMgrTest, ConfigCostsAndRedCounts) {
    // The build copies this cost into the manager, so the table has to be filled before
    // InitConfig.
    normal->normal.dailytaskauto.resize(1);
    normal->normal.dailytaskauto[0].number = 120;
    Row(31, 1);
    Row(32, 1);
    Have(32, 1);
    Have(31);
    mgr->InitConfig();
    EXPECT_EQ(mgr->AllDailyQuestComplectCost, 120);
    // The price in credits of one refresh. The fee test below builds on it: 3 refreshes cost 15.
    EXPECT_EQ(mgr->UpgradeDailyQuest, 5);
    EXPECT_EQ(mgr->GetAchievementRedCnt(), 1);
    EXPECT_EQ(mgr->firstAwardIndex, 1);
}

// An activity port that knows the start of type 3200 alone and answers nothing for other types.
// The start can be changed or reset during a test, and the next question gets the new answer.
class SevenDay final : public ActivityMgrPort {
public:
    std::optional<int64_t> start;
    std::optional<int64_t> GetStartTimeFromType(int32_t type) override { return type == 3200 ? start : std::nullopt; }
};

TEST_F(TaskMgrTest, TaskListBadgesCountTheShownStepsWaitingForTheirReward) {
    // The day turns at midnight of the local zone, so the zone is fixed to keep the result the
    // same on every machine.
    eng::test::ScopedTimeZone zone("UTC");
    auto seven = std::make_shared<SevenDay>();
    seven->start = 1'700'000'000;  // 2023-11-14 22:13 UTC: day 2 begins at 2023-11-15 00:00
    ActivityMgrPort::Install(seven);
    // Only 49,600 seconds, under 14 hours, have passed since the start, yet it is day 2: days are
    // counted by date and not in spans of 24 hours.
    Utility::SetServerTime(1'700'049'600);  // 2023-11-15 12:00 UTC
    const struct {
        int32_t id, group, day, state;
    } rows[] = {
        {1, 20000, 2, 1}, {2, 20000, 3, 1},  {3, 20000, 0, 1},  {4, 20000, 1, 0},  // seven-day: days 2 and 0 count
        {5, 20020, 0, 1}, {6, 20021, 0, 0},  {7, 20122, 0, 1},                     // festival tasks
        {8, 20038, 0, 1}, {9, 20046, 0, 1},  {10, 20046, 0, 1},                    // labour day tabs 1 and 4
        {11, 15, 0, 1},   {12, 20900, 0, 1}, {13, 20900, 0, 1},                    // world battle
    };
    for (const auto& r : rows) {
        Row(r.id, r.group);
        // Find returns a pointer to const. The cast is allowed because the row lives in this
        // test's own, non-const table.
        JCQuestData* row = const_cast<JCQuestData*>(quest->quest.Find(std::to_string(r.id)));
        // The second value is the day from which the task is open.
        row->unlockArgs = {0, r.day};
        Have(r.id, r.state);
    }
    mgr->InitConfig();
    RedDotMgr* dots = RedDotMgr::Instance();
    // Quests 1 and 3 count. Quest 2 opens on day 3, which has not begun, and quest 4 has no reward
    // waiting.
    EXPECT_EQ(dots->GetCountFromType(20000, "base"), 2);
    // Each festival task has a badge of its own, with the quest id in the key. The count of 2
    // under 10043 comes from quests 5 and 7, as 6 has nothing waiting.
    EXPECT_EQ(dots->GetCountFromType(20020, "task_5"), 1);
    EXPECT_EQ(dots->GetCountFromType(20021, "task_6"), 0);
    EXPECT_EQ(dots->GetCountFromType(10043, ""), 2);
    EXPECT_EQ(dots->GetCountFromType(10076, "labor_day_tab_1"), 1);
    EXPECT_EQ(dots->GetCountFromType(10076, "labor_day_tab_2"), 0);
    EXPECT_EQ(dots->GetCountFromType(10076, "labor_day_tab_4"), 2);
    // Three world battle rewards wait, yet each of the two badges reads 1, whereas tab 4 of the
    // labour day counts both of its rows.
    EXPECT_EQ(dots->GetCountFromType(10100, "SLG_World_Battle_30003"), 1);
    EXPECT_EQ(dots->GetCountFromType(10100, "SLG_World_Battle_30005"), 1);
    seven->start.reset();  // without the activity no day has begun
    // The badge follows only when it is recounted. Even quest 3, with day 0, stops counting once
    // there is no start time.
    dots->CheckSevenDot();
    EXPECT_EQ(dots->GetCountFromType(20000, "base"), 0);
}

// A card port with one switch: only card type 24 can be valid, and only while `monthF` is set.
class Cards final : public MonthlyCardPort {
public:
    bool monthF = false;
    bool IsMonthCardValid(int32_t type) override { return type == 24 && monthF; }
};

TEST_F(TaskMgrTest, RefreshFeesCapOneRefreshAndHonourTheMonthCard) {
    auto cards = std::make_shared<Cards>();
    MonthlyCardPort::Install(cards);
    normal->normal.dailytaskauto2.resize(1);
    normal->normal.dailytaskauto2[0].number = 200;
    mgr->InitConfig();
    // Five credits for each refresh, with a ceiling of 50: 3 gives 15, and 11 would give 55 but is
    // cut to 50.
    const struct { int32_t count, fee; } cases[] = {{0, 0}, {3, 15}, {11, 50}};
    for (const auto& c : cases) {
        auto var = std::make_shared<CJsonVar>();
        var->value = c.count;
        player->time_vars.InsertOrAssign("qg_2", var);
        // The manager works with its own copy of the count, so a new value in the player's
        // variables has to be taken up before the fee is asked.
        mgr->UpdateOnceRefreshCnt();
        EXPECT_EQ(mgr->GetRefreshTaskFee(false), c.fee) << c.count;
    }
    // 300 without the card, 200 from the table with it. The card is checked when the fee is asked,
    // so flipping the switch needs no new build.
    EXPECT_EQ(mgr->GetRefreshTaskFee(true), 300);
    cards->monthF = true;
    EXPECT_EQ(mgr->GetRefreshTaskFee(true), 200);
}

TEST_F(TaskMgrTest, TheDefendPopUpWaitsItsTimeAndEndsWithTheFinalTask) {
    // The third number is the wait in seconds.
    normal->normal.newbieplayertarget = {{0, 0, 600}};
    // The rows go in with the later step first, so the build has to find the final task by its
    // index.
    Row(1303, 13, 2, 2);
    Row(1302, 13, 2, 1);
    Have(1302, 2);
    Have(1303, 1);
    auto var = std::make_shared<CJsonVar>();
    Utility::SetServerTime(1'700'000'000);
    // One second short of the 600. Moving the time back by one more second below reaches the limit
    // exactly, which already counts as waited.
    var->last_time = Utility::GetServerTime() - 599;
    player->time_vars.InsertOrAssign("qg_13", var);
    mgr->InitConfig();
    EXPECT_FALSE(mgr->CanShowDefendTargetFace());
    // The player holds this same object, so the change is seen without storing it again or
    // rebuilding.
    var->last_time -= 1;
    EXPECT_TRUE(mgr->CanShowDefendTargetFace());
    // Quest 1302 was in state 2 from the start and did not stop the pop-up; only the final task
    // 1303 does.
    mgr->GetTask(1303)->state = 2;
    EXPECT_FALSE(mgr->CanShowDefendTargetFace());
}

TEST_F(TaskMgrTest, ReturningPlayerTitlesCountOnFromTheEarlierDays) {
    EchoTexts echo;  // every key answers itself
    // Day 1: tabs 1-2, day 2: tabs 1-3, day 3: tabs 1-2, day 4: one tab.
    const int32_t days[][2] = {{1, 2}, {2, 3}, {3, 2}, {4, 1}};
    int32_t id = 100;
    for (const auto& [day, tabs] : days) {
        for (int32_t tab = 1; tab <= tabs; ++tab) {
            // The tab is stored as the row's index and the day in the second unlock value. The
            // player gets no record of these quests, so the titles must come from the config
            // alone.
            Row(++id, 20403, 0, tab);
            JCQuestData* row = const_cast<JCQuestData*>(quest->quest.Find(std::to_string(id)));
            row->unlockArgs = {0, day};
        }
    }
    mgr->InitConfig();
    using Titles = std::vector<std::string>;
    EXPECT_EQ(mgr->GetReturnTaskTypesByDay(3), (Titles{"oldbie_goal_title_6", "oldbie_goal_title_7"}));
    EXPECT_EQ(mgr->GetReturnTaskTypesByDay(4), (Titles{"oldbie_goal_title_1"}));
    // A day without rows gives an empty list.
    EXPECT_TRUE(mgr->GetReturnTaskTypesByDay(9).empty());
    EXPECT_EQ(mgr->GetReturnTabMaxDayCnt(), 4);
}

TEST_F(TaskMgrTest, AGoTargetFiresItsJumpOnlyForADecimalNumber) {
    EchoTexts echo;  // every key answers itself
    EventTap<CEvent::GotoEvent> tap;
    struct Case {
        const char* text;
        int32_t fired;  // 0: the tip instead
    };
    // The whole text must be a number that fits the target: "2 5" fails on the space inside it and
    // 99999999999 is beyond the 32-bit limit of 2147483647. Both end like plain letters or no
    // text, with the tip.
    for (const Case& c :
         {Case{"abc", 0}, Case{"", 0}, Case{"25", 25}, Case{"2 5", 0}, Case{"99999999999", 0}, Case{"56", 56}}) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        tap.Clear();
        // Plants a known tip, so that "other" after a jump proves that the jump showed none of its
        // own.
        UIPopupTips::ShowLocalized("other", 0);
        mgr->GotoFunction(c.text);
        if (c.fired == 0) {
            EXPECT_EQ(tap.Size(), 0u);
            EXPECT_EQ(UIPopupTips::tips(), "newbie_goal_go_1");
        } else {
            ASSERT_EQ(tap.Size(), 1u);
            EXPECT_EQ(static_cast<int32_t>(tap.Of<CEvent::GotoEvent>()[0].gotoType), c.fired);
            EXPECT_EQ(UIPopupTips::tips(), "other");
        }
    }
}

/// One log of the badge recounts the task refresh reaches, in the order they run.
using CallLog = std::vector<std::string>;

// This fake and the two below write into one list they share by reference. That makes the order
// visible across ports and event handlers, which separate counters could not show.
struct LogRankings final : OnRankGatePort {
    explicit LogRankings(CallLog& l) : log(l) {}
    void CheckRedDot() override { log.push_back("OnRankMgr"); }
    CallLog& log;
};
// The two recounts of this port are logged under different names because they run at different
// moments: one early in the refresh, the other as its last step.
struct LogWorldMap final : SlgGatePort {
    explicit LogWorldMap(CallLog& l) : log(l) {}
    void CheckSlgOnRankRedDot() override { log.push_back("SlgOnRankMgr"); }
    void CheckHuntingDot() override { log.push_back("SlgEnemyInfoManager"); }
    CallLog& log;
};
struct LogActivities final : ActivityMgrPort {
    explicit LogActivities(CallLog& l) : log(l) {}
    void CheckNewYearDot() override { log.push_back("NewYearMgr"); }
    CallLog& log;
};

TEST_F(TaskMgrTest, TheBadgeRefreshRunsEveryFeaturesRecountInItsOrder) {
    CallLog log;
    OnRankGatePort::Install(std::make_shared<LogRankings>(log));
    SlgGatePort::Install(std::make_shared<LogWorldMap>(log));
    ActivityMgrPort::Install(std::make_shared<LogActivities>(log));
    CEventOwner owner;
    // The seven-day recount is asked for by an event and not through a port, so it is caught here.
    CEventManager::RegEventHandler<CEvent::RefershSevenDot>(
        &owner, [&](const EventSender&, const CEvent::RefershSevenDot&) { log.push_back("seven"); });
    // The writes that mark where each of the task manager's own recounts runs.
    CEventManager::RegEventHandler<CEvent::RedDotRefresh>(
        &owner, [&](const EventSender&, const CEvent::RedDotRefresh& e) {
            // Type and key joined by a colon, so an empty key leaves a bare colon, as in "10043:".
            const std::string mark = std::to_string(e.funcID) + ":" + e.redDotKey;
            // A recount can write several badges. One mark is picked for each, and other writes
            // are ignored so that they do not blur the order.
            for (const char* m :
                 {"10043:", "10075:purple_wish", "10076:labor_day_tab_1", "10100:SLG_World_Battle_30003", "10033:"}) {
                if (mark == m) {
                    log.push_back(mark);
                }
            }
        });
    // A level reward that is waiting, for the recount behind the mark "10033:".
    Row(71, 10003);
    Have(71, 1);
    // The order is part of what is checked: a recount that moves, runs twice or is left out makes
    // the lists differ.
    const CallLog expected = {"seven",
                              "10043:",
                              "OnRankMgr",
                              "SlgOnRankMgr",
                              "NewYearMgr",
                              "10075:purple_wish",
                              "10076:labor_day_tab_1",
                              "10100:SLG_World_Battle_30003",
                              "10033:",
                              "SlgEnemyInfoManager"};
    mgr->InitConfig();
    EXPECT_EQ(log, expected) << "at the build";
    log.clear();
    // An empty map changes no quest, but it must still start the complete refresh.
    Push(std::make_shared<QuestMap>());
    EXPECT_EQ(log, expected) << "after a push";
    // The handlers hold references to `log`, a local of this test, so they have to go before it
    // does.
    CEventManager::UnregEventHandler(&owner);
}

}  // namespace
}  // namespace wendle::test
