// TimeStep: the length and iteration counts of one world step.
#pragma once

#include <cstdint>

namespace wendle::FixPhy {

/// One step of the world as the solvers see it.
struct TimeStep {
    int64_t Dt = 0;                  ///< step length
    int64_t Inv_Dt = 0;              ///< 1 / Dt, 0 for an empty step
    int64_t DtRatio = 0;             ///< Dt × the previous step's Inv_Dt
    int32_t VelocityIterations = 0;  ///< velocity passes of the solvers
    int32_t PositionIterations = 0;  ///< position passes of the solvers
    bool WarmStarting = false;       ///< impulses of the last step seed this one
};

}  // namespace wendle::FixPhy
