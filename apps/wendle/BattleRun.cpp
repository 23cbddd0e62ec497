// The headless battle road: the script's world, the stand-in session, the steps and the phase lines.
#include "BattleRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/world/BattleInput.h"
#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleScriptRunner.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/LogRecording.h"
#include "battle/world/OfflineBattleSession.h"
#include "battle/world/ports/UIBattleDamagePort.h"
#include "battle/world/ScriptInputFeed.h"
#include "ConfigStartup.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/GLogicSysGroup.h"
#include "ecs/UnitState.gen.h"
#include "engine/app/Files.h"
#include "engine/codec/Digest.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"

namespace wendle::app {
namespace {

// Battle time between two lines of living units.
constexpr double kLivingLineSeconds = 5.0;

// The first fighting frame at which `seconds` of battle time have passed.
int FrameOfSeconds(double seconds) { return static_cast<int>(std::ceil(seconds / static_cast<double>(0.0333f))); }

std::string Md5Hex(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const eng::codec::Md5Digest digest = eng::codec::Md5(eng::codec::ByteView(bytes, text.size()));
    return eng::codec::ToHex(eng::codec::ByteView(digest.data(), digest.size()));
}

// The fight units of one side with hit points left.
template <class SideTag>
size_t LivingUnits() {
    eng::ecs::EntityManager* entities = ECSHelper::EntityManager();
    if (!entities) {
        return 0;
    }
    eng::ecs::Query query(*entities, eng::ecs::QueryDesc().With<FightUnitTag, SideTag, HP>());
    size_t living = 0;
    query.ForEach<const HP>([&](eng::ecs::Entity, const HP& hp) { living += hp.value > 0 ? 1 : 0; });
    return living;
}

// One fighting step's logic state as the live battle and its replay share it: the frame, the
// battle's random draws and its entities.
std::string FightLine(const BattleWorld& world) {
    return "frame=" + std::to_string(world.FrameCount()) + " draws=" + std::to_string(GRandom::GlobalCallCounter()) +
           " units=" + std::to_string(SimulatedBattleEntities()) + "\n";
}

// The last member of the logic group: after every logic step, what the replay's digest reads. A
// replay without presentation runs all its fighting steps inside one frame, so the frame loop
// cannot see them one by one.
class ReplayStepProbe final : public eng::ecs::SystemBase {
public:
    ReplayStepProbe() { SetAlwaysUpdate(true); }
    std::function<void()> afterStep;

protected:
    void OnUpdate() override {
        if (afterStep) {
            afterStep();
        }
    }
};

// Replays `record` of the battle of `script` as a replay without presentation (its fight runs
// within one frame) and prints its end frame and the digest of its fighting steps. The exit status.
int ReplayRecord(eng::Engine& engine, const BattleScript& script, std::shared_ptr<PlaybackInput> record) {
    const int frameTotal = record->frameTotal;
    const std::shared_ptr<BattleCreateInfo> info = MakeCreateInfo(script);
    info->ReplayWithoutPresentation(std::move(record));
    // The replay's own logic moves it from observing to fighting, so the stand-in never does.
    auto session = std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense,
                                                          std::numeric_limits<int>::max());
    // The clear system takes the last battle's entities away at its next step: let it, before this battle is built.
    engine.Frame(static_cast<double>(0.0333f));
    BattleSessionPort::Install(session);
    // No screens here: the hit-point system's numbers go to the recording default.
    UIBattleDamagePort::Install(nullptr);
    CEventOwner owner;
    bool over = false;
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        &owner, [&](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
            over = over || e.phase == BattlePhase::Over;
        });
    std::string fight;
    int endFrame = 0;
    ReplayStepProbe* probe = nullptr;
    if (eng::ecs::World* entities = ECSHelper::World()) {
        probe = &entities->AddSystem<ReplayStepProbe>(eng::ecs::Placement::In<GLogicSysGroup>().Last());
        probe->afterStep = [&] {
            const BattleWorld* world = BattleWorld::Instance();
            if (world && world->WorldPhase() == BattlePhase::Fighting) {
                endFrame = world->FrameCount();
                // The steps the live battle digested: up to the one that ends it.
                if (session->CurrentPhase() == BattlePhase::Fighting) {
                    fight += FightLine(*world);
                }
            }
        };
    }
    BattleWorld::Create(info);
    BattleWorld::Launch();
    // The observation (3 s), the frames up to the headless run and room for the phase notices;
    // the recorded frames themselves run within one.
    const long bound = FrameOfSeconds(info->observeCD()) + 16;
    for (long i = 0; i < bound && !over; ++i) {
        engine.Frame(static_cast<double>(0.0333f));
    }
    if (probe) {
        probe->afterStep = nullptr;
    }
    BattleWorld::Destroy();
    CEventManager::UnregEventHandler(&owner);
    BattleSessionPort::Install(nullptr);
    if (!over) {
        std::fprintf(stderr, "wendle: the replay did not end within %ld frames\n", bound);
        return 1;
    }
    std::printf("battle: replay ended at fighting frame %d of %d, fight md5 %s\n", endFrame, frameTotal,
                Md5Hex(fight).c_str());
    return 0;
}

