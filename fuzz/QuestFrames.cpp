// Fuzz target: the quest pushes and replies, mapped as the connection maps a received frame and fired through the
// connection's own event table: the player push ("ntf.dirty", whose quest changes reach the task manager) and the
// three quest replies, for a player whose daily, achievement, level-reward, event and festival quests the manager
// built at the hall's entry. The input is one frame a line, its command, a space and its body. Whatever comes, after
// each frame every group holds its tasks and is their parent, no two groups of a list show one quest, every daily
// task is found by its id, and the red counts stay within their lists.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Engine.h"
#include "engine/json/RecordMapper.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/TcpNetwork.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/FrameLines.h"
#include "support/FuzzSupport.h"
#include "ui/framework/UIPopupMessage.h"

using namespace wendle;

namespace {

constexpr int64_t kNow = 1767600000;

/// The quest rows of the task tests: daily singles and a daily chain, achievements, level rewards, a seven-day
/// chain, a festival quest, the daily sale and the first purchase.
constexpr const char* kQuests = R"({"quest":{
    "501":{"id":501,"groupId":2,"progress":10,"extraData":{"subGroup":"0","index":"1"}},
    "502":{"id":502,"groupId":2,"progress":10,"extraData":{"subGroup":"0","index":"2"}},
    "503":{"id":503,"groupId":2,"progress":10,"extraData":{"subGroup":"0","index":"3"}},
    "601":{"id":601,"groupId":2,"progress":10,"extraData":{"subGroup":"7","index":"1"}},
    "602":{"id":602,"groupId":2,"progress":10,"extraData":{"subGroup":"7","index":"2"}},
    "101":{"id":101,"groupId":1,"progress":10,"extraData":{"subGroup":"0","index":"1"}},
    "102":{"id":102,"groupId":1,"progress":10,"extraData":{"subGroup":"0","index":"2"}},
    "301":{"id":301,"groupId":10003,"progress":10,"extraData":{"subGroup":"0","index":"1"}},
    "302":{"id":302,"groupId":10003,"progress":10,"extraData":{"subGroup":"0","index":"2"}},
    "701":{"id":701,"groupId":20000,"progress":10,"unlockArgs":[1,1],"extraData":{"subGroup":"3","index":"1"}},
    "702":{"id":702,"groupId":20000,"progress":10,"unlockArgs":[1,1],"extraData":{"subGroup":"3","index":"2"}},
    "703":{"id":703,"groupId":20000,"progress":10,"unlockArgs":[1,2],"extraData":{"subGroup":"0","index":"0"}},
    "900":{"id":900,"groupId":20100,"progress":10,"extraData":{"subGroup":"0","index":"1"}},
    "800":{"id":800,"groupId":10007,"progress":10,"extraData":{"subGroup":"0","index":"1"}},
    "850":{"id":850,"groupId":10005,"progress":10,"extraData":{"subGroup":"0","index":"1"}}}})";

/// The player holding most of those quests.
constexpr const char* kLogin = R"({"code":0,"data":{"player":{"player_id":10001,"user":{"id":5001},
    "base2":{"id":10001,"name":"Tester","level":7},
    "quests":{"501":{"id":501,"progress":2,"state":0},"502":{"id":502,"progress":10,"state":1},
              "601":{"id":601,"progress":10,"state":2},"602":{"id":602,"progress":3,"state":0},
              "101":{"id":101,"progress":10,"state":1},"301":{"id":301,"progress":1,"state":0},
              "701":{"id":701,"progress":0,"state":0},"702":{"id":702,"progress":0,"state":0},
              "900":{"id":900,"progress":10,"state":1},"800":{"id":800,"state":0},"850":{"id":850,"state":0}}}}})";

constexpr std::string_view kCommands[] = {"ntf.dirty", "game.upgradeQualityQuest", "game.receiveQuestReward",
                                          "game.receiveQuestsReward"};

bool Known(std::string_view command) { return fuzz::Listed(kCommands, command); }

