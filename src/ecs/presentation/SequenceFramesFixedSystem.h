// Fixed frames of item sprite layers.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Shows the requested fixed frame of one sprite layer each frame, with the frame's stored pivot and mirroring; a layer
/// outside the list is ignored. It runs in `GamePresentationGroup`.
class SequenceFramesFixedSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
