// The battle systems whose work comes with their features: each stands in its group, in its place.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "battle/systems/EffectAdditionSystem.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"

namespace wendle {

// BattleEnterGroup
// TimeoutCheckSystem has its own header.
// CollisionCollectSystem and CollisionCheckSystem have their own headers.
// EffectAdditionSystem has its own header.
// BuffEffectMergeSystem, BattleRuntimeUpdateSystem and BattlePropertyUpdateSystem have their own
// headers.
// BattlePhaseHandleSystem has its own header.
// HeroTalentSystem has its own header.

// BattleSuperWeapopGroup
// SuperWeaponSystem and SuperTrapSystem have their own headers.

// BattleFmsGroup
// AttackerAIUpdateSystem has its own header.
// AttackerAutoAirForceAIUpdate and AttackerDoctorAIUpdateSystem have their own headers.
// DefenderAIUpdateSystem has its own header.
// DefenderAutoAirForceAIUpdate and DefenderDoctorAIUpdateSystem have their own headers.
// ArenaHeroAIUpdate and BuildingAIUpdateSystem have their own headers.
// AirAdvantageAdjustSystem and FmsOutputSystem have their own headers.

// BattleActionGroup
// SearchTargetSystem has its own header.
// FollowTargetSystem, AttackersUpdateSystem and AttackFormationAdjustSystem have their own headers.
// BattleUnitShootOffsetUpdateSystem has its own header.

// BattleAtkGroup
// AttackNormalSystem, AttackBombermanSystem, BuildingAttackSystem and DoctorCureSystem have their
// own headers.
// ObstacleMineSystem has its own header.

// BattleSkillGroup
// SkillTriggerCheckSystem and SkillGoalSearchSystem have their own headers.
// SkillNormalBulletSystem, SkillBouncesBulletSystem and SkillBouncesLaserSystem have their own
// headers.
// SkillApplyBuffSystem, SkillSummonSystem and SkillThrowObjSystem have their own headers.
// SkillObjectCreateSystem and SkillObjectLogicSystem have their own headers.

// BattleBulletGroup
// BulletCreateSystem and BulletLogicSystem have their own headers.
// BouncesBulletCreateSystem, BouncesBulletLogicSystem, BouncesLaserCreateSystem and
// BouncesLaserLogicSystem have their own headers.

// BattleBuffGroup
// BuffCreateSystem and BuffCreateSystem2 have their own header.
// BuffLogicUpdateSystem has its own header.

// BattleEndGroup
// BattleHpUpdateSystem and HeroEnergyCollectSystem have their own headers.
// UnitDeadCheckSystem has its own header.
// UnitBuffCheckSystem has its own header.
// UnitSkillCheckSystem has its own header.
// BattleEntityValidCheckSystem has its own header.

}  // namespace wendle
