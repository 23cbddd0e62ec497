// Operations on one presented unit or building, for code outside the entity world (the home-base
// map drives its units and buildings through them).
#pragma once

#include <cstdint>
#include <string_view>

#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// One presented entity; the operations are in the interface's slot order.
class IUnitViewEntity {
public:
    virtual ~IUnitViewEntity() = default;

    /// The entity (null for a handle around none).
    [[nodiscard]] virtual eng::ecs::Entity GetEntity() const = 0;
    /// Moves the entity to world `position`; with `syncIso` its iso position follows.
    virtual void SetPosition(eng::Vector2 position, bool syncIso) = 0;
    virtual void SetScale(eng::Vector2 scale) = 0;
    /// Shows or hides the entity's sprites.
    virtual void SetVisible(bool visible) = 0;
    /// Switches to the state named `state` (for example "static").
    virtual void SetState(std::string_view state) = 0;
    /// Turns to `angle` degrees.
    virtual void SetRotation(int32_t angle) = 0;
    virtual void SetAction(AnimationID::Action action) = 0;
    /// Frames per second of the entity's animation.
    virtual void SetMovieClipFps(float fps) = 0;
    virtual void Destroy() = 0;
    virtual void SetLayer(CSortingLayer layer) = 0;
    /// Path-finds to world `point`.
    virtual void MoveTo(eng::Vector2 point) = 0;
    virtual void StopMove() = 0;
    virtual void SetSelected(bool selected) = 0;
    /// A building's overlap look while it is being placed.
    virtual void SetBuildingIsOverlap(bool isOverlap) = 0;
    /// A building's fixed frame `frameIndex` on sprite layer `spriteIndex`.
    virtual void SetFixedFrameIndex(int32_t frameIndex, int32_t spriteIndex) = 0;
    [[nodiscard]] virtual eng::Vector2 GetPosition() const = 0;
    [[nodiscard]] virtual int32_t GetRotation() const = 0;
    [[nodiscard]] virtual NavAgentStatus::State GetNavAgentState() const = 0;
    /// Sets the hit points, the maximum unchanged.
    virtual void SetHp(int32_t hp) = 0;
    /// The selected look: colour pulse and selected material.
    virtual void SetSelectState() = 0;
    /// Back to the normal look.
    virtual void SetUnSelectState() = 0;
    virtual void SetDroneAni(UnitDroneAniType type) = 0;
};

}  // namespace wendle
