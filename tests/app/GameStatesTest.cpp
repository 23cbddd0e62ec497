// The game-state kinds: which machine each state lands in, and the machines' default states.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStates.h"
#include "app/states/InitState.h"
#include "app/states/LoginState.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Checks which states each machine is built with, in which order, and where it starts. This helper
// turns a machine's states into a list of names, so that one comparison covers membership, order
// and count.
std::vector<std::string> Names(const IFsm& fsm) {
    std::vector<std::string> out;
    for (IFsmState* s : fsm.AllStates()) {
        out.push_back(s->StateName());
    }
    return out;
}

TEST(GameStatesTest, TheGameMachineHoldsTheFourGameStatesAndEntersNone) {
    eng::test::EngineHarness h;
    std::unique_ptr<Fsm> fsm = CreateGameFsm();
    EXPECT_EQ(Names(*fsm), (std::vector<std::string>{"InitState", "LoginState", "OnlineState", "LogoutState"}));
    // Building the machine must not enter a state; that is left to whoever starts the game.
    EXPECT_EQ(fsm->CurrentState(), nullptr);
    EXPECT_EQ(fsm->GetState<InitState>(), InitState::Instance()) << "each state is its class's singleton";
    EXPECT_FALSE(InitState::IsInstanceActive());
    ASSERT_NE(LoginState::Instance(), nullptr);
    ASSERT_NE(LoginState::Instance()->Fsm(), nullptr) << "the login state builds its sub-machine once made";
    // The sub-machine exists but is empty, the same result the login row gives in the table below.
    EXPECT_TRUE(LoginState::Instance()->Fsm()->AllStates().empty()) << "no state has the login kind";
}

// Each sub-machine holds its kind's states, and going back from an empty history reaches its
// default state (or nothing for a machine without one).
TEST(GameStatesTest, SubMachinesHoldTheirKindAndStartInTheirDefaultState) {
    struct Case {
        const char* machine;
        std::unique_ptr<StackFsm> (*make)();
        std::vector<std::string> states;
        // Empty for a machine without a default state. It serves both as the expected result of
        // going back and as the expected current name.
        std::optional<std::string> first;
    };
    const Case cases[] = {
        {"online",
         &CreateOnlineSubFsm,
         {"HallState", "BattleState", "SLGState", "AllianceCityState", "VisitPlayerState", "LevelEditingState",
          "NewPlayerGuideState", "BattleEditorState", "DeployHeroArenaState"},
         "HallState"},
        {"hall", &CreateHallSubFsm, {"HallMainState"}, "HallMainState"},
        {"battle", &CreateBattleSubFsm, {"BattleLoadingState", "BattleRunState", "BattleEndState"}, std::nullopt},
        {"login", &CreateLoginSubFsm, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        // A new harness for each row keeps state singletons from one machine out of the next. It
        // is declared before the machine and so is destroyed after it.
        eng::test::EngineHarness h;
        std::unique_ptr<StackFsm> fsm = c.make();
        EXPECT_EQ(Names(*fsm), c.states);
        EXPECT_EQ(fsm->CurrentState(), nullptr);
        // With no history, going back reports success just when there is a default state to enter:
        // true for the online and hall machines, false for battle and login.
        EXPECT_EQ(fsm->GoBack(), c.first.has_value());
        EXPECT_EQ(fsm->CurrentStateName(), c.first);
    }
}

}  // namespace
}  // namespace wendle::test
