// The ore-war stronghold panel against the local server: the doubled production, the free, foreign and own
// strongholds of the normal form with their capture, give-up and extension, the time running out, the player
// outside an alliance, and the cross-server form's refusals, cool-down, stronghold state and points by hour.
#include <any>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/UIAlliance.h"
#include "app/ports/DialogsPort.h"
#include "battle/ui/modes/OresWarFixture.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/UIBuySomething.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Follows the stronghold panel from a tap on the page to the tip, confirmation, purchase offer or
// request that its buttons lead to. Start scripts the page replies, OpenPage picks the form, and
// Tap opens the one panel that serves the strongholds in turn, so each showing has to clear what
// the last one left. Occupy presses the main button; Confirmation and Answer then handle the
// question, and Offers reads the purchases caught by the fake dialogs port. Settle with a request
// name waits for a running total of that request.
class UIOresWarInfoDialogTest : public OresWarTest {
protected:
    // The constructor runs before SetUp, so the fake port is in place before the base fixture
    // starts its work. The alliance dialog is registered here because one test is led to it and
    // waits for its instance.
    UIOresWarInfoDialogTest() {
        DialogsPort::Install(dialogs);
        UIAlliance::RegisterClass();
    }
    // The port is installed through a static call and outlives the test object, so it is taken out
    // again; otherwise the next test would find this fake.
    ~UIOresWarInfoDialogTest() override { DialogsPort::Install(nullptr); }

    /// Taps stronghold `i` of the page and waits for the panel.
    UIOresWarInfoDialog* Tap(size_t i) {
        EXPECT_TRUE(ui.Click("UIOresWarDialog/goTown/UIOresWarTown" + std::to_string(i) + "/_btnTown"));
        UIOresWarInfoDialog* panel = Panel();
        EXPECT_TRUE(panel && panel->GameObject().ActiveInHierarchy());
        // The expectations above do not stop the test, so this may be null and each caller asserts
        // it before reading fields.
        return panel;
    }
    /// Presses the panel's capture or give-up button.
    bool Occupy() { return ui.Click("UIOresWarDialog/imgMaskTouch/UIOresWarInfoDialog/_btnOccupy"); }
    /// The text of the confirmation on show, once it shows; "" when none comes.
    std::string Confirmation() {
        // The result is not checked, because a dialog that does not come is one of the answers
        // callers ask for. In that case the wait runs to its end before "" is returned.
        h.RunUntil([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, 20, kDt);
        const UIPopupDialog* d = UIPopupDialog::Instance();
        // The text sits in a static member that is not tied to a dialog on show, so it is read
        // just while one shows.
        return d && d->IsShow() ? UIPopupDialog::_showCtx().Content : std::string();
    }
    /// Presses a button of the confirmation ("btn0" the first, "btn1" the second).
    bool Answer(const char* button) { return ui.Click(std::string("UIPopupDialog/") + button); }
    bool PanelOpen() const { return Panel() && Panel()->GameObject().ActiveInHierarchy(); }
    // `expire` is a moment in server time and not a duration. The key ends in 20010, the group of
    // the cross-server form.
    static void SetCoolDown(int64_t expire) {
        auto v = std::make_shared<CJsonVar>();
        v->expire_time = expire;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("arena_cd_20010", v);
    }
    /// The offers to buy the cool-down off, oldest first.
    std::vector<std::shared_ptr<BuySomethingData>> Offers() const {
        std::vector<std::shared_ptr<BuySomethingData>> out;
        for (const FakeDialogs::Call& c : dialogs->Of("open")) {
            // Other dialogs go through the same port, so calls are picked by the name in their
            // first text, and those without a context are passed over. The any_cast throws if the
            // context holds another type, which fails the test.
            if (c.texts.at(0) == "UIBuySomething" && c.context) {
                out.push_back(std::any_cast<std::shared_ptr<BuySomethingData>>(c.context->customContex));
            }
        }
        // The data is shared, so a test can run the callback as the dialog would on an accepted
        // purchase.
        return out;
    }

    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
};

TEST_F(UIOresWarInfoDialogTest, AShareAtTheWeightDoublesTheHourlyAmountsAndTheFourHourGainAndOneBelowDoesNot) {
    struct Case {
        const char* rate;
        const char* out1;
        const char* gain1;
        const char* out2;
        const char* gain2;
    };
    // The two rates lie on either side of the weight of 40. At 40 the output is 20/H and four
    // hours give 80; at 39 it is 10/H and they give 40. The second resource follows the same rule
    // with 10/H and 5/H.
    const Case cases[] = {{R"({"77":40})", "20/H", "80", "10/H", "40"}, {R"({"77":39})", "10/H", "40", "5/H", "20"}};
    std::vector<Page> pages;
    for (const Case& c : cases) {
        Page p = StandardPage();
        p.rate = c.rate;
        pages.push_back(p);
    }
    Start("{\"union.MineMapData\":" + Turns(pages) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    size_t fetched = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // The first page arrived with the opening. From the second case on the page is asked for
        // by hand, and `fetched` is then 2, the total Settle has to reach.
        if (fetched > 1) {
            ores->ReqMineMapData(1, 0);
            Settle(fetched);
        }
        ++fetched;
        UIOresWarInfoDialog* panel = Tap(3);  // a free level-1 stronghold: the own alliance's share counts
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextOf(panel->_txtOutputCount1), c.out1);
        EXPECT_EQ(TextOf(panel->_txtProfitCount1), c.gain1);
        EXPECT_EQ(TextOf(panel->_txtOutputCount2), c.out2) << "loyalty";
        EXPECT_EQ(TextOf(panel->_txtProfitCount2), c.gain2);
        EXPECT_EQ(TextOf(panel->_txtProfit), "gain 4");
        EXPECT_EQ(TextOf(panel->_txtDesc), "desc 100");
        EXPECT_EQ(TextOf(panel->_txtLevel), "T:oreswar_name_1");
        EXPECT_TRUE(Shown(panel->_imgProfit.get()));
        EXPECT_FALSE(Shown(panel->_imgFrame3.get()));
        EXPECT_FALSE(Shown(panel->_txtGlobalProtect.get()));
        // The lower block stands at y 41 in the normal form and at y 76 in the cross-server form,
        // where the profit part is hidden.
        EXPECT_EQ(panel->_goLayout2->transform().LocalPosition(), (eng::Vector3{-5, 41, 0}));
        // Closed before the next case, so that Tap can reach the page again.
        ASSERT_TRUE(ui.Click("UIOresWarDialog/imgMaskTouch/UIOresWarInfoDialog/_btnClose"));
        EXPECT_FALSE(PanelOpen());
    }
}

