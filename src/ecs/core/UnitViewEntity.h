// The view-entity handle the entity factory makes: one entity and what was last sent to it, so
// repeats of the same position, angle or scale cost nothing.
#pragma once

#include "ecs/core/IUnitViewEntity.h"

namespace wendle {

/// A handle on one presented entity. Every operation does nothing on a null entity, whose
/// getters give (0, 0), 0 and `None`; otherwise it goes to the unit command processor.
class UnitViewEntity final : public IUnitViewEntity {
public:
    UnitViewEntity() = default;
    explicit UnitViewEntity(eng::ecs::Entity entity) : view(entity) {}

    eng::ecs::Entity view;   ///< the entity
    eng::Vector2 lastPos;    ///< last position sent
    int32_t lastAngle = 0;   ///< last angle sent, brought into [0, 360)
    eng::Vector2 lastScale;  ///< last scale sent

    /// The entity is not null.
    [[nodiscard]] bool IsValid() const { return !view.IsNull(); }
    [[nodiscard]] eng::Vector2 GetScale() const;

    [[nodiscard]] eng::ecs::Entity GetEntity() const override { return view; }
    /// Skipped when within 1e-10 (squared) of the last position sent.
    void SetPosition(eng::Vector2 position, bool syncIso) override;
    /// Skipped when within 1e-10 (squared) of the last scale sent.
    void SetScale(eng::Vector2 scale) override;
    void SetVisible(bool visible) override;
    void SetState(std::string_view state) override;
    /// Skipped when equal to the last angle stored; the stored angle is brought into [0, 360)
    /// and the angle itself is sent on unchanged.
    void SetRotation(int32_t angle) override;
    void SetAction(AnimationID::Action action) override;
    void SetMovieClipFps(float fps) override;
    void Destroy() override;
    void SetLayer(CSortingLayer layer) override;
    void MoveTo(eng::Vector2 point) override;
    void StopMove() override;
    void SetSelected(bool selected) override;
    /// Buildings only: selection frame 1 while overlapping, else 0.
    void SetBuildingIsOverlap(bool isOverlap) override;
    /// Buildings only.
    void SetFixedFrameIndex(int32_t frameIndex, int32_t spriteIndex) override;
    [[nodiscard]] eng::Vector2 GetPosition() const override;
    [[nodiscard]] int32_t GetRotation() const override;
    [[nodiscard]] NavAgentStatus::State GetNavAgentState() const override;
    void SetHp(int32_t hp) override;
    void SetSelectState() override;
    void SetUnSelectState() override;
    void SetDroneAni(UnitDroneAniType type) override;

private:
    [[nodiscard]] bool IsBuilding() const;
};

}  // namespace wendle
