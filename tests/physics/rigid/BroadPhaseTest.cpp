// BroadPhase and PairManager: pairs reported once as boxes begin and end overlapping, queries, hashing.
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "physics/rigid/BroadPhase.h"
#include "physics/rigid/PairManager.h"

namespace wendle::FixPhy {
namespace {

// Moves square boxes through a BroadPhase and compares its callback's records after each Commit.
// Moves are gathered until a commit, so the first test checks the vectors only after one, except
// for the destroyed proxy, whose pair ends without it. The other tests check queries, range and
// hash against values worked out by hand. One unit is 1,000,000 raw.
constexpr int64_t kOne = FixedMath::One;

// Records the pairs the broad phase reports; the proxies' user data are fake fixtures.
class RecordingCallback final : public PairCallback {
public:
    // The returned pointer becomes the pair's user data, and PairRemoved expects the same one
    // back.
    void* PairAdded(Fixture* a, Fixture* b) override {
        added.emplace_back(a, b);
        return &token;
    }
    void PairRemoved(Fixture* a, Fixture* b, void* pairUserData) override {
        EXPECT_EQ(pairUserData, &token);
        removed.emplace_back(a, b);
    }
    std::vector<std::pair<Fixture*, Fixture*>> added;
    std::vector<std::pair<Fixture*, Fixture*>> removed;
    int token = 0;
};

// There is no Fixture behind these addresses, so they may be compared but not dereferenced. The i
// + 1 keeps Fake(0) from being null.
Fixture* Fake(int i) { return reinterpret_cast<Fixture*>(static_cast<uintptr_t>(0x1000 * (i + 1))); }

// h is half the side: Box(5 * kOne, 0, kOne) spans x from 4 to 6.
AABB Box(int64_t x, int64_t y, int64_t h) { return AABB{Vector2d(x - h, y - h), Vector2d(x + h, y + h)}; }

TEST(BroadPhaseTest, PairsBeginAndEndOnce) {
    RecordingCallback callback;
    BroadPhase bp(AABB{Vector2d(-100 * kOne, -100 * kOne), Vector2d(100 * kOne, 100 * kOne)}, &callback);
    const uint16_t a = bp.CreateProxy(Box(0, 0, kOne), Fake(0));
    const uint16_t b = bp.CreateProxy(Box(5 * kOne, 0, kOne), Fake(1));
    bp.Commit();
    EXPECT_TRUE(callback.added.empty());
    EXPECT_EQ(bp.GetProxyCount(), 2);

    // b now spans x from 0.5 to 2.5 and overlaps a, which ends at 1.
    bp.MoveProxy(b, Box(1'500'000, 0, kOne));
    bp.Commit();
    ASSERT_EQ(callback.added.size(), 1U);
    EXPECT_EQ(bp.GetPairCount(), 1);
    // Moving within the overlap reports nothing new.
    bp.MoveProxy(b, Box(1'400'000, 100'000, kOne));
    bp.Commit();
    EXPECT_EQ(callback.added.size(), 1U);

    bp.MoveProxy(b, Box(10 * kOne, 0, kOne));
    bp.Commit();
    ASSERT_EQ(callback.removed.size(), 1U);
    EXPECT_EQ(bp.GetPairCount(), 0);

    // Began and ended before one commit: nothing reported.
    bp.MoveProxy(b, Box(kOne, 0, kOne));
    bp.MoveProxy(b, Box(10 * kOne, 0, kOne));
    bp.Commit();
    EXPECT_EQ(callback.added.size(), 1U);
    EXPECT_EQ(callback.removed.size(), 1U);

    // Destroying a proxy ends its reported pairs at once.
    bp.MoveProxy(b, Box(kOne, 0, kOne));
    bp.Commit();
    ASSERT_EQ(callback.added.size(), 2U);
    // b still overlaps a here, so the removal must arrive without a Commit.
    bp.DestroyProxy(a);
    EXPECT_EQ(callback.removed.size(), 2U);
    EXPECT_EQ(bp.GetProxyCount(), 1);
}

TEST(BroadPhaseTest, QueryAndRange) {
    RecordingCallback callback;
    BroadPhase bp(AABB{Vector2d(-10 * kOne, -10 * kOne), Vector2d(10 * kOne, 10 * kOne)}, &callback);
    bp.CreateProxy(Box(-5 * kOne, 0, kOne), Fake(0));
    bp.CreateProxy(Box(5 * kOne, 0, kOne), Fake(1));
    bp.CreateProxy(Box(5 * kOne, 5 * kOne, kOne), Fake(2));
    Fixture* found[4] = {};
    // The box spans x from 3.5 to 4.5 and touches proxy 1 (4 to 6); proxy 2 has the same x range
    // but starts at y = 4.
    EXPECT_EQ(bp.Query(Box(4 * kOne, 0, kOne / 2), found, 4), 1);
    EXPECT_EQ(found[0], Fake(1));
    EXPECT_EQ(bp.Query(Box(0, 0, 20 * kOne), found, 2), 2);  // capped at maxCount

    int64_t keys[4] = {};
    // Going left from x = 9, the segment enters proxy 1 at x = 6 and proxy 0 at x = -4.
    const int32_t n = bp.QuerySegment(Segment{Vector2d(9 * kOne, 0), Vector2d(-9 * kOne, 0)}, found, 4, keys);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(found[0], Fake(1));  // nearest first
    EXPECT_EQ(found[1], Fake(0));
    EXPECT_LT(keys[0], keys[1]);

    EXPECT_TRUE(bp.InRange(Box(0, 0, kOne)));
    // This box reaches x = 10.5, past the edge at 10, so lying partly inside is not enough.
    EXPECT_FALSE(bp.InRange(Box(9'500'000, 0, kOne)));
}

TEST(BroadPhaseTest, HashFollowsTheMixingSteps) {
    // The steps by hand for ids 1 and 2.
    uint32_t key = 1U | (2U << 16);
    key = ~key + (key << 15);
    key ^= key >> 12;
    key *= 5;
    key ^= key >> 4;
    key *= 2057;
    key ^= key >> 16;
    EXPECT_EQ(PairManager::Hash(1, 2), key & PairManager::TableMask);
    // Hash does not sort its ids, so a pair has to be hashed in one agreed order.
    EXPECT_NE(PairManager::Hash(1, 2), PairManager::Hash(2, 1));
}

}  // namespace
}  // namespace wendle::FixPhy