TEST_F(UIOresWarInfoDialogTest, AFreeStrongholdIsCapturedAtOnceAndThePageReplyClosesThePanel) {
    Page after = StandardPage();
    // The second reply shows stronghold 3 as just taken by the player, which is what the server
    // would say after the capture.
    after.towns[3] = Town{1, kSelfId, "Home", kSelfUnion, "Iron Wolves", 3, "\"$now\"", 0, false, 7};
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage(), after}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    UIOresWarInfoDialog* panel = Tap(3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->_txtLeagueR), "-");
    EXPECT_EQ(TextOf(panel->_txtTimeR), "-");
    EXPECT_EQ(TextOf(panel->_txtOccupy), "T:btn_capture");
    EXPECT_FALSE(Shown(panel->_btnPlus.get()));
    EXPECT_FALSE(Shown(panel->_imgPlayerName.get()));
    ASSERT_TRUE(Occupy());
    // Counts the capture requests, while the plain Settle(2) further down counts the map requests.
    Settle(1, "union.MineOccupy");
    EXPECT_NE(net.Body("union.MineOccupy").find(R"("battleground_id":3,"group":20004,"mining_area":1)"),
              std::string::npos)
        << net.Body("union.MineOccupy");
    EXPECT_EQ(Confirmation(), "") << "no confirmation without the own occupation";
    // The capture's answer makes the page ask for its map again; the panel closes on that second
    // map reply, not on the click.
    Settle(2);
    EXPECT_FALSE(PanelOpen()) << "the page reply hides the mask";
    EXPECT_TRUE(Shown(TownAt(3)->_imgArrows.get())) << "the redrawn page";
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);
}

