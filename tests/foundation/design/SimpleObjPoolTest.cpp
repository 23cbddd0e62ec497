// The bounded pool of idle objects: reuse, the bound, the actions and its summary text.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/design/SimpleObjPool.h"

namespace wendle::test {
namespace {

// The type's name is part of the summary text, so renaming the struct breaks the expected strings
// below.
struct PoolItem {
    int serial = 0;  ///< which making made it
};

TEST(SimpleObjPoolTest, TheSummaryCountsObjectsInUseAndIdle) {
    struct Case {
        int gets;
        int recycles;
        const char* text;
    };
    // In the last case 6 objects come back but only 4 fit the bound, so the pool rests at 4/4
    // while inUse still falls to 0. In the middle case 3 - 2 leaves one in use.
    for (const Case& c : {Case{0, 0, "SimpleObjPool: item=[PoolItem], inUse=[0], restInPool=[0/4] "},
                          Case{3, 2, "SimpleObjPool: item=[PoolItem], inUse=[1], restInPool=[2/4] "},
                          Case{6, 6, "SimpleObjPool: item=[PoolItem], inUse=[0], restInPool=[4/4] "}}) {
        SimpleObjPool<std::shared_ptr<PoolItem>> pool(4);
        std::vector<std::shared_ptr<PoolItem>> out;
        for (int i = 0; i < c.gets; ++i) {
            out.push_back(pool.Get());
            ASSERT_NE(out.back(), nullptr) << "without a factory the parameterless making gives an object";
        }
        for (int i = 0; i < c.recycles; ++i) {
            pool.Recycle(out[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(pool.ToString(), c.text);
    }
}

TEST(SimpleObjPoolTest, RecycledObjectsAreReusedLastFirstAndAFullPoolDropsThroughDtor) {
    int made = 0;
    std::vector<std::string> events;
    // The arguments are the size, the action run on recycling, the factory and the action run on
    // an object that is dropped. For an object that finds the pool full, both actions run, recycle
    // first.
    SimpleObjPool<std::shared_ptr<PoolItem>> pool(
        2, [&](std::shared_ptr<PoolItem>& p) { events.push_back("recycle " + std::to_string(p->serial)); },
        [&] {
            auto p = std::make_shared<PoolItem>();
            p->serial = ++made;
            return p;
        },
        [&](std::shared_ptr<PoolItem>& p) { events.push_back("dtor " + std::to_string(p->serial)); });
    // Declarators in one statement are initialised from left to right, so a, b and c get the
    // serials 1, 2 and 3.
    auto a = pool.Get(), b = pool.Get(), c = pool.Get();
    EXPECT_EQ(pool.usedCount(), 3);
    pool.Recycle(a);
    pool.Recycle(b);
    pool.Recycle(c);  // the pool holds two already
    EXPECT_EQ(events, (std::vector<std::string>{"recycle 1", "recycle 2", "recycle 3", "dtor 3"}));
    EXPECT_EQ(pool.usedCount(), 0) << "a dropped object still leaves the count";
    EXPECT_EQ(pool.IdleCount(), 2);
    EXPECT_EQ(pool.Get()->serial, 2) << "the last kept is handed out first";
    EXPECT_EQ(pool.Get()->serial, 1);
    EXPECT_EQ(pool.Get()->serial, 4) << "an empty pool makes a new object";
}

TEST(SimpleObjPoolTest, PurgeDropsEveryIdleObjectAndGetThenMakesANewOne) {
    std::vector<int> dropped;
    int made = 0;
    // This pool holds plain values instead of shared pointers, and the empty braces leave the
    // recycle action unset, which Recycle has to accept.
    SimpleObjPool<PoolItem> pool(
        3, {}, [&] { return PoolItem{++made}; }, [&](PoolItem& p) { dropped.push_back(p.serial); });
    PoolItem a = pool.Get(), b = pool.Get();
    pool.Recycle(a);
    pool.Recycle(b);
    pool.Purge();
    // Purge empties the stack from the top: 2 was kept last and is dropped first.
    EXPECT_EQ(dropped, (std::vector<int>{2, 1}));
    EXPECT_EQ(pool.IdleCount(), 0);
    // made stood at 2, so serial 3 proves that the factory ran again.
    EXPECT_EQ(pool.Get().serial, 3);
    SimpleObjPool<PoolItem> none(0);
    none.Recycle(PoolItem{});
    EXPECT_EQ(none.IdleCount(), 0) << "a pool of size 0 keeps nothing";
}

}  // namespace
}  // namespace wendle::test
