// Keeping the energy bars on their skills' energy.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ecs/System.h"

namespace wendle {

/// Shows each skill's energy (in percent) in its bar's frame, and removes the bars of skills that
/// have lost their energy or are gone. It runs in `BattleAfterGamePresentationGroup` after
/// `EnergyBarCreateSystem`.
class EnergyBarUpdateSystem final : public eng::ecs::SystemBase {
public:
    /// The frame of `energy` percent among frames 0 .. `maxIndex` (truncated), clamped to them.
    [[nodiscard]] static int32_t BarFrame(int32_t energy, int32_t maxIndex);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
    std::vector<eng::ecs::Entity> destroy_;  // bars to destroy this frame; emptied every frame
};

}  // namespace wendle
