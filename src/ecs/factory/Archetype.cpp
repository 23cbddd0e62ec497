// The component lists of every entity kind and the archetypes built from them.
#include "ecs/factory/Archetype.h"

#include <algorithm>
#include <map>

#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

using eng::ecs::TypeId;
using eng::ecs::TypeOf;
using List = std::vector<TypeId>;

// Makes a list of type ids in the order the types are written. That order carries no meaning once
// Build has sorted the list.
template <class... Ts>
List Of() {
    return List{TypeOf<Ts>()...};
}

// `list` with `from` replaced by `to` in its place.
List Replace(List list, TypeId from, TypeId to) {
    // `list` is a by-value copy, so the table it was made from stays whole. When `from` is not in
    // it, the copy comes back unchanged and without any sign of that.
    std::replace(list.begin(), list.end(), from, to);
    return list;
}

// The static tables, the shared scratch list and the cache of map-side archetypes.
struct ArchetypeState {
    // Members are initialised in the order they are declared, and some tables are derived from
    // earlier ones: armyAirForce and hero from armyLand, battleArmyAirForce and battleHeroLand
    // from battleArmyLand. A source table must stay above those that copy it, or they would read a
    // list that does not exist yet.
    List spriteRender = Of<SpritePosition, SpriteRotateZ, SpriteSize, SpriteScale, SpriteColor, SpritePivot,
                           SpriteAtlasRect, SpriteFlip, SpriteSortingLayer, SpriteRenderRegister>();
    // The base of buildings, armies and heroes, on the map and in battle. It already holds
    // UniqueID and the two animation fps types, so kinds built on it take neither from elsewhere.
    List itemSprite =
        Of<Position, Rotate, Scale, Size, UserDefAlpha, UserDefColor, ConfigID, UniqueID, DepthSort, AnimationID,
           AnimationFpsTimer, AnimationFpsVariable, AnimationArgs, PerformerType, ItemSprite, TexturePath, VisibleState,
           CurrentState, SpriteTweenReq, SpriteTweenStatus, StateChangeEvent>();
    // The lighter base for effects, bullets, buffs and skill objects. It has no UniqueID, so the
    // skill objects built on it add that themselves.
    List defSprite = Of<Position, Rotate, Scale, UserDefAlpha, UserDefColor, DepthSort, PerformerType, TexturePath,
                        VisibleState, DefSprite, DefSpriteReq, DefSpritePlay, SpriteTweenReq, SpriteTweenStatus>();
    List defSpriteControls = Of<LifeTimeline, DestroyByTimeline, AnimationFpsTimer, AnimationFpsVariable>();
    List building = Of<Level, SequenceFramesAutoPlay, UnitStatus, UnitBuildingType>();
    // Holds neither ArmyInfantry nor ArmyChariot; the switches below add the one that fits.
    List armyLand = Of<Level, SequenceFramesAutoPlay, UnitStatus, UnitArmyType, DefenseOrder, TranslateFixedArgs,
                       TranslateVariable, NavAgentRequest, NavAgentStatus, NavAgentWaypoint, RotateRequest,
                       RotateStatus, LinearMoveRequest, LinearMoveStatus, LinearMoveSpeed>();
    // Swapping the type also takes DefenseOrder away from air units. The battle defender kind puts
    // it back by hand.
    List armyAirForce = Replace(armyLand, TypeOf<DefenseOrder>(), TypeOf<ArmyAirForce>());
    List hero = Replace(armyLand, TypeOf<UnitArmyType>(), TypeOf<UnitHeroType>());
    // DefenderTag is part of both battle building tables, so a building is a defender without a
    // side tag from the switch. The army and hero tables leave the side open.
    List battleFunctionBuilding = Of<BattleEntityTag, FightUnitTag, DefenderTag, Attackers, EffectOut, BuffElement,
                                     BuffOut, ATKAddition, HP, HPMaxVariable, DMGAdditon>();
    // Everything in the function building table plus what a unit needs to find a target and shoot,
    // such as SearchTargetRequest, LockedTarget, WeaponCooling and AttackData. A type added to the
    // table above for all buildings has to be added here too, as neither is derived from the
    // other.
    List battleAggressiveBuilding =
        Of<BattleEntityTag, FightUnitTag, DefenderTag, Attackers, AggressiveTag, LockedTarget, LockedWall,
           SearchTargetRequest, ShootOffset, BattleUnitFsm, WeaponCooling, FightFlagBeAttacked, AttackData, ATKAddition,
           EffectOut, BuffElement, BuffOut, HP, HPMaxVariable, FightFixedArgs, FightVariable, ATKVariable,
           DMGAdditon>();
    List battleArmyLand =
        Of<BattleEntityTag, FightUnitTag, AggressiveTag, BattleUnitFsm, PursueTarget, SearchTargetRequest, LockedTarget,
           LockedWall, AttackData, WeaponCooling, FightFlagBeAttacked, Attackers, SetAttackFormationRequest,
           ShootOffset, ATKAddition, EffectOut, BuffElement, BuffOut, HP, HPMaxVariable, FightFixedArgs, FightVariable,
           ATKVariable, DMGAdditon>();
    // Air units differ from land units here only in not having the formation request. Any type
    // added to battleArmyLand reaches both air units and heroes through these two copies.
    List battleArmyAirForce = Without(battleArmyLand, TypeOf<SetAttackFormationRequest>());
    List battleHeroLand = Plus(battleArmyLand, Of<BattleHeroSkill, TalentBuffer, RuntimeData, EnergyRecoveryExtra>());
    // The three bullet tables share their first four types and differ in how the bullet gets to
    // its goal: linear movement, a Bezier path, or a LaserSprite with no movement types.
    List bulletLinear = Of<BattleEntityTag, UnitBulletType, BulletStatus, BulletArgs, TranslateFixedArgs,
                           TranslateVariable, LinearMoveSpeed, LinearMoveRequest, LinearMoveStatus>();
    List bulletMissile =
        Of<BattleEntityTag, UnitBulletType, BulletStatus, BulletArgs, BezierMoveStatus, BezierMoveDataKeepTime>();
    List bulletLaser = Of<BattleEntityTag, UnitBulletType, BulletStatus, BulletArgs, LaserSprite>();
    // Brings its own LifeTimeline and UniqueID because a skill entity is built from this table
    // alone, without a sprite base.
    List battleSkill = Of<BattleEntityTag, Owner, UnitSkillType, SkillArgs, SkillGoalArgs, LifeTimeline, SkillEnergy,
                          SkillTrigger, SkillGoal, UniqueID>();
    List battleBuff = Of<BattleEntityTag, UnitBuffType, BuffStatus>();

