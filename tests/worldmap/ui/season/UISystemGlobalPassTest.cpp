// The season pass page against the local server: level, points and tracks, the list's rows through the row cell's
// registered name, claim-all, the purchases with their confirmation and top-up, and the full last level.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/BasePassMgr.h"
#include "activities/PassFixtures.h"
#include "activities/RecordingPassRow.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/PassTables.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "worldmap/ui/season/UISystemGlobalPass.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

// The same string selects the sent count, the recorded body and the waiting check for this
// command.
constexpr const char* kClaim = "game.receiveBattlePassRewards";
constexpr const char* kBuy = "game.purchaseBattlePass";

/// A host dialog with the pass holder, keeping the pages attached into it.
class PassHost final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    // SetUp polls this list to learn that the attach has finished. The references stay in it after
    // a page is disposed, which the close test relies on.
    void OnAttachUI(UIAttach* page) override { pages.emplace_back(page); }
    std::vector<eng::Ref<UIAttach>> pages;
};

/// Logged in on "season-pass.json": pass 15 at level 2 with 250 points (levels of 100 points each, five of them),
/// the free track bought and its level 2 claimable; the first paid track costs 100 credits, the second 300.
class UISystemGlobalPassTest : public WorldMapUiTest {
protected:
    UISystemGlobalPassTest() {
        RegisterWorldMapDialogs();
        UseRecordingPassRows();
        // The page's area takes the screen's room below the host's widgets, as the season dialog's does.
        eng::WidgetRow pass{"goPass", eng::WidgetKind::Go, {}};
        pass.area = true;
        // Has to be registered before SetUp opens the host; the goPass row declared here is the
        // child the page is attached to.
        DialogRegistry::Register<PassHost, CGameUI>("Test/PassHost", true, {pass});
    }

    // The port fakes are installed before the login and the page, so whatever the page asks of
    // dialogs, bag or charging lands in them.
    void SetUp() override {
        // Tiers() is read here, so the number of tracks comes from the level table and a derived
        // fixture changes it by overriding one method.
        AddTable<JCCampaignBattlePass>(PassTableJson({PassLevels(15, 401, 1, 5, Tiers())}));
        // Row 501 prices the first paid track at 100 and row 502 the second at 300. The row's id
        // is what a purchase sends.
        AddTable<JCJudianZhanBattlePassSell>(
            R"({"battle_pass_sell":{)"
            R"("501":{"id":501,"type":15,"group":15,"Lev":1,"cost":[{"type":61,"id":0,"number":100}]},)"
            R"("502":{"id":502,"type":15,"group":15,"Lev":2,"cost":[{"type":61,"id":0,"number":300}]}}})");
        // Only these two keys get a text; the others come out as "T:" and the key. The second one
        // spells out its three arguments in order, so a test can read from the result which value
        // went where.
        texts.texts = {{"slg_world_battle_text_28", "pts"}, {"limit_purchase_tip12", "{0} of {1} for {2}"}};
        dialogs = FakeDialogs::Install();
        bag = FakeBagMgr::Install();
        charge = FakeChargeMgr::Install();
        ASSERT_TRUE(net.Start("season-pass.json"));
        ASSERT_TRUE(net.LogIn());
        host = Open<PassHost>();
        ASSERT_NE(host, nullptr);
        mgr->AttachUI<UISystemGlobalPass>(host, host->GameObject().FindChild("goPass"));
        // Attaching does not finish within the call, so the page is taken from the host only after
        // it has been handed over.
        ASSERT_TRUE(h.RunUntil([this] { return !host->pages.empty(); }, 10));
        page = dynamic_cast<UISystemGlobalPass*>(host->pages.front().get());
        ASSERT_NE(page, nullptr);
        link = page->GameObject().GetComponent<UILink>();
        ASSERT_NE(link, nullptr);
    }
    // The ports are shared by the whole process; emptying them keeps these fakes from reaching the
    // next test.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }
    [[nodiscard]] virtual int32_t Tiers() const { return 3; }

