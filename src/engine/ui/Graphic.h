// The base of everything the UI draws: colour, material, ray-cast target and its vertices.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIVertex.h"

namespace eng {

class Canvas;
class RectTransform;

/// A drawn rectangle. Changing what it shows marks it dirty; dirty graphics rebuild their
/// vertices at the end of the frame (or at once through `Rebuild` or `GetMesh()`): the graphic
/// fills a vertex list (`OnPopulateMesh`), then every enabled mesh modifier on its object edits
/// it, in component order. A graphic needs a rect transform, which it adds when it wakes.
class Graphic : public Component {
public:
    static constexpr uint32_t kKindGraphic = 1u << 8;  ///< kind marker of graphics
    Graphic() { AddKind(kKindGraphic); }

    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& c);
    /// The material drawn with: its own, else the default.
    [[nodiscard]] MaterialPtr material() const;
    /// Sets its own material (null: back to the default).
    void SetMaterial(MaterialPtr m);
    /// The material used without one of its own ("UI/Default").
    [[nodiscard]] virtual MaterialPtr DefaultMaterial() const;
    /// The default UI material of the current engine.
    [[nodiscard]] static MaterialPtr DefaultGraphicMaterial();
    /// Whether the graphic's own material is set (not the default).
    [[nodiscard]] bool HasOwnMaterial() const { return material_ != nullptr; }

    [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    bool maskable = true;  ///< masks above clip it

    /// The renderer's own alpha (fades that leave the colour alone), 0..1.
    [[nodiscard]] float CanvasRendererAlpha() const { return rendererAlpha_; }
    void SetCanvasRendererAlpha(float a);
    /// Sets the renderer alpha; headless there is no fade, so it applies at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// Alpha as drawn: colour alpha x renderer alpha x canvas groups above.
    [[nodiscard]] float EffectiveAlpha() const;

    [[nodiscard]] RectTransform* rectTransform() const;
    /// The nearest enabled canvas up the tree, or null.
    [[nodiscard]] Canvas* GetCanvas() const;

    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetMaterialDirty() { SetVerticesDirty(); }
    void SetAllDirty() {
        SetLayoutDirty();
        SetVerticesDirty();
    }
    [[nodiscard]] bool VerticesDirty() const { return dirty_; }
    /// Rebuilds the vertices now.
    void Rebuild();
    /// The vertices, rebuilt first when dirty.
    [[nodiscard]] const VertexHelper& GetMesh();
    /// Rebuilds done so far (tests see whether a change re-dirtied the graphic).
    [[nodiscard]] uint32_t RebuildCount() const { return rebuilds_; }

    /// Whether a ray at `screenPoint` may hit this graphic: every ray-cast filter from its
    /// object up (alpha tests, masks, groups) must let it through.
    [[nodiscard]] virtual bool Raycast(Vector2 screenPoint) const;
    /// The rect in the graphic's own space.
    [[nodiscard]] Rect GetPixelAdjustedRect() const;

protected:
    /// Fills `vh` with what the graphic draws; the base draws one quad over its rect.
    virtual void OnPopulateMesh(VertexHelper& vh);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

    Color color_;  ///< tint of every vertex

private:
    friend class UiSystem;
    MaterialPtr material_;       ///< own material, or null for the default
    VertexHelper vh_;            ///< the last built vertices
    float rendererAlpha_ = 1;    ///< renderer alpha
    uint32_t rebuilds_ = 0;      ///< rebuild count
    bool raycastTarget_ = true;  ///< ray casts may hit it
    bool dirty_ = true;          ///< vertices must be rebuilt
    bool queued_ = false;        ///< on the UI system's dirty list
};

}  // namespace eng
