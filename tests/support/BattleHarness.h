// A battle on the test bench: the engine, the entity world with the battle groups, the stand-in
// session, and the trace of the battle systems each step runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/OfflineBattleSession.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {

/// One battle bench per test. `Create` installs an `OfflineBattleSession` for the info's mode
/// and players (unless the test installed a session first) and builds the world; `Step(n)` runs
/// exactly n logic steps. Later battle features extend this bench rather than copying it.
class BattleHarness {
public:
    /// Logic steps from `Observe` to `Fighting` of the session `Create` installs.
    int observeSteps = 3;
    /// Called with every battle system before it runs.
    std::function<void(const eng::ecs::SystemBase&)> onSystem;

    BattleHarness() {
        FileBattleSystems(GameSystemCatalogue());
        world_ = &CreateDefaultEntityWorld();
        ECSHelper::SetTimeScale(1, 1);
        BattleSystem::SetStepTrace([this](const eng::ecs::SystemBase& s) {
            if (s.Name() == "BattleEventSystem") {
                ++steps_;
                stepTrace_.clear();
            }
            stepTrace_.push_back(s.Name());
            if (onSystem) {
                onSystem(s);
            }
        });
    }
    ~BattleHarness() {
        BattleWorld::Destroy();
        BattleSystem::SetStepTrace({});
    }
    BattleHarness(const BattleHarness&) = delete;
    BattleHarness& operator=(const BattleHarness&) = delete;

    [[nodiscard]] eng::test::EngineHarness& Engine() { return engine_; }
    [[nodiscard]] eng::ecs::World& World() { return *world_; }
    [[nodiscard]] OfflineBattleSession* Session() { return session_.get(); }

    /// Installs `session` as the battle session (before `Create`).
    void InstallSession(std::shared_ptr<OfflineBattleSession> session) {
        session_ = std::move(session);
        BattleSessionPort::Install(session_);
    }

    /// A battle of `mode` between two players without units, heroes or buildings.
    [[nodiscard]] static std::shared_ptr<BattleCreateInfo> EmptyPlayers(EBattleGroupType mode) {
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = mode;
        info->playerAttack.PlayerData = std::make_shared<CJsonPlayer>();
        info->playerDefense.PlayerData = std::make_shared<CJsonPlayer>();
        return info;
    }

    void Create(std::shared_ptr<BattleCreateInfo> info) {
        if (!session_) {
            InstallSession(std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense,
                                                                  observeSteps));
        }
        BattleWorld::Create(std::move(info));
    }
    void Launch() { BattleWorld::Launch(); }

    /// A defender building and an attacker land unit and steered air unit (bare fight units,
    /// without the battle tag), so that the end check sees neither side out and reports no
    /// die-out: for tests of an empty battle that must go on fighting. After `Create`.
    void KeepBothSidesStanding() {
        eng::ecs::EntityManager& em = world_->Entities();
        (void)em.CreateEntity<FightUnitTag, HP, DefenderTag, UnitBuildingType>();
        (void)em.CreateEntity<FightUnitTag, HP, AttackerTag, UnitArmyType>();
        (void)em.CreateEntity<FightUnitTag, HP, AttackerTag, UnitArmyType, ArmyAirForce>();
    }

    /// Runs exactly `n` logic steps (frames of one step's length; bounded).
    void Step(int n = 1) {
        const int target = steps_ + n;
        const double step = static_cast<double>(0.0333f);
        (void)engine_.RunUntil([&] { return steps_ >= target; }, n * 4 + 4, step);
    }
    /// Logic steps run so far.
    [[nodiscard]] int Steps() const { return steps_; }
    /// The battle systems of the last step, in the order they ran.
    [[nodiscard]] const std::vector<std::string>& Trace() const { return stepTrace_; }

    /// Live entities that carry the battle tag.
    [[nodiscard]] size_t BattleEntityCount() {
        eng::ecs::Query query(world_->Entities(), eng::ecs::QueryDesc().With<BattleEntityTag>());
        return query.CalculateEntityCount();
    }

    /// The battle's logic state in one line: phase, frames, countdowns, random draws and battle
    /// entities. Presentation plays no part in it, so two runs of one script give one digest.
    [[nodiscard]] std::string Digest() {
        std::ostringstream out;
        BattleWorld* w = BattleWorld::Instance();
        out << "phase=" << (w ? static_cast<int>(w->WorldPhase()) : -1) << " frame=" << (w ? w->FrameCount() : 0);
        if (w) {
            out << " observe=" << w->LogicHandler()->ObserveCD() << " fight=" << w->LogicHandler()->FightCD();
        }
        out << " seed=" << GRandom::Seed() << " draws=" << GRandom::GlobalCallCounter()
            << " units=" << BattleEntityCount();
        return out.str();
    }

private:
    eng::test::EngineHarness engine_;
    eng::ecs::World* world_ = nullptr;
    std::shared_ptr<OfflineBattleSession> session_;
    int steps_ = 0;
    std::vector<std::string> stepTrace_;
};

}  // namespace wendle::test
