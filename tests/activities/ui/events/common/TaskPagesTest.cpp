// The event task pages against the local server: the activity config that shows a page, the sorted rows, the round
// counter, each row's button by its task's state with its claim and jump, its rewards, and a list that goes away.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/common/UICommonDailyTask.h"
#include "activities/ui/events/common/UICommonDailyTaskItem.h"
#include "activities/ui/events/common/UICommonRoundTask.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/EventPageHost.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/RedDotCom.h"

namespace wendle::test {
namespace {

constexpr const char* kQuests = R"({"quest": {
    "2003801": {"id": 2003801, "groupId": 20038, "progress": 5,
                "awards": [{"type": 61, "id": 0, "number": 12000}, {"type": 21, "id": 0, "number": 7}],
                "extraData": {"subGroup": "38001", "index": "1", "iconName": "task_icon", "contentKey": "task_a"}},
    "2003802": {"id": 2003802, "groupId": 20038, "progress": 3, "awards": [],
                "extraData": {"subGroup": "38002", "index": "1", "gotoFunc": ""}},
    "2003901": {"id": 2003901, "groupId": 20039, "progress": 4,
                "extraData": {"subGroup": "39001", "index": "1"}}}})";

class TaskPagesTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        JCManager::Instance()->AddConfig<JCQuest>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCQuest::kConfigKey) + ".json",
            JCManager::EncodeAsset(kQuests)));
        ASSERT_TRUE(net.Start("road-daily-sign.json"));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        // The two configs of the labour day's task lists: activity types 20038 and 20039.
        JCActivityData dailyCfg = Config(11, 3310, 600);
        dailyCfg.function = {0, 20038};
        JCActivityData roundCfg = Config(12, 3310, 600);
        roundCfg.function = {0, 20039};
        SetConfigs({dailyCfg, roundCfg});

        host = std::make_unique<EventPageHost>(
            std::vector<EventPageHost::Page>{{"goDaily", "UICommonDailyTask"}, {"goRound", "UICommonRoundTask"}},
            Layout());
        daily = host->Get<UICommonDailyTask>("goDaily");
        round = host->Get<UICommonRoundTask>("goRound");
        ASSERT_TRUE(daily && round);
        for (CommonTaskPage* page : {static_cast<CommonTaskPage*>(daily), static_cast<CommonTaskPage*>(round)}) {
            AddRowParts(*page->_taskItem);
            // The pages filled themselves when the layout woke: rows made from now on carry the parts.
            page->_svfScrollView->SetItemsParams({});
            page->_svfScrollView->RefreshItems(false);
            page->_svfScrollView->ClearFreeItem();
        }
    }

    /// The pages laid out as an event dialog lays them out: each page's tasks a list of whole rows from a hidden row.
    static std::vector<eng::WidgetRow> Layout() {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        std::vector<eng::WidgetRow> rows;
        for (const auto& [at, type] : {std::pair<std::string, const char*>{"goDaily", "UICommonDailyTask"},
                                       std::pair<std::string, const char*>{"goRound", "UICommonRoundTask"}}) {
            eng::WidgetRow page{at, K::Registered, type};
            page.values = {{"_svfScrollView", V::String(at + "/_svfScrollView")},
                           {"_taskItem", V::String(at + "/_taskItem")}};
            eng::WidgetRow list{at + "/_svfScrollView", K::Registered, "ScrollViewFiller"};
            list.values = {{"ScrollView", V::String(at + "/_svfScrollView/svView")},
                           {"CellSize", V::Number(130)},
                           {"CellSpace", V::Number(10)}};
            eng::WidgetRow row{at + "/_taskItem", K::Registered, "UICommonDailyTaskItem"};
            row.inactive = true;
            rows.insert(rows.end(), {page, list, {at + "/_svfScrollView/svView", K::Svf, {}}, row});
        }
        return rows;
    }
    /// The children a row finds by name: "RedDot" under its button, "imgRes" with "txtRes" in its reward icon.
    static void AddRowParts(UICommonDailyTaskItem& row) {
        eng::SceneObject* dot = eng::SceneObject::Create("RedDot", &row._btnTask->GameObject());
        dot->AddComponent<RedDotCom>();
        eng::SceneObject* res = eng::SceneObject::Create("imgRes", row._goRewardItem.get());
        res->AddComponent<eng::Image>();
        eng::SceneObject* txt = eng::SceneObject::Create("txtRes", res);
        txt->AddComponent<eng::Text>();
        // The icon and its number fill the reward cell, as a row's own widgets lie inside it: a default-sized child
        // would reach over the row's button.
        for (eng::SceneObject* o : {res, txt}) {
            auto* rt = o->AddComponent<eng::RectTransform>();
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetSizeDelta({0, 0});
        }
    }
    static std::vector<UICommonDailyTaskItem*> Rows(CommonTaskPage& page) {
        std::vector<UICommonDailyTaskItem*> rows;
        for (const ScrollFillView& v : page._svfScrollView->ActiveItems) {
            if (auto* r = v.As<UICommonDailyTaskItem>()) {
                rows.push_back(r);
            }
        }
        return rows;
    }
    /// The tasks the page's list holds, in order (shown or not).
    static std::vector<int32_t> TaskIds(const CommonTaskPage& page) {
        std::vector<int32_t> ids;
        const ScrollItemList& items = page._svfScrollView->ItemsParams();
        for (int32_t i = 0; i < items.Count(); ++i) {
            TaskGroupData* group = items.At(i).Get<TaskGroupData>();
            ids.push_back(group && group->CurShowTask() ? group->CurShowTask()->id : 0);
        }
        return ids;
    }
    /// The row showing task `taskId`, the list dragged as a player would (on towards its end, then back) until it
    /// shows; null when the list does not hold it.
    UICommonDailyTaskItem* RowOf(CommonTaskPage& page, int32_t taskId) {
        const std::vector<int32_t> ids = TaskIds(page);
        if (std::find(ids.begin(), ids.end(), taskId) == ids.end()) {
            return nullptr;
        }
        const std::string list = page.GameObject().name() + "/_svfScrollView/svView";
        const int way = 2 * static_cast<int>(ids.size());
        for (int drag = 0; drag < 3 * way; ++drag) {
            for (UICommonDailyTaskItem* r : Rows(page)) {
                if (r->Config() && r->Config()->CurShowTask()->id == taskId) {
                    return r;
                }
            }
            if (!ui.Drag(list, {0, drag < way ? 80.0f : -80.0f})) {
                return nullptr;
            }
            h.RunFrames(2);
        }
        return nullptr;
    }
    static bool On(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
    std::string Tip() {
        Until([] { return !UIPopupTips::tips().empty(); }, 8);
        return UIPopupTips::tips();
    }

    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
    std::unique_ptr<EventPageHost> host;
    UICommonDailyTask* daily = nullptr;
    UICommonRoundTask* round = nullptr;
};

