// The fund, dialog and page alike: the quest rows and their states, the payout's name and 64-bit sum, the price,
// both buy flows and the claim-all button.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityFundMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/stores/FundCore.h"
#include "activities/ui/stores/UIActFund.h"
#include "activities/ui/stores/UIActivityFund.h"
#include "activities/ui/stores/UIFundMissionItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/StoreMgrPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {
namespace {

// Written as text into the activity's extra data and passed as a number in the dialog's payload;
// the two must agree for the dialog to find its fund.
constexpr int32_t kFund = ActivityFundMgr::kFundKind;
// The shop row's id, which also names the purchase variable, spc_77.
constexpr int32_t kPack = 77;
enum class Form { Dialog, Page };

// The stages run on from each other and their ends are inclusive: 20 is the last step of stage 1,
// 45 = 20 + 25 the last of stage 2, 50 = 45 + 5 is step 5 of stage 3, and 71 is the first step of
// stage 4, so stage 3 ends at 70.
TEST(FundMissionStage, AStageNumberedTargetGivesItsStageAndTheRestWithinIt) {
    struct Case {
        int32_t target;
        std::pair<int32_t, int32_t> stage;
    };
    for (const Case& c : std::vector<Case>{{50, {3, 5}}, {45, {2, 25}}, {20, {1, 20}}, {71, {4, 1}}}) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(UIFundMissionItem::Stage(c.target), c.stage);
    }
}

// Takes the store's place behind the port and notes purchases as {goods id, buy type, number}
// without sending anything. It lets the buy flows be checked without a server.
class RecordingStore final : public StoreMgrPort {
public:
    void ReqShopPurchase(int32_t goodsId, EStoreBuyType bt, int32_t number) override {
        buys.push_back({goodsId, static_cast<int32_t>(bt), number});
    }
    std::vector<std::vector<int32_t>> buys;
};

// Reports the fund's function as unlocked and any other as locked, so a lookup under a wrong
// function id would fail the tests.
class FundUnlock final : public FunctionMgrPort {
public:
    bool IsFuncUnlock(int32_t funcID, bool) override { return funcID == ActivityFundMgr::kFundFunc; }
};

// Holds the fund's world in memory: a hand-built player, a quest table, a recording store and fake
// dialogs. Build() must come before Show(), because it supplies the quests, the pack and the
// purchase record that the rows and buttons are drawn from. PressBuy() works only after Show() has
// set the host.
class FundTest : public ActivitiesUiTest, public ::testing::WithParamInterface<Form> {
protected:
    void SetUp() override {
        // Only these two texts are real templates. Other keys come back as "T:" plus the key,
        // which is the form the expected strings below use.
        texts.texts = {{"limit_purchase_tip12", "Pay {0} {1} for {2}?"}, {"fund_quest", "Reach {0}"}};
        player = std::make_shared<CJsonPlayer>();
        // The player is shared, not copied: quests and variables that Task() and Build() write
        // into it later are seen through SelfPlayerInfo.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        quest = std::make_shared<JCQuest>();
        normal = std::make_shared<JCNormal>();
        // Hands out the very table that Task() fills, so rows added after SetUp are there when
        // Build() initialises the task manager.
        TaskMgr::Instance()->SetTableSource([this] { return TaskMgr::Tables{quest, normal}; });
        FunctionMgrPort::Install(functions);
        StoreMgrPort::Install(store);
        (void)StoreMgr::Instance();
        bag->owned[EType::TYPE_CREDIT] = 1000;
    }
    void TearDown() override {
        // Five ports were installed, some by SetUp and some by the member initialisers, and they
        // are cleared together here.
        FunctionMgrPort::Install(nullptr);
        StoreMgrPort::Install(nullptr);
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }

    // Makes an activity of the fund kind. Build() creates two that share the fund's group and
    // differ in id and function type.
    static JCActivityData FundConfig(int32_t id, int32_t functionType) {
        JCActivityData c;
        c.id = id;
        c.timeType = 0;
        c.function = {functionType, ActivityFundMgr::kFundGroup};
        c.extraData = std::make_shared<JCActivityDataEx>();
        c.extraData->type = std::to_string(kFund);
        return c;
    }
    /// A fund quest of target 10 paying `payout` of kind `payoutType` last, held at `progress` in `state`.
    void Task(int32_t id, int32_t state, int32_t progress, int64_t payout, int32_t payoutType = 61) {
        JCQuestData row;
        row.id = id;
        row.groupId = ActivityFundMgr::kFundGroup;
        row.progress = 10;
        row.extraData = std::make_shared<JCQuestExtraData>();
        row.extraData->subGroup = std::to_string(id);
        row.extraData->index = "1";
        row.extraData->titleKey = "fund_quest";
        JCItemData first;
        first.type = 21;
        first.number = 1;
        JCItemData last;
        last.type = payoutType;
        last.number = payout;
        // The payout goes last, behind a filler award of one item. Code that read the first award
        // would show 1 instead of the payout.
        row.awards = {first, last};
        quest->quest.InsertOrAssign(std::to_string(id), row);
        auto q = std::make_shared<CJsonQuest>();
        q->id = id;
        q->group = ActivityFundMgr::kFundGroup;
        q->state = state;
        q->progress = progress;
        player->quests.InsertOrAssign(id, q);
    }
    /// The fund with its three quests and its pack, `bought` or not.
    void Build(bool bought, int32_t lastPayoutType = 61, int32_t doneState = 1) {
        ActivityMgr::Instance()->InitConfigFromServer({FundConfig(1, 2), FundConfig(2, 1)});
        Task(901, 0, 3, 100);
        // One payout of 3,000,000,000 is already above the int32_t limit of 2,147,483,647, and the
        // two together, 6,000,000,000, do not fit in 32 unsigned bits either.
        Task(902, doneState, 10, 3'000'000'000);
        // Only this last quest takes the other payout type, so a changed payout name can come from
        // no other row.
        Task(903, doneState, 10, 3'000'000'000, lastPayoutType);
        TaskMgr::Instance()->InitConfig();
        ActivityFundMgr::Instance()->InitFundData();
        auto rsp = std::make_shared<MsgRspGetShopConfig>();
        rsp->data = std::make_shared<MsgRspGetShopConfig_Data>();
        rsp->data->group = ActivityFundMgr::kFundGroup;
        JCShopData row;
        row.id = kPack;
        row.group = ActivityFundMgr::kFundGroup;
        row.quota_rule = {1, 1};
        row.cost.type = 61;
        row.cost.number = 300;
        row.desc = "fund_desc";
        rsp->data->configs.push_back(row);
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        // The pack arrives as a shop config message event, which needs no connection.
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventGetShopConfig(msg));
        if (bought) {
            auto var = std::make_shared<CJsonVar>();
            var->value = 1;
            player->time_vars.InsertOrAssign("spc_" + std::to_string(kPack), var);
        }
    }
    // Opens the fund in the form under test and remembers the host's scene object for PressBuy().
    // The dialog must be told which fund to show; the page is opened through the center without
    // such a payload.
    FundCore* Show() {
        if (GetParam() == Form::Dialog) {
            // std::any gives its value back only under the exact type it was stored with, hence
            // the explicit int32_t.
            UIActivityFund* dlg = Open<UIActivityFund>(std::make_shared<UIContex>(std::any(int32_t{kFund})));
            host = dlg ? &dlg->GameObject() : nullptr;
            return dlg ? &dlg->Core() : nullptr;
        }
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {20001, UIActNewCenter::kClassFL, 1, "UIActFund"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        Until([this] { return Page() != nullptr; });
        host = Page() ? &Page()->GameObject() : nullptr;
        return Page() ? &Page()->Core() : nullptr;
    }
    /// Presses the fund's buy button through the presser.
    bool PressBuy() { return host && PressIn(*host, "btnBuy"); }
    // Null while the center is closed or the page under 20001 is not attached yet; Show() polls it
    // for that reason.
    UIActFund* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(20001)) {
            return nullptr;
        }
        return dynamic_cast<UIActFund*>(center->FunAttachs().at(20001).get());
    }

    std::shared_ptr<CJsonPlayer> player;
    std::shared_ptr<JCQuest> quest;
    std::shared_ptr<JCNormal> normal;
    std::shared_ptr<FundUnlock> functions = std::make_shared<FundUnlock>();
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = [] {
        auto fake = std::make_shared<FakeDialogs>();
        DialogsPort::Install(fake);
        return fake;
    }();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    eng::SceneObject* host = nullptr;  ///< the dialog or center page the fund shows in
};