// The speed line: the battle time of `fightingSteps` (a step stands for 1/30 s) over the wall
// time they took. It differs from run to run, so it is kept apart from the "battle: " lines.
void PrintSpeed(int fightingSteps, double wallSeconds) {
    const double battleSeconds = fightingSteps / 30.0;
    std::printf("speed: %d fighting steps, %.1f s of battle in %.3f s of wall time: %.0fx real time\n", fightingSteps,
                battleSeconds, wallSeconds, wallSeconds > 0 ? battleSeconds / wallSeconds : 0.0);
}

// The package the script runs on: --config, else the script's own folder beside the program, else the default.
// The script's folder is joined through the door that keeps a path from outside below its root (no "..", no
// absolute path, no link on the way), so a script cannot point the program at a folder elsewhere.
eng::Result<std::string> ConfigDirOf(const BattleScript& script, const std::string& configDir) {
    if (!configDir.empty()) {
        return configDir;
    }
    if (script.config.empty()) {
        return DefaultConfigDir();
    }
    return eng::Files::SafeJoin(std::filesystem::path(DefaultConfigDir()).parent_path().parent_path().string(),
                                script.config);
}

}  // namespace

size_t SimulatedBattleEntities() {
    eng::ecs::EntityManager* manager = ECSHelper::EntityManager();
    if (!manager) {
        return 0;
    }
    eng::ecs::Query query(*manager, eng::ecs::QueryDesc().With<BattleEntityTag>().Without<PresentationEffectTag>());
    return query.CalculateEntityCount();
}

