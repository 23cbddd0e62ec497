// A bar of narrow copies of a sprite at equal steps, as many as the filled part of the bar holds.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/datatype/FastList.h"
#include "ui/common/render/SpriteMeshBase.h"

namespace wendle {

/// Splits the bar of `Size` pixels into `TileCount` equal slots and puts a copy of the whole
/// sprite, `TileWidth` pixels wide and the bar's height, centred on the end of each of the first
/// `TileCount` × `Ratio` slots. The class-wide lists go to the mesh at their full room, so once
/// they have grown a rebuild allocates nothing; the entries past the copies are used by no
/// triangle.
class TiledSprite final : public SpriteMeshBase {
public:
    // ---- layout fields (with those of the base: PixPerUnit, Sprite, Size, Color, Dynamic, WantRebuild) ----
    float TileWidth = 10;  ///< pixel width of one copy
    float TileCount = 5;   ///< copies in a full bar
    float Ratio = 1;       ///< filled part of the bar

    /// Takes `r`; sets `WantRebuild` only when the copy count for it differs from the last build's.
    void SetRatio(float r);
    /// Takes `t` and sets `WantRebuild` when it differs from `TileCount`.
    void SetTileCnt(float t);

    /// Copies of the last build.
    [[nodiscard]] int32_t TileCnt() const { return _tileCnt; }
    /// Copies for a ratio: `TileCount` × `r` cut toward zero, at least 0.
    [[nodiscard]] int32_t CopiesFor(float r) const;

    /// The class-wide lists every instance builds into.
    [[nodiscard]] static FastList<eng::Vector3>& Positions();
    [[nodiscard]] static FastList<eng::Vector2>& TexCoords();
    [[nodiscard]] static FastList<eng::Color>& Colors();
    [[nodiscard]] static FastList<int32_t>& Indices();

protected:
    Arrays BuildArrays(const TextureRect& rect) override;
    std::string_view KindName() const override { return "TiledSprite"; }

private:
    int32_t _tileCnt = 0;  ///< copies of the last build
};

}  // namespace wendle
