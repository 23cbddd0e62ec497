// BroadPhase and PairManager: pairs reported once as boxes begin and end overlapping, the sweep
// against a plain scan, touching boxes, the bounded pair buffer, queries, hashing.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "physics/rigid/collision/BroadPhase.h"
#include "physics/rigid/collision/PairManager.h"

namespace wendle::FixPhy {
namespace {

constexpr int64_t kOne = FixedMath::One;

// Records the pairs the broad phase reports; the proxies' user data are fake fixtures.
class RecordingCallback final : public PairCallback {
public:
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

Fixture* Fake(int i) { return reinterpret_cast<Fixture*>(static_cast<uintptr_t>(0x1000 * (i + 1))); }

AABB Box(int64_t x, int64_t y, int64_t h) { return AABB{Vector2d(x - h, y - h), Vector2d(x + h, y + h)}; }

TEST(BroadPhaseTest, PairsBeginAndEndOnce) {
    RecordingCallback callback;
    BroadPhase bp(AABB{Vector2d(-100 * kOne, -100 * kOne), Vector2d(100 * kOne, 100 * kOne)}, &callback);
    const uint16_t a = bp.CreateProxy(Box(0, 0, kOne), Fake(0));
    const uint16_t b = bp.CreateProxy(Box(5 * kOne, 0, kOne), Fake(1));
    bp.Commit();
    EXPECT_TRUE(callback.added.empty());
    EXPECT_EQ(bp.GetProxyCount(), 2);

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
    EXPECT_EQ(bp.Query(Box(4 * kOne, 0, kOne / 2), found, 4), 1);
    EXPECT_EQ(found[0], Fake(1));
    EXPECT_EQ(bp.Query(Box(0, 0, 20 * kOne), found, 2), 2);  // capped at maxCount

    int64_t keys[4] = {};
    const int32_t n = bp.QuerySegment(Segment{Vector2d(9 * kOne, 0), Vector2d(-9 * kOne, 0)}, found, 4, keys);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(found[0], Fake(1));  // nearest first
    EXPECT_EQ(found[1], Fake(0));
    EXPECT_LT(keys[0], keys[1]);

    EXPECT_TRUE(bp.InRange(Box(0, 0, kOne)));
    EXPECT_FALSE(bp.InRange(Box(9'500'000, 0, kOne)));
}

// The pairs the callback holds (reported added, not yet removed), by the fakes' indices.
class PairSet final : public PairCallback {
public:
    using Key = std::pair<int, int>;
    void* PairAdded(Fixture* a, Fixture* b) override {
        EXPECT_TRUE(pairs.insert(KeyOf(a, b)).second) << "reported twice";
        return &token;
    }
    void PairRemoved(Fixture* a, Fixture* b, void* pairUserData) override {
        EXPECT_EQ(pairUserData, &token);
        EXPECT_EQ(pairs.erase(KeyOf(a, b)), 1U) << "removed without being added";
    }
    static int Index(Fixture* f) { return static_cast<int>(reinterpret_cast<uintptr_t>(f) / 0x1000) - 1; }
    static Key KeyOf(Fixture* a, Fixture* b) { return std::minmax(Index(a), Index(b)); }
    std::set<Key> pairs;
    int token = 0;
};

// The quantized boxes overlap on both axes, edges included, as the plain scan decides it.
bool Overlap(const BoundValues& a, const BoundValues& b) {
    for (size_t axis = 0; axis < 2; ++axis) {
        if (a.LowerValues[axis] > b.UpperValues[axis] || b.LowerValues[axis] > a.UpperValues[axis]) {
            return false;
        }
    }
    return true;
}

TEST(BroadPhaseTest, MovedCreatedAndDestroyedProxiesKeepThePairsAPlainScanFinds) {
    // Boxes on a coarse lattice, so that many bounds are equal and many boxes only touch; moves
    // small and large, growing and shrinking, with proxies made and destroyed between them.
    PairSet callback;
    const AABB world{Vector2d(-100 * kOne, -100 * kOne), Vector2d(100 * kOne, 100 * kOne)};
    BroadPhase bp(world, &callback);
    constexpr int kSlots = 80;
    std::vector<std::optional<AABB>> boxes(kSlots);
    std::vector<uint16_t> ids(kSlots, BroadPhase::Invalid);
    std::mt19937 rng(302);
    const auto lattice = [&rng](int cells) { return static_cast<int64_t>(rng() % static_cast<uint32_t>(cells)); };
    const auto randomBox = [&]() {
        const int64_t x = (lattice(120) - 60) * kOne / 4;
        const int64_t y = (lattice(120) - 60) * kOne / 4;
        return AABB{Vector2d(x, y), Vector2d(x + (1 + lattice(12)) * kOne / 4, y + (1 + lattice(12)) * kOne / 4)};
    };
    const auto expected = [&]() {
        std::vector<BoundValues> values(kSlots);
        for (int i = 0; i < kSlots; ++i) {
            if (boxes[static_cast<size_t>(i)]) {
                bp.ComputeBounds(values[static_cast<size_t>(i)], *boxes[static_cast<size_t>(i)]);
            }
        }
        std::set<PairSet::Key> pairs;
        for (int a = 0; a < kSlots; ++a) {
            for (int b = a + 1; b < kSlots; ++b) {
                if (boxes[static_cast<size_t>(a)] && boxes[static_cast<size_t>(b)] &&
                    Overlap(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)])) {
                    pairs.emplace(a, b);
                }
            }
        }
        return pairs;
    };
    for (int step = 0; step < 3000; ++step) {
        const int slot = static_cast<int>(rng() % kSlots);
        auto& box = boxes[static_cast<size_t>(slot)];
        const uint32_t what = rng() % 20;
        if (!box) {
            box = randomBox();
            ids[static_cast<size_t>(slot)] = bp.CreateProxy(*box, Fake(slot));
        } else if (what == 0) {
            bp.DestroyProxy(ids[static_cast<size_t>(slot)]);
            box.reset();
        } else {
            if (what < 4) {
                box = randomBox();  // a jump across the world
            } else {
                const Vector2d d((lattice(5) - 2) * kOne / 4, (lattice(5) - 2) * kOne / 4);
                const Vector2d grow((lattice(3) - 1) * kOne / 4, (lattice(3) - 1) * kOne / 4);
                AABB moved{box->LowerBound + d, box->UpperBound + d + grow};
                if (moved.IsValid()) {
                    box = moved;
                }
            }
            bp.MoveProxy(ids[static_cast<size_t>(slot)], *box);
        }
        if (step % 4 == 3) {
            bp.Commit();
            ASSERT_EQ(callback.pairs, expected()) << "after step " << step;
            ASSERT_TRUE(bp.Validate()) << "after step " << step;
            ASSERT_EQ(bp.GetBufferedPairCount(), 0);
            // A query finds what the scan finds, in id order.
            const AABB q = randomBox();
            BoundValues qv;
            bp.ComputeBounds(qv, q);
            std::vector<Fixture*> want;
            for (int i = 0; i < kSlots; ++i) {
                if (boxes[static_cast<size_t>(i)]) {
                    BoundValues v;
                    bp.ComputeBounds(v, *boxes[static_cast<size_t>(i)]);
                    if (Overlap(v, qv)) {
                        want.push_back(Fake(i));
                    }
                }
            }
            std::sort(want.begin(), want.end(), [&](Fixture* a, Fixture* b) {
                return ids[static_cast<size_t>(PairSet::Index(a))] < ids[static_cast<size_t>(PairSet::Index(b))];
            });
            std::vector<Fixture*> found(kSlots);
            found.resize(static_cast<size_t>(bp.Query(q, found.data(), kSlots)));
            ASSERT_EQ(found, want) << "after step " << step;
        }
    }
    EXPECT_GT(callback.pairs.size(), 10U);  // the world was crowded enough to mean something
}

TEST(BroadPhaseTest, TouchingBoxesArePairedAndBoxesAHundredthApartAreNot) {
    // Box A is (0, 0)..(1, 1); box B, a unit square, comes to touch one of its sides, by being
    // made there or by moving there from far away or from just apart, and then leaves by a
    // hundredth of a unit, which is a few quanta of this world's bounds.
    const AABB world{Vector2d(-100 * kOne, -100 * kOne), Vector2d(100 * kOne, 100 * kOne)};
    const AABB a{Vector2d(0, 0), Vector2d(kOne, kOne)};
    const auto square = [](int64_t x, int64_t y) { return AABB{Vector2d(x, y), Vector2d(x + kOne, y + kOne)}; };
    struct Side {
        const char* name;
        Vector2d touching;  // B's lower corner where it touches A
        Vector2d away;      // the direction from A
    };
    const Side sides[] = {
        {"right", {kOne, 0}, {kOne, 0}},
        {"left", {-kOne, 0}, {-kOne, 0}},
        {"top", {0, kOne}, {0, kOne}},
        {"bottom", {0, -kOne}, {0, -kOne}},
    };
    enum class Arrive { Created, FromFarAway, FromJustApart, ThroughA };
    for (const Side& side : sides) {
        for (const Arrive arrive : {Arrive::Created, Arrive::FromFarAway, Arrive::FromJustApart, Arrive::ThroughA}) {
            SCOPED_TRACE(std::string(side.name) + " " + std::to_string(static_cast<int>(arrive)));
            PairSet callback;
            BroadPhase bp(world, &callback);
            bp.CreateProxy(a, Fake(0));
            const Vector2d hundredth = side.away.FixMul(kOne / 100);
            const AABB touching = square(side.touching.x, side.touching.y);
            const AABB apart{touching.LowerBound + hundredth, touching.UpperBound + hundredth};
            uint16_t b = BroadPhase::Invalid;
            switch (arrive) {
                case Arrive::Created:
                    b = bp.CreateProxy(touching, Fake(1));
                    break;
                case Arrive::FromFarAway:
                    b = bp.CreateProxy(square(side.away.x * 50, side.away.y * 50), Fake(1));
                    break;
                case Arrive::FromJustApart:
                    b = bp.CreateProxy(apart, Fake(1));
                    break;
                case Arrive::ThroughA:  // from the far side, across A
                    b = bp.CreateProxy(square(-side.away.x * 50, -side.away.y * 50), Fake(1));
                    break;
            }
            bp.Commit();
            EXPECT_EQ(callback.pairs.empty(), arrive != Arrive::Created);
            bp.MoveProxy(b, touching);
            bp.Commit();
            EXPECT_EQ(callback.pairs, (std::set<PairSet::Key>{{0, 1}})) << "touching";
            bp.MoveProxy(b, apart);
            bp.Commit();
            EXPECT_TRUE(callback.pairs.empty()) << "a hundredth apart";
            // Growing back to touch, then shrinking off again.
            bp.MoveProxy(b, AABB{Vector2d::Min(touching.LowerBound, apart.LowerBound),
                                 Vector2d::Max(touching.UpperBound, apart.UpperBound)});
            bp.Commit();
            EXPECT_EQ(callback.pairs.size(), 1U) << "grown to touch";
            bp.MoveProxy(b, apart);
            bp.Commit();
            EXPECT_TRUE(callback.pairs.empty()) << "shrunk off";
            EXPECT_TRUE(bp.Validate());
        }
    }
}

TEST(BroadPhaseTest, ADestroyedProxyTakesItsBufferedPairsAlong) {
    PairSet callback;
    BroadPhase bp(AABB{Vector2d(-100 * kOne, -100 * kOne), Vector2d(100 * kOne, 100 * kOne)}, &callback);
    bp.CreateProxy(Box(0, 0, kOne), Fake(0));
    const uint16_t b = bp.CreateProxy(Box(0, 0, kOne), Fake(1));
    bp.CreateProxy(Box(0, 0, kOne), Fake(2));
    EXPECT_EQ(bp.GetBufferedPairCount(), 3);
    bp.DestroyProxy(b);
    EXPECT_EQ(bp.GetBufferedPairCount(), 1);
    // A proxy made and destroyed on the same spot again and again (its id is reused each time)
    // leaves nothing behind.
    for (int i = 0; i < 1000; ++i) {
        bp.DestroyProxy(bp.CreateProxy(Box(0, 0, kOne), Fake(3)));
    }
    EXPECT_EQ(bp.GetBufferedPairCount(), 1);
    EXPECT_EQ(bp.GetPairCount(), 1);
    bp.Commit();
    EXPECT_EQ(callback.pairs, (std::set<PairSet::Key>{{0, 2}}));
    EXPECT_EQ(bp.GetBufferedPairCount(), 0);
    EXPECT_TRUE(bp.Validate());
}

TEST(BroadPhaseTest, AFullPairTableDropsOverlapsWithOneLogLinePerCommit) {
    // 400 boxes on one spot overlap in 79,800 pairs, more than the table holds.
    std::vector<std::string> lines;
    eng::Subscription listen =
        eng::Logger::AddListener([&lines](eng::LogType, std::string_view text) { lines.emplace_back(text); });
    PairSet callback;
    BroadPhase bp(AABB{Vector2d(-100 * kOne, -100 * kOne), Vector2d(100 * kOne, 100 * kOne)}, &callback);
    std::vector<uint16_t> ids;
    for (int i = 0; i < 400; ++i) {
        ids.push_back(bp.CreateProxy(Box(0, 0, kOne), Fake(i)));
    }
    EXPECT_EQ(bp.GetPairCount(), Settings::MaxPairs - 1);
    EXPECT_EQ(bp.GetBufferedPairCount(), Settings::MaxPairs - 1);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("pairs in use"), std::string::npos) << lines[0];
    bp.Commit();
    EXPECT_EQ(callback.pairs.size(), static_cast<size_t>(Settings::MaxPairs - 1));
    bp.MoveProxy(ids[0], Box(kOne / 2, 0, kOne));  // still on the heap: still full
    bp.Commit();
    EXPECT_EQ(lines.size(), 1U);
    bp.DestroyProxy(ids[1]);
    ids[1] = bp.CreateProxy(Box(0, 0, kOne), Fake(400));
    EXPECT_EQ(lines.size(), 2U) << "full again after a commit";
    for (const uint16_t id : ids) {
        bp.DestroyProxy(id);
    }
    EXPECT_TRUE(callback.pairs.empty());
    EXPECT_EQ(bp.GetProxyCount(), 0);
    EXPECT_EQ(bp.GetPairCount(), 0);
    EXPECT_EQ(bp.GetBufferedPairCount(), 0);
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
    EXPECT_NE(PairManager::Hash(1, 2), PairManager::Hash(2, 1));
}

}  // namespace
}  // namespace wendle::FixPhy
