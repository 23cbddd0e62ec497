// A fixture header of the lower library, which includes one of the library above it.
#pragma once
#include "net/Net.h"