    template <class T>
    T* Get(const char* name) {
        return link->Get<T>(name);
    }
    std::string Text(const char* name) { return TextOf(Get<eng::Text>(name)); }
    bool Interactable(const char* name) {
        // A name that has no button reads as not interactable instead of being dereferenced.
        auto* b = Get<eng::Button>(name);
        return b && b->interactable();
    }
    bool On(const char* name) { return Shown(link->Get(name)); }
    // Also true when nothing was ever sent, which is why the tests check the sent count right
    // after waiting on it.
    static bool Idle(const char* command) { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }
    /// Gives the player pass 15 as `var` and lets the pass manager announce it.
    static void Pass(std::shared_ptr<CJsonVar> var) {
        HoldPass(15, std::move(var));
        BasePassMgr::Instance()->UpdateData();
    }

    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs;
    std::shared_ptr<FakeBagMgr> bag;
    std::shared_ptr<FakeChargeMgr> charge;
    PassHost* host = nullptr;
    UISystemGlobalPass* page = nullptr;
    UILink* link = nullptr;
};

TEST_F(UISystemGlobalPassTest, TheViewShowsLevelPointsTracksAndRowsAndMovesToTheFirstClaimableLevel) {
    EXPECT_EQ(Text("txtTitle"), "T:slg_world_battle_text_26");
    EXPECT_EQ(Text("txtDeslv"), "T:base_level");
    EXPECT_EQ(Text("txtBattle"), "T:slg_world_battle_text_29");
    EXPECT_EQ(Text("txtLavish"), "T:sspvp_desc_5");
    EXPECT_EQ(Text("txtGetAward"), "T:great_value_gift_8");
    EXPECT_EQ(Text("txtLV"), "2");
    // Of the 250 points, levels 1 and 2 use up 200, which leaves 50 of the 100 the next level
    // needs; the slider shows the same 0.5.
    EXPECT_EQ(Text("txtScore"), "pts 50/100");
    EXPECT_FLOAT_EQ(Get<eng::Slider>("sliderScore")->value(), 0.5F);
    EXPECT_EQ(page->curSkipLv, 2) << "level 2's free reward is claimable";
    EXPECT_TRUE(Interactable("btnGetAward"));
    EXPECT_TRUE(Interactable("btnBuy1"));
    // The lock is on and the mask is off while the first paid track is not bought; the purchase
    // test sees both turn round.
    EXPECT_TRUE(On("goSuo1"));
    EXPECT_FALSE(On("goMask1"));
    EXPECT_TRUE(On("btnBuy2")) << "three tracks";
    EXPECT_TRUE(On("goSuo2"));
    ASSERT_EQ(page->Rows().size(), 5U);
    // This row stands outside the scrolling list and is found by its own widget name.
    auto* last = link->Get("goPassCommonInfoItemLast")->GetComponent<RecordingPassRow>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->level, 5) << "the fixed row shows the last level";
    ScrollViewFiller* list = page->List();
    ASSERT_NE(list, nullptr);
    // Guards the front() below, which must not be called on an empty list.
    ASSERT_FALSE(list->AllItems().empty());
    EXPECT_EQ(list->AllItems().front().As<RecordingPassRow>()->level, 1);

    // The quests button hands over to the hub.
    int skipped = 0;
    // The callback holds a reference to a local counter, so it may only run while this test's
    // scope is alive, as it does in the click below.
    page->SetSkipCallback([&skipped] { ++skipped; });
    ASSERT_TRUE(ui.Click("btnBattle"));
    EXPECT_EQ(skipped, 1);
}

