// The unlock conditions: what holds, their messages and tips, what re-checks them, and the one-way kinds' end.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FuncUnlockData.h"
#include "GuideTestSupport.h"

namespace wendle::test {
namespace {

using Texts = std::vector<std::string>;

// Starts conditions against the replaceable game state of GuideTest. Tests change that state
// directly, and a condition notices only when it is asked or when an event is fired.
class FuncUnlockDataTest : public GuideTest {
protected:
    /// A started condition of `kind` whose callbacks are counted in `calls`.
    std::unique_ptr<FuncUnlockData> Start(EFuncDataType kind, int32_t id, int32_t level) {
        auto condition = FuncUnlockData::Create(static_cast<int32_t>(kind), {id, level, [this] { ++calls; }});
        EXPECT_TRUE(condition);
        condition->Initialize();
        return condition;
    }
    // Without an argument a default-built event is fired. The sender is null, so the conditions
    // cannot depend on who sent it.
    template <class E>
    static void Fire(const E& e = E()) {
        CEventManager::FireEvent(EventSender(nullptr), e);
    }

    // Shared by all conditions of a test, so tests that start several set it back to 0 in between.
    int calls = 0;
};

TEST_F(FuncUnlockDataTest, PlayerLevelShowsItsLevelAndCallsBackOnceWhenMet) {
    SetPlayer(9);
    auto condition = Start(EFuncDataType::FuncUnlockPlayerLevel, 0, 10);
    EXPECT_FALSE(condition->CheckUnlock(false));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_FALSE(condition->CheckUnlock(true));
    EXPECT_EQ(ui->messages, Texts{"function_notice_2|10"});
    EXPECT_EQ(condition->UnlockTip(), "function_notice_2|10");
    // The event alone is not enough: at level 9 the condition checks, finds itself unmet and stays
    // registered for the next event.
    Fire<CEvent::PlayerLvUpdate>();
    EXPECT_EQ(calls, 0) << "not met yet";
    SetPlayer(10);
    EXPECT_TRUE(condition->CheckUnlock(true));
    Fire<CEvent::PlayerLvUpdate>();
    Fire<CEvent::PlayerLvUpdate>();
    EXPECT_EQ(calls, 1);
    // After the first successful check the condition takes itself off the event manager, so the
    // second event above found no listener.
    EXPECT_EQ(CEventManager::RegisteredCount(condition.get()), 0u);
    SetPlayer(3);  // a drop after the end: false again, but silent
    // The answer is worked out from the present level each time. Having been met once is not
    // remembered.
    EXPECT_FALSE(condition->CheckUnlock(false));
    Fire<CEvent::PlayerLvUpdate>();
    EXPECT_EQ(calls, 1);
}

TEST_F(FuncUnlockDataTest, BuildingMessageShowsTheDisplayLevelAndTheTipTheConfiguredOne) {
    auto condition = Start(EFuncDataType::FuncUnlockBuildingLevel, 7, 10);
    EXPECT_FALSE(condition->CheckUnlock(true)) << "not owned";
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(condition->UnlockTip(), "");
    // From here the building is owned but one level short. Only then is there a message: the
    // configured 10 appears there as 110, while the tip keeps 10.
    buildings->levels[7] = 9;
    EXPECT_FALSE(condition->CheckUnlock(true));
    EXPECT_EQ(ui->messages, Texts{"function_notice_1|b7|110"});
    EXPECT_EQ(condition->UnlockTip(), "function_notice_1|b7|10");
    buildings->levels[7] = 10;
    Fire<CEvent::BuildingUpdateEnd>();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(condition->CheckUnlock(true));
}

TEST_F(FuncUnlockDataTest, MainQuestHoldsFromItsChapterAndShowsTheChapterBefore) {
    auto condition = Start(EFuncDataType::FuncUnlockMainQuest, 0, 3);
    struct Case {
        std::optional<int32_t> chapter;
        // No chapter at all counts as met. Of the four cases only chapter 2 fails, which leaves a
        // single message, and it names 3 - 1 = 2.
        bool holds;
    } cases[] = {{std::nullopt, true}, {2, false}, {3, true}, {4, true}};
    for (const Case& c : cases) {
        quests->chapter = c.chapter;
        EXPECT_EQ(condition->CheckUnlock(true), c.holds) << c.chapter.value_or(-1);
    }
    EXPECT_EQ(ui->messages, Texts{"function_notice_6|2"});
    EXPECT_EQ(condition->UnlockTip(), "function_notice_6|2");
}

TEST_F(FuncUnlockDataTest, AllianceLevelMessagesByMembershipAndRecord) {
    auto condition = Start(EFuncDataType::FuncUnlockUnionLevel, 0, 4);
    // The second argument is the alliance id, and 0 means no alliance. Four checks follow but only
    // two messages: one for having no alliance, one for the level being too low. A record that is
    // not loaded fails silently.
    SetPlayer(1, 0);
    EXPECT_FALSE(condition->CheckUnlock(true));
    SetPlayer(1, 55);
    EXPECT_FALSE(condition->CheckUnlock(true)) << "record not loaded: silent";
    alliance->level = 3;
    EXPECT_FALSE(condition->CheckUnlock(true));
    alliance->level = 4;
    EXPECT_TRUE(condition->CheckUnlock(true));
    EXPECT_EQ(ui->messages, (Texts{"oreswar_no_union", "function_notice_3|4"}));
    EXPECT_EQ(condition->UnlockTip(), "function_notice_3|4");
}

TEST_F(FuncUnlockDataTest, AllianceListRepliesOfTheSearchDoNotRecheck) {
    SetPlayer(1, 55);
    alliance->level = 5;
    using T = CEvent::AllianceUpdate::eType;
    struct Case {
        T type;
        int calls;
    } cases[] = {{T::Recommend, 0}, {T::Search, 0}, {T::Create, 1}, {T::Exit, 1}, {T::Join, 1}};
    for (const Case& c : cases) {
        calls = 0;
        // This kind ends after its first callback, so each case needs a condition of its own.
        // Level 5 already meets the required 4, so the event's type alone decides whether the
        // callback comes.
        auto condition = Start(EFuncDataType::FuncUnlockUnionLevel, 0, 4);
        CEvent::AllianceUpdate e;
        e.type = c.type;
        Fire(e);
        EXPECT_EQ(calls, c.calls) << static_cast<int>(c.type);
    }
    calls = 0;
    auto condition = Start(EFuncDataType::FuncUnlockUnionLevel, 0, 4);
    Fire<CEvent::AllianceInfo>();
    EXPECT_EQ(calls, 1);
}

TEST_F(FuncUnlockDataTest, ActivityAndCampaignCallBackOnEveryEventBothWays) {
    auto activity = Start(EFuncDataType::FuncUnlockActivity, 42, 0);
    activities->openTypes = {42};
    EXPECT_TRUE(activity->CheckUnlock(true));
    // One event comes while the activity is open and one after it has closed, and both call back.
    // Unlike the level conditions, this kind does not end when it is met.
    Fire<CEvent::ActiveCenter>();
    activities->openTypes.clear();
    Fire<CEvent::ActivityDataReady>();
    EXPECT_FALSE(activity->CheckUnlock(true));
    EXPECT_EQ(ui->messages, Texts{"function_notice_4"});
    EXPECT_EQ(activity->UnlockTip(), "");
    EXPECT_EQ(calls, 2);

    calls = 0;
    auto campaign = Start(EFuncDataType::FuncUnlockCampaign, 8, 0);
    EXPECT_FALSE(campaign->CheckUnlock(true)) << "no such campaign";
    // The entry now exists but is closed, which fails like the missing entry before it.
    campaigns->campaigns[8] = false;
    EXPECT_FALSE(campaign->CheckUnlock(true));
    campaigns->campaigns[8] = true;
    EXPECT_TRUE(campaign->CheckUnlock(true));
    Fire<CEvent::CampaignUpdate>();
    Fire<CEvent::CampaignUpdateStage>();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ui->messages, Texts{"function_notice_4"}) << "the campaign shows nothing";
}

TEST_F(FuncUnlockDataTest, ActivityEndTimeIsTheLastOpenRowsNotInPreShow) {
    auto condition = Start(EFuncDataType::FuncUnlockActivity, 42, 0);
    auto* activity = dynamic_cast<FuncUnlockActivity*>(condition.get());
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->GetEndTime(), 0);
    activities->rows = {1, 2, 3, 4};
    activities->openRows = {1, 2, 4};
    activities->preShow = {4};
    activities->endTimes = {{1, 100}, {2, 50}, {3, 7}, {4, 9}};
    // Row 3 is not open and row 4 is in pre-show, which leaves rows 1 and 2. The last of them
    // counts, so the result is 50 and not the later time 100.
    EXPECT_EQ(activity->GetEndTime(), 50);
}

TEST_F(FuncUnlockDataTest, UnknownKindsMakeNoCondition) {
    for (int32_t kind : {0, 7, -1, 99}) {
        // Create answers null for a kind it does not know, so callers must check the result before
        // using it.
        EXPECT_EQ(FuncUnlockData::Create(kind, {}), nullptr) << kind;
    }
}

}  // namespace
}  // namespace wendle::test