int RunBattleScript(eng::Engine& engine, const std::string& path, const std::string& configDir, bool replay) {
    // Read as the program's other local files are: a regular file within the cap, so a FIFO or a
    // device given as the script cannot block the start and a huge file is not read whole.
    const auto text = eng::Files::ReadRegular(path, kMaxScriptBytes);
    if (!text) {
        std::fprintf(stderr, "wendle: cannot read battle script '%s': %s\n", path.c_str(), text.error().text.c_str());
        return 2;
    }
    eng::Result<BattleScript> script = ReadBattleScript(*text);
    if (!script) {
        std::fprintf(stderr, "wendle: cannot use battle script '%s': %s\n", path.c_str(), script.error().c_str());
        return 2;
    }
    const eng::Result<std::string> packageDir = ConfigDirOf(*script, configDir);
    if (!packageDir) {
        std::fprintf(stderr, "wendle: cannot use battle script '%s': its config folder: %s\n", path.c_str(),
                     packageDir.error().c_str());
        return 2;
    }
    // The battle's units, buildings and heroes come from the config rows and the item records.
    if (!LoadConfigPackage(engine, *packageDir, true)) {
        return 1;
    }
    FileBattleSystems(GameSystemCatalogue());
    (void)CreateDefaultEntityWorld("Default World");
    ECSHelper::SetTimeScale(1, 1);
    // Nothing is drawn: the battle runs as the simulation alone, as its replay does. No rule of
    // the battle reads what the presentation makes, so the digests are those of a drawn battle.
    ECSHelper::SetPresentationGroupEnable(false);

    BattleScriptRunner runner(*script, MakeCreateInfo(*script));
    const std::shared_ptr<OfflineBattleSession>& session = runner.Session();

    CEventOwner owner;
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        &owner, [](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
            std::printf("battle: phase %s\n", std::string(ToString(e.phase)).c_str());
        });

    int livingLines = 1;
    int nextLivingFrame = FrameOfSeconds(kLivingLineSeconds);
    int finishFrame = -1;
    std::string fight;  // the fighting steps' logic lines, for the replay's comparison
    BattleScriptRunner::Hooks hooks;
    // One frame per logic step.
    hooks.step = [&engine] { engine.Frame(static_cast<double>(0.0333f)); };
    // The simulation's wall time: from the world's making to the battle's end, the package excluded.
    std::chrono::duration<double> simulated{};
    hooks.timed = [&simulated](const std::function<void()>& work) {
        const auto simulationStart = std::chrono::steady_clock::now();
        work();
        simulated = std::chrono::steady_clock::now() - simulationStart;
    };
    hooks.made = [] {
        if (const BattleWorld* world = BattleWorld::Instance(); world && world->UnitCreateHandler()) {
            const BattleUnitCreateHandler& made = *world->UnitCreateHandler();
            std::printf("battle: defender %d heroes, %d units\n", made.DefenderHeroCount(), made.DefenderUnitCount());
        }
    };
    hooks.stepped = [&](const BattleWorld* world) {
        const bool fighting = world && world->WorldPhase() == BattlePhase::Fighting;
        if (fighting && world->FrameCount() >= nextLivingFrame) {
            std::printf("battle: %g s: attacker %zu living, defender %zu living\n", livingLines * kLivingLineSeconds,
                        LivingUnits<AttackerTag>(), LivingUnits<DefenderTag>());
            ++livingLines;
            nextLivingFrame = FrameOfSeconds(livingLines * kLivingLineSeconds);
        }
        // Up to the step that asks the finish, while the session still fights.
        if (fighting && finishFrame < 0 && session->CurrentPhase() == BattlePhase::Fighting) {
            fight += FightLine(*world);
        }
    };
    hooks.finishRequested = [&finishFrame](int frame) {
        finishFrame = frame;
        std::printf("battle: finish requested at fighting frame %d\n", finishFrame);
    };
    const BattleScriptRunner::Outcome outcome = runner.Run(hooks);
    if (runner.Inputs().Size() > 0) {
        // What the command system applied, the world's own automatic-fight switch included.
        const BattleCommandSystem* command = BattleCommandSystem::Instance();
        std::printf("battle: %zu inputs applied\n", command ? command->Applied().size() : size_t{0});
    }
    std::printf("battle: trace md5 %s\n", Md5Hex(LogRecording::Text()).c_str());
    PrintSpeed(BattleWorld::Instance() ? BattleWorld::Instance()->FrameCount() : 0, simulated.count());
    BattleScriptRunner::End();
    CEventManager::UnregEventHandler(&owner);
    if (!outcome.over) {
        std::fprintf(stderr, "wendle: the battle did not end within %d steps\n", runner.Bound());
        return 1;
    }
    if (!replay) {
        return 0;
    }
    std::printf("battle: fight md5 %s\n", Md5Hex(fight).c_str());
    const std::shared_ptr<PlaybackInput> record = session->Replay();
    if (!record) {
        std::fprintf(stderr, "wendle: battle mode %d keeps no record to replay\n", script->mode);
        return 1;
    }
    record->frameTotal = std::max(finishFrame, 0);
    // Fresh records: the live battle may have written into its own.
    eng::Result<BattleScript> again = ReadBattleScript(*text);
    return again ? ReplayRecord(engine, *again, record) : 2;
}

}  // namespace wendle::app
