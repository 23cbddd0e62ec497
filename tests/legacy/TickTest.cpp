// The engine clock: gathering time, counting seconds, the order of the ticks and the halt.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/Pathing.h"
#include "legacy/Tick.h"

namespace wendle::legacy::test {
namespace {

// Managers that write their ticks into one log.
class LoggingManager final : public EntityManager {
public:
    // The manager keeps a bare pointer to the caller's log, so the log must outlive it.
    // LoggingPathing does the same, and both write into one log so that the order of calls across
    // them can be compared.
    explicit LoggingManager(CallLog& log) : log_(&log) {}
    void Tick(float time) override { log_->push_back("Tick " + std::to_string(time)); }
    void TickFast(float time) override { log_->push_back("TickFast " + std::to_string(time)); }

private:
    CallLog* log_;
};

class LoggingPathing final : public Pathing {
public:
    explicit LoggingPathing(CallLog& log) : log_(&log) {}
    void TickFast() override { log_->push_back("Pathing"); }

private:
    CallLog* log_;
};

class TickTest : public LegacyTest {
protected:
    // Init comes first because it installs managers of its own; called after the setters, it would
    // replace the logging ones and the log would stay empty.
    TickTest() {
        Game::Init();
        Game::SetEntityMgr(std::make_unique<LoggingManager>(log));
        Game::SetPathing(std::make_unique<LoggingPathing>(log));
    }
    CallLog log;
};

// Formats a time just as the logging managers do, so expected and logged entries match as text to
// six decimals.
std::string T(float v) { return std::to_string(v); }

TEST_F(TickTest, FramesRunTheirTicksAndASecondRunsTheWholeSecondTickFirst) {
    struct Step {
        float delta;
        CallLog calls;    // the calls this frame makes
        int32_t seconds;  // seconds counted after it
        float kept;       // time gathered after it
    };
    // In the first case 0.4 + 0.4 + 0.4 = 1.2 reaches a second: Tick gets the whole 1.2, TickFast
    // gets the frame's own 0.4, and the gathered time drops to 0 instead of keeping the 0.2 left
    // over. In the same way 2.5 counts one second, not two.
    struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"three frames of 0.4",
         {{0.4f, {"TickFast " + T(0.4f), "Pathing"}, 0, 0.4f},
          {0.4f, {"TickFast " + T(0.4f), "Pathing"}, 0, 0.8f},
          {0.4f, {"Tick " + T(0.4f + 0.4f + 0.4f), "TickFast " + T(0.4f), "Pathing"}, 1, 0}}},
        {"one long frame counts one second", {{2.5f, {"Tick " + T(2.5f), "TickFast " + T(2.5f), "Pathing"}, 1, 0}}},
        {"exactly a second", {{1.0f, {"Tick " + T(1.0f), "TickFast " + T(1.0f), "Pathing"}, 1, 0}}},
        {"no time or negative time changes nothing",
         {{0, {}, 0, 0}, {-1, {}, 0, 0}, {0.5f, {"TickFast " + T(0.5f), "Pathing"}, 0, 0.5f}}},
    };
    for (const Case& c : cases) {
        // The expected seconds and gathered time are absolute, so the clock has to restart from
        // zero for each case.
        Tick::Clear();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            log.clear();
            Tick::AdvanceTime(s.delta);
            EXPECT_EQ(log, s.calls) << c.what << ", frame " << i;
            EXPECT_EQ(Tick::GetSecondPassed(), s.seconds) << c.what << ", frame " << i;
            EXPECT_FLOAT_EQ(Tick::Statics().m_fKeepTime, s.kept) << c.what << ", frame " << i;
        }
    }
}

TEST_F(TickTest, WhileHaltedTheGatheredTimeStillResetsButNothingTicks) {
    Game::SetIsHalt(true);
    Tick::AdvanceTime(0.6f);
    EXPECT_FLOAT_EQ(Tick::Statics().m_fKeepTime, 0.6f);
    Tick::AdvanceTime(0.6f);
    EXPECT_FLOAT_EQ(Tick::Statics().m_fKeepTime, 0) << "reset on reaching a second";
    EXPECT_EQ(Tick::GetSecondPassed(), 0) << "no second counted";
    EXPECT_TRUE(log.empty());

    Game::SetIsHalt(false);
    // Had the earlier 0.6 still been held, this frame would reach 1.2 and log a Tick ahead of the
    // TickFast.
    Tick::AdvanceTime(0.6f);
    EXPECT_EQ(log, (CallLog{"TickFast " + T(0.6f), "Pathing"})) << "0.6 gathered afresh";
}

TEST_F(TickTest, SecondsAreCountedUntilCleared) {
    for (int i = 0; i < 3; ++i) {
        Tick::AdvanceTime(1.25f);
    }
    EXPECT_EQ(Tick::GetSecondPassed(), 3);
    Tick::ClearSecondPassed();
    EXPECT_EQ(Tick::GetSecondPassed(), 0);
    // Leaves half a second gathered, so that Clear has something to reset.
    Tick::AdvanceTime(0.5f);
    Tick::Clear();
    EXPECT_FLOAT_EQ(Tick::Statics().m_fKeepTime, 0);
    Tick::ErrorCallback();
    EXPECT_EQ(Tick::GetSecondPassed(), 0);
}

TEST_F(TickTest, TheRealManagerAndGridTickWhileEmpty) {
    Game::Init();
    // The fourth frame brings the time to 1.2 and counts the second; the fifth gathers 0.3 afresh,
    // so one second is expected.
    for (int i = 0; i < 5; ++i) {
        Tick::AdvanceTime(0.3f);
    }
    EXPECT_EQ(Tick::GetSecondPassed(), 1);
    EXPECT_TRUE(Game::EntityMgr()->GetUnits().empty());
    EXPECT_TRUE(Game::Pathing()->m_arrPathingGroups.empty());
    EXPECT_TRUE(log.empty()) << "the logging ones were replaced";
}

}  // namespace
}  // namespace wendle::legacy::test
