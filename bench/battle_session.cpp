// The battle session's two costs.
// The hit-point report: 250 events filled into a report record and the record written as the
// request's JSON, against a RapidJSON writer over a flat vector of the same (side, kind, id, hit
// points) entries. Goal: within 2x of the plain writer. Both check that they write the same
// number of entries.
// The session in a running battle: 600 logic steps of a battle of 60 units (30 attackers placed
// at the fight's second frame, 30 defenders, three buildings, on the fixtures' package) with
// `BattleMgr` as the battle's session, against the same battle with `OfflineBattleSession`, the
// two fought in turn in every repetition. Goal: within 1.02x. Both reach the same state digest.
// Both sides fight the same battle and differ only by the session's thin layer, so the ratio sits
// at 1.000 to 1.001 (three runs on the loaded machine) and cannot have a fifth of room below 1.02.
// And `BattleMgr::Tick` with nothing to do allocates nothing.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/OfflineBattleSession.h"
#include "battle/world/ScriptInputFeed.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/LocalFile.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/ecs/Query.h"
#include "engine/json/RecordMapper.h"
#include "engine/routine/RoutineRunner.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kEntries = 250;

// Five kinds of entry in turn: attacker units and heroes, defender units, heroes and buildings.
std::vector<wendle::BattleUnitHpEvent> Events() {
    std::vector<wendle::BattleUnitHpEvent> events;
    for (int i = 0; i < kEntries; ++i) {
        wendle::BattleUnitHpEvent e;
        e.instanceId = 1000000 + i;
        e.hp = static_cast<float>(i * 37 % 5000) + 0.5f;
        const int kind = i % 5;
        e.isAttacker = kind < 2;
        e.unitType = kind == 4       ? wendle::ItemType::Building
                     : kind % 2 == 1 ? wendle::ItemType::Hero
                                     : wendle::ItemType::Army;
        events.push_back(e);
    }
    return events;
}

size_t Entries(const wendle::MsgReqBattleHPEvent& r) {
    return r.atkerHeroes.size() + r.atkerUnits.size() + r.atkerBuildings.size() + r.defenserUnits.size() +
           r.defenserHeroes.size() + r.defenserBuildings.size();
}

void BM_BattleMgrFillAndEncodeReport(benchmark::State& state) {
    const std::vector<wendle::BattleUnitHpEvent> events = Events();
    size_t entries = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        wendle::MsgReqBattleHPEvent record;
        wendle::BattleMgr::FillHpEventsForCache(record, events, false);
        const std::string text = eng::json::ToJson(record);
        entries = Entries(record);
        bytes = text.size();
        // The read-only form: GCC's code for the read-write one can lose the value kept here.
        benchmark::DoNotOptimize(std::as_const(bytes));
    }
    bench::Check(state, bytes > 0, "nothing written");
    bench::Keep("BM_BattleMgrFillAndEncodeReport", static_cast<double>(entries));
}
BENCHMARK(BM_BattleMgrFillAndEncodeReport);

struct Flat {
    int map;  // 0..5, in the record's order
    int64_t id;
    int32_t hp;
};

void BM_PlainWriterOverFlatPairs(benchmark::State& state) {
    const char* const names[] = {"atkerHeroes",   "atkerUnits",     "atkerBuildings",
                                 "defenserUnits", "defenserHeroes", "defenserBuildings"};
    const std::vector<wendle::BattleUnitHpEvent> events = Events();
    size_t entries = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<Flat> flat;
        flat.reserve(events.size());
        for (const auto& e : events) {
            const int map = e.unitType == wendle::ItemType::Hero       ? (e.isAttacker ? 0 : 4)
                            : e.unitType == wendle::ItemType::Building ? (e.isAttacker ? 2 : 5)
                                                                       : (e.isAttacker ? 1 : 3);
            flat.push_back({map, e.instanceId, static_cast<int32_t>(e.hp)});
        }
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        for (int map = 0; map < 6; ++map) {
            writer.Key(names[map]);
            writer.StartObject();
            for (const Flat& f : flat) {
                if (f.map == map) {
                    const std::string key = std::to_string(f.id);
                    writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
                    writer.Int(f.hp);
                }
            }
            writer.EndObject();
        }
        writer.EndObject();
        entries = flat.size();
        bytes = buffer.GetSize();
        // The read-only form: GCC's code for the read-write one can lose the value kept here.
        benchmark::DoNotOptimize(std::as_const(bytes));
    }
    bench::Check(state, bytes > 0, "nothing written");
    bench::Keep("BM_PlainWriterOverFlatPairs", static_cast<double>(entries));
}
BENCHMARK(BM_PlainWriterOverFlatPairs);