TEST_F(TaskPagesTest, GroupsListWaitingRewardsFirstAndNotStartedBeforeThem) {
    TaskGroupList* list = TaskMgr::Instance()->GetTaskListGroupData(20038);
    ASSERT_NE(list, nullptr);
    const std::pair<int32_t, int32_t> groups[] = {{4, 2}, {3, 0}, {2, 1}, {1, -1}, {5, 1}};
    list->clear();
    for (const auto& [id, state] : groups) {
        auto task = std::make_shared<TaskItemData>();
        task->id = id;
        task->state = state;
        list->push_back(std::make_shared<TaskGroupData>(task));
    }
    daily->SetType(3310, 20038);
    std::vector<int32_t> ids;
    for (const auto& g : *list) {
        ids.push_back(g->CurShowTask()->id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 5, 3, 4}));
    EXPECT_EQ(TaskIds(*daily), ids);
    ASSERT_FALSE(Rows(*daily).empty());
    EXPECT_EQ(Rows(*daily).front()->Config()->CurShowTask()->id, 1);
    ASSERT_NE(RowOf(*daily, 4), nullptr) << "the last row, reached by scrolling";
}

TEST_F(TaskPagesTest, EachRowShowsItsTaskAndItsButtonFollowsTheState) {
    daily->SetType(3310, 20038);
    ASSERT_NE(daily->Config(), nullptr);
    EXPECT_EQ(daily->Config()->id, 11);
    UICommonDailyTaskItem* waiting = RowOf(*daily, 2003801);
    UICommonDailyTaskItem* running = RowOf(*daily, 2003802);
    ASSERT_TRUE(waiting && running);
    EXPECT_EQ(Rows(*daily).front(), waiting) << "the waiting reward first";
    EXPECT_EQ(waiting->_txtTask->text(), "T:continue_purchase_get");
    EXPECT_TRUE(On(waiting->_btnTask.get()));
    EXPECT_FALSE(On(waiting->_imgDone.get()));
    EXPECT_EQ(running->_txtTask->text(), "T:newbie_goal_go_0");
    EXPECT_EQ(waiting->_txtNumber->text(), "5/5");
    RedDotCom* dot = waiting->_btnTask->transform().Find("RedDot")->GameObject().GetComponent<RedDotCom>();
    EXPECT_EQ(dot->ID, 20038);
    EXPECT_EQ(dot->RedDotKey, "task_2003801");

    // Rewards in plain decimal; a task without rewards shows none.
    ASSERT_EQ(waiting->RewardIcons().size(), 2u);
    eng::Transform* res = waiting->RewardIcons()[0]->transform().Find("imgRes");
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->Find("txtRes")->GameObject().GetComponent<eng::Text>()->text(), "12000");
    EXPECT_TRUE(running->RewardIcons().empty());

    // A running task with no target shows the tip; a not-started one does nothing.
    ASSERT_TRUE(PressIn(running->_btnTask->GameObject(), ""));
    EXPECT_EQ(Tip(), "T:newbie_goal_go_1");
    running->Config()->CurShowTask()->CurState(-1);
    running->UpdateUI();
    EXPECT_EQ(running->_txtTask->text(), "T:newbie_goal_go_0");
    ASSERT_TRUE(PressIn(running->_btnTask->GameObject(), ""));
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0u);

    // The claim, pressed: the push rewards the task and the page, subscribed while active, redraws it.
    waiting = RowOf(*daily, 2003801);
    ASSERT_NE(waiting, nullptr);
    ASSERT_TRUE(PressIn(waiting->_btnTask->GameObject(), ""));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1; }));
    EXPECT_NE(net.Body("game.receiveQuestReward").find(R"("questId":2003801)"), std::string::npos);
    ASSERT_TRUE(net.Pump([&] {
        UICommonDailyTaskItem* r = RowOf(*daily, 2003801);
        return r && On(r->_imgDone.get());
    }));
    UICommonDailyTaskItem* done = RowOf(*daily, 2003801);
    EXPECT_FALSE(On(done->_btnTask.get()));
    EXPECT_EQ(Rows(*daily).back(), done) << "a rewarded task sorts last";
}

