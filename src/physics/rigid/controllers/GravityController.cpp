// GravityController: the pair forces of mutual gravity.
#include "physics/rigid/controllers/GravityController.h"

#include "physics/rigid/Body.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;

// Applies equal and opposite forces to each pair of attached bodies, sleeping or not.
void GravityController::Step(const TimeStep&) {
    for (ControllerEdge* e1 = _bodyList; e1 != nullptr; e1 = e1->nextBody) {
        Body* b1 = e1->body;
        // Stopping at e1 visits each pair once and never pairs a body with itself: three bodies
        // give 0 + 1 + 2 = 3 pairs.
        for (ControllerEdge* e2 = _bodyList; e2 != e1; e2 = e2->nextBody) {
            Body* b2 = e2->body;
            const Vector2d d = b2->GetWorldCenter() - b1->GetWorldCenter();
            const int64_t r2 = d.SqrMagnitude();
            if (r2 < Settings::Epsilon) {
                continue;  // no pull between bodies at the same place
            }
            // The factor later multiplies d, whose length is r, so one power of r cancels: G / r²
            // becomes G / r, and the further division by r gives G / r².
            int64_t f = FM::FixDiv(G, r2);
            if (InvSqr) {
                f = FM::FixDiv(f, FM::FixSqrt(r2));
            }
            f = FM::FixMul(FM::FixMul(f, b1->GetMass()), b2->GetMass());
            const Vector2d force = d.FixMul(f);
            b1->ApplyForce(force, b1->GetWorldCenter());
            b2->ApplyForce(-force, b2->GetWorldCenter());
        }
    }
}

}  // namespace wendle::FixPhy
