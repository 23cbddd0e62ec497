// ConstantAccelController: the acceleration step.
#include "physics/rigid/controllers/ConstantAccelController.h"

#include "physics/rigid/Body.h"

namespace wendle::FixPhy {

// Adds A × Dt straight to the velocity of each awake attached body, so the body's mass plays no
// part in the change.
void ConstantAccelController::Step(const TimeStep& step) {
    for (ControllerEdge* e = _bodyList; e != nullptr; e = e->nextBody) {
        Body* body = e->body;
        if (body->IsSleeping()) {
            continue;
        }
        body->SetLinearVelocity(body->GetLinearVelocity() + A.FixMul(step.Dt));
    }
}

}  // namespace wendle::FixPhy
