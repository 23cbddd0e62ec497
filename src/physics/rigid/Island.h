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

/// The bodies, contacts and joints of one island. Its lists are sized by what they hold; the
/// room given at construction bounds the contacts and joints a time-of-impact island takes.
class Island {
public:
    Island(int32_t bodyCapacity, int32_t contactCapacity, int32_t jointCapacity, ContactListener* listener);

    void Clear();
    void Add(Body* body);
    void Add(Contact* contact);
    void Add(Joint* joint);
    /// Room for one more contact, or joint, within the capacity given at construction.
    [[nodiscard]] bool HasRoomForContact() const { return _contacts.size() < static_cast<size_t>(_contactCapacity); }
    [[nodiscard]] bool HasRoomForJoint() const { return _joints.size() < static_cast<size_t>(_jointCapacity); }
    [[nodiscard]] const std::vector<Body*>& Bodies() const { return _bodies; }
    [[nodiscard]] const std::vector<Contact*>& Contacts() const { return _contacts; }
    [[nodiscard]] const std::vector<Joint*>& Joints() const { return _joints; }
    /// Integrates, solves contacts and joints, and puts the island to sleep when it rested long enough.
    void Solve(const TimeStep& step, const Vector2d& gravity, bool allowSleep);
    /// Solves the rest of a step after a time of impact (no warm start, no sleep).
    void SolveTOI(const TimeStep& subStep);

private:
    void IntegratePositions(const TimeStep& step);
    // Tells the contact listener the impulses of every contact.
    void Report(const std::vector<ContactConstraint>& constraints);

    ContactListener* _listener;           ///< told the impulses
    std::vector<Body*> _bodies;           ///< in the order they joined
    std::vector<Contact*> _contacts;      ///< touching solid contacts
    std::vector<Joint*> _joints;          ///< joints between its bodies
    int32_t _bodyCapacity;                ///< room reserved for bodies
    int32_t _contactCapacity;             ///< most contacts it takes
    int32_t _jointCapacity;               ///< most joints it takes
    int32_t _positionIterationCount = 0;  ///< position passes the last solve took
};

}  // namespace wendle::FixPhy
