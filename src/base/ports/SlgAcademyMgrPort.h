// What the home-base managers ask of the world-map research manager (`SlgAcademyMgr`).
#pragma once

#include <cstdint>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The world-map research manager; the default researches nothing.
class SlgAcademyMgrPort : public ServiceSlot<SlgAcademyMgrPort> {
public:
    virtual ~SlgAcademyMgrPort() = default;
    /// A world-map research of the building kind `buildingType` is running (`CheckIsResearching`).
    [[nodiscard]] virtual bool CheckIsResearching(int32_t buildingType) {
        (void)buildingType;
        return false;
    }
};

}  // namespace wendle
