// The frame pool: reuse, alignment, large frames, frames freed on another thread, many frames alive.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/routine/FramePool.h"
#include "engine/routine/RoutineRunner.h"
#include "support/EngineHarness.h"

namespace {

using eng::FramePool;

bool Aligned(const void* p) { return reinterpret_cast<uintptr_t>(p) % FramePool::kBlockAlign == 0; }

size_t FreeInAllClasses() {
    size_t n = 0;
    for (size_t size = FramePool::kBlockAlign; size <= FramePool::kMaxPooledSize; size += FramePool::kBlockAlign) {
        n += FramePool::FreeOnThisThread(size);
    }
    return n;
}

TEST(FramePoolTest, BlocksAreAlignedDisjointAndReusedBySizeClass) {
    struct Case {
        size_t size;
        size_t sameClassAs;  // another size of the same class
    };
    for (const Case c : {Case{1, 64}, Case{63, 1}, Case{64, 40}, Case{65, 128}, Case{200, 256}, Case{512, 449}}) {
        SCOPED_TRACE(c.size);
        // Many at once: each aligned, writable over its whole size, none overlapping another.
        std::vector<char*> blocks;
        for (int i = 0; i < 300; ++i) {
            auto* b = static_cast<char*>(FramePool::Allocate(c.size));
            ASSERT_TRUE(Aligned(b));
            std::memset(b, i & 0xff, c.size);
            blocks.push_back(b);
        }
        std::vector<char*> sorted = blocks;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 1; i < sorted.size(); ++i) {
            EXPECT_GE(sorted[i] - sorted[i - 1], static_cast<ptrdiff_t>(c.size));
        }
        for (size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(static_cast<unsigned char>(blocks[i][c.size - 1]), i & 0xff) << "a block was overwritten";
        }
        // Given back, they are taken again, last freed first, by any size of the class.
        const size_t freeBefore = FramePool::FreeOnThisThread(c.size);
        for (char* b : blocks) {
            FramePool::Release(b, c.size);
        }
        EXPECT_EQ(FramePool::FreeOnThisThread(c.sameClassAs), freeBefore + blocks.size());
        EXPECT_EQ(FramePool::Allocate(c.sameClassAs), blocks.back());
        EXPECT_EQ(FramePool::Allocate(c.size), blocks[blocks.size() - 2]);
        EXPECT_EQ(FramePool::FreeOnThisThread(c.size), freeBefore + blocks.size() - 2);
        FramePool::Release(blocks.back(), c.sameClassAs);
        FramePool::Release(blocks[blocks.size() - 2], c.size);
    }
}

eng::Routine FramesOnly(int* steps) {
    for (;;) {
        ++*steps;
        co_await eng::NextFrame{};
    }
}

eng::Routine EveryKindOfWait(int* steps) {
    co_await eng::NextFrame{};
    ++*steps;
    co_await eng::WaitSeconds{0};
    ++*steps;
    co_await eng::Until{[] { return false; }};
}

eng::Routine TimedChild(int* steps) {
    co_await eng::WaitSeconds{0};
    ++*steps;
}

eng::Routine AwaitsATimedChild(int* steps) {
    co_await TimedChild(steps);
    ++*steps;
    co_await eng::NextFrame{};
}

// A routine that only waits for frames keeps its wait in its frame; one that waits on time or a
// condition takes a second block for the rest, and both come back when it ends, also when it is
// a routine another awaited that ended first.
TEST(FramePoolTest, ARoutinesFrameAndTheRestOfItsWaitComeBackWhenItEnds) {
    int steps = 0;
    // Once each first, so that the lists hold blocks of both classes and no chunk is cut below.
    for (int warm = 0; warm < 2; ++warm) {
        eng::Routine a = FramesOnly(&steps);
        eng::Routine b = EveryKindOfWait(&steps);
        a.Step();
        b.Step();
        b.Step();
    }
    steps = 0;
    const size_t before = FreeInAllClasses();
    {
        eng::Routine r = FramesOnly(&steps);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(r.Step());
        }
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(r.Pending().kind, eng::WaitKind::NextFrame);
        EXPECT_EQ(FreeInAllClasses() + 1, before) << "more than its frame taken";
    }
    EXPECT_EQ(FreeInAllClasses(), before);
    steps = 0;
    {
        eng::Routine r = EveryKindOfWait(&steps);
        ASSERT_TRUE(r.Step());
        ASSERT_TRUE(r.Step());
        EXPECT_EQ(r.Pending().kind, eng::WaitKind::Seconds);
        ASSERT_TRUE(r.Step());
        EXPECT_EQ(r.Pending().kind, eng::WaitKind::Until);
        EXPECT_TRUE(r.Pending().until);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(FreeInAllClasses() + 2, before) << "a frame and the rest of its wait";
    }
    EXPECT_EQ(FreeInAllClasses(), before) << "a block of the routine was not given back";
    steps = 0;
    {
        eng::Routine r = AwaitsATimedChild(&steps);
        ASSERT_TRUE(r.Step());
        EXPECT_EQ(r.Pending().kind, eng::WaitKind::Seconds);
        ASSERT_TRUE(r.Step());
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(r.Pending().kind, eng::WaitKind::NextFrame);
        EXPECT_EQ(FreeInAllClasses() + 1, before) << "the awaited routine's blocks were not given back";
    }
    EXPECT_EQ(FreeInAllClasses(), before);
}

