// The treasure-hunt quests and shovel store: the tab order, the claim, and the redraw signals to the board.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/common/UICommonStoreItem.h"
#include "activities/ui/events/treasure_hunt/UIShovelQuestDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelStoreDialog.h"
#include "activities/ui/events/treasure_hunt/UIShovelTaskItem.h"
#include "config/items/CItemData.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/AnyRef.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/EventTap.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"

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

// The quest rows give goals, awards and tabs but no state, so whether a quest is running,
// claimable or claimed does not come from kQuests. Tests that need another state set it on the
// task or let the server answer a claim.
class ShovelQuestStoreTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(Registered<JCQuest>(kQuests));
        ASSERT_TRUE(net.Start("treasure-hunt.json"));
        ASSERT_TRUE(net.LogIn());
        // Comes last, when the quest table is registered and the login has gone through, so the
        // manager sets itself up with both in place.
        TaskMgr::Instance()->InitConfig();
    }
    /// The quest dialog, its list's rows placed.
    UIShovelQuestDialog* OpenQuests() {
        // A failed opening is passed on as null, so the caller has to check the result before
        // using the list.
        UIShovelQuestDialog* d = Open<UIShovelQuestDialog>();
        Run(0.1);
        return d;
    }
    /// Every row's task id and button label, top to bottom, each row dragged into view to be read.
    std::vector<std::pair<int32_t, std::string>> Rows(const UIShovelQuestDialog& d) {
        return ReadRows<UIShovelTaskItem>(ui, d.List(), [](const UIShovelTaskItem& row) {
            // A row holds a group of tasks, and the one it currently shows is what counts here. A
            // row without a task is kept with id 0, so it spoils the comparison instead of
            // vanishing from it.
            const TaskItemPtr task = row.Task() ? row.Task()->CurShowTask() : nullptr;
            return std::pair<int32_t, std::string>{task ? task->id : 0, row._txtButton->text()};
        });
    }
    /// The row of quest `id`, the list first dragged until it shows; null (a failure) when none does.
    UIShovelTaskItem* Row(const UIShovelQuestDialog& d, int32_t id) {
        // The group and its shown task are both checked for null before the id is read, so an
        // unfilled row simply does not match.
        return ScrollToRow<UIShovelTaskItem>(ui, d.List(), [id](UIShovelTaskItem& row) {
            return row.Task() && row.Task()->CurShowTask() && row.Task()->CurShowTask()->id == id;
        });
    }
    /// Presses the button of quest `id`'s row through the presser.
    void PressTake(const UIShovelQuestDialog& d, int32_t id) {
        UIShovelTaskItem* row = Row(d, id);
        ASSERT_NE(row, nullptr) << id;
        // Success means the press was delivered, not that the button acted on it: the running
        // quest 2003501 has a disabled button, and pressing it must still return true here.
        ASSERT_TRUE(PressShown(ui, row->_btnTask->GameObject())) << id;
    }

    LocalServerLogin net{h};
};

using RowList = std::vector<std::pair<int32_t, std::string>>;

TEST_F(ShovelQuestStoreTest, ATabListsClaimableThenRunningThenClaimedQuestsEachByTaskId) {
    UIShovelQuestDialog* d = OpenQuests();
    ASSERT_NE(d, nullptr);
    // Claimable 2003502 and 2003504 come first, then running 2003501, then claimed 2003503. The
    // label cannot tell claimable from running, since both read the same, so the order of the ids
    // carries the check.
    EXPECT_EQ(Rows(*d), (RowList{{2003502, "T:continue_purchase_get"},
                                 {2003504, "T:continue_purchase_get"},
                                 {2003501, "T:continue_purchase_get"},
                                 {2003503, "T:levaward_awarded"}}));
    UILink* link = d->GameObject().GetComponent<UILink>();
    EXPECT_FALSE(link->Get<eng::Button>("btnFree")->interactable());
    EXPECT_TRUE(link->Get("txtFreeDesc")->ActiveSelf());

    ASSERT_TRUE(ui.Click("btnShovel"));
    Run(0.1);
    // Quest 2003511 is the one whose extraData index is "1", so the second tab lists it alone.
    EXPECT_EQ(Rows(*d), (RowList{{2003511, "T:continue_purchase_get"}}));
    EXPECT_FALSE(link->Get<eng::Button>("btnShovel")->interactable());
    EXPECT_TRUE(link->Get<eng::Button>("btnFree")->interactable());
    EXPECT_FALSE(link->Get("txtFreeDesc")->ActiveSelf());
}

