// The component sets every kind of entity of the home-base map and of a battle is made with.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/ecs/ComponentType.h"

namespace wendle {

/// The entity framework's archetype: a fixed set of component types, sorted and without repeats.
/// Two handles name the same archetype when they point at the same set.
using EntityArchetype = std::shared_ptr<const std::vector<eng::ecs::TypeId>>;

/// The one place that says which components each kind of entity carries. The component lists
/// are program metadata, built once when first used; map-side archetypes are cached.
class Archetype {
public:
    /// Map-side and sprite entities.
    enum class E_Archetype : int32_t {
        Building = 0,
        Army_Infantry = 1,
        Army_Chariot = 2,
        Army_AirForce = 3,
        Hero = 4,
        Sprite = 5,
        SimpleDefSprite = 6,
        SimpleDefAttachSprite = 7,
        NormalEffect = 8,
        BuildingDestroySprite = 9,
    };
    /// Battle entities.
    enum class E_Archetype_Battle : int32_t {
        Battle_Building_Function = 0,
        Battle_Building_Aggressive = 1,
        Battle_Army_Infantry_Attacker = 2,
        Battle_Army_Infantry_Defender = 3,
        Battle_Army_Chariot_Attacker = 4,
        Battle_Army_Chariot_Defender = 5,
        Battle_Army_AirForce_Attacker = 6,
        Battle_Army_AirForce_Defender = 7,
        Battle_Hero_Attacker = 8,
        Battle_Hero_Defender = 9,
        Bullet_General = 10,
        Bullet_Missile = 11,
        Bullet_Laser = 12,
        Bullet_Nearly = 13,
        Battle_SkillObj_HeroSkillFixed = 14,
        Battle_SkillObj_HeroSkillFollow = 15,
        Battle_SkillObj_SuperWeapon = 16,
        Battle_SkillObj_SuperTrap = 17,
        Battle_Skill = 18,
        Battle_Buff = 19,
        Battle_Buff_DefSprite = 20,
    };

    using Types = std::span<const eng::ecs::TypeId>;

    // The component lists, members in their order.
    [[nodiscard]] static Types SpriteRenderTypes();
    [[nodiscard]] static Types ItemSpriteTypes();
    [[nodiscard]] static Types DefSpriteTypes();
    [[nodiscard]] static Types DefSpriteControlsTypes();
    [[nodiscard]] static Types BuildingTypes();
    [[nodiscard]] static Types ArmyLandTypes();
    [[nodiscard]] static Types ArmyAirForceTypes();
    [[nodiscard]] static Types HeroTypes();
    [[nodiscard]] static Types BattleFunctionBuildingTypes();
    [[nodiscard]] static Types BattleAggressiveBuildingTypes();
    [[nodiscard]] static Types BattleArmyLandTypes();
    [[nodiscard]] static Types BattleArmyAirForceTypes();
    [[nodiscard]] static Types BattleHeroLandTypes();
    [[nodiscard]] static Types BulletLinearTypes();
    [[nodiscard]] static Types BulletMissileTypes();
    [[nodiscard]] static Types BulletLaserTypes();
    [[nodiscard]] static Types BattleSkillTypes();
    [[nodiscard]] static Types BattleBuffTypes();

    /// The archetype of a map-side or sprite kind, made on the first call and the same one after.
    /// A value outside the kinds gives an archetype without components, cached as well.
    [[nodiscard]] static EntityArchetype GetArchetype(E_Archetype type);
    /// Fills the one scratch list that every call shares with the components of `type` and
    /// returns it: the caller may change it before building an archetype; the next call
    /// overwrites it.
    [[nodiscard]] static std::vector<eng::ecs::TypeId>& GetBattleUnitComponentTypes(E_Archetype_Battle type);
    /// A new archetype of `type` on every call (callers keep the one they build).
    [[nodiscard]] static EntityArchetype GetBattleUnitArchetype(E_Archetype_Battle type);
    /// The archetype of the component types `types` (a set: repeats count once).
    [[nodiscard]] static EntityArchetype Build(std::span<const eng::ecs::TypeId> types);
};

}  // namespace wendle
