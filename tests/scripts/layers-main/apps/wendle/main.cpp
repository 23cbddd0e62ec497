// A fixture main of the program, beside the library of its parts, including a library it does not depend on.
#include "Client.h"
#include "net/Net.h"
