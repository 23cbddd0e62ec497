// What the battle session asks of the ore-war manager, which sits above the battle.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The ore-war manager (`OresWarMgr`); the default asks nothing.
class OresWarPort : public ServiceSlot<OresWarPort> {
public:
    virtual ~OresWarPort() = default;
    /// `OresWarMgr.ReqMineMapData(type, callback)`: asks for the mine map again.
    virtual void ReqMineMapData(int32_t type, std::function<void()> callback) {
        (void)type;
        (void)callback;
    }
};

}  // namespace wendle
