// The large fight fixture re-simulated headless, as `wendle --battle testdata/battle/f2.json` runs
// it and as a server checking a battle would: its world made, launched and stepped against the
// stand-in session with the script's inputs, the presentation off, from the world's making to the
// battle's end (the engine and the config package made before, untimed). Reported: the battle time
// of its fighting steps (1/30 s a step) per second of the wall clock; goal at least 500. Beside it,
// the baseline: the same number of steps of the plain simulation loop on the same world without a
// battle or a session, each timed in turn with a battle (see bench::PairedSides), so the ratio of
// the two is the cost of a battle's step in plain steps and grows when a step grows slower,
// whatever the machine. Every battle is checked to end with the golden trace at its fighting frame.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleScriptRunner.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/LocalFile.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/routine/RoutineRunner.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BenchSupport.h"
#include "support/HeadlessBattleEngine.h"

namespace {

using namespace wendle;

// A fighting step stands for this much battle time.
constexpr double kFightStepSeconds = 1.0 / 30.0;
// Battle seconds per wall second, at least.
constexpr double kGoal = 500;

constexpr const char* kBattle = "BM_ResimF2Headless";
constexpr const char* kPlainLoop = "BM_PlainLoopF2Steps";

// The golden digest of `kind` of the fixture.
std::string Golden(const std::string& kind) {
    const std::optional<std::string> text =
        eng::Files::ReadAll(std::string(WENDLE_SOURCE_DIR) + "/testdata/battle/f2.golden");
    const size_t at = text ? text->find(kind + " ") : std::string::npos;
    return at == std::string::npos ? std::string() : text->substr(at + kind.size() + 1, 32);
}

/// What one battle ends with.
struct Battle {
    int steps = 0;         ///< logic steps, the observation's included
    int fightFrames = 0;   ///< the world's fighting frame at the end
    bool over = false;     ///< the battle reached Over
    std::string traceMd5;  ///< MD5 of its trace
};

/// A fresh headless engine for each battle and each plain loop.
class Headless {
public:
    /// Why the bench cannot run; empty when it can.
    [[nodiscard]] const std::string& Error() const { return engine_.Error(); }

    /// The battle of `script` to its end; `timed(work)` runs the world's making to the last step.
    template <class Timed>
    Battle Fight(const BattleScript& script, Timed&& timed) {
        Battle result;
        BattleScriptRunner runner(script, MakeCreateInfo(script));
        BattleScriptRunner::Hooks hooks;
        hooks.step = [this] { engine_.Step(); };
        hooks.timed = [&timed](const std::function<void()>& work) { timed(work); };
        const BattleScriptRunner::Outcome out = runner.Run(hooks);
        result.steps = out.steps;
        result.fightFrames = out.frame;
        result.over = out.over;
        result.traceMd5 = bench::Md5Hex(LogRecording::Text());
        BattleScriptRunner::End();
        return result;
    }

    /// `steps` frames of the plain simulation loop, no battle in it, timed as `side`.
    void Loop(int steps, bench::PairedSides& sides, int side) {
        sides.Time(side, [&] {
            for (int i = 0; i < steps; ++i) {
                engine_.Step();
            }
        });
    }

private:
    bench::HeadlessBattleEngine engine_;
};

/// The fixture and what its first battle gave, read and run once before the runs.
struct Fixture {
    std::optional<BattleScript> script;
    int fightFrames = 0;  ///< of the battle's end, the same in every run
    int steps = 0;        ///< logic steps of the battle, the observation's included
    std::string trace;    ///< the golden trace
};

Fixture& F2() {
    static Fixture fixture;
    return fixture;
}

void Prepare() {
    Fixture& f = F2();
    const std::optional<std::string> text =
        eng::Files::ReadAll(std::string(WENDLE_SOURCE_DIR) + "/testdata/battle/f2.json");
    eng::Result<BattleScript> script = ReadBattleScript(text.value_or(""));
    if (!script) {
        bench::Fail("f2: " + script.error());
        return;
    }
    f.script = std::move(*script);
    f.trace = Golden("trace");
    // The battle ends by its own end check, before the script's last step: its end is read off a
    // first battle, which every later one must repeat.
    Headless first;
    if (!first.Error().empty()) {
        bench::Fail(first.Error());
        return;
    }
    const Battle battle = first.Fight(*f.script, [](auto&& work) { work(); });
    if (!battle.over || battle.traceMd5 != f.trace) {
        bench::Fail("f2: the battle did not end with its golden trace " + f.trace + " but " + battle.traceMd5);
    }
    f.fightFrames = battle.fightFrames;
    f.steps = battle.steps;
}

void BM_ResimF2Paired(benchmark::State& state) {
    const Fixture& f = F2();
    if (!bench::Check(state, f.script.has_value() && f.steps > 0, "the fixture was not prepared")) {
        return;
    }
    bool same = true;
    {
        bench::PairedSides sides(state, kBattle, kPlainLoop);
        for (auto _ : state) {
            // The engines and the config package are no part of either side's time.
            std::optional<Headless> fresh;
            fresh.emplace();
            if (!bench::Check(state, fresh->Error().empty(), fresh->Error())) {
                return;
            }
            const Battle battle = fresh->Fight(*f.script, [&](auto&& work) { sides.Time(0, work); });
            same = same && battle.over && battle.fightFrames == f.fightFrames && battle.steps == f.steps &&
                   battle.traceMd5 == f.trace;
            fresh.emplace();
            fresh->Loop(f.steps, sides, 1);
            fresh.reset();
        }
    }
    bench::Check(state, same, "a battle went otherwise than the first: its end frame, its steps or its trace");
    state.counters["steps"] = f.steps;
    state.counters["fighting steps"] = f.fightFrames;
}
BENCHMARK(BM_ResimF2Paired)->Unit(benchmark::kMillisecond)->Iterations(2);

void PrintSummary(const bench::RatioReporter& reporter) {
    const double seconds = F2().fightFrames * kFightStepSeconds;
    std::printf("\nsummary (battle seconds of the fighting steps per wall second, headless, one thread)\n");
    const std::optional<double> battle = reporter.Speed(kBattle, seconds);
    const std::optional<double> plain = reporter.Speed(kPlainLoop, seconds);
    if (battle && plain) {
        std::printf(
            "f2: %d fighting steps (%.1f s of battle): %.0fx the wall clock (goal >= %.0fx); the plain "
            "loop's same steps %.0fx\n",
            F2().fightFrames, seconds, *battle, kGoal, *plain);
    }
    bench::PrintRatio(reporter, kBattle, kPlainLoop);
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Real);
    return bench::RunBenchmarks(
        argc, argv, reporter, [&] { PrintSummary(reporter); },
        [&] {
            Prepare();
            reporter.SpeedGoal(kBattle, F2().fightFrames * kFightStepSeconds, kGoal);
        });
}
