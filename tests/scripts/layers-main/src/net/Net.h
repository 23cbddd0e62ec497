// A fixture header of a library the program does not depend on.
#pragma once
