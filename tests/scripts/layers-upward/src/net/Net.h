// A fixture header of the higher library.
#pragma once
