// A count of the changes of the config registry: a table entered, the tables cleared or loaded
// again, a registry made or ended. A value derived from config rows may be kept while it reads the
// same; loaded rows never change in place.
#pragma once

#include "foundation/datatype/RevisionCounter.h"

namespace wendle {

struct ConfigRevisionTag;
using ConfigRevision = RevisionCounter<ConfigRevisionTag>;

}  // namespace wendle
