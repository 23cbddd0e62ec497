// Re-simulation of the recorded battle fixtures on one thread, headless (the presentation groups
// off): F1 and F2 of testdata/battle run from their scripts to their end, each against the same
// number of logic steps of an empty battle world in the same run. Reported: the battle seconds
// each does per wall second (goals: F1 at least 1000 times, F2 at least 100 times the wall
// clock), the empty world's beside it, and the time per step of every system group of the world.
// Before the runs each battle is checked once: F1 gives its golden trace, each ends with one
// finish request, and every later run gives the trace of the first.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleScriptRunner.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/LocalFile.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/GPresentationSysGroup.h"
#include "ecs/UnitState.gen.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/ecs/World.h"
#include "engine/routine/RoutineRunner.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BenchSupport.h"
#include "support/HeadlessBattleEngine.h"

namespace {

using namespace wendle;

// One logic step, and one frame of the bench.
const double kStep = bench::kBattleStep;

// An empty battle of mode 1 with the fixtures' observation and time-out.
constexpr std::string_view kEmptyScript =
    R"({"mode": 1, "seed": 4242, "observeSteps": 10, "fightSteps": 9100, "fightTime": 300, "observeTime": 30,
        "attacker": {"player_id": 1}, "defender": {"player_id": 2}, "inputs": []})";

/// What one battle run ends with.
struct RunResult {
    int steps = 0;         ///< logic steps run, observation included
    int fightFrames = 0;   ///< the world's frame at the end
    int finishes = 0;      ///< finish requests the session got
    bool over = false;     ///< the battle reached Over
    std::string traceMd5;  ///< MD5 of the battle trace
};

/// A fresh headless engine for each run, as each fixture test makes one.
class Bench {
public:
    Bench() {
        if (!engine_.Error().empty()) {
            bench::Fail(engine_.Error());
        }
    }

    [[nodiscard]] bool Ready() const { return engine_.Error().empty(); }
    [[nodiscard]] eng::ecs::World& World() { return engine_.World(); }

    /// Runs `script` headless: to its end, or (when `steps` > 0) at most that many steps with
    /// three bare fight units standing for both sides, so an empty battle goes on fighting.
    RunResult Run(const BattleScript& script, int steps = 0) {
        RunResult result;
        const std::shared_ptr<BattleCreateInfo> info = MakeCreateInfo(script);
        // Copies: a battle writes into its records, and the script runs again.
        for (battle::PlayerInfo* side : {&info->playerAttack, &info->playerDefense}) {
            if (side->PlayerData) {
                side->PlayerData = std::make_shared<CJsonPlayer>(side->PlayerData->DeepClone());
            }
        }
        BattleScriptRunner runner(script, info);
        BattleScriptRunner::Hooks hooks;
        hooks.step = [this] { engine_.Step(); };
        if (steps > 0) {
            hooks.made = [this] {
                eng::ecs::EntityManager& em = engine_.World().Entities();
                (void)em.CreateEntity<FightUnitTag, HP, DefenderTag, UnitBuildingType>();
                (void)em.CreateEntity<FightUnitTag, HP, AttackerTag, UnitArmyType>();
                (void)em.CreateEntity<FightUnitTag, HP, AttackerTag, UnitArmyType, ArmyAirForce>();
            };
        }
        const BattleScriptRunner::Outcome out = runner.Run(hooks, steps);
        result.steps = out.steps;
        result.fightFrames = out.frame;
        result.finishes = out.finishes;
        result.over = out.over;
        result.traceMd5 = bench::Md5Hex(LogRecording::Text());
        BattleScriptRunner::End();
        return result;
    }

private:
    bench::HeadlessBattleEngine engine_;
};

/// A fixture, its script, and what its first (checked) run gave.
struct Fixture {
    const char* name;                                 ///< file stem in testdata/battle
    double goal;                                      ///< battle seconds per wall second at least
    BattleScript script;                              ///< the fixture's script
    BattleScript empty;                               ///< the empty battle run the same number of steps
    RunResult first;                                  ///< the checked run
    RunResult emptyFirst;                             ///< the empty battle's checked run
    std::map<std::string, double> groupSeconds;       ///< wall seconds per group over the checked run
    std::map<std::string, double> emptyGroupSeconds;  ///< the same of the empty battle
    [[nodiscard]] double BattleSeconds() const { return first.steps * kStep; }
};

std::vector<Fixture>& Fixtures() {
    static std::vector<Fixture> fixtures = {{"f1", 1000, {}, {}, {}, {}, {}, {}}, {"f2", 100, {}, {}, {}, {}, {}, {}}};
    return fixtures;
}

std::optional<BattleScript> ReadScript(std::string_view text, const std::string& what) {
    eng::Result<BattleScript> script = ReadBattleScript(text);
    if (!script) {
        bench::Fail(what + ": " + script.error());
        return std::nullopt;
    }
    return std::move(*script);
}

std::string Golden(const std::string& name, const std::string& kind) {
    const std::optional<std::string> text =
        eng::Files::ReadAll(std::string(WENDLE_SOURCE_DIR) + "/testdata/battle/" + name + ".golden");
    const size_t at = text ? text->find(kind + " ") : std::string::npos;
    return at == std::string::npos ? std::string() : text->substr(at + kind.size() + 1, 32);
}

std::vector<std::string>& GroupNames() {
    static std::vector<std::string> names;
    return names;
}

