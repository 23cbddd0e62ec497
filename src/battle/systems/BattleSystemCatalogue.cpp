// The places of the battle systems: the nine battle groups, their members in order, and their marks.
#include "battle/systems/BattleSystemCatalogue.h"

#include "battle/systems/AirAdvantageAdjustSystem.h"
#include "battle/systems/ArenaHeroAIUpdate.h"
#include "battle/systems/AttackBombermanSystem.h"
#include "battle/systems/AttackerAIUpdateSystem.h"
#include "battle/systems/AttackerAutoAirForceAIUpdate.h"
#include "battle/systems/AttackerDoctorAIUpdateSystem.h"
#include "battle/systems/AttackersUpdateSystem.h"
#include "battle/systems/AttackFormationAdjustSystem.h"
#include "battle/systems/AttackNormalSystem.h"
#include "battle/systems/BattleEntityValidCheckSystem.h"
#include "battle/systems/BattleFindSystem.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BattlePhaseHandleSystem.h"
#include "battle/systems/BattlePropertyUpdateSystem.h"
#include "battle/systems/BattleRuntimeUpdateSystem.h"
#include "battle/systems/BattleSystems.h"
#include "battle/systems/BattleUnitShootOffsetUpdateSystem.h"
#include "battle/systems/BouncesBulletCreateSystem.h"
#include "battle/systems/BouncesBulletLogicSystem.h"
#include "battle/systems/BouncesLaserCreateSystem.h"
#include "battle/systems/BouncesLaserLogicSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/BuffEffectMergeSystem.h"
#include "battle/systems/BuffLogicUpdateSystem.h"
#include "battle/systems/BuildingAIUpdateSystem.h"
#include "battle/systems/BuildingAttackSystem.h"
#include "battle/systems/BulletCreateSystem.h"
#include "battle/systems/BulletLogicSystem.h"
#include "battle/systems/CollisionCheckSystem.h"
#include "battle/systems/CollisionCollectSystem.h"
#include "battle/systems/DefenderAIUpdateSystem.h"
#include "battle/systems/DefenderAutoAirForceAIUpdate.h"
#include "battle/systems/DefenderDoctorAIUpdateSystem.h"
#include "battle/systems/DoctorCureSystem.h"
#include "battle/systems/FmsOutputSystem.h"
#include "battle/systems/FollowTargetSystem.h"
#include "battle/systems/HeroEnergyCollectSystem.h"
#include "battle/systems/HeroTalentSystem.h"
#include "battle/systems/ObstacleMineSystem.h"
#include "battle/systems/SearchTargetSystem.h"
#include "battle/systems/SkillApplyBuffSystem.h"
#include "battle/systems/SkillBouncesBulletSystem.h"
#include "battle/systems/SkillBouncesLaserSystem.h"
#include "battle/systems/SkillGoalSearchSystem.h"
#include "battle/systems/SkillNormalBulletSystem.h"
#include "battle/systems/SkillObjectCreateSystem.h"
#include "battle/systems/SkillObjectLogicSystem.h"
#include "battle/systems/SkillSummonSystem.h"
#include "battle/systems/SkillThrowObjSystem.h"
#include "battle/systems/SkillTriggerCheckSystem.h"
#include "battle/systems/SuperTrapSystem.h"
#include "battle/systems/SuperWeaponSystem.h"
#include "battle/systems/TimeoutCheckSystem.h"
#include "battle/systems/UnitBuffCheckSystem.h"
#include "battle/systems/UnitDeadCheckSystem.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "battle/systems/UnitSkillCheckSystem.h"
#include "ecs/core/BattleLogicGroup.h"

