// The map-side creation of entities: the view entity of a building, unit or hero, the components
// of a single-sprite entity, and tween chains.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "ecs/core/UnitViewEntity.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// Raised when the factory is asked for an entity it cannot make.
class UnitFactoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Static creation operations on the default entity world.
class UnitFactory {
public:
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