TEST_P(FundTest, RowsShowTheirProgressAndStateAndTheClaimablePayoutIsSummedInSixtyFourBits) {
    Build(false);
    FundCore* core = Show();
    ASSERT_NE(core, nullptr);
    ASSERT_EQ(core->Rows().size(), 3u);
    UIFundMissionItem* running = core->Rows()[0].get();
    // The current progress is coloured by whether the target is reached: one colour at 3 of 10,
    // another at 10 of 10.
    EXPECT_EQ(running->_txtProcess->text(), "<color=#ff6a29>3</color>/10");
    EXPECT_EQ(running->_txtTitle->text(), "Reach 10");
    EXPECT_TRUE(running->_goUnCompleteTip->ActiveSelf());
    EXPECT_FALSE(running->_btnGet->GameObject().ActiveSelf());
    EXPECT_FALSE(running->_goGotTip->ActiveSelf());
    UIFundMissionItem* claimable = core->Rows()[1].get();
    EXPECT_EQ(claimable->_txtProcess->text(), "<color=#63f6ff>10</color>/10");
    EXPECT_TRUE(claimable->_btnGet->GameObject().ActiveSelf());
    EXPECT_FALSE(claimable->_goUnCompleteTip->ActiveSelf());

    // Sums the claimable quests 902 and 903 only. The running quest's 100 must not appear in the
    // total.
    EXPECT_EQ(core->UnGetRewardNum(), 6'000'000'000);
    EXPECT_EQ(core->TxtResNum()->text(), "6000000000");
    EXPECT_TRUE(core->TxtResNum()->transform().parent()->GameObject().ActiveSelf());
    EXPECT_EQ(core->TxtRewardName()->text(), "T:resource_type60") << "a credits payout";
    EXPECT_TRUE(core->GoBuyInfo()->ActiveSelf());
    EXPECT_FALSE(core->GoBuyTip()->ActiveSelf());
    EXPECT_FALSE(core->BtnGetAll()->ActiveSelf()) << "shown once bought";
}

// Walks through the purchase with enough credits, then short of them, from the buy button and then
// from a row. The recorder never marks the pack as bought, so the same open fund can be bought
// again at each step.
TEST_P(FundTest, NotBoughtTheConfirmationBuysAndATopUpThatCoversTheCostBuysAtOnce) {
    Build(false);
    FundCore* core = Show();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(PressBuy());
    ASSERT_EQ(dialogs->Of("open2").size(), 1u);
    JCItemData cost;
    cost.type = 61;
    EXPECT_EQ(dialogs->Of("open2")[0].texts,
              (std::vector<std::string>{"T:tip", "Pay 300 " + cost.Name() + " for T:fund_desc?", "T:btn_ok",
                                        "T:btn_cancel"}));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    EXPECT_TRUE(store->buys.empty()) << "the second button does nothing";
    ASSERT_TRUE(PressBuy());
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_EQ(store->buys.size(), 1u);
    // Pack 77, buy type 0, one piece.
    EXPECT_EQ(store->buys[0], (std::vector<int32_t>{kPack, 0, 1}));

    // Short of the cost: the recommended purchase, whose top-up buys without the confirmation.
    bag->owned[EType::TYPE_CREDIT] = 10;
    dialogs->calls.clear();
    ASSERT_TRUE(PressBuy());
    EXPECT_TRUE(dialogs->Of("open2").empty());
    ASSERT_EQ(dialogs->Of("recommend").size(), 1u);
    // Runs the callback that the fund gave to the recommendation. The balance in the fake bag is
    // still 10, so the second purchase comes from the callback itself, without another
    // confirmation.
    dialogs->Of("recommend")[0].done();
    EXPECT_EQ(store->buys.size(), 2u);
    // A row's get button before the purchase starts the purchase, silently stopped while short.
    ASSERT_TRUE(PressIn(core->Rows()[1]->GameObject(), "_btnGet"));
    EXPECT_TRUE(dialogs->Of("open2").empty());
    bag->owned[EType::TYPE_CREDIT] = 1000;
    ASSERT_TRUE(PressIn(core->Rows()[1]->GameObject(), "_btnGet"));
    EXPECT_EQ(dialogs->Of("open2").size(), 1u);
}

TEST_P(FundTest, BoughtTheClaimAllShowsAndGreysWithNothingClaimableAndAnItemPayoutIsNamedByItsItem) {
    // Bought, with 902 and 903 already claimed and 901 still running, so nothing is left to claim.
    // The last payout is of type 21 and must be named by its item.
    Build(true, 21, 2);
    FundCore* core = Show();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(core->IsBought());
    EXPECT_TRUE(core->BtnGetAll()->ActiveSelf());
    ASSERT_NE(core->GrayAllGet(), nullptr);
    EXPECT_TRUE(core->GrayAllGet()->IsGray()) << "nothing to claim";
    EXPECT_TRUE(core->GoBuyTip()->ActiveSelf());
    EXPECT_FALSE(core->GoBuyInfo()->ActiveSelf());
    EXPECT_TRUE(core->Rows()[1]->_goGotTip->ActiveSelf());
    JCItemData item;
    item.type = 21;
    EXPECT_EQ(core->TxtRewardName()->text(), item.Name());
    ASSERT_TRUE(PressBuy());
    ASSERT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(dialogs->Of("message")[0].texts[0], "T:nationalday_act_text_45");
    // A running row hides its get button. It is switched on by hand to reach the check behind the
    // press, which must answer with a message.
    core->Rows()[0]->_btnGet->GameObject().SetActive(true);
    ASSERT_TRUE(PressIn(core->Rows()[0]->GameObject(), "_btnGet"));
    ASSERT_EQ(dialogs->Of("message").size(), 2u);
    EXPECT_EQ(dialogs->Of("message")[1].texts[0], "T:activity_20009_13") << "a running quest is not complete";
}

INSTANTIATE_TEST_SUITE_P(Forms, FundTest, ::testing::Values(Form::Dialog, Form::Page));

// A suite of its own for tests without a form. They run under TEST_F and have no parameter, so
// they must not call Show(), which reads GetParam(); they open the dialog directly.
class FundDialogTest : public FundTest {};

TEST_F(FundDialogTest, TheDialogWithoutAPayloadDisposesItself) {
    Build(false);
    mgr->OpenUI<UIActivityFund>(nullptr);
    // The dialog is given a few frames to go away before it is looked up.
    h.RunFrames(4);
    EXPECT_EQ(mgr->Get<UIActivityFund>(), nullptr);
}

// Adds a real connection for the claims, which are checked by the request that reaches the local
// server. Purchases still go to the recorder.
class FundClaimTest : public FundTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(net.Start("limited-store.json"));
        ASSERT_TRUE(net.LogIn());
        // Comes after the login so that the hand-built player replaces the logged-in one and
        // Build() fills the record that the managers read.
        FundTest::SetUp();
    }
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    LocalServerLogin net{h};
};