    // One list reused by both switches. Each use clears it first, so its contents last only until
    // the next build. There is no lock, so calls must not overlap.
    List scratch;                                   // TempComponentTypesList
    // Keyed by the number of the E_Archetype value. Battle kinds never go in here, so the numbers
    // of the two enums cannot clash.
    std::map<int32_t, EntityArchetype> archetypes;  // __unitArchetypeDict

    static List Without(List list, TypeId type) {
        // std::remove only moves the kept ids to the front and returns their end; the erase is
        // what shortens the list.
        list.erase(std::remove(list.begin(), list.end(), type), list.end());
        return list;
    }
    static List Plus(List list, const List& more) {
        list.insert(list.end(), more.begin(), more.end());
        return list;
    }
};

// Every getter and builder below goes through this one state, so they share the tables, the
// scratch list and the cache.
ArchetypeState& State() { return eng::Global<ArchetypeState>(); }

// Takes pointers so that the tables are not copied into the initializer list. `out` must not be
// among the parts, since inserting a vector's own range into itself is not allowed.
void Append(List& out, std::initializer_list<const List*> parts) {
    for (const List* part : parts) {
        out.insert(out.end(), part->begin(), part->end());
    }
}

// The comma fold pushes the ids one by one, from left to right.
template <class... Ts>
void AppendOf(List& out) {
    (out.push_back(TypeOf<Ts>()), ...);
}

}  // namespace

Archetype::Types Archetype::SpriteRenderTypes() { return State().spriteRender; }
Archetype::Types Archetype::ItemSpriteTypes() { return State().itemSprite; }
Archetype::Types Archetype::DefSpriteTypes() { return State().defSprite; }
Archetype::Types Archetype::DefSpriteControlsTypes() { return State().defSpriteControls; }
Archetype::Types Archetype::BuildingTypes() { return State().building; }
Archetype::Types Archetype::ArmyLandTypes() { return State().armyLand; }
Archetype::Types Archetype::ArmyAirForceTypes() { return State().armyAirForce; }
Archetype::Types Archetype::HeroTypes() { return State().hero; }
Archetype::Types Archetype::BattleFunctionBuildingTypes() { return State().battleFunctionBuilding; }
Archetype::Types Archetype::BattleAggressiveBuildingTypes() { return State().battleAggressiveBuilding; }
Archetype::Types Archetype::BattleArmyLandTypes() { return State().battleArmyLand; }
Archetype::Types Archetype::BattleArmyAirForceTypes() { return State().battleArmyAirForce; }
Archetype::Types Archetype::BattleHeroLandTypes() { return State().battleHeroLand; }
Archetype::Types Archetype::BulletLinearTypes() { return State().bulletLinear; }
Archetype::Types Archetype::BulletMissileTypes() { return State().bulletMissile; }
Archetype::Types Archetype::BulletLaserTypes() { return State().bulletLaser; }
Archetype::Types Archetype::BattleSkillTypes() { return State().battleSkill; }
Archetype::Types Archetype::BattleBuffTypes() { return State().battleBuff; }

