// A fixture header of the lower library.
#pragma once