TEST_F(UISystemGlobalPassTest, ClaimAllAsksForEverythingAndIsGreyedOnceNothingIsClaimable) {
    // The tap has to exist before the click, since it can only count events fired while it
    // listens.
    EventTap<CEvent::RefreshReturningDot> dots;
    ASSERT_TRUE(ui.Click("btnGetAward"));
    ASSERT_TRUE(net.Pump([] { return Idle(kClaim); }));
    ASSERT_EQ(net.Sent(kClaim), 1U);
    // A reward level of 0 asks for everything; the claim from a single row sends that row's level
    // in the same field.
    EXPECT_EQ(net.Body(kClaim), R"({"passType":15,"passLevel":0,"rewardLevel":0})");
    const std::vector<JCItemData>& expected = BasePassMgr::Instance()->JCItemDatasAward;
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.front().id, 21) << "level 2's free track";
    // The button turns grey with the pass update, which is waited for on its own and not taken as
    // part of the answered request.
    ASSERT_TRUE(net.Pump([&] { return !Interactable("btnGetAward"); }));
    EXPECT_GE(dots.Count<CEvent::RefreshReturningDot>(), 1U) << "each pass update refreshes the returning dot";
    // The handler is called directly, because a greyed button cannot be clicked. This shows that
    // the handler itself checks for something to claim.
    page->OnGetAward();
    // Two more frames give a request sent by mistake the time to show up in the count.
    h.RunFrames(2);
    EXPECT_EQ(net.Sent(kClaim), 1U) << "a greyed claim-all does nothing";
    EXPECT_EQ(page->Rows().size(), 5U);
}

TEST_F(UISystemGlobalPassTest, ARowsClaimSendsThePassGroupTheCellsTrackAndTheRowsLevel) {
    // The event is fired by hand in place of a row's click, because the list is filled with
    // recording rows in this fixture. It carries the level and the track, 0 being the free one;
    // the page adds pass type 15 itself.
    CEvent::GetJuDianZhanPassAward e;
    e.rewardLevel = 2;
    e.passLevevl = 0;
    CEventManager::FireEvent(EventSender(this), e);
    ASSERT_TRUE(net.Pump([] { return Idle(kClaim); }));
    ASSERT_EQ(net.Sent(kClaim), 1U);
    EXPECT_EQ(net.Body(kClaim), R"({"passType":15,"passLevel":0,"rewardLevel":2})");
}

TEST_F(UISystemGlobalPassTest, BuyingWithEnoughCreditsConfirmsThenSendsAndTheBoughtTrackIsMasked) {
    // Exactly the price of 100, the smallest balance that goes straight to the confirmation
    // without a top-up offer.
    bag->owned[EType::TYPE_CREDIT] = 100;
    ASSERT_TRUE(ui.Click("btnBuy1"));
    EXPECT_TRUE(dialogs->Of("recommend").empty());
    const auto confirms = dialogs->Of("open1");
    ASSERT_EQ(confirms.size(), 1U);
    EXPECT_EQ(confirms[0].texts[0], "T:limit_purchase_tip4");
    // A find anchored at position 0 tests the start of the text: the price is the first argument.
    // The second argument is not compared, the third is the page's title.
    EXPECT_EQ(confirms[0].texts[1].rfind("100 of ", 0), 0U) << confirms[0].texts[1];
    EXPECT_NE(confirms[0].texts[1].find(" for T:slg_world_battle_text_26"), std::string::npos);
    EXPECT_EQ(confirms[0].texts[2], "T:btn_ok");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([] { return Idle(kBuy); }));
    ASSERT_EQ(net.Sent(kBuy), 1U);
    // 501 is the sell row of the first paid track, so the row's id travels and neither the track
    // nor the price does.
    EXPECT_EQ(net.Body(kBuy), R"({"id":501})");
    ASSERT_TRUE(net.Pump([&] { return !Interactable("btnBuy1"); }));
    EXPECT_TRUE(On("goMask1"));
    EXPECT_FALSE(On("goSuo1"));
    // Called directly, since the button no longer reacts to a click. The count of confirmations
    // staying at 1 shows that the handler refuses a bought track.
    page->OnBuy1();
    EXPECT_EQ(dialogs->Of("open1").size(), 1U) << "a bought track's button does nothing";
}

