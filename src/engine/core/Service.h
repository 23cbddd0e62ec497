// The base of a module's per-engine state, apart from the engine so that a service's header
// need not include the engine.
#pragma once

namespace eng {

/// A module's per-engine state. Services are made on first use and destroyed with the
/// engine in reverse order of creation.
class Service {
public:
    virtual ~Service() = default;
};

}  // namespace eng
