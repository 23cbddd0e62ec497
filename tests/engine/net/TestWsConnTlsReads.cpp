// The reads of the scripted WebSocket server's connections over TLS.
#include "TestWsConnTraffic.h"

namespace eng::test::detail {

template void TestWsConn<true>::Read();

}  // namespace eng::test::detail
