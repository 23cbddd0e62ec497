// The rating pop-up on its synthesised layout: the stars, the rate button against the local
// server, the reward tip, the in-app review and the input lock.
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "devserver/server/DevServer.h"
#include "engine/host/HostBridge.h"
#include "engine/routine/Routine.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "player/PlayerPorts.h"
#include "support/NetPump.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"
#include "ui/flow/UIPopupRate.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::test {
namespace {

// The program's lock: the player model's requests take the screen lock.
class RealLock final : public ScreenLockPort {
public:
    // Forwards to the same static lock that the tests read with IsLocked, so a lock taken by a
    // player request becomes visible to them.
    void AddLock(const std::string& key, float seconds) override { UIScreenLock::Add(key, seconds); }
    void RemoveLock(const std::string& key) override { UIScreenLock::Remove(key); }
};

// Connects the rating dialog to a fake host and, on request, to a local server. A test that
// expects traffic calls Serve before Open; a press on the rate button then travels to that server,
// where Sent counts it. The reply comes in while frames are pumped.
class UIPopupRateTest : public PopupTest {
protected:
    UIPopupRateTest() {
        UIPopupRate::RegisterClass();
        ScreenLockPort::Install(std::make_shared<RealLock>());
        eng::Host::Install(h.GetEngine(), host);
        for (const char* m : {"sendMessage", "addCustomEvent", "ReviewsSdkOpen"}) {
            host->Respond(m, eng::HostResult::Ok());
        }
    }
    // Parses the scenario, starts the server and logs in. It returns void because the ASSERT
    // macros leave the function without a value.
    void Serve(const char* scenario) {
        auto sc = devserver::ParseScenario(scenario);
        ASSERT_TRUE(sc) << sc.error();
        server = std::make_unique<devserver::DevServer>(std::move(*sc));
        std::string why;
        // The address is taken from the server after it has started, because port 0 leaves the
        // choice of a free port to the system.
        ASSERT_TRUE(server->Start(0, &why)) << why;
        GameConnector::Instance()->InitSvrAddrInfo(server->Url());
        bool done = false;
        GameConnector::Instance()->Login(false, "", [&](auto&) { done = true; });
        // The login answers through its callback while frames run, so this waits for it; a rating
        // pressed earlier could come before the connection is ready.
        ASSERT_TRUE(eng::test::PumpUntil(
            h, [&] { return done; }, 1200));
    }
    /// Runs `routine` on the routine engine; `*ended` turns true when it has run to its end.
    static void RunRoutine(eng::Routine routine, std::shared_ptr<bool> ended) {
        // The lambda is a coroutine, so the routine and the flag are passed as parameters, which
        // move into the coroutine's own frame. Captures would stay in the temporary lambda object,
        // which is gone once this statement ends while the coroutine may still be running.
        Global::coroutine()->Execute([](eng::Routine r, std::shared_ptr<bool> flag) -> eng::Routine {
            co_await std::move(r);
            *flag = true;
        }(std::move(routine), std::move(ended)));
    }
    // Starts the routine and waits for the dialog. The result of the wait is dropped on purpose:
    // if the dialog does not come, the returned pointer is null and the calling test asserts on
    // it.
    UIPopupRate* Open() {
        RunRoutine(UIPopupRate::ShowRateGame(), std::make_shared<bool>(false));
        (void)Until([] { return UIPopupRate::Instance() != nullptr; });
        return UIPopupRate::Instance();
    }
    // Counts the rating requests the server has received. The same key names both the request and
    // its lock; without a server the count is 0.
    size_t Sent() const {
        return server ? server->FramesOf(devserver::Direction::In, UIPopupRate::kLockKey).size() : 0;
    }
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 1200); }
    // The text and the AWARD style must match on the same message; the thanks in another style
    // does not count.
    static bool Thanked() {
        bool found = false;
        for (const auto& m : UIPopupMessage::AllMessages()) {
            found |= m->Msg == "T:high_opniona_text_4" && m->Style == EMessageTipsStyle::AWARD;
        }
        return found;
    }

    // Created by a member initialiser, which runs before the constructor's body, where the host is
    // already installed and given its replies.
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    std::unique_ptr<devserver::DevServer> server;
    eng::test::UiDriver ui{h};
};

