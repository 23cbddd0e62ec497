// The system that looks up the current frame of single sprites in their sheet when asked to.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that looks up the current frame of single sprites in their sheet when asked to. It runs in
/// `GamePresentationGroup`.
class DefSpriteChangeSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
