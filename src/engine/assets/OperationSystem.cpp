// The engine's scheduler of asynchronous operations.
#include "engine/assets/OperationSystem.h"

#include <utility>

#include "engine/core/Engine.h"

namespace eng {

OperationSystem::OperationSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.Loop().Add(Phase::Update, [this] { Update(); });
}

OperationSystem::~OperationSystem() {
    // The hook's callback captures `this`, so it goes before the operations are aborted and the
    // members destroyed.
    hook_.Reset();
    AbortAll();
}

OperationSystem& OperationSystem::Get() { return Engine::CurrentService<OperationSystem>("OperationSystem::Get"); }

void OperationSystem::StartOperation(std::shared_ptr<GameAsyncOperation> operation) {
    if (!operation || operation->status_ != EOperationStatus::None) {
        return;
    }
    // Status and list entry are set before `OnStart`, so a nested start of the same operation is
    // ignored.
    operation->status_ = EOperationStatus::Processing;
    running_.push_back(operation);
    operation->OnStart();
}

void OperationSystem::AbortAll() {
    // Working on a moved-out list lets an `OnAbort` start operations or call `AbortAll` without
    // disturbing this loop.
    auto running = std::move(running_);
    running_.clear();
    for (auto& op : running) {
        if (!op->IsDone()) {
            op->OnAbort();
        }
    }
}

void OperationSystem::Update() {
    // Operations started by an update wait for the next frame; the list may grow meanwhile.
    const size_t n = running_.size();
    // The second bound matters when an update calls `AbortAll`: with three operations, an abort at
    // i = 0 leaves size 0 and the loop ends.
    for (size_t i = 0; i < n && i < running_.size(); ++i) {
        // The copy keeps the operation alive should its own update drop it from the list.
        std::shared_ptr<GameAsyncOperation> op = running_[i];
        if (!op->IsDone()) {
            op->OnUpdate();
        }
    }
    std::erase_if(running_, [](const std::shared_ptr<GameAsyncOperation>& op) { return op->IsDone(); });
}

}  // namespace eng
