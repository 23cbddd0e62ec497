// How the scripted WebSocket server's connections over TLS open (their reads and writes compile apart, in
// TestWsConnTlsReads.cpp and TestWsConnTlsWrites.cpp: together they took the longest compile of the tests).
#include "TestWsConnOpening.h"

namespace eng::test::detail {

template void TestWsConn<true>::Start();
template void TestWsConn<true>::Upgrade();

}  // namespace eng::test::detail
