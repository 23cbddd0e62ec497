// The damage stage with 2000 pieces a step and 50 bonuses under every key it reads: sorting the
// pieces and weighing each through the attack formula, against a stable sort of the same pieces
// in the same run. The stage must take at most three times the baseline. The two run apart: timed
// in turn, their ratio came out about 2.5 instead of 1.6 to 1.9, as each sort evicts the bonus
// maps the stage reads, and the sort, the shorter side, gains more from taking its fastest piece.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BattleSystems.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;
using eng::ecs::Entity;

constexpr int kPieces = 2000;
constexpr int kAttackers = 100;
constexpr int kDefenders = 50;
// The constructor's loop adds 2 group bonuses, 100 attacker bonuses and 50 defender bonuses per
// round, so 50 rounds make 7600 bonuses.
constexpr int kBonusesPerKey = 50;

// Both benchmarks build this world, so they work on identical pieces. The constructor fills
// `pieces` once and Step only copies from it, which gives each step the same input.
struct DamageWorld {
    eng::ecs::World world{"bench"};
    BattleHpUpdateSystem* hp = nullptr;
    std::vector<DamagePiece> pieces;

    DamageWorld() {
        namespace ecs = eng::ecs;
        EffectAdditionSystem& additions =
            world.AddSystem<EffectAdditionSystem>(ecs::Placement::In<ecs::SimulationStage>());
        // Placed after EffectAdditionSystem, whose maps are filled below, so that within a step
        // the additions system runs first.
        hp = &world.AddSystem<BattleHpUpdateSystem>(
            ecs::Placement::In<ecs::SimulationStage>().After<EffectAdditionSystem>());
        eng::ecs::EntityManager& em = world.Entities();
        std::vector<Entity> attackers;
        std::vector<Entity> defenders;
        // The first 100 entities are attackers and the next 50 defenders. Instance ids run from
        // 1000 to 1149 without repeats, so no two entities share a key in the single-addition map.
        for (int i = 0; i < kAttackers + kDefenders; ++i) {
            const bool attacker = i < kAttackers;
            const Entity e = em.CreateEntity<HP, HPMaxVariable, ConfigID, UniqueID, Position, ATKAddition>();
            // Step never restores HP, so this starting figure has to last through all iterations
            // of a run. It still fits a signed 32-bit integer, whose limit is 2147483647.
            em.WriteComponent<HP>(e).value = 2000000000;
            em.WriteComponent<HPMaxVariable>(e) = {2000000000, 2000000000};
            em.WriteComponent<UniqueID>(e).id = static_cast<uint16_t>(i + 1);
            // `id` is read again after the next WriteComponent. CreateEntity already gave the
            // entity all its components, so nothing is added to it in between.
            ConfigID& id = em.WriteComponent<ConfigID>(e);
            id.type = ItemType::Army;
            id.instanceId = 1000 + i;
            ATKAddition& a = em.WriteComponent<ATKAddition>(e);
            a.isAttacker = attacker;
            a.instanceId = id.instanceId;
            a.group = ItemGroup::ArmyInfantry;
            a.itemId = 301;
            (attacker ? attackers : defenders).push_back(e);
        }
        // The values under one key add up to 50 * 0.001 = 0.05. `n` gives each bonus its own
        // instance id.
        auto bonus = [](AdditionType type, int n) {
            Addition a(type);
            a.instanceId = n;
            a.value = 0.001f;
            a.sourceAll = true;
            a.targetAll = true;
            return a;
        };
        int n = 1;
        for (int k = 0; k < kBonusesPerKey; ++k) {
            // The bool in the key is true for the attacking side and false for the defending side,
            // in the single map below as well.
            additions.EditGroupAdditionMap()[{AdditionType::incDmg, true}].push_back(bonus(AdditionType::incDmg, n++));
            additions.EditGroupAdditionMap()[{AdditionType::decDmg, false}].push_back(bonus(AdditionType::decDmg, n++));
            for (const Entity e : attackers) {
                const int64_t id = em.GetComponent<ConfigID>(e).instanceId;
                additions.EditSingleAdditionMap()[{id, true, AdditionType::incDmg}].push_back(
                    bonus(AdditionType::incDmg, n++));
            }
            for (const Entity e : defenders) {
                const int64_t id = em.GetComponent<ConfigID>(e).instanceId;
                additions.EditSingleAdditionMap()[{id, false, AdditionType::decDmg}].push_back(
                    bonus(AdditionType::decDmg, n++));
            }
        }
        // The fixed seed makes the pieces repeatable. The draws for attacker, target and attack
        // stand in separate statements, which fixes their order; reordering them changes the data.
        std::mt19937 rng(11);
        for (int i = 0; i < kPieces; ++i) {
            const Entity attacker = attackers[rng() % attackers.size()];
            const Entity target = defenders[rng() % defenders.size()];
            DamagePiece p{};
            p.additionSource = em.GetComponent<ATKAddition>(attacker);
            // Ranges from 50 to 99.
            p.atkSource = 50 + static_cast<int32_t>(rng() % 50);
            p.damage = 1.0f;
            p.attacker = attacker;
            p.target = target;
            p.attackerUniqueId = em.GetComponent<UniqueID>(attacker).id;
            p.type = DamagePiece::Basis::Atk;
            p.from = DamagePiece::From::Atk;
            pieces.push_back(p);
        }
    }
    // Appends to the stage's list instead of replacing it, so it relies on the previous step
    // having emptied the list. The copying is part of the timed work, as the assign is in the
    // baseline.
    void Step() {
        std::vector<DamagePiece>& list = hp->DamageList();
        list.insert(list.end(), pieces.begin(), pieces.end());
        world.RunSimulation(0.0333);
    }
};

void BM_DamageStageStep(benchmark::State& state) {
    DamageWorld w;
    w.Step();  // warm-up: the lists reach their size
    // If pieces were left over, the next step would handle 4000 instead of 2000 and the ratio
    // would mean nothing.
    bench::Check(state, w.hp->DamageList().empty(), "the stage empties its list");
    for (auto _ : state) {
        w.Step();
    }
    state.SetItemsProcessed(state.iterations() * kPieces);
}

// The world is built only for its pieces and is never stepped here.
void BM_StableSortOfThePieces(benchmark::State& state) {
    DamageWorld w;
    std::vector<DamagePiece> sorted;
    sorted.reserve(kPieces);
    for (auto _ : state) {
        // Restores the unsorted order; without it, every iteration after the first would sort a
        // list already in order.
        sorted.assign(w.pieces.begin(), w.pieces.end());
        std::stable_sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * kPieces);
}

BENCHMARK(BM_DamageStageStep);
BENCHMARK(BM_StableSortOfThePieces);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // The names must match the functions registered above. A step of 1.8 ms against a sort of 1.0
    // ms gives 1.8 and meets the goal.
    reporter.RatioGoal("BM_DamageStageStep", "BM_StableSortOfThePieces", 3.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        // The goal in this text is typed by hand, so change it together with the 3.0 above.
        std::printf("\nsummary (ratio = damage stage step / stable sort of the pieces, same run; goal <= 3)\n");
        bench::PrintRatio(reporter, "BM_DamageStageStep", "BM_StableSortOfThePieces");
    });
}
