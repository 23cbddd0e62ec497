// The mail dialog against the local server's mailbox of 31 mails: the report requests of the tabs, the mail pages
// and their buttons, the mail rows' rewards and links, the claim and its refetch after a failure, and the badge.
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "alliance/MailMgr.h"
#include "base/dialogs/BaseDialogs.h"
#include "base/dialogs/UIMainPropMoveAnimation.h"
#include "battle/session/BattleMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "events/catalog/CEvent.h"
#include "foundation/design/AnyRef.h"
#include "launcher/UIPopupBaseDialog.h"
#include "launcher/UISystem.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/ui/mail/UIHallMail.h"
#include "player/ui/mail/UILogsItem.h"
#include "player/ui/mail/UILogsItemUnit.h"
#include "player/ui/mail/UIMailItem.h"
#include "player/ui/mail/UIShareLogDialog.h"
#include "player/ui/PlayerDialogs.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/UiDriver.h"
#include "ui/common/localization/UILocalization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/UIHallMainRedItem.h"
#include "ui/shared/UIPopMenu.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Drives the mailbox and battle-report dialog through presses, scrolls and drags against a
// scripted local server, and checks both what the dialog shows and which requests it sends. SetUp
// logs in and loads the mailbox first, so a dialog opened in a test body finds its 31 mails;
// replies that come later are waited for with net.Pump. Rows are looked up by mail or report id
// and not by position, since paging and scrolling change which rows are filled. The second fixture
// builds on the first and adds sharing, revenge, the report menu and the lost-unit cells.
class UIHallMailTest : public FrameworkTest {
protected:
    // The order matters: the dialogs must be registered before a test opens one, and the mailbox
    // is requested under the session that LogIn sets up. Waiting for all 31 mails lets the tests
    // rely on page counts and ids at once. A failed ASSERT leaves this function only, so a derived
    // SetUp has to check for it.
    void SetUp() override {
        texts.AnswerBridge();
        RegisterPlayerDialogs();
        ASSERT_TRUE(net.Start("mail.json"));
        ASSERT_TRUE(net.LogIn());
        MailMgr::Instance()->ReqGetMail();
        ASSERT_TRUE(net.Pump([] { return MailMgr::Instance()->GetMailList().size() == 31; }));
    }
    // The mail manager is a singleton that outlives the test. Mails left in it would meet the next
    // SetUp's wait for 31 before its own reply came in.
    void TearDown() override { MailMgr::Instance()->Clear(); }

    // The EXPECT records a failed opening but does not stop the test, so callers still assert the
    // returned pointer before using it.
    UIHallMail* OpenMail() {
        UIHallMail* dlg = Open<UIHallMail>();
        EXPECT_NE(dlg, nullptr);
        return dlg;
    }
    /// Opens the dialog on its mail tab, pressed as a player would.
    UIHallMail* OpenMailTab() {
        // One null result covers three failures: the dialog did not open, the tab could not be
        // pressed, or the press left another tab open. A single ASSERT in the test is therefore
        // enough.
        UIHallMail* dlg = OpenMail();
        if (dlg && !ui.Click("UIHallMail/goTabs/Tab2")) {
            return nullptr;
        }
        return dlg && dlg->Tab() == UIHallMail::kMailTab ? dlg : nullptr;
    }
    // Widgets are found through the dialog's UILink by their linked name, not by their path. A
    // null dialog or a missing link gives null, which Shown and TextOf accept.
    eng::SceneObject* W(UIHallMail* dlg, const char* name) {
        UILink* link = dlg ? dlg->GameObject().GetComponent<UILink>() : nullptr;
        return link ? link->Get(name) : nullptr;
    }
    // The "(none)" marker keeps a missing widget apart from a text that is empty.
    std::string TextOf(UIHallMail* dlg, const char* name) {
        eng::SceneObject* o = W(dlg, name);
        const auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "(none)";
    }
    // Tests the whole parent chain, so a widget that is active itself but stands under a hidden
    // panel counts as not shown. Null counts as not shown too.
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    template <class C>
    static bool Shown(const eng::Ref<C>& c) {
        return c && c->GameObject().ActiveInHierarchy();
    }
    // Keeps the order of the page, so comparing the result with a list of ids checks the sorting
    // as well as the content.
    static std::vector<int64_t> Ids(const UIHallMail* dlg) {
        std::vector<int64_t> ids;
        for (const auto& m : dlg->ShownMails()) {
            ids.push_back(m->id);
        }
        return ids;
    }
    // Rows are reused between pages and the spare ones stay in MailItems, merely inactive. The
    // ActiveSelf test keeps such a spare row from being taken for the one that shows the mail now.
    static UIMailItem* RowOf(const UIHallMail* dlg, int64_t id) {
        for (const auto& row : dlg->MailItems()) {
            if (row && row->GameObject().ActiveSelf() && row->Mail() && row->Mail()->id == id) {
                return row.get();
            }
        }
        return nullptr;
    }

    /// Presses the claim of mail 2 (twenty rewards) and waits, bounded, for its flight to show.
    bool ClaimTwentyRewards(const UIHallMail* dlg) {
        // The scroll comes before the click because the button of a tall row can lie outside the
        // visible part of the list. The chain stops at the first step that fails, so nothing is
        // pressed blindly.
        UIMailItem* row = RowOf(dlg, 2);
        if (!row || !ui.ScrollTo(row->GameObject(), "btnGet") || !ui.Click(row->GameObject(), "btnGet")) {
            return false;
        }
        return net.Pump([this] {
            const CGameUI* flight = mgr->Get(UIMailItem::kFlightDialog);
            return flight && flight->IsShow();
        });
    }

