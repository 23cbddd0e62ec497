// The bullet stage with 500 requests per step: sorting them, queueing their fire sounds, making
// the bullets in one batch and applying them in the next system, against a stable sort of the same
// requests plus 500 damage-piece appends in the same run, timed in turn with it (pieces of 4
// steps). The stage must take at most five times the baseline, and a warmed-up step allocates
// nothing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BulletCreateSystem.h"
#include "battle/systems/BulletLogicSystem.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBullet.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/ecs/WorldService.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;
using eng::ecs::Entity;

constexpr int kRequests = 500;
constexpr int kShooters = 100;  // five shots each

void RegisterBullets() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    auto asset =
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "bullet.json",
                                           JCManager::EncodeAsset(R"({"bullet":{"1":{"id":1},"2":{"id":2}}})"));
    JCManager::Instance()->AddConfig<JCBullet>(asset);
    // The game-wide constants every battle has; the damage stage reads its damage-reduction cap there.
    JCManager::Instance()->AddConfig<JCNormal>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "normal.json", JCManager::EncodeAsset(R"({"normal":{"dmgDecMax":70}})")));
}

/// The requests of one step, in the order the attack systems would append them (not sorted).
std::vector<BulletCreateInfo> Requests(const std::vector<Entity>& shooters, Entity target) {
    std::vector<BulletCreateInfo> out;
    std::mt19937 rng(7);
    for (int i = 0; i < kRequests; ++i) {
        const size_t s = rng() % shooters.size();
        BulletCreateInfo info;
        info.sourceUniqueId = static_cast<uint16_t>(s + 1);
        info.targetUniqueId = info.sourceUniqueId;
        info.id = 1 + static_cast<int32_t>(rng() % 2);
        info.source = shooters[s];
        info.target = target;
        out.push_back(info);
    }
    return out;
}

/// The two bullet systems with the damage list they fill and the sound list they queue to, in
/// the default world of an engine, where the systems reach the sound system as in the game.
struct BulletWorld {
    eng::Engine engine;
    eng::ecs::World& world = eng::ecs::WorldService::Current().CreateWorld("bench");
    BulletCreateSystem* create = nullptr;
    BattleHpUpdateSystem* hp = nullptr;
    std::vector<Entity> shooters;
    Entity target;
    std::vector<BulletCreateInfo> requests;
    size_t pieces = 0;  // damage pieces of the last step

    BulletWorld() {
        eng::ecs::WorldService::Current().SetDefaultWorld(&world);
        RegisterBullets();
        namespace ecs = eng::ecs;
        SoundPlaySystem& sounds = world.AddSystem<SoundPlaySystem>(ecs::Placement::In<ecs::SimulationStage>());
        sounds.SetEnabled(false);  // the queue is read here, not played
        create = &world.AddSystem<BulletCreateSystem>(ecs::Placement::In<ecs::SimulationStage>());
        (void)world.AddSystem<BulletLogicSystem>(
            ecs::Placement::In<ecs::SimulationStage>().After<BulletCreateSystem>());
        hp = &world.AddSystem<BattleHpUpdateSystem>(
            ecs::Placement::In<ecs::SimulationStage>().After<BulletLogicSystem>());
        eng::ecs::EntityManager& em = world.Entities();
        for (int i = 0; i < kShooters; ++i) {
            const Entity e = em.CreateEntity<Position, UniqueID, ShootOffset, ATKAddition, ATKVariable, AttackerTag>();
            em.WriteComponent<Position>(e).center = {static_cast<float>(i % 10), static_cast<float>(i / 10)};
            em.WriteComponent<UniqueID>(e).id = static_cast<uint16_t>(i + 1);
            em.WriteComponent<ATKVariable>(e).runtime = 10 + i;
            shooters.push_back(e);
        }
        target = em.CreateEntity<Position, UniqueID, ConfigID, DefenderTag>();
        em.WriteComponent<Position>(target).center = {20, 20};
        requests = Requests(shooters, target);
    }
    /// One step: the requests appended, then the bullet stage and the damage stage's intake.
    void Step() {
        std::vector<BulletCreateInfo>& list = create->CreateList();
        list.insert(list.end(), requests.begin(), requests.end());
        pieces = 0;
        world.RunSimulation(0.0333);
        SoundPlaySystem::Instance()->SoundCommonList.clear();
    }
};

// Counts the pieces the bullet system appends before the damage stage empties them.
class PieceCounter final : public eng::ecs::SystemBase {
public:
    BulletWorld* w = nullptr;

protected:
    void OnCreate() override { SetAlwaysUpdate(true); }
    void OnUpdate() override { w->pieces = w->hp->DamageList().size(); }
};

constexpr const char* kStage = "BM_BulletStageStep";
constexpr const char* kStableSort = "BM_StableSortAndPieces";
constexpr int kStepsPerPiece = 4;

// The bullet stage against a stable sort of its requests plus their pieces, a piece of each in
// turn. One world serves both: the sound system it holds is the one the step's queue belongs to,
// and the baseline only reads the requests.
void BM_BulletStageVsStableSort(benchmark::State& state) {
    BulletWorld w;
    PieceCounter& counter = w.world.AddSystem<PieceCounter>(
        eng::ecs::Placement::In<eng::ecs::SimulationStage>().After<BulletLogicSystem>().Before<BattleHpUpdateSystem>());
    counter.w = &w;
    w.Step();  // warm-up: the lists and the entity store reach their size
    w.Step();
    bench::Check(state, w.pieces == kRequests, "every request becomes one damage piece");
    std::vector<BulletCreateInfo> sorted;
    std::vector<DamagePiece> pieces;
    sorted.reserve(kRequests);
    pieces.reserve(kRequests);
    {
        bench::PieceAllocations allocations(state, kStepsPerPiece);
        bench::PairedSides sides(state, kStage, kStableSort, kStepsPerPiece);
        for (auto _ : state) {
            sides.Time(0, [&] {
                allocations.Count([&] {
                    for (int i = 0; i < kStepsPerPiece; ++i) {
                        w.Step();
                    }
                });
            });
            sides.Time(1, [&] {
                for (int i = 0; i < kStepsPerPiece; ++i) {
                    sorted.assign(w.requests.begin(), w.requests.end());
                    std::stable_sort(
                        sorted.begin(), sorted.end(),
                        [](const BulletCreateInfo& a, const BulletCreateInfo& b) { return a.CompareTo(b) < 0; });
                    pieces.clear();
                    for (const BulletCreateInfo& info : sorted) {
                        DamagePiece piece{};
                        piece.attacker = info.source;
                        piece.target = info.target;
                        piece.damage = 1;
                        piece.attackerUniqueId = info.sourceUniqueId;
                        pieces.push_back(piece);
                    }
                    benchmark::DoNotOptimize(pieces.data());
                }
            });
        }
    }
    bench::Check(state, w.pieces == kRequests, "every request becomes one damage piece");
    bench::Check(state, pieces.size() == static_cast<size_t>(kRequests), "every request becomes one piece");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kStepsPerPiece * kRequests);
}

BENCHMARK(BM_BulletStageVsStableSort);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal(kStage, kStableSort, 5.0);
    reporter.AllocGoal(kStage, 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = bullet stage step / stable sort plus pieces, same run; goal <= 5)\n");
        bench::PrintRatio(reporter, kStage, kStableSort);
    });
}
