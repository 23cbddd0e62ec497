// GravityController: mutual attraction between every pair of its bodies.
#pragma once

#include <cstdint>

#include "physics/rigid/controllers/Controller.h"

namespace wendle::FixPhy {

/// The values a gravity controller is made from.
struct GravityControllerDef {
    int64_t G = 0;        ///< strength
    bool InvSqr = false;  ///< inverse-square law instead of inverse distance
};

/// Pulls every pair of attached bodies together with G m1 m2 / r (or / r² with InvSqr).
class GravityController final : public Controller {
public:
    explicit GravityController(const GravityControllerDef& def) : G(def.G), InvSqr(def.InvSqr) {}
    void Step(const TimeStep& step) override;

    int64_t G;    ///< strength
    bool InvSqr;  ///< inverse-square law
};

}  // namespace wendle::FixPhy
