// The enabled renderers of one engine, and the render phase that gives their objects the
// before-draw call.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Life.h"
#include "engine/core/Subscription.h"

namespace eng {

class Renderer;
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
    [[nodiscard]] static RendererRegistry* Current();
    /// The current engine's registry if it exists (never makes one).
    [[nodiscard]] static RendererRegistry* Existing();

    void Add(Renderer* r);
    void Remove(Renderer* r);
    /// Enabled renderers on active objects, oldest enabling first.
    [[nodiscard]] const std::vector<Renderer*>& Renderers() const { return renderers_; }
    /// A number later than every earlier one (the renderers' enabling order).
    [[nodiscard]] uint64_t NextRegistration() { return ++registrations_; }

    /// The render phase (the frame's hook calls it; tests may call it between frames).
    void Render();
    /// What a snapshot lists: every listed renderer, in draw order (sorting layer, then order,
    /// then enabling).
    void Snapshot(std::vector<UiSnapshotRenderer>& out) const;

private:
    Engine& engine_;
    Subscription hook_;
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> scratch_;  // the pass's snapshot, reused
    uint64_t registrations_ = 0;
    uint64_t askedAt_ = ~uint64_t{0};  // the scene's attach count when every renderer was last asked
};

}  // namespace eng