// ---- the session in a running battle ----

constexpr int kAttackers = 30;
constexpr int kDefenders = 30;
constexpr int kObserveSteps = 10;
constexpr int kFightSteps = 600;
constexpr double kStep = static_cast<double>(0.0333f);  // one logic step per frame

// The battle: an exercise (its phases simulated, so neither session waits for a server) of 30
// attackers of unit 301 placed in a column at the fight's second frame, far enough out that the
// fight still goes on after 600 steps, against the fixtures' three buildings and 30 defenders of
// the same unit.
std::string BattleScriptText() {
    std::string attackers;
    std::string inputs;
    for (int i = 0; i < kAttackers; ++i) {
        const std::string id = std::to_string(11 + i);
        attackers += (i ? "," : "") + std::string("\"") + id + "\":{\"id\":" + id + ",\"type\":301,\"lev\":1}";
        const int x = -2500 - 100 * (i % 2);
        const int y = -725 + 50 * i;
        inputs += (i ? "," : "") +
                  std::string("{\"frame\":2,\"kind\":\"PlaceUnitInput\",\"data\":\"{\\\"instanceId\\\":") + id +
                  ",\\\"unitType\\\":301,\\\"unitLv\\\":1,\\\"x\\\":" + std::to_string(x) +
                  ",\\\"y\\\":" + std::to_string(y) + "}\"}";
    }
    std::string defenders;
    for (int i = 0; i < kDefenders; ++i) {
        const std::string id = std::to_string(501 + i);
        defenders += (i ? "," : "") + std::string("\"") + id + "\":{\"id\":" + id +
                     ",\"type\":301,\"lev\":1,\"x\":" + std::to_string(200 + 60 * (i % 2)) +
                     ",\"y\":" + std::to_string(-870 + 60 * (i / 2)) + "}";
    }
    return "{\"mode\":8888,\"seed\":4242,\"observeSteps\":" + std::to_string(kObserveSteps) +
           ",\"fightSteps\":" + std::to_string(kFightSteps) + ",\"attacker\":{\"player_id\":1,\"units\":{" + attackers +
           "}},\"defender\":{\"player_id\":2,\"building\":{"
           "\"1\":{\"id\":1,\"type\":1,\"level\":1,\"x\":0,\"y\":0},"
           "\"2\":{\"id\":2,\"type\":5,\"level\":1,\"x\":400,\"y\":-300},"
           "\"3\":{\"id\":3,\"type\":23,\"level\":1,\"x\":-300,\"y\":200}},\"units\":{" +
           defenders + "}},\"inputs\":[" + inputs + "]}";
}

// The fixtures' package beside this program's build: its tables and game properties, as the
// login loads them.
std::string PackageDir() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "testdata/battle/config").string();
}

// One engine with the package, the battle systems and the entity world, made once: a battle of
// each benchmark iteration is created on it and destroyed again.
struct BattleBench {
    eng::Engine engine;
    std::string error;  // why the bench cannot run; empty when it can
    std::optional<wendle::BattleScript> script;

    BattleBench() {
        auto dir = eng::DirectoryPackage::Open(PackageDir());
        if (!dir) {
            error = "the fixtures' package: " + dir.error();
            return;
        }
        eng::Package* package = engine.Get<eng::AssetSystem>().AddPackage(std::move(dir).value());
        wendle::JCManager* configs = wendle::JCManager::Instance();
        engine.Get<eng::RoutineRunner>().Start(configs->LoadAllConfig(package));
        for (int i = 0; i < 600 && !configs->LoadCompleted; ++i) {
            engine.Frame(1.0 / 60.0);
        }
        if (!configs->LoadCompleted) {
            error = "the package's tables did not load";
            return;
        }
        eng::AssetHandle prop = package->LoadAssetSync(std::string(wendle::Config::kGamePropFolder) +
                                                       std::string(wendle::Config::kGamePropFile));
        if (!prop.AssetObject()) {
            error = "no game properties: " + prop.LastError();
            return;
        }
        eng::Result<std::string> text = wendle::LocalFile::ReadText(prop.AssetObject()->Bytes());
        if (!text) {
            error = "game properties: " + text.error();
            return;
        }
        wendle::Config::Setup(*text);
        wendle::FileBattleSystems(wendle::GameSystemCatalogue());
        (void)wendle::CreateDefaultEntityWorld("Default World");
        wendle::ECSHelper::SetTimeScale(1, 1);
        eng::Result<wendle::BattleScript> read = wendle::ReadBattleScript(BattleScriptText());
        if (!read) {
            error = "the battle script: " + read.error();
            return;
        }
        script = std::move(*read);
    }
};

