// ConstantForceController: the force step.
#include "physics/rigid/controllers/ConstantForceController.h"

#include "physics/rigid/Body.h"

namespace wendle::FixPhy {

// Applies F to each awake attached body at its world centre, where it has no lever arm and so adds
// no torque.
void ConstantForceController::Step(const TimeStep&) {
    for (ControllerEdge* e = _bodyList; e != nullptr; e = e->nextBody) {
        Body* body = e->body;
        if (body->IsSleeping()) {
            continue;
        }
        body->ApplyForce(F, body->GetWorldCenter());
    }
}

}  // namespace wendle::FixPhy
