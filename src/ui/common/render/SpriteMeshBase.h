// The rebuild frame shared by the components that draw a sprite through a mesh of their own:
// fields, the shared material, the mesh's making, filling, bounds and upload.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Life.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace wendle {

/// Base of `FilledSprite`, `TiledSprite` and `NineSlicedSprite`. A rebuild clears `WantRebuild`
/// and, with a sprite, gives the renderer the shared material of the sprite's texture, lets the
/// subclass build the arrays, and hands them to the mesh: a new mesh each time unless `Dynamic`
/// (the old one destroyed at the end of the frame), bounds of `Size` ÷ `PixPerUnit`, uploaded
/// without its CPU copy unless `Dynamic`. It rebuilds on creation and before a draw of its object
/// when `WantRebuild` is set; the setters only set the flag, so several in a frame cost one
/// rebuild. A mesh holder and a mesh renderer come with it.
class SpriteMeshBase : public eng::Component {
public:
    /// The mesh holder and the mesh renderer it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    float PixPerUnit = 64;         ///< pixels per local unit
    eng::SpritePtr Sprite;         ///< the picture
    eng::Vector2 Size{100, 100};   ///< size of the whole picture, pixels
    eng::Color Color{1, 1, 1, 1};  ///< vertex colour of every vertex
    bool Dynamic = false;          ///< keep one editable mesh instead of re-creating it
    bool WantRebuild = false;      ///< rebuild before the next draw

    /// Takes `color` and sets `WantRebuild`, unless it equals `Color` (the squares of the four
    /// differences sum to less than 1e-10).
    void SetColor(const eng::Color& color);
    /// Builds the mesh now.
    void Rebuild();

    /// The mesh it built and owns (possibly destroyed: test with `Alive`), or null.
    [[nodiscard]] const eng::MeshPtr& BuiltMesh() const { return _mesh; }

protected:
    /// The sprite's rectangle in pixels of its texture, and the texture's size.
    struct TextureRect {
        float xMin = 0, yMin = 0, xMax = 0, yMax = 0;  ///< the sprite's rectangle
        float width = 1, height = 1;                   ///< the texture's size, never 0
    };
    /// What the mesh receives; the storage belongs to the subclass or its class.
    struct Arrays {
        std::span<const eng::Vector3> vertices;
        std::span<const eng::Vector2> uv;
        std::span<const eng::Color> colors;
        std::span<const int32_t> triangles;
    };

    /// The subclass's own steps of a rebuild: positions, texture coordinates, colours, indices.
    [[nodiscard]] virtual Arrays BuildArrays(const TextureRect& rect) = 0;
    /// The component's name in log lines.
    [[nodiscard]] virtual std::string_view KindName() const = 0;

    void Awake() override;
    void OnWillRenderObject() override;
    void OnDestroy() override;

private:
    void ApplyMaterial();
    void Refuse(std::string_view why);

    eng::MeshPtr _mesh;               ///< built and owned here
    eng::Ref<eng::MeshFilter> _mf;    ///< where the mesh is installed
    eng::Ref<eng::MeshRenderer> _mr;  ///< whose shared material is set
    bool refused_ = false;            ///< the last rebuild was refused and logged
};

/// True when the squares of the four channel differences sum to less than 1e-10.
[[nodiscard]] bool ColorsMatch(const eng::Color& a, const eng::Color& b);

}  // namespace wendle
