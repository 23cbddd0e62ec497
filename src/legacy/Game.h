// Game: the legacy engine's holder of its shared instances (entity manager, path grid, world, generators, switches,
// attack).
#pragma once

#include <memory>

namespace wendle::legacy {

class ABTest;
class Attack;
class EntityManager;
class GameWorld;
class HVRandom;
class Pathing;

/// Every class of the legacy engine reaches the shared instances here. The first use of any
/// member makes the two generators (seeded from the wall clock), the switches and the attack
/// record; `Init` makes the entity manager, the path grid and the world. All of it is
/// process-wide (global state), so a reset of the global state starts it afresh.
class Game {
public:
    Game() = delete;

    /// Makes a new entity manager, path grid and world, in this order, replacing what was
    /// there (the old ones are dropped without being cleared). The generators, the switches
    /// and the attack record stay as they are.
    static void Init();

    /// The entity manager; null until `Init`.
    [[nodiscard]] static EntityManager* EntityMgr();
    static void SetEntityMgr(std::unique_ptr<EntityManager> manager);
    /// The path grid; null until `Init`.
    [[nodiscard]] static legacy::Pathing* Pathing();
    static void SetPathing(std::unique_ptr<legacy::Pathing> pathing);
    /// The world record; null until `Init`.
    [[nodiscard]] static GameWorld* World();
    static void SetWorld(std::unique_ptr<GameWorld> world);
    /// While true the clock counts nothing and ticks nothing; false unless a caller sets it.
    [[nodiscard]] static bool IsHalt();
    static void SetIsHalt(bool halt);

    /// The general generator (empty type text).
    [[nodiscard]] static HVRandom& rand();
    /// The battle generator (type text "battle"); the attack set-up reseeds it.
    [[nodiscard]] static HVRandom& BattleRandom();
    /// The feature switches.
    [[nodiscard]] static ABTest& ab();
    /// The current attack record.
    [[nodiscard]] static Attack& attack();
};

}  // namespace wendle::legacy
