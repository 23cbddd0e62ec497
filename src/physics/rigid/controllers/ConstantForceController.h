// ConstantForceController: applies a constant force at the centre of its awake bodies.
#pragma once

#include "foundation/math/Vector2d.h"
#include "physics/rigid/controllers/Controller.h"

namespace wendle::FixPhy {

/// The values a constant-force controller is made from.
struct ConstantForceControllerDef {
    Vector2d F;  ///< force
};

/// Every step, each awake attached body gets F at its centre of mass.
class ConstantForceController final : public Controller {
public:
    explicit ConstantForceController(const ConstantForceControllerDef& def) : F(def.F) {}
    void Step(const TimeStep& step) override;

    Vector2d F;  ///< force
};

}  // namespace wendle::FixPhy
