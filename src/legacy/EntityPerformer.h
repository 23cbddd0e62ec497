// EntityPerformer: the component on a legacy entity's pooled model object that holds its sprite renderer.
#pragma once

#include "engine/core/Life.h"
#include "engine/gfx/fwd.h"
#include "engine/scene/Component.h"
#include "legacy/IPresentationUpdater.h"

namespace wendle::legacy {

/// Sits on the "unit/unit" model object. Its renderer and main object are set in the model's
/// layout (fields "Renderer" and "MainGo").
class EntityPerformer final : public eng::Component, public IPresentationUpdater {
public:
    ~EntityPerformer() override;

    [[nodiscard]] IPresentationUpdater* Prev() const override { return prev_; }
    void SetPrev(IPresentationUpdater* prev) override { prev_ = prev; }
    [[nodiscard]] IPresentationUpdater* Next() const override { return next_; }
    void SetNext(IPresentationUpdater* next) override { next_ = next; }
    /// Nothing.
    void UpdatePresentation() override {}

    /// Places its own object at (`x`, `y`) pixels.
    void SetPosition(float x, float y);

    eng::Ref<eng::SpriteRenderer> Renderer;  ///< the renderer of the model's picture
    eng::Ref<eng::SceneObject> MainGo;       ///< the model's main object

private:
    IPresentationUpdater* prev_ = nullptr;  ///< `Prev`
    IPresentationUpdater* next_ = nullptr;  ///< `Next`
};

}  // namespace wendle::legacy
