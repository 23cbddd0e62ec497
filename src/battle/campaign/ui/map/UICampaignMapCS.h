// The map panel of the campaign screen's variant: the same map, under a type of its own for its layout.
#pragma once

#include "battle/campaign/ui/map/UICampaignMap.h"

namespace wendle {

/// Adds nothing to `UICampaignMap`.
class UICampaignMapCS final : public UICampaignMap {
public:
    /// Keeps the panel's layout fields in the program (they are declared when it starts).
    static void RegisterClass();
};

}  // namespace wendle