TEST_F(ShovelQuestStoreTest, OnlyAClaimableQuestSendsItsClaimAndAnUpdateMovesItDown) {
    UIShovelQuestDialog* d = OpenQuests();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->List(), nullptr);
    PressTake(*d, 2003501);  // running: nothing
    PressTake(*d, 2003502);
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg(kClaim); }));
    // Two buttons were pressed and one request went out; with the body below naming 2003502, this
    // shows that the running quest sent nothing.
    ASSERT_EQ(net.Sent(kClaim), 1u);
    EXPECT_EQ(net.Body(kClaim), R"({"questId":2003502})");

    // The tap starts after the claim has been answered, so signals sent before this point do not
    // enter the counts of 1 and 2 below.
    EventTap<CEvent::ShovelUpdateRes> tap;
    // The state is set by hand and the event fired by hand, so the redraw is tested by itself,
    // apart from what the server's answer does.
    TaskMgr::Instance()->GetTask(2003502)->CurState(static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD));
    CEventManager::FireEvent(EventSender(this), CEvent::TaskUpdate());
    Run(0.1);
    EXPECT_EQ(Rows(*d).back(), (std::pair<int32_t, std::string>{2003503, "T:levaward_awarded"}));
    // The claimed quests are sorted by id among themselves: the list is now 2003504, 2003501,
    // 2003502, 2003503, which puts the quest just claimed at index 2 and not at the end.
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
    // Read straight after the event with no frame run between, so the store must pass the signal
    // on while it handles the purchase. The tip may take longer and is waited for.
    EXPECT_EQ(tap.All().size(), 1u);
    ASSERT_TRUE(Until([] { return UIPopupTips::tips() == "T:continue_purchase_buy_success"; }));
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(tap.All().size(), 2u);
}

/// The picture a button's image was given.
std::string Sprite(const eng::Component* c) {
    // Each step hands a null on instead of following it, so a missing image or helper ends as a
    // failed comparison and not as a crash.
    const auto* img = c ? c->GameObject().GetComponent<eng::Image>() : nullptr;
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}

TEST_F(ShovelQuestStoreTest, ARowDrawsItsTaskItsRewardsAndItsButtonByState) {
    // One row per state: claimable, running, claimed. The count is progress over goal, so "1/5" is
    // the running quest, and a disabled button goes with both the running and the claimed state.
    struct Case {
        int32_t id;
        const char* desc;
        const char* count;
        const char* label;
        const char* picture;  ///< null: left as the layout has it
        bool interactable;
        std::vector<int32_t> rewards;
    } cases[] = {
        {2003502, "T:q2", "5/5", "T:continue_purchase_get", "btn_06", true, {32103}},
        {2003501, "T:q1", "1/5", "T:continue_purchase_get", "btn_03", false, {32103}},
        {2003503, "T:q3", "5/5", "T:levaward_awarded", nullptr, false, {}},
    };
    UIShovelQuestDialog* d = OpenQuests();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->List(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Looked up anew for each case, because the list may have to be dragged before the row
        // shows; its fields are read before the next lookup moves the list again.
        const UIShovelTaskItem* row = Row(*d, c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_txtDesc->text(), c.desc);
        EXPECT_EQ(row->_txtCount->text(), c.count);
        EXPECT_EQ(row->_txtButton->text(), c.label);
        if (c.picture) {
            EXPECT_EQ(Sprite(row->_btnTask.get()), c.picture);
        }
        EXPECT_EQ(row->_btnTask->interactable(), c.interactable);
        std::vector<int32_t> shown;
        for (const auto& icon : row->RewardIcons()) {
            // An icon that is null or hidden fails the test, so the row may not keep spare icons
            // in RewardIcons.
            ASSERT_TRUE(icon && icon->GameObject().ActiveSelf());
            shown.push_back(icon->ItemData() ? icon->ItemData()->ID : 0);
        }
        // Quest 2003503 has no awards in its config, so its list must be empty rather than hold a
        // blank icon.
        EXPECT_EQ(shown, c.rewards);
    }
}

TEST_F(ShovelQuestStoreTest, ARowGivenItsGroupUnchangedKeepsItsDrawingAndRedrawsOnAStateChange) {
    UIShovelQuestDialog* d = OpenQuests();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->List(), nullptr);
    // Index 0 is the first claimable quest, 2003502, whose single award explains the one icon
    // expected below.
    UIShovelTaskItem* row = ScrollToIndex<UIShovelTaskItem>(ui, d->List(), 0);
    ASSERT_TRUE(row && row->Task());
    ASSERT_EQ(row->RewardIcons().size(), 1u);
    // Kept for its address alone: comparing it later shows whether the icon was made again, and it
    // is not read through after the redraw.
    const UIPropItem* icon = row->RewardIcons()[0].get();
    const std::shared_ptr<TaskGroupData> group = row->Task();

    row->SetFillParam(AnyRef(group), 0);
    ASSERT_EQ(row->RewardIcons().size(), 1u);
    EXPECT_EQ(row->RewardIcons()[0].get(), icon) << "nothing changed: the icons are not made again";

    // The same group object is changed in place and passed again, so the row cannot notice the
    // change by comparing pointers; it has to compare the state with the one it last drew.
    group->CurShowTask()->CurState(static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD));
    row->SetFillParam(AnyRef(group), 0);
    ASSERT_EQ(row->RewardIcons().size(), 1u);
    EXPECT_NE(row->RewardIcons()[0].get(), icon) << "a new state redraws the row";
    EXPECT_EQ(row->_txtButton->text(), "T:levaward_awarded");
    EXPECT_FALSE(row->_btnTask->interactable());
    row->SetFillParam(AnyRef(), 0);
    EXPECT_EQ(row->Task(), group) << "a null parameter does nothing";
}

