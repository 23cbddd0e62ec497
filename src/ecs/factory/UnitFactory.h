// The map-side creation of entities: the view entity of a building, unit or hero, the components
// of a single-sprite entity, and tween chains.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "config/ConfigEnums.gen.h"
#include "config/tables/BattleEnums.gen.h"
#include "ecs/core/UnitViewEntity.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle {

struct Item;

/// Raised when the factory is asked for an entity it cannot make.
class UnitFactoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Static creation operations on the default entity world.
class UnitFactory {
public:
    /// A unit's special kind, which changes its battle archetype.
    enum class ArmySubType : uint8_t { None = 0, Suicide = 1, AutoAirForce = 2, Doctor = 3 };

    /// What `Init` finds of an item's art.
    struct UnitBaseInfo {
        std::shared_ptr<Item> itemCfg;  ///< null when the item has no art record
        ItemType itemType = ItemType::None;
        bool isTransparent = false;      ///< buildings
        int32_t mainTexturePathKey = 0;  ///< string-map key of the chosen state's image path
        int32_t stateKey = 0;            ///< string-map key of the chosen state's name
        int32_t sizeX = 0;               ///< art width, hundredths
        int32_t sizeY = 0;               ///< art height, hundredths
    };

    /// A super trap waiting for the super-trap system to make it.
    struct SuperTrapRequest {
        int32_t id = 0;
        int32_t level = 0;
        eng::Vector2 position;
    };

    // ---- the battle's unique ids ----
    /// The last unique id handed out in this battle (0: none yet).
    [[nodiscard]] static uint16_t UniqueID();
    /// Starts the numbering again, so the next unit is 1; the battle world calls it when it
    /// creates a battle and when it changes the enemy.
    static void ResetUniqueID();
    /// Takes the next unique id into `id`. False, with one log line, once 65535 are handed out:
    /// wrapping to 0 would repeat live ids and 0 is the "gone" marker.
    [[nodiscard]] static bool TryTakeUniqueID(uint16_t& id);

    // ---- battle archetypes (each built once per key, kept for the process) ----
    [[nodiscard]] static ArmySubType ToArmySubType(int32_t configId);
    [[nodiscard]] static EntityArchetype GetBattleUnitArcheType(int32_t configId, int32_t itemId, bool isAttacker);
    [[nodiscard]] static EntityArchetype GetBattleBuildingArcheType(int32_t itemId, bool isAttacker);
    [[nodiscard]] static EntityArchetype GetBattleArmyArcheType(int32_t configId, int32_t itemId, bool isAttacker);
    [[nodiscard]] static EntityArchetype GetBattleHeroArcheType(int32_t id, bool isAttacker);
    [[nodiscard]] static EntityArchetype GetBattleSkillArcheType(SkillType type);
    /// How many battle archetypes the caches hold (for the build-once checks).
    [[nodiscard]] static size_t BattleArchetypeCount();

    // ---- battle entities ----
    /// The item's art look-up; an empty info (item type None) when the item has no art record.
    [[nodiscard]] static UnitBaseInfo Init(int32_t itemId, std::string_view defaultState);
    /// Creates the entity and fills its identity, look and placement. Raises UnitFactoryError
    /// "SetUnitBaseComponent Error!!" for an id of no kind.
    static eng::ecs::Entity SetUnitBaseComponent(ItemGroup& group, EntitySetter& setter,
                                                 const EntityArchetype& archetype, int32_t configId, int32_t itemId,
                                                 eng::Vector2 position, std::string_view defaultState, int32_t layer,
                                                 int64_t instanceId, int32_t level, int32_t buildingLinkUnitConfigId);
    /// The fight values and hit points from the config rows (and a hero's skill).
    static void SetBattleUnitComponent(EntitySetter& setter, int64_t instanceId, bool isAttacker,
                                       eng::ecs::Entity entity, int32_t configId, int32_t itemId, int32_t level,
                                       int32_t angle);
    /// Makes the hero's skill entity; the null entity when no unique id is left.
    static eng::ecs::Entity BindingHeroSkillComponent(EntitySetter& setter, int64_t instanceId, eng::ecs::Entity hero,
                                                      bool isAttacker, int32_t configId);
    /// A battle building, hero or unit, made at once and recorded with the battle; the null
    /// entity for an id of no kind, an unfilled mine, or when no unique id is left.
    static eng::ecs::Entity CreateBattleUnit(int64_t instanceId, int32_t configId, bool isAttacker,
                                             eng::Vector2 position, int32_t level, std::string_view defaultState,
                                             int32_t layer, int32_t angle, DefenseOrder::Order order);
    /// The same at angle 0, as a view handle.
    [[nodiscard]] static UnitViewEntity CreateBattleUnitViewEntity(int64_t instanceId, int32_t configId,
                                                                   bool isAttacker, eng::Vector2 position,
                                                                   int32_t level, std::string_view defaultState,
                                                                   int32_t layer, DefenseOrder::Order order);
    /// A hero of the hero arena walking lane `pathNum` along `wayPoints`.
    static eng::ecs::Entity CreateHeroArenaUnit(int64_t instanceId, int32_t configId, bool isAttacker,
                                                eng::Vector2 position, int32_t level, int32_t pathNum,
                                                std::span<const eng::Vector2> wayPoints);
    /// Queues a super trap for the super-trap system.
    static void CreateSuperTrap(int32_t id, int32_t level, eng::Vector2 position);
    /// The queued super traps; the super-trap system takes them.
    [[nodiscard]] static std::vector<SuperTrapRequest>& PendingSuperTraps();

    /// The view entity of a building, unit or hero config id at the origin, in state
    /// `defaultState` on sorting layer `layer`. Raises UnitFactoryError "非战斗模式不会有空军" for
    /// an air-force unit (there is no air force outside battle) and the config layer's errors for
    /// an id of no kind; a handle around no entity when there is no entity world.
    [[nodiscard]] static UnitViewEntity CreateUnitViewEntity(int32_t configId, std::string_view defaultState,
                                                             int32_t layer, int64_t instanceId);

    /// Fills a single-sprite entity showing group `spriteId` of sheet `plistId`. How it ends:
    /// `OnPlayEnd` lives for the group's frames / `playFps`, `OnLifeEnd` for `life`; a life not
    /// above 0 is refused ("OnPlayEnd Life<=0", "OnLifeEnd Life<=0") and nothing is written. A
    /// `Loop` over fewer than 2 frames plays `Fixed`. False when refused.
    static bool SetDefSpriteBaseComponent(EntitySetter& setter, eng::ecs::Entity entity, eng::Vector2 position,
                                          int32_t plistId, int32_t spriteId, CSortingLayer layer, float sortOffsetY,
                                          EffectDestroyStyle destroyType, EffectPlayStyle playType, float life,
                                          int32_t frameIndex, float pivotX, float pivotY, float playFps, float scaleX,
                                          float scaleY, float alpha, int32_t angle);

    /// Replaces the entity's tween chain by `requests` (directly in the default world) and
    /// restarts it; an empty list stops the chain.
    static void SetSpriteTween(eng::ecs::Entity entity, std::span<const SpriteTweenReq> requests);
    /// The same through `setter`.
    static void SetSpriteTween(EntitySetter& setter, eng::ecs::Entity entity, std::span<const SpriteTweenReq> requests);
};

}  // namespace wendle
