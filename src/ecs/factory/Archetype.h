// The component sets entities of each kind are made with.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ecs/ComponentType.h"

namespace wendle {

/// Kinds of entity the factory makes.
enum class ArchetypeType : int32_t {
    Building = 1,               ///< a building of the home-base map
    Hero = 2,                   ///< a hero
    ArmyInfantry = 3,           ///< an infantry unit
    ArmyChariot = 4,            ///< a chariot unit
    Sprite = 5,                 ///< the render entity of one instanced sprite
    SimpleDefSprite = 6,        ///< a free single sprite
    SimpleDefAttachSprite = 7,  ///< a single sprite that follows a parent
    NormalEffect = 8,           ///< an effect single sprite
};

/// The component lists and archetypes (program metadata: made from the type numbers on each call).
class Archetype {
public:
    /// The single-sprite set: placement, look, texture, visibility, the sprite and its tweens.
    [[nodiscard]] static std::vector<eng::ecs::TypeId> DefSpriteTypes();
    /// The sprite control set: the life timeline, its destruction and the frame clock.
    [[nodiscard]] static std::vector<eng::ecs::TypeId> DefSpriteControlsTypes();
    /// The component types of entities of kind `kind`, sorted and without repeats.
    [[nodiscard]] static std::vector<eng::ecs::TypeId> GetArchetype(ArchetypeType kind);
};

}  // namespace wendle
