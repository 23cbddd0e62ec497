// The error family of the entity framework: misuse of the world that no caller should recover from silently.
#pragma once

#include <stdexcept>
#include <string>

namespace eng::ecs {

/// Raised on a write through a stale entity handle, on a structural change under a live view,
/// on an ordering cycle between systems and on other misuse of a world.
class EcsError : public std::runtime_error {
public:
    explicit EcsError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace eng::ecs
