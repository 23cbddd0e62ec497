// The hall main view: the refreshes of its entry in their order, and the arrival pop-ups one after another.
#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BattleState.h"
#include "app/GameStates.h"
#include "app/HallMainState.h"
#include "app/HallState.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/MonthlyCardPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/RankMgrPort.h"
#include "app/ports/RedDotPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {
namespace {

using Log = std::vector<std::string>;

// The Log fakes all append to the one vector the fixture hands them, so calls made to different
// managers end up in a single list and their order against each other can be compared. A list per
// fake would lose that order.
struct LogTasks final : TaskMgrPort {
    explicit LogTasks(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void InitConfig() override { log->push_back("task config"); }
    void UpdateFestivalRedDot() override { log->push_back("festival red"); }
    bool CanShowDefendTargetFace() override { return defend; }
    std::shared_ptr<Log> log;
    bool defend = false;
};
struct LogRank final : RankMgrPort {
    explicit LogRank(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void InitAndUpdateRankData() override { log->push_back("rank"); }
    std::shared_ptr<Log> log;
};
struct LogChat final : ChatMgrPort {
    explicit LogChat(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void ReqHistoryMessage() override { log->push_back("chat history"); }
    std::shared_ptr<Log> log;
};
struct LogPayEvents final : PayEventMgrPort {
    explicit LogPayEvents(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void InitConfig() override { log->push_back("pay events"); }
    std::shared_ptr<Log> log;
};
struct LogMail final : MailMgrPort {
    explicit LogMail(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void UpdateMail() override { log->push_back("mail"); }
    std::shared_ptr<Log> log;
};
struct LogRedDots final : RedDotPort {
    explicit LogRedDots(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void CheckDefenseLog() override { log->push_back("defense log"); }
    std::shared_ptr<Log> log;
};
struct LogAlliance final : AlliancePort {
    explicit LogAlliance(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void UpdateAllianceData() override { log->push_back("alliance data"); }
    std::shared_ptr<Log> log;
};
struct FakeMonthCards final : MonthlyCardPort {
    bool due = false;
    bool CanShowMonthCardFace() override { return due; }
};
struct LogNian final : NianMgrPort {
    explicit LogNian(std::shared_ptr<Log> l) : log(std::move(l)) {}
    void UpdateRed() override { log->push_back("nian red"); }
    std::shared_ptr<Log> log;
};
struct LogPlayer final : PlayerModelPort {
    explicit LogPlayer(std::shared_ptr<Log> l) : log(std::move(l)) {}
    // A query, but it is logged too: the entry test expects it as the very first line, ahead of
    // the refreshes.
    bool PlayerExpUpdated() override {
        log->push_back("exp known?");
        return true;
    }
    // The type becomes part of the line, so a test can count one kind alone, as in "today done 4".
    void SetTodayDone(int32_t type) override { log->push_back("today done " + std::to_string(type)); }
    bool CanDoRateGame() override { return rateDue; }
    std::shared_ptr<Log> log;
    bool rateDue = false;
};
struct FakeGuide final : GuideMgrPort {
    // Tests that set 8 get UIPopupFreeVIP as the first pop-up; those that leave 16 never see it.
    int32_t flag = 16;
    bool hallGuide = false;
    bool IsHallGuide() override { return hallGuide; }
    int32_t NewPlayerGuideFlag() override { return flag; }
};
struct FakeFunctions final : FunctionMgrPort {
    // Stays 0 until the hall main screen is shown, which is how a test sees that the pop-up
    // sequence has not started.
    int updates = 0;
    void UpdateFunction() override { ++updates; }
};
struct FakeDailySign final : DailySignMgrPort {
    bool due = false;
    bool CanShowDailySignFace() override { return due; }
};
struct FakeCampaigns final : CampaignGatePort {
    int32_t pop = 0;
    int32_t GetCampaignShowPop() override { return pop; }
};
struct FakeActivities final : ActivityMgrPort {
    bool quib = false;
    bool awaiting = false;  ///< no activity-config reply yet
    bool CanShowQuibFace() override { return quib; }
    bool AwaitsActivityConfig() override { return awaiting; }
};
struct FakeCharge final : ChargeMgrPort {
    bool firstPay = false;
    // No value means the offer is not due. A value makes it due and reaches the dialog as its
    // tabIndex.
    std::optional<int32_t> sixPay;
    bool CanShowFirstPayFace() override { return firstPay; }
    void AddZRShowFirstPay() override { ++counted; }
    int counted = 0;
    std::optional<int32_t> CanShowSixPayFace() override { return sixPay; }
};

class HallMainStateTest : public ::testing::Test {
protected:
    // The sub-machine is created last, so whatever its creation or a first entry asks of these
    // ports is answered by a fake. Every offer starts as not due, and each test switches on just
    // the ones it needs.
    void SetUp() override {
        DialogsPort::Install(dialogs);
        TaskMgrPort::Install(tasks);
        RankMgrPort::Install(std::make_shared<LogRank>(log));
        ChatMgrPort::Install(std::make_shared<LogChat>(log));
        PayEventMgrPort::Install(std::make_shared<LogPayEvents>(log));
        MailMgrPort::Install(std::make_shared<LogMail>(log));
        RedDotPort::Install(std::make_shared<LogRedDots>(log));
        NianMgrPort::Install(std::make_shared<LogNian>(log));
        AlliancePort::Install(std::make_shared<LogAlliance>(log));
        MonthlyCardPort::Install(monthCards);
        PlayerModelPort::Install(player);
        GuideMgrPort::Install(guide);
        FunctionMgrPort::Install(functions);
        DailySignMgrPort::Install(dailySign);
        CampaignGatePort::Install(campaigns);
        ActivityMgrPort::Install(activities);
        ChargeMgrPort::Install(charge);
        online = CreateOnlineSubFsm();
    }
    // The machine goes first, so anything its states still call while they are destroyed meets an
    // installed fake.
    void TearDown() override {
        online.reset();
        AlliancePort::Install(nullptr);
        MonthlyCardPort::Install(nullptr);
    }
    /// The dialogs opened by name, in order.
    Log Opened() const {
        Log out;
        for (const auto& c : dialogs->Of("open")) {
            // The first text of an "open" call is the dialog's name. at() throws on a call without
            // texts, which fails the test instead of reading past the end.
            out.push_back(c.texts.at(0));
        }
        return out;
    }
    /// The player closes the open pop-up `name`; the next step is then reached within a few frames.
    void Close(const std::string& name) {
        dialogs->openUI.erase(name);
        h.RunFrames(3);
    }
    /// Arrives at the hall and shows the hall main screen.
    void Arrive() {
        // No frames run in here. The entry's own work is done on return, but the pop-ups start
        // only once the caller runs frames, so a test can still change its fakes after arriving.
        online->EnterState(HallState::Name());
        dialogs->openUI.insert(HallMainState::kHallMainUI);
        dialogs->shownUI.insert(HallMainState::kHallMainUI);
    }
    /// Lets every pop-up opened so far appear.
    void Appear() {
        // Opened() is the whole history, so names closed in earlier steps go back into openUI as
        // well. Only the name then given to Close is taken out, and that is the one the current
        // step waits for.
        for (const std::string& name : Opened()) {
            if (name != HallMainState::kHallMainUI) {
                dialogs->openUI.insert(name);
            }
        }
        h.RunFrames(3);
    }

