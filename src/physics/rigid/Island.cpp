// Island: integration, the solver passes, impulse reports and sleeping of one island.
#include "physics/rigid/Island.h"

#include "physics/rigid/Body.h"
#include "physics/rigid/collision/Contact.h"
#include "physics/rigid/collision/ContactListener.h"
#include "physics/rigid/collision/ContactSolver.h"
#include "physics/rigid/joints/Joint.h"
#include "physics/rigid/RigidMath.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;

namespace {
// The position share of the sub-step after a time of impact.
constexpr int64_t ToiBaumgarte = 750'000;
}  // namespace

// Capacities must not be negative, since the cast would turn them into huge sizes. Add checks no
// limit; callers ask HasRoomForContact or HasRoomForJoint first where the bound matters.
Island::Island(int32_t bodyCapacity, int32_t contactCapacity, int32_t jointCapacity, ContactListener* listener)
    : _listener(listener),
      _bodyCapacity(bodyCapacity),
      _contactCapacity(contactCapacity),
      _jointCapacity(jointCapacity) {
    _bodies.reserve(static_cast<size_t>(_bodyCapacity));
    _contacts.reserve(static_cast<size_t>(_contactCapacity));
    _joints.reserve(static_cast<size_t>(_jointCapacity));
}

// Only the pointers are dropped, as the island owns none of these objects. The vectors keep their
// storage for the next island.
void Island::Clear() {
    _bodies.clear();
    _contacts.clear();
    _joints.clear();
}

void Island::Add(Body* body) {
    // Taken before the push, the size is the slot the body is about to fill: 0 for the first body,
    // 1 for the second.
    body->_islandIndex = static_cast<int32_t>(_bodies.size());
    _bodies.push_back(body);
}

void Island::Add(Contact* contact) { _contacts.push_back(contact); }

void Island::Add(Joint* joint) { _joints.push_back(joint); }

void Island::IntegratePositions(const TimeStep& step) {
    for (Body* b : _bodies) {
        if (b->IsStatic()) {
            continue;
        }
        // Speeds that would cross more than MaxTranslation or MaxRotation in one step are cut.
        const Vector2d translation = b->_linearVelocity.FixMul(step.Dt);
        // Squares are compared, which spares a root for bodies within the limit. With Dt 20,000
        // and Inv_Dt 50,000,000 the limit is 0.5 per step, or speed 25: a body at speed 30 would
        // move 0.6, so it keeps its direction and drops to 25.
        if (translation.Dot(translation) > Settings::MaxTranslationSquared) {
            b->_linearVelocity =
                RigidMath::Normalized(b->_linearVelocity).FixMul(FM::FixMul(Settings::MaxTranslation, step.Inv_Dt));
        }
        const int64_t rotation = FM::FixMul(step.Dt, b->_angularVelocity);
        if (FM::FixMul(rotation, rotation) > Settings::MaxRotationSquared) {
            b->_angularVelocity = FM::SignBy(FM::FixMul(Settings::MaxRotation, step.Inv_Dt), b->_angularVelocity);
        }
        // The start of the sweep must be saved before C and A advance, or the sweep would begin
        // and end at the same place.
        b->_sweep.C0 = b->_sweep.C;
        b->_sweep.A0 = b->_sweep.A;
        b->_sweep.C = b->_sweep.C + b->_linearVelocity.FixMul(step.Dt);
        b->_sweep.A += FM::FixMul(step.Dt, b->_angularVelocity);
        b->SynchronizeTransform();
    }
}

