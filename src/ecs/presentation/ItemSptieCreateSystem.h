// The system that creates the item sprites.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The system that creates the item sprites (one render entity per sprite layer of the current state) of units and
/// buildings (sic). It runs in `GamePresentationGroup`.
class ItemSptieCreateSystem final : public eng::ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::ecs::Query* pending_ = nullptr;
};

}  // namespace wendle
