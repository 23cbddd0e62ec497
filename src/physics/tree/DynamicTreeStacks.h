// DynamicTreeStacks: the traversal stacks every box tree borrows for its queries and ray casts.
#pragma once

#include "engine/core/GlobalState.h"
#include "foundation/datatype/FastStack.h"
#include "foundation/design/ObjectPool.h"

namespace wendle {

/// The one pool of integer stacks shared by every box tree, kept in the global state registry
/// so a reset drops it. Not locked: trees are walked on one thread.
struct DynamicTreeStacks {
    ObjectPool<FastStack<int>> pool;  ///< free traversal stacks, most recently returned first

    /// The process's pool.
    [[nodiscard]] static ObjectPool<FastStack<int>>& Pool() { return eng::Global<DynamicTreeStacks>().pool; }
};

/// A stack borrowed from the shared pool for one traversal, emptied on loan and given back when
/// the traversal ends, however it ends. After warm-up neither step allocates.
class DynamicTreeStackLease {
public:
    DynamicTreeStackLease() : stack_(DynamicTreeStacks::Pool().Alloc()) { stack_->FastClear(); }
    ~DynamicTreeStackLease() { DynamicTreeStacks::Pool().Recycle(stack_); }
    DynamicTreeStackLease(const DynamicTreeStackLease&) = delete;
    DynamicTreeStackLease& operator=(const DynamicTreeStackLease&) = delete;

    [[nodiscard]] FastStack<int>& Stack() { return *stack_; }

private:
    FastStack<int>* stack_;  // owned by the pool; ours until the lease ends
};

}  // namespace wendle
