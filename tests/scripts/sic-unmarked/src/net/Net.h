// A fixture header: one listed misspelt name without its mark, one with it.
#pragma once
enum class NetworkState {
    ReqestingServerId = 2,  ///< key handshake under way (sic)
    Closeing = 4,           ///< the socket is closing
};
