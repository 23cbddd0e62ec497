// The fixed phase order of one frame, and the hooks that modules register per phase.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/SubscriptionSource.h"

namespace eng {

/// Phases of one frame, run in this order.
enum class Phase : uint8_t {
    FrameStart,  ///< before the posted work is taken: a frame loop on a virtual clock waits there for what was sent
                 ///< between frames
    DrainQueue,  ///< work posted from other threads (network, downloads, host callbacks)
    Input,       ///< pointer and key events
    Update,      ///< component start, then update
    Routines,    ///< routines whose wait is over
    Tweens,      ///< tween animations
    EcsFixed,    ///< entity systems at their fixed step
    EcsPresentation,  ///< entity presentation systems
    LateUpdate,       ///< component late update
    Render,           ///< what would draw this frame: renderers' before-draw calls (headless nothing is drawn)
    EndOfFrame,       ///< routines waiting for the end of the frame
    DeferredDestroy,  ///< objects destroyed during the frame go away
    FrameEnd,         ///< after all the frame's work: what a frame loop on a virtual clock waits for before it steps on
    Count,
};

/// Ordered per-phase hooks. Within a phase, hooks run in registration order.
class FrameLoop final : public SubscriptionSource {
public:
    using Hook = std::function<void()>;

    FrameLoop() = default;
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// Registers `hook` for `phase`, until the handle goes. A hook removed while its phase runs
    /// is not called again.
    [[nodiscard]] Subscription Add(Phase phase, Hook hook);
    /// Runs every hook of `phase`. Hooks added while the phase runs start next frame.
    void Run(Phase phase);
    /// Number of hooks registered for `phase`.
    [[nodiscard]] size_t Count(Phase phase) const;

private:
    void Unsubscribe(uint64_t id) override;
    [[nodiscard]] bool Subscribed(uint64_t id) const override;

    struct Entry {
        uint64_t id;
        Hook hook;
    };
    std::vector<Entry> phases_[static_cast<size_t>(Phase::Count)];
    uint64_t nextId_ = 1;
    std::shared_ptr<SubscriptionLink> link_ = MakeLink(this);  // handles reach the loop through it
};

}  // namespace eng
