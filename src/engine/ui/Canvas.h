// The root of a drawn UI tree: its sorting, its scale and the screen-sized rectangle it spans.
#pragma once

#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {

class RectTransform;

/// Where a canvas is drawn.
enum class CanvasRenderMode : uint8_t {
    ScreenSpaceOverlay,  ///< over the screen: its units are screen pixels
    WorldSpace,          ///< a plane in the world, seen through its `WorldCamera`
};

/// An overlay canvas. A root canvas (no enabled canvas above it) spans the screen: its rect
/// transform is sized screen / scale factor, scaled by the factor and centred on the screen,
/// so world coordinates under it are screen pixels. A nested canvas draws with its root
/// unless `overrideSorting` gives it its own sorting layer and order. A world-space canvas keeps
/// its own rectangle and place in the world; its graphics are hit through its `WorldCamera`.
class Canvas : public Component {
public:
    static constexpr uint32_t kKindCanvas = 1u << 9;  ///< kind marker of canvases
    Canvas() { AddKind(kKindCanvas); }

    [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int v) { sortingOrder_ = v; }
    [[nodiscard]] const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    /// The camera the canvas is drawn for, or null (an overlay canvas). Held by liveness: a
    /// destroyed camera reads as none. Any component stands in for a camera here, the camera
    /// class living in a module above this one.
    [[nodiscard]] Component* WorldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Component* camera) { worldCamera_ = camera; }
    /// Where the canvas is drawn (overlay by default).
    [[nodiscard]] CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    [[nodiscard]] bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    /// Units to screen pixels (set by a canvas scaler on the same object).
    [[nodiscard]] float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f);
    [[nodiscard]] float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v > 0 ? v : 100; }

    /// No enabled canvas above this one.
    [[nodiscard]] bool IsRootCanvas() const;
    /// The top canvas of this tree (itself for a root).
    [[nodiscard]] Canvas* RootCanvas() const;
    /// The canvas whose sorting this one draws with (itself when root or overriding).
    [[nodiscard]] const Canvas& SortingCanvas() const;
    /// Sorting layer value and order this canvas draws with.
    [[nodiscard]] int EffectiveSortingLayer() const;
    [[nodiscard]] int EffectiveSortingOrder() const;
    /// Registration number (ties between canvases of equal sorting).
    [[nodiscard]] uint64_t RegistrationOrder() const { return registration_; }

    /// A root overlay canvas takes the screen's size and its scaler's factor now.
    void UpdateRootRect();
    /// The nearest enabled canvas on `obj` or above it.
    [[nodiscard]] static Canvas* FindFor(const SceneObject& obj);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sortingLayerName_ = "Default";                            ///< the sorting layer's name
    int sortingOrder_ = 0;                                                ///< order within the layer
    bool overrideSorting_ = false;                                        ///< a nested canvas sorts on its own
    float scaleFactor_ = 1;                                               ///< screen pixels per unit
    float referencePixelsPerUnit_ = 100;                                  ///< sprite pixels per unit at scale 1
    uint64_t registration_ = 0;                                           ///< when it was enabled
    Ref<Component> worldCamera_;                                          ///< the camera slot
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;  ///< where it is drawn
};

}  // namespace eng