// Brings a list into one standard form, sorted and without repeats, so two lists with the same
// types give equal contents whatever their order: ids 5, 2, 5, 1 become 1, 2, 5. The ids are
// copied, which is why the scratch list can be passed in and reused afterwards.
EntityArchetype Archetype::Build(std::span<const TypeId> types) {
    auto set = std::make_shared<List>(types.begin(), types.end());
    std::sort(set->begin(), set->end());
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    set->erase(std::unique(set->begin(), set->end()), set->end());
    return set;
}

// Builds the archetype of a map-side kind on its first request and hands out the same shared
// object from then on. A first request overwrites the scratch list, so a reference held from
// GetBattleUnitComponentTypes no longer shows its battle kind after it.
EntityArchetype Archetype::GetArchetype(E_Archetype type) {
    ArchetypeState& s = State();
    const auto found = s.archetypes.find(static_cast<int32_t>(type));
    if (found != s.archetypes.end()) {
        return found->second;
    }
    List& out = s.scratch;
    out.clear();
    switch (type) {
        case E_Archetype::Building:
            // 21 sprite types, 4 building types and the tag below make an archetype of 26
            // components.
            Append(out, {&s.itemSprite, &s.building});
            AppendOf<BaseEntityTag>(out);
            break;
        case E_Archetype::Army_Infantry:
            Append(out, {&s.itemSprite, &s.armyLand});
            AppendOf<ArmyInfantry, BaseEntityTag>(out);
            break;
        case E_Archetype::Army_Chariot:
            Append(out, {&s.itemSprite, &s.armyLand});
            AppendOf<ArmyChariot, BaseEntityTag>(out);
            break;
        case E_Archetype::Army_AirForce:
            // No branch tag is appended as for infantry and chariots: ArmyAirForce is already in
            // the table.
            Append(out, {&s.itemSprite, &s.armyAirForce});
            AppendOf<BaseEntityTag>(out);
            break;
        case E_Archetype::Hero:
            Append(out, {&s.itemSprite, &s.hero});
            AppendOf<BaseEntityTag>(out);
            break;
        case E_Archetype::Sprite:
            Append(out, {&s.spriteRender});
            break;
        case E_Archetype::SimpleDefSprite:
            Append(out, {&s.defSprite, &s.defSpriteControls});
            break;
        case E_Archetype::SimpleDefAttachSprite:
            Append(out, {&s.defSprite});
            // SyncParentNode is the only difference from SimpleDefSprite. Its place between the
            // two tables has no effect, as Build sorts the list.
            AppendOf<SyncParentNode>(out);
            Append(out, {&s.defSpriteControls});
            break;
        case E_Archetype::NormalEffect:
            Append(out, {&s.defSprite, &s.defSpriteControls});
            AppendOf<BattleEntityTag>(out);
            break;
        case E_Archetype::BuildingDestroySprite:
            Append(out, {&s.defSprite, &s.defSpriteControls});
            AppendOf<BattleEntityTag, BuildingDestroyed>(out);
            break;
    }
    // Any other value leaves the list empty: an archetype without components, kept like the rest.
    EntityArchetype archetype = Build(out);
    // Stored after Build, so the cache holds finished sets and never the scratch list itself.
    s.archetypes.emplace(static_cast<int32_t>(type), archetype);
    return archetype;
}

