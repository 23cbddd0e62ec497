// The tiled sprite: copy count, the copies along the bar and the class-wide lists.
#include "ui/common/render/TiledSprite.h"

#include <cmath>

#include "engine/core/GlobalState.h"
#include "engine/math/FloatMath.h"
#include "engine/ui/UiFields.h"
#include "ui/common/render/SpriteMeshFields.h"

namespace wendle {
namespace {

// The class-wide lists: every instance builds into them in turn, and the mesh copies them.
struct State {
    FastList<eng::Vector3> positions;
    FastList<eng::Vector2> uvs;
    FastList<eng::Color> colors;
    FastList<int32_t> indices;
};

void RegisterType(eng::UiTypeTable& table) {
    using namespace mesh_fields;
    using T = TiledSprite;
    table.Register<T>("TiledSprite", {Float<T>("PixPerUnit", &T::PixPerUnit), SpriteField<T>(),
                                      Vec2<T>("Size", &T::Size), ColorField<T>(), Float<T>("TileWidth", &T::TileWidth),
                                      Float<T>("TileCount", &T::TileCount), Float<T>("Ratio", &T::Ratio),
                                      Bool<T>("Dynamic", &T::Dynamic), Bool<T>("WantRebuild", &T::WantRebuild)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

FastList<eng::Vector3>& TiledSprite::Positions() { return eng::Global<State>().positions; }
FastList<eng::Vector2>& TiledSprite::TexCoords() { return eng::Global<State>().uvs; }
FastList<eng::Color>& TiledSprite::Colors() { return eng::Global<State>().colors; }
FastList<int32_t>& TiledSprite::Indices() { return eng::Global<State>().indices; }

int32_t TiledSprite::CopiesFor(float r) const {
    const float n = std::trunc(TileCount * r);
    // No copies below zero (nor for a value that is not a number); above, held to the int range.
    if (!(n > 0)) {
        return 0;
    }
    return eng::TruncToInt(n);
}

void TiledSprite::SetRatio(float r) {
    if (r == Ratio) {
        return;
    }
    Ratio = r;
    if (CopiesFor(r) != _tileCnt) {
        WantRebuild = true;
    }
}

void TiledSprite::SetTileCnt(float t) {
    if (t != TileCount) {
        TileCount = t;
        WantRebuild = true;
    }
}

SpriteMeshBase::Arrays TiledSprite::BuildArrays(const TextureRect& rect) {
    FastList<eng::Vector3>& pos = Positions();
    FastList<eng::Vector2>& uv = TexCoords();
    FastList<eng::Color>& col = Colors();
    FastList<int32_t>& idx = Indices();
    pos.Clear();
    uv.Clear();
    col.Clear();
    idx.Clear();

    _tileCnt = CopiesFor(Ratio);
    const float uMin = rect.xMin / rect.width, uMax = rect.xMax / rect.width;
    const float vMin = rect.yMin / rect.height, vMax = rect.yMax / rect.height;
    const float step = Size.x / TileCount / PixPerUnit;
    const float halfW = Size.x / PixPerUnit * 0.5f;
    const float hw = TileWidth * 0.5f / PixPerUnit;
    const float hh = Size.y * 0.5f / PixPerUnit;
    int32_t b = 0;
    for (int32_t k = 1; k <= _tileCnt; ++k) {
        const float cx = step * static_cast<float>(k) - halfW;
        pos.Add({cx - hw, -hh, 0});
        pos.Add({cx - hw, hh, 0});
        pos.Add({cx + hw, -hh, 0});
        pos.Add({cx + hw, hh, 0});
        uv.Add({uMin, vMin});
        uv.Add({uMin, vMax});
        uv.Add({uMax, vMin});
        uv.Add({uMax, vMax});
        for (int i = 0; i < 4; ++i) {
            col.Add(Color);
        }
        for (int32_t i : {b, b + 1, b + 2, b + 2, b + 1, b + 3}) {
            idx.Add(i);
        }
        b += 4;
    }
    // The vertex channels at their full room (the three lists grow in step, so their rooms
    // match); the indices only as far as they were written, so no stale triangle is drawn.
    return {pos.InnerArray(), uv.InnerArray(), col.InnerArray(),
            std::span<const int32_t>(idx.InnerArray().data(), static_cast<size_t>(idx.Count()))};
}

}  // namespace wendle