    eng::test::EngineHarness h;
    // Must stay above the fakes that take it, since members are initialised in the order of their
    // declaration.
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<LogTasks> tasks = std::make_shared<LogTasks>(log);
    std::shared_ptr<LogPlayer> player = std::make_shared<LogPlayer>(log);
    std::shared_ptr<FakeGuide> guide = std::make_shared<FakeGuide>();
    std::shared_ptr<FakeFunctions> functions = std::make_shared<FakeFunctions>();
    std::shared_ptr<FakeDailySign> dailySign = std::make_shared<FakeDailySign>();
    std::shared_ptr<FakeMonthCards> monthCards = std::make_shared<FakeMonthCards>();
    std::shared_ptr<FakeCampaigns> campaigns = std::make_shared<FakeCampaigns>();
    std::shared_ptr<FakeActivities> activities = std::make_shared<FakeActivities>();
    std::shared_ptr<FakeCharge> charge = std::make_shared<FakeCharge>();
    // Declared last and so destroyed first, before the fakes and the engine harness, should it
    // still exist by then.
    std::unique_ptr<StackFsm> online;
};

TEST_F(HallMainStateTest, TheEntryRefreshesTheManagersInItsOrder) {
    online->EnterState(HallState::Name());
    // No frame has run, so the entry does all of this inside EnterState. The list is compared
    // whole: a refresh that is added, dropped or swapped fails here.
    EXPECT_EQ(*log, (Log{"exp known?", "task config", "rank", "chat history", "pay events", "mail", "defense log",
                         "alliance data", "nian red", "festival red"}));
    EXPECT_EQ(Opened(), Log{"UIHallMain"});
    // The flag is already up although no pop-up has opened yet.
    EXPECT_TRUE(HallMainState::havePopupShow());
}

TEST_F(HallMainStateTest, ThePopUpsWaitForTheScreenAndEachForThePreviousToCloseAndTheOnceBlockRunsOncePerRun) {
    // Everything the steps below need is due from the start, so their order comes from the
    // sequence and not from the moment an offer turns up.
    guide->flag = 8;
    dailySign->due = true;
    campaigns->pop = 5;
    activities->quib = true;
    tasks->defend = true;
    charge->sixPay = 2;
    monthCards->due = true;
    online->EnterState(HallState::Name());
    h.RunFrames(5);
    EXPECT_EQ(functions->updates, 0) << "the hall main screen is not shown yet";
    EXPECT_EQ(Opened(), Log{"UIHallMain"});

    dialogs->openUI.insert(HallMainState::kHallMainUI);
    dialogs->shownUI.insert(HallMainState::kHallMainUI);
    h.RunFrames(3);
    EXPECT_EQ(functions->updates, 1);
    const Log steps = {"UIPopupFreeVIP",  "UISixPayDialogNew", "UIFaceMonthCard",        "UIDailySignDialog",
                       "UICampaignPopUp", "UIFaceQuib",        "UIOperationDefendTarget"};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i]);
        // Opened() holds the main screen plus i + 1 pop-ups: 2 names at i = 0 and 8 at i = 6.
        ASSERT_EQ(Opened().size(), i + 2);
        EXPECT_EQ(Opened().back(), steps[i]);
        // The dialog has been asked for but is not in openUI yet. The sequence must take that as
        // an open under way, not as a closed dialog.
        h.RunFrames(3);
        EXPECT_EQ(Opened().size(), i + 2) << "nothing more before this one has appeared and closed";
        Appear();
        EXPECT_EQ(Opened().size(), i + 2) << "nor while it is open";
        EXPECT_TRUE(HallMainState::havePopupShow());
        Close(steps[i]);
    }
    EXPECT_FALSE(HallMainState::havePopupShow());
    // Index 0 is the main screen, so steps[n] is found at n + 1: the six-pay dialog at 2, the
    // campaign at 5 and the defend target at 7.
    const auto sixPay = dialogs->Of("open")[2];
    ASSERT_TRUE(sixPay.context);
    EXPECT_EQ(sixPay.context->tabIndex, 2) << "the six-pay offer on its product";
    // The two fives are unrelated: the index is the campaign's place in the list, the expected
    // value is the one given to campaigns->pop. any_cast throws if the context holds another type
    // than int32_t.
    EXPECT_EQ(std::any_cast<int32_t>(dialogs->Of("open")[5].context->customContex), 5);
    const auto defend = dialogs->Of("open")[7];
    EXPECT_EQ(defend.texts[0], "UIOperationDefendTarget");
    EXPECT_TRUE(defend.needwait) << "the defend target opens behind the waiting screen";
    ASSERT_TRUE(defend.context);
    EXPECT_EQ(defend.context->tabIndex, 0);
    EXPECT_EQ(std::count(log->begin(), log->end(), "today done 2"), 1);
    EXPECT_EQ(std::count(log->begin(), log->end(), "today done 4"), 1);

