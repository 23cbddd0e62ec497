// Runs a chunk runner over the storage blocks of a query on the calling thread: every block, up
// to the first that reports a find, or the one block of a given index.
#pragma once

#include <cstdint>

#include "engine/ecs/Query.h"

namespace wendle {

/// A runner called once per block: `index` is the block's position in the query's pass.
class IChunkRunner {
public:
    virtual ~IChunkRunner() = default;
    /// Works on `chunk`, the `index`-th block of the pass.
    virtual void OnRun(eng::ecs::BlockView& chunk, int32_t index) = 0;
};

/// A runner that can end the pass: true from OnRun stops it.
class IChunkFindRunner {
public:
    virtual ~IChunkFindRunner() = default;
    /// Works on `chunk`, the `index`-th block of the pass; true when the search is over.
    virtual bool OnRun(eng::ecs::BlockView& chunk, int32_t index) = 0;
};

/// Chunk passes on the main thread. The runner type is a template parameter, so a runner need
/// not derive from the interfaces above (any type with a matching OnRun works) and calls are
/// direct. An error OnRun raises leaves the pass, which unlocks the blocks, and propagates.
class ChunkMainThreadRunner {
public:
    /// Calls `runner.OnRun(chunk, i)` for every block of `group`, in pass order.
    template <class Runner>
    static void RunChunk(Runner& runner, eng::ecs::Query& group) {
        int32_t index = 0;
        group.ForEachBlock([&](eng::ecs::BlockView& chunk) { runner.OnRun(chunk, index++); });
    }

    /// As RunChunk, ending after the first block whose OnRun returns true.
    template <class Runner>
    static void RunFindChunk(Runner& runner, eng::ecs::Query& group) {
        int32_t index = 0;
        bool found = false;
        // The pass cannot be left early, so the blocks after a find are passed over.
        group.ForEachBlock([&](eng::ecs::BlockView& chunk) {
            if (!found) {
                found = runner.OnRun(chunk, index++);
            }
        });
    }

    /// Runs OnRun on block `runChunkIndex` of `group` only and returns that block's entity
    /// count; 0, running nothing, when the index is outside the pass's blocks.
    template <class Runner>
    static int32_t RunIndexChunk(Runner& runner, eng::ecs::Query& group, int32_t runChunkIndex) {
        if (runChunkIndex < 0) {
            return 0;
        }
        int32_t index = 0;
        int32_t count = 0;
        group.ForEachBlock([&](eng::ecs::BlockView& chunk) {
            if (index == runChunkIndex) {
                runner.OnRun(chunk, index);
                count = static_cast<int32_t>(chunk.Count());
            }
            ++index;
        });
        return count;
    }
};

}  // namespace wendle
