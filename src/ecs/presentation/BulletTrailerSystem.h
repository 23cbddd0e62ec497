// Trails behind the bullets that carry one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ecs/System.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// One trailer effect to make this frame.
struct TrailerEftCreateInfo {
    eng::Vector2 position;  ///< where the bullet is
    int32_t resId = 0;      ///< art-effect id of the trail
};

/// Every frame, leaves a trail effect at each trailing bullet's position: a sheet effect of the
/// bullet's art-effect id that fades out over its 0.3 s life, asked of the effect queue. A bullet
/// whose id is 0 or less leaves none. It runs in `BattleAfterGamePresentationGroup`.
class BulletTrailerSystem final : public eng::ecs::SystemBase {
public:
    /// Seconds a trail lives and fades.
    static constexpr float kTrailLife = 0.3f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
    std::vector<TrailerEftCreateInfo> list_;  // this frame's trails; emptied every frame
};

}  // namespace wendle