namespace wendle {

// Gives each battle system its group and its place within that group. Most groups follow one
// pattern: a member marked First, a second with no anchor, and then a chain in which each system
// names the one just before it through After. An order between distant members therefore rests on
// the links between them. To insert a system into a chain, anchor it to its predecessor and point
// the following line at the new one; to remove one, point its follower at its predecessor. Anchors
// stay within their own group.
void FileBattleSystems(eng::ecs::SystemCatalogue& c) {
    using eng::ecs::Placement;
    c.Add<BattleEventSystem>(Placement::In<BattleEnterGroup>().First());
    // Head of a chain of twelve that runs down to HeroTalentSystem. It has no anchor of its own,
    // and its place behind BattleEventSystem comes from that system's First mark.
    c.Add<BattleTickSystem>(Placement::In<BattleEnterGroup>());
    c.Add<BattleCommandSystem>(Placement::In<BattleEnterGroup>().After<BattleTickSystem>());
    c.Add<TimeoutCheckSystem>(Placement::In<BattleEnterGroup>().After<BattleCommandSystem>());
    c.Add<UnitKDTreeSystem>(Placement::In<BattleEnterGroup>().After<TimeoutCheckSystem>());
    // Collecting collisions sits between the tree update and the collision check, so the check
    // comes after both in the same step.
    c.Add<CollisionCollectSystem>(Placement::In<BattleEnterGroup>().After<UnitKDTreeSystem>());
    c.Add<CollisionCheckSystem>(Placement::In<BattleEnterGroup>().After<CollisionCollectSystem>());
    c.Add<EffectAdditionSystem>(Placement::In<BattleEnterGroup>().After<CollisionCheckSystem>());
    c.Add<BuffEffectMergeSystem>(Placement::In<BattleEnterGroup>().After<EffectAdditionSystem>());
    // Resets the fire flag and counts down the healing cooldown ahead of the three systems below.
    // Whatever sets the flag later in a step has it kept until this system's next run.
    c.Add<BattleRuntimeUpdateSystem>(Placement::In<BattleEnterGroup>().After<BuffEffectMergeSystem>());
    // An always system: it runs even when no building matches, and does nothing unless a power
    // change is waiting.
    c.Add<BattlePropertyUpdateSystem>(Placement::In<BattleEnterGroup>().After<BattleRuntimeUpdateSystem>());
    // Adds to the list owned by BuffCreateSystem, which is filed in BattleBuffGroup further down.
    // Without that system in the world, phase talents are not collected and their units stay
    // unmarked.
    c.Add<BattlePhaseHandleSystem>(Placement::In<BattleEnterGroup>().After<BattlePropertyUpdateSystem>());
    c.Add<HeroTalentSystem>(Placement::In<BattleEnterGroup>().After<BattlePhaseHandleSystem>());

    c.Add<SuperWeaponSystem>(Placement::In<BattleSuperWeapopGroup>().First());
    // With only two members, the First mark on the other one is enough to order the pair.
    c.Add<SuperTrapSystem>(Placement::In<BattleSuperWeapopGroup>());

    c.Add<AttackerAIUpdateSystem>(Placement::In<BattleFmsGroup>().First());
    // Starts the chain of unit AI: the attacker's air force and doctors, then the defender's three
    // systems in the same order as the attacker's, then arena heroes and buildings.
    // AttackerAIUpdateSystem stands ahead of it through its First mark.
    c.Add<AttackerAutoAirForceAIUpdate>(Placement::In<BattleFmsGroup>());
    c.Add<AttackerDoctorAIUpdateSystem>(Placement::In<BattleFmsGroup>().After<AttackerAutoAirForceAIUpdate>());
    c.Add<DefenderAIUpdateSystem>(Placement::In<BattleFmsGroup>().After<AttackerDoctorAIUpdateSystem>());
    c.Add<DefenderAutoAirForceAIUpdate>(Placement::In<BattleFmsGroup>().After<DefenderAIUpdateSystem>());
    c.Add<DefenderDoctorAIUpdateSystem>(Placement::In<BattleFmsGroup>().After<DefenderAutoAirForceAIUpdate>());
    c.Add<ArenaHeroAIUpdate>(Placement::In<BattleFmsGroup>().After<DefenderDoctorAIUpdateSystem>());
    c.Add<BuildingAIUpdateSystem>(Placement::In<BattleFmsGroup>().After<ArenaHeroAIUpdate>());
    // Anchored behind the last AI system, so it follows the unit, hero and building updates
    // through the chain.
    c.Add<AirAdvantageAdjustSystem>(Placement::In<BattleFmsGroup>().After<BuildingAIUpdateSystem>());
    // Last instead of an anchor: a system added to the end of the chain above needs no change here
    // to stay ahead of the output.
    c.Add<FmsOutputSystem>(Placement::In<BattleFmsGroup>().Last());

    c.Add<SearchTargetSystem>(Placement::In<BattleActionGroup>().First());
    // Target following opens the chain, behind the target search marked First; the attackers,
    // formation and shoot offset updates then come in turn.
    c.Add<FollowTargetSystem>(Placement::In<BattleActionGroup>());
    c.Add<AttackersUpdateSystem>(Placement::In<BattleActionGroup>().After<FollowTargetSystem>());
    c.Add<AttackFormationAdjustSystem>(Placement::In<BattleActionGroup>().After<AttackersUpdateSystem>());
    c.Add<BattleUnitShootOffsetUpdateSystem>(Placement::In<BattleActionGroup>().After<AttackFormationAdjustSystem>());
    // DefineShootOffsetUpdateSystem is filed by the entity layer as made only on request.

    c.Add<AttackNormalSystem>(Placement::In<BattleAtkGroup>().First());
    // Unanchored, as the second member; buildings, doctors and mines follow it one by one, so
    // moving this line's system moves the start of that chain.
    c.Add<AttackBombermanSystem>(Placement::In<BattleAtkGroup>());
    c.Add<BuildingAttackSystem>(Placement::In<BattleAtkGroup>().After<AttackBombermanSystem>());
    c.Add<DoctorCureSystem>(Placement::In<BattleAtkGroup>().After<BuildingAttackSystem>());
    c.Add<ObstacleMineSystem>(Placement::In<BattleAtkGroup>().After<DoctorCureSystem>());

    c.Add<SkillTriggerCheckSystem>(Placement::In<BattleSkillGroup>().First());
    // Goal search comes behind the trigger check and ahead of the systems for each kind of skill
    // effect, which are chained to it directly or through one another.
    c.Add<SkillGoalSearchSystem>(Placement::In<BattleSkillGroup>());
    c.Add<SkillNormalBulletSystem>(Placement::In<BattleSkillGroup>().After<SkillGoalSearchSystem>());
    c.Add<SkillBouncesBulletSystem>(Placement::In<BattleSkillGroup>().After<SkillNormalBulletSystem>());
    c.Add<SkillBouncesLaserSystem>(Placement::In<BattleSkillGroup>().After<SkillBouncesBulletSystem>());
    c.Add<SkillApplyBuffSystem>(Placement::In<BattleSkillGroup>().After<SkillBouncesLaserSystem>());
    c.Add<SkillSummonSystem>(Placement::In<BattleSkillGroup>().After<SkillApplyBuffSystem>());
    c.Add<SkillThrowObjSystem>(Placement::In<BattleSkillGroup>().After<SkillSummonSystem>());
    c.Add<SkillObjectCreateSystem>(Placement::In<BattleSkillGroup>().After<SkillThrowObjSystem>());
    // Held at the end by its mark and not by a link to SkillObjectCreateSystem, so further effect
    // systems can be chained after that one without touching this line.
    c.Add<SkillObjectLogicSystem>(Placement::In<BattleSkillGroup>().Last());

    c.Add<BulletCreateSystem>(Placement::In<BattleBulletGroup>().First());
    // Each create system stands ahead of its logic system, for plain bullets, bouncing bullets and
    // bouncing lasers in turn. Keep the pairs in that order when adding another kind.
    c.Add<BulletLogicSystem>(Placement::In<BattleBulletGroup>());
    c.Add<BouncesBulletCreateSystem>(Placement::In<BattleBulletGroup>().After<BulletLogicSystem>());
    c.Add<BouncesBulletLogicSystem>(Placement::In<BattleBulletGroup>().After<BouncesBulletCreateSystem>());
    c.Add<BouncesLaserCreateSystem>(Placement::In<BattleBulletGroup>().After<BouncesBulletLogicSystem>());
    c.Add<BouncesLaserLogicSystem>(Placement::In<BattleBulletGroup>().After<BouncesLaserCreateSystem>());

    c.Add<BuffCreateSystem>(Placement::In<BattleBuffGroup>().First());
    // Shares the First mark with BuffCreateSystem, and neither names the other, so do not rely on
    // an order between the two from these lines alone.
    c.Add<BuffCreateSystem2>(Placement::In<BattleBuffGroup>().First());
    // Names only BuffCreateSystem; its place behind BuffCreateSystem2 rests on that system's First
    // mark.
    c.Add<BuffLogicUpdateSystem>(Placement::In<BattleBuffGroup>().After<BuffCreateSystem>());

    // Health is updated at the head of the group, so the death check further down comes after it
    // in the same step.
    c.Add<BattleHpUpdateSystem>(Placement::In<BattleEndGroup>().First());
    c.Add<HeroEnergyCollectSystem>(Placement::In<BattleEndGroup>());
    c.Add<UnitDeadCheckSystem>(Placement::In<BattleEndGroup>().After<HeroEnergyCollectSystem>());
    // The report follows the death check, and the find, buff, skill and validity checks are
    // chained behind it.
    c.Add<BattleReportSystem>(Placement::In<BattleEndGroup>().After<UnitDeadCheckSystem>());
    c.Add<BattleFindSystem>(Placement::In<BattleEndGroup>().After<BattleReportSystem>());
    c.Add<UnitBuffCheckSystem>(Placement::In<BattleEndGroup>().After<BattleFindSystem>());
    c.Add<UnitSkillCheckSystem>(Placement::In<BattleEndGroup>().After<UnitBuffCheckSystem>());
    c.Add<BattleEntityValidCheckSystem>(Placement::In<BattleEndGroup>().After<UnitSkillCheckSystem>());
    // End of the chain: the battle's end is checked after the deaths and the validity check of the
    // same step.
    c.Add<BattleEndCheckSystem>(Placement::In<BattleEndGroup>().After<BattleEntityValidCheckSystem>());
    // Marked Last so that clearing follows the rest of the group, the end check included; a new
    // system chained after the end check still comes before it.
    c.Add<BattleClearSystem>(Placement::In<BattleEndGroup>().Last());
}

}  // namespace wendle