TEST_F(ShovelQuestStoreTest, AClaimAnsweredByTheServerMovesTheQuestAmongTheClaimedWithTheSuccessTip) {
    UIShovelQuestDialog* d = OpenQuests();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->List(), nullptr);
    EventTap<CEvent::ShovelUpdateRes> tap;
    PressTake(*d, 2003502);
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg(kClaim); }));
    EXPECT_EQ(net.Body(kClaim), R"({"questId":2003502})");
    ASSERT_TRUE(Until([] { return UIPopupTips::tips() == "T:continue_purchase_gift_success"; }));
    // Nothing is set by hand here: the server's answer alone must move 2003502 from the top to the
    // claimed quests, ahead of 2003503 by its lower id.
    EXPECT_EQ(Rows(*d), (RowList{{2003504, "T:continue_purchase_get"},
                                 {2003501, "T:continue_purchase_get"},
                                 {2003502, "T:levaward_awarded"},
                                 {2003503, "T:levaward_awarded"}}));
    // A lower bound, because the test does not fix how many updates the answer sets off.
    EXPECT_GE(tap.All().size(), 1u) << "the board redraws its counter and dot after the update";
}

/// Two rows of the shovel store's group, given out of order, and a row of another group.
constexpr const char* kShop =
    R"({"shop":{)"
    R"("2003602":{"id":2003602,"group":20036,"cost":{"type":61,"id":0,"number":20},)"
    R"("rewards":[{"type":3,"id":32103,"number":5}]},)"
    R"("2003601":{"id":2003601,"group":20036,"quota_rule":[2,5],"cost":{"type":61,"id":0,"number":10},)"
    R"("rewards":[{"type":3,"id":32103,"number":1}]},)"
    R"("9001":{"id":9001,"group":9,"cost":{"type":61,"id":0,"number":1}}}})";

TEST_F(ShovelQuestStoreTest, TheStoreListsItsGroupsRowsAndAPurchaseRedrawsThem) {
    // Both formats are given as plain "{0}/{1}", so the limit text shows its two numbers and can
    // be compared directly.
    texts.texts = {{"store_text_6", "{0}/{1}"}, {"slg_hunting_20", "{0}/{1}"}};
    ASSERT_TRUE(Registered<JCShop>(kShop));
    UIShovelStoreDialog* d = Open<UIShovelStoreDialog>();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->List(), nullptr);
    Run(0.1);
    // Reads the ids from the rows themselves, so the same lambda can be called before and after
    // the purchase. A row without a config counts as 0.
    auto rows = [this, d] {
        return ReadRows<UICommonStoreItem>(
            ui, d->List(), [](const UICommonStoreItem& row) { return row.Config() ? row.Config()->id : 0; });
    };
    ASSERT_EQ(rows(), (std::vector<int32_t>{2003601, 2003602})) << "group 20036 only, by id";
    UICommonStoreItem* limited = ScrollToIndex<UICommonStoreItem>(ui, d->List(), 0);
    ASSERT_NE(limited, nullptr);
    // Nothing is bought yet, and the 5 is the second number of quota_rule in row 2003601.
    EXPECT_EQ(limited->_txtLimit->text(), "0/5");
    ASSERT_EQ(limited->RewardList().size(), 1u);

    auto bought = std::make_shared<CJsonVar>();
    bought->value = 2;
    // The count of purchases is read from the player's time variable named "spc_" plus the shop
    // row's id. Setting it to 2 before the event stands for the purchase, and the limit text
    // becomes "2/5".
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign("spc_2003601", bought);
    EventTap<CEvent::ShovelUpdateRes> tap;
    CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgEventShopPurchaseSuccess());
    // The same row pointer is read with no frame run after the event, so the redraw has to reach
    // the existing row at once.
    EXPECT_EQ(limited->_txtLimit->text(), "2/5") << "every shown row is drawn again";
    EXPECT_EQ(rows(), (std::vector<int32_t>{2003601, 2003602}));
    EXPECT_EQ(tap.All().size(), 1u);
    EXPECT_TRUE(Until([] { return UIPopupTips::tips() == "T:continue_purchase_buy_success"; }));
}

}  // namespace
}  // namespace wendle::test
