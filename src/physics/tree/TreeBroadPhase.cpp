// TreeBroadPhase: the move buffer and the pair search over the box tree.
#include "physics/tree/TreeBroadPhase.h"

#include <algorithm>

namespace wendle {

// Creating, touching or moving a proxy out of its fat box appends its id to a move buffer;
// CollectPairs then queries the tree once per buffered id and leaves sorted pair keys for
// UpdatePairs to walk. The buffer is used by index up to m_moveCount, so it starts at full length,
// while the pair list only reserves capacity.
TreeBroadPhase::TreeBroadPhase() : m_moveBuffer(InitialMoveBuffer) { m_pairBuffer.reserve(InitialPairBuffer); }

int32_t TreeBroadPhase::CreateProxy(const AABB2d& aabb, SimCollider* collider) {
    const int32_t proxyId = m_tree.CreateProxy(aabb, collider);
    ++m_proxyCount;
    BufferMove(proxyId);
    return proxyId;
}

void TreeBroadPhase::DestroyProxy(int32_t proxyId) {
    // Without this, the next CollectPairs would ask the tree for the fat box of a destroyed proxy.
    UnBufferMove(proxyId);
    --m_proxyCount;
    m_tree.DestroyProxy(proxyId);
}

void TreeBroadPhase::MoveProxy(int32_t proxyId, const AABB2d& aabb, const Vector2d& displacement) {
    if (m_tree.MoveProxy(proxyId, aabb, displacement)) {
        BufferMove(proxyId);
    }
}

void TreeBroadPhase::TouchProxy(int32_t proxyId) { BufferMove(proxyId); }

bool TreeBroadPhase::TestOverlap(int32_t proxyIdA, int32_t proxyIdB) const {
    return m_tree.GetFatAABB(proxyIdA).TestOverlap(m_tree.GetFatAABB(proxyIdB));
}

int64_t TreeBroadPhase::MakePair(int32_t proxyId1, int32_t proxyId2) {
    const int64_t smaller = std::min(proxyId1, proxyId2);
    const int64_t larger = std::max(proxyId1, proxyId2);
    // The key is the same whichever id comes first: 3 and 7 both ways give 7 * 2^32 + 3 =
    // 30064771075.
    return larger * (int64_t{1} << 32) + smaller;
}

void TreeBroadPhase::BufferMove(int32_t proxyId) {
    if (m_moveCount == GetMoveBufferLength()) {
        m_moveBuffer.resize(m_moveBuffer.size() * 2);
    }
    m_moveBuffer[static_cast<size_t>(m_moveCount)] = proxyId;
    ++m_moveCount;
}

void TreeBroadPhase::UnBufferMove(int32_t proxyId) {
    // Scans to the end because an id can be buffered several times, for example created and then
    // touched.
    for (int32_t i = 0; i < m_moveCount; ++i) {
        if (m_moveBuffer[static_cast<size_t>(i)] == proxyId) {
            m_moveBuffer[static_cast<size_t>(i)] = NullProxyId;
        }
    }
}

bool TreeBroadPhase::QueryCallback(int32_t proxyId) {
    // The queried proxy's own fat box is in the tree too, so it must not pair with itself.
    if (proxyId != m_queryProxyId) {
        m_pairBuffer.push_back(MakePair(proxyId, m_queryProxyId));
    }
    return true;
}

void TreeBroadPhase::CollectPairs() {
    m_pairBuffer.clear();
    for (int32_t i = 0; i < m_moveCount; ++i) {
        m_queryProxyId = m_moveBuffer[static_cast<size_t>(i)];
        if (m_queryProxyId == NullProxyId) {
            continue;
        }
        m_tree.Query([this](int proxyId) { return QueryCallback(proxyId); }, m_tree.GetFatAABB(m_queryProxyId));
    }
    // Reset before UpdatePairs runs its callbacks, so moves buffered by a callback wait for the
    // next update.
    m_moveCount = 0;
    // Two buffered proxies that overlap find each other, giving one key twice; sorting puts equal
    // keys side by side, which UpdatePairs needs to skip repeats.
    std::sort(m_pairBuffer.begin(), m_pairBuffer.end());
}

}  // namespace wendle