/// A capture in the normal form by what the last page reply said of the own occupation.
struct CaptureCase {
    const char* selfOccupied;  ///< the reply's `self_occupied` (a JSON array), "" when the reply has none
    size_t town;               ///< 3 is free, 1 held by another player
    bool asks;                 ///< the "oreswar_arrackself" confirmation comes first
    const char* sends;         ///< what the capture sends in the end
};

// Takes the panel fixture and adds the case as a parameter, so each reply gets a fresh server and
// page.
class UIOresWarCaptureTest : public UIOresWarInfoDialogTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(UIOresWarCaptureTest, AnyOwnOccupationEvenAnEmptyOneAsksFirstAndOnlyTheSecondButtonGoesOn) {
    const CaptureCase& c = GetParam();
    Page page = StandardPage();
    page.selfOccupied = c.selfOccupied;
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{page}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    // The comparison on the right asks whether the case's text is non-empty. "[]" must give a
    // non-null, empty list and "" must give null, because the question to the player hangs on null
    // and not on the list's size.
    ASSERT_EQ(ores->SelfOccupied() != nullptr, *c.selfOccupied != '\0') << "absent and empty stay apart";
    ASSERT_NE(Tap(c.town), nullptr);
    ASSERT_TRUE(Occupy());
    if (c.asks) {
        EXPECT_EQ(Confirmation(), "T:oreswar_arrackself");
        ASSERT_TRUE(Answer("btn0"));
        RunSeconds(1);
        // Both counters are added, so one look covers the capture of a free stronghold and the
        // fight for a held one.
        EXPECT_EQ(net.Sent("union.MineOccupy") + net.Sent("game.enterBattle"), 0u) << "the first button cancels";
        // Cancelling leaves the panel open, so the same button can be pressed again and must ask
        // again.
        ASSERT_TRUE(Occupy());
        EXPECT_EQ(Confirmation(), "T:oreswar_arrackself");
        ASSERT_TRUE(Answer("btn1"));
    }
    Settle(1, c.sends);
    EXPECT_EQ(Confirmation(), "") << "no confirmation left on show";
    // The request that this case must not send: a free stronghold is occupied without a battle, a
    // held one is fought for without an occupy request.
    const char* other = std::string(c.sends) == "union.MineOccupy" ? "game.enterBattle" : "union.MineOccupy";
    EXPECT_EQ(net.Sent(other), 0u);
}

// Three replies, an empty list, a list with stronghold 2 and none at all, each against a free and
// a held target. The target decides what is sent, the reply whether a question comes first.
INSTANTIATE_TEST_SUITE_P(
    Replies, UIOresWarCaptureTest,
    ::testing::Values(CaptureCase{"[]", 3, true, "union.MineOccupy"}, CaptureCase{"[]", 1, true, "game.enterBattle"},
                      CaptureCase{"[2]", 3, true, "union.MineOccupy"}, CaptureCase{"[2]", 1, true, "game.enterBattle"},
                      CaptureCase{"", 3, false, "union.MineOccupy"}, CaptureCase{"", 1, false, "game.enterBattle"}));

TEST_F(UIOresWarInfoDialogTest, AForeignStrongholdOfTheNormalFormIsFoughtForAtOnce) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    UIOresWarInfoDialog* panel = Tap(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->_imgPlayerName.get()));
    EXPECT_EQ(TextOf(panel->_txtPlayerName), "Rook");
    EXPECT_EQ(TextOf(panel->_txtLeagueR), "Red Fox");
    EXPECT_EQ(TextOf(panel->_txtOccupy), "T:btn_capture");
    ASSERT_TRUE(Occupy());
    Settle(1, "game.enterBattle");
    EXPECT_NE(net.Body("game.enterBattle").find(R"("arg":20002)"), std::string::npos) << net.Body("game.enterBattle");
    EXPECT_NE(net.Body("game.enterBattle").find(R"("group":20004)"), std::string::npos);
    // The state is asked for in the cross-server form, before its fight; here the battle request
    // goes out directly.
    EXPECT_EQ(net.Sent("union.MineState"), 0u);
}

