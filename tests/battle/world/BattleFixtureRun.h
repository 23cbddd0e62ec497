// The recorded battle fixtures of testdata/battle on the test bench: a script run as the
// program runs it, with its per-step state digest, its trace digest and what the trace says of
// its buildings and deaths, and the goldens beside the fixtures. Tests of later battle features
// run F1 (or F1 with rows or units of their own) through it and compare the digests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleInput.h"
#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "battle/world/OfflineBattleSession.h"
#include "battle/world/ScriptInputFeed.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/legacy/LocalFile.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/core/GPresentationSysGroup.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/UnitState.gen.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "engine/ecs/Query.h"
#include "engine/routine/RoutineRunner.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"
#include "support/TestPaths.h"

namespace wendle::test {

inline std::string FixtureMd5Hex(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const eng::codec::Md5Digest digest = eng::codec::Md5(eng::codec::ByteView(bytes, text.size()));
    return eng::codec::ToHex(eng::codec::ByteView(digest.data(), digest.size()));
}

/// What one run of a fixture ends with.
struct FixtureRun {
    std::string stateMd5;                 ///< MD5 of every step's state line, one line per step
    std::vector<std::string> stateLines;  ///< the state line of every step, to find where two runs part
    std::string traceMd5;                 ///< MD5 of the battle trace
    size_t traceBytes = 0;
    int fightingSteps = 0;
    int finishRequests = 0;
    bool over = false;
    size_t defenderBuildings = 0;        ///< the buildings the world placed
    size_t livingAttackers = 0;          ///< attacker fight units with hit points left before the finish
    std::vector<std::string> buildings;  ///< the unique ids of the buildings made, from the trace
    std::vector<std::string> dead;       ///< the unique ids the death check collected, from the trace
};

template <class... Tags>
size_t FixtureLiving(BattleHarness& h) {
    size_t living = 0;
    eng::ecs::Query query(h.World().Entities(), eng::ecs::QueryDesc().With<FightUnitTag, HP, Tags...>());
    query.ForEach<const HP>([&](eng::ecs::Entity, const HP& hp) { living += hp.value > 0 ? 1 : 0; });
    return living;
}

// The fixture's own rows: the defender's headquarters (config 1) and the attacker's unused card.
inline void RegisterFixtureRows() {
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"1":{"id":1,"model":1,"hp":[5000]}}})"));
    auto item = std::make_shared<Item>();
    item->id = 1;
    item->radiusX = 150;
    Config::AddItem(1, std::move(item));
}

// The package the asset tool packed for the fixtures (`folder`, under the build folder): its
// tables into the registry and its game property file into the item store, as the login does.
inline void LoadFixturePackage(BattleHarness& h, const std::string& folder) {
    auto dir = eng::DirectoryPackage::Open(eng::test::BuildDir() + "/" + folder);
    ASSERT_TRUE(dir) << dir.error();
    eng::Package* package = h.Engine().GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(dir).value());
    ASSERT_NE(package, nullptr);
    JCManager* configs = JCManager::Instance();
    h.Engine().GetEngine().Get<eng::RoutineRunner>().Start(configs->LoadAllConfig(package));
    ASSERT_TRUE(h.Engine().RunUntil([&] { return configs->LoadCompleted; }, 600));
    eng::AssetHandle prop =
        package->LoadAssetSync(std::string(Config::kGamePropFolder) + std::string(Config::kGamePropFile));
    ASSERT_NE(prop.AssetObject(), nullptr) << prop.LastError();
    eng::Result<std::string> text = LocalFile::ReadText(prop.AssetObject()->Bytes());
    ASSERT_TRUE(text) << text.error();
    Config::Setup(*text);
}

/// The script of fixture `name` of testdata/battle; a failed check when it cannot be read.
inline std::optional<BattleScript> ReadFixtureScript(const std::string& name) {
    const std::optional<std::string> text = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/battle/" + name);
    EXPECT_TRUE(text) << name;
    eng::Result<BattleScript> script = ReadBattleScript(text.value_or(""));
    EXPECT_TRUE(script) << (script ? "" : script.error());
    if (!text || !script) {
        return std::nullopt;
    }
    return std::move(*script);
}

/// How the bench runs a fixture: the length of one frame and the presentation on or off. The
/// logic steps at its own fixed rate whatever the frame, so every form gives the same digests.
struct FixtureBench {
    double frameSeconds = static_cast<double>(0.0333f);  ///< one logic step per frame
    bool presentation = true;
    /// Called before every battle system of the run (to count what the fixture must exercise).
    std::function<void(const eng::ecs::SystemBase&)> watch;
};

/// The configuration `script` runs on, into bench `h`: its package, or F0's own rows.
inline void LoadFixtureConfig(BattleHarness& h, const BattleScript& script) {
    if (script.config.empty()) {
        RegisterFixtureRows();
    } else {
        LoadFixturePackage(h, script.config);
    }
}