TEST_F(UISystemGlobalPassTest, ShortOfCreditsTheTopUpComesFirstAndACancelledOneOrAnotherAnswerSendsNothing) {
    // One credit short of the 300 the second paid track costs.
    bag->owned[EType::TYPE_CREDIT] = 299;
    ASSERT_TRUE(ui.Click("btnBuy2"));
    auto offers = dialogs->Of("recommend");
    ASSERT_EQ(offers.size(), 1U);
    ASSERT_TRUE(offers[0].item);
    // The offer names the full price of 300, not the single credit that is missing.
    EXPECT_EQ(offers[0].item->number, 300);
    EXPECT_TRUE(dialogs->Of("open1").empty()) << "no confirmation before the top-up";
    h.RunFrames(2);
    EXPECT_EQ(net.Sent(kBuy), 0U) << "a top-up that never succeeds ends the purchase";

    // A successful top-up asks for the confirmation; an answer other than the button sends nothing.
    offers[0].done();
    // The bag still holds 299 at this point, so the confirmation follows from the top-up's
    // callback alone and not from a second look at the balance.
    ASSERT_EQ(dialogs->Of("open1").size(), 1U);
    // An answer of 0 is not Button1, the one that sends the purchase.
    ASSERT_TRUE(dialogs->Press(0));
    h.RunFrames(2);
    EXPECT_EQ(net.Sent(kBuy), 0U);
}

TEST_F(UISystemGlobalPassTest, AtTheLastLevelThePointsReadFullAndMorePointsThanTheLevelNeedsShowMaxOverMax) {
    // Level 2 with 450 points: 200 are used up by the first two levels, and the 250 left exceed
    // the 100 the next one needs, so the text is capped at 100/100. Levels 1 and 2 are marked
    // claimed, which greys the claim-all button.
    Pass(PassVar(1, {{0, 2}, {2, 450}, {100, Bits({1, 2})}}));
    ASSERT_TRUE(h.RunUntil([&] { return Text("txtScore") == "pts 100/100"; }, 10));
    EXPECT_FLOAT_EQ(Get<eng::Slider>("sliderScore")->value(), 1.0F);
    EXPECT_FALSE(Interactable("btnGetAward"));
    // Level 5 is the last one and 500 points fill all five levels, so there is no next level to
    // count towards and a fixed text replaces the ratio.
    Pass(PassVar(1, {{0, 5}, {2, 500}, {100, Bits({1, 2})}}));
    ASSERT_TRUE(h.RunUntil([&] { return Text("txtScore") == "T:base_uperr_fully"; }, 10));
    EXPECT_EQ(Text("txtLV"), "5");
    EXPECT_FLOAT_EQ(Get<eng::Slider>("sliderScore")->value(), 1.0F);
}

TEST_F(UISystemGlobalPassTest, TheTipOpensThePassExplanationAndCloseReleasesThePage) {
    ASSERT_TRUE(ui.Click("btnTip"));
    // The manager's lookup is tested for null first, because the notice does not have to exist yet
    // on the early polls.
    ASSERT_TRUE(Until([&] { return mgr->Get("UINoticeTopDialog") && mgr->Get("UINoticeTopDialog")->IsShow(); }));
    auto* notice = dynamic_cast<UINoticeTopDialog*>(mgr->Get("UINoticeTopDialog"));
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->_showParam.has_value());
    EXPECT_EQ(notice->_showParam->title, "T:pve_info");
    EXPECT_EQ(notice->_showParam->desc, "T:newheroarea_tips10");
    // The notice is disposed and given a frame to go away before the page's close button is
    // clicked.
    notice->Dispose();
    h.Frame();  // the notice's object is destroyed at the frame's end

    EXPECT_FALSE(page->disposed());
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_TRUE(page->disposed()) << "released; the page object stays where it is";
    // The host's reference is still set: closing disposes the page but does not destroy its
    // object.
    EXPECT_NE(host->pages.front().get(), nullptr);
}

class UISystemGlobalPassTwoTracksTest : public UISystemGlobalPassTest {
protected:
    // Only the level table shrinks to two tracks. The sell table keeps both of its rows, so the
    // hidden button follows from the number of tracks and not from a missing price.
    [[nodiscard]] int32_t Tiers() const override { return 2; }
};

TEST_F(UISystemGlobalPassTwoTracksTest, WithTwoTracksTheSecondBuyButtonIsHidden) {
    EXPECT_FALSE(On("btnBuy2"));
    EXPECT_TRUE(On("btnBuy1"));
}

}  // namespace
}  // namespace wendle::test
