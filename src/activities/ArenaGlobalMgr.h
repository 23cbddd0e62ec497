// The cross-server arena's daily red dot (function 10013), kept up to date from the activity store.
#pragma once

#include <cstdint>

#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// The process-wide keeper of the cross-server arena's red dot.
class ArenaGlobalMgr : public Singleton<ArenaGlobalMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kFuncId = 10013;        ///< `CrossJJC`
    static constexpr int32_t kActivityKind = 20003;  ///< `EActivityType.ArenaGlobal`

    ~ArenaGlobalMgr() override;
    /// Refreshes on its function's unlock and on every player-variable update.
    void Initialize() override;
    void Uninitialize() override;
    /// Run by the activity manager when it starts.
    void InitActivity() { UpdateRedDot(); }
    void UpdateRedDot() override;
};

}  // namespace wendle
