// Fuzz target: the battle world built from a pair of player records, as an enter-battle reply hands
// them over. The fixtures' package (testdata/battle/config) is loaded once; each input is a mode
// byte (the battle mode) and the reply's data (both players' records). The session takes the
// records as it takes a reply's (its tallies and deployable table), the world builds both sides
// from them, the attacker's units and heroes are placed, and a few steps are fought. Any records
// leave every unit registered once and with a unique id of its own, and the same records give the
// same battle twice.
#include "battle/world/BattleWorld.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/world/GRandom.h"
#include "battle/world/OfflineBattleSession.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/LocalFile.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/Lifetime.gen.h"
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
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

// The modes a reply may start, one per mode byte: the server's battles against a base, the
// defence and boss modes with their own handlers, the hero arena and an offline one.
constexpr std::array kModes = {
    EBattleGroupType::BattleGroupHonor,
    EBattleGroupType::BattleGroupArena,
    EBattleGroupType::BattleGroupBandit,
    EBattleGroupType::CampaignPVE,
    EBattleGroupType::CampaignDefense,
    EBattleGroupType::CampaignBoss,
    EBattleGroupType::BattleGroupHeroArena,
    EBattleGroupType::BattleGroupPolishDefense,
    EBattleGroupType::Exercise,
};
// Logic steps of observation and of fighting per input.
constexpr int kObserveSteps = 2;
constexpr int kFightSteps = 6;
// Placements of the attacker's cards per input.
constexpr size_t kMaxPlacements = 32;
constexpr double kStep = static_cast<double>(0.0333f);

// Made once and never destroyed: the entity framework's registries are statics made after it, which
// an engine destroyed at exit would outlive.
eng::Engine& TheEngine() {
    static eng::Engine* engine = new eng::Engine;
    return *engine;
}

void LoadPackage() {
    eng::Engine& engine = TheEngine();
    auto dir = eng::DirectoryPackage::Open(std::string(WENDLE_FUZZ_BUILD_DIR) + "/testdata/battle/config");
    fuzz::Check(dir.ok(), "the fixtures' package is built (the battle_config_package target)");
    eng::Package* package = engine.Get<eng::AssetSystem>().AddPackage(std::move(dir).value());
    fuzz::Check(package != nullptr, "the fixtures' package opens");
    JCManager* configs = JCManager::Instance();
    engine.Get<eng::RoutineRunner>().Start(configs->LoadAllConfig(package));
    for (int frame = 0; frame < 600 && !configs->LoadCompleted; ++frame) {
        engine.Frame(1.0 / 60.0);
    }
    fuzz::Check(configs->LoadCompleted, "the fixtures' tables load");
    eng::AssetHandle prop =
        package->LoadAssetSync(std::string(Config::kGamePropFolder) + std::string(Config::kGamePropFile));
    fuzz::Check(prop.AssetObject() != nullptr, "the fixtures' game property file is there");
    eng::Result<std::string> text = LocalFile::ReadText(prop.AssetObject()->Bytes());
    fuzz::Check(text.ok(), "the fixtures' game property file reads");
    Config::Setup(*text);
}

// What a battle left: per unit its unique id, side, hit points and place, in the order the
// query walks them, and the random draws. Every unit has a unique id of its own, and one with a
// server instance id is the unit the world registered under it (outside the hero arena, whose
// heroes leave the register when they fall).
std::string Fought(EBattleGroupType mode) {
    std::string out;
    eng::ecs::EntityManager* entities = ECSHelper::EntityManager();
    const BattleWorld* world = BattleWorld::Instance();
    if (!entities || !world) {
        return out;
    }
    std::unordered_set<uint16_t> ids;
    eng::ecs::Query query(*entities, eng::ecs::QueryDesc().With<UniqueID, ConfigID, HP, Position>());
    query.ForEach<const UniqueID, const ConfigID, const HP, const Position>(
        [&](eng::ecs::Entity entity, const UniqueID& id, const ConfigID& config, const HP& hp, const Position& at) {
            fuzz::Check(ids.insert(id.id).second, "every unit has a unique id of its own");
            const bool attacker = entities->HasComponent<AttackerTag>(entity);
            fuzz::Check(config.instanceId == 0 || mode == EBattleGroupType::BattleGroupHeroArena ||
                            world->GetEntity(config.instanceId, attacker) == entity,
                        "a unit with an instance id is the one registered under it");
            out += std::to_string(id.id) + (attacker ? " a " : " d ") + std::to_string(hp.value) + " " +
                   std::to_string(at.position.x) + "," + std::to_string(at.position.y) + "\n";
        });
    return out + "draws " + std::to_string(GRandom::GlobalCallCounter());
}