TEST(FramePoolTest, LargeBlocksGoToTheHeapAndNeverJoinAList) {
    for (size_t size : {FramePool::kMaxPooledSize + 1, size_t{4096}, size_t{1} << 20}) {
        SCOPED_TRACE(size);
        const size_t freeBefore = FreeInAllClasses();
        auto* b = static_cast<char*>(FramePool::Allocate(size));
        ASSERT_NE(b, nullptr);
        std::memset(b, 0x5a, size);
        FramePool::Release(b, size);
        EXPECT_EQ(FreeInAllClasses(), freeBefore);
        EXPECT_EQ(FramePool::FreeOnThisThread(size), 0u);
    }
}

TEST(FramePoolTest, ABlockFreedOnAnotherThreadServesThatThreadAndOutlivesIt) {
    constexpr size_t kSize = 448;  // a class no other test here leaves blocks in
    std::vector<void*> blocks;
    for (int i = 0; i < 10; ++i) {
        blocks.push_back(FramePool::Allocate(kSize));
    }
    const size_t mineBefore = FramePool::FreeOnThisThread(kSize);
    std::set<void*> reusedThere;
    size_t freeThere = 0;
    std::thread freer([&] {
        for (void* b : blocks) {
            FramePool::Release(b, kSize);
        }
        freeThere = FramePool::FreeOnThisThread(kSize);
        // The thread that freed them takes them again, without locking or new chunks.
        for (size_t i = 0; i < blocks.size(); ++i) {
            reusedThere.insert(FramePool::Allocate(kSize));
        }
        for (void* b : reusedThere) {
            FramePool::Release(b, kSize);
        }
    });
    freer.join();
    EXPECT_EQ(freeThere, blocks.size());
    EXPECT_EQ(reusedThere, std::set<void*>(blocks.begin(), blocks.end()));
    EXPECT_EQ(FramePool::FreeOnThisThread(kSize), mineBefore) << "freeing elsewhere leaves this thread's list alone";
    // The freeing thread has ended: a thread starting with an empty list gets its blocks.
    std::set<void*> adopted;
    std::thread taker([&] {
        for (size_t i = 0; i < blocks.size(); ++i) {
            adopted.insert(FramePool::Allocate(kSize));
        }
        for (void* b : adopted) {
            FramePool::Release(b, kSize);
        }
    });
    taker.join();
    EXPECT_EQ(adopted, std::set<void*>(blocks.begin(), blocks.end())) << "no block is lost with its thread";
}

// Frees its block when the thread ends. Made before the thread's first pool call, so it is
// destroyed after the pool's own end-of-thread hand-over has run.
struct LateFree {
    void* block = nullptr;
    size_t size = 0;
    ~LateFree() {
        if (block != nullptr) {
            FramePool::Release(block, size);
        }
    }
};

TEST(FramePoolTest, ABlockFreedAfterItsThreadHandedItsListsOverIsNotLost) {
    constexpr size_t kSize = 384;  // a class no other test here leaves blocks in
    void* late = nullptr;
    void* early = nullptr;
    std::thread ending([&] {
        thread_local LateFree holder;
        holder.size = kSize;
        holder.block = FramePool::Allocate(kSize);
        late = holder.block;
        early = FramePool::Allocate(kSize);
        FramePool::Release(early, kSize);
    });
    ending.join();
    ASSERT_NE(late, nullptr);
    // A fresh thread whose list is empty takes over what the ended one left, the late block too.
    std::set<void*> taken;
    std::thread taker([&] {
        for (int i = 0; i < 64 && !(taken.contains(late) && taken.contains(early)); ++i) {
            taken.insert(FramePool::Allocate(kSize));
        }
        for (void* b : taken) {
            FramePool::Release(b, kSize);
        }
    });
    taker.join();
    EXPECT_TRUE(taken.contains(early));
    EXPECT_TRUE(taken.contains(late)) << "a block freed after the hand-over was lost";
}

eng::Routine Counting(int64_t* steps, std::vector<int>* order, int id) {
    for (;;) {
        ++*steps;
        if (order != nullptr) {
            order->push_back(id);
        }
        co_await eng::NextFrame{};
    }
}

TEST(FramePoolTest, ManyRoutinesLiveInPooledFramesAndLeaveThemForTheNext) {
    eng::test::EngineHarness h;
    auto& runner = h.GetEngine().Get<eng::RoutineRunner>();
    constexpr int kCount = 3000;  // frames from more than one chunk
    int64_t steps = 0;
    std::vector<int> order;
    std::vector<eng::RoutineHandle> handles;
    for (int i = 0; i < kCount; ++i) {
        handles.push_back(runner.Start(Counting(&steps, &order, i)));
    }
    EXPECT_EQ(steps, kCount);
    order.clear();
    h.RunFrames(3);
    EXPECT_EQ(steps, 4 * kCount);
    ASSERT_EQ(order.size(), 3u * kCount);
    for (size_t i = 0; i < order.size(); ++i) {
        ASSERT_EQ(order[i], static_cast<int>(i % kCount)) << "each frame resumes the routines in start order";
    }
    for (auto handle : handles) {
        runner.Stop(handle);
    }
    h.Frame();
    EXPECT_EQ(runner.Count(), 0u);
    // Their frames went back to this thread's lists, and routines started again take them.
    const size_t freeAfterStop = FreeInAllClasses();
    EXPECT_GE(freeAfterStop, static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        runner.Start(Counting(&steps, nullptr, i));
    }
    EXPECT_EQ(FreeInAllClasses(), freeAfterStop - kCount);
}

}  // namespace
