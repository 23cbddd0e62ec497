// BoundaryListener: told when a body leaves the world box.
#pragma once

namespace wendle::FixPhy {

class Body;

/// Receives the bodies that left the world box (they are frozen).
class BoundaryListener {
public:
    virtual ~BoundaryListener() = default;
    /// `body` left the world box.
    virtual void Violation(Body* body) = 0;
};

}  // namespace wendle::FixPhy
