// The growth fund: entries from the open fund configs, the pack row of group 20200, the bought
// test, the buy request, the red dot's day-long reminder and completed-task count, and logout.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityFundMgr.h"
#include "activities/ActivityMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/StoreMgrPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Server time in seconds. The click ages of the red dot test are subtracted from it.
constexpr int64_t kNow = 1767600000;
constexpr int32_t kFund = ActivityFundMgr::kFundKind;
constexpr int32_t kDot = ActivityFundMgr::kFundFunc;

// Builds a config whose kind, extraData->type, is kFund written as text. The two configs the tests
// load differ in id and functionType but share kind and group, and together they yield one entry
// under kFund.
JCActivityData FundConfig(int32_t id, int32_t functionType, int32_t group) {
    JCActivityData c;
    c.id = id;
    c.timeType = 0;
    c.function = {functionType, group};
    c.extraData = std::make_shared<JCActivityDataEx>();
    c.extraData->type = std::to_string(kFund);
    return c;
}

// Catches the purchase call at the port and keeps it as {goodsId, type, number}, so a test can
// compare whole requests and an empty list shows that none went out.
class RecordingStore final : public StoreMgrPort {
public:
    void ReqShopPurchase(int32_t goodsId, EStoreBuyType bt, int32_t number) override {
        buys.push_back({goodsId, static_cast<int32_t>(bt), number});
    }
    std::vector<std::vector<int32_t>> buys;
};

// Answers true for kDot alone and ignores the second argument. A test can flip `unlocked` midway
// because the installed port is this same object.
class FundUnlock final : public FunctionMgrPort {
public:
    bool IsFuncUnlock(int32_t funcID, bool) override { return unlocked && funcID == kDot; }
    bool unlocked = true;
};

// Feeds the fund manager from three sides: activity configs, quest rows joined with the player's
// quests, and shop replies fired as events. The tests then read the entry, the recorded purchases
// and the red dot counts. Purchases and quest states live in `player`, which SelfPlayerInfo
// shares, so a change made here is what the managers read next.
class ActivityFundMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Utility::SetServerTime(kNow);
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        quest = std::make_shared<JCQuest>();
        normal = std::make_shared<JCNormal>();
        // The lambda reads the two members when it is called, so rows that Task() adds after SetUp
        // are in the tables by the time InitConfig runs.
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, normal}; });
        FunctionMgrPort::Install(functions);
        StoreMgrPort::Install(store);
        (void)StoreMgr::Instance();
        mgr = ActivityFundMgr::Instance();
    }
    void TearDown() override {
        FunctionMgrPort::Install(nullptr);
        StoreMgrPort::Install(nullptr);
    }

    /// A fund quest of group 20200 in its own sub-group, held by the player in `state`.
    void Task(int32_t id, int32_t sub, int32_t state) {
        JCQuestData row;
        row.id = id;
        row.groupId = ActivityFundMgr::kFundGroup;
        row.progress = 10;
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = std::to_string(sub);
        row.extraData->index = "1";
        // The quest table is keyed by the id as text, the player's quests further down by the
        // number. A task needs both halves under the same id.
        quest->quest.InsertOrAssign(std::to_string(id), row);
        auto q = std::make_shared<CJsonQuest>();
        q->id = id;
        q->group = ActivityFundMgr::kFundGroup;
        // State 1 is what the dot counts as completed: Build() holds states 1, 1 and 0, and the
        // expected mission count is 2.
        q->state = state;
        player->quests.InsertOrAssign(id, q);
    }
    /// The store's reply of group `group` with rows of these ids, each of quota 1.
    static void ShopRows(int32_t group, const std::vector<int32_t>& ids) {
        auto rsp = std::make_shared<MsgRspGetShopConfig>();
        rsp->data = std::make_shared<MsgRspGetShopConfig_Data>();
        rsp->data->group = group;
        for (int32_t id : ids) {
            JCShopData row;
            row.id = id;
            row.group = group;
            row.quota_rule = {1, 1};
            rsp->data->configs.push_back(row);
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        // The tests read the result right after this call, so they rely on the event being handled
        // before FireEvent returns.
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventGetShopConfig(msg));
    }
    // Writes the purchase count straight into the player's variables and fires no event. The dot
    // stays as it was until a shop reply or a task update refreshes it.
    void Bought(int32_t id, int32_t count) {
        auto var = std::make_shared<CJsonVar>();
        var->value = count;
        player->time_vars.InsertOrAssign("spc_" + std::to_string(id), var);
    }
    /// Both fund configs, the player's three tasks, then the build and the pack row 77.
    void Build() {
        ActivityMgr::Instance()->InitConfigFromServer(
            {FundConfig(1, 2, ActivityFundMgr::kFundGroup), FundConfig(2, 1, ActivityFundMgr::kFundGroup)});
        // Added out of id order, 903, 901, 902, so that the sorted result differs from the order
        // of insertion.
        Task(903, 1, 1);
        Task(901, 2, 1);
        Task(902, 3, 0);
        // Must come after the quest rows and before InitFundData: a fund whose quest group has no
        // task groups gets no entry. No shop rows are sent here, so ShopInfo stays null until a
        // test calls ShopRows.
        TaskMgr::Instance()->InitConfig();
        mgr->InitFundData();
    }
    static std::vector<int32_t> Ids(const std::vector<TaskItemPtr>& tasks) {
        std::vector<int32_t> out;
        for (const auto& t : tasks) {
            out.push_back(t->id);
        }
        return out;
    }
    static int32_t Count(const std::string& key) { return RedDotMgr::Instance()->GetCountFromType(kDot, key); }

    // In POSIX notation the sign is reversed: CST-8 lies eight hours ahead of UTC. Declared before
    // the harness, the zone is set before the harness starts and outlives it.
    eng::test::ScopedTimeZone tz{"CST-8"};
    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player;
    std::shared_ptr<JCQuest> quest;
    std::shared_ptr<JCNormal> normal;
    std::shared_ptr<FundUnlock> functions = std::make_shared<FundUnlock>();
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    ActivityFundMgr* mgr = nullptr;
};

