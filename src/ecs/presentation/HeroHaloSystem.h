// The quality halo under every hero.
#pragma once

#include <cstdint>
#include <vector>

#include "ecs/factory/Archetype.h"
#include "engine/ecs/System.h"

namespace wendle {

/// Puts a halo under every hero, on the home-base map as in battle, by the hero's quality: 1
/// "unit/hero_highlight3", 2 "unit/hero_highlight2", 3 "unit/hero_highlight". A hero whose
/// quality is none of these (or has no row) gets no halo and one log line. Made once per hero; it
/// goes with its hero. It runs in `BattleAfterGamePresentationGroup`.
class HeroHaloSystem final : public eng::ecs::SystemBase {
public:
    /// The halo group of `quality`; 0 for a quality outside 1 to 3.
    [[nodiscard]] static int32_t HaloOf(int32_t quality);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
    EntityArchetype halo_;                  // attached single sprite
    std::vector<eng::ecs::Entity> heroes_;  // this frame's heroes; emptied every frame
};

}  // namespace wendle
