// The growth fund's manager, started by the activity manager.
#pragma once

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// The process-wide growth-fund manager; created on first use.
class ActivityFundMgr : public Singleton<ActivityFundMgr>, public AutoCreateSingletonAttribute {
public:
    /// Run by the activity manager when it starts, before the other sub-managers. The fund keeps
    /// no state of its own yet, so there is nothing to prime.
    void InitWithActivityMgr() {}
};

}  // namespace wendle
