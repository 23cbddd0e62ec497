// The init state: it opens the splash dialog and goes on to the login once the splash is over.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStates.h"
#include "app/states/InitState.h"
#include "app/states/LoginState.h"
#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/FsmBase.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {
namespace {

// The observer notes the name of each state the machine enters, so one list shows both the order
// of the states and that a repeated event adds no entry.
TEST(InitStateTest, TheSplashsEndEntersTheLoginOnceAndALaterOneChangesNothing) {
    eng::test::EngineHarness h;
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::unique_ptr<Fsm> fsm = CreateGameFsm();
    std::vector<std::string> entered;
    eng::Subscription observer = FsmBase::AddStateObserver(
        [&](const IFsm&, const auto&, const auto& to) { entered.push_back(to.value_or("(none)")); });

    fsm->EnterState(InitState::Name());
    ASSERT_EQ(dialogs->Of("open").size(), 1u);
    EXPECT_EQ(dialogs->Of("open")[0].texts, std::vector<std::string>{"UIInit"});
    EXPECT_FALSE(dialogs->Of("open")[0].needwait);

    // The first finish event moves the machine to the login within the call, with no frame run in
    // between. The second finds the init state already left, so the list below stays at two names.
    CEventManager::FireEvent(EventSender(), CEvent::SplashFinishEvent{});
    EXPECT_TRUE(LoginState::IsInstanceActive());
    CEventManager::FireEvent(EventSender(), CEvent::SplashFinishEvent{});
    EXPECT_EQ(entered, (std::vector<std::string>{"InitState", "LoginState"}));

    // Not the current state: asking it for the login does nothing.
    InitState::Instance()->ToLogin();
    EXPECT_EQ(entered.size(), 2u);
}

TEST(InitStateTest, DelayFinishWaitsForTheStateAndOneFrameMore) {
    eng::test::EngineHarness h;
    (void)FakeDialogs::Install();
    std::unique_ptr<Fsm> fsm = CreateGameFsm();
    auto& runner = h.GetEngine().Get<eng::RoutineRunner>();
    (void)runner.Start(InitState::Instance()->DelayFinish());
    // The routine starts before the machine has entered any state, so these frames show that it
    // keeps waiting instead of failing or going on early.
    h.RunFrames(3);
    EXPECT_FALSE(LoginState::IsInstanceActive()) << "not active yet: it waits";
    fsm->EnterState(InitState::Name());
    // This frame lets the routine see the active state, and the next one carries out the change.
    // Merging the two would lose the check of the extra frame.
    h.Frame();
    EXPECT_FALSE(LoginState::IsInstanceActive()) << "one frame more";
    h.Frame();
    EXPECT_TRUE(LoginState::IsInstanceActive());
}

}  // namespace
}  // namespace wendle::test
