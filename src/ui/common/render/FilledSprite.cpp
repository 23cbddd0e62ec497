// The filled sprite: fill choice, colours, the mapping into the sprite and the pixel scaling.
#include "ui/common/render/FilledSprite.h"

#include "engine/core/GlobalState.h"
#include "foundation/datatype/EmptyArray.h"
#include "ui/common/render/SpriteMeshFields.h"

namespace wendle {
namespace {

// The class-wide scratch arrays: every instance fills them in turn, and the mesh copies them.
struct State {
    std::array<eng::Vector3, 4> vertice4{};
    std::array<eng::Vector2, 4> uvs4{};
    std::array<eng::Color, 4> col4{};
};

void RegisterType(eng::UiTypeTable& table) {
    using namespace mesh_fields;
    using T = FilledSprite;
    // The `Method` names must follow the order of `FillMethod`, whose values are cast to and from
    // the index.
    table.Register<T>("FilledSprite",
                      {eng::fields::Enum<T>(
                           "Method", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"},
                           [](const T& t) { return static_cast<int>(t.Method); },
                           [](T& t, int v) { t.Method = static_cast<T::FillMethod>(v); }),
                       Bool<T>("Invert", &T::Invert), Float<T>("PixPerUnit", &T::PixPerUnit), SpriteField<T>(),
                       Vec2<T>("Size", &T::Size), ColorField<T>(), Float<T>("Ratio", &T::Ratio),
                       Bool<T>("Dynamic", &T::Dynamic), Bool<T>("WantRebuild", &T::WantRebuild)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

std::array<eng::Vector3, 4>& FilledSprite::Vertice4() { return eng::Global<State>().vertice4; }
std::array<eng::Vector2, 4>& FilledSprite::Uvs4() { return eng::Global<State>().uvs4; }
std::array<eng::Color, 4>& FilledSprite::Col4() { return eng::Global<State>().col4; }

// Only marks the mesh as outdated and builds nothing itself, so several changes in a row cost one
// flag.
void FilledSprite::SetRatio(float r) {
    if (r != Ratio) {
        Ratio = r;
        WantRebuild = true;
    }
}

// Starts from the unit-square fill with a start angle of 0, then edits those arrays in place:
// colours first, then texture coordinates, then positions. Editing in place is possible because
// each fill writes its arrays afresh.
SpriteMeshBase::Arrays FilledSprite::BuildArrays(const TextureRect& rect) {
    const FillGeometry::FillArrays fill = FillGeometry::Fill(Method, Ratio, Invert, 0, Vertice4(), Uvs4(), radial_);
    if (fill.vertices.empty()) {
        // Nothing is drawn: the shared empty arrays.
        return {EmptyArray<eng::Vector3>::Get(), EmptyArray<eng::Vector2>::Get(), EmptyArray<eng::Color>::Get(),
                EmptyArray<int32_t>::Get()};
    }
    const std::span<eng::Vector3> vertices = fill.vertices;
    const std::span<eng::Vector2> uvs = fill.uv;
    std::span<eng::Color> colors;
    // The test is on the vertex count, not the method: a radial fill crossing a single corner,
    // such as 0° to 90°, also has four vertices and uses the class-wide colours.
    if (vertices.size() == 4) {
        colors = Col4();
    } else {
        // There must be exactly one colour per vertex, so the array is made anew at the fill's
        // size.
        colors_ = std::vector<eng::Color>(vertices.size());
        colors = colors_;
    }
    for (eng::Color& c : colors) {
        c = Color;
    }

    // Into the sprite's rectangle of the texture, and from the unit square to pixels.
    const float uMin = rect.xMin / rect.width, vMin = rect.yMin / rect.height;
    // In a texture 256 wide, a sprite from x 64 to 128 has `uMin` 0.25 and `du` 0.25, so a fill
    // coordinate of 0.5 lands at 0.375.
    const float du = rect.xMax / rect.width - uMin, dv = rect.yMax / rect.height - vMin;
    for (eng::Vector2& uv : uvs) {
        uv = {uMin + uv.x * du, vMin + uv.y * dv};
    }
    // A `Size.x` of 200 at 100 pixels per unit gives a factor of 2, so the edges at -0.5 and 0.5
    // move to -1 and 1.
    const float sx = Size.x / PixPerUnit, sy = Size.y / PixPerUnit;
    for (eng::Vector3& p : vertices) {
        p = {p.x * sx, p.y * sy, 0};
    }
    // The spans still view scratch arrays and members, so the caller has to use them before the
    // next build.
    return {vertices, uvs, colors, fill.triangles};
}

}  // namespace wendle
