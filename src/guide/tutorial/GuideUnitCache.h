// The side of every battle unit a tutorial action created.
#pragma once

#include <cstdint>

namespace wendle {

/// Which side of the guide battle each unit or hero that an action created stands on, by instance id: the battle
/// actions and the guide checks look the side of an id up here. Filled as units are made and kept for the rest of
/// the process, across guide battles.
class GuideUnitCache {
public:
    GuideUnitCache() = delete;

    /// Records the side of an id (true: attacking), replacing an earlier entry.
    static void SetAttacker(int64_t instanceId, bool bAttacker);
    /// The recorded side; false (defending) for an id never recorded.
    [[nodiscard]] static bool GetAttacker(int64_t instanceId);
};

}  // namespace wendle
