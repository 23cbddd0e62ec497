// TreeBroadPhase: candidate pairs of colliders from a box tree, reporting only pairs in which at
// least one proxy was created, moved out of its fat box or touched since the last update.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/AABB2d.h"
#include "foundation/math/Vector2d.h"
#include "foundation/math/WrappingInt.h"
#include "physics/grid/RayCastInput.h"
#include "physics/tree/DynamicTree.h"
#include "physics/tree/IDynmicTreeRayCastHandler.h"  // (sic)

namespace wendle {

class SimCollider;

/// One proxy per collider in a DynamicTree, and the ids buffered as moved since the last
/// UpdatePairs. The broad phase only keeps and hands back the collider pointers. Ids are the
/// tree's and are not checked. Single-threaded.
class TreeBroadPhase {
public:
    static constexpr int32_t NullProxyId = -1;        ///< no proxy; also a cancelled move-buffer entry
    static constexpr int32_t InitialMoveBuffer = 16;  ///< move-buffer entries of a new broad phase
    static constexpr int32_t InitialPairBuffer = 16;  ///< pair-list capacity of a new broad phase

    TreeBroadPhase();

    /// A new proxy of `collider` for `aabb`, buffered as moved.
    int32_t CreateProxy(const AABB2d& aabb, SimCollider* collider);
    /// Cancels the proxy's buffered moves and takes it out of the tree.
    void DestroyProxy(int32_t proxyId);
    /// Moves the proxy; buffered as moved only when it left its fat box (the tree re-inserted it).
    void MoveProxy(int32_t proxyId, const AABB2d& aabb, const Vector2d& displacement);
    /// Buffers the proxy as moved without changing its box, so its pairs are reported again.
    void TouchProxy(int32_t proxyId);

    [[nodiscard]] AABB2d GetFatAABB(int32_t proxyId) const { return m_tree.GetFatAABB(proxyId); }
    [[nodiscard]] SimCollider* GetUserData(int32_t proxyId) const { return m_tree.GetUserData(proxyId); }
    /// Whether the two fat boxes strictly overlap (boxes that only touch do not).
    [[nodiscard]] bool TestOverlap(int32_t proxyIdA, int32_t proxyIdB) const;
    /// Live proxies.
    [[nodiscard]] int32_t GetProxyCount() const { return m_proxyCount; }

    /// Calls `addPairCallback(SimCollider*, SimCollider*)` once for each pair of proxies whose
    /// fat boxes overlap and of which at least one was buffered as moved, the collider of the
    /// smaller id first, in order of the larger id and then the smaller one. Empties the buffer.
    template <class Callback>
    void UpdatePairs(Callback&& addPairCallback) {
        CollectPairs();
        const size_t count = m_pairBuffer.size();
        size_t i = 0;
        while (i < count) {
            const int64_t key = m_pairBuffer[i];
            addPairCallback(GetUserData(SmallerId(key)), GetUserData(LargerId(key)));
            ++i;
            while (i < count && m_pairBuffer[i] == key) {
                ++i;
            }
        }
    }

    /// The tree's Query: `callback(int proxyId) -> bool` for each proxy whose fat box overlaps `aabb`.
    template <class Callback>
    void Query(Callback&& callback, const AABB2d& aabb) const {
        m_tree.Query(callback, aabb);
    }
    /// Query over the box pos ± raidus: the parameter keeps its given spelling (sic).
    template <class Callback>
    void Query(Callback&& callback, const Vector2d& pos, int64_t raidus) const {  // (sic)
        const int64_t size = wrapping::Mul(int64_t{2}, raidus);                   // (sic)
        m_tree.Query(callback, AABB2d::FromCenterSize(pos, Vector2d(size, size)));
    }
    /// The tree's RayCast, with the handler interface's given name (sic).
    void RayCast(IDynmicTreeRayCastHandler& handler, const RayCastInput& input) const {
        m_tree.RayCast(handler, input);
    }

    [[nodiscard]] int32_t GetTreeHeight() const { return m_tree.GetHeight(); }
    [[nodiscard]] int32_t GetTreeBalance() const { return m_tree.GetMaxBalance(); }
    [[nodiscard]] int64_t GetTreeQuality() const { return m_tree.GetAreaRatio(); }
    /// The tree's ShiftOrigin.
    void ShiftOrigin(const Vector2d& newOrigin) { m_tree.ShiftOrigin(newOrigin); }

    /// Length of the move buffer (entries in use or not).
    [[nodiscard]] int32_t GetMoveBufferLength() const { return static_cast<int32_t>(m_moveBuffer.size()); }
    /// Entries of the move buffer in use.
    [[nodiscard]] int32_t GetMoveCount() const { return m_moveCount; }

private:
    /// The key of a pair: the larger id times 2^32 plus the smaller one.
    [[nodiscard]] static int64_t MakePair(int32_t proxyId1, int32_t proxyId2);
    [[nodiscard]] static int32_t SmallerId(int64_t key) { return static_cast<int32_t>(key & 0xFFFF'FFFF); }
    [[nodiscard]] static int32_t LargerId(int64_t key) { return static_cast<int32_t>(key >> 32); }

    void BufferMove(int32_t proxyId);
    void UnBufferMove(int32_t proxyId);
    bool QueryCallback(int32_t proxyId);
    // Queries the tree with the fat box of every buffered proxy, empties the buffer and sorts
    // the keys found.
    void CollectPairs();

    DynamicTree<SimCollider*> m_tree;      ///< the proxies
    int32_t m_proxyCount = 0;              ///< live proxies
    std::vector<int32_t> m_moveBuffer;     ///< ids buffered as moved; its length doubles when full
    int32_t m_moveCount = 0;               ///< entries of m_moveBuffer in use
    std::vector<int64_t> m_pairBuffer;     ///< pair keys of one UpdatePairs
    int32_t m_queryProxyId = NullProxyId;  ///< the proxy whose fat box is being queried
};

}  // namespace wendle
