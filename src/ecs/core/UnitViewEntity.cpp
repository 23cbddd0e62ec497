// The view-entity handle: repeat filters in front of the unit command processor.
#include "ecs/core/UnitViewEntity.h"

#include "ecs/core/ECSHelper.h"
#include "ecs/core/MathExtension.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "engine/ecs/EntityManager.h"

namespace wendle {
namespace {

using UCP = UnitCommandProcessor;

// Below this squared distance a new position or scale counts as the one sent before.
constexpr float kRepeatSq = 1e-10f;

// Squared length of a - b. The threshold it is held against is squared as well, so no root is
// needed: 1e-10 stands for a distance of 0.00001.
float DistanceSq(eng::Vector2 a, eng::Vector2 b) {
    const eng::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

// Tells a building by its UnitBuildingType component. Without an entity manager the answer is
// false, and the building-only setters then do nothing. The null entity is not tested here, so
// callers check IsValid first.
bool UnitViewEntity::IsBuilding() const {
    const eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    return em && em->HasComponent<UnitBuildingType>(view);
}

eng::Vector2 UnitViewEntity::GetScale() const { return IsValid() ? UCP::GetScale(view) : eng::Vector2{}; }

void UnitViewEntity::SetPosition(eng::Vector2 position, bool syncIso) {
    // The test is against the last position sent, not the last one asked for, so tiny steps add up
    // instead of being lost. From (0, 0) a request for x = 0.000008 is skipped (6.4e-11), and a
    // following one for x = 0.000016 goes out (2.56e-10).
    if (!IsValid() || DistanceSq(position, lastPos) < kRepeatSq) {
        return;
    }
    lastPos = position;
    UCP::SetPosition(view, position, syncIso);
}

void UnitViewEntity::SetScale(eng::Vector2 scale) {
    // The position filter again, with its own memory; a skipped request leaves lastScale as it
    // was.
    if (!IsValid() || DistanceSq(scale, lastScale) < kRepeatSq) {
        return;
    }
    // Records only what passes through this handle. A scale given to the processor by another
    // route is not seen here, so the filter keeps comparing with the older value.
    lastScale = scale;
    UCP::SetScale(view, scale);
}

void UnitViewEntity::SetVisible(bool visible) {
    if (IsValid()) {
        UCP::SetVisible(view, visible);
    }
}

void UnitViewEntity::SetState(std::string_view state) {
    if (IsValid()) {
        UCP::SetState(view, state);
    }
}

void UnitViewEntity::SetRotation(int32_t angle) {
    if (!IsValid() || angle == lastAngle) {
        return;
    }
    lastAngle = MathExtension::ToSafetyAngle(angle);
    UCP::SetRotation(view, angle);
}

void UnitViewEntity::SetAction(AnimationID::Action action) {
    if (IsValid()) {
        UCP::SetAction(view, action);
    }
}

void UnitViewEntity::SetMovieClipFps(float fps) {
    if (IsValid()) {
        UCP::SetMovieClipFps(view, fps);
    }
}

void UnitViewEntity::Destroy() {
    if (IsValid()) {
        UCP::Destroy(view);
    }
}

void UnitViewEntity::SetLayer(CSortingLayer layer) {
    if (IsValid()) {
        UCP::SetLayer(view, layer);
    }
}

void UnitViewEntity::MoveTo(eng::Vector2 point) {
    if (IsValid()) {
        UCP::MoveTo(view, point);
    }
}

void UnitViewEntity::StopMove() {
    if (IsValid()) {
        UCP::StopNavigate(view);
    }
}

void UnitViewEntity::SetSelected(bool selected) {
    if (!IsValid()) {
        return;
    }
    if (selected) {
        UCP::Select(view);
    } else {
        UCP::UnSelect(view);
    }
}

void UnitViewEntity::SetBuildingIsOverlap(bool isOverlap) {
    // The order matters: the null test comes first so that the component lookup in IsBuilding is
    // made only for a real entity.
    if (IsValid() && IsBuilding()) {
        UCP::SetSelectFixedFrameIndex(view, isOverlap ? 1 : 0);
    }
}

void UnitViewEntity::SetFixedFrameIndex(int32_t frameIndex, int32_t spriteIndex) {
    if (IsValid() && IsBuilding()) {
        UCP::SetFixedFrameIndex(view, frameIndex, spriteIndex);
    }
}

eng::Vector2 UnitViewEntity::GetPosition() const { return IsValid() ? UCP::GetPosition(view) : eng::Vector2{}; }

int32_t UnitViewEntity::GetRotation() const { return IsValid() ? UCP::GetRotation(view) : 0; }

NavAgentStatus::State UnitViewEntity::GetNavAgentState() const {
    return IsValid() ? UCP::GetNavAgentState(view) : NavAgentStatus::State::None;
}

void UnitViewEntity::SetHp(int32_t hp) {
    if (IsValid()) {
        UCP::SetHp(view, hp, false);
    }
}

void UnitViewEntity::SetSelectState() {
    if (IsValid()) {
        UCP::SelectTweenColor(view);
    }
}

void UnitViewEntity::SetUnSelectState() {
    if (IsValid()) {
        UCP::UnSelectTweenColor(view);
    }
}

void UnitViewEntity::SetDroneAni(UnitDroneAniType type) {
    if (IsValid()) {
        UCP::SetDroneAni(view, type);
    }
}

}  // namespace wendle
