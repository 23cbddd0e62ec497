// PairManager: the hashed set of overlapping proxy pairs and the buffer of pending changes.
#pragma once

#include <cstdint>
#include <vector>

#include "physics/rigid/collision/PairCallback.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

class BroadPhase;

/// A pair of proxies (the smaller id first) and its contact.
struct Pair {
    enum StatusBits : uint32_t { PairBuffered = 1, PairRemoved = 2, PairFinal = 4 };

    void* UserData = nullptr;  ///< the contact, once reported
    uint16_t ProxyId1 = 0;     ///< smaller proxy id
    uint16_t ProxyId2 = 0;     ///< larger proxy id
    uint16_t Next = 0;         ///< next pair of the hash chain
    uint32_t Status = 0;       ///< StatusBits

    void SetBuffered() { Status |= PairBuffered; }
    void ClearBuffered() { Status &= ~static_cast<uint32_t>(PairBuffered); }
    [[nodiscard]] bool IsBuffered() const { return (Status & PairBuffered) != 0; }
    void SetRemoved() { Status |= PairRemoved; }
    void ClearRemoved() { Status &= ~static_cast<uint32_t>(PairRemoved); }
    [[nodiscard]] bool IsRemoved() const { return (Status & PairRemoved) != 0; }
    void SetFinal() { Status |= PairFinal; }
    [[nodiscard]] bool IsFinal() const { return (Status & PairFinal) != 0; }
};

/// A pair whose overlap changed since the last commit.
struct BufferedPair {
    uint16_t ProxyId1 = 0;  ///< smaller proxy id
    uint16_t ProxyId2 = 0;  ///< larger proxy id
};

/// Keeps the overlapping pairs in a hash table of chains and reports their changes on Commit.
class PairManager {
public:
    static constexpr uint16_t NullPair = 65535;
    static constexpr uint16_t NullProxy = 65535;
    static constexpr int32_t TableCapacity = 65536;
    static constexpr uint32_t TableMask = 65535;

    void Initialize(BroadPhase* broadPhase, PairCallback* callback);

    /// Marks the pair as overlapping, to be reported at the next commit.
    void AddBufferedPair(int32_t proxyId1, int32_t proxyId2);
    /// Marks the pair as no longer overlapping, to be reported at the next commit.
    void RemoveBufferedPair(int32_t proxyId1, int32_t proxyId2);
    /// Reports every buffered change to the callback in sorted order, then empties the buffer.
    void Commit();
    /// Drops every pair of a proxy that is going away, at once, reporting the reported ones as
    /// removed (in the order of the other proxies' ids), and takes its entries out of the buffer.
    /// `overlapping` names the proxies its bounds overlap now: with the buffered pairs, whose
    /// overlap changed since the last commit, they are all the pairs it can have.
    void RemoveProxyPairs(int32_t proxyId, const std::vector<int32_t>& overlapping);

    /// The pair of two proxies, or null.
    [[nodiscard]] Pair* Find(int32_t proxyId1, int32_t proxyId2);
    /// Pairs in the table.
    [[nodiscard]] int32_t GetPairCount() const { return _pairCount; }
    /// Changes waiting for the next commit.
    [[nodiscard]] int32_t GetBufferedCount() const { return _pairBufferCount; }
    /// The slot of a pair of ids (smaller first).
    [[nodiscard]] static uint32_t Hash(uint32_t proxyId1, uint32_t proxyId2);

private:
    Pair* AddPair(int32_t proxyId1, int32_t proxyId2);
    void RemovePair(int32_t proxyId1, int32_t proxyId2);
    // Appends a pair that was not buffered yet. A buffered pair has exactly one entry, and a
    // destroyed proxy takes its entries along, so the buffer holds at most one entry per pair of
    // the table; should it fill all the same it grows, never writing past its end.
    void BufferPair(const Pair& pair);

    BroadPhase* _broadPhase = nullptr;      ///< owner
    PairCallback* _callback = nullptr;      ///< the contact manager
    std::vector<Pair> _pairs;               ///< MaxPairs entries, free ones chained by Next
    uint16_t _freePair = 0;                 ///< head of the free chain
    int32_t _pairCount = 0;                 ///< pairs in use
    std::vector<BufferedPair> _pairBuffer;  ///< pending changes
    int32_t _pairBufferCount = 0;           ///< entries of _pairBuffer in use
    std::vector<uint16_t> _hashTable;       ///< chain heads, TableCapacity entries
    std::vector<int32_t> partners_;         ///< scratch of RemoveProxyPairs
    bool fullReported_ = false;             ///< a full table was logged since the last commit
};

}  // namespace wendle::FixPhy
