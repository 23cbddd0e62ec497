// The replay's two texts. Saving: the input log of 2,000 inputs written as its wire text (the
// encoding the finish's save runs), against a RapidJSON writer over the same inputs plus Base64 of
// its text; goal within 2x. Reading: a downloaded replay of about 780 KB read into players, log
// and record, against a simdjson parse of the same text, the two timed in turn within one
// benchmark in pieces of four reads each; goal within 3x. Each pair checks that both sides handled
// the same amount of data. Re-simulation: the recorded 300 s arena battle of
// testdata/battle/arena-300s.json replayed without presentation, its fight run within one frame;
// goal at least 20 s of battle time per second of the wall clock, both of the same run, and the
// replay ends at the recorded last frame.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include "battle/session/PlaybackEntry.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/world/BattleScriptReader.h"
#include "battle/world/BattleScriptRunner.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "battle/world/PlaybackCodec.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/LocalFile.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/codec/Base64.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/json/RecordMapper.h"
#include "engine/routine/RoutineRunner.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BenchSupport.h"

namespace {

constexpr int kInputs = 2000;

// Half placements, a quarter moves, a quarter attacks, every frame within the battle.
std::shared_ptr<wendle::PlaybackInput> Log() {
    auto log = wendle::NewPlaybackInput(20002, 4242);
    log->frameTotal = 9000;
    log->md5 = "0123456789abcdef0123456789abcdef";
    for (int i = 0; i < kInputs; ++i) {
        const int frame = 1 + i * 4;
        if (i % 2 == 0) {
            wendle::PlaceUnitInput p;
            p.frameCount = frame;
            p.data.unitType = 300 + i % 7;
            p.data.unitLv = 1 + i % 9;
            p.data.x = static_cast<int16_t>(i * 13 % 30000);
            p.data.y = static_cast<int16_t>(-(i * 7 % 30000));
            log->placeUnitInputs.push_back(p);
            wendle::AddPlaceUnitCount(*log, p.data.unitType, 1);
        } else if (i % 4 == 1) {
            wendle::MoveToInput m;
            m.frameCount = frame;
            m.data.isAttacker = true;
            m.data.x = static_cast<int16_t>(i % 3000);
            m.data.y = static_cast<int16_t>(i % 2000);
            m.data.uniqueId = static_cast<uint16_t>(i);
            log->moveToInputs.push_back(m);
        } else {
            wendle::AttackToInput a;
            a.frameCount = frame;
            a.data.attackeId = static_cast<uint16_t>(i);
            a.data.targetId = static_cast<uint16_t>(i + 1);
            log->attackToInputs.push_back(a);
        }
    }
    return log;
}

void BM_SavePlaybackToBytes(benchmark::State& state) {
    const auto log = Log();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string wire = wendle::EncodePlaybackInput(*log);
        // The text itself is what must not be optimised away; its length is read after the loop.
        // (GCC 12 dropped every store to `bytes` when it went through DoNotOptimize, so the check
        // below read a stack word never written and failed in some runs.)
        benchmark::DoNotOptimize(wire.data());
        bytes = wire.size();
    }
    bench::Check(state, bytes > 0, "nothing written");
    bench::Keep("BM_SavePlaybackToBytes", static_cast<double>(log->placeUnitInputs.size() + log->moveToInputs.size() +
                                                              log->attackToInputs.size()));
}
BENCHMARK(BM_SavePlaybackToBytes);

template <class W>
void Framed(W& w, int frame) {
    w.Key("frameCount");
    w.Int(frame);
    w.Key("data");
    w.StartObject();
}

