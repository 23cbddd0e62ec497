// A count of the changes of the home-base state that derived panel values read besides the
// building's own row and level: the owned map buffs and their records, the buildings registry and
// the base centre's level. Server records are replaced by pushes, never edited in place, so a
// change that goes through the managers is a change the count sees.
#pragma once

#include "foundation/datatype/RevisionCounter.h"

namespace wendle {

struct HomeBaseRevisionTag;
using HomeBaseRevision = RevisionCounter<HomeBaseRevisionTag>;

}  // namespace wendle
