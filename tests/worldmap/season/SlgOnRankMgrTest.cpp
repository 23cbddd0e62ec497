// The world-map ranking activity: its open state from the feature and the three activities, the
// score-task and free-goods badge counts, and the recount on the activity data.
#include <cstdint>
#include <memory>
#include <set>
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
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/season/SlgOnRankMgr.h"

namespace wendle::test {
namespace {

// Checks the ranking's badge counts and open state with everything around them held in memory. The
// two ports answer from plain sets of ids, and the task and shop managers read tables that the
// fixture owns and shares with them. A test first puts in rows together with the player's own
// records, calls InitConfig when tasks are involved, and then reads a count. The last test goes by
// events instead and counts refreshes.
class Features final : public FunctionMgrPort {
public:
    // An id that is not in the set is locked, so a fresh fixture has no feature at all; the flag
    // argument has no influence.
    bool IsFuncUnlock(int32_t funcID, bool) override { return unlocked.count(funcID) > 0; }
    std::set<int32_t> unlocked;
};

class Activities final : public ActivityMgrPort {
public:
    bool IsActivityOpen(int64_t id) override { return open.count(id) > 0; }
    std::set<int64_t> open;
};

// Keeps typed pointers to both ports after installing them, so a test can change what they answer
// at any moment.
class SlgOnRankMgrTest : public ::testing::Test {
protected:
    SlgOnRankMgrTest() {
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        quest = std::make_shared<JCQuest>();
        normal = std::make_shared<JCNormal>();
        // The managers receive a callable rather than the tables, and it hands out the same shared
        // tables that Task() and Goods() fill later.
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, normal}; });
        shop = std::make_shared<JCShop>();
        StoreMgr::Instance()->SetTableSource([this] { return StoreMgr::Tables{shop, nullptr}; });
        FunctionMgrPort::Install(features);
        ActivityMgrPort::Install(activities);
        mgr = SlgOnRankMgr::Instance();
    }
    // Ports are installed globally, so they are taken out here to keep one test's sets from
    // answering in the next.
    ~SlgOnRankMgrTest() override {
        FunctionMgrPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }

    /// A score task at step `index` of sub-group `sub`, held by the player in `state`.
    void Task(int32_t id, int32_t sub, int32_t index, int32_t state) {
        JCQuestData row;
        row.id = id;
        row.groupId = SlgOnRankMgr::kScoreTaskGroup;
        row.progress = 10;
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = std::to_string(sub);
        row.extraData->index = std::to_string(index);
        // The quest table is keyed by the id as text, the player's held quests by the number; both
        // entries are needed for a task that is defined and also in progress.
        quest->quest.InsertOrAssign(std::to_string(id), row);
        auto held = std::make_shared<CJsonQuest>();
        held->id = id;
        held->state = state;
        player->quests.InsertOrAssign(id, held);
    }
    /// A shop row of the ranking's group at `price`, with a purchase limit when `limit` > 0.
    void Goods(int32_t id, int32_t price, int32_t limit, int32_t bought) {
        JCShopData row;
        row.id = id;
        row.group = SlgOnRankMgr::kShopGroup;
        // With a limit of 0 the rule stays at its default, which is how a row without a purchase
        // limit is expressed.
        if (limit > 0) {
            row.quota_rule = {1, limit};
        }
        row.cost.type = 1;
        row.cost.id = 61;
        row.cost.number = price;
        shop->shop.InsertOrAssign(id, row);
        auto var = std::make_shared<CJsonVar>();
        var->value = bought;
        // The purchase count lives with the player, not in the shop row: goods 2 bought twice
        // becomes "spc_2" with the value 2.
        player->time_vars.InsertOrAssign("spc_" + std::to_string(id), var);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player;
    std::shared_ptr<JCQuest> quest;
    std::shared_ptr<JCNormal> normal;
    std::shared_ptr<JCShop> shop;
    std::shared_ptr<Features> features = std::make_shared<Features>();
    std::shared_ptr<Activities> activities = std::make_shared<Activities>();
    SlgOnRankMgr* mgr = nullptr;
};

TEST_F(SlgOnRankMgrTest, TheActivityIsOpenOnlyWithTheWorldMapAndAllThreeActivities) {
    struct Case {
        bool feature;
        std::set<int64_t> open;
        bool expected;
    };
    // Each failing row takes away exactly one condition, so a check that is dropped from the
    // manager shows up as one particular row.
    const Case cases[] = {
        {true, {4000, 4011, 4012}, true}, {true, {4000, 4012}, false},  // 4011 closed
        {true, {4011, 4012}, false},      {true, {4000, 4011}, false}, {false, {4000, 4011, 4012}, false},
    };
    for (const Case& c : cases) {
        features->unlocked = c.feature ? std::set<int32_t>{SlgOnRankMgr::kWorldMapFunc} : std::set<int32_t>{};
        activities->open = c.open;
        EXPECT_EQ(mgr->IsActivityOpen(), c.expected) << c.feature << " " << c.open.size();
    }
}

TEST_F(SlgOnRankMgrTest, TaskBadgesCountOnlyShownTasksWaitingForTheirReward) {
    Task(101, 1, 1, 1);    // waiting: counts
    Task(201, 2, 999, 1);  // the hidden step never counts
    Task(301, 3, 1, 2);    // every reward taken: the last task shows, taken
    Task(302, 3, 2, 2);
    Task(401, 4, 1, 2);  // the first step taken, the second waits: counts
    Task(402, 4, 2, 1);
    Task(501, 5, 1, 0);  // running
    TaskMgr::Instance()->InitConfig();
    // The two are 101 and 402. Sub-group 4 adds one and not two, because its first step is already
    // taken and only the second waits.
    EXPECT_EQ(mgr->GetTaskRedDot(), 2);
}

TEST_F(SlgOnRankMgrTest, ShopBadgesCountFreeGoodsThatCanStillBeTaken) {
    Goods(1, 0, 0, 0);    // free, no limit: counts
    Goods(2, 0, 2, 2);    // free, limit used up
    Goods(3, 0, 2, 1);    // free, below the limit: counts
    Goods(4, 500, 0, 0);  // priced: never
    // Goods 1 has no limit and goods 3 stands at 1 of 2, while goods 2 has reached 2 of 2.
    EXPECT_EQ(mgr->GetShopRedDot(), 2);

    Task(101, 1, 1, 1);
    TaskMgr::Instance()->InitConfig();
    // One waiting task on top of the two free goods gives 3.
    EXPECT_EQ(mgr->AllRedDot(), 3);
}

TEST_F(SlgOnRankMgrTest, TheActivityDataAndTheTaskRecountFireTheRefresh) {
    // The tap has to exist before the first event is fired, since its size is compared as a
    // running total: 1 after the activity data, 2 after the recount.
    EventTap<CEvent::RefreshSlgOnRankRed> refresh;
    CEventManager::FireEvent(EventSender(), CEvent::ActiveCenter{});
    EXPECT_EQ(refresh.Size(), 1u);

    SLGHelpMgr::InstallPort();
    SlgGatePort::Current()->CheckSlgOnRankRedDot();
    EXPECT_EQ(refresh.Size(), 2u) << "the task manager's recount reaches it through the world-map port";
    // The fixture's destructor resets only its own two ports, so this one is removed by the test
    // that installed it.
    SlgGatePort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