/// Runs `script` on bench `h`, whose configuration is loaded, as the program runs it: the world
/// (after ending the one of an earlier battle on `h`), the inputs by frame and the stand-in's cards.
inline FixtureRun RunFixtureOn(BattleHarness& h, const BattleScript& fixture, const FixtureBench& bench = {}) {
    FixtureRun run;
    const BattleScript* const script = &fixture;
    BattleWorld::Destroy();
    const std::shared_ptr<BattleCreateInfo> info = MakeCreateInfo(*script);
    // Copies: a battle writes into its records, and the script may be run again.
    for (battle::PlayerInfo* side : {&info->playerAttack, &info->playerDefense}) {
        if (side->PlayerData) {
            side->PlayerData = std::make_shared<CJsonPlayer>(side->PlayerData->DeepClone());
        }
    }
    auto session = std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense,
                                                          script->observeSteps);
    // The session holds the attacker's cards until the script has placed them all (F0's never is,
    // so it can end only by its time-out).
    const std::optional<int> cardsGone = CardsGoneFrame(*script);
    session->SetCanPlaceUnit(!cardsGone || *cardsGone > 0);
    h.InstallSession(session);
    h.Create(info);
    if (const BattleWorld* world = BattleWorld::Instance()) {
        run.defenderBuildings = static_cast<size_t>(world->UnitCreateHandler()->DefenderBuildingCount());
    }
    GPresentationSysGroup* presentation = h.World().GetExistingSystem<GPresentationSysGroup>();
    const bool presentationWas = presentation && presentation->Enabled();
    if (presentation) {
        presentation->SetEnabled(bench.presentation);
    }
    h.Launch();

    // The inputs by frame, pushed as the program pushes them.
    ScriptInputFeed inputs(*script);
    EXPECT_EQ(inputs.Unparsed(), 0u);

    // Each logic step's state is read when the next one begins (or the run ends), and the inputs
    // are pushed there: a long frame may hold two steps, and each still gets its line and inputs.
    std::string states;
    int steps = 0;
    bool stepOpen = false;
    const auto closeStep = [&] {
        if (!stepOpen || run.over) {
            return;
        }
        stepOpen = false;
        run.stateLines.push_back(h.Digest());
        states += run.stateLines.back();
        states += '\n';
        const BattleWorld* world = BattleWorld::Instance();
        run.over = !world || world->WorldPhase() == BattlePhase::Over;
        if (world && world->WorldPhase() == BattlePhase::Fighting) {
            run.fightingSteps = world->FrameCount();
        }
        if (session->CurrentPhase() == BattlePhase::Fighting) {
            // The finish clears the field in its own step: what stood before it.
            run.livingAttackers = FixtureLiving<AttackerTag>(h);
        }
        session->SetCanPlaceUnit(!cardsGone || (world ? world->FrameCount() : 0) < *cardsGone);
    };
    const int bound = script->observeSteps + script->fightSteps;
    h.onSystem = [&](const eng::ecs::SystemBase& system) {
        if (system.Name() == "BattleEventSystem") {
            closeStep();
            if (!run.over && steps < bound) {
                inputs.PushDue();
                ++steps;
                stepOpen = true;
            }
        }
        if (bench.watch) {
            bench.watch(system);
        }
    };
    inputs.PushDue();
    const double stepSeconds = static_cast<double>(GlobalSetting::LOGIC_ELAPSE);
    const int framesPerStep = static_cast<int>(stepSeconds / bench.frameSeconds) + 2;
    (void)h.Engine().RunUntil([&] { return run.over || steps >= bound; }, bound * framesPerStep + 4,
                              bench.frameSeconds);
    closeStep();
    h.onSystem = {};
    if (presentation) {
        presentation->SetEnabled(presentationWas);
    }
    run.stateMd5 = FixtureMd5Hex(states);
    run.traceMd5 = FixtureMd5Hex(std::string(LogRecording::Text()));
    run.traceBytes = LogRecording::Text().size();
    const std::string_view trace = LogRecording::Text();
    for (size_t start = 0; start < trace.size();) {
        const size_t end = std::min(trace.find('\n', start), trace.size());
        const std::string_view line = trace.substr(start, end - start);
        start = end + 1;
        if (const size_t at = line.find("ItemType:Building/"); at != std::string_view::npos) {
            const size_t id = line.find("uniqueId:", at);
            run.buildings.emplace_back(line.substr(id + 9, line.find(']', id) - id - 9));
        }
        // "UnitDeadCollect:[3][17]"
        for (size_t at = line.find("UnitDeadCollect:"); at != std::string_view::npos && at < line.size();) {
            const size_t open = line.find('[', at);
            const size_t close = open == std::string_view::npos ? open : line.find(']', open);
            if (close == std::string_view::npos) {
                break;
            }
            run.dead.emplace_back(line.substr(open + 1, close - open - 1));
            at = close + 1;
        }
    }
    for (const std::string& call : session->Calls()) {
        run.finishRequests += call.rfind("ReqBeFinish", 0) == 0 ? 1 : 0;
    }
    return run;
}

/// Runs `script` on a fresh bench: its configuration, `beforeCreate` (more rows, say), then the battle.
inline FixtureRun RunFixtureScript(const BattleScript& fixture, const std::function<void()>& beforeCreate = {},
                                   const FixtureBench& bench = {}) {
    BattleHarness h;
    LoadFixtureConfig(h, fixture);
    if (beforeCreate) {
        beforeCreate();
    }
    return RunFixtureOn(h, fixture, bench);
}

/// Runs fixture `name` of testdata/battle.
inline FixtureRun RunFixture(const std::string& name) {
    const std::optional<BattleScript> script = ReadFixtureScript(name);
    return script ? RunFixtureScript(*script) : FixtureRun{};
}

// The goldens: "state <md5>" and "trace <md5>" lines. A change says why in its commit.
inline std::string FixtureGolden(const std::string& name, const std::string& kind) {
    const std::optional<std::string> text = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/battle/" + name);
    if (!text) {
        return {};
    }
    const size_t at = text->find(kind + " ");
    return at == std::string::npos ? std::string() : text->substr(at + kind.size() + 1, 32);
}

}  // namespace wendle::test
