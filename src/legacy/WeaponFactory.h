// WeaponFactory: a factory of the legacy engine that trains units, with its queue and rally point.
#pragma once

#include <cstdint>
#include <vector>

#include "config/legacy/GameEnums.gen.h"
#include "engine/math/Vector2.h"
#include "legacy/Factory.h"

namespace wendle::legacy {

/// A unit factory; its production and rally fields are data that the engine neither fills nor reads.
class WeaponFactory : public Factory {
public:
    /// One entry of the training queue: a unit type and how many.
    struct TRAINING_UNITS {
        TRAINING_UNITS() = default;
        TRAINING_UNITS(int32_t unitType, int32_t unitCount) : type(unitType), count(unitCount) {}
        int32_t type = 0;   ///< unit type id
        int32_t count = 0;  ///< units queued
    };

    int32_t m_CountdownProduce = 0;                 ///< kept as data
    int32_t m_InProduction = 0;                     ///< kept as data
    int32_t m_nGroupId = 0;                         ///< unit group trained
    STATE_ICON m_eIcon = STATE_ICON::ICON_NONE;     ///< icon shown over it
    bool m_bHaveRallyArea = false;                  ///< kept as data
    eng::Vector2 m_rallyPoint;                      ///< kept as data
    std::vector<TRAINING_UNITS> m_arrMonsterQueue;  ///< the training queue, empty
};

}  // namespace wendle::legacy