TEST_F(UIPopupRateTest, ShowRateGameEndsInTheFrameTheDialogExists) {
    auto flag = std::make_shared<bool>(false);
    RunRoutine(UIPopupRate::ShowRateGame(), flag);
    const bool& ended = *flag;
    int seenAt = -1;
    int endedAt = -1;
    for (int i = 0; i < 320 && endedAt < 0; ++i) {
        h.RunFrames(1, kDt);
        // The dialog is looked for before the end is recorded, so both can fall in the same frame.
        // Seen in frame 12 and ended in frame 13 gives a difference of 1, the largest allowed.
        if (seenAt < 0 && UIPopupRate::Instance()) {
            seenAt = i;
        }
        if (ended) {
            endedAt = i;
        }
        EXPECT_TRUE(!ended || UIPopupRate::Instance()) << "never ends before the dialog exists";
    }
    // This has to come first: if neither happened, both values are -1 and their difference of 0
    // would pass the next check. An end that never came is caught by the assertion on the flag.
    ASSERT_GE(seenAt, 0);
    EXPECT_LE(endedAt - seenAt, 1) << "ends at the latest the frame after";
    ASSERT_TRUE(ended);
    UIPopupRate* p = UIPopupRate::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_EQ(p->RateValue(), 0);
    for (int i = 0; i < UIPopupRate::kStars; ++i) {
        EXPECT_TRUE(p->StarGrey(i)) << "no star chosen: all grey " << i;
    }
    ASSERT_TRUE(ui.Click("UIPopupRate/btnClose"));
    ASSERT_TRUE(Until([] { return UIPopupRate::Instance() == nullptr; })) << "closing disposes it";
}

TEST_F(UIPopupRateTest, EachStarColoursItselfAndTheOnesBefore) {
    UIPopupRate* p = Open();
    ASSERT_NE(p, nullptr);
    // Star names count from 0, so imgStar3 is the fourth star and gives a rating of 4.
    ASSERT_TRUE(ui.Click("UIPopupRate/imgStar3"));
    EXPECT_EQ(p->RateValue(), 4);
    ASSERT_TRUE(ui.Click("UIPopupRate/imgStar1"));
    EXPECT_EQ(p->RateValue(), 2);
    // Going down from 4 to 2 must also turn stars 2 and 3 grey again, not just leave star 4 grey.
    const bool grey[] = {false, false, true, true, true};
    for (int i = 0; i < UIPopupRate::kStars; ++i) {
        EXPECT_EQ(p->StarGrey(i), grey[i]) << i;
    }
    ASSERT_TRUE(ui.Click("UIPopupRate/imgStar4"));
    for (int i = 0; i < UIPopupRate::kStars; ++i) {
        EXPECT_FALSE(p->StarGrey(i)) << i;
    }
}

TEST_F(UIPopupRateTest, RatingWithoutAStarOnlyShowsTheTip) {
    // The server has no commands to answer but still records what arrives, so a request sent by
    // mistake would be seen.
    Serve(R"({"commands":{}})");
    UIPopupRate* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(ui.Click("UIPopupRate/btnRate"));
    EXPECT_EQ(UIPopupTips::tips(), "T:high_opniona_text_2");
    EXPECT_FALSE(Thanked());
    EXPECT_FALSE(UIScreenLock::IsLocked());
    // Gives a request sent by mistake half a second to arrive before the count is expected to be
    // 0.
    Run(0.5);
    EXPECT_EQ(Sent(), 0u);
    EXPECT_EQ(host->CallCount("ReviewsSdkOpen"), 0u);
}

