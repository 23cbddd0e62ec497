// BuoyancyController: lift, linear and angular drag of the submerged part, and the surface line.
#include "physics/rigid/controllers/BuoyancyController.h"

#include "physics/rigid/Body.h"
#include "physics/rigid/DebugDraw.h"
#include "physics/rigid/Fixture.h"
#include "physics/rigid/Settings.h"
#include "physics/rigid/World.h"

namespace wendle::FixPhy {

using FM = FixedMath;

// Pushes bodies as a fluid below a surface line would. Each step sums the submerged area and its
// centres over a body's fixtures, then applies lift, drag and a turning drag that all grow with
// that area. The definition's values are only copied here, and later changes to the public fields
// take effect at the next step.
BuoyancyController::BuoyancyController(const BuoyancyControllerDef& def)
    : Normal(def.Normal),
      Offset(def.Offset),
      Density(def.Density),
      Velocity(def.Velocity),
      LinearDrag(def.LinearDrag),
      AngularDrag(def.AngularDrag),
      UseDensity(def.UseDensity),
      UseWorldGravity(def.UseWorldGravity),
      Gravity(def.Gravity) {}

void BuoyancyController::Step(const TimeStep&) {
    if (_bodyList == nullptr) {
        return;
    }
    if (UseWorldGravity && _world != nullptr) {
        // Overwrites the field each step, so a Gravity set by hand lasts only while
        // UseWorldGravity is off.
        Gravity = _world->Gravity();
    }
    for (ControllerEdge* e = _bodyList; e != nullptr; e = e->nextBody) {
        Body* body = e->body;
        if (body->IsSleeping()) {
            continue;
        }
        int64_t area = 0;
        int64_t mass = 0;
        Vector2d areaCenter;
        Vector2d massCenter;
        for (const Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            Vector2d c;
            const int64_t a = f->ComputeSubmergedArea(Normal, Offset, c);
            area += a;
            // Centres are summed weighted by area and divided by the total later: areas 1 and 3 at
            // x = 0 and 4 give 12 / 4 = 3.
            areaCenter = areaCenter + Vector2d(FM::FixMul(a, c.x), FM::FixMul(a, c.y));
            // The density shifts only the point where the lift acts, not its size, which comes
            // from the fluid's Density and the area.
            const int64_t density = UseDensity ? f->GetDensity() : FM::One;
            mass += FM::FixMul(a, density);
            massCenter =
                massCenter + Vector2d(FM::FixMul(FM::FixMul(a, c.x), density), FM::FixMul(FM::FixMul(a, c.y), density));
        }
        areaCenter = area == 0 ? Vector2d::Zero : areaCenter.FixDiv(area);
        massCenter = mass == 0 ? Vector2d::Zero : massCenter.FixDiv(mass);
        // A body that is out of the fluid, or barely in it, gets no forces.
        if (area < Settings::Epsilon) {
            continue;
        }
        // Lift against gravity by the displaced fluid's weight.
        const Vector2d buoyancy = -Gravity.FixMul(FM::FixMul(Density, area));
        // Acting at the submerged centre rather than the body's own, the lift can also turn the
        // body.
        body->ApplyForce(buoyancy, massCenter);
        // Drag towards the fluid's velocity.
        const Vector2d drag =
            (body->GetLinearVelocityFromWorldPoint(areaCenter) - Velocity).FixMul(-FM::FixMul(LinearDrag, area));
        body->ApplyForce(drag, areaCenter);
        // A body without mass gets 0 here instead of a division by zero.
        const int64_t inertiaPerMass = body->GetMass() == 0 ? 0 : FM::FixDiv(body->GetInertia(), body->GetMass());
        body->ApplyTorque(
            -FM::FixMul(FM::FixMul(FM::FixMul(inertiaPerMass, area), body->GetAngularVelocity()), AngularDrag));
    }
}

void BuoyancyController::Draw(DebugDraw* debugDraw) {
    if (debugDraw == nullptr) {
        return;
    }
    // The normal turned by a quarter: an upward normal gives a horizontal line at height Offset.
    const Vector2d along(1'000 * Normal.y, -1'000 * Normal.x);
    const Vector2d p = Normal.FixMul(Offset);
    debugDraw->DrawSegment(p + along, p - along, DebugColor{0.0F, 0.0F, 0.8F});
}

}  // namespace wendle::FixPhy
