// A fixture source: only the implementation uses the library below.
#include "events/Bus.h"

#include "foundation/Base.h"
