// A fixture header: each listed misspelt name marked, on its line or in the comment above.
#pragma once
enum class NetworkState {
    ReqestingServerId = 2,  ///< key handshake under way (sic)
    /// The socket is closing (sic).
    Closeing = 4,
};
// A mention of Closeing in a comment is no declaration.
