// PairCallback: what the pair manager tells when two proxies begin or end overlapping.
#pragma once

namespace wendle::FixPhy {

class Fixture;

/// Receives the pairs a broad-phase commit begins and ends.
class PairCallback {
public:
    virtual ~PairCallback() = default;
    /// Two proxies began to overlap; the result is kept as the pair's user data.
    virtual void* PairAdded(Fixture* proxyUserData1, Fixture* proxyUserData2) = 0;
    /// Two proxies stopped overlapping (or one was destroyed).
    virtual void PairRemoved(Fixture* proxyUserData1, Fixture* proxyUserData2, void* pairUserData) = 0;
};

}  // namespace wendle::FixPhy
