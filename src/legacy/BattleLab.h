// BattleLab: the legacy engine's training camp of vehicles.
#pragma once

#include "legacy/TrainingCamp.h"

namespace wendle::legacy {

/// The battle lab: a training camp of vehicles.
class BattleLab : public TrainingCamp {
public:
    /// The camp's record, then the lab's own type and group.
    void PreInitialize(const Data* data);
};

}  // namespace wendle::legacy