TEST_F(ActivityFundMgrTest, AFundWhoseQuestGroupHasNoGroupsGetsNoEntryAndTheDialogsGetNulls) {
    ActivityMgr::Instance()->InitConfigFromServer(
        {FundConfig(1, 2, ActivityFundMgr::kFundGroup), FundConfig(2, 1, ActivityFundMgr::kFundGroup)});
    // The quest table is still empty, so no task group comes out of it even though both fund
    // configs are loaded.
    TaskMgr::Instance()->InitConfig();
    mgr->InitFundData();
    EXPECT_TRUE(mgr->AllFundData().empty());
    EXPECT_EQ(mgr->GetMission(kFund), nullptr);
    EXPECT_EQ(mgr->ShopInfo(kFund), nullptr);
    EXPECT_EQ(mgr->GetTaskGroup(kFund), 0);
    EXPECT_FALSE(mgr->IsBought(kFund));
    // Without an entry there is no pack row to buy, and the request must end before it reaches the
    // store port.
    mgr->ReqBuy(kFund);
    EXPECT_TRUE(store->buys.empty());
}

TEST_F(ActivityFundMgrTest, TheEntryJoinsThePackOfGroup20200AndTheTasksSortedByIdOnce) {
    Build();
    ASSERT_EQ(mgr->AllFundData().size(), 1u);
    const ActivityFundData& data = mgr->AllFundData().at(kFund);
    EXPECT_EQ(data.funcID, kDot);
    EXPECT_EQ(data.shopGroup, ActivityFundMgr::kFundGroup);
    EXPECT_EQ(mgr->GetTaskGroup(kFund), ActivityFundMgr::kFundGroup);
    ASSERT_NE(mgr->GetMission(kFund), nullptr);
    EXPECT_EQ(Ids(*mgr->GetMission(kFund)), (std::vector<int32_t>{901, 902, 903}));

    ShopRows(20100, {5});  // another group: ignored
    EXPECT_EQ(mgr->ShopInfo(kFund), nullptr);
    // Sent in descending order, so taking the first row as received would give 78 instead of 77.
    ShopRows(ActivityFundMgr::kFundGroup, {78, 77});
    ASSERT_NE(mgr->ShopInfo(kFund), nullptr);
    EXPECT_EQ(mgr->ShopInfo(kFund)->id, 77) << "the first row of the sorted list";

    // The task groups change, and a second build keeps the entry and its cached tasks.
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(ActivityFundMgr::kFundGroup);
    ASSERT_NE(groups, nullptr);
    auto extra = std::make_shared<TaskItemData>();
    extra->id = 900;
    // Task 900 would sort ahead of 901 if the list were collected again. Its absence after the
    // second InitFundData shows that the cached tasks were kept.
    groups->push_back(std::make_shared<TaskGroupData>(extra));
    mgr->InitFundData();
    EXPECT_EQ(Ids(*mgr->GetMission(kFund)), (std::vector<int32_t>{901, 902, 903}));
    EXPECT_EQ(mgr->ShopInfo(kFund)->id, 77);

    mgr->ReqBuy(kFund);
    EXPECT_EQ(store->buys, (std::vector<std::vector<int32_t>>{{77, 0, 1}}));

    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    EXPECT_TRUE(mgr->AllFundData().empty());
}

