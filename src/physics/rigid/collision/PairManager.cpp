// PairManager: hashing, adding, removing and committing proxy pairs.
#include "physics/rigid/collision/PairManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "physics/rigid/collision/BroadPhase.h"

namespace wendle::FixPhy {

namespace {

// Room of a new buffer; it doubles when a step changes more pairs.
constexpr size_t InitialBufferSize = 256;

// Puts the smaller id first. Hash and the comparisons in Find and RemovePair depend on this order,
// so (9, 4) has to become (4, 9) before it reaches the table.
void Order(int32_t& a, int32_t& b) {
    if (b < a) {
        std::swap(a, b);
    }
}

}  // namespace

// Rebuilds the whole state without calling the callback for pairs it discards. It has to run
// before the other methods: they index the table, and BufferPair grows its buffer by doubling the
// size set here.
void PairManager::Initialize(BroadPhase* broadPhase, PairCallback* callback) {
    _broadPhase = broadPhase;
    _callback = callback;
    _hashTable.assign(TableCapacity, NullPair);
    // The last entry stays out of the free chain: its index is NullPair.
    _pairs.assign(Settings::MaxPairs, Pair{});
    for (int32_t i = 0; i < Settings::MaxPairs - 1; ++i) {
        _pairs[static_cast<size_t>(i)].ProxyId1 = NullProxy;
        _pairs[static_cast<size_t>(i)].ProxyId2 = NullProxy;
        _pairs[static_cast<size_t>(i)].Next = static_cast<uint16_t>(i + 1);
    }
    _pairs.back().Next = NullPair;
    _freePair = 0;
    _pairCount = 0;
    _pairBuffer.assign(InitialBufferSize, BufferedPair{});
    _pairBufferCount = 0;
}

// Packs both ids into one 32-bit key, so both must fit in 16 bits: (1, 2) becomes 0x00020001. The
// final mask keeps the low 16 bits, which in the packed key are the first id alone; the steps in
// between mix the second id into them. Unsigned arithmetic wraps, so overflow here is well
// defined.
uint32_t PairManager::Hash(uint32_t proxyId1, uint32_t proxyId2) {
    uint32_t key = proxyId1 | (proxyId2 << 16);
    key = ~key + (key << 15);
    key = key ^ (key >> 12);
    key = key * 5;
    key = key ^ (key >> 4);
    key = key * 2057;
    key = key ^ (key >> 16);
    return key & TableMask;
}

// Takes the ids in either order. The result points into _pairs, which is not resized after
// Initialize, so it stays usable until the pair is removed and its entry returns to the free
// chain.
Pair* PairManager::Find(int32_t proxyId1, int32_t proxyId2) {
    Order(proxyId1, proxyId2);
    uint16_t index = _hashTable[Hash(static_cast<uint32_t>(proxyId1), static_cast<uint32_t>(proxyId2))];
    while (index != NullPair) {
        Pair& pair = _pairs[index];
        if (pair.ProxyId1 == proxyId1 && pair.ProxyId2 == proxyId2) {
            return &pair;
        }
        index = pair.Next;
    }
    return nullptr;
}

// An existing pair comes back with its status and user data untouched. The result is null when no
// entry is free, so the caller has to test it.
Pair* PairManager::AddPair(int32_t proxyId1, int32_t proxyId2) {
    Order(proxyId1, proxyId2);
    if (Pair* existing = Find(proxyId1, proxyId2)) {
        return existing;
    }
    if (_freePair == NullPair) {
        // Once until the next commit: a heap of bodies on one spot meets the limit with every
        // further pair.
        if (!fullReported_) {
            eng::Logger::Write(eng::LogType::Warning, "PairManager: all " + std::to_string(Settings::MaxPairs) +
                                                          " pairs in use, overlaps dropped");
            fullReported_ = true;
        }
        return nullptr;
    }
    const uint32_t slot = Hash(static_cast<uint32_t>(proxyId1), static_cast<uint32_t>(proxyId2));
    const uint16_t index = _freePair;
    Pair& pair = _pairs[index];
    // Next serves both the free chain and the hash chains, so the free link must be read before
    // the entry is hung at the head of its slot below.
    _freePair = pair.Next;
    pair.ProxyId1 = static_cast<uint16_t>(proxyId1);
    pair.ProxyId2 = static_cast<uint16_t>(proxyId2);
    pair.Status = 0;
    pair.UserData = nullptr;
    pair.Next = _hashTable[slot];
    _hashTable[slot] = index;
    ++_pairCount;
    return &pair;
}

void PairManager::RemovePair(int32_t proxyId1, int32_t proxyId2) {
    Order(proxyId1, proxyId2);
    const uint32_t slot = Hash(static_cast<uint32_t>(proxyId1), static_cast<uint32_t>(proxyId2));
    // Points at the index that leads to the current pair, either the table slot or the Next of the
    // pair before it. The first pair of a chain and a later one are thus unlinked the same way.
    uint16_t* link = &_hashTable[slot];
    while (*link != NullPair) {
        Pair& pair = _pairs[*link];
        if (pair.ProxyId1 == proxyId1 && pair.ProxyId2 == proxyId2) {
            const uint16_t index = *link;
            *link = pair.Next;
            pair = Pair{};
            pair.ProxyId1 = NullProxy;
            pair.ProxyId2 = NullProxy;
            // The entry becomes the new head of the free chain: with 7 as head, removing entry 3
            // sets its Next to 7 and the head to 3, so the next new pair reuses 3.
            pair.Next = _freePair;
            _freePair = index;
            --_pairCount;
            return;
        }
        link = &pair.Next;
    }
}

void PairManager::AddBufferedPair(int32_t proxyId1, int32_t proxyId2) {
    Order(proxyId1, proxyId2);
    Pair* pair = AddPair(proxyId1, proxyId2);
    if (pair == nullptr) {
        return;
    }
    // The status bit holds a pair that changes several times between commits to one buffer entry.
    if (!pair->IsBuffered()) {
        pair->SetBuffered();
        BufferPair(*pair);
    }
    // Cancels a removal marked since the last commit. A reported pair that parted and met again
    // stays in place, and Commit makes no call for it.
    pair->ClearRemoved();
}

// The pair stays in the table until Commit, which still needs its user data for PairRemoved. A
// pair that was dropped because the table was full is not found here and needs no report.
void PairManager::RemoveBufferedPair(int32_t proxyId1, int32_t proxyId2) {
    Pair* pair = Find(proxyId1, proxyId2);
    if (pair == nullptr) {
        return;
    }
    if (!pair->IsBuffered()) {
        pair->SetBuffered();
        BufferPair(*pair);
    }
    pair->SetRemoved();
}

void PairManager::BufferPair(const Pair& pair) {
    if (static_cast<size_t>(_pairBufferCount) == _pairBuffer.size()) {
        _pairBuffer.resize(2 * _pairBuffer.size());
    }
    _pairBuffer[static_cast<size_t>(_pairBufferCount++)] = {pair.ProxyId1, pair.ProxyId2};
}

void PairManager::Commit() {
    const auto first = _pairBuffer.begin();
    const auto last = first + _pairBufferCount;
    // Sorted by the two ids, so the callback sees the changes in the same order on every run.
    std::sort(first, last, [](const BufferedPair& a, const BufferedPair& b) {
        return a.ProxyId1 != b.ProxyId1 ? a.ProxyId1 < b.ProxyId1 : a.ProxyId2 < b.ProxyId2;
    });
    for (auto it = first; it != last; ++it) {
        Pair* pair = Find(it->ProxyId1, it->ProxyId2);
        if (pair == nullptr || !pair->IsBuffered()) {
            continue;
        }
        pair->ClearBuffered();
        Fixture* ud1 = _broadPhase->GetUserData(it->ProxyId1);
        Fixture* ud2 = _broadPhase->GetUserData(it->ProxyId2);
        // Final means that PairAdded has been called. A removed pair that is not final began and
        // ended between two commits, so it leaves the table without a call. PairRemoved comes
        // before RemovePair, which wipes the user data.
        if (pair->IsRemoved()) {
            if (pair->IsFinal()) {
                _callback->PairRemoved(ud1, ud2, pair->UserData);
            }
            RemovePair(it->ProxyId1, it->ProxyId2);
        } else if (!pair->IsFinal()) {
            pair->UserData = _callback->PairAdded(ud1, ud2);
            pair->SetFinal();
        }
    }
    _pairBufferCount = 0;
    fullReported_ = false;
}

void PairManager::RemoveProxyPairs(int32_t proxyId, const std::vector<int32_t>& overlapping) {
    partners_.assign(overlapping.begin(), overlapping.end());
    for (int32_t i = 0; i < _pairBufferCount; ++i) {
        const BufferedPair& entry = _pairBuffer[static_cast<size_t>(i)];
        if (entry.ProxyId1 == proxyId) {
            partners_.push_back(entry.ProxyId2);
        } else if (entry.ProxyId2 == proxyId) {
            partners_.push_back(entry.ProxyId1);
        }
    }
    // The same partner can come from both sources. Sorting makes duplicates adjacent for unique
    // and fixes the order of the callbacks.
    std::sort(partners_.begin(), partners_.end());
    partners_.erase(std::unique(partners_.begin(), partners_.end()), partners_.end());
    bool buffered = false;
    for (const int32_t other : partners_) {
        Pair* pair = Find(proxyId, other);
        if (pair == nullptr) {
            continue;  // dropped when the table was full
        }
        // Read before RemovePair clears the status. If none of the pairs was buffered, the buffer
        // has no entry of this proxy and the scan below is skipped.
        buffered = buffered || pair->IsBuffered();
        if (pair->IsFinal()) {
            _callback->PairRemoved(_broadPhase->GetUserData(pair->ProxyId1), _broadPhase->GetUserData(pair->ProxyId2),
                                   pair->UserData);
        }
        RemovePair(proxyId, other);
    }
    if (buffered) {
        const auto first = _pairBuffer.begin();
        // Left in place, an old entry could stand beside a new one for the same two ids if the
        // proxy id were used again. The remaining entries keep their order.
        const auto kept = std::remove_if(first, first + _pairBufferCount, [proxyId](const BufferedPair& entry) {
            return entry.ProxyId1 == proxyId || entry.ProxyId2 == proxyId;
        });
        _pairBufferCount = static_cast<int32_t>(kept - first);
    }
}

}  // namespace wendle::FixPhy