TEST_F(TaskPagesTest, TheRoundCounterReadsTheListVariableOrOne) {
    round->SetType(3310, 20039);
    EXPECT_EQ(round->_txtCount->text(), "3");
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.Remove("qg_20039");
    round->UpdateUI();
    EXPECT_EQ(round->_txtCount->text(), "1");
}

TEST_F(TaskPagesTest, WithoutItsConfigThePageHidesAndWithoutItsListItKeepsItsRows) {
    daily->SetType(3310, 20043);  // no config of that list under the event, none bound before
    EXPECT_FALSE(daily->GameObject().ActiveSelf());
    EXPECT_EQ(daily->Config(), nullptr);

    round->SetType(3310, 20039);
    ASSERT_EQ(Rows(*round).size(), 1u);
    EXPECT_EQ(round->Config()->id, 12);
    round->SetType(3301, 20039);  // another event without the list: the config found before stays in use
    EXPECT_TRUE(round->GameObject().ActiveSelf());
    ASSERT_NE(round->Config(), nullptr);
    EXPECT_EQ(round->Config()->id, 12);
    EXPECT_EQ(round->TaskType(), 20039);

    // The task manager loses the list: the page keeps its rows and its round number.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.Remove("qg_20039");
    round->SetType(3310, 20040);
    EXPECT_EQ(Rows(*round).size(), 1u);
    EXPECT_EQ(round->_txtCount->text(), "3");
}

TEST_F(TaskPagesTest, APageHiddenFollowsNoTaskChangeAndFillsAgainWhenShown) {
    daily->SetType(3310, 20038);
    daily->GameObject().SetActive(false);
    UICommonDailyTaskItem* first = Rows(*daily).front();
    const int32_t before = first->Config()->CurShowTask()->id;
    for (auto& g : *TaskMgr::Instance()->GetTaskListGroupData(20038)) {
        g->CurShowTask()->CurState(2);
    }
    CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate());
    EXPECT_EQ(Rows(*daily).front()->Config()->CurShowTask()->id, before) << "hidden: not refreshed";
    daily->GameObject().SetActive(true);
    for (UICommonDailyTaskItem* r : Rows(*daily)) {
        EXPECT_TRUE(On(r->_imgDone.get()));
    }
}

}  // namespace
}  // namespace wendle::test
