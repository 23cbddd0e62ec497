// Advancing the frames of single sprites on their clock's ticks.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// Advances a single sprite's frame on each tick of its clock: past `maxIndex` a looping sprite restarts at `minIndex`
/// and any other keeps its last frame. It runs in `GamePresentationGroup`.
class DefSequenceFramesSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
