// TensorDampingController: axis-aligned set-up and the damping step.
#include "physics/rigid/controllers/TensorDampingController.h"

#include "physics/rigid/Body.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;

// Damps velocity in each body's own frame. The tensor gets negative entries so that it opposes
// motion, and the step cap is the inverse of the stronger damping, or 0 for no cap.
void TensorDampingController::SetAxisAligned(int64_t xDamping, int64_t yDamping) {
    T = Mat2d(-xDamping, 0, 0, -yDamping);
    MaxTimestep = (xDamping > 0 || yDamping > 0) ? FM::FixInv(FM::Max(xDamping, yDamping)) : 0;
}

void TensorDampingController::Step(const TimeStep& step) {
    if (step.Dt <= Settings::Epsilon) {
        return;
    }
    // Without the cap a long step could reverse the motion: damping 4 caps t at 0.25, which just
    // stops that axis, while 0.5 would flip its velocity.
    const int64_t t = (MaxTimestep > 0 && step.Dt > MaxTimestep) ? MaxTimestep : step.Dt;
    for (ControllerEdge* e = _bodyList; e != nullptr; e = e->nextBody) {
        Body* body = e->body;
        if (body->IsSleeping()) {
            continue;
        }
        const Vector2d damping = body->GetWorldVector(T.FixMul(body->GetLocalVector(body->GetLinearVelocity())));
        body->SetLinearVelocity(body->GetLinearVelocity() + damping.FixMul(t));
    }
}

}  // namespace wendle::FixPhy