// Made on first use and kept to the end of the program: the game's global state is torn down
// with the process.
BattleBench& Bench() {
    static BattleBench* bench = new BattleBench;
    return *bench;
}

// What a battle's logic stands at: the frame, the generator's draws, and each fight unit's side,
// hit points and position, hashed; 52 bits, so the number is exact as a kept result.
double BattleDigest() {
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](int64_t v) {
        h ^= static_cast<uint64_t>(v);
        h *= 1099511628211ull;
    };
    const wendle::BattleWorld* world = wendle::BattleWorld::Instance();
    mix(world ? world->FrameCount() : -1);
    mix(world ? static_cast<int64_t>(world->WorldPhase()) : -1);
    mix(wendle::GRandom::GlobalCallCounter());
    if (eng::ecs::EntityManager* em = wendle::ECSHelper::EntityManager()) {
        eng::ecs::Query query(*em, eng::ecs::QueryDesc().With<wendle::FightUnitTag, wendle::HP, wendle::Position>());
        query.ForEach<const wendle::HP, const wendle::Position>(
            [&](eng::ecs::Entity e, const wendle::HP& hp, const wendle::Position& p) {
                mix(em->HasComponent<wendle::AttackerTag>(e) ? 1 : 2);
                mix(static_cast<int64_t>(hp.value));
                mix(static_cast<int64_t>(p.position.x * 100));
                mix(static_cast<int64_t>(p.position.y * 100));
            });
    }
    return static_cast<double>(h >> 12);
}

// The living fight units of the battle.
size_t LivingUnits() {
    size_t living = 0;
    if (eng::ecs::EntityManager* em = wendle::ECSHelper::EntityManager()) {
        eng::ecs::Query query(*em, eng::ecs::QueryDesc().With<wendle::FightUnitTag, wendle::HP>());
        query.ForEach<const wendle::HP>([&](eng::ecs::Entity, const wendle::HP& hp) { living += hp.value > 0; });
    }
    return living;
}

enum class SessionKind { Manager, Offline };

// What one battle left at the end of its fight.
struct BattleOutcome {
    double digest = 0;
    size_t living = 0;
    bool fought = false;
};

// Creates the battle with the session of `kind`, runs its observation into the fight, then runs
// the 600 fighting steps, timed as `side` of `sides`.
BattleOutcome RunBattle(BattleBench& bench, SessionKind kind, bench::PairedSides& sides, int side) {
    // The last battle's entities go at the clear system's next step.
    wendle::BattleWorld::Destroy();
    bench.engine.Frame(kStep);
    const std::shared_ptr<wendle::BattleCreateInfo> info = wendle::MakeCreateInfo(*bench.script);
    for (wendle::battle::PlayerInfo* player : {&info->playerAttack, &info->playerDefense}) {
        player->PlayerData = std::make_shared<wendle::CJsonPlayer>(player->PlayerData->DeepClone());
    }
    std::shared_ptr<wendle::OfflineBattleSession> offline;
    if (kind == SessionKind::Manager) {
        wendle::SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData =
            std::make_shared<wendle::CJsonPlayer>(info->playerAttack.PlayerData->DeepClone());
        wendle::BattleMgr& mgr = *wendle::BattleMgr::Instance();
        mgr.ReqEnterExercise();
        mgr.InitializeBattleInfo(*info);
        wendle::BattleMgr::InstallPorts();
    } else {
        // Its fight begins when told, as the manager's does.
        offline = std::make_shared<wendle::OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense,
                                                                 std::numeric_limits<int>::max());
        // The manager's table keeps the attacker's cards (the placements come as inputs), so
        // the stand-in holds them too.
        offline->SetCanPlaceUnit(true);
        wendle::BattleSessionPort::Install(offline);
    }
    wendle::BattleWorld::Create(info);
    wendle::BattleWorld::Launch();
    wendle::ScriptInputFeed inputs(*bench.script);
    for (int i = 0; i < kObserveSteps; ++i) {
        inputs.PushDue();
        bench.engine.Frame(kStep);
    }
    wendle::BattleSessionPort::Current()->SimulatePhaseChange(wendle::BattlePhase::Fighting);
    sides.Time(side, [&] {
        for (int i = 0; i < kFightSteps; ++i) {
            inputs.PushDue();
            bench.engine.Frame(kStep);
        }
    });
    BattleOutcome out;
    const wendle::BattleWorld* world = wendle::BattleWorld::Instance();
    out.fought = world && world->WorldPhase() == wendle::BattlePhase::Fighting && world->FrameCount() >= kFightSteps &&
                 inputs.Fed() == inputs.Size();
    out.digest = BattleDigest();
    out.living = LivingUnits();
    return out;
}