TEST_F(UIOresWarInfoDialogTest, TheOwnStrongholdCountsDownAndIsGivenUpOnTheSecondButton) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    UIOresWarInfoDialog* panel = Tap(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->_txtOccupy), "T:btn_giveup");
    EXPECT_TRUE(Shown(panel->_btnPlus.get()));
    EXPECT_TRUE(Shown(panel->_imgBottom.get()));
    EXPECT_FALSE(Shown(panel->_imgPlayerName.get()));
    // At the opening 3600 + 1800 - 600 = 4800 s are left.
    const int64_t since = kServerTime - 600;  // held 600 s, 3600 s plus one extension of 1800 s
    // Worked out anew from the server time at each call, so the expected text moves along with the
    // panel's.
    const auto left = [since] { return static_cast<int32_t>(3600 + 1800 - (Utility::GetServerTime() - since)); };
    EXPECT_EQ(TextOf(panel->_txtTimeR), Utility::ToDHM(left()));
    RunSeconds(120);
    EXPECT_EQ(TextOf(panel->_txtTimeR), Utility::ToDHM(left())) << "counted down";
    // After 120 s about 4680 s remain. This makes sure that the clock really moved; with a
    // standing clock the text check above would pass without a countdown.
    EXPECT_LT(left(), 4700);

    ASSERT_TRUE(Occupy());
    EXPECT_EQ(Confirmation(), "T:oreswar_giveup");
    // The second button carries the give-up through, as it does for the capture question.
    ASSERT_TRUE(Answer("btn1"));
    Settle(1, "union.MineAbandon");
    EXPECT_NE(net.Body("union.MineAbandon").find(R"("battleground_id":2,"group":20004,"mining_area":1)"),
              std::string::npos);
}

TEST_F(UIOresWarInfoDialogTest, ManyExtensionsKeepTheStrongholdHeldAndAFreeOneShownNextHasNoOwnMarks) {
    Page page = StandardPage();
    // The product is 3600000000, above the 32-bit limit of 2147483647. Kept in 32 bits it would
    // turn negative, and the stronghold would look run out.
    page.towns[2].extend = 2000000;  // 2000000 x 1800 s is past 32 bits
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{page}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    UIOresWarInfoDialog* panel = Tap(2);
    ASSERT_NE(panel, nullptr);
    RunSeconds(2);
    EXPECT_TRUE(PanelOpen()) << "the time left does not wrap below zero";
    // Just the opening's request: a time taken for run out would have reloaded the page.
    EXPECT_EQ(net.Sent(kMineMap), 1u);
    // The sum is kept in 64 bits and cut to INT32_MAX for the text alone, since ToDHM takes a
    // 32-bit number of seconds.
    EXPECT_EQ(TextOf(panel->_txtTimeR), Utility::ToDHM(INT32_MAX)) << "held to the text's range";
    EXPECT_TRUE(Shown(panel->_imgBottom.get()));

    // The free stronghold shown in the same panel: its time is not written over and the own marks go.
    CEvent::MineShowWindow e;
    // Sent as an event while the panel is still open, so the panel changes from the own stronghold
    // to a free one without a close in between.
    e.index = 3;
    CEventManager::FireEvent(EventSender(), e);
    // Time for two countdown steps. A countdown still running for the stronghold before would
    // replace the "-" by now.
    RunSeconds(2);
    EXPECT_EQ(TextOf(panel->_txtTimeR), "-");
    EXPECT_FALSE(Shown(panel->_imgBottom.get()));
    EXPECT_FALSE(Shown(panel->_btnPlus.get()));
}

TEST_F(UIOresWarInfoDialogTest, AnExtensionIsOfferedAtItsPriceAndSentWhenTheCreditsSuffice) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    ASSERT_NE(Tap(2), nullptr);
    ASSERT_TRUE(ui.Click("UIOresWarDialog/imgMaskTouch/UIOresWarInfoDialog/_btnPlus"));
    // The price of 50 and the 1800 s gained both appear in the question; 1800 s is also what one
    // extension adds to the countdown.
    EXPECT_EQ(Confirmation(), "add 50 for " + Utility::ToDayHourMin(1800));
    // The first button accepts here, unlike in the capture and give-up questions, where the second
    // one does.
    ASSERT_TRUE(Answer("btn0"));
    Settle(1, "union.MineExtendTime");
}

