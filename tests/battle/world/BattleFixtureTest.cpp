// The recorded battle fixtures of testdata/battle run in full: the per-step state digest and the
// trace digest equal their goldens, twice in one process, whatever ran before. F0 ends by its
// time-out; F1, on the fixtures' own config package, ends when its attackers have destroyed
// every building.
#include <algorithm>
#include <cstdint>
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
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/legacy/LocalFile.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleUnit.gen.h"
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
namespace {

std::string Md5Hex(const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const eng::codec::Md5Digest digest = eng::codec::Md5(eng::codec::ByteView(bytes, text.size()));
    return eng::codec::ToHex(eng::codec::ByteView(digest.data(), digest.size()));
}

/// What one run of a fixture ends with.
struct FixtureRun {
    std::string stateMd5;  ///< MD5 of every step's state line, one line per step
    std::string traceMd5;  ///< MD5 of the battle trace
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
size_t Living(BattleHarness& h) {
    size_t living = 0;
    eng::ecs::Query query(h.World().Entities(), eng::ecs::QueryDesc().With<FightUnitTag, HP, Tags...>());
    query.ForEach<const HP>([&](eng::ecs::Entity, const HP& hp) { living += hp.value > 0 ? 1 : 0; });
    return living;
}

// The fixture's own rows: the defender's headquarters (config 1) and the attacker's unused card.
void RegisterFixtureRows() {
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"1":{"id":1,"model":1,"hp":[5000]}}})"));
    auto item = std::make_shared<Item>();
    item->id = 1;
    item->radiusX = 150;
    Config::AddItem(1, std::move(item));
}

// The package the asset tool packed for the fixtures (`folder`, under the build folder): its
// tables into the registry and its game property file into the item store, as the login does.
void LoadFixturePackage(BattleHarness& h, const std::string& folder) {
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

FixtureRun RunFixture(const std::string& name) {
    FixtureRun run;
    const std::optional<std::string> text = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/battle/" + name);
    EXPECT_TRUE(text) << name;
    eng::Result<BattleScript> script = ReadBattleScript(text.value_or(""));
    EXPECT_TRUE(script) << (script ? "" : script.error());
    if (!text || !script) {
        return run;
    }
    BattleHarness h;
    if (script->config.empty()) {
        RegisterFixtureRows();
    } else {
        LoadFixturePackage(h, script->config);
    }
    const std::shared_ptr<BattleCreateInfo> info = MakeCreateInfo(*script);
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
    h.Launch();

    // The inputs by frame, pushed as the program pushes them: frame 0 while observing, frame F
    // before the step that makes fighting frame F.
    std::vector<std::pair<int, AnyInputData>> inputs;
    for (const auto& input : script->inputs) {
        eng::Result<AnyInputData> data = ParseInputData(input->kind, input->data);
        EXPECT_TRUE(data);
        if (data) {
            inputs.emplace_back(input->frame, *data);
        }
    }
    std::stable_sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t nextInput = 0;

    std::string states;
    const int bound = script->observeSteps + script->fightSteps;
    for (int i = 0; i < bound && !run.over; ++i) {
        if (const BattleWorld* world = BattleWorld::Instance()) {
            const BattlePhase phase = world->WorldPhase();
            const int due = phase == BattlePhase::Fighting ? world->FrameCount() + 1 : 0;
            BattleCommandSystem* command = BattleCommandSystem::Instance();
            while (command && (phase == BattlePhase::Fighting || phase == BattlePhase::Observe) &&
                   nextInput < inputs.size() && inputs[nextInput].first <= due) {
                command->PushInputData(inputs[nextInput++].second);
            }
        }
        h.Step();
        states += h.Digest();
        states += '\n';
        const BattleWorld* world = BattleWorld::Instance();
        run.over = !world || world->WorldPhase() == BattlePhase::Over;
        if (world && world->WorldPhase() == BattlePhase::Fighting) {
            run.fightingSteps = world->FrameCount();
        }
        if (session->CurrentPhase() == BattlePhase::Fighting) {
            // The finish clears the field in its own step: what stood before it.
            run.livingAttackers = Living<AttackerTag>(h);
        }
        session->SetCanPlaceUnit(!cardsGone || (world ? world->FrameCount() : 0) < *cardsGone);
    }
    run.stateMd5 = Md5Hex(states);
    run.traceMd5 = Md5Hex(std::string(LogRecording::Text()));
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

// The goldens: "state <md5>" and "trace <md5>" lines. A change says why in its commit.
std::string Golden(const std::string& name, const std::string& kind) {
    const std::optional<std::string> text = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/battle/" + name);
    if (!text) {
        return {};
    }
    const size_t at = text->find(kind + " ");
    return at == std::string::npos ? std::string() : text->substr(at + kind.size() + 1, 32);
}

TEST(BattleFixtureTest, TheTimeOutFixtureEndsOnceByItsTimeOutWithItsGoldenDigests) {
    const FixtureRun first = RunFixture("f0.json");
    EXPECT_TRUE(first.over);
    EXPECT_EQ(first.finishRequests, 1);
    // 300 s of fighting in 0.0333 s steps: the time-out fires at the 9010th fighting step.
    EXPECT_EQ(first.fightingSteps, 9010);
    EXPECT_GT(first.traceBytes, 0u);
    EXPECT_EQ(first.stateMd5, Golden("f0.golden", "state")) << "state " << first.stateMd5;
    EXPECT_EQ(first.traceMd5, Golden("f0.golden", "trace")) << "trace " << first.traceMd5;

    const FixtureRun second = RunFixture("f0.json");
    EXPECT_EQ(second.stateMd5, first.stateMd5);
    EXPECT_EQ(second.traceMd5, first.traceMd5);
}

TEST(BattleFixtureTest, TheFightFixtureEndsOnceWithEveryBuildingDestroyedAndItsGoldenDigests) {
    // After F0 in the same process, and twice: nothing of an earlier battle may leak into it.
    (void)RunFixture("f0.json");
    const FixtureRun first = RunFixture("f1.json");
    EXPECT_TRUE(first.over);
    EXPECT_EQ(first.finishRequests, 1);
    // The world placed the three buildings after the defender's hero (1, its skill 2) and units
    // (3, 4), and the death check collected every one of them.
    EXPECT_EQ(first.defenderBuildings, 3u);
    EXPECT_EQ(first.buildings, (std::vector<std::string>{"5", "6", "7"}));
    for (const std::string& building : first.buildings) {
        EXPECT_NE(std::find(first.dead.begin(), first.dead.end(), building), first.dead.end()) << building;
    }
    EXPECT_GT(first.livingAttackers, 0u);
    // Well before the 9010th fighting step of the time-out.
    EXPECT_GT(first.fightingSteps, 400);
    EXPECT_LT(first.fightingSteps, 4500);
    EXPECT_EQ(first.stateMd5, Golden("f1.golden", "state")) << "state " << first.stateMd5;
    EXPECT_EQ(first.traceMd5, Golden("f1.golden", "trace")) << "trace " << first.traceMd5;

    const FixtureRun second = RunFixture("f1.json");
    EXPECT_EQ(second.stateMd5, first.stateMd5);
    EXPECT_EQ(second.traceMd5, first.traceMd5);
    EXPECT_EQ(second.fightingSteps, first.fightingSteps);
}

}  // namespace
}  // namespace wendle::test
