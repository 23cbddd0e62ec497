// ConstantAccelController: adds a constant acceleration to the velocity of its awake bodies.
#pragma once

#include "foundation/math/Vector2d.h"
#include "physics/rigid/controllers/Controller.h"

namespace wendle::FixPhy {

/// The values a constant-acceleration controller is made from.
struct ConstantAccelControllerDef {
    Vector2d A;  ///< acceleration
};

/// Every step, each awake attached body's velocity gains A × Dt; sleeping bodies stay as they are.
class ConstantAccelController final : public Controller {
public:
    explicit ConstantAccelController(const ConstantAccelControllerDef& def) : A(def.A) {}
    void Step(const TimeStep& step) override;

    Vector2d A;  ///< acceleration
};

}  // namespace wendle::FixPhy