// Fills the scratch list for a battle kind and returns the list itself, unsorted, so a caller can
// append types of its own before passing it to Build. Copy it or build from it before the next
// call here or to GetArchetype, which may clear it.
std::vector<TypeId>& Archetype::GetBattleUnitComponentTypes(E_Archetype_Battle type) {
    ArchetypeState& s = State();
    List& out = s.scratch;
    out.clear();
    using B = E_Archetype_Battle;
    switch (type) {
        case B::Battle_Building_Function:
            Append(out, {&s.itemSprite, &s.building, &s.battleFunctionBuilding});
            break;
        case B::Battle_Building_Aggressive:
            Append(out, {&s.itemSprite, &s.building, &s.battleAggressiveBuilding});
            break;
        case B::Battle_Army_Infantry_Attacker:
            Append(out, {&s.itemSprite, &s.armyLand, &s.battleArmyLand});
            // The side shows in the last types: attackers get ManualOrder and AttackerTag,
            // defenders GuardPlace and DefenderTag. The chariot and hero cases follow the same
            // pattern.
            AppendOf<ArmyInfantry, ManualOrder, AttackerTag>(out);
            break;
        case B::Battle_Army_Infantry_Defender:
            Append(out, {&s.itemSprite, &s.armyLand, &s.battleArmyLand});
            AppendOf<ArmyInfantry, GuardPlace, DefenderTag>(out);
            break;
        case B::Battle_Army_Chariot_Attacker:
            Append(out, {&s.itemSprite, &s.armyLand, &s.battleArmyLand});
            AppendOf<ArmyChariot, ManualOrder, AttackerTag>(out);
            break;
        case B::Battle_Army_Chariot_Defender:
            Append(out, {&s.itemSprite, &s.armyLand, &s.battleArmyLand});
            AppendOf<ArmyChariot, GuardPlace, DefenderTag>(out);
            break;
        case B::Battle_Army_AirForce_Attacker:
            Append(out, {&s.itemSprite, &s.armyAirForce, &s.battleArmyAirForce});
            AppendOf<ManualOrder, AttackerTag>(out);
            break;
        case B::Battle_Army_AirForce_Defender:
            Append(out, {&s.itemSprite, &s.armyAirForce, &s.battleArmyAirForce});
            // DefenseOrder is named here because the air force table lost it. Land units and
            // heroes have it from their own tables, attackers included.
            AppendOf<DefenseOrder, DefenderTag, GuardPlace>(out);
            break;
        case B::Battle_Hero_Attacker:
            Append(out, {&s.itemSprite, &s.hero, &s.battleHeroLand});
            AppendOf<ManualOrder, AttackerTag>(out);
            break;
        case B::Battle_Hero_Defender:
            Append(out, {&s.itemSprite, &s.hero, &s.battleHeroLand});
            AppendOf<DefenderTag, GuardPlace>(out);
            break;
        case B::Bullet_General:
            Append(out, {&s.defSprite, &s.bulletLinear, &s.defSpriteControls});
            break;
        case B::Bullet_Missile:
            Append(out, {&s.defSprite, &s.bulletMissile, &s.defSpriteControls});
            break;
        case B::Bullet_Laser:
            Append(out, {&s.defSprite, &s.bulletLaser, &s.defSpriteControls});
            break;
        case B::Bullet_Nearly:
            // No sprite table and no movement types: this bullet is data only.
            AppendOf<BattleEntityTag, BulletArgs>(out);
            break;
        case B::Battle_SkillObj_HeroSkillFixed:
        case B::Battle_SkillObj_HeroSkillFollow:
            Append(out, {&s.defSprite, &s.defSpriteControls});
            AppendOf<BattleEntityTag, SkillObjParameters, ATKAddition, ATKVariable, UniqueID>(out);
            // Both hero skill objects share everything above; only the following kind gets
            // SyncParentNode.
            if (type == B::Battle_SkillObj_HeroSkillFollow) {
                AppendOf<SyncParentNode>(out);
            }
            break;
        case B::Battle_SkillObj_SuperWeapon:
            Append(out, {&s.defSprite, &s.defSpriteControls});
            // Unlike the hero skill objects, this one carries neither ATKAddition nor ATKVariable.
            AppendOf<BattleEntityTag, SkillObjParameters, UniqueID>(out);
            break;
        case B::Battle_SkillObj_SuperTrap:
            // Position is listed by hand, since the sprite tables that would bring it are not
            // used.
            AppendOf<BattleEntityTag, SkillObjParameters, Position, SuperTrapConfig, UniqueID>(out);
            break;
        case B::Battle_Skill:
            Append(out, {&s.battleSkill});
            break;
        case B::Battle_Buff:
            Append(out, {&s.defSprite, &s.battleBuff, &s.defSpriteControls});
            break;
        case B::Battle_Buff_DefSprite:
            // This kind has no types of its own, so the cleared list goes back empty, as it does
            // for a value that matches no case.
            break;
    }
    return out;
}

EntityArchetype Archetype::GetBattleUnitArchetype(E_Archetype_Battle type) {
    // Nothing is cached here: each call builds a new object, so two archetypes of the same kind
    // are equal in content but are not the same pointer. Callers that need one often should keep
    // it.
    return Build(GetBattleUnitComponentTypes(type));
}

}  // namespace wendle
