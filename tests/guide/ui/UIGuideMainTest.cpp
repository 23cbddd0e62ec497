// The tutorial's main screen on its synthesised layout: the guide page it attaches by phase, the exposed parts, the
// store badge and the guest's way out to an account login.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CCoroutineEngine.h"
#include "app/GameStates.h"
#include "app/Global.h"
#include "app/NewPlayerGuideState.h"
#include "app/OnlineState.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "guide/ui/UIGuideMain.h"
#include "guide/ui/UINewPlayerGuide.h"
#include "guide/ui/UINewPlayerGuide2.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIAttach.h"
#include "ui/shared/UIHallMainRedItem.h"

namespace wendle::test {
namespace {

// Opens the tutorial's main screen in chosen phases and checks the guide page attached to it, the
// parts it exposes, the store badge and the guest's logout. Most tests set the guide type and
// phase flags on the shared manager first and then run `ShowGuide` as a routine, because the page
// is chosen from them. Fakes for the building count, the battle world and the battle sessions
// count calls, so the tests can tell one clean-up from two. The last test also enters the real
// tutorial state, to see what its leave does and that it runs once.
struct Buildings final : BuildingGatePort {
    int32_t canBuild = 0;
    int recounts = 0;
    int32_t GetCanBuildTotalCnt(bool bReCount) override {
        recounts += bReCount ? 1 : 0;
        return canBuild;
    }
};

/// Counts what the tutorial state's leave destroys.
struct CountBattles final : BattleWorldPort {
    int destroys = 0;
    int clears = 0;
    // Keeps the argument of each call in order, so both the number of calls and their values can
    // be compared.
    std::vector<bool> pauses;
    void Destroy() override { ++destroys; }
    void ClearAll() override { ++clears; }
    void PauseGame(bool run) override { pauses.push_back(run); }
};

struct CountSessions final : BattleMgrPort {
    int clears = 0;
    void Clear() override { ++clears; }
};

class UIGuideMainTest : public PopupTest {
protected:
    // The screen and both pages are registered, as the phase decides which page is needed. Host
    // answers that only a guest needs are added by the guest tests themselves, before they open
    // the screen.
    UIGuideMainTest() {
        UIGuideMain::RegisterClass();
        UINewPlayerGuide::RegisterClass();
        UINewPlayerGuide2::RegisterClass();
        BuildingGatePort::Install(buildings);
        eng::Host::Install(h.GetEngine(), host);
        for (const char* m : {"doLogout", "addCustomEvent", "sendMessage"}) {
            host->Respond(m, eng::HostResult::Ok());
        }
    }
    // Clears the battle ports too, though a single test installs them. Doing it here covers a test
    // that stops early at a failed ASSERT.
    ~UIGuideMainTest() override {
        BuildingGatePort::Install(nullptr);
        BattleWorldPort::Install(nullptr);
        BattleMgrPort::Install(nullptr);
    }
    /// Runs `routine` on the routine engine; `*ended` turns true when it has run to its end.
    static void RunRoutine(eng::Routine routine, std::shared_ptr<bool> ended) {
        // Both values go in as parameters, so they live in the coroutine's frame; captures would
        // be lost with the temporary lambda while the routine is still waiting.
        Global::coroutine()->Execute([](eng::Routine r, std::shared_ptr<bool> flag) -> eng::Routine {
            co_await std::move(r);
            *flag = true;
        }(std::move(routine), std::move(ended)));
    }
    /// Runs `ShowGuide` to its end; the frames from the screen's appearance to the end.
    int ShowGuideFrames() {
        auto ended = std::make_shared<bool>(false);
        RunRoutine(UIGuideMain::ShowGuide(), ended);
        int seenAt = -1;
        int endedAt = -1;
        // Stops when the routine ends or after 320 frames. A screen first seen in frame 4 and an
        // end in frame 5 give 1. If either never happens its number stays -1, and the checks below
        // fail before the difference means anything.
        for (int frame = 1; frame <= 320 && endedAt < 0; ++frame) {
            h.Frame(kDt);
            if (seenAt < 0 && UIGuideMain::Instance()) {
                seenAt = frame;
            }
            if (*ended) {
                endedAt = frame;
            }
        }
        EXPECT_GT(seenAt, 0);
        EXPECT_GT(endedAt, 0);
        return endedAt - seenAt;
    }
    // The flag is a set of bits cast to the enum, so combinations such as 16 | 32 = 48 can be
    // passed. Both values stay in the shared manager, so each test sets them before opening the
    // screen.
    static void SetPhase(int32_t guideType, int32_t flag) {
        GuideMgr::Instance()->GuideType = guideType;
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(flag);
    }

