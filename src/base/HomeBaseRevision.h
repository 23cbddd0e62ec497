// A count of the changes of the home-base state that derived panel values read besides the
// building's own row and level: the owned map buffs and their records, the buildings registry and
// the base centre's level. Every change of them goes through the managers, which bump the count:
// a push that adds, replaces or removes a record, a fill, a clear, and the edits made in place (a
// building's level setter writes into its server record, and counts when it is the base centre's).
// A change the count does not see is one made past the managers.
#pragma once

#include "foundation/datatype/RevisionCounter.h"

namespace wendle {

struct HomeBaseRevisionTag;
using HomeBaseRevision = RevisionCounter<HomeBaseRevisionTag>;

}  // namespace wendle
