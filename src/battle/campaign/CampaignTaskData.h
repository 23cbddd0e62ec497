// One dispatch task of the current campaign stage: its config row joined with the server's record.
#pragma once

#include <memory>

#include "config/tables/CampaignTables.gen.h"
#include "net/records/CampaignRecords.gen.h"

namespace wendle {

/// A dispatch task. The row is none when the table lacks the record's id; screens must cope.
struct CampaignTaskData {
    std::shared_ptr<const JCCampaignTaskData> jCCampaignTaskData;          ///< the config row, or none
    std::shared_ptr<CJsonCampaignTaskItemData> cJsonCampaignTaskItemData;  ///< the server's record
};

}  // namespace wendle
