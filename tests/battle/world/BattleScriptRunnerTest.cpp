// The script-driven battle step on the test bench: the finish asked at the script's last fighting step (and only
// when the battle did not end itself), the step bound, the cards held from the script's last first placement on,
// and the hooks a caller adds. The fixtures' golden digests check what the battle does within these steps.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleScriptRunner.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

/// A script of mode 1 with `observe` and `fight` steps; `attacker` is the attacker's record, `inputs` its inputs.
BattleScript Script(int observe, int fight, const std::string& attacker = R"({"player_id": 1})",
                    const std::string& inputs = "[]") {
    const std::string text = R"({"mode": 1, "seed": 3, "observeSteps": )" + std::to_string(observe) +
                             R"(, "fightSteps": )" + std::to_string(fight) + R"(, "attacker": )" + attacker +
                             R"(, "defender": {"player_id": 2}, "inputs": )" + inputs + "}";
    eng::Result<BattleScript> script = ReadBattleScript(text);
    EXPECT_TRUE(script) << (script ? "" : script.error());
    return script ? std::move(*script) : BattleScript{};
}

/// One run on a fresh bench, with both sides kept standing when `standing`; what each step saw.
struct Steps {
    BattleScriptRunner::Outcome out;
    std::vector<int> frames;      ///< the world's frame after each step
    std::vector<bool> canPlace;   ///< the session's cards after each step
    std::vector<int> finishedAt;  ///< the frames the finish hook got
    int timed = 0;                ///< runs of the timing wrapper
    bool madeBeforeLaunch = false;
};

Steps RunOnBench(const BattleScript& script, bool standing, int maxSteps = 0) {
    BattleHarness h;
    BattleScriptRunner runner(script, MakeCreateInfo(script));
    Steps seen;
    BattleScriptRunner::Hooks hooks;
    hooks.step = [&h] { h.Step(1); };
    hooks.timed = [&seen](const std::function<void()>& work) {
        ++seen.timed;
        work();
    };
    hooks.made = [&] {
        // The world is made and the session installed, but the launch has not asked the session to be ready yet.
        const std::vector<std::string>& calls = runner.Session()->Calls();
        seen.madeBeforeLaunch = BattleWorld::Instance() && BattleSessionPort::Current() == runner.Session().get() &&
                                std::find(calls.begin(), calls.end(), "ReqBeReady") == calls.end();
        if (standing) {
            h.KeepBothSidesStanding();
        }
    };
    hooks.stepped = [&](const BattleWorld* world) {
        seen.frames.push_back(world ? world->FrameCount() : -1);
        seen.canPlace.push_back(runner.Session()->CanPlaceUnit());
    };
    hooks.finishRequested = [&seen](int frame) { seen.finishedAt.push_back(frame); };
    seen.out = runner.Run(hooks, maxSteps);
    BattleScriptRunner::End();
    return seen;
}

TEST(BattleScriptRunnerTest, TheFinishIsAskedOnceAtTheLastFightingStepAndTheBoundCutsARunShort) {
    struct Case {
        const char* what;
        int fight;
        int maxSteps;
        bool over;
        int finishFrame;
    };
    const Case cases[] = {
        {"to its end", 6, 0, true, 6},
        {"a longer fight", 11, 0, true, 11},
        {"cut at 4 steps", 6, 4, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Steps seen = RunOnBench(Script(2, c.fight), true, c.maxSteps);
        EXPECT_EQ(seen.out.over, c.over);
        EXPECT_EQ(seen.out.finishFrame, c.finishFrame);
        EXPECT_EQ(seen.out.finishes, c.over ? 1 : 0) << "asked once, the battle's Over ends the asking";
        EXPECT_EQ(seen.finishedAt, c.over ? std::vector<int>{c.finishFrame} : std::vector<int>{});
        EXPECT_EQ(seen.timed, 1);
        EXPECT_TRUE(seen.madeBeforeLaunch);
        ASSERT_EQ(seen.frames.size(), static_cast<size_t>(seen.out.steps)) << "the step hook runs after every step";
        EXPECT_EQ(seen.frames.back(), seen.out.frame);
        if (c.maxSteps > 0) {
            EXPECT_EQ(seen.out.steps, c.maxSteps);
        } else {
            EXPECT_LE(seen.out.steps, 2 + c.fight + 16);
            EXPECT_EQ(seen.out.frame, c.fight) << "no fighting step after the finish";
        }
    }
}

TEST(BattleScriptRunnerTest, ABattleThatEndsItselfIsNotAskedAgain) {
    // No unit on either side and no card: the battle's own end check asks the finish long before the last step.
    const Steps seen = RunOnBench(Script(2, 50), false);
    EXPECT_TRUE(seen.out.over);
    ASSERT_GE(seen.out.finishFrame, 0);
    EXPECT_LT(seen.out.finishFrame, 50);
    EXPECT_EQ(seen.out.finishes, 1);
    EXPECT_EQ(seen.finishedAt.size(), 1u);
}

TEST(BattleScriptRunnerTest, TheCardsAreHeldFromTheLastFirstPlacementOn) {
    const std::string unit = R"({"player_id": 1, "units": {"7": {"id": 7, "type": 301, "level": 1}}})";
    const std::string placeAt3 =
        R"([{"frame": 3, "kind": "PlaceUnitInput",
             "data": "{\"instanceId\":7,\"unitType\":301,\"unitLv\":1,\"x\":-1250,\"y\":325}"}])";
    struct Case {
        const char* what;
        std::string attacker;
        std::string inputs;
        int heldFrom;  ///< the first frame without cards; -1 never
    };
    const Case cases[] = {
        {"no card at all", R"({"player_id": 1})", "[]", 0},
        {"a card never placed", unit, "[]", -1},
        {"a card placed at frame 3", unit, placeAt3, 3},
    };
    // The bench has no unit table, so the placement itself is dropped: the cards follow the script alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Steps seen = RunOnBench(Script(2, 6, c.attacker, c.inputs), true);
        ASSERT_FALSE(seen.frames.empty());
        for (size_t i = 0; i < seen.frames.size(); ++i) {
            const bool held = c.heldFrom >= 0 && seen.frames[i] >= c.heldFrom;
            EXPECT_EQ(seen.canPlace[i], !held) << "after step " << i << " at frame " << seen.frames[i];
        }
    }
}

}  // namespace
}  // namespace wendle::test
