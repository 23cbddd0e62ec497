// The collect-symbol event's manager as the new-year red-dot pass and the battle screen reach it.
#pragma once

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The collect-symbol event's manager (`CollectSymbolMgr`), which sits beside the activities; the default holds no
/// event and counts nothing.
class CollectSymbolMgrPort : public ServiceSlot<CollectSymbolMgrPort> {
public:
    virtual ~CollectSymbolMgrPort() = default;
    /// `UpdateRedDotCnt()`: recounts the event's red dot.
    virtual void UpdateRedDotCnt() {}
    /// `IsActivityOpen()`: the event runs now.
    [[nodiscard]] virtual bool IsActivityOpen() { return false; }
};

}  // namespace wendle
