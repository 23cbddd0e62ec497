// The nine-sliced sprite: grid lines from the border, the grid and its class-wide arrays.
#include "ui/common/render/NineSlicedSprite.h"

#include "engine/core/GlobalState.h"
#include "ui/common/render/SpriteMeshFields.h"

namespace wendle {
namespace {

// The class-wide arrays: every instance fills them in turn, and the mesh copies them.
struct State {
    // Slot 4 × column + row means the same vertex in the position, texture and colour arrays, and
    // idxAry refers to those slots. A build overwrites whatever the previous instance left.
    std::array<eng::Vector3, 16> vertAry{};
    std::array<eng::Vector2, 16> uvAry{};
    std::array<eng::Color, 16> colAry{};
    std::array<int32_t, 54> idxAry{};
    std::array<float, 16> vertX{}, vertY{}, uvU{}, uvV{};

    // The cell layout does not depend on a sprite's size or border, so the indices are worked out
    // once here and BuildArrays leaves them alone.
    State() {
        // Cells column by column, each from its lower left vertex b: b, b+1, b+4 and b+4, b+1, b+5.
        size_t i = 0;
        for (int32_t column = 0; column < 3; ++column) {
            for (int32_t row = 0; row < 3; ++row) {
                const int32_t b = 4 * column + row;
                // Column 1, row 2 starts at b = 6 and gives 6, 7, 10 and 10, 7, 11: adding 1 goes
                // up a row, adding 4 goes right a column.
                for (int32_t v : {b, b + 1, b + 4, b + 4, b + 1, b + 5}) {
                    idxAry[i++] = v;
                }
            }
        }
    }
};

void RegisterType(eng::UiTypeTable& table) {
    using namespace mesh_fields;
    using T = NineSlicedSprite;
    table.Register<T>("NineSlicedSprite",
                      {Float<T>("PixPerUnit", &T::PixPerUnit), SpriteField<T>(), Vec2<T>("Size", &T::Size),
                       ColorField<T>(), Bool<T>("Dynamic", &T::Dynamic), Bool<T>("WantRebuild", &T::WantRebuild)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// These accessors hand out the live arrays, so what they show is the latest build of any instance.
std::array<eng::Vector3, 16>& NineSlicedSprite::_vertAry() { return eng::Global<State>().vertAry; }
std::array<eng::Vector2, 16>& NineSlicedSprite::_uvAry() { return eng::Global<State>().uvAry; }
std::array<eng::Color, 16>& NineSlicedSprite::_colAry() { return eng::Global<State>().colAry; }
const std::array<int32_t, 54>& NineSlicedSprite::_idxAry() { return eng::Global<State>().idxAry; }
std::array<float, 16>& NineSlicedSprite::_vert_x() { return eng::Global<State>().vertX; }
std::array<float, 16>& NineSlicedSprite::_vert_y() { return eng::Global<State>().vertY; }
std::array<float, 16>& NineSlicedSprite::_uv_u() { return eng::Global<State>().uvU; }
std::array<float, 16>& NineSlicedSprite::_uv_v() { return eng::Global<State>().uvV; }

// Works out four lines per axis first, then each vertex combines its column's and its row's.
// Sprite must be set and PixPerUnit non-zero by now, as one is dereferenced and the other divided
// by.
SpriteMeshBase::Arrays NineSlicedSprite::BuildArrays(const TextureRect& rect) {
    State& s = eng::Global<State>();
    const float W = Size.x, H = Size.y, P = PixPerUnit;
    const eng::SpriteBorder& border = Sprite->border;

    // Pixels over P give local units centred on the origin: Size.x 100, P 100 and side borders of
    // 10 and 20 put the lines at -0.5, -0.4, 0.3 and 0.5.
    s.vertX[0] = -W * 0.5f / P;
    s.vertX[1] = s.vertX[0] + border.left / P;
    s.vertX[3] = W * 0.5f / P;
    s.vertX[2] = s.vertX[3] - border.right / P;
    s.vertY[0] = -H * 0.5f / P;
    s.vertY[1] = s.vertY[0] + border.bottom / P;
    s.vertY[3] = H * 0.5f / P;
    s.vertY[2] = s.vertY[3] - border.top / P;

    // With xMin 64, xMax 128, width 256 and side borders of 16, the lines are 0.25, 0.3125, 0.4375
    // and 0.5. The borders are the same pixel counts as in the positions, which keeps the corners
    // unstretched.
    s.uvU[0] = rect.xMin / rect.width;
    s.uvU[1] = (rect.xMin + border.left) / rect.width;
    s.uvU[2] = (rect.xMax - border.right) / rect.width;
    s.uvU[3] = rect.xMax / rect.width;
    s.uvV[0] = rect.yMin / rect.height;
    s.uvV[1] = (rect.yMin + border.bottom) / rect.height;
    s.uvV[2] = (rect.yMax - border.top) / rect.height;
    s.uvV[3] = rect.yMax / rect.height;

    for (size_t c = 0; c < 4; ++c) {
        for (size_t r = 0; r < 4; ++r) {
            const size_t v = 4 * c + r;
            s.vertAry[v] = {s.vertX[c], s.vertY[r], 0};
            s.uvAry[v] = {s.uvU[c], s.uvV[r]};
            s.colAry[v] = Color;
        }
    }
    return {s.vertAry, s.uvAry, s.colAry, s.idxAry};
}

}  // namespace wendle
