// The cross-server PvP activity's red dots (function 10015): its quest reward and its pass.
#pragma once

#include <cstdint>

#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// The process-wide keeper of the cross-server PvP red dots ("num" and "PASS").
class SSPvPMgr : public Singleton<SSPvPMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kFuncId = 10015;      ///< `SSPvP`
    static constexpr int32_t kQuestGroup = 20009;  ///< the activity's quest group

    ~SSPvPMgr() override;
    /// Refreshes on its function's unlock and on every quest update.
    void Initialize() override;
    void Uninitialize() override;
    /// Run by the activity manager when it starts, and by the PvP pass when its red dot changes.
    void InitActivity() { UpdateRedDot(); }
    /// "num": 1 while the last quest group's shown quest waits for its reward; "PASS": the
    /// operation pass's red dot.
    void UpdateRedDot() override;
};

}  // namespace wendle