constexpr const char* kWithManager = "BM_BattleStepsWithBattleMgr";
constexpr const char* kWithOffline = "BM_BattleStepsWithOfflineSession";

// The same battle fought with each session in turn, every iteration, the first of the two
// alternating: each side's fights are timed apart (see PairedSides) and reported under its name.
void BM_BattleStepsPaired(benchmark::State& state) {
    BattleBench& bench = Bench();
    if (!bench::Check(state, bench.error.empty(), bench.error)) {
        return;
    }
    BattleOutcome last[2];
    bool fought = true;
    bool managerFirst = true;
    {
        bench::PairedSides sides(state, kWithManager, kWithOffline);
        for (auto _ : state) {
            for (const SessionKind kind : {managerFirst ? SessionKind::Manager : SessionKind::Offline,
                                           managerFirst ? SessionKind::Offline : SessionKind::Manager}) {
                const int side = kind == SessionKind::Manager ? 0 : 1;
                last[side] = RunBattle(bench, kind, sides, side);
                fought = fought && last[side].fought;
            }
            managerFirst = !managerFirst;
        }
    }
    bench::Check(state, fought, "a battle did not fight its 600 steps with every placement");
    bench::Check(state, last[0].living > 0 && last[1].living > 0, "no unit stands");
    state.counters["living"] = static_cast<double>(last[0].living);
    bench::Keep(kWithManager, last[0].digest);
    bench::Keep(kWithOffline, last[1].digest);
}
BENCHMARK(BM_BattleStepsPaired)->Unit(benchmark::kMillisecond)->MinTime(3);

// The manager's step while it fights with nothing to send: no connection, no leave waiting.
void BM_BattleMgrIdleTick(benchmark::State& state) {
    BattleBench& bench = Bench();
    if (!bench::Check(state, bench.error.empty(), bench.error)) {
        return;
    }
    wendle::BattleWorld::Destroy();
    bench.engine.Frame(kStep);
    const std::shared_ptr<wendle::BattleCreateInfo> info = wendle::MakeCreateInfo(*bench.script);
    wendle::SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData =
        std::make_shared<wendle::CJsonPlayer>(info->playerAttack.PlayerData->DeepClone());
    wendle::BattleMgr& mgr = *wendle::BattleMgr::Instance();
    mgr.ReqEnterExercise();
    mgr.InitializeBattleInfo(*info);
    mgr.SimulatePhaseChange(wendle::BattlePhase::Fighting);
    mgr.Tick();
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            mgr.Tick();
        }
    }
    bench::Check(state, mgr.CurrentPhase() == wendle::BattlePhase::Fighting, "the manager is not fighting");
}
BENCHMARK(BM_BattleMgrIdleTick);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_BattleMgrFillAndEncodeReport", "BM_PlainWriterOverFlatPairs", 2.0);
    reporter.SameResult("BM_BattleMgrFillAndEncodeReport", "BM_PlainWriterOverFlatPairs", 0);
    reporter.RatioGoal(kWithManager, kWithOffline, 1.02);
    reporter.SameResult(kWithManager, kWithOffline, 0);
    reporter.AllocGoal("BM_BattleMgrIdleTick", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_BattleMgrFillAndEncodeReport", "BM_PlainWriterOverFlatPairs");
        bench::PrintRatio(reporter, kWithManager, kWithOffline);
    });
}