    /// The report row showing `id`, or null when none shows it.
    static UILogsItem* LogRow(const UIHallMail* dlg, const std::string& id) {
        // Searches the rows the list has active at the moment. A report that is loaded but
        // scrolled out of view may have no row here, which is why ShowLogRow drags and asks again.
        ScrollViewFiller* list = dlg->LogList();
        for (size_t i = 0; list && i < list->ActiveItems.size(); ++i) {
            UILogsItem* row = list->ActiveItems[i].As<UILogsItem>();
            if (row && row->Config() && row->Config()->id == id) {
                return row;
            }
        }
        return nullptr;
    }
    /// Drags the report list up until the row of `id` shows.
    UILogsItem* ShowLogRow(const UIHallMail* dlg, const std::string& id) {
        // At most four drags, so a report that is not in the list ends in null and not in an
        // endless loop. The two frames after each drag let the list refill its rows, and the final
        // lookup also covers what the fourth drag brought into view.
        for (int i = 0; i < 4 && !LogRow(dlg, id); ++i) {
            if (!ui.Drag("UIHallMail/svfScrollView/ScrollView", {0, 200})) {
                return nullptr;
            }
            h.RunFrames(2);
        }
        return LogRow(dlg, id);
    }

    // A text key without an entry reads as the prefix and the key, such as "T:btn_revenge", so
    // tests compare keys and need no language table. Entries put into texts.texts replace that
    // echo, for instance to check a filled-in "{0}m".
    EchoTexts texts{"T:"};
    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
};

// The request's type follows the tab: 1 for the attack reports, 0 for the defence reports, both in
// group 1. Requests are counted as they go out, so each step waits for its own count before
// reading a body.
TEST_F(UIHallMailTest, ReportTabsAskForTheirGroupAndType) {
    UIHallMail* dlg = OpenMail();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Tab(), UIHallMail::kAttackTab) << "every showing starts on the attack reports";
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getBattleLogHandler") == 1; }));
    EXPECT_NE(net.Body("game.getBattleLogHandler").find(R"("group":1,"type":1)"), std::string::npos)
        << net.Body("game.getBattleLogHandler");
    ASSERT_TRUE(net.Pump([&] { return dlg->Logs().size() == 2; }));
    EXPECT_EQ(dlg->Logs()[0]->id, "b2") << "newest first";

    ASSERT_TRUE(ui.Click("UIHallMail/goTabs/Tab0"));
    EXPECT_EQ(dlg->Tab(), UIHallMail::kDefenceTab);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getBattleLogHandler") == 2; }));
    // The second argument of Body counts from zero, so 1 picks the request caused by the press on
    // the defence tab.
    EXPECT_NE(net.Body("game.getBattleLogHandler", 1).find(R"("group":1,"type":0)"), std::string::npos);
    EXPECT_FALSE(Shown(W(dlg, "ScrollView2"))) << "the mail list is hidden on a report tab";

    // The open tab pressed again asks for nothing.
    ASSERT_TRUE(ui.Click("UIHallMail/goTabs/Tab0"));
    // A request that should not be sent cannot be waited for. A few frames give a wrong one the
    // time to go out before the count is compared.
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("game.getBattleLogHandler"), 2u);
}

TEST_F(UIHallMailTest, TheDefenceReportsClearTheDefenceBadgeOnceTheyArrive) {
    // Set before the dialog opens, so the badge has its 2 from the first showing and the later
    // drop to 0 can be traced to the defence reply.
    RedDotMgr::Instance()->SetCountFromType(UIHallMail::kDefenseLogDot, 2);
    UIHallMail* dlg = OpenMail();
    ASSERT_NE(dlg, nullptr);
    UILink* link = dlg->GameObject().GetComponent<UILink>();
    auto* badge = link ? link->Get<UIHallMainRedItem>("imgRed0") : nullptr;
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->RedCnt(), 2);
    // The attack reply has to be in before the badge is read again. Without this wait the
    // unchanged 2 would only show that nothing had arrived yet.
    ASSERT_TRUE(net.Pump([&] { return dlg->Logs().size() == 2; }));
    EXPECT_EQ(badge->RedCnt(), 2) << "the attack reports leave the defence badge";
    ASSERT_TRUE(ui.Click("UIHallMail/goTabs/Tab0"));
    ASSERT_TRUE(net.Pump([&] { return badge->RedCnt() == 0; }));
    EXPECT_FALSE(badge->GameObject().ActiveSelf());
}

TEST_F(UIHallMailTest, WhileTheCrossServerEventRunsItsReportsMergeNewestFirst) {
    // The activity list must be loaded before the dialog opens, because the dialog asks for the
    // event's reports on opening only if it finds the activity running.
    ActivityMgr::Instance()->ReqActivityConfig(false);
    ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->GetConfigFromType(UIHallMail::kPvpActivityType); }));
    UIHallMail* dlg = OpenMail();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(net.Pump([&] { return dlg->Logs().size() == 3; }));
    // With the event running, one opening sends two requests: index 0 is the normal group, index 1
    // the event's group 20009 with the same attack type.
    EXPECT_NE(net.Body("game.getBattleLogHandler", 1).find(R"("group":20009,"type":1)"), std::string::npos)
        << net.Body("game.getBattleLogHandler", 1);
    std::vector<std::string> ids;
    for (const auto& log : dlg->Logs()) {
        ids.push_back(log->id);
    }
    // The event's report b3 lands between the two normal ones. Appending the second reply to the
    // first would give b2, b1, b3 instead, so this order shows that the merged list is sorted.
    EXPECT_EQ(ids, (std::vector<std::string>{"b2", "b3", "b1"}));
}

