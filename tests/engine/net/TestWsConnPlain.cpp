// The scripted WebSocket server's connections over plain TCP.
#include "TestWsConnOpening.h"
#include "TestWsConnTraffic.h"

namespace eng::test::detail {

template class TestWsConn<false>;

}  // namespace eng::test::detail
