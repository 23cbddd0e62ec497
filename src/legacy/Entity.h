// Entity: the base of every object of the legacy engine's world, as far as the entity manager's collections and ticks
// use it.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

struct Item;

/// An object of the legacy engine's world: its identity, its config row and whether its
/// presentation is set up, with the operations the entity manager calls on any entity.
class Entity {
public:
    virtual ~Entity() = default;

    /// Takes the presentation down.
    virtual void Detach() { IsAttached = false; }
    /// Gives back what the entity holds; the base holds nothing.
    virtual void Release() {}
    /// Restarts the entity's own tick counting; the base has none.
    virtual void ResetTick() {}
    /// The whole-second step, with the time gathered since the last one.
    virtual void Tick(float time) { (void)time; }
    /// The per-frame step; the base takes none.
    virtual void TickFast() {}

    uint32_t Id = 0;                   ///< entity id, unique within one set-up of the engine
    int32_t Type = 0;                  ///< config item id: below 202 a building, 202..500 a unit, a hero id a hero
    int32_t Level = 1;                 ///< level, from 1
    bool IsAttached = false;           ///< the presentation is set up
    std::shared_ptr<Item> ItemConfig;  ///< the config row of Type; null without one
};

}  // namespace wendle
