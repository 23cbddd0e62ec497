// Airport: the legacy engine's factory of air units.
#pragma once

#include "legacy/WeaponFactory.h"

namespace wendle::legacy {

/// The airport: a weapon factory of air units.
class Airport : public WeaponFactory {
public:
    /// The factory's record, then the airport's own type, group, icon and rally settings.
    void PreInitialize(const Data* data);
};

}  // namespace wendle::legacy
