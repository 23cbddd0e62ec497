// The writes and close of WebSocket sessions over TLS.
#include "engine/net/detail/WsSessionTraffic.h"

namespace eng::net_detail {

template void WsSession<true>::WriteNext();
template void WsSession<true>::StartClose();

}  // namespace eng::net_detail
