// ContactListener: told when contacts begin and end and before and after they are solved.
#pragma once

#include <array>
#include <cstdint>

#include "physics/rigid/collision/Manifold.h"

namespace wendle::FixPhy {

class Contact;

/// The impulses the solver applied at each manifold point of one contact.
struct ContactImpulse {
    std::array<int64_t, Settings::MaxManifoldPoints> normalImpulses{};   ///< per point
    std::array<int64_t, Settings::MaxManifoldPoints> tangentImpulses{};  ///< per point
};

/// Hooks into the life of contacts; the world is locked during all of them.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    /// Two fixtures started touching.
    virtual void BeginContact(Contact*) {}
    /// Two fixtures stopped touching (or their contact was destroyed while touching).
    virtual void EndContact(Contact*) {}
    /// A touching contact is about to be solved; `oldManifold` is its manifold of the last step.
    virtual void PreSolve(Contact*, const Manifold&) {}
    /// A touching contact was solved with these impulses.
    virtual void PostSolve(Contact*, const ContactImpulse&) {}
};

}  // namespace wendle::FixPhy