void BM_RapidJsonWriterAndBase64(benchmark::State& state) {
    const auto log = Log();
    size_t bytes = 0;
    size_t inputs = 0;
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        inputs = 0;
        w.StartObject();
        w.Key("version");
        w.String(log->version.c_str());
        w.Key("seed");
        w.Uint(log->seed);
        w.Key("mode");
        w.Int(log->mode);
        w.Key("frameTotal");
        w.Int(log->frameTotal);
        w.Key("placeUnitInputs");
        w.StartArray();
        for (const auto& p : log->placeUnitInputs) {
            w.StartObject();
            Framed(w, p.frameCount);
            w.Key("instanceId");
            w.Int64(p.data.instanceId);
            w.Key("unitType");
            w.Int(p.data.unitType);
            w.Key("unitLv");
            w.Int(p.data.unitLv);
            w.Key("x");
            w.Int(p.data.x);
            w.Key("y");
            w.Int(p.data.y);
            w.EndObject();
            w.EndObject();
            ++inputs;
        }
        w.EndArray();
        for (const char* empty : {"placeWeaponInputs", "placeReinforceInputs", "switchAutoInputs"}) {
            w.Key(empty);
            w.StartArray();
            w.EndArray();
        }
        w.Key("moveToInputs");
        w.StartArray();
        for (const auto& m : log->moveToInputs) {
            w.StartObject();
            Framed(w, m.frameCount);
            w.Key("isAttacker");
            w.Bool(m.data.isAttacker);
            w.Key("x");
            w.Int(m.data.x);
            w.Key("y");
            w.Int(m.data.y);
            w.Key("uniqueId");
            w.Uint(m.data.uniqueId);
            w.EndObject();
            w.EndObject();
            ++inputs;
        }
        w.EndArray();
        w.Key("attackToInputs");
        w.StartArray();
        for (const auto& a : log->attackToInputs) {
            w.StartObject();
            Framed(w, a.frameCount);
            w.Key("attackeId");
            w.Uint(a.data.attackeId);
            w.Key("targetId");
            w.Uint(a.data.targetId);
            w.EndObject();
            w.EndObject();
            ++inputs;
        }
        w.EndArray();
        w.Key("placeUnitCounts");
        w.StartObject();
        for (const auto& [type, count] : log->placeUnitCounts) {
            const std::string key = std::to_string(type);
            w.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
            w.Int(count);
        }
        w.EndObject();
        w.Key("md5");
        w.String(log->md5.c_str());
        w.EndObject();
        const std::string wire =
            eng::codec::Base64Encode(eng::codec::AsBytes(std::string_view(buffer.GetString(), buffer.GetSize())));
        bytes = wire.size();
        benchmark::DoNotOptimize(bytes);
    }
    bench::Check(state, bytes > 0, "nothing written");
    bench::Keep("BM_RapidJsonWriterAndBase64", static_cast<double>(inputs));
}
BENCHMARK(BM_RapidJsonWriterAndBase64);

// A replay of about 780 KB: two bases of 600 buildings each and the log above.
std::string Replay() {
    std::string text = "{\"battleGroup\":20002,\"result\":{\"id\":\"b\",\"star\":3},\"data\":\"";
    text += wendle::EncodePlaybackInput(*Log());
    text += "\"";
    for (const char* side : {"attacker", "defenser"}) {
        wendle::CJsonPlayer player;
        player.player_id = side[0] == 'a' ? 1 : 2;
        for (int64_t i = 0; i < 600; ++i) {
            auto b = std::make_shared<wendle::CJsonBuilding>();
            b->id = 100000 + i;
            b->type = 1 + static_cast<int>(i % 40);
            b->level = 1 + static_cast<int>(i % 20);
            b->x = i % 44;
            b->y = i / 44;
            b->hit_point = 1000 + static_cast<int>(i);
            player.building[b->id] = b;
        }
        text += std::string(",\"") + side + "\":" + eng::json::ToJson(player);
    }
    return text + "}";
}

// Reads of each side per piece: the sides take turns (see PairedSides). A read takes about a
// millisecond, but with pieces of one or two reads the ratio came out some 5% higher than timed
// apart, as each side then starts out of the caches the other side filled; four reads find it.
constexpr int kReadsPerPiece = 4;

