// The handle of an asynchronous load through the resource manager.
#pragma once

#include <memory>

#include "engine/assets/AssetHandle.h"
#include "ui/common/resources/ResObject.h"

namespace wendle {

/// Waitable result of `ResourceManager::LoadAsync`. Copies share one load. The object is
/// made from the loaded asset once, on first read, and is null when the load found nothing
/// or found an object of another type than the one asked for.
class ResLoadHandle {
public:
    /// Decides whether a loaded object is of the type asked for.
    using Accept = bool (*)(const ResObject&);

    /// An empty handle, for a load that never started: it does not exist (`IsValid` false)
    /// and is done and failed, like `Nothing()`, so a wait on it ends.
    ResLoadHandle() = default;
    /// A handle on a running engine request.
    ResLoadHandle(eng::AssetHandle handle, Accept accept);
    /// A handle that is done at once with nothing (a load that cannot start).
    [[nodiscard]] static ResLoadHandle Nothing();

    /// True for a handle of a load (running or finished).
    [[nodiscard]] bool IsValid() const { return state_ != nullptr && !state_->released; }
    [[nodiscard]] explicit operator bool() const { return IsValid(); }
    /// True once the load has ended, with or without an object.
    [[nodiscard]] bool IsDone() const;
    /// True once the load has ended without loading anything: the request failed, its package
    /// went away, or it could not start. A load that found an object of another type is not a
    /// failure.
    [[nodiscard]] bool IsFailed() const;
    /// Lets go of the load for every copy: a pending one never completes, the loaded asset is
    /// dropped, and the handles no longer count as valid; then this copy is emptied.
    void Release();
    /// True for two handles of the same load.
    [[nodiscard]] bool SameLoad(const ResLoadHandle& other) const { return state_ && state_ == other.state_; }
    /// 0 when started, 1 when done.
    [[nodiscard]] float Progress() const;
    /// The loaded object, or null (also while not done).
    [[nodiscard]] std::shared_ptr<ResObject> Object() const;
    /// The loaded object as T, or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> ObjectAs() const {
        return std::dynamic_pointer_cast<T>(Object());
    }

private:
    struct State {
        eng::AssetHandle handle;            // the engine request; empty for `Nothing`
        Accept accept = nullptr;            // type test, or null for any object
        bool settled = false;               // the object below has been made
        bool released = false;              // let go of through `Release`
        std::shared_ptr<ResObject> object;  // made on first read after completion
    };
    std::shared_ptr<State> state_;
};

}  // namespace wendle
