// The system that creates the render entities of single sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that creates the render entities of single sprites (beams stretched from start to end). It runs in
/// `GamePresentationGroup`.
class DefSpriteCreateSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* pending_ = nullptr;
};

}  // namespace wendle
