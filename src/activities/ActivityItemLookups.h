// The item look-ups as the client installs them from the activities up: the heroes' answers plus
// the ores war's stronghold levels.
#pragma once

#include <cstdint>

#include "heroes/HeroItemLookups.h"

namespace wendle {

/// The look-ups with the ores-war manager's answers; the client's installed look-ups derive from
/// this class, so one chain stays installed.
class ActivityItemLookups : public HeroItemLookups {
public:
    /// Installs a new one.
    static void Install();

    /// The ores-war manager's level of a stronghold of an area page in a mode.
    int32_t GetLevelFromArr(int32_t page, int32_t hold, int32_t battleGroupType) override;
};

}  // namespace wendle