TEST_F(UIOresWarInfoDialogTest, TheHoldingTimeRunningOutReloadsThePageAndClosesThePanel) {
    Page page = StandardPage();
    // Of the 3600 s of holding time 3597 are used, so 3 s remain and the 4 s run below pass the
    // end.
    page.towns[1].occupationTime = "\"$now-3597\"";
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{page}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    ASSERT_NE(Tap(1), nullptr);
    EXPECT_TRUE(PanelOpen());
    RunSeconds(4);
    EXPECT_FALSE(PanelOpen());
    // The end of the time asks for the map again without a click, which makes two requests with
    // the opening's.
    Settle(2);
}

TEST_F(UIOresWarInfoDialogTest, OutsideAnAllianceTheCaptureLeadsToTheAllianceDialog) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}");
    // Called before the page opens, so page and panel both see a player without an alliance.
    LeaveAlliance();
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    ASSERT_NE(Tap(3), nullptr);
    ASSERT_TRUE(Occupy());
    EXPECT_EQ(Confirmation(), "T:oreswar_no_union");
    // The first button leads on to the alliance dialog; the capture itself is dropped and not sent
    // later.
    ASSERT_TRUE(Answer("btn0"));
    EXPECT_TRUE(h.RunUntil([] { return UIAlliance::Instance() != nullptr; }, 60, kDt));
    EXPECT_EQ(net.Sent("union.MineOccupy"), 0u);
}

TEST_F(UIOresWarInfoDialogTest, CrossServerTheOwnAllianceAndAProtectedStrongholdAreRefusedBeforeAnyRequest) {
    Page page = StandardPage();
    // Held by another player, 10077, of the player's own alliance, so the refusal rests on the
    // alliance and not on the holder being the player.
    page.towns[4] = Town{2, 10077, "Ally", kSelfUnion, "Iron Wolves", 3, "\"$now-500\"", 0, false, 9};
    // The protection case needs this flag together with a recent capture: 100 s held is below the
    // 600 s, so 500 s of protection remain.
    page.towns[1].plunder = true;
    page.towns[1].occupationTime = "\"$now-100\"";  // within the 600 s of protection
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{page}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kStraddleMiningWarfare), nullptr);
    UIOresWarInfoDialog* panel = Tap(4);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Occupy());
    // A tip appears in place of a request, so the refusal is decided on this side from the page
    // data.
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_4037");
    ASSERT_TRUE(ui.Click("UIOresWarDialog/imgMaskTouch/UIOresWarInfoDialog/_btnClose"));

    panel = Tap(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->_txtGlobalProtect.get()));
    EXPECT_FALSE(Shown(panel->_imgPlayerName.get())) << "no name plate in the cross-server form";
    EXPECT_FALSE(Shown(panel->_btnPlus.get()));
    EXPECT_FALSE(Shown(panel->_imgProfit.get()));
    EXPECT_TRUE(Shown(panel->_imgFrame3.get()));
    EXPECT_EQ(panel->_goLayout2->transform().LocalPosition(), (eng::Vector3{-5, 76, 0}));
    // This form counts upwards: 100 s at the start and more with each second that has run, where
    // the normal form shows the time left.
    EXPECT_EQ(TextOf(panel->_txtTimeR),
              Utility::ToDHM(static_cast<int32_t>(Utility::GetServerTime() - (kServerTime - 100))))
        << "the time held so far";
    ASSERT_TRUE(Occupy());
    EXPECT_EQ(UIPopupTips::tips(), "T:oreswar_inproject");
    // A second for a wrongly sent request to show up before the counts are read.
    RunSeconds(1);
    EXPECT_EQ(net.Sent("union.MineState"), 0u);
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);
}

