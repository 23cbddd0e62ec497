// The hall state on the online sub-machine: its default state, its leave and the window the hall reopens.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BattleState.h"
#include "app/GameStates.h"
#include "app/HallMainState.h"
#include "app/HallState.h"
#include "app/ports/FeatureGatePorts.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {
namespace {

/// The functions jumped to, in order.
class LogFunctions final : public FunctionMgrPort {
public:
    void JumpFunc(int32_t funcID, const std::vector<std::any>& args) override {
        jumps.push_back(funcID);
        argCounts.push_back(args.size());
    }
    std::vector<int32_t> jumps;
    std::vector<size_t> argCounts;
};

class HallStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogsPort::Install(dialogs_);
        FunctionMgrPort::Install(functions_);
        online_ = CreateOnlineSubFsm();
    }
    void TearDown() override {
        online_.reset();
        DialogsPort::Install(nullptr);
        FunctionMgrPort::Install(nullptr);
    }
    /// The names of the dialogs opened by name, in order.
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs_->calls) {
            if (c.kind == "open") {
                out.push_back(c.texts.at(0));
            }
        }
        return out;
    }

    eng::test::EngineHarness h_;
    std::shared_ptr<FakeDialogs> dialogs_ = std::make_shared<FakeDialogs>();
    std::shared_ptr<LogFunctions> functions_ = std::make_shared<LogFunctions>();
    std::unique_ptr<StackFsm> online_;
};

TEST_F(HallStateTest, EnteringTheHallEntersItsMainViewWhichOpensTheHallMainScreenAndLeavingEmptiesIt) {
    online_->EnterState(HallState::Name());
    HallState* hall = HallState::Instance();
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(hall->Fsm(), nullptr) << "the hall builds its sub-machine once made";
    EXPECT_TRUE(HallMainState::IsInstanceActive());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHallMain"}));
    EXPECT_TRUE(HallMainState::havePopupShow());

    online_->EnterState(BattleState::Name());
    EXPECT_FALSE(HallState::IsInstanceActive());
    EXPECT_FALSE(HallMainState::IsInstanceActive()) << "the hall's leave empties its sub-machine";
    EXPECT_EQ(hall->Fsm()->CurrentState(), nullptr);
    EXPECT_FALSE(HallMainState::havePopupShow()) << "leaving clears the flag";
    ASSERT_EQ(dialogs_->Of("dispose").size(), 1u);
    EXPECT_EQ(dialogs_->Of("dispose")[0].texts, std::vector<std::string>{"UIHallMain"})
        << "leaving disposes the hall main screen";

    // Asked while another online state is current, the default state is not entered.
    hall->EnterDefaultState();
    EXPECT_FALSE(HallMainState::IsInstanceActive());
    EXPECT_EQ(Opened().size(), 1u);

    online_->EnterState(HallState::Name());
    EXPECT_TRUE(HallMainState::IsInstanceActive()) << "coming back enters the main view again";
    EXPECT_TRUE(HallMainState::havePopupShow());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHallMain", "UIHallMain"}));
}

TEST_F(HallStateTest, TheHallMainScreenReopensTheRememberedWindowOnce) {
    struct Case {
        const char* name;
        int32_t window;
        std::vector<std::string> opened;  ///< dialogs opened by name, besides the hall main screen
        std::vector<int32_t> jumps;       ///< functions jumped to
        int32_t left;                     ///< the window still remembered afterwards
    };
    const Case cases[] = {
        {"none", 0, {}, {}, 0},
        {"hero battle ground", 1, {"UINewHeroBattle"}, {}, 0},
        {"normal campaign", 4, {}, {HallState::PvENormalFuncID}, 0},
        {"an unknown window is forgotten", 9, {}, {}, 0},
        {"the alliance war waits for its managers", 5, {}, {}, 5},
    };
    online_->EnterState(HallState::Name());
    HallState& hall = *HallState::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_->calls.clear();
        functions_->jumps.clear();
        functions_->argCounts.clear();
        hall.SetOpenWindow(c.window);
        hall.OpenHallWindow();
        EXPECT_EQ(Opened(), c.opened);
        EXPECT_EQ(functions_->jumps, c.jumps);
        for (size_t n : functions_->argCounts) {
            EXPECT_EQ(n, 0u) << "the jump carries no arguments";
        }
        EXPECT_EQ(hall.CurOpenWindow(), c.left);
        // A second showing opens nothing more for a window that was reset.
        hall.OpenHallWindow();
        EXPECT_EQ(Opened().size(), c.opened.size() * (c.left == 0 ? 1 : 2));
        hall.SetOpenWindow(0);
    }
}

}  // namespace
}  // namespace wendle::test
