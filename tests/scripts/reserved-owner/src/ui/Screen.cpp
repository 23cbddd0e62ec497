// A fixture source: calls the connection's design name, and a second one its baseline line says the connection
// owns, which it does not declare.
#include "net/Connection.h"

namespace wendle {

void Open(Connection& c) {
    c._Open();
    _Open2();
}

}  // namespace wendle