TEST_F(UIOresWarInfoDialogTest, CrossServerACoolDownIsOfferedAndAnAcceptedPurchaseRetriesThroughTheState) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kStraddleMiningWarfare), nullptr);
    // Ends 300 s from now. It is set before the button is pressed, because the capture looks at it
    // then.
    SetCoolDown(Utility::GetServerTime() + 300);
    ASSERT_NE(Tap(1), nullptr);
    ASSERT_TRUE(Occupy());
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0]->desc, "T:mine_cooldown");
    // The cool-down is looked at before the state, so while it lasts the server is asked nothing.
    EXPECT_EQ(net.Sent("union.MineState"), 0u);

    // The purchase clears the cool-down and is accepted: the capture runs again and asks the state (2: confirm).
    Offers()[0]->callback(std::any());
    // The purchase has to be settled first: its answer ends the cool-down, and the capture that
    // runs again then passes on to the state request without another press.
    Settle(1, "game.buyArenaTime");
    Settle(1, "union.MineState");
    EXPECT_NE(net.Body("union.MineState").find(R"("battleground_id":1,"group":20010,"mining_area":1)"),
              std::string::npos);
    EXPECT_EQ(Confirmation(), "T:mine_attacktips");
    // The state has been answered, yet the battle waits for the player's answer.
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);
    ASSERT_TRUE(Answer("btn1"));
    Settle(1, "game.enterBattle");
    EXPECT_NE(net.Body("game.enterBattle").find(R"("arg":20002)"), std::string::npos);
    EXPECT_NE(net.Body("game.enterBattle").find(R"("group":20010)"), std::string::npos);

    // State 1 fights at once.
    ASSERT_TRUE(Occupy());
    // A second press with the panel still open. The totals of 2 are one more state request and one
    // more battle, this time without a question between them.
    Settle(2, "union.MineState");
    Settle(2, "game.enterBattle");
}

// A level-2 stronghold with four items first, then a level-1 one with two (7 points and 3 of resource 1, doubled by
// the share of 40): the points double again within [18, 22) local time, and the slots past the two are all hidden.
TEST_F(UIOresWarInfoDialogTest, CrossServerPointsDoubleAtHalfPastEightInTheEveningAndSlotsPastTheItemsAreHidden) {
    // The doubled hours are read in local time. The zone is fixed before Start, so that the given
    // moment is 20:30 on every machine.
    eng::test::ScopedTimeZone utc("UTC");
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}", 1767645000);  // 20:30
    ASSERT_NE(OpenPage(OresWarMgr::kStraddleMiningWarfare), nullptr);
    UIOresWarInfoDialog* panel = Tap(4);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->_txtOutputCount4.get()));
    // The fourth slot is filled first, so that the later check of the same slot finds something to
    // hide.
    EXPECT_EQ(TextOf(panel->_txtOutputCount4), "8/H");
    ASSERT_TRUE(ui.Click("UIOresWarDialog/imgMaskTouch/UIOresWarInfoDialog/_btnClose"));
    panel = Tap(3);
    ASSERT_NE(panel, nullptr);
    // 7 points, doubled by the share to 14 and by the hour to 28.
    EXPECT_EQ(TextOf(panel->_txtOutputCount1), "28/H");
    // 3 x 2 = 6: the share doubles the resource as well, but the evening hours double the points
    // alone.
    EXPECT_EQ(TextOf(panel->_txtOutputCount2), "6/H");
    EXPECT_TRUE(Shown(panel->_imgRes2.get()));
    EXPECT_FALSE(Shown(panel->_txtOutputCount3.get()));
    EXPECT_FALSE(Shown(panel->_imgRes3.get()));
    EXPECT_FALSE(Shown(panel->_txtOutputCount4.get())) << "hidden too, not left from the stronghold before";
    EXPECT_FALSE(Shown(panel->_imgRes4.get()));
}

TEST_F(UIOresWarInfoDialogTest, CrossServerPointsAreNotDoubledAtTenInTheEvening) {
    eng::test::ScopedTimeZone utc("UTC");
    // The end of the span is not part of it, so at exactly 22:00 the points are back to the value
    // outside it.
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}", 1767650400);  // 22:00
    ASSERT_NE(OpenPage(OresWarMgr::kStraddleMiningWarfare), nullptr);
    UIOresWarInfoDialog* panel = Tap(3);
    ASSERT_NE(panel, nullptr);
    // 7 x 2 = 14 from the share alone. The resource keeps its 6, the same as at 20:30, which shows
    // that the hour does not touch it.
    EXPECT_EQ(TextOf(panel->_txtOutputCount1), "14/H");
    EXPECT_EQ(TextOf(panel->_txtOutputCount2), "6/H");
}

}  // namespace
}  // namespace wendle::test
