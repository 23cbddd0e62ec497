// The per-engine UI state: canvases, sorting layers, and the dirty layouts and graphics that
// are rebuilt at the end of each frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Life.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"

namespace eng {

class Canvas;
class Graphic;
class RectTransform;
struct UiSnapshotRenderer;
struct UiSnapshotVideo;
struct UiSnapshotLine;

/// The sorting layers, in draw order (the first drawn first, behind all others). "Default" is
/// where code and layouts that name no layer draw; the others are the bands the game's art uses
/// behind and in front of it.
struct SortingLayerSettings {
    std::vector<std::string> layers{"Background", "Ground",     "BatchBack", "Default",
                                    "Batch",      "BatchFront", "Foreground"};
};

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

    /// Sorting layers in draw order (index 0 drawn first); "Default" is added first when missing.
    void SetSortingLayers(std::vector<std::string> names);
    [[nodiscard]] const std::vector<std::string>& SortingLayers() const { return sortingLayers_; }
    /// The draw position of a sorting layer counted from "Default": 0 for "Default", negative for
    /// layers drawn behind it, positive for layers in front. An unknown name draws as "Default" (0).
    [[nodiscard]] int SortingLayerValue(std::string_view name) const;
    [[nodiscard]] bool HasSortingLayer(std::string_view name) const;

    /// Where snapshots read the world renderers from: the renderers' module installs it when its
    /// first renderer registers (none: snapshots list no renderers).
    using RendererSource = std::function<void(std::vector<UiSnapshotRenderer>&)>;
    void SetRendererSource(RendererSource source) { rendererSource_ = std::move(source); }
    [[nodiscard]] const RendererSource& GetRendererSource() const { return rendererSource_; }
    /// Where snapshots read the video players from: the video module installs it with its first
    /// player (none: snapshots list no videos).
    using VideoSource = std::function<void(std::vector<UiSnapshotVideo>&)>;
    void SetVideoSource(VideoSource source) { videoSource_ = std::move(source); }
    [[nodiscard]] const VideoSource& GetVideoSource() const { return videoSource_; }
    /// Where snapshots read the screen lines drawn after the cameras from: the render module
    /// installs it with its after-camera hooks (none: snapshots list no lines).
    using LineSource = std::function<void(std::vector<UiSnapshotLine>&)>;
    void SetLineSource(LineSource source) { lineSource_ = std::move(source); }
    [[nodiscard]] const LineSource& GetLineSource() const { return lineSource_; }

    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);
    /// Enabled canvases whose objects are active, roots in draw order (sorting layer, then
    /// order, then registration); nested canvases follow their roots.
    [[nodiscard]] std::vector<Canvas*> CanvasesInDrawOrder() const;
    /// The place of root canvas `root` among the drawn root canvases in their draw order (0 drawn first), -1 when
    /// it is not drawn (not a registered, active root): what CanvasesInDrawOrder tells, without making the list.
    [[nodiscard]] int DrawnRootIndex(const Canvas* root) const;

    void MarkLayoutDirty(RectTransform* rootCandidate);
    /// True while a layout marked dirty waits for the end of the frame (what is drawn is about to move).
    [[nodiscard]] bool LayoutPending() const { return !dirtyLayouts_.empty(); }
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
    std::vector<std::string> sortingLayers_ = SortingLayerSettings{}.layers;
    RendererSource rendererSource_;
    VideoSource videoSource_;
    LineSource lineSource_;
    std::vector<Canvas*> canvases_;
    std::vector<Ref<RectTransform>> dirtyLayouts_;
    std::vector<Ref<Graphic>> dirtyGraphics_;
    std::vector<Ref<RectTransform>> layoutScratch_;  // reused each frame
    std::vector<Ref<Graphic>> graphicScratch_;
    bool rebuildingLayout_ = false;
};

}  // namespace eng
