// A fixture header: the top library of the cycle.
#pragma once
#include "events/Events.h"
