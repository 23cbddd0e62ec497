// The per-engine UI state: canvases, sorting layers, and the dirty layouts and graphics that
// are rebuilt at the end of each frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Life.h"
#include "engine/core/Subscription.h"

namespace eng {

class Canvas;
class Graphic;
class RectTransform;

/// Rebuilds, in the LateUpdate phase after every component's late update (so before the
/// end-of-frame routines): root canvases take the screen's size, dirty layouts are
/// rebuilt, then dirty graphics rebuild their vertices.
class UiSystem final : public Service {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    /// The current engine's UI system, made on first use; null without an engine.
    [[nodiscard]] static UiSystem* Current();
    /// The current engine's UI system if it exists (never makes one).
    [[nodiscard]] static UiSystem* Existing();

    /// Sorting layers in draw order (index 0 drawn first); "Default" is always layer 0.
    void SetSortingLayers(std::vector<std::string> names);
    /// The draw position of a sorting layer (unknown names: 0).
    [[nodiscard]] int SortingLayerValue(std::string_view name) const;

    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);
    /// Enabled canvases whose objects are active, roots in draw order (sorting layer, then
    /// order, then registration); nested canvases follow their roots.
    [[nodiscard]] std::vector<Canvas*> CanvasesInDrawOrder() const;

    void MarkLayoutDirty(RectTransform* rootCandidate);
    void MarkGraphicDirty(Graphic* g);
    /// True while layouts are being rebuilt (marks made then are dropped: the rebuild is
    /// already setting what they would ask for).
    [[nodiscard]] bool RebuildingLayout() const { return rebuildingLayout_; }
    void SetRebuildingLayout(bool on) { rebuildingLayout_ = on; }

    /// The end-of-frame step (the LateUpdate hook calls it; tests may call it).
    void Update();
    /// Rebuilds every dirty layout now.
    void RebuildLayouts();
    /// Rebuilds every dirty graphic now.
    void RebuildGraphics();

private:
    Engine& engine_;
    Subscription hook_;
    std::vector<std::string> sortingLayers_{"Default"};
    std::vector<Canvas*> canvases_;
    std::vector<Ref<RectTransform>> dirtyLayouts_;
    std::vector<Ref<Graphic>> dirtyGraphics_;
    std::vector<Ref<RectTransform>> layoutScratch_;  // reused each frame
    std::vector<Ref<Graphic>> graphicScratch_;
    bool rebuildingLayout_ = false;
};

}  // namespace eng
