// The handle of an asynchronous load through the resource manager.
#include "ui/common/resources/ResLoadHandle.h"

#include "engine/core/Result.h"

namespace wendle {

ResLoadHandle::ResLoadHandle(eng::AssetHandle handle, Accept accept) : state_(std::make_shared<State>()) {
    state_->handle = std::move(handle);
    state_->accept = accept;
}

ResLoadHandle ResLoadHandle::Nothing() {
    ResLoadHandle h;
    h.state_ = std::make_shared<State>();
    h.state_->settled = true;
    return h;
}

void ResLoadHandle::Release() {
    if (!state_) {
        return;
    }
    state_->handle.Release();
    state_->object.reset();
    state_->settled = true;
    state_->released = true;
    state_.reset();
}

bool ResLoadHandle::IsDone() const {
    if (!state_) {
        // A load that never started is over: a wait on it must end, not hang for ever.
        return true;
    }
    // A request whose package went away never completes; it counts as ended with nothing.
    return state_->settled || state_->handle.IsDone() || !state_->handle.IsValid();
}

bool ResLoadHandle::IsFailed() const {
    if (!state_) {
        return true;  // never started: done with nothing, like `Nothing()`
    }
    if (!state_->handle.IsValid()) {
        return true;  // never started, released, or its package is gone
    }
    return state_->handle.Status() == eng::AssetStatus::Failed;
}

float ResLoadHandle::Progress() const {
    if (!state_) {
        return 1.0f;  // never started, so done
    }
    return IsDone() ? 1.0f : state_->handle.Progress();
}

std::shared_ptr<ResObject> ResLoadHandle::Object() const {
    if (!state_ || !IsDone()) {
        return nullptr;
    }
    if (!state_->settled) {
        state_->settled = true;
        std::shared_ptr<ResObject> obj = MakeResObject(state_->handle.AssetObject());
        if (obj && (!state_->accept || state_->accept(*obj))) {
            state_->object = std::move(obj);
        }
    }
    return state_->object;
}

}  // namespace wendle
