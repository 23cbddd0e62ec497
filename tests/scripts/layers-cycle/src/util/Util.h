// A fixture header: the bottom library of the cycle, including the top one.
#pragma once
#include "config/Config.h"
