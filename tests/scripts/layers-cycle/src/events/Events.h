// A fixture header: the middle library of the cycle.
#pragma once
#include "util/Util.h"
