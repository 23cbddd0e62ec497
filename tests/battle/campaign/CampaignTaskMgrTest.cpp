// The campaign's dispatch tasks: the task map rebuilt from every push, the heroes out, the task
// badge against the campaign's own recount, and logout.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/CampaignTaskMgr.h"
#include "CampaignFixture.h"
#include "config/tables/JCFunction.gen.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Checks how the task manager follows the campaign manager through its whole cycle: the start-up
// build, a stage-data push, the red-dot writes and logout. The fixture logs a stage record into
// the campaign manager, and each test then fires events or changes the campaign variable and reads
// the task manager back. Both managers are singletons, so the set-up order matters: tables, ports
// and the login record must be in place before the task manager is first asked for. Badge writes
// land in a recorder, which lets the tests check their order as well as their values.
constexpr int32_t kFunc = 11002;  // the function of campaign 2

std::shared_ptr<CJsonCampaignTaskItemData> Task(int32_t id, int32_t state, std::vector<int64_t> heroes = {}) {
    auto task = std::make_shared<CJsonCampaignTaskItemData>();
    task->id = id;
    task->state = state;
    task->heroIds = std::move(heroes);
    return task;
}

std::shared_ptr<CJsonCampaignStageData> StageWith(
    std::vector<std::pair<int32_t, std::shared_ptr<CJsonCampaignTaskItemData>>> tasks) {
    auto stage = std::make_shared<CJsonCampaignStageData>();
    for (auto& [slot, task] : tasks) {
        stage->tasks.InsertOrAssign(slot, task);
    }
    return stage;
}

// The login stage holds one task, 501 in slot 1 with heroes 7 and 8, so any test that pushes
// nothing starts from exactly that record.
class CampaignTaskMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddCampaignRows<JCCampaignBase>("campaign_base.json", R"({"campaign_base": {"2": {"id": 2}}})");
        AddCampaignRows<JCCampaignTask>("campaign_task.json", R"({"campaign_task": {
            "501": {"id": 501, "hero": [2, 10], "time": 60}, "502": {"id": 502}}})");
        AddCampaignRows<JCFunction>("function.json", kCampaignFunctionRows);
        RedDotPort::Install(dots);
        CampaignMgr::InstallPort();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
        // The third argument is the current campaign: 2 here matches the one row in campaign_base,
        // while the last test passes -1 to stand outside a campaign.
        SetCampaignVar(7, 10, 2, 3, 0);
        campaigns = CampaignMgr::Instance();
        CampaignMgr::StageMap login;
        login.InsertOrAssign(0, StageWith({{1, Task(501, 1, {7, 8})}}));
        campaigns->InitCampaignData(&login);
        campaigns->SetCurStage(0);
        tasks = CampaignTaskMgr::Instance();
        // Start-up may already have written badges; dropping them leaves only the writes a test
        // causes itself.
        dots->written.clear();
    }

    // A stage-data push of the current stage with `stage`.
    void Push(std::shared_ptr<CJsonCampaignStageData> stage) {
        // The map's key 0 is the stage that SetUp made current, so the push concerns the stage the
        // task manager shows.
        auto update = std::make_shared<CampaignMgr::StageMap>();
        update->InsertOrAssign(0, std::move(stage));
        CEventManager::FireEvent(EventSender(this), CEvent::CampaignDataUpdate(update, nullptr));
    }

    eng::test::EngineHarness h;
    std::shared_ptr<RecordedCampaignRedDots> dots = std::make_shared<RecordedCampaignRedDots>();
    CampaignMgr* campaigns = nullptr;
    CampaignTaskMgr* tasks = nullptr;
};

TEST_F(CampaignTaskMgrTest, StartUpBuildsFromTheCurrentStageRecord) {
    const auto& map = tasks->GetCampaignTaskDataDic();
    ASSERT_EQ(map.size(), 1u);
    const auto* task = map.Find(1);
    ASSERT_TRUE(task && *task);
    ASSERT_NE((*task)->jCCampaignTaskData, nullptr);
    // The count is the first number of row 501's hero pair [2, 10].
    EXPECT_EQ((*task)->jCCampaignTaskData->GetConditionToHeroCount(), 2);
    EXPECT_EQ((*task)->cJsonCampaignTaskItemData->id, 501);
    EXPECT_EQ(tasks->heroGoIds(), (std::vector<int64_t>{7, 8}));
    EXPECT_EQ(campaigns->GetCurCampaignFuncID(), kFunc);
    EXPECT_EQ(campaigns->GetCampaignFuncID(2), kFunc);
    // Campaign 9 has no function, and the lookup answers 0 instead of failing.
    EXPECT_EQ(campaigns->GetCampaignFuncID(9), 0);
}

