// The caller's say in a spatial search: which units count and which priority class each is in.
#pragma once

#include "battle/spatial/Node.h"

namespace wendle {

/// Accepts or rejects a unit; reads the node only.
class IChecker {
public:
    [[nodiscard]] virtual bool Check(const kd::Node& node) const = 0;

protected:
    ~IChecker() = default;
};

/// Sorts accepted units into classes: 0 is the high class.
class IPriority {
public:
    [[nodiscard]] virtual int Weight(const kd::Node& node) const = 0;

protected:
    ~IPriority() = default;
};

}  // namespace wendle
