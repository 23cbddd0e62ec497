// The enabled renderers of one engine, and the render phase that gives their objects the
// before-draw call.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/gfx/Renderer.h"

namespace eng {

class Renderer;
class Scene;
struct UiSnapshotRenderer;

/// Lists the renderers that are active and enabled, in the order they were enabled. In the
/// render phase (after every late update, before the end-of-frame routines) each listed renderer
/// that is visible gives the components of its object their before-draw call. It also fills the
/// renderer part of UI snapshots.
class RendererRegistry final : public Service {
public:
    explicit RendererRegistry(Engine& engine);
    ~RendererRegistry() override;

    /// The current engine's registry, made on first use; null without an engine.
    [[nodiscard]] static RendererRegistry* Current() {
        // Renderers ask for it each time they are enabled (a marker shown each frame is): the
        // registry last looked up answers without the engine's look-up, which hashes the type.
        Engine* e = Engine::Current();
        return e && e == lastEngine_ && lastRegistry_ ? lastRegistry_ : LookUp(e);
    }
    /// The current engine's registry if it exists (never makes one).
    [[nodiscard]] static RendererRegistry* Existing();

    /// Lists `r` last (nothing when it is listed already).
    inline void Add(Renderer* r);
    /// Takes `r` off the list (nothing when it is not listed); the others keep their order.
    inline void Remove(Renderer* r);
    /// Enabled renderers on active objects, oldest enabling first.
    [[nodiscard]] std::vector<Renderer*> Renderers() const;
    /// A number later than every earlier one (the renderers' enabling order).
    [[nodiscard]] uint64_t NextRegistration() { return ++registrations_; }

    /// The render phase (the frame's hook calls it; tests may call it between frames).
    void Render();
    /// What a snapshot lists: every listed renderer, in draw order (sorting layer, then order,
    /// then enabling).
    void Snapshot(std::vector<UiSnapshotRenderer>& out) const;

private:
    friend class Renderer;

    // The registry last looked up and its engine; cleared when that registry goes.
    static inline Engine* lastEngine_ = nullptr;
    static inline RendererRegistry* lastRegistry_ = nullptr;
    // `Current` past the registry last looked up.
    static RendererRegistry* LookUp(Engine* e);

    // Closes the gaps that removals left in `renderers_`, keeping the order (and the slots right).
    void Compact();
    // The first slot from `from` on (below `end`) whose pass flag is set, or `end`.
    [[nodiscard]] size_t NextDue(size_t from, size_t end) const;

    Engine& engine_;
    Scene& scene_;  // made before this list (see the constructor), so it outlives it
    Subscription hook_;
    // The listed renderers in listing order. A removal leaves a null in its slot, so removing
    // and adding stay constant time; the gaps are closed outside the pass once they make up a
    // good part of the list.
    std::vector<Renderer*> renderers_;
    // By slot: the pass may have something to tell that renderer's object (set on listing, on a
    // change of visibility or of what was told; cleared by a pass that found nothing to tell).
    std::vector<uint8_t> due_;
    size_t gaps_ = 0;
    bool inPass_ = false;  // the slots stay where they are while the pass runs
    size_t passEnd_ = 0;   // the slots the running pass walks: those listed when it began
    // The renderers that left a slot the running pass has still to reach, with that slot: the
    // pass asks them there, as they were listed when it began (reused; usually empty).
    struct Displaced {
        size_t slot;
        Renderer* renderer;
    };
    std::vector<Displaced> displaced_;
    uint64_t registrations_ = 0;
    uint64_t askedAt_ = ~uint64_t{0};  // the scene's attach count when every renderer was last asked
};

// Inline: a renderer is listed and unlisted each time it is enabled and disabled (a marker shown
// and hidden each frame is), and the two are the little this list has to do then.
void RendererRegistry::Add(Renderer* r) {
    if (r->registry_) {
        return;
    }
    r->registrySlot_ = static_cast<int32_t>(renderers_.size());
    r->registry_ = this;
    renderers_.push_back(r);
    due_.push_back(1);
}

void RendererRegistry::Remove(Renderer* r) {
    if (r->registry_ != this) {
        return;
    }
    const auto slot = static_cast<size_t>(r->registrySlot_);
    if (inPass_ && slot < passEnd_) {
        displaced_.push_back({slot, r});
    }
    renderers_[slot] = nullptr;
    due_[slot] = 0;
    r->registrySlot_ = -1;
    r->registry_ = nullptr;
    ++gaps_;
    if (!inPass_ && gaps_ * 2 > renderers_.size()) {
        Compact();
    }
}

}  // namespace eng
