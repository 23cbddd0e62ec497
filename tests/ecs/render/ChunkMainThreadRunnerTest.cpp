// Chunk passes on the calling thread: every block in order, up to the first find, one block by
// index, and an error that leaves the blocks unlocked.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "ecs/render/ChunkMainThreadRunner.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// A component used by this fixture alone, so that the query in Probes matches the 17 entities made
// in the constructor and the counts below can be exact.
struct RunnerProbe {
    int32_t value = 0;
};

class ChunkMainThreadRunnerTest : public ::testing::Test {
protected:
    // The setting of 4 is the number of entities a block holds. 16 entities fill blocks 0 to 3 and
    // the 17th opens block 4, the layout of 4, 4, 4, 4, 1 that the tests' numbers rest on.
    ChunkMainThreadRunnerTest() : world("runner", eng::ecs::WorldSettings{4}) {
        for (int i = 0; i < 16; ++i) {  // four full blocks of four
            (void)world.Entities().CreateEntity<RunnerProbe>();
        }
        world.Entities().CreateEntity<RunnerProbe>();  // and one of one
    }
    eng::ecs::Query Probes() { return eng::ecs::Query(world.Entities(), eng::ecs::QueryDesc{}.With<RunnerProbe>()); }

    eng::test::EngineHarness h;
    eng::ecs::World world;
};

// Notes the block's index and entity count before it checks throwAt, so the block that fails is on
// record too.
struct Recorder final : IChunkRunner {
    void OnRun(eng::ecs::BlockView& chunk, int32_t index) override {
        indexes.push_back(index);
        counts.push_back(chunk.Count());
        if (index == throwAt) {
            throw std::runtime_error("runner failed");
        }
    }
    std::vector<int32_t> indexes;
    std::vector<uint32_t> counts;
    // Blocks count from 0, so -1 matches none of them and the runner does not throw unless a test
    // sets this.
    int32_t throwAt = -1;
};

struct FindSecond final : IChunkFindRunner {
    bool OnRun(eng::ecs::BlockView&, int32_t index) override {
        ++calls;
        return index == 1;
    }
    int calls = 0;
};

TEST_F(ChunkMainThreadRunnerTest, RunChunkVisitsEveryBlockInOrder) {
    Recorder runner;
    auto query = Probes();
    ChunkMainThreadRunner::RunChunk(runner, query);
    EXPECT_EQ(runner.indexes, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(runner.counts, (std::vector<uint32_t>{4, 4, 4, 4, 1}));
}

TEST_F(ChunkMainThreadRunnerTest, RunFindChunkStopsAtTheFirstFind) {
    FindSecond runner;
    auto query = Probes();
    ChunkMainThreadRunner::RunFindChunk(runner, query);
    // Block 0 answers false and block 1 true, which ends the pass. A pass that ignored the answer
    // would make 5 calls.
    EXPECT_EQ(runner.calls, 2);
}

TEST_F(ChunkMainThreadRunnerTest, RunIndexChunkRunsOneBlockOrNone) {
    struct Case {
        int32_t index;
        int32_t count;
        size_t runs;
    };
    // The result is the number of entities in the block, not the number of blocks run: 4 for block
    // 0 and 1 for the last. An index one past the end or below zero gives 0 and does not call the
    // runner.
    for (const Case& c : {Case{0, 4, 1}, Case{4, 1, 1}, Case{5, 0, 0}, Case{-1, 0, 0}}) {
        Recorder runner;
        auto query = Probes();
        EXPECT_EQ(ChunkMainThreadRunner::RunIndexChunk(runner, query, c.index), c.count) << c.index;
        // An ASSERT, because the element access below needs the entry to exist.
        ASSERT_EQ(runner.indexes.size(), c.runs) << c.index;
        if (c.runs) {
            EXPECT_EQ(runner.indexes[0], c.index);
        }
    }
}

TEST_F(ChunkMainThreadRunnerTest, AnErrorPropagatesAndLeavesTheBlocksUnlocked) {
    Recorder runner;
    runner.throwAt = 1;
    auto query = Probes();
    EXPECT_THROW(ChunkMainThreadRunner::RunChunk(runner, query), std::runtime_error);
    // Blocks 0 and 1 were entered, and the error in block 1 kept 2, 3 and 4 from running.
    EXPECT_EQ(runner.indexes.size(), 2u);
    // A structural change after the failed pass is allowed again.
    (void)world.Entities().CreateEntity<RunnerProbe>();
    // The 17 entities of the fixture and the one just added.
    EXPECT_EQ(query.CalculateEntityCount(), 18u);
}

}  // namespace
}  // namespace wendle::test
