// The system that copies the colour of single sprites to their render entities.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that copies the colour of single sprites to their render entities, for blocks whose alpha or colour was
/// written. It runs in `GamePresentationGroup`.
class DefSpriteSyncColorSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* query_ = nullptr;
};

}  // namespace wendle
