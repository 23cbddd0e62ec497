// The reads of WebSocket sessions over TLS, and the watch that looks after an open one.
#include "engine/net/detail/WsSessionTraffic.h"

namespace eng::net_detail {

template void WsSession<true>::Watch();
template void WsSession<true>::Read();

}  // namespace eng::net_detail
