// The fixed phase order of one frame, and the hooks that modules register per phase.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

/// Phases of one frame, run in this order.
enum class Phase : uint8_t {
    DrainQueue,       ///< work posted from other threads (network, downloads, host callbacks)
    Input,            ///< pointer and key events
    Update,           ///< component start, then update
    Routines,         ///< routines whose wait is over
    Tweens,           ///< tween animations
    EcsFixed,         ///< entity systems at their fixed step
    EcsPresentation,  ///< entity presentation systems
    LateUpdate,       ///< component late update
    EndOfFrame,       ///< routines waiting for the end of the frame
    DeferredDestroy,  ///< objects destroyed during the frame go away
    Count,
};

/// Ordered per-phase hooks. Within a phase, hooks run in registration order.
class FrameLoop {
public:
    using Hook = std::function<void()>;

    /// Registers `hook` for `phase`; the id removes it.
    uint64_t Add(Phase phase, Hook hook);
    void Remove(uint64_t id);
    /// Runs every hook of `phase`. Hooks added while the phase runs start next frame.
    void Run(Phase phase);

private:
    struct Entry {
        uint64_t id;
        Hook hook;
    };
    std::vector<Entry> phases_[static_cast<size_t>(Phase::Count)];
    uint64_t nextId_ = 1;
};

}  // namespace eng