TEST_F(UIPopupRateTest, RatingSendsUnderTheLockThanksAndOpensTheReviewOnlyForFiveStars) {
    // The replies are used up in order, one for each rating, so they must stay in step with the
    // cases below: a reward, a failure, then success without rewards.
    Serve(R"({"commands":{"game.iosSubmitScore":{"turns":[
        {"code":0,"data":{"rewards":[{"type":1,"id":1001,"number":5}]}},
        {"code":7},
        {"code":0,"data":{}}]}}})");
    struct Case {
        const char* what;
        const char* star;
        size_t reviews;  // in-app reviews opened so far
        bool rewardTip;  // the reply's rewards show
    };
    // The review counts add up over the rounds: 0 after three stars, 1 after five, and still 1
    // after the single star of the last round.
    const Case cases[] = {
        {"three stars, a reward", "imgStar2", 0, true},
        {"five stars, a failed reply", "imgStar4", 1, false},
        {"again, a reply without rewards", "imgStar0", 1, false},
    };
    UIPopupRate* p = Open();
    ASSERT_NE(p, nullptr);
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Old messages are cleared so that Thanked finds this round's message, and the tip is set
        // to a known text so that an unchanged tip shows that no reward was announced.
        UIPopupMessage::Clear(true);
        UIPopupTips::Show("before");
        ASSERT_TRUE(ui.Click(std::string("UIPopupRate/") + c.star));
        ASSERT_TRUE(ui.Click("UIPopupRate/btnRate"));
        ++sent;
        EXPECT_TRUE(Thanked());
        EXPECT_TRUE(UIScreenLock::IsLocked()) << "locked until the reply";
        // Checked before the reply is pumped in: the review follows from the chosen stars, so the
        // round whose reply fails has opened it too.
        EXPECT_EQ(host->CallCount("ReviewsSdkOpen"), c.reviews);
        ASSERT_TRUE(Pump([] { return !UIScreenLock::IsLocked(); })) << "the reply lifts the lock";
        EXPECT_EQ(Sent(), sent) << "one request per rating";
        if (c.rewardTip) {
            EXPECT_NE(UIPopupTips::tips(), "before");
            EXPECT_EQ(UIPopupTips::color(), UIPopupTips::kRewardColor);
        } else {
            EXPECT_EQ(UIPopupTips::tips(), "before");
        }
        EXPECT_EQ(UIPopupRate::Instance(), p) << "the dialog stays open";
        Run(0.1);  // the blocker goes
    }
}

TEST_F(UIPopupRateTest, TheNewAccountScenarioAnswersTheRatingWithItsReward) {
    std::ifstream file(eng::test::SourceDir() + "/testdata/server/scenario-new-account.json", std::ios::binary);
    const std::string scenario{std::istreambuf_iterator<char>(file), {}};
    // A file that cannot be opened reads as an empty string, so the test stops here with a clear
    // cause instead of in the scenario parser.
    ASSERT_FALSE(scenario.empty());
    Serve(scenario.c_str());
    UIPopupRate* p = Open();
    ASSERT_NE(p, nullptr);
    UIPopupTips::Show("before");
    ASSERT_TRUE(ui.Click("UIPopupRate/imgStar2"));
    ASSERT_TRUE(ui.Click("UIPopupRate/btnRate"));
    ASSERT_TRUE(Pump([] { return !UIScreenLock::IsLocked(); }));
    EXPECT_EQ(Sent(), 1u);
    EXPECT_NE(UIPopupTips::tips(), "before") << "the scenario's reward shows";
    EXPECT_EQ(UIPopupTips::color(), UIPopupTips::kRewardColor);
}

TEST_F(UIPopupRateTest, NoReplyStillLiftsTheLock) {
    // The lock is taken by hand under the dialog's key, and no frame runs before the last check.
    // So it is the handler, called with a null reply, that lifts the lock, not the 5 second limit.
    UIScreenLock::Add(UIPopupRate::kLockKey, 5);
    ASSERT_TRUE(UIScreenLock::IsLocked());
    UIPopupRate::_OnRate(nullptr);
    EXPECT_FALSE(UIScreenLock::IsLocked());
}

}  // namespace
}  // namespace wendle::test
