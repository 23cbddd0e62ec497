// Keeping the hit-point bars on their owner's hit points.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ecs/System.h"

namespace wendle {

/// Shows the fraction of hit points left in each bar's frame (frame 0 full, `maxIndex` empty), and
/// removes the bars of owners that are gone, dead, or back at their maximum (a hero's bar stays at
/// full hit points). Bars are updated whether their owner is visible or not. It runs in
/// `GamePresentationGroup`.
class UnitHpUpdateSystem final : public eng::ecs::SystemBase {
public:
    /// The frame of `value` of `max` hit points among frames 0 .. `maxIndex`, clamped to them; a
    /// maximum of 0 or less counts as full.
    [[nodiscard]] static int32_t BarFrame(int32_t value, int32_t max, int32_t maxIndex);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
    std::vector<eng::ecs::Entity> destroy_;  // bars to destroy this frame; emptied every frame
};

}  // namespace wendle
