// The arena's daily red dot (function 10012), kept up to date from the activity store.
#pragma once

#include <cstdint>

#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// The process-wide keeper of the arena's red dot.
class ArenaMgr : public Singleton<ArenaMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kFuncId = 10012;        ///< `JJC`
    static constexpr int32_t kActivityKind = 20002;  ///< `EActivityType.Arena`

    ~ArenaMgr() override;
    /// Refreshes on its function's unlock and on every player-variable update.
    void Initialize() override;
    void Uninitialize() override;
    /// Run by the activity manager when it starts.
    void InitActivity() { UpdateRedDot(); }
    void UpdateRedDot() override;

    /// The daily marker of `funcId`: on while the function is unlocked and the activity of `kind`
    /// has a config outside its display tail, off otherwise (between seasons, in the tail).
    static void UpdateDayRedDot(int32_t funcId, int32_t kind);
    /// Has `owner` run `refresh` on the unlock of `funcId` and on every player-variable update:
    /// what both arenas' daily markers follow.
    static void WatchDayRedDot(const CEventOwner* owner, int32_t funcId, void (*refresh)());
};

}  // namespace wendle
