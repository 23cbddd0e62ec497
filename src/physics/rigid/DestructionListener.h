// DestructionListener: told of joints and fixtures destroyed along with their body.
#pragma once

namespace wendle::FixPhy {

class Fixture;
class Joint;

/// Receives the joints and fixtures a body destruction removes implicitly.
class DestructionListener {
public:
    virtual ~DestructionListener() = default;
    /// A joint goes with its body.
    virtual void SayGoodbye(Joint* joint) = 0;
    /// A fixture goes with its body.
    virtual void SayGoodbye(Fixture* fixture) = 0;
};

}  // namespace wendle::FixPhy
