// Collision::TimeOfImpact: the first contact of two swept shapes by conservative advancement.
#include "physics/rigid/collision/Collision.h"
#include "physics/rigid/collision/Shape.h"
#include "physics/rigid/RigidMath.h"

namespace wendle::FixPhy {

using FM = FixedMath;

namespace {

constexpr int32_t MaxIterations = 50;

// The axis between the closest points and how fast the sweeps can close the gap along it.
struct SeparationFunction {
    Vector2d Axis;

    void Initialize(const DistanceOutput& output) { Axis = RigidMath::Normalized(output.PointB - output.PointA); }

    // The largest rate (per unit of sweep fraction) at which the gap along the axis can shrink:
    // the approach of the centres along it plus what the turning can add at the sweep radii.
    [[nodiscard]] int64_t Evaluate(const TOIInput& input) const {
        const Vector2d moveA = input.SweepA.C - input.SweepA.C0;
        const Vector2d moveB = input.SweepB.C - input.SweepB.C0;
        const int64_t approach = -(moveB - moveA).Dot(Axis);
        const int64_t turnA = FM::FixMul(FM::Abs(input.SweepA.A - input.SweepA.A0), input.SweepRadiusA);
        const int64_t turnB = FM::FixMul(FM::Abs(input.SweepB.A - input.SweepB.A0), input.SweepRadiusB);
        return approach + turnA + turnB;
    }
};

}  // namespace

int64_t Collision::TimeOfImpact(const TOIInput& input, const Shape& shapeA, const Shape& shapeB) {
    const int64_t totalRadius = shapeA.GetRadius() + shapeB.GetRadius();
    // Stop a little inside the skins, so that the contact touches once the bodies are there.
    const int64_t target = FM::Max(Settings::LinearSlop, totalRadius - 3 * Settings::LinearSlop);
    const int64_t tolerance = FM::Max(input.Tolerance, Settings::Epsilon);

    SimplexCache cache;
    DistanceInput distanceInput;
    distanceInput.UseRadii = false;
    int64_t alpha = 0;
    for (int32_t iter = 0; iter < MaxIterations; ++iter) {
        input.SweepA.GetTransform(distanceInput.TransformA, alpha);
        input.SweepB.GetTransform(distanceInput.TransformB, alpha);
        DistanceOutput output;
        Distance(output, cache, distanceInput, shapeA, shapeB);
        if (output.Distance <= target + tolerance) {
            return alpha;
        }
        SeparationFunction separation;
        separation.Initialize(output);
        const int64_t rate = separation.Evaluate(input);
        if (rate <= Settings::Epsilon) {
            return FM::One;  // the gap does not close over the rest of the sweep
        }
        const int64_t step = FM::FixDiv(output.Distance - target, rate);
        alpha += FM::Max(step, 1);
        if (alpha >= FM::One) {
            return FM::One;
        }
    }
    return alpha;
}

}  // namespace wendle::FixPhy