TEST_F(UIHallMailTest, ReportRowsShowStarsReplayResultColoursAndTheOpponent) {
    // Gives the minute text a real format so that the age of b1 can be read as "10m" at the end.
    // The other keys keep echoing with "T:".
    texts.texts = {{"chatui_time_m", "{0}m"}};
    UIHallMail* dlg = OpenMail();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(net.Pump([&] { return LogRow(dlg, "b2"); }));
    auto stars = [](const UILogsItem* r) {
        return std::vector<bool>{Shown(r->_imgStar1), Shown(r->_imgStar2), Shown(r->_imgStar3)};
    };

    // The newest report, first: Eve attacked and won; no replay, revenge offered.
    UILogsItem* loss = LogRow(dlg, "b2");
    EXPECT_EQ(loss->Index(), 0);
    EXPECT_TRUE(loss->GameObject().ActiveInHierarchy());
    EXPECT_EQ(stars(loss), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Shown(loss->_btnReplay)) << "no replay URL";
    EXPECT_FALSE(Shown(loss->_btnShare));
    EXPECT_TRUE(Shown(loss->_txtTips));
    EXPECT_EQ(loss->_txtChangeHonr->text(), "-12");
    EXPECT_EQ(loss->_txtChangeHonr->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(loss->_txtResult->text(), "T:battle_attack_fail");
    EXPECT_EQ(loss->_txtServerAndName->text(), "Eve") << "the attacker is the opponent";
    EXPECT_EQ(loss->_txtUnionName->text(), "Wolves");
    EXPECT_TRUE(Shown(loss->_btnFC));
    EXPECT_TRUE(loss->_btnFC->interactable());
    EXPECT_EQ(loss->_txtFC->text(), "T:btn_revenge");

    // An avenged report: the button stays, disabled, even without the revenge offer.
    auto avenged = std::make_shared<CJsonBattleLog>(*loss->Config());
    // Works on a copy of the row's report, so the one the dialog holds stays as the server sent
    // it. Dropping the offer while setting the state to 1 shows that the state alone keeps the
    // button visible.
    avenged->revenge = false;
    avenged->revengeState = 1;
    // Fills the row directly, without a reply from the server, as report 0 again.
    loss->SetFillParam(AnyRef(avenged), 0);
    EXPECT_TRUE(Shown(loss->_btnFC));
    EXPECT_FALSE(loss->_btnFC->interactable());
    EXPECT_EQ(loss->_txtFC->text(), "T:btn_revenge2");

    // My attack, below it: won with 3 stars and a replay; the defender is the opponent.
    UILogsItem* win = ShowLogRow(dlg, "b1");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(stars(win), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Shown(win->_btnReplay));
    EXPECT_TRUE(Shown(win->_btnShare));
    EXPECT_FALSE(Shown(win->_txtTips));
    EXPECT_FALSE(Shown(win->_txtChangeScore)) << "no event score";
    EXPECT_EQ(win->_txtChangeHonr->text(), "+15");
    EXPECT_EQ(win->_txtChangeHonr->color(), (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(win->_textProc->text(), "80%");
    EXPECT_EQ(win->_txtResult->text(), "T:battle_attack_win");
    EXPECT_EQ(win->_txtServerAndName->text(), "Dan");
    EXPECT_FALSE(Shown(win->_btnFC));
    EXPECT_EQ(win->_txtTime->text(), "10m");
}

TEST_F(UIHallMailTest, TheReplayButtonLoadsTheReportsReplay) {
    UIHallMail* dlg = OpenMail();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(net.Pump([&] { return LogRow(dlg, "b2"); }));
    UILogsItem* win = ShowLogRow(dlg, "b1");
    ASSERT_NE(win, nullptr);
    // Checked before the press, so that the flag being true afterwards can be put down to the
    // button.
    EXPECT_FALSE(BattleMgr::Instance()->LoadingPlaybackData());
    ASSERT_TRUE(ui.ScrollTo(win->GameObject(), "_btnReplay"));
    ASSERT_TRUE(ui.Click(win->GameObject(), "_btnReplay"));
    EXPECT_TRUE(BattleMgr::Instance()->LoadingPlaybackData());
}

TEST_F(UIHallMailTest, AReportsAgeReadsNowUpToAMinuteThenItsDaysHoursAndMinutes) {
    texts.texts = {{"chatui_time_d", "{0}d"}, {"chatui_time_h", "{0}h"}, {"chatui_time_m", "{0}m"}};
    // The limits are worked out in seconds. 60 still reads as now, and 61 gives one whole minute.
    // 86400 + 300 is one day, no hours and 5 minutes, and the empty hour part is left out, so it
    // reads "1d5m". 2 * 86400 + 3600 + 120 fills all three parts.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {60, "T:chatui_time_now"}, {61, "1m"}, {86400 + 300, "1d5m"}, {2 * 86400 + 3600 + 120, "2d1h2m"}};
    for (const auto& [elapsed, text] : cases) {
        EXPECT_EQ(UILogsItem::AgeText(elapsed), text) << elapsed;
    }
}

// With 30 mails to a page, 31 mails give one full page and a second one holding a single mail.
// CurPage counts from 0 while the label counts from 1, so page index 1 reads "2/2". A press past
// either end must leave both the page and its mails as they were.
TEST_F(UIHallMailTest, ThirtyOneMailsMakeTwoPagesAndTheButtonsStopAtTheEnds) {
    UIHallMail* dlg = OpenMailTab();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(W(dlg, "ScrollView2")));
    EXPECT_FALSE(Shown(W(dlg, "svfScrollView")));
    EXPECT_TRUE(Shown(W(dlg, "goPages")));
    EXPECT_EQ(TextOf(dlg, "txtPages"), "1/2");
    EXPECT_EQ(dlg->ShownMails().size(), 30u);

    ASSERT_TRUE(ui.Click("UIHallMail/btnPageDec"));
    EXPECT_EQ(dlg->CurPage(), 0) << "back on the first page does nothing";
    EXPECT_EQ(dlg->ShownMails().size(), 30u);

    ASSERT_TRUE(ui.Click("UIHallMail/btnPageAdd"));
    EXPECT_EQ(TextOf(dlg, "txtPages"), "2/2");
    EXPECT_EQ(Ids(dlg), std::vector<int64_t>{31});
    size_t active = 0;
    for (const auto& row : dlg->MailItems()) {
        // Counts the active rows and not the size of MailItems, because turning to the short page
        // hides 29 of the 30 rows without removing them.
        active += row && row->GameObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 1u) << "the rows past the page are hidden";
    EXPECT_EQ(dlg->MailItems().size(), 30u) << "rows are reused between pages";

    ASSERT_TRUE(ui.Click("UIHallMail/btnPageAdd"));
    EXPECT_EQ(dlg->CurPage(), 1);
    EXPECT_EQ(Ids(dlg), std::vector<int64_t>{31});
}

TEST_F(UIHallMailTest, ThirtyMailsShowNoPager) {
    // The copy has to be taken before Clear, since the iterators point into the manager's own
    // list. Thirty is the largest number that still fits on one page, so one mail more would bring
    // the pager back.
    MailMgr::MailList thirty(MailMgr::Instance()->GetMailList().begin(),
                             MailMgr::Instance()->GetMailList().begin() + 30);
    MailMgr::Instance()->Clear();
    MailMgr::Instance()->UpdateMailList(thirty);
    UIHallMail* dlg = OpenMailTab();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->PageCount(), 1);
    EXPECT_FALSE(Shown(W(dlg, "goPages")));
    EXPECT_EQ(dlg->ShownMails().size(), 30u);
}

TEST_F(UIHallMailTest, MailRowsShowRewardsAndLinksOnlyWhenTheMailHasThem) {
    UIHallMail* dlg = OpenMailTab();
    ASSERT_NE(dlg, nullptr);
    struct Case {
        int64_t id;
        bool rewards;
        bool link;
        const char* label;
    };
    // Covers rewards without a link, two links with different labels, and a mail with neither. The
    // label is compared only where a link is expected, so the empty strings are mere fillers.
    for (const Case& c : std::vector<Case>{{1, true, false, ""},
                                           {3, false, true, "to the store"},
                                           {4, false, true, "read more"},
                                           {6, false, false, ""}}) {
        // Adds the mail's id to any failure inside the loop, as the checks are the same lines for
        // each case.
        SCOPED_TRACE(c.id);
        UIMailItem* row = RowOf(dlg, c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->txtContent->text(), "text " + std::to_string(c.id));
        EXPECT_FALSE(row->txtDay->text().empty());
        EXPECT_EQ(Shown(row->txtAwdContent), c.rewards);
        EXPECT_EQ(Shown(row->goAwardContainer.get()), c.rewards);
        EXPECT_EQ(Shown(row->btnGet), c.rewards) << "only an unclaimed mail with rewards offers the claim";
        EXPECT_FALSE(Shown(row->txtRemainTime));
        EXPECT_EQ(Shown(row->goSkip.get()), c.link);
        if (c.link) {
            EXPECT_EQ(row->txtSkip->text(), c.label);
        }
    }
    UIMailItem* two = RowOf(dlg, 2);
    ASSERT_NE(two, nullptr);
    size_t icons = 0;
    for (const auto& icon : two->RewardIcons()) {
        // Counts the icons that are shown, because a reused row can hold spare hidden icons from a
        // mail with more rewards.
        icons += Shown(icon) ? 1 : 0;
    }
    EXPECT_EQ(icons, 20u) << "one icon per reward";
}

TEST_F(UIHallMailTest, AClaimOnPageTwoSendsTheMailIdUnderItsLockAndSortsTheMailLast) {
    UIHallMail* dlg = OpenMailTab();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("UIHallMail/btnPageAdd"));
    UIMailItem* row = RowOf(dlg, 31);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(ui.Click(row->GameObject(), "btnGet"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("mail.ReceiveMail") == 1; }));
    EXPECT_NE(net.Body("mail.ReceiveMail").find(R"("mail_id":31)"), std::string::npos) << net.Body("mail.ReceiveMail");
    // The sent count rises before the answer is handled. Waiting for is_award on the stored mail
    // makes sure the reply has been applied before the lock, the page and the label are read.
    ASSERT_TRUE(
        net.Pump([] { return MailMgr::Instance()->GetMail(31) && MailMgr::Instance()->GetMail(31)->is_award; }));
    EXPECT_FALSE(UIScreenLock::IsLocked());
    EXPECT_EQ(dlg->CurPage(), 0) << "the list starts again from the first page";
    EXPECT_EQ(TextOf(dlg, "txtPages"), "1/2");
    // The claim put the dialog back on its first page, so the second page must be opened again to
    // reach mail 31. The row is then looked up anew, as the earlier pointer may by now show
    // another mail.
    ASSERT_TRUE(ui.Click("UIHallMail/btnPageAdd"));
    EXPECT_EQ(Ids(dlg), std::vector<int64_t>{31}) << "the claimed mail is behind every unclaimed one";
    UIMailItem* claimed = RowOf(dlg, 31);
    ASSERT_NE(claimed, nullptr);
    EXPECT_FALSE(Shown(claimed->btnGet));
    EXPECT_TRUE(Shown(claimed->goGot.get()));
}