    std::shared_ptr<Buildings> buildings = std::make_shared<Buildings>();
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    eng::test::UiDriver ui{h};
};

TEST_F(UIGuideMainTest, PastTheNewPlayerPhasesNothingIsAttached) {
    // Neither 8 nor 48 shares a bit with 1 and 3, the flags that bring up a page in the next test.
    for (int32_t flag : {8, 16 | 32}) {
        SCOPED_TRACE(flag);
        SetPhase(0, flag);
        const int frames = ShowGuideFrames();
        EXPECT_GE(frames, 1) << "one more frame after the screen exists";
        EXPECT_LE(frames, 2);
        EXPECT_EQ(UIGuideMain::GuideAttach(), nullptr);
        // The screen must be gone before the next flag: the frame count starts when an instance is
        // seen, and an old one would be seen in the very first frame.
        UIGuideMain::Instance()->Dispose();
        Run(0.1);
    }
}

TEST_F(UIGuideMainTest, TheNewBattleGetsTheSecondPageAndTheRecaptureTheFirst) {
    struct Case {
        int32_t guideType, flag;
        bool second;
    };
    // Type 1 with flag 3 expects the second page, type 0 with flag 1 the first.
    for (const Case& c : {Case{1, 3, true}, Case{0, 1, false}}) {
        SCOPED_TRACE(c.second ? "new battle" : "recapture");
        SetPhase(c.guideType, c.flag);
        auto ended = std::make_shared<bool>(false);
        RunRoutine(UIGuideMain::ShowGuide(), ended);
        // The page is read after the routine has ended, not when the screen appears, so the
        // attaching is over by then.
        ASSERT_TRUE(Until([&] { return *ended; }));
        UIAttach* page = UIGuideMain::GuideAttach();
        ASSERT_NE(page, nullptr);
        // Both casts are checked, so a page that passed as both classes would fail one of the two
        // lines.
        EXPECT_EQ(dynamic_cast<UINewPlayerGuide2*>(page) != nullptr, c.second);
        EXPECT_EQ(dynamic_cast<UINewPlayerGuide*>(page) != nullptr, !c.second);
        auto* guidePage = dynamic_cast<NewPlayerGuidePage*>(page);
        ASSERT_NE(guidePage, nullptr);
        EXPECT_NE(guidePage->GoContainer(), nullptr) << "the page's layout holds its step container";
        UIGuideMain* screen = UIGuideMain::Instance();
        ASSERT_NE(screen, nullptr);
        // Compares the parent object itself, so a page attached elsewhere in the screen does not
        // pass.
        EXPECT_EQ(page->GameObject().parent(), screen->GameObject().FindChild("goGuideNode"))
            << "attached under the guide node";
        screen->Dispose();
        Run(0.1);
        EXPECT_EQ(UIGuideMain::Instance(), nullptr);
    }
}

TEST_F(UIGuideMainTest, ThePartsAreTheLayoutsAndTheStoreBadgeCountsWhatCanBeBuilt) {
    SetPhase(0, 8);
    (void)ShowGuideFrames();
    UIGuideMain* screen = UIGuideMain::Instance();
    ASSERT_NE(screen, nullptr);
    eng::SceneObject& root = screen->GameObject();
    EXPECT_EQ(screen->GoFightButton(), root.FindChild("btnFight")) << "the object, not the button";
    EXPECT_EQ(screen->GoHomeButton(), root.FindChild("btnHome"));
    EXPECT_EQ(screen->GoStoreButton(), root.FindChild("btnShop"));
    EXPECT_EQ(screen->GoRefreshButton(), root.FindChild("btnRefresh"));
    EXPECT_EQ(screen->GoPlayerInfo(), root.FindChild("goPlayerInfo"));
    ASSERT_NE(screen->GoBuildingFun(), nullptr);
    EXPECT_FALSE(screen->GoBuildingFun()->ActiveSelf()) << "the action bar starts hidden";

    // Also prepares the next step: the badge and its number are built while the button is hidden,
    // and are complete before the first call that shows it.
    screen->ShowStoreButton(false);
    EXPECT_FALSE(screen->GoStoreButton()->ActiveSelf());
    // The badge lives inside the store button, with its number below it.
    eng::SceneObject* badge = eng::SceneObject::Create("imgRed", screen->GoStoreButton());
    auto* item = badge->AddComponent<UIHallMainRedItem>();
    eng::SceneObject* num = eng::SceneObject::Create("txtNum", badge);
    auto* txt = num->AddComponent<eng::Text>();
    // Zero comes first to show the badge hidden, then 3 brings it back. The text is read after the
    // loop and so belongs to the 3.
    for (int32_t n : {0, 3}) {
        SCOPED_TRACE(n);
        buildings->canBuild = n;
        screen->ShowStoreButton(true);
        EXPECT_TRUE(screen->GoStoreButton()->ActiveSelf());
        EXPECT_EQ(item->RedCnt(), n);
        EXPECT_EQ(badge->ActiveSelf(), n > 0);
    }
    EXPECT_EQ(txt->text(), "3");
    // The total for the whole test, with the screen's opening and the hidden button included: the
    // two calls with true account for it.
    EXPECT_EQ(buildings->recounts, 2);
    screen->ShowFunBtn(1, "t", "c");  // without the action bar's logic: nothing
}

TEST_F(UIGuideMainTest, AGuestSeesTheLoginCornerAndTwoQuickTapsLogOutOnce) {
    host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google")));
    host->Respond("doGetChannelConfig", eng::HostResult::Ok(std::string("{}")));
    SetPhase(0, 8);
    (void)ShowGuideFrames();
    UIGuideMain* screen = UIGuideMain::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GoGuest(), nullptr);
    EXPECT_TRUE(screen->GoGuest()->ActiveSelf()) << "a guest";
    // The list may already hold logouts, so the test compares against its size at this point
    // rather than against zero.
    const size_t before = OnlineState::CreateInstance()->Logouts().size();
    // The second tap comes 0.1 s after the first, well within the 0.25 s delay, so it meets a
    // logout that is pending but not yet made.
    screen->_OnClickGoLogin();
    Run(0.1);
    screen->_OnClickGoLogin();
    EXPECT_TRUE(screen->GoingToLogin());
    EXPECT_EQ(OnlineState::Instance()->Logouts().size(), before) << "not before 0.25 s";
    ASSERT_TRUE(Until([] { return UIGuideMain::Instance() == nullptr; })) << "the screen goes for good";
    // Gives a second logout time to turn up before the count is taken.
    Run(0.5);
    const auto& logouts = OnlineState::Instance()->Logouts();
    ASSERT_EQ(logouts.size(), before + 1) << "one logout";
    EXPECT_EQ(logouts.back(), std::make_tuple(true, true, false, false));
}

TEST_F(UIGuideMainTest, TheGuestsWayOutLeavesTheTutorialStateOnceWithTheLogoutsLeave) {
    host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google")));
    host->Respond("doGetChannelConfig", eng::HostResult::Ok(std::string("{}")));
    auto world = std::make_shared<CountBattles>();
    auto sessions = std::make_shared<CountSessions>();
    // The counting ports go in before the state is entered, so whatever the state does to them
    // from then on is recorded.
    BattleWorldPort::Install(world);
    BattleMgrPort::Install(sessions);
    std::unique_ptr<StackFsm> online = CreateOnlineSubFsm();
    // Enters the real state, as its leave is what clears the battle; without an active state the
    // tap would have nothing to leave.
    online->EnterState(NewPlayerGuideState::Name());
    ASSERT_TRUE(NewPlayerGuideState::IsInstanceActive());
    SetPhase(0, 8);
    (void)ShowGuideFrames();
    UIGuideMain* screen = UIGuideMain::Instance();
    ASSERT_NE(screen, nullptr);
    screen->_OnClickGoLogin();
    // No frame has run since the tap, so these checks prove that the clean-up happens inside the
    // click itself and does not wait for the delayed logout.
    EXPECT_EQ(world->pauses, std::vector<bool>{true});
    EXPECT_EQ(world->clears, 1) << "the battle's entities go at once";
    EXPECT_EQ(world->destroys, 1) << "the state's leave runs at the tap";
    EXPECT_EQ(sessions->clears, 1);
    ASSERT_TRUE(Until([] { return UIGuideMain::Instance() == nullptr; }));
    // The logout's state change leaves the state again: nothing more goes.
    online->LeaveCurrentState();
    EXPECT_FALSE(NewPlayerGuideState::IsInstanceActive());
    EXPECT_EQ(world->destroys, 1);
    EXPECT_EQ(sessions->clears, 1);
}

}  // namespace
}  // namespace wendle::test
