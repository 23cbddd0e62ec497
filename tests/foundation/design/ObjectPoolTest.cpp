// Object pools, pool handles and id recycling.
#include <vector>

#include <gtest/gtest.h>

#include "foundation/design/IdGenerator.h"
#include "foundation/design/ObjectPool.h"
#include "foundation/design/PoolObjectHandle.h"
#include "support/EngineHarness.h"

namespace wendle {
namespace {

// Does not derive from PoolObject, so it shows that the pool also takes types with no callbacks
// and no version.
struct Plain {
    int value = 0;
};

// Counts the pool's callbacks. The counters are not reset on reuse, so they add up over the whole
// life of one object.
struct Pooled : PoolObject {
    int allocs = 0;
    int recycles = 0;
    void OnAlloc() override { ++allocs; }
    void OnRecycle() override { ++recycles; }
};

TEST(ObjectPoolTest, HandsOutTheMostRecentlyRecycledFirst) {
    ObjectPool<Plain> pool;
    Plain* a = pool.Alloc();
    Plain* b = pool.Alloc();
    EXPECT_NE(a, b) << "an empty pool constructs";
    // The free list works as a stack: a goes in first and b second, so the next Alloc gives b. The
    // null is skipped, which is why the count is 2 and not 3.
    pool.Recycle(a);
    pool.Recycle(b);
    pool.Recycle(nullptr);
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(pool.Alloc(), b);
    EXPECT_EQ(pool.Alloc(), a);
    // Alloc took both objects out of the pool, so the test owns them again and has to delete them.
    delete a;
    delete b;
}

TEST(ObjectPoolTest, FreeArrayJumpsFrom16To64) {
    ObjectPool<Plain> pool;
    EXPECT_EQ(pool.FreeCapacity(), 16);
    std::vector<Plain*> objs;
    // These objects come from new, not from Alloc: Recycle also takes ownership of objects the
    // pool did not make.
    for (int i = 0; i < 17; ++i) {
        objs.push_back(new Plain());
    }
    for (int i = 0; i < 16; ++i) {
        pool.Recycle(objs[i]);
    }
    EXPECT_EQ(pool.FreeCapacity(), 16);
    // Sixteen entries fill the array exactly; the 17th makes it grow.
    pool.Recycle(objs[16]);
    EXPECT_EQ(pool.FreeCapacity(), 64);
}

TEST(ObjectPoolTest, PoolObjectsAreNotifiedAndVersioned) {
    ObjectPool<Pooled> pool;
    Pooled* p = pool.Alloc();
    EXPECT_EQ(p->allocs, 1);
    // The version counts recycles, not allocations, so it is still 0 after the first Alloc.
    EXPECT_EQ(p->PoolVersion(), 0u);
    pool.Recycle(p);
    EXPECT_EQ(p->recycles, 1);
    EXPECT_EQ(p->PoolVersion(), 1u);
    EXPECT_EQ(pool.Alloc(), p);
    EXPECT_EQ(p->allocs, 2) << "OnAlloc runs for reused objects too";
    p->SetPoolVersion(0xFFFFFFFFu);
    pool.Recycle(p);
    EXPECT_EQ(p->PoolVersion(), 0u) << "the version wraps";
}

TEST(ObjectPoolTest, HandleGoesEmptyOnRecycleAndStaysEmpty) {
    ObjectPool<Pooled> pool;
    Pooled* p = pool.Alloc();
    // The handle is taken at version 0. Recycle moves the object to version 1, so the two no
    // longer match and Value gives null, although the object still exists in the pool.
    PoolObjectHandle<Pooled> h(p);
    EXPECT_TRUE(h.HasValue());
    EXPECT_EQ(h.Value(), p);
    pool.Recycle(p);
    EXPECT_FALSE(h.HasValue());
    EXPECT_EQ(h.Value(), nullptr);
    EXPECT_EQ(pool.Alloc(), p);
    EXPECT_EQ(static_cast<Pooled*>(h), nullptr) << "a new use of the same object is not the old one";
    // An empty handle reports version 0, the same number a fresh object has, so the version alone
    // does not tell whether a handle holds something.
    PoolObjectHandle<Pooled> none(nullptr);
    EXPECT_EQ(none.Version(), 0u);
    EXPECT_FALSE(none.HasValue());
    pool.Recycle(p);
}

TEST(ObjectPoolTest, ManagerClearsEveryPoolWithoutNotifying) {
    ObjectPool<Pooled> pool;
    // p goes through the shared default pool and q through the local one, so a single Clear has to
    // reach both.
    Pooled* p = ObjectPool<Pooled>::DefaultAlloc();
    Pooled* q = pool.Alloc();
    PoolObjectHandle<Pooled> stale(q);
    ObjectPool<Pooled>::DefaultRecycle(p);
    pool.Recycle(q);
    // Saved first because q is read again after Clear: dropping idle objects must not count as a
    // recycle.
    const int recycles = q->recycles;
    ObjectPoolManager::Clear();
    EXPECT_EQ(pool.FreeCount(), 0);
    EXPECT_EQ(ObjectPool<Pooled>::Default().FreeCount(), 0);
    EXPECT_EQ(q->recycles, recycles);
    EXPECT_FALSE(stale.HasValue()) << "a stale handle stays readable after Clear";
    Pooled* fresh = pool.Alloc();
    EXPECT_NE(fresh, q) << "a cleared object is not handed out again";
    EXPECT_EQ(fresh->allocs, 1);
    delete fresh;
}

TEST(ObjectPoolTest, DestroyedPoolLeavesTheManager) {
    // Compared with a starting count because other pools, such as a default one, may already be
    // registered.
    const size_t before = ObjectPoolManager::PoolCount();
    {
        ObjectPool<Plain> pool;
        EXPECT_EQ(ObjectPoolManager::PoolCount(), before + 1);
        pool.Recycle(new Plain());  // deleted with the pool
    }
    EXPECT_EQ(ObjectPoolManager::PoolCount(), before);
    ObjectPoolManager::Clear();
}

TEST(PoolObjectHandleListTest, RecycledElementsReadAsNullAndTrimKeepsOrder) {
    ObjectPool<Pooled> pool;
    Pooled* a = pool.Alloc();
    Pooled* b = pool.Alloc();
    Pooled* c = pool.Alloc();
    PoolObjectHandleList<Pooled> list;
    EXPECT_EQ(list.Capacity(), 0);
    list.Add(a);
    EXPECT_EQ(list.Capacity(), 8);
    list.Add(b);
    list.Add(c);
    pool.Recycle(b);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list.IndexOf(nullptr), 1) << "null matches the recycled slot";
    std::vector<Pooled*> seen;
    for (Pooled* p : list) {
        seen.push_back(p);
    }
    EXPECT_EQ(seen, (std::vector<Pooled*>{a, nullptr, c}));
    // Until now the empty slot still took up index 1; Trim turns {a, null, c} into {a, c}.
    list.Trim();
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], a);
    EXPECT_EQ(list[1], c);
    // Gives {c, a, c}, so one object may be listed twice; removing a leaves {c, c}.
    list.Insert(0, c);
    EXPECT_TRUE(list.Remove(a));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], c);
    std::vector<Pooled*> out(3, nullptr);
    list.CopyTo(out, 1);
    EXPECT_EQ(out, (std::vector<Pooled*>{nullptr, c, c}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    pool.Recycle(a);
    pool.Recycle(c);
}

TEST(IdGeneratorTest, ReturnedIdsComeBackNewestFirst) {
    IdGenerator ids;
    EXPECT_EQ(ids.Get(), 1u);
    EXPECT_EQ(ids.Get(), 2u);
    EXPECT_EQ(ids.Get(), 3u);
    // Returned ids are used up before the counter moves on: 2 comes back first, then 4.
    ids.Return(2);
    EXPECT_EQ(ids.Get(), 2u);
    EXPECT_EQ(ids.Get(), 4u);
    ids.Return(1);
    ids.Return(4);
    EXPECT_EQ(ids.Get(), 4u);
    EXPECT_EQ(ids.Get(), 1u);
    ids.Reset();
    EXPECT_EQ(ids.Get(), 1u);
}

TEST(IdGeneratorTest, AnIdReturnedTwiceIsNeverHandedToTwoUsers) {
    IdGenerator ids;
    (void)ids.Get();
    (void)ids.Get();
    ids.Return(2);
    eng::test::LogCapture logs;
    // A debug build runs this in a child process that must die with the given text. With NDEBUG
    // the call runs in this process, so the lines below also check that it changed nothing.
    EXPECT_DEBUG_DEATH(ids.Return(2), "returned twice");
    EXPECT_DEBUG_DEATH(ids.Return(9), "never handed out");
    EXPECT_EQ(ids.Get(), 2u);
    EXPECT_EQ(ids.Get(), 3u) << "the second return was not stored";
    EXPECT_EQ(ids.FreeCount(), 0);
}

}  // namespace
}  // namespace wendle
