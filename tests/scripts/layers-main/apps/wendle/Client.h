// A fixture header of the client's parts, on their public dependency.
#pragma once
#include "util/Util.h"