void CheckGroup(const TaskGroupPtr& group) {
    fuzz::Check(group != nullptr && !group->tasks.empty(), "a task group without tasks");
    for (const TaskItemPtr& task : group->tasks) {
        fuzz::Check(task != nullptr, "a task group holds an empty task");
        fuzz::Check(task->Parent() == group.get(), "a task is not held by its parent");
        fuzz::Check(task->CfgData() != nullptr, "a task without its config row");
    }
    fuzz::Check(group->CurShowTask() != nullptr, "a task group shows no task");
}

/// Every group of `list` checked, no two showing one quest first.
void CheckList(const TaskGroupList& list, std::string_view what) {
    std::set<int32_t> firsts;
    for (const TaskGroupPtr& group : list) {
        CheckGroup(group);
        fuzz::Check(firsts.insert(group->tasks.front()->id).second, what);
    }
}

void CheckTasks() {
    TaskMgr& mgr = *TaskMgr::Instance();
    CheckList(mgr.GetSelfDailyTasks(), "two daily groups of one quest");
    for (const TaskGroupPtr& group : mgr.GetSelfDailyTasks()) {
        fuzz::Check(mgr.GetTask(group->tasks.front()->id) == group->tasks.front(),
                    "a daily task is not found by its id");
    }
    CheckList(mgr.GetSelfLevelTasks(), "two level-reward groups of one quest");
    for (const TaskGroupPtr& group : mgr.GetSelfLevelTasks()) {
        fuzz::Check(mgr.GetTaskDataFromID(group->tasks.front()->id) != nullptr,
                    "a level reward is not found by its id");
    }
    CheckList(mgr.GetSelfAchievement(), "two achievement groups of one quest");
    for (int32_t id : {20000, 20100}) {
        if (const TaskGroupList* list = mgr.GetTaskListGroupData(id)) {
            CheckList(*list, "two event groups of one quest");
        }
    }
    for (const TaskGroupPtr& group :
         {mgr.GetSelfDailyTopTasks(), mgr.GetSelfDailySaleTask(), mgr.GetTaskGroupData(10005)}) {
        if (group) {
            CheckGroup(group);
        }
    }
    const int32_t achievements = mgr.GetAchievementRedCnt();
    fuzz::Check(achievements >= 0 && static_cast<size_t>(achievements) <= mgr.GetSelfAchievement().size(),
                "the achievement badge counts past its list");
    const int32_t daily = mgr.GetDailyRedCnt();
    fuzz::Check(daily >= 0 && static_cast<size_t>(daily) <= mgr.GetSelfDailyTasks().size(),
                "the daily badge counts past its list");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::Engine engine;
    static std::shared_ptr<JCQuest> quests = [] {
        fuzz::QuietAt(kNow);
        auto table = eng::json::ParseRecord<JCQuest>(kQuests);
        fuzz::Check(table.ok(), "the fixture's quest rows map");
        return *table;
    }();
    // Each input is a session of its own: the fixture's player logged in again and the tasks built anew.
    auto login = eng::json::ParseRecord<MsgRspLogin>(kLogin);
    fuzz::Check(login.ok(), "the fixture's login maps");
    SelfPlayerInfo::Instance()->Login(*login);
    TaskMgr::DestroyInstance();
    TaskMgr& mgr = *TaskMgr::Instance();
    mgr.SetTableSource([] { return TaskMgr::Tables{quests, std::make_shared<JCNormal>()}; });
    mgr.SetSender([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {});
    mgr.InitConfig();
    fuzz::Check(mgr.GetSelfDailyTasks().size() == 2 && mgr.GetSelfLevelTasks().size() == 1,
                "the fixture's tasks are filed");
    CheckTasks();
    fuzz::ForEachFrame(fuzz::AsText(data, size), Known, [](const std::string& command, const auto& msg) {
        fuzz::FireEvent(command, msg);
        CheckTasks();
    });
    GameConnector::Instance()->Network().Shutdown();
    UIPopupMessage::Clear(true);
    return 0;
}
