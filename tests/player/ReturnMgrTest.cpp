// The returning player's event: the day from the buff activity's start, the day counts of the daily tasks, the
// locked function's zero total and the welcome pop-up's thirty days.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/ReturnMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Server time in seconds, set by the fixture. The cases move the activity's start or the last
// pop-up back from it instead of moving the clock.
constexpr int64_t kNow = 1'700'000'000;
constexpr int64_t kDay = 86'400;

// Stands in for the activity manager. Both durations are in minutes: 7 * 24 * 60 plus 60 makes
// 10,140 minutes, or 608,400 seconds, from start to end.
class Activities final : public ActivityMgrPort {
public:
    std::optional<ReturnTiming> GetReturnConfig(int32_t tab) override {
        if (!open) {
            return std::nullopt;
        }
        (void)tab;
        return ReturnTiming{start, 7 * 24 * 60, 60};
    }
    // This count and the next feed the "base" total: with two daily tasks due it comes to 1 + 2 +
    // 2 = 5.
    int32_t CountReturnSignable() override { return 1; }
    int32_t UpdateOldPassRedDot() override { return 2; }
    bool open = true;
    int64_t start = kNow;
};

class Functions final : public FunctionMgrPort {
public:
    // Other ids are reported as locked even while the flag is true, so a query with a wrong id
    // shows up as a locked function.
    bool IsFuncUnlock(int32_t funcID, bool) override { return unlocked && funcID == ReturnMgr::kFuncID; }
    bool unlocked = true;
};

class PopUp final : public ReturningPopUpPort {
public:
    void ShowFace() override { ++shown; }
    int shown = 0;
};

class ReturnMgrTest : public ::testing::Test {
protected:
    // The member initialisers have run before this body, so the harness and the three fakes exist
    // when the ports are installed.
    ReturnMgrTest() {
        Utility::SetServerTime(kNow);
        ActivityMgrPort::Install(activities);
        FunctionMgrPort::Install(functions);
        ReturningPopUpPort::Install(popUp);
        quest = std::make_shared<JCQuest>();
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        // The id becomes part of the pop-up's settings key, "7_return_popup".
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetPlayerId(7);
        // The source hands out the fixture's own quest table, so rows added by Task must be in
        // place before InitConfig builds from it.
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, std::make_shared<JCNormal>()}; });
        mgr = ReturnMgr::Instance();
    }
    // The ports are emptied while the fakes are still alive, since members are destroyed after
    // this body.
    ~ReturnMgrTest() override {
        ActivityMgrPort::Install(nullptr);
        FunctionMgrPort::Install(nullptr);
        ReturningPopUpPort::Install(nullptr);
    }
    /// A returning daily task of `day` at `index`, held in `state`.
    void Task(int32_t id, int32_t day, int32_t index, int32_t state) {
        JCQuestData row;
        row.id = id;
        row.groupId = 20403;
        row.progress = 10;
        // The second argument is the day the task is counted under. Task(103, 2, 1, 1) thus ends
        // up as day 2, index 1, with the key "Day_2_Index_1".
        row.unlockArgs = {0, day};
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = "0";
        row.extraData->index = std::to_string(index);
        quest->quest.InsertOrAssign(std::to_string(id), row);
        auto q = std::make_shared<CJsonQuest>();
        q->id = id;
        q->state = state;
        player->quests.InsertOrAssign(id, q);
    }
    static int32_t Dot(const std::string& key) {
        return RedDotMgr::Instance()->GetCountFromType(ReturnMgr::kFuncID, key);
    }

    eng::test::EngineHarness h;
    std::shared_ptr<Activities> activities = std::make_shared<Activities>();
    std::shared_ptr<Functions> functions = std::make_shared<Functions>();
    std::shared_ptr<PopUp> popUp = std::make_shared<PopUp>();
    std::shared_ptr<JCQuest> quest;
    std::shared_ptr<CJsonPlayer> player;
    ReturnMgr* mgr = nullptr;
};

TEST_F(ReturnMgrTest, TheDayCountsWholeDaysFromTheBuffActivitysStartUpToSeven) {
    struct Case {
        int64_t passed;
        int32_t day;
    };
    // The day is the passed time divided by 86,400 and rounded up, held between 1 and 7. Exactly
    // 86,400 seconds still give day 1, one second more gives day 2, and ten days are cut to 7.
    for (const Case& c : {Case{0, 1}, Case{kDay, 1}, Case{kDay + 1, 2}, Case{10 * kDay, 7}}) {
        SCOPED_TRACE(c.passed);
        activities->start = kNow - c.passed;
        EXPECT_EQ(mgr->ActivityPassTime(), c.passed);
        EXPECT_EQ(mgr->CurUnlockDay(), c.day);
    }
    // With one hour gone, 608,400 - 3,600 = 604,800 seconds remain.
    activities->start = kNow - 3600;
    EXPECT_EQ(mgr->ActivityEndTime(), kNow - 3600 + (7 * 24 * 60 + 60) * 60);
    EXPECT_EQ(mgr->ActivityRemainTime(), mgr->ActivityEndTime() - kNow);
    EXPECT_TRUE(mgr->IsAllActivityOpen());

    // A closed activity has start 0, so the whole 1,700,000,000 seconds count as passed and the
    // day runs into its cap of 7.
    activities->open = false;
    EXPECT_EQ(mgr->ActivityStartTime(), 0);
    EXPECT_EQ(mgr->ActivityEndTime(), 0);
    EXPECT_EQ(mgr->ActivityRemainTime(), 0);
    EXPECT_EQ(mgr->CurUnlockDay(), 7) << "the pass time is then the whole server time";
    EXPECT_FALSE(mgr->IsAllActivityOpen());
}

