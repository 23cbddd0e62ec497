// The treasure-hunt quests and shovel store: the tab order, the claim, and the redraw signals to the board.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/treasure_hunt/UIShovelQuestDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelStoreDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelTaskItem.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

/// Four quests of tab 0 (running, claimable, claimed, claimable) and one of tab 1.
constexpr const char* kQuests =
    R"({"quest":{)"
    R"("2003501":{"id":2003501,"groupId":20035,"progress":5,"awards":[{"type":3,"id":32103,"number":1}],)"
    R"("extraData":{"index":"0","contentKey":"q1"}},)"
    R"("2003502":{"id":2003502,"groupId":20035,"progress":5,"awards":[{"type":3,"id":32103,"number":2}],)"
    R"("extraData":{"index":"0","contentKey":"q2"}},)"
    R"("2003503":{"id":2003503,"groupId":20035,"progress":5,"extraData":{"index":"0","contentKey":"q3"}},)"
    R"("2003504":{"id":2003504,"groupId":20035,"progress":5,"extraData":{"index":"0","contentKey":"q4"}},)"
    R"("2003511":{"id":2003511,"groupId":20035,"progress":5,"extraData":{"index":"1","contentKey":"q5"}}}})";
constexpr const char* kClaim = "game.receiveQuestReward";

class ShovelQuestStoreTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(Registered<JCQuest>(kQuests));
        ASSERT_TRUE(net.Start("treasure-hunt.json"));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
    }
    /// The quest dialog with rows small enough that every quest of a tab has a row view.
    UIShovelQuestDialog* OpenQuests() {
        UIShovelQuestDialog* d = Open<UIShovelQuestDialog>();
        if (d && d->List()) {
            d->List()->CellSize = 5;
            d->UpdateView();
            Run(0.1);
        }
        return d;
    }
    /// The shown rows' task ids and button labels, top to bottom.
    static std::vector<std::pair<int32_t, std::string>> Rows(const UIShovelQuestDialog& d) {
        std::vector<std::pair<int32_t, std::string>> out;
        ScrollViewFiller* list = d.List();
        if (!list) {
            return out;
        }
        for (const ScrollFillView& view : list->ActiveItems) {
            const auto* row = view.As<UIShovelTaskItem>();
            const TaskItemPtr task = row && row->Task() ? row->Task()->CurShowTask() : nullptr;
            if (task) {
                out.emplace_back(task->id, row->_txtButton->text());
            }
        }
        return out;
    }

    LocalServerLogin net{h};
};

using RowList = std::vector<std::pair<int32_t, std::string>>;

TEST_F(ShovelQuestStoreTest, ATabListsClaimableThenRunningThenClaimedQuestsEachByTaskId) {
    UIShovelQuestDialog* d = OpenQuests();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Rows(*d), (RowList{{2003502, "T:continue_purchase_get"},
                                 {2003504, "T:continue_purchase_get"},
                                 {2003501, "T:continue_purchase_get"},
                                 {2003503, "T:levaward_awarded"}}));
    UILink* link = d->GameObject().GetComponent<UILink>();
    EXPECT_FALSE(link->Get<eng::Button>("btnFree")->interactable());
    EXPECT_TRUE(link->Get("txtFreeDesc")->ActiveSelf());

    ASSERT_TRUE(ui.Click("btnShovel"));
    Run(0.1);
    EXPECT_EQ(Rows(*d), (RowList{{2003511, "T:continue_purchase_get"}}));
    EXPECT_FALSE(link->Get<eng::Button>("btnShovel")->interactable());
    EXPECT_TRUE(link->Get<eng::Button>("btnFree")->interactable());
    EXPECT_FALSE(link->Get("txtFreeDesc")->ActiveSelf());
}

TEST_F(ShovelQuestStoreTest, OnlyAClaimableQuestSendsItsClaimAndAnUpdateMovesItDown) {
    UIShovelQuestDialog* d = OpenQuests();
    ASSERT_NE(d, nullptr);
    ScrollViewFiller* list = d->List();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->ActiveItems.size(), 3u);
    list->ActiveItems[2].As<UIShovelTaskItem>()->OnClickTake();  // running: nothing
    list->ActiveItems[0].As<UIShovelTaskItem>()->OnClickTake();
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg(kClaim); }));
    ASSERT_EQ(net.Sent(kClaim), 1u);
    EXPECT_EQ(net.Body(kClaim), R"({"questId":2003502})");

    EventTap<CEvent::ShovelUpdateRes> tap;
    TaskMgr::Instance()->GetTask(2003502)->CurState(static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD));
    CEventManager::FireEvent(EventSender(this), CEvent::TaskUpdate());
    Run(0.1);
    EXPECT_EQ(Rows(*d).back(), (std::pair<int32_t, std::string>{2003503, "T:levaward_awarded"}));
    EXPECT_EQ(Rows(*d).at(2), (std::pair<int32_t, std::string>{2003502, "T:levaward_awarded"}));
    EXPECT_EQ(tap.All().size(), 1u);
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(tap.All().size(), 2u) << "closing tells the board too";
}

TEST_F(ShovelQuestStoreTest, APurchaseRedrawsTheStoreWithATipAndTellsTheBoardAsClosingDoes) {
    UIShovelStoreDialog* d = Open<UIShovelStoreDialog>();
    ASSERT_NE(d, nullptr);
    EventTap<CEvent::ShovelUpdateRes> tap;
    CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgEventShopPurchaseSuccess());
    EXPECT_EQ(tap.All().size(), 1u);
    ASSERT_TRUE(Until([] { return UIPopupTips::tips() == "T:continue_purchase_buy_success"; }));
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(tap.All().size(), 2u);
}

}  // namespace
}  // namespace wendle::test
