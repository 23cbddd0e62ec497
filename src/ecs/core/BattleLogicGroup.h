// The logic step's battle group and the nine groups the battle systems hang in, in the order they run.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The group of the battle simulation, run in every logic step between the game's logic groups.
class BattleLogicGroup final : public eng::ecs::SystemGroup {};

/// Battle events, the step's tick, inputs, collisions and properties: the first battle group.
class BattleEnterGroup final : public eng::ecs::SystemGroup {};
/// The super weapons (sic).
class BattleSuperWeapopGroup final : public eng::ecs::SystemGroup {};
/// The units' state machines.
class BattleFmsGroup final : public eng::ecs::SystemGroup {};
/// Targets, following and formations.
class BattleActionGroup final : public eng::ecs::SystemGroup {};
/// Attacks.
class BattleAtkGroup final : public eng::ecs::SystemGroup {};
/// Skills.
class BattleSkillGroup final : public eng::ecs::SystemGroup {};
/// Bullets.
class BattleBulletGroup final : public eng::ecs::SystemGroup {};
/// Buffs.
class BattleBuffGroup final : public eng::ecs::SystemGroup {};
/// Deaths, the end check and the clearing: the last battle group.
class BattleEndGroup final : public eng::ecs::SystemGroup {};

}  // namespace wendle
