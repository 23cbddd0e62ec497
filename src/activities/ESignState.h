// The state of a sign-in day or of a cumulative sign-in reward.
#pragma once

#include <cstdint>

namespace wendle {

/// What a sign-in calendar shows for one day (or one cumulative reward).
enum class ESignState : int32_t {
    UnSign = 0,      ///< can be signed now (today, not signed)
    Sign1 = 1,       ///< signed (reward taken)
    Sign2 = 2,       ///< signed with the double reward
    RepairSign = 3,  ///< missed; can be re-signed
    NotYet = 4,      ///< not due yet
    Unknown = 5,     ///< no data
};

}  // namespace wendle