// Reading the replay into players, log and record against a simdjson parse of the same text that
// counts the same buildings, a piece of each in turn.
void BM_ReadPlaybackVsSimdjsonParse(benchmark::State& state) {
    const std::string text = Replay();
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    size_t read = 0;
    size_t parsed = 0;
    {
        bench::PairedSides sides(state, "BM_ReadPlayback", "BM_SimdjsonParse", kReadsPerPiece);
        for (auto _ : state) {
            bool refused = false;
            sides.Time(0, [&] {
                for (int i = 0; i < kReadsPerPiece && !refused; ++i) {
                    auto entry = wendle::ReadPlayback(text);
                    if (!entry) {
                        refused = true;
                        break;
                    }
                    read = entry->attacker->building.size() + entry->defender->building.size();
                    benchmark::DoNotOptimize(read);
                }
            });
            if (!bench::Check(state, !refused, "the replay is refused")) {
                return;
            }
            sides.Time(1, [&] {
                for (int i = 0; i < kReadsPerPiece && !refused; ++i) {
                    simdjson::dom::element root;
                    if (parser.parse(padded).get(root) != simdjson::SUCCESS) {
                        refused = true;
                        break;
                    }
                    parsed = 0;
                    for (const char* side : {"attacker", "defenser"}) {
                        simdjson::dom::object building;
                        if (root[side]["building"].get(building) == simdjson::SUCCESS) {
                            parsed += building.size();
                        }
                    }
                    benchmark::DoNotOptimize(parsed);
                }
            });
            if (!bench::Check(state, !refused, "simdjson refused the text")) {
                return;
            }
        }
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    bench::Keep("BM_ReadPlayback", static_cast<double>(read));
    bench::Keep("BM_SimdjsonParse", static_cast<double>(parsed));
}
BENCHMARK(BM_ReadPlaybackVsSimdjsonParse);

// ---- re-simulation: the recorded 300 s arena battle, replayed headless ----

constexpr double kStep = static_cast<double>(0.0333f);
constexpr double kReplayGoal = 20;  // seconds of battle time per second of the wall clock, at least

// The engine, the fixtures' config package and the battle's entity world, once for the program;
// the arena battle is fought once on them for its record.
class ArenaBench {
public:
    static ArenaBench& Get() {
        static ArenaBench bench;
        return bench;
    }
    [[nodiscard]] const std::string& Error() const { return error_; }
    [[nodiscard]] const std::shared_ptr<wendle::PlaybackInput>& Record() const { return record_; }

    // Replays the record without presentation; the last fighting frame, none when it did not end.
    std::optional<int> Replay() {
        using namespace wendle;
        const std::shared_ptr<BattleCreateInfo> info = Fresh();
        info->ReplayWithoutPresentation(record_);
        auto session = std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense,
                                                              std::numeric_limits<int>::max());
        // The clear system takes the last battle's entities away at its next step.
        engine_.Frame(kStep);
        BattleSessionPort::Install(session);
        CEventOwner owner;
        bool over = false;
        CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
            &owner, [&](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
                over = over || e.phase == BattlePhase::Over;
            });
        int last = 0;
        BattleWorld::Create(info);
        BattleWorld::Launch();
        // The observation and the phase notices take frames; the recorded steps run within one.
        for (int i = 0; i < 400 && !over; ++i) {
            engine_.Frame(kStep);
            if (const BattleWorld* world = BattleWorld::Instance()) {
                last = std::max(last, world->FrameCount());
            }
        }
        BattleWorld::Destroy();
        CEventManager::UnregEventHandler(&owner);
        BattleSessionPort::Install(nullptr);
        return over ? std::optional<int>(last) : std::nullopt;
    }

