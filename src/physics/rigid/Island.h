// Island: a group of touching or jointed bodies solved together, and put to sleep together.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/Vector2d.h"
#include "physics/rigid/TimeStep.h"

namespace wendle::FixPhy {

class Body;
class Contact;
class ContactListener;
class Joint;
struct ContactConstraint;

/// The bodies, contacts and joints of one island, with room fixed at construction.
class Island {
public:
    Island(int32_t bodyCapacity, int32_t contactCapacity, int32_t jointCapacity, ContactListener* listener);

    void Clear();
    void Add(Body* body);
    void Add(Contact* contact);
    void Add(Joint* joint);
    /// Integrates, solves contacts and joints, and puts the island to sleep when it rested long enough.
    void Solve(const TimeStep& step, const Vector2d& gravity, bool allowSleep);
    /// Solves the rest of a step after a time of impact (no warm start, no sleep).
    void SolveTOI(const TimeStep& subStep);
    /// Tells the contact listener the impulses of every contact.
    void Report(const std::vector<ContactConstraint>& constraints);

    ContactListener* _listener;
    std::vector<Body*> _bodies;
    std::vector<Contact*> _contacts;
    std::vector<Joint*> _joints;
    int32_t _bodyCount = 0;
    int32_t _jointCount = 0;
    int32_t _contactCount = 0;
    int32_t _bodyCapacity;
    int32_t _contactCapacity;
    int32_t _jointCapacity;
    int32_t _positionIterationCount = 0;

private:
    void IntegratePositions(const TimeStep& step);
};

}  // namespace wendle::FixPhy