TEST_F(ActivityFundMgrTest, TheUnboughtPacksDotReturnsOnlyAfterADayAndABoughtOneCountsCompletedTasks) {
    // A negative clickedAgo records no click, while zero or more is the age of the click in
    // seconds. `base` and `mission` are the counts expected under those two dot keys.
    struct Case {
        const char* what;
        int64_t clickedAgo;  // 0: never clicked
        int32_t purchases;
        int32_t base;
        int32_t mission;
    };
    // The limit is strict: at exactly 86400 s the dot stays off, one second later it is back. The
    // unbought cases expect mission 0 although two tasks are completed, because tasks count only
    // once the pack is bought.
    for (const Case c : {Case{"never clicked", -1, 0, 1, 0}, Case{"clicked 86401 s ago", 86401, 0, 1, 0},
                         Case{"clicked 86400 s ago", 86400, 0, 0, 0}, Case{"bought", 86401, 1, 0, 2}}) {
        SCOPED_TRACE(c.what);
        // The managers live on through the loop, so both counts and the purchases are cleared to
        // keep one case from passing on the result of the last.
        RedDotMgr::Instance()->SetCountFromType(kDot, 0);
        RedDotMgr::Instance()->UpdateRedDotInfo(kDot, "mission", 0);
        player->time_vars.clear();
        // The clock is wound back to the moment of the click, the click is stamped there, and the
        // clock returns to kNow before anything refreshes the dot.
        Utility::SetServerTime(kNow - (c.clickedAgo < 0 ? 0 : c.clickedAgo));
        if (c.clickedAgo >= 0) {
            RedDotMgr::Instance()->SetLastTimeFromType(kDot);
        }
        Utility::SetServerTime(kNow);
        if (mgr->AllFundData().empty()) {
            Build();
        }
        if (c.purchases > 0) {
            // Has to precede ShopRows, since from the second case on that reply is what refreshes
            // the dot and it must find the purchase already there.
            Bought(77, c.purchases);
        }
        ShopRows(ActivityFundMgr::kFundGroup, {77});
        EXPECT_EQ(mgr->IsBought(kFund), c.purchases > 0);
        EXPECT_EQ(Count("base"), c.base);
        EXPECT_EQ(Count("mission"), c.mission);
    }
}

TEST_F(ActivityFundMgrTest, PurchasesAndQuestUpdatesRefreshTheDotOnlyWhileTheFundIsUnlocked) {
    Build();
    ShopRows(ActivityFundMgr::kFundGroup, {77});
    Bought(77, 1);
    functions->unlocked = false;
    // The same event is fired twice with two completed tasks and a bought pack. Only the unlock
    // flag changes between them, so it alone explains the step from 0 to 2.
    CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate(false));
    EXPECT_EQ(Count("mission"), 0);
    functions->unlocked = true;
    CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate(false));
    EXPECT_EQ(Count("mission"), 2);
}

}  // namespace
}  // namespace wendle::test