// Velocities are settled before positions: forces and damping first, then the velocity passes, one
// integration, and position passes that correct what error remains. Impulses are reported next,
// and the sleep test comes last because it reads the final velocities.
void Island::Solve(const TimeStep& step, const Vector2d& gravity, bool allowSleep) {
    for (Body* b : _bodies) {
        if (b->IsStatic()) {
            continue;
        }
        // Gravity is an acceleration and is added as it is, while the force is first scaled by the
        // inverse mass.
        b->_linearVelocity = b->_linearVelocity + (gravity + b->_force.FixMul(b->_invMass)).FixMul(step.Dt);
        b->_angularVelocity += FM::FixMul(step.Dt, FM::FixMul(b->_invI, b->_torque));
        // Force and torque act for one step only, so a lasting push has to be applied again before
        // each Solve.
        b->_force.SetZero();
        b->_torque = 0;
        // The clamp keeps strong damping from reversing the motion. With Dt 0.02, damping 0.5
        // gives a factor of 0.99, while damping 60 would give -0.2 and is held at 0, which stops
        // the body.
        b->_linearVelocity =
            b->_linearVelocity.FixMul(FM::Clamp(FM::One - FM::FixMul(step.Dt, b->_linearDamping), 0, FM::One));
        b->_angularVelocity =
            FM::FixMul(b->_angularVelocity, FM::Clamp(FM::One - FM::FixMul(step.Dt, b->_angularDamping), 0, FM::One));
    }

    ContactSolver contactSolver(step, _contacts.data(), static_cast<int32_t>(_contacts.size()));
    contactSolver.InitVelocityConstraints(step);
    for (Joint* j : _joints) {
        j->InitVelocityConstraints(step);
    }
    for (int32_t i = 0; i < step.VelocityIterations; ++i) {
        for (Joint* j : _joints) {
            j->SolveVelocityConstraints(step);
        }
        contactSolver.SolveVelocityConstraints();
    }
    contactSolver.FinalizeVelocityConstraints();

    IntegratePositions(step);

    for (_positionIterationCount = 0; _positionIterationCount < step.PositionIterations;) {
        const bool contactsOkay = contactSolver.SolvePositionConstraints(Settings::ContactBaumgarte);
        bool jointsOkay = true;
        for (Joint* j : _joints) {
            // The call stands left of the && so that each joint is corrected in every pass; the
            // other way round, one unsolved joint would make the rest be skipped.
            jointsOkay = j->SolvePositionConstraints(Settings::ContactBaumgarte) && jointsOkay;
        }
        // Counted before the exit test, so the pass that succeeds is included.
        ++_positionIterationCount;
        if (contactsOkay && jointsOkay) {
            break;
        }
    }

    Report(contactSolver.Constraints());

    // Returning here leaves the bodies' sleep timers as they were, neither advanced nor reset.
    if (!allowSleep) {
        return;
    }
    // Starting at the largest value lets the first body with mass set the minimum. Bodies with
    // zero inverse mass have no say, so an island made up only of them passes the test below at
    // once.
    int64_t minSleepTime = Settings::FixedMax;
    const int64_t linTolSqr = FM::FixMul(Settings::LinearSleepTolerance, Settings::LinearSleepTolerance);
    const int64_t angTolSqr = FM::FixMul(Settings::AngularSleepTolerance, Settings::AngularSleepTolerance);
    for (Body* b : _bodies) {
        if (b->_invMass == 0) {
            continue;
        }
        if (!b->IsAllowSleeping() || FM::FixMul(b->_angularVelocity, b->_angularVelocity) > angTolSqr ||
            b->_linearVelocity.Dot(b->_linearVelocity) > linTolSqr) {
            // One moving body, or one that may not sleep, pins the minimum to 0 and keeps the
            // whole island awake, though resting neighbours still gain time.
            b->_sleepTime = 0;
            minSleepTime = 0;
        } else {
            b->_sleepTime += step.Dt;
            minSleepTime = FM::Min(minSleepTime, b->_sleepTime);
        }
    }
    // The island sleeps as a whole once its least rested body reaches TimeToSleep: at Dt 20,000
    // that takes 25 quiet steps in a row (25 × 20,000 = 500,000). Velocities are zeroed so that no
    // leftover drift remains when a body wakes.
    if (minSleepTime >= Settings::TimeToSleep) {
        for (Body* b : _bodies) {
            b->_flags |= Body::Sleep;
            b->_linearVelocity.SetZero();
            b->_angularVelocity = 0;
        }
    }
}

// Unlike Solve, this adds no gravity, force or damping and leaves the sleep timers and
// _positionIterationCount alone. Contacts are solved before joints in each velocity pass here, the
// reverse of Solve, and positions are corrected with the larger share ToiBaumgarte.
void Island::SolveTOI(const TimeStep& subStep) {
    ContactSolver contactSolver(subStep, _contacts.data(), static_cast<int32_t>(_contacts.size()));
    contactSolver.InitVelocityConstraints(subStep);
    for (Joint* j : _joints) {
        j->InitVelocityConstraints(subStep);
    }
    for (int32_t i = 0; i < subStep.VelocityIterations; ++i) {
        contactSolver.SolveVelocityConstraints();
        for (Joint* j : _joints) {
            j->SolveVelocityConstraints(subStep);
        }
    }
    IntegratePositions(subStep);
    for (int32_t i = 0; i < subStep.PositionIterations; ++i) {
        const bool contactsOkay = contactSolver.SolvePositionConstraints(ToiBaumgarte);
        bool jointsOkay = true;
        for (Joint* j : _joints) {
            jointsOkay = j->SolvePositionConstraints(ToiBaumgarte) && jointsOkay;
        }
        if (contactsOkay && jointsOkay) {
            break;
        }
    }
    Report(contactSolver.Constraints());
}

void Island::Report(const std::vector<ContactConstraint>& constraints) {
    if (_listener == nullptr) {
        return;
    }
    // Constraints and contacts are paired by index, which holds because the solver was given
    // _contacts in this order; the list must not change between building the solver and this call.
    for (size_t i = 0; i < _contacts.size() && i < constraints.size(); ++i) {
        const ContactConstraint& cc = constraints[i];
        ContactImpulse impulse;
        for (int32_t j = 0; j < cc.PointCount; ++j) {
            impulse.normalImpulses[static_cast<size_t>(j)] = cc.Points[static_cast<size_t>(j)].NormalImpulse;
            impulse.tangentImpulses[static_cast<size_t>(j)] = cc.Points[static_cast<size_t>(j)].TangentImpulse;
        }
        _listener->PostSolve(_contacts[i], impulse);
    }
}

}  // namespace wendle::FixPhy
