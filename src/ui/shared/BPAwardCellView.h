// The face of the activity centre's award cell ("UIBPAwardItem" in layouts), which the reward
// pop-up's again row copies for each cost; the activity screens register their cell under that
// name, and a layout without it shows no cost cells.
#pragma once

#include <cstdint>

#include "config/items/JCItemData.gen.h"
#include "engine/scene/Component.h"

namespace wendle {

class BPAwardCellView : public eng::Component {
public:
    /// The cell's state.
    enum class AwardStatus : int32_t { Unsigned = 0, Signed = 1, Rewarded = 2, Locked = 3 };

    /// Shows the item's quality frame, picture (a hero card for kind 81) and number (empty for 0).
    virtual void InitItem(const JCItemData& item) { (void)item; }
    /// Shows the marks of the state; `Unsigned` hides the mask and the lock mark.
    virtual void SetStatus(AwardStatus status) { (void)status; }
};

}  // namespace wendle
