// The linked gifts' manager, started by the activity manager.
#pragma once

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// The process-wide linked-gift manager; created on first use.
class ActLinkGiftMgr : public Singleton<ActLinkGiftMgr>, public AutoCreateSingletonAttribute {
public:
    /// Run by the activity manager when it starts, last of its sub-managers. The gifts keep no
    /// state of their own yet, so there is nothing to prime.
    void InitActivity() {}
};

}  // namespace wendle