TEST_F(UIHallMailTest, AClaimOfTwentyRewardsFliesThirteenIconsFromTheClaimButton) {
    // SetUp registers the player dialogs only. The reward flight is one of the base dialogs, so
    // tests that wait for it register those as well.
    RegisterBaseDialogs();
    UIHallMail* dlg = OpenMailTab();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ClaimTwentyRewards(dlg));
    const CGameUI* flight = mgr->Get(UIMailItem::kFlightDialog);
    ASSERT_TRUE(flight->uicontext);
    // The pointer form of any_cast gives null when the context holds another type, so a wrong
    // context fails the next assertion and does not throw.
    const auto* list = std::any_cast<UIMainPropMoveAnimation::List>(&flight->uicontext->customContex);
    ASSERT_NE(list, nullptr);
    // Mail 2 has twenty rewards, but the flight's list is cut at kMaxFlights, so seven of them get
    // no flying icon.
    EXPECT_EQ(list->size(), UIMailItem::kMaxFlights);
}

// Hiding the dialog stops a claim's flight: the icons still waiting go at once. Shown again, a row that showed a mail
// of more rewards keeps no icon of that mail: only the icons of its own mail could fly.
TEST_F(UIHallMailTest, HidingTheDialogStopsTheFlightAndARowKeepsNoIconOfTheMailItShowedBefore) {
    RegisterBaseDialogs();
    UIHallMail* dlg = OpenMailTab();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ClaimTwentyRewards(dlg));
    // Waits until icons are really queued. Closing any earlier could leave nothing to stop, and
    // the zero below would then prove nothing.
    ASSERT_TRUE(net.Pump([] { return UIMainPropMoveAnimation::QueuedCount() > 0; }));
    dlg->Close();
    h.Frame();
    EXPECT_EQ(UIMainPropMoveAnimation::QueuedCount(), 0u) << "no icon waits for its launch";

    // The claimed mail now stands alone on page 2, in the first row; back on page 1 that row shows mail 1 again.
    ASSERT_EQ(OpenMailTab(), dlg) << "the hidden dialog is shown again";
    ASSERT_TRUE(ui.Click("UIHallMail/btnPageAdd"));
    UIMailItem* row = RowOf(dlg, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RewardIcons().size(), 20u);
    ASSERT_TRUE(ui.Click("UIHallMail/btnPageDec"));
    // The same row object showed mail 2 a moment ago, which is the point of the test: it still
    // owns twenty icons but now stands for a mail with two rewards.
    ASSERT_EQ(RowOf(dlg, 1), row);
    size_t withReward = 0;
    for (const auto& icon : row->RewardIcons()) {
        ASSERT_NE(icon.get(), nullptr);
        // Data and visibility must agree for every icon: a shown one carries its reward, a hidden
        // one carries none. If hidden icons kept their old data, a later claim could send rewards
        // of the former mail flying.
        EXPECT_EQ(icon->GetMoveData() != nullptr, Shown(icon)) << "a hidden icon is empty";
        withReward += icon->GetMoveData() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(withReward, 2u) << "mail 1's two rewards";
}

