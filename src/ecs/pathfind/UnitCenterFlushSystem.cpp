// Iso positions and centres of units that moved.
#include "ecs/pathfind/UnitCenterFlushSystem.h"

#include <cmath>
#include <cstddef>

#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace wendle {
namespace {

#if defined(__SSE2__)
static_assert(offsetof(Position, positionIso) == 8 && offsetof(Position, center) == 16 &&
                  offsetof(Position, centerIso) == 24 && offsetof(Position, offset) == 32,
              "the position's pairs lie side by side");

// (x, y) in the low half of `v` to (y + x / 2, y - x / 2): one multiply and one add for both,
// to the bit (halving is exact, and subtracting is adding the negated half).
__m128 IsoOf(__m128 v) {
    const __m128 xs = _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 0, 0, 0));
    const __m128 ys = _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1));
    return _mm_add_ps(ys, _mm_mul_ps(xs, _mm_setr_ps(0.5f, -0.5f, 0.5f, -0.5f)));
}

__m128 LoadPair(const eng::Vector2& v) { return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&v))); }

void StorePair(eng::Vector2& to, __m128 v) { _mm_storel_pi(reinterpret_cast<__m64*>(&to), v); }
#endif

// A unit's iso position, centre (its position lifted by its offset) and iso centre.
void FlushUnit(Position& p) {
#if defined(__SSE2__)
    // Every unit moved in a block is flushed each step: the pairs go two floats at a time.
    const __m128 position = LoadPair(p.position);
    const __m128 center = _mm_add_ps(position, LoadPair(p.offset));
    StorePair(p.positionIso, IsoOf(position));
    StorePair(p.center, center);
    StorePair(p.centerIso, IsoOf(center));
#else
    p.positionIso = {p.position.y + p.position.x / 2, p.position.y - p.position.x / 2};
    p.center = p.position + p.offset;
    p.centerIso = {p.center.y + p.center.x / 2, p.center.y - p.center.x / 2};
#endif
}

}  // namespace

void UnitCenterFlushSystem::OnCreate() {
    units_ = &GetQuery(eng::ecs::QueryDesc().With<ConfigID, Size>().Changed<Position>());
}

void UnitCenterFlushSystem::OnUpdate() {
    // In double precision, as the bobbing has always been computed.
    const auto fluctuate = static_cast<float>(0.1 * std::sin(1.5 * ElapsedTime()));
    plain_.BeginUpdate();
    units_->ForEachBlock([this, fluctuate](eng::ecs::BlockView& b) {
        // A block of units that are neither buildings nor air units at its last flush, with
        // kinds nobody wrote since, takes the unit form for every row without reading a kind.
        const bool plain = plain_.Held(b.GetBlock(), !b.DidChange<ConfigID>());
        const auto ids = b.Read<ConfigID>();
        const auto sizes = b.Read<Size>();
        auto positions = b.Write<Position>();
        const uint32_t n = b.Count();
        if (plain) {
            for (uint32_t i = 0; i < n; ++i) {
                FlushUnit(positions[i]);
            }
            plain_.Record(b.GetBlock(), true);
            return;
        }
        bool allPlain = true;
        for (uint32_t i = 0; i < n; ++i) {
            Position& p = positions[i];
            if (ids[i].type == ItemType::Building) {
                p.positionIso = {p.position.y + p.position.x / 2, p.position.y - p.position.x / 2};
                p.centerIso = {p.positionIso.x - sizes[i].sizeX / 2, p.positionIso.y - sizes[i].sizeY / 2};
                p.center = {p.centerIso.x - p.centerIso.y, (p.centerIso.x + p.centerIso.y) / 2};
                allPlain = false;
            } else {
                FlushUnit(p);
            }
            if (ids[i].special == ItemSpecial::AirForce) {
                p.fluctuate = fluctuate;
                allPlain = false;
            }
        }
        plain_.Record(b.GetBlock(), allPlain);
    });
}

}  // namespace wendle
