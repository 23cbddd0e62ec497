// TensorDampingController: velocity damping by a tensor in each body's frame.
#pragma once

#include <cstdint>

#include "foundation/math/Mat2d.h"
#include "physics/rigid/controllers/Controller.h"

namespace wendle::FixPhy {

/// The values a tensor-damping controller is made from; the name is kept as designed (sic).
struct b2TensorDampingControllerDef {
    Mat2d T;                  ///< damping tensor
    int64_t maxTimestep = 0;  ///< largest step the damping is applied over (0: any)
};

/// Every step, each awake body's velocity gains T × v × t in its own frame.
class TensorDampingController final : public Controller {
public:
    TensorDampingController() = default;
    /// Damping -xDamping along the body's x axis and -yDamping along its y axis.
    void SetAxisAligned(int64_t xDamping, int64_t yDamping);
    void Step(const TimeStep& step) override;

    Mat2d T;                  ///< damping tensor
    int64_t MaxTimestep = 0;  ///< largest step applied (0: any)
};

}  // namespace wendle::FixPhy
