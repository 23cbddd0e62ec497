// The writes and close of the scripted WebSocket server's connections over TLS (their reads compile apart, in
// TestWsConnTlsReads.cpp: each of the two is among the longest compiles of the tests).
#include "TestWsConnTraffic.h"

namespace eng::test::detail {

template void TestWsConn<true>::Send(std::string, bool);
template void TestWsConn<true>::Close(uint16_t, std::string);
template void TestWsConn<true>::SendRaw(std::string);
template void TestWsConn<true>::Write();

}  // namespace eng::test::detail
