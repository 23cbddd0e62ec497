// BuoyancyController: lift and drag of a fluid below a surface line on its bodies.
#pragma once

#include <cstdint>

#include "foundation/math/Vector2d.h"
#include "physics/rigid/controllers/Controller.h"

namespace wendle::FixPhy {

/// The values a buoyancy controller is made from.
struct BuoyancyControllerDef {
    Vector2d Normal{0, 1'000'000};  ///< up, out of the fluid
    int64_t Offset = 0;             ///< surface height along the normal
    int64_t Density = 0;            ///< fluid density
    Vector2d Velocity;              ///< fluid velocity
    int64_t LinearDrag = 0;         ///< drag per submerged area
    int64_t AngularDrag = 0;        ///< turning drag per submerged area
    bool UseDensity = false;        ///< weigh the fixtures' densities into the mass centre
    bool UseWorldGravity = true;    ///< take the world's gravity each step
    Vector2d Gravity;               ///< gravity otherwise
};

/// Lifts the submerged part of each awake body and drags it with the fluid.
class BuoyancyController final : public Controller {
public:
    explicit BuoyancyController(const BuoyancyControllerDef& def);
    void Step(const TimeStep& step) override;
    /// The surface line, 1,000 units to each side.
    void Draw(DebugDraw* debugDraw) override;

    Vector2d Normal;
    int64_t Offset;
    int64_t Density;
    Vector2d Velocity;
    int64_t LinearDrag;
    int64_t AngularDrag;
    bool UseDensity;
    bool UseWorldGravity;
    Vector2d Gravity;
};

}  // namespace wendle::FixPhy
