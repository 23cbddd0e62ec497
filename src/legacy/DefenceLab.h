// DefenceLab: the legacy engine's training camp of turrets.
#pragma once

#include "legacy/TrainingCamp.h"

namespace wendle::legacy {

/// The defence lab: a training camp of turrets.
class DefenceLab : public TrainingCamp {
public:
    /// The camp's record, then the lab's own type and group.
    void PreInitialize(const Data* data);
};

}  // namespace wendle::legacy