TEST_F(UIHallMailTest, AFailedClaimFetchesTheMailboxAgain) {
    UIHallMail* dlg = OpenMailTab();
    ASSERT_NE(dlg, nullptr);
    // SetUp has already fetched the mailbox, so the refetch is recognised by the count rising
    // above this value and not by a fixed number.
    const size_t fetched = net.Sent("mail.GetPlayerMail");
    // The server answers claims in turn, whichever mail they name. Using up the successful answer
    // on mail 2 makes the press on mail 1 below the one that fails.
    MailMgr::Instance()->ReqGetMailAward(2);  // the scenario's first turn succeeds
    ASSERT_TRUE(net.Pump([] { return MailMgr::Instance()->GetMail(2) && MailMgr::Instance()->GetMail(2)->is_award; }));
    UIMailItem* row = RowOf(dlg, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(ui.Click(row->GameObject(), "btnGet"));  // the second turn answers code 9
    ASSERT_TRUE(net.Pump([&] { return net.Sent("mail.GetPlayerMail") > fetched; }));
    ASSERT_TRUE(net.Pump([] { return MailMgr::Instance()->GetMailList().size() == 31; }));
    EXPECT_FALSE(MailMgr::Instance()->GetMail(1)->is_award);
}

TEST_F(UIHallMailTest, TheMailBadgeLeavesOutTakenAndExpiredMails) {
    UIHallMail* dlg = OpenMail();
    ASSERT_NE(dlg, nullptr);
    UILink* link = dlg->GameObject().GetComponent<UILink>();
    auto* badge = link ? link->Get<UIHallMainRedItem>("imgRed2") : nullptr;
    ASSERT_NE(badge, nullptr);
    // 31 mails less the expired one leave 30. The claim of mail 1 further down takes off one more,
    // hence 29.
    EXPECT_EQ(badge->RedCnt(), 30) << "mail 30 has expired";
    auto* attack = link->Get<UIHallMainRedItem>("imgRed1");
    ASSERT_NE(attack, nullptr);
    EXPECT_FALSE(attack->GameObject().ActiveSelf()) << "the attack badge is always hidden";
    MailMgr::Instance()->ReqGetMailAward(1);
    // Read straight after the request and before the next pump, so the reply has not been handled
    // yet and the lock must still be in place.
    EXPECT_TRUE(UIScreenLock::IsLocked()) << "input waits for the reply";
    ASSERT_TRUE(net.Pump([&] { return badge->RedCnt() == 29; }));
}

// ---- sharing, revenge, the report menu and the lost-unit cells

/// Scrolls the report list to a row's button `o` and clicks it.
bool ClickRowButton(eng::test::UiDriver& ui, const eng::SceneObject& o) {
    // The driver finds a button by a root and a name below it, so the button's own parent serves
    // as the root. This also keeps equal names in other rows from being matched. A button without
    // a parent gives false.
    return o.parent() && ui.ScrollTo(*o.parent(), o.name()) && ui.Click(*o.parent(), o.name());
}

// Starts from the same loaded mailbox and adds what the row buttons need: a cleared share
// cooldown, the pop-up system, and helpers that set the player's protection and open the dialog on
// a chosen report.
class UIHallMailRowsTest : public UIHallMailTest {
protected:
    void SetUp() override {
        UIHallMailTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that call only. Without this check
        // the setup would carry on here without a login or a mailbox.
        if (HasFatalFailure()) {
            return;
        }
        // The share time is kept in the local settings, so a share made in one test could hold
        // back the next. "0" stands for never shared.
        eng::LocalSettings::Get().SetString(UILogsItem::kShareTimeKey, "0");
        // The launcher's pop-up that asks before the protection is given up loads under the UI root.
        eng::SceneObject::Create("UISystem")->AddComponent<UISystem>();
    }
    static void Protect(int64_t seconds) {
        // Sets the end of the protection relative to the server clock, so 3600 means an hour is
        // left and 0 means it ends right now. It needs the player data from the login.
        auto& base = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2;
        ASSERT_TRUE(base);
        base->protected2 = Utility::GetServerTime() + seconds;
    }
    /// The dialog open on its attack reports with the row of `id` shown.
    UILogsItem* OpenOnRow(UIHallMail*& dlg, const std::string& id) {
        // The dialog is handed back through the reference even when no row is found. Waiting for
        // the row of b2, the newest report, makes sure the list is filled before it is dragged
        // towards `id`.
        dlg = OpenMail();
        if (!dlg || !net.Pump([&] { return dlg->Logs().size() >= 2 && LogRow(dlg, "b2"); })) {
            return nullptr;
        }
        return ShowLogRow(dlg, id);
    }
    /// Runs frames for `seconds` of the virtual clock.
    void Run(double seconds) { h.RunFor(seconds); }
};

TEST_F(UIHallMailRowsTest, TheShareDialogSendsTheReportWithTheTypedMessageAndTheCooldownFollows) {
    texts.texts = {{"video_share_time", "wait {0}"}};
    // Must be registered before rows are filled in the cooldown, because the grey material
    // compared below is built on this shader.
    eng::UiAssets::Current()->RegisterShader(UIUtils::kGrayShader);
    UIHallMail* dlg = nullptr;
    UILogsItem* row = OpenOnRow(dlg, "b1");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(UILogsItem::CheckShareTime(false)) << "never shared";
    ASSERT_TRUE(ui.ScrollTo(row->GameObject(), "_btnShare"));
    ASSERT_TRUE(ClickRowButton(ui, row->_btnShare->GameObject()));
    UIShareLogDialog* share = nullptr;
    ASSERT_TRUE(h.RunUntil([&] { return (share = mgr->Get<UIShareLogDialog>()) && share->IsShow(); }, 10));
    EXPECT_EQ(share->Id(), "b1");
    ASSERT_TRUE(ui.Click("UIShareLogDialog/inputField"));
    // The quotes are typed on purpose: they must arrive escaped in the request body, or the
    // message would end the JSON string early.
    ui.Type("look \"here\"");
    EXPECT_EQ(share->Typed(), "look \"here\"");
    ASSERT_TRUE(ui.Click("UIShareLogDialog/btnSend"));
    EXPECT_FALSE(share->IsShow()) << "the send closes at once";
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.shareBattleLog") == 1; }));
    EXPECT_EQ(net.Body("game.shareBattleLog"), R"({"id":"b1","message":"look \"here\""})");
    // The share time is stored once the server has answered, not on the press. Waiting for it to
    // leave "0" is what puts the cooldown in force for the checks that follow.
    ASSERT_TRUE(net.Pump([] { return eng::LocalSettings::Get().GetString(UILogsItem::kShareTimeKey) != "0"; }));

    // Within 1800 s: rows filled anew grey their share button, whose press shows the cooldown's tip and no dialog.
    // The send closed the mailbox too, so it is opened again (the scenario now answers the event's report only).
    EXPECT_FALSE(UILogsItem::CheckShareTime(false));
    dlg = OpenMail();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(net.Pump([&] { return (row = LogRow(dlg, "b3")) != nullptr; }));
    const auto* face = row->_btnShare->GameObject().GetComponent<eng::Image>();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(UIUtils::UIGreyMat(), nullptr);
    EXPECT_EQ(face->material(), UIUtils::UIGreyMat()) << "greyed";
    ASSERT_TRUE(ClickRowButton(ui, row->_btnShare->GameObject()));
    // rfind with position 0 tests for a prefix. The rest of the tip is the remaining time, which
    // depends on how long the test has run.
    EXPECT_EQ(UIPopupTips::tips().rfind("wait ", 0), 0u) << UIPopupTips::tips();
    h.RunFrames(3);
    share = mgr->Get<UIShareLogDialog>();
    EXPECT_FALSE(share && share->IsShow()) << "no dialog in the cooldown";
    EXPECT_EQ(net.Sent("game.shareBattleLog"), 1u);
}