private:
    static eng::EngineConfig Config() {
        eng::EngineConfig config;
        config.sandboxRoot = (std::filesystem::temp_directory_path() / "wendle-bench-battle-replay").string();
        config.timeSource = std::make_shared<eng::SystemTimeSource>();
        return config;
    }

    ArenaBench() : engine_((eng::ResetGlobalState(), eng::Logger::SetConsole(false), Config())) {
        using namespace wendle;
        const std::optional<std::string> text =
            eng::Files::ReadAll(std::string(WENDLE_SOURCE_DIR) + "/testdata/battle/arena-300s.json");
        eng::Result<BattleScript> script = ReadBattleScript(text.value_or(""));
        if (!script) {
            error_ = "the arena battle's script: " + (text ? script.error() : std::string("cannot read it"));
            return;
        }
        script_ = std::move(*script);
        if (!LoadPackage(std::string(WENDLE_BUILD_DIR) + "/" + script_.config)) {
            return;
        }
        FileBattleSystems(GameSystemCatalogue());
        (void)CreateDefaultEntityWorld("Default World");
        ECSHelper::SetTimeScale(1, 1);
        Fight();
    }
    ~ArenaBench() {
        std::error_code ec;
        std::filesystem::remove_all(Config().sandboxRoot, ec);
    }

    // The package's tables into the registry and its game property file into the item store.
    bool LoadPackage(const std::string& dir) {
        using namespace wendle;
        auto package = eng::DirectoryPackage::Open(dir);
        if (!package) {
            error_ = "the config package: " + package.error();
            return false;
        }
        eng::Package* added = engine_.Get<eng::AssetSystem>().AddPackage(std::move(package).value());
        JCManager* configs = JCManager::Instance();
        engine_.Get<eng::RoutineRunner>().Start(configs->LoadAllConfig(added));
        for (int frame = 0; frame < 600 && !configs->LoadCompleted; ++frame) {
            engine_.Frame(1.0 / 60.0);
        }
        eng::AssetHandle prop =
            added->LoadAssetSync(std::string(Config::kGamePropFolder) + std::string(Config::kGamePropFile));
        eng::Result<std::string> items = prop.AssetObject()
                                             ? LocalFile::ReadText(prop.AssetObject()->Bytes())
                                             : eng::Result<std::string>(eng::Fail("no game property file"));
        if (!configs->LoadCompleted || !items) {
            error_ = "the config package did not load";
            return false;
        }
        Config::Setup(*items);
        return true;
    }

    // The script's records, copied: a battle writes into its records.
    std::shared_ptr<wendle::BattleCreateInfo> Fresh() const {
        const std::shared_ptr<wendle::BattleCreateInfo> info = wendle::MakeCreateInfo(script_);
        for (wendle::battle::PlayerInfo* side : {&info->playerAttack, &info->playerDefense}) {
            if (side->PlayerData) {
                side->PlayerData = std::make_shared<wendle::CJsonPlayer>(side->PlayerData->DeepClone());
            }
        }
        return info;
    }

    // Fights the battle as the program does, one logic step a frame, for its record.
    void Fight() {
        using namespace wendle;
        BattleScriptRunner runner(script_, Fresh());
        BattleScriptRunner::Hooks hooks;
        hooks.step = [this] { engine_.Frame(kStep); };
        const BattleScriptRunner::Outcome out = runner.Run(hooks);
        const std::shared_ptr<OfflineBattleSession> session = runner.Session();
        BattleScriptRunner::End();
        if (!out.over || !session->Replay() || out.finishFrame <= 0) {
            error_ = "the arena battle did not end, or kept no record";
            return;
        }
        record_ = std::make_shared<PlaybackInput>(*session->Replay());
        record_->frameTotal = out.finishFrame;
    }

    eng::Engine engine_;
    wendle::BattleScript script_;
    std::shared_ptr<wendle::PlaybackInput> record_;
    std::string error_;
};

// The best battle seconds per wall-clock second of any repetition.
double& BestReplaySpeed() {
    static double best = 0;
    return best;
}

void BM_ReplayArena300s(benchmark::State& state) {
    ArenaBench& bench = ArenaBench::Get();
    if (!bench::Check(state, bench.Error().empty(), bench.Error())) {
        return;
    }
    const int frameTotal = bench.Record()->frameTotal;
    const double battleSeconds = frameTotal * kStep;
    double speed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<int> last = bench.Replay();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!bench::Check(state, last && *last == frameTotal, "the replay did not end at the recorded last frame")) {
            return;
        }
        speed = std::max(speed, battleSeconds / std::max(wall, 1e-9));
    }
    state.counters["battle_s"] = battleSeconds;
    state.counters["x_realtime"] = speed;
    BestReplaySpeed() = std::max(BestReplaySpeed(), speed);
}
BENCHMARK(BM_ReplayArena300s)->Unit(benchmark::kMillisecond)->Iterations(3);

void PrintReplayGoal() {
    const double speed = BestReplaySpeed();
    const char* name = "BM_ReplayArena300s battle time / wall clock";
    if (speed <= 0) {
        std::printf("goal %-60s not run\n", name);
        return;
    }
    const bool met = speed >= kReplayGoal;
    std::printf("goal %-60s %.1f >= %.0f: %s\n", name, speed, kReplayGoal, met ? "met" : "MISSED");
    if (!met) {
        char text[96];
        std::snprintf(text, sizeof text, ": %.1f x real time, below its goal %.0f", speed, kReplayGoal);
        bench::Fail(std::string("BM_ReplayArena300s") + text);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_SavePlaybackToBytes", "BM_RapidJsonWriterAndBase64", 2.0);
    reporter.SameResult("BM_SavePlaybackToBytes", "BM_RapidJsonWriterAndBase64", 0);
    reporter.RatioGoal("BM_ReadPlayback", "BM_SimdjsonParse", 3.0);
    reporter.SameResult("BM_ReadPlayback", "BM_SimdjsonParse", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_SavePlaybackToBytes", "BM_RapidJsonWriterAndBase64");
        bench::PrintRatio(reporter, "BM_ReadPlayback", "BM_SimdjsonParse");
        PrintReplayGoal();
    });
}