// Claiming all sends one request for the fund's group, not one per quest. A row's button sends a
// request for its single quest, here 902 in the second row.
TEST_F(FundClaimTest, BoughtClaimAllAsksForTheFundsGroupAndARowForItsQuest) {
    Build(true);
    UIActivityFund* dlg = Open<UIActivityFund>(std::make_shared<UIContex>(std::any(int32_t{kFund})));
    ASSERT_NE(dlg, nullptr);
    FundCore* core = &dlg->Core();
    EXPECT_FALSE(core->GrayAllGet()->IsGray());
    ASSERT_TRUE(ui.Click(*core->BtnGetAll(), ""));
    ASSERT_TRUE(Settled("game.receiveQuestsReward"));
    ASSERT_EQ(net.Sent("game.receiveQuestsReward"), 1u);
    EXPECT_NE(net.Body("game.receiveQuestsReward").find("20200"), std::string::npos);
    ASSERT_TRUE(PressIn(core->Rows()[1]->GameObject(), "_btnGet"));
    ASSERT_TRUE(Settled("game.receiveQuestReward"));
    ASSERT_EQ(net.Sent("game.receiveQuestReward"), 1u);
    EXPECT_NE(net.Body("game.receiveQuestReward").find("902"), std::string::npos);
}

// The greyed button still takes the click, so it is the handler that has to hold the request back.
TEST_F(FundClaimTest, BoughtWithNothingClaimableClaimAllSendsNothing) {
    Build(true, 61, 2);
    UIActivityFund* dlg = Open<UIActivityFund>(std::make_shared<UIContex>(std::any(int32_t{kFund})));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->Core().GrayAllGet()->IsGray());
    ASSERT_TRUE(ui.Click(*dlg->Core().BtnGetAll(), ""));
    // Leaves time for a request to go out, so that the zero below is not just an early look.
    h.RunFrames(4);
    EXPECT_EQ(net.Sent("game.receiveQuestsReward"), 0u);
}

}  // namespace
}  // namespace wendle::test
