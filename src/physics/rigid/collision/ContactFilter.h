// ContactFilter: decides which fixture pairs collide and which fixtures a ray sees.
#pragma once

#include <any>

namespace wendle::FixPhy {

class Fixture;

/// The default filter: group indices first, then category and mask bits.
class ContactFilter {
public:
    virtual ~ContactFilter() = default;
    /// Equal non-zero group indices collide exactly when positive; otherwise each mask must
    /// meet the other's category.
    virtual bool ShouldCollide(Fixture* fixtureA, Fixture* fixtureB);
    /// A ray of the given user data sees the fixture: with no user data always, else when the
    /// user data holds a fixture that should collide with it.
    virtual bool RayCollide(const std::any& userData, Fixture* fixture);
};

}  // namespace wendle::FixPhy