TEST_F(UIHallMailRowsTest, TheShareCooldownReadsTheStoredServerTime) {
    const int64_t now = Utility::GetServerTime();
    struct Case {
        std::string stored;
        bool allowed;
    };
    // The cooldown ends at exactly 1800 seconds: a share 1800 s ago allows the next one, 1799 s
    // ago does not. A stored time in the future also blocks, and 5000000000 is more than 32 bits
    // can hold, so the difference has to be taken in 64 bits.
    const std::vector<Case> cases = {
        {"0", true},
        {std::to_string(now - 1800), true},
        {std::to_string(now - 1799), false},
        {std::to_string(now + 5000000000LL), false},  // beyond 32 bits of seconds from now
        {"soon", true},                               // not a number: read as 0
    };
    for (const Case& c : cases) {
        eng::LocalSettings::Get().SetString(UILogsItem::kShareTimeKey, c.stored);
        EXPECT_EQ(UILogsItem::CheckShareTime(false), c.allowed) << c.stored;
    }
}

TEST_F(UIHallMailRowsTest, AnUnreadableShareTimeWarnsOnce) {
    // Begins with digits on purpose: a parser that stops at the first other character would read
    // 12 and give no warning. The whole text has to be a number, otherwise it counts as 0 and
    // sharing is allowed.
    eng::LocalSettings::Get().SetString(UILogsItem::kShareTimeKey, "12x");
    eng::test::LogCapture log;
    EXPECT_TRUE(UILogsItem::CheckShareTime(false));
    EXPECT_TRUE(UILogsItem::CheckShareTime(false));
    size_t told = 0;
    for (const auto& [type, line] : log.Messages()) {
        // Filters by type and by the setting's name, so other lines logged meanwhile do not count.
        // Both calls above read the bad value, yet one warning is expected.
        told += type == eng::LogType::Warning && line.find("share_log_time") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(told, 1u);
}

TEST_F(UIHallMailRowsTest, OutsideAnAllianceSharingShowsItsTip) {
    UIHallMail* dlg = nullptr;
    UILogsItem* row = OpenOnRow(dlg, "b1");
    ASSERT_NE(row, nullptr);
    // An alliance id of 0 means the player belongs to none. It is changed after the row is open,
    // so the check has to happen on the press and not when the row is filled.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 0;
    ASSERT_TRUE(ui.ScrollTo(row->GameObject(), "_btnShare"));
    ASSERT_TRUE(ClickRowButton(ui, row->_btnShare->GameObject()));
    EXPECT_EQ(UIPopupTips::tips(), "T:video_share");
    h.RunFrames(3);
    EXPECT_EQ(mgr->Get<UIShareLogDialog>(), nullptr);
}

TEST_F(UIHallMailRowsTest, TheShareDialogWithoutItsDataCloses) {
    // Opened without the context that would name a report. Both outcomes are accepted, a dialog
    // already gone and one that is merely hidden, as long as none stays on screen.
    UIShareLogDialog* share = Open<UIShareLogDialog>();
    h.RunFrames(3);
    EXPECT_TRUE(share == nullptr || !share->IsShow());
}

TEST_F(UIHallMailRowsTest, RevengeAsksWhileProtectedAndStartsOnlyOnTheButton) {
    UIHallMail* dlg = nullptr;
    UILogsItem* row = OpenOnRow(dlg, "b2");
    ASSERT_NE(row, nullptr);
    Protect(3600);
    ASSERT_TRUE(ClickRowButton(ui, row->_btnFC->GameObject()));
    UIPopupBaseDialog* popup = nullptr;
    ASSERT_TRUE(
        h.RunUntil([&] { return (popup = UIPopupBaseDialog::Instance()) && popup->GameObject().ActiveSelf(); }, 10));
    EXPECT_EQ(popup->_txtTitle->text(), "T:warning_title");
    ASSERT_TRUE(ui.Click("UIPopupBaseDialog/btnClose"));
    // Gives a wrongly started battle time to send its request. It also outlasts the 500 ms in
    // which a second press on the revenge button is ignored, so the next press counts.
    Run(0.6);
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u) << "closing asks for nothing";

    ASSERT_TRUE(ClickRowButton(ui, row->_btnFC->GameObject()));
    ASSERT_TRUE(h.RunUntil([&] { return popup->GameObject().ActiveSelf(); }, 10));
    ASSERT_TRUE(ui.Click("UIPopupBaseDialog/btn0"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.enterBattle") == 1; }));
    // The report's id goes along as revengeId, which ties the battle to the report whose button
    // was pressed.
    EXPECT_EQ(net.Body("game.enterBattle"),
              R"({"arg":50002,"group":1,"revengeId":"b2","banditCardId":0,"campaignIntelligenceId":0})");
}

TEST_F(UIHallMailRowsTest, RevengeWithUnderASecondOfProtectionStartsAtOnceAtMostTwiceASecond) {
    UIHallMail* dlg = nullptr;
    UILogsItem* row = OpenOnRow(dlg, "b2");
    ASSERT_NE(row, nullptr);
    // Protection that ends at this very second leaves nothing to give up, so the press must start
    // the battle without the pop-up.
    Protect(0);
    ASSERT_TRUE(ClickRowButton(ui, row->_btnFC->GameObject()));
    ASSERT_TRUE(ClickRowButton(ui, row->_btnFC->GameObject()));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.enterBattle") >= 1; }));
    // Waits a little longer after the first request, so that one from the second press would have
    // shown up before the count is compared.
    Run(0.2);
    EXPECT_EQ(net.Sent("game.enterBattle"), 1u) << "the second press within 500 ms does nothing";
    // A pop-up that was never created and one that is inactive both give false here, so either
    // state passes.
    EXPECT_EQ(UIPopupBaseDialog::Instance() && UIPopupBaseDialog::Instance()->GameObject().ActiveSelf(), false);
}

TEST_F(UIHallMailRowsTest, TheReportMenuOffersTheAllianceOnlyWithOneAndItsEntriesAct) {
    UIHallMail* dlg = nullptr;
    UILogsItem* b2 = OpenOnRow(dlg, "b2");
    ASSERT_NE(b2, nullptr);
    // The entries are custom buttons, in order: visit, details and, with an opponent alliance, the alliance.
    const auto shown = [&] {
        size_t out = 0;
        // The menu keeps its buttons between openings, so those in use are the active ones.
        // Showing b2 needs three and b1 two, with the third button hidden and not removed.
        for (const auto& b : dlg->PopMenu()->CustomBtns()) {
            out += b && b->GameObject().ActiveInHierarchy() ? 1 : 0;
        }
        return out;
    };
    // Eve, the attacker of b2, has an alliance.
    ASSERT_TRUE(ClickRowButton(ui, b2->_btnEmpty->GameObject()));
    ASSERT_NE(dlg->PopMenu(), nullptr);
    EXPECT_EQ(shown(), 3u);
    dlg->PopMenu()->Hide();

    // Dan, whom I attacked in b1, has none; "btn_view" visits him.
    UILogsItem* b1 = ShowLogRow(dlg, "b1");
    ASSERT_NE(b1, nullptr);
    ASSERT_TRUE(ClickRowButton(ui, b1->_btnEmpty->GameObject()));
    EXPECT_EQ(shown(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto* label = dlg->PopMenu()->CustomBtns()[i]->GameObject().GetComponentInChildren<UILocalization>(true);
        ASSERT_NE(label, nullptr) << "entry " << i << " has its label";
        EXPECT_EQ(label->Key(), i == 0 ? "btn_view" : "btn_moreinfo");
    }
    // Created before the press, because an event fired while nothing listens would be missed.
    EventTap<CEvent::VisitPlayerEvent> visits;
    // The custom buttons stand one below the other, each pressed where a player sees it.
    ASSERT_TRUE(ui.Click(dlg->PopMenu()->CustomBtns()[0]->GameObject(), ""));
    ASSERT_TRUE(net.Pump([&] { return visits.Count<CEvent::VisitPlayerEvent>() == 1; }));
    EXPECT_NE(net.Body("game.getPlayerData").find(R"("player_id":50001)"), std::string::npos)
        << net.Body("game.getPlayerData");
    EXPECT_FALSE(Shown(&dlg->PopMenu()->GameObject())) << "an entry hides the menu";

    // "btn_moreinfo" opens the ranking dialog on Dan's id.
    ASSERT_TRUE(ClickRowButton(ui, b1->_btnEmpty->GameObject()));
    ASSERT_TRUE(ui.Click(dlg->PopMenu()->CustomBtns()[1]->GameObject(), ""));
    CGameUI* rank = nullptr;
    // Waits for the context as well as the dialog, since the player's id is read from it next. The
    // any_cast matches the exact type, so an id passed as a plain int would give null.
    ASSERT_TRUE(h.RunUntil([&] { return (rank = mgr->Get("UIRank")) != nullptr && rank->uicontext; }, 10));
    const auto* id = std::any_cast<int64_t>(&rank->uicontext->customContex);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(*id, 50001);
}

TEST_F(UIHallMailRowsTest, LostUnitCellsCapAHerosLevelAndShowTheBreakThrough) {
    UIHallMail* dlg = nullptr;
    UILogsItem* row = OpenOnRow(dlg, "b2");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->UnitCells().empty());
    EXPECT_TRUE(Shown(row->_txtEmptyTips)) << "nothing lost";
    // The report from the server has no losses, so a copy is given some and filled into the row by
    // hand.
    auto log = std::make_shared<CJsonBattleLog>(*row->Config());
    JCItemData hero;
    hero.type = static_cast<int32_t>(EType::TYPE_HERO);
    hero.id = 1001;
    // Levels above 200 are split: 205 reads "Lv.200" with a break-through badge of 5. The second
    // hero, at 150, stays below the cap and gets its plain level without the badge. The last entry
    // is not a hero, so its cell shows the number lost.
    hero.lev = 205;
    JCItemData young = hero;
    young.lev = 150;
    JCItemData unit;
    unit.type = 1;
    unit.id = 301;
    unit.number = 4;
    log->attacker_lost = {hero, young, unit};
    // Passing the row's own index keeps its place in the list, so only the report's content
    // changes.
    row->SetFillParam(AnyRef(log), row->Index());
    ASSERT_EQ(row->UnitCells().size(), 3u);
    EXPECT_FALSE(Shown(row->_txtEmptyTips));
    const UILogsItemUnit& top = *row->UnitCells()[0];
    EXPECT_EQ(top._txtCount->text(), "Lv.200");
    ASSERT_TRUE(top._imgBreak);
    EXPECT_TRUE(top._imgBreak->GameObject().ActiveSelf());
    const eng::SceneObject* badge = top._imgBreak->GameObject().FindChild("txtBreakLv");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetComponent<eng::Text>()->text(), "5");
    EXPECT_EQ(row->UnitCells()[1]->_txtCount->text(), "Lv.150");
    EXPECT_FALSE(row->UnitCells()[1]->_imgBreak->GameObject().ActiveSelf());
    EXPECT_EQ(row->UnitCells()[2]->_txtCount->text(), "4");
    EXPECT_FALSE(row->UnitCells()[2]->_imgBreak->GameObject().ActiveSelf());

    // The next report drops the cells of this one.
    auto none = std::make_shared<CJsonBattleLog>(*log);
    none->attacker_lost.clear();
    row->SetFillParam(AnyRef(none), row->Index());
    EXPECT_TRUE(row->UnitCells().empty());
    EXPECT_TRUE(Shown(row->_txtEmptyTips));
}

}  // namespace
}  // namespace wendle::test
