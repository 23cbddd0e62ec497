// What a system's pass found of each block, kept for its next pass.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/ecs/Storage.h"

namespace wendle {

/// A yes per block of a system's pass over a query (the block's units need nothing of the pass,
/// say), which the system's next pass trusts while the columns the answer rests on were not
/// written: such a block is then passed over without reading its rows. Blocks are matched by
/// visiting order and address; a block that moved in the order, or is new at an old address (its
/// columns are stamped when rows come in), only goes without its answer once. Allocation-free once
/// the lists have grown to the pass's number of blocks.
class BlockMemo {
public:
    /// Starts a system's update: the answers of the last pass become those this one reads.
    /// Called before any pass of the update, so that answers are only ever read by the update
    /// after the one that gave them, even when an update stops half-way.
    void BeginUpdate() {
        before_.swap(now_);
        now_.clear();
        next_ = 0;
    }
    /// Whether `block`, the next block of this pass, got a yes from the last pass; `unwritten`
    /// tells that none of the columns the answer rests on was written since (read it before the
    /// pass stamps them).
    [[nodiscard]] bool Held(const eng::ecs::Block& block, bool unwritten) {
        const size_t at = next_++;
        return unwritten && at < before_.size() && before_[at] == &block;
    }
    /// This pass's answer for the block it just asked `Held` of.
    void Record(const eng::ecs::Block& block, bool yes) { now_.push_back(yes ? &block : nullptr); }

private:
    std::vector<const eng::ecs::Block*> now_;     // per block of the running pass: the block for a yes, else null
    std::vector<const eng::ecs::Block*> before_;  // the same of the last pass
    size_t next_ = 0;                             // blocks asked of by the running pass
};

}  // namespace wendle