// A run with the group timer on, summing each group's wall seconds into `seconds`.
RunResult TimedRun(const BattleScript& script, int steps, std::map<std::string, double>& seconds) {
    Bench bench;
    if (!bench.Ready()) {
        return {};
    }
    bench.World().SetGroupTimer(
        [&seconds](const eng::ecs::SystemBase& group, double s) { seconds[group.Name()] += s; });
    RunResult result = bench.Run(script, steps);
    bench.World().SetGroupTimer({});
    // The groups in the world's order, for the summary.
    if (GroupNames().empty()) {
        for (const auto& system : bench.World().Systems()) {
            if (system->IsGroup()) {
                GroupNames().push_back(system->Name());
            }
        }
    }
    return result;
}

// Reads the fixtures, runs each (and its empty battle) once with the group timer and checks them.
void Prepare() {
    for (Fixture& f : Fixtures()) {
        const std::string name = f.name;
        const std::optional<std::string> text =
            eng::Files::ReadAll(std::string(WENDLE_SOURCE_DIR) + "/testdata/battle/" + name + ".json");
        std::optional<BattleScript> script = ReadScript(text.value_or(""), name);
        std::optional<BattleScript> empty = ReadScript(kEmptyScript, "the empty battle");
        if (!script || !empty) {
            continue;
        }
        f.script = std::move(*script);
        f.empty = std::move(*empty);
        f.first = TimedRun(f.script, 0, f.groupSeconds);
        if (!f.first.over || f.first.finishes != 1) {
            bench::Fail(name + ": the battle did not end with one finish request");
        }
        f.emptyFirst = TimedRun(f.empty, f.first.steps, f.emptyGroupSeconds);
        if (f.emptyFirst.steps != f.first.steps || f.emptyFirst.fightFrames <= 0) {
            bench::Fail(name + ": the empty battle did not fight its " + std::to_string(f.first.steps) + " steps");
        }
    }
    // F1 runs the same without the presentation, so its trace is the golden one.
    const Fixture& f1 = Fixtures()[0];
    if (const std::string golden = Golden("f1", "trace"); f1.first.traceMd5 != golden) {
        bench::Fail("f1: trace " + f1.first.traceMd5 + " is not the golden " + golden);
    }
}

void Resim(benchmark::State& state, size_t index, bool empty) {
    const Fixture& f = Fixtures()[index];
    if (!bench::Check(state, f.first.steps > 0, "the fixture was not prepared")) {
        return;
    }
    const RunResult& expected = empty ? f.emptyFirst : f.first;
    std::optional<Bench> fresh;
    for (auto _ : state) {
        state.PauseTiming();  // the engine and the config package are no part of the battle
        fresh.emplace();
        state.ResumeTiming();
        const RunResult run = empty ? fresh->Run(f.empty, f.first.steps) : fresh->Run(f.script);
        state.PauseTiming();
        fresh.reset();
        const bool same = run.steps == expected.steps && run.traceMd5 == expected.traceMd5;
        state.ResumeTiming();
        if (!bench::Check(state, same, "the battle went otherwise than its checked run")) {
            return;
        }
    }
    state.counters["steps"] = expected.steps;
}

void BM_ResimF1(benchmark::State& state) { Resim(state, 0, false); }
void BM_EmptyWorldF1Steps(benchmark::State& state) { Resim(state, 0, true); }
void BM_ResimF2(benchmark::State& state) { Resim(state, 1, false); }
void BM_EmptyWorldF2Steps(benchmark::State& state) { Resim(state, 1, true); }

BENCHMARK(BM_ResimF1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWorldF1Steps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResimF2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyWorldF2Steps)->Unit(benchmark::kMillisecond);

void PrintSummary(const bench::RatioReporter& reporter) {
    const char* names[][2] = {{"BM_ResimF1", "BM_EmptyWorldF1Steps"}, {"BM_ResimF2", "BM_EmptyWorldF2Steps"}};
    std::printf(
        "\nsummary (battle seconds per wall second, headless, one thread; the empty battle world runs the "
        "same steps)\n");
    for (size_t i = 0; i < Fixtures().size(); ++i) {
        const Fixture& f = Fixtures()[i];
        const double seconds = f.BattleSeconds();
        const std::optional<double> ours = reporter.Speed(names[i][0], seconds);
        const std::optional<double> empty = reporter.Speed(names[i][1], seconds);
        if (ours && empty) {
            std::printf("%s: %d steps (%.1f s of battle): %.0fx the wall clock (goal >= %.0fx); empty world %.0fx\n",
                        f.name, f.first.steps, seconds, *ours, f.goal, *empty);
        }
        bench::PrintRatio(reporter, names[i][0], names[i][1]);
    }
    for (const Fixture& f : Fixtures()) {
        if (f.first.steps <= 0) {
            continue;
        }
        std::printf("\n%s: microseconds per step of each system group (one timed run; the empty world's beside it)\n",
                    f.name);
        for (const std::string& group : GroupNames()) {
            const auto ours = f.groupSeconds.find(group);
            const auto empty = f.emptyGroupSeconds.find(group);
            const double perStep = 1e6 / f.first.steps;
            std::printf("  %-36s %10.2f %10.2f\n", group.c_str(),
                        ours == f.groupSeconds.end() ? 0.0 : ours->second * perStep,
                        empty == f.emptyGroupSeconds.end() ? 0.0 : empty->second * perStep);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Real);
    return bench::RunBenchmarks(
        argc, argv, reporter, [&] { PrintSummary(reporter); },
        [&] {
            Prepare();
            for (const Fixture& f : Fixtures()) {
                const std::string name = std::string("BM_Resim") + (f.name[1] == '1' ? "F1" : "F2");
                reporter.SpeedGoal(name, f.BattleSeconds(), f.goal);
            }
        });
}
