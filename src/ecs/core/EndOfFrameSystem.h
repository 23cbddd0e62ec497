// The end-of-step playback point: structural changes recorded outside the systems take effect here, at the end of a
// logic step.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The last system of every logic step: plays every recorder made from it since its last update.
class EndOfFrameSystem final : public eng::ecs::PlaybackSystem {
public:
    /// The default world's system; null without one.
    [[nodiscard]] static EndOfFrameSystem* Instance();
};

}  // namespace wendle