// Builds and fights one battle of `mode` between the records of `data`; what it left.
std::string Fight(EBattleGroupType mode, const MsgRspEnterBattle_EnemyData& data) {
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = mode;
    info->randomSeed = 7;
    // Copies: a battle writes into its records.
    info->playerAttack.PlayerData = std::make_shared<CJsonPlayer>(data.attacker->DeepClone());
    info->playerDefense.PlayerData = std::make_shared<CJsonPlayer>(data.defender->DeepClone());
    info->serverRes = {data.r1, data.r2, data.r5};
    info->stage = data.stage;

    BattleMgr& mgr = *BattleMgr::Instance();
    mgr.Clear();
    mgr.InitializeBattleInfo(*info);

    auto session =
        std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense, kObserveSteps);
    session->SetCanPlaceUnit(true);
    BattleSessionPort::Install(session);
    BattleWorld::Create(info);
    const BattleWorld* made = BattleWorld::Instance();
    fuzz::Check(made != nullptr, "a world is built from any records");
    const BattleUnitCreateHandler* handler = made->UnitCreateHandler();
    if (handler) {
        fuzz::Check(static_cast<size_t>(handler->DefenderUnitCount()) <= data.defender->units.size() &&
                        static_cast<size_t>(handler->DefenderHeroCount()) <= data.defender->hero.size() &&
                        static_cast<size_t>(handler->DefenderBuildingCount()) <= data.defender->building.size(),
                    "the defender side holds no more than its records");
    }
    BattleWorld::Launch();
    bool placed = false;
    eng::Engine& engine = TheEngine();
    for (int i = 0; i < kObserveSteps + kFightSteps + 4; ++i) {
        BattleWorld* world = BattleWorld::Instance();
        BattleCommandSystem* command = BattleCommandSystem::Instance();
        if (!placed && world && command && world->WorldPhase() == BattlePhase::Fighting) {
            placed = true;
            size_t n = 0;
            const CJsonPlayer& attacker = *info->playerAttack.PlayerData;
            for (const auto& [id, unit] : attacker.units) {
                if (unit && n++ < kMaxPlacements) {
                    command->PushInputData(PlaceUnitInput_Data{id, unit->type, unit->lev, -1000, 0});
                }
            }
            for (const auto& [id, hero] : attacker.hero) {
                if (hero && n++ < kMaxPlacements) {
                    command->PushInputData(PlaceUnitInput_Data{id, hero->hero_type, hero->level, -1000, 100});
                }
            }
        }
        engine.Frame(kStep);
    }
    std::string fought = Fought(mode);
    BattleWorld::Destroy();
    BattleSessionPort::Install(nullptr);
    // The ended battle's entities go with the next step.
    engine.Frame(kStep);
    fuzz::Check(BattleWorld::Instance() == nullptr, "the world goes");
    return fought;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    (void)TheEngine();
    LoadPackage();
    FileBattleSystems(GameSystemCatalogue());
    (void)CreateDefaultEntityWorld("Default World");
    ECSHelper::SetTimeScale(1, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [mode, rest] = fuzz::SplitMode(data, size);
    MsgRspEnterBattle_EnemyData reply;
    eng::json::ReadOptions options;
    options.limits.maxElements = 4096;  // a few thousand records: a fuzzer's input, fought in milliseconds
    if (!eng::json::ReadRecord(fuzz::AsText(rest.data(), rest.size()), MsgRspEnterBattle_EnemyData::Schema(), &reply,
                               options)) {
        return 0;
    }
    if (!reply.attacker || !reply.defender) {
        return 0;  // the session drops a reply without both sides
    }
    const EBattleGroupType battle = kModes[mode % kModes.size()];
    const std::string first = Fight(battle, reply);
    fuzz::Check(Fight(battle, reply) == first, "the same records give the same battle");
    return 0;
}