    // A second arrival runs up to the channel's offers only.
    online->EnterState(BattleState::Name());
    EXPECT_FALSE(HallMainState::havePopupShow());
    dialogs->calls.clear();
    // With 8 the free VIP pop-up would be due again. The other offers are left due on purpose, so
    // the lone main screen below shows that they are not repeated in the same run.
    guide->flag = 16;
    Arrive();
    h.RunFrames(3);
    EXPECT_EQ(Opened(), Log{"UIHallMain"});
    EXPECT_FALSE(HallMainState::havePopupShow());
}

TEST_F(HallMainStateTest, OnTheRussianStoreADueRatingComesBeforeTheOffersAndOnAZrChannelTheOfferIsCounted) {
    auto host = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), host);
    // Must be in place before Arrive, because both the rating and the counted offer of this test
    // depend on the channel reply.
    host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("googleru,ZR")));
    player->rateDue = true;
    // Stays true for the whole test, so two separate steps find the first-pay offer due and the
    // dialog appears twice in the expected list.
    charge->firstPay = true;
    dailySign->due = true;
    Arrive();
    const Log steps = {"UIPopupRate", "UIFirstPayDialog", "UIFirstPayDialog", "UIDailySignDialog"};
    for (size_t i = 0; i < steps.size(); ++i) {
        // Traced by index, as the name UIFirstPayDialog would not tell its two steps apart.
        SCOPED_TRACE(i);
        h.RunFrames(3);
        ASSERT_EQ(Opened().size(), i + 2);
        EXPECT_EQ(Opened().back(), steps[i]);
        Appear();
        Close(steps[i]);
    }
    EXPECT_EQ(charge->counted, 1) << "only the channel's own offer counts a chance";
}

TEST_F(HallMainStateTest, ARunningHallGuideStopsThePopUpsAfterTheFreeVip) {
    guide->flag = 8;
    guide->hallGuide = true;
    // Gives the once block something to show, so that its absence below proves the guide stopped
    // the sequence.
    dailySign->due = true;
    Arrive();
    h.RunFrames(3);
    EXPECT_EQ(Opened(), (Log{"UIHallMain", "UIPopupFreeVIP"}));
    Appear();
    Close("UIPopupFreeVIP");
    EXPECT_EQ(Opened(), (Log{"UIHallMain", "UIPopupFreeVIP"}));
    EXPECT_FALSE(HallMainState::havePopupShow());
    EXPECT_TRUE(HallMainState::Instance()->IsCanShowPop()) << "the once block is left for a later arrival";
}

TEST_F(HallMainStateTest, StopHallFaceEndsThePopUpsWithTheFlagKeptUntilTheHallIsLeft) {
    monthCards->due = true;
    dailySign->due = true;
    // Together with the sign-in this leaves two later steps due, so a sequence that went on would
    // show itself after the close.
    campaigns->pop = 5;
    Arrive();
    h.RunFrames(3);
    ASSERT_EQ(Opened().back(), "UIFaceMonthCard");
    Appear();
    // The month card's skip button stops the sequence.
    CEventManager::FireEvent(EventSender(this), CEvent::StopHallFace{});
    Close("UIFaceMonthCard");
    EXPECT_EQ(Opened().back(), "UIFaceMonthCard") << "no daily sign-in or later pop-up follows";
    // A sequence that runs to its end lowers the flag; one that was stopped leaves it up until the
    // hall's main view is left.
    EXPECT_TRUE(HallMainState::havePopupShow());

    online->EnterState(BattleState::Name());
    EXPECT_FALSE(HallMainState::havePopupShow());
    EXPECT_EQ(dialogs->Of("dispose").back().texts, Log{"UIHallMain"});
}

TEST_F(HallMainStateTest, AFaceWhoseOpenEndsWithoutAnInstanceEndsItsStepWhileAHiddenFaceKeepsTheSequenceWaiting) {
    monthCards->due = true;
    dailySign->due = true;
    activities->quib = true;
    Arrive();
    h.RunFrames(3);
    ASSERT_EQ(Opened().back(), "UIFaceMonthCard");
    // Ten frames without the face reaching openUI: as long as its name is in loadingUI the step
    // does not give up.
    h.RunFrames(10);
    ASSERT_EQ(Opened().back(), "UIFaceMonthCard") << "waits while the open is under way";

    dialogs->loadingUI.erase("UIFaceMonthCard");  // the open failed, or the face went at once
    // The face is now neither loading nor open, which ends its step just as a normal close would.
    h.RunFrames(3);
    ASSERT_EQ(Opened().back(), "UIDailySignDialog");

    dialogs->openUI.insert("UIDailySignDialog");  // open, but hidden
    // The name is in openUI but not in shownUI. The step goes by being open, so hiding a face does
    // not let the next one in.
    h.RunFrames(10);
    EXPECT_EQ(Opened().back(), "UIDailySignDialog") << "a hidden face is not finished";
    EXPECT_TRUE(HallMainState::havePopupShow());
    Close("UIDailySignDialog");
    EXPECT_EQ(Opened().back(), "UIFaceQuib");
}

TEST_F(HallMainStateTest, TheDailySignInWaitsForTheFirstActivityConfigsAndOpensOnceBehindTheWaitingScreen) {
    activities->awaiting = true;
    activities->quib = true;
    Arrive();
    // 0.3 s is far below the 5.0 s bound on this wait, so the step is still waiting and has not
    // been skipped.
    h.RunFor(0.3);
    EXPECT_EQ(Opened(), Log{"UIHallMain"}) << "the sign-in step waits for the configs";
    // The configs come: the sign-in activity reads open from now on.
    activities->awaiting = false;
    // Becomes due only after the wait began. A step that had read it before waiting would miss the
    // sign-in.
    dailySign->due = true;
    h.RunFrames(3);
    ASSERT_EQ(Opened(), (Log{"UIHallMain", "UIDailySignDialog"}));
    EXPECT_TRUE(dialogs->Of("open").back().needwait) << "the calendar opens behind the waiting screen";
    EXPECT_EQ(std::count(log->begin(), log->end(), "today done 4"), 1);
    Appear();
    Close("UIDailySignDialog");
    // The full list is compared, so a second calendar anywhere in it would fail.
    EXPECT_EQ(Opened(), (Log{"UIHallMain", "UIDailySignDialog", "UIFaceQuib"})) << "the calendar opened once";
}

TEST_F(HallMainStateTest, WithoutAnActivityConfigReplyTheSignInIsSkippedAfterTheBoundAndLaterFacesStillShow) {
    // Never set back to false in this test, so only the time limit can end the wait.
    activities->awaiting = true;
    campaigns->pop = 5;
    activities->quib = true;
    Arrive();
    const double bound = HallMainState::Settings::Current().activityConfigWait;
    // Pins the setting, while the run times below are derived from it.
    EXPECT_EQ(bound, 5.0);
    const auto opened = [this](const char* name) {
        // Kept in a local because begin and end must come from one vector, and each call of
        // Opened() returns a new one.
        const Log all = Opened();
        return std::count(all.begin(), all.end(), name);
    };
    // With a bound of 5.0 this stops at 4.8 s, and the 0.4 s further down reaches 5.2 s, so the
    // limit is crossed with 0.2 s to spare on either side.
    h.RunFor(bound - 0.2);
    EXPECT_EQ(opened("UICampaignPopUp"), 0) << "still within the bound";
    h.RunFor(0.4);
    ASSERT_EQ(Opened().back(), "UICampaignPopUp");
    EXPECT_EQ(opened("UIDailySignDialog"), 0);
    // The skipped sign-in is not marked as done for today either.
    EXPECT_EQ(std::count(log->begin(), log->end(), "today done 4"), 0);
    Appear();
    Close("UICampaignPopUp");
    EXPECT_EQ(Opened().back(), "UIFaceQuib");
}

}  // namespace
}  // namespace wendle::test
