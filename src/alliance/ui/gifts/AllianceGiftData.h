// One row of the alliance gift list: the gift and the config row of its level.
#pragma once

#include <memory>

#include "config/tables/JCAlliance.gen.h"
#include "net/records/AllianceRecords.gen.h"

namespace wendle {

/// The payload of a gift row.
class AllianceGiftData {
public:
    JCAllianceGiftData cfg;                   ///< the config row of the gift's level (empty when none)
    std::shared_ptr<CJsonAllianceGift> data;  ///< the gift
};

}  // namespace wendle