TEST_F(ReturnMgrTest, CompletedTasksOfLaterDaysNeitherCountNorWriteTheirKeys) {
    Task(101, 1, 1, 1);  // completed
    Task(102, 1, 2, 0);
    Task(103, 2, 1, 1);
    Task(104, 3, 1, 1);  // completed, but day 3 is not yet open
    TaskMgr::Instance()->InitConfig();
    // One second beyond a full day is the earliest moment of day 2; a start exactly one day back
    // would still be day 1.
    activities->start = kNow - kDay - 1;  // day 2
    ASSERT_EQ(mgr->CurUnlockDay(), 2);

    ReturnMgr::TypeCounts types;
    // The plain count includes day 3 although it is not open yet. Leaving out later days is done
    // by GetRedDot, tested below.
    const ReturnMgr::DayCounts days = mgr->DailyTaskRedDot(types);
    EXPECT_EQ(days, (ReturnMgr::DayCounts{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(types[1]["Day_1_Index_1"], 1);
    EXPECT_EQ(types[1]["Day_1_Index_2"], 0);

    // The 5 is a marker that counting could not produce here: a write for day 3 would replace it
    // with 1.
    RedDotMgr::Instance()->UpdateRedDotInfo(ReturnMgr::kFuncID, "DayTab_3", 5);
    // The sum covers days 1 and 2 with one completed task each; the completed task of day 3 is
    // left out.
    EXPECT_EQ(mgr->GetRedDot(EActivityReturningType::DailyTask), 2);
    EXPECT_EQ(Dot("DayTab_1"), 1);
    EXPECT_EQ(Dot("DayTab_2"), 1);
    EXPECT_EQ(Dot("DayTab_3"), 5) << "day 3's key is left as it was";
    EXPECT_EQ(Dot("Day_1_Index_1"), 1);
    EXPECT_EQ(Dot("Day_2_Index_1"), 1);

    mgr->UpdateRedDot();
    EXPECT_EQ(Dot("base"), 1 + 2 + 2);
    // Locking the function must bring the total back to zero, although the tasks and the fakes'
    // counts are unchanged.
    functions->unlocked = false;
    mgr->UpdateRedDot();
    EXPECT_EQ(Dot("base"), 0);
}

TEST_F(ReturnMgrTest, TheWelcomePopUpOpensOnUnlockAtMostOnceInThirtyDays) {
    struct Case {
        const char* name;
        std::optional<int64_t> lastShownAgo;
        bool opens;
    };
    // The first case depends on the setting not having been written yet, so it has to stay first.
    // The other two store their own time and do not depend on the case before them.
    for (const Case& c : {Case{"first unlock", std::nullopt, true}, Case{"31 days ago", 31 * kDay, true},
                          Case{"29 days ago", 29 * kDay, false}}) {
        SCOPED_TRACE(c.name);
        popUp->shown = 0;
        if (c.lastShownAgo) {
            // The last showing is stored as text in seconds. 29 days are 2,505,600 seconds, short
            // of the 2,592,000 in thirty days, while 31 days are 2,678,400.
            eng::LocalSettings::Get().SetString("7_return_popup", std::to_string(kNow - *c.lastShownAgo));
        }
        CEventManager::FireEvent(EventSender(), CEvent::FunctionUnlock(ReturnMgr::kFuncID, true));
        EXPECT_EQ(popUp->shown, c.opens ? 1 : 0);
        if (c.opens) {
            // Opening the pop-up also records the current server time, which starts the next
            // thirty days.
            EXPECT_EQ(mgr->GetLastTime(), kNow);
        }
    }
    popUp->shown = 0;
    // A last time of 0 lies far more than thirty days back, so the date cannot be what holds the
    // pop-up closed in the next two checks.
    eng::LocalSettings::Get().SetString("7_return_popup", "0");
    CEventManager::FireEvent(EventSender(), CEvent::FunctionUnlock(10068, true));
    EXPECT_EQ(popUp->shown, 0) << "another function";
    // The stored time is still 0 because nothing opened, which leaves the lock as the reason for
    // the refusal.
    functions->unlocked = false;
    EXPECT_FALSE(mgr->CanShowPopUp());
}

}  // namespace
}  // namespace wendle::test
