// A fixture header that needs nothing of the library below.
#pragma once
