// The boss fights: the defending side is a boss built from the defender's battle heroes and
// strengthened from a boss row; the logic follows its hit points and publishes the damage done.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/world/BattleLogicHandler.h"

namespace wendle {

struct CJsonHero;
struct JCStageBossData;

/// The defender's battle heroes: level 1 or more, not dead (`hit_point` -1), by ascending id.
[[nodiscard]] std::vector<const CJsonHero*> BossHeroesToBattle(const battle::PlayerInfo& player);

/// The campaign boss: each defender hero becomes a unit; one with a boss row for the stage gets
/// the row's scale, effects and buffs and becomes the main boss (the last such wins).
class BattleCampaignBossUnitCreateHandler : public BattleUnitCreateHandler {
public:
    explicit BattleCampaignBossUnitCreateHandler(EBattleGroupType mode) : BattleUnitCreateHandler(mode) {}
    [[nodiscard]] std::string_view Name() const override { return "BattleCampaignBossUnitCreateHandler"; }

    void CreateDefenderHero(const battle::PlayerInfo& defender) override;
    /// One boss hero at the world's stage; its level is at least 1. The null entity when the
    /// config cannot make it.
    eng::ecs::Entity CreateBossHero(const CJsonHero& hero, int stage);
    /// Scale, effect additions and buffs of `row` on `boss`, which becomes the main boss.
    void SetBossEffect(eng::ecs::Entity boss, int64_t instanceId, const JCStageBossData& row);

    /// The boss entity; the null entity until a boss hero is made.
    [[nodiscard]] eng::ecs::Entity MainBoss() const { return __mainBoss; }
    void SetMainBoss(eng::ecs::Entity boss) { __mainBoss = boss; }

private:
    eng::ecs::Entity __mainBoss;
};

/// The alliance boss: every defender hero at (0, 0) with the current boss row's fixed hit points,
/// scale, effects, talents and buffs; no defender troops. Without a row the battle cannot be built.
class BattleUnionBossUnitCreateHandler : public BattleUnitCreateHandler {
public:
    explicit BattleUnionBossUnitCreateHandler(EBattleGroupType mode) : BattleUnitCreateHandler(mode) {}
    [[nodiscard]] std::string_view Name() const override { return "BattleUnionBossUnitCreateHandler"; }

    /// Raises "BattleUnionBossUnitCreateHandler Error!!!" without the current boss row.
    void CreateDefenderHero(const battle::PlayerInfo& defender) override;
    void CreateDefenderUnits(const battle::PlayerInfo& defender) override { (void)defender; }

    [[nodiscard]] eng::ecs::Entity MainBoss() const { return __boss; }
    void SetMainBoss(eng::ecs::Entity boss) { __boss = boss; }

private:
    eng::ecs::Entity __boss;
};

/// What both boss logics share: the boss's hit points at the fight's start and at the last
/// refresh, and the half-second refresh of the damage counter and the injury.
struct BossHpWatch {
    /// Seconds between two refreshes.
    static constexpr float kRefreshCD = 0.5f;

    int __lastHp = 0;
    int __initialHp = 0;
    float __refreshHpCD = 0;
    eng::ecs::Entity __boss;

    /// Observe: the damage counter starts at 0. Fighting: the boss's starting hit points.
    void OnPhaseChange(BattlePhase phase, eng::ecs::Entity mainBoss);
    /// One fighting step.
    void Tick(float deltaTime);
};

/// The campaign boss's logic: the common countdowns, then the boss's damage refresh.
class BattleCampaignBossLogicHandler : public BattleLogicHandler {
public:
    explicit BattleCampaignBossLogicHandler(EBattleGroupType mode) : BattleLogicHandler(mode) {}
    [[nodiscard]] std::string_view Name() const override { return "BattleCampaignBossLogicHandler"; }
    void OnPhaseChange() override;
    void Tick(float deltaTime, int frameCount) override;
    [[nodiscard]] const BossHpWatch& Watch() const { return watch_; }

private:
    BossHpWatch watch_;
};

/// The alliance boss's logic, the same as the campaign boss's.
class BattleUnionBossLogicHandler : public BattleLogicHandler {
public:
    explicit BattleUnionBossLogicHandler(EBattleGroupType mode) : BattleLogicHandler(mode) {}
    [[nodiscard]] std::string_view Name() const override { return "BattleUnionBossLogicHandler"; }
    void OnPhaseChange() override;
    void Tick(float deltaTime, int frameCount) override;
    [[nodiscard]] const BossHpWatch& Watch() const { return watch_; }

private:
    BossHpWatch watch_;
};

}  // namespace wendle