TEST_F(CampaignTaskMgrTest, APushWithTheSameSlotsReplacesEveryTaskObject) {
    Push(StageWith({{1, Task(501, 1)}, {2, Task(502, 1)}}));
    // A copy, not a reference: the next push rebuilds the manager's map, and a reference would end
    // up comparing the new map with itself.
    const auto first = tasks->GetCampaignTaskDataDic();
    Push(StageWith({{1, Task(501, 1)}, {2, Task(502, 1)}}));
    const auto& second = tasks->GetCampaignTaskDataDic();
    ASSERT_EQ(second.size(), 2u);
    for (int32_t slot : {1, 2}) {
        ASSERT_TRUE(first.Find(slot) && second.Find(slot));
        EXPECT_NE(*first.Find(slot), *second.Find(slot)) << slot;
    }
}

TEST_F(CampaignTaskMgrTest, AHeroOnTwoTasksIsListedTwiceInTaskOrder) {
    // The slots are pushed as 4, 2, 3 and the heroes come out as 7, 8 and then 8, 9, so the order
    // is that of insertion and not of the slot numbers. Id 999 has no table row, yet its heroes
    // still count as out.
    Push(StageWith({{4, Task(501, 1, {7, 8})}, {2, Task(999, 1, {8, 9})}, {3, Task(502, 0)}}));
    EXPECT_EQ(tasks->heroGoIds(), (std::vector<int64_t>{7, 8, 8, 9}));
    const auto* unknown = tasks->GetCampaignTaskDataDic().Find(2);
    ASSERT_TRUE(unknown && *unknown);
    EXPECT_EQ((*unknown)->jCCampaignTaskData, nullptr) << "a record without a row keeps its task";
    EXPECT_EQ(tasks->GetJCCampaignTaskData(999), nullptr);
}

// Each push writes key "3" twice. The task manager first writes 1 or 0 for whether any task is in
// state 2, then the campaign's recount writes how many there are. Only the case with two waiting
// tasks tells them apart: 1, then 2.
TEST_F(CampaignTaskMgrTest, TheTaskBadgeIsAFlagUntilTheCampaignRecountsIt) {
    struct Case {
        const char* name;
        std::vector<int32_t> states;
        std::vector<int32_t> key3;  // the push's write, then the recount's
    };
    const std::vector<Case> cases = {
        {"one waiting, two running", {2, 1, 1}, {1, 1}},
        {"two waiting", {2, 2}, {1, 2}},
        {"none", {}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int32_t, std::shared_ptr<CJsonCampaignTaskItemData>>> list;
        for (size_t i = 0; i < c.states.size(); ++i) {
            // Each task carries one hero, so the hero list must be as long as the task list; the
            // first hero's id is 0 and is counted too.
            list.emplace_back(static_cast<int32_t>(i + 1), Task(501, c.states[i], {static_cast<int64_t>(i)}));
        }
        dots->written.clear();
        dots->cleared.clear();
        Push(StageWith(list));
        EXPECT_EQ(dots->Of(kFunc, "3"), c.key3);
        EXPECT_EQ(dots->cleared, (std::vector<int32_t>{11002, 11004})) << "the recount clears every child first";
        EXPECT_EQ(tasks->GetCampaignTaskRedPoint(), c.key3.front());
        EXPECT_EQ(tasks->GetCampaignTaskDataDic().size(), c.states.size());
        EXPECT_EQ(tasks->heroGoIds().size(), c.states.size());
    }
}

TEST_F(CampaignTaskMgrTest, LogoutEmptiesTheTasksAndKeepsTheTable) {
    // Set beforehand, so that the null check after logout proves a reset and not just an untouched
    // default.
    tasks->ChooseUICampaignTaskData = std::make_shared<CampaignTaskData>();
    CEventManager::FireEvent(EventSender(this), CEvent::LogoutEvent());
    EXPECT_EQ(tasks->ChooseUICampaignTaskData, nullptr);
    // Read before the task map, because reading the map builds it again from the stage record.
    EXPECT_TRUE(tasks->heroGoIds().empty());
    EXPECT_NE(tasks->GetJCCampaignTaskData(502), nullptr);

    // The next read builds the map again from the stage record the campaign still holds.
    EXPECT_EQ(tasks->GetCampaignTaskDataDic().size(), 1u);
}

TEST_F(CampaignTaskMgrTest, OutsideACampaignTheBadgeGoesToNoFunction) {
    SetCampaignVar(7, 10, -1, 3, 0);
    // Changing the variable alone is not enough; the campaign manager has to read it again before
    // its current function becomes 0.
    campaigns->SetVarData();
    EXPECT_EQ(campaigns->GetCurCampaignFuncID(), 0);
    tasks->CheckCampaignTaskRedDot();
    ASSERT_FALSE(dots->written.empty());
    EXPECT_EQ(std::get<0>(dots->written.back()), 0);
}

}  // namespace
}  // namespace wendle::test
