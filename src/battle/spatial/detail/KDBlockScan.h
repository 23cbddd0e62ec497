// The KD-tree queries' block scans: the squared distances of a block of points at a time against a limit, the
// lanes and tags of a grid block, the window scan of the nearest searches, a leaf's scan and a box's distance.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "battle/spatial/KDBounds.h"
#include "battle/spatial/KDQuery.h"
#include "battle/spatial/KDTree.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wendle::kd_scan {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr int kBlock = KDTree::kScanPad;

/// Squared distances from `p` to the points of entries [i, i + kBlock) of the coordinate arrays
/// into `d`, and a mask whose bit j says entry i + j lies before `end` and within `limit` (the
/// lanes from `end` on read the arrays' padding). Each distance is the same rounded products
/// and sum as `SqrDistance`, only several lanes at a time.
template <int Lanes = kBlock, bool Store = true>
inline uint32_t BlockWithin(eng::Vector2 p, const float* xs, const float* ys, int32_t i, int32_t end, float limit,
                            float* d) {
    static_assert(Lanes % 4 == 0 && Lanes <= KDTree::kScanPad);
    uint32_t mask = 0;
#if defined(__SSE2__)
    const __m128 px = _mm_set1_ps(p.x);
    const __m128 py = _mm_set1_ps(p.y);
    const __m128 lim = _mm_set1_ps(limit);
#pragma GCC unroll 4
    for (int k = 0; k < Lanes; k += 4) {
        const __m128 dx = _mm_sub_ps(px, _mm_loadu_ps(xs + i + k));
        const __m128 dy = _mm_sub_ps(py, _mm_loadu_ps(ys + i + k));
        const __m128 dd = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
        if constexpr (Store) {
            _mm_storeu_ps(d + k, dd);
        }
        mask |= static_cast<uint32_t>(_mm_movemask_ps(_mm_cmple_ps(dd, lim))) << k;
    }
#else
    float local[Lanes];
    float* out = Store ? d : local;
    for (int j = 0; j < Lanes; ++j) {
        const float dx = p.x - xs[i + j];
        const float dy = p.y - ys[i + j];
        const float xx = dx * dx;
        const float yy = dy * dy;
        out[j] = xx + yy;
    }
    for (int j = 0; j < Lanes; ++j) {
        mask |= static_cast<uint32_t>(out[j] <= limit) << j;
    }
#endif
    // The lanes before `end` (all of them, mostly), without a branch: a short block is a
    // toss-up at the end of every stretch.
    mask &= (1u << std::clamp(end - i, 0, Lanes)) - 1;
    return mask;
}

/// The bits of the entries of `d` (a block) within `limit`.
template <int Lanes = kBlock>
inline uint32_t BlockMaskWithin(const float* d, float limit) {
    uint32_t mask = 0;
#if defined(__SSE2__)
    const __m128 lim = _mm_set1_ps(limit);
#pragma GCC unroll 4
    for (int k = 0; k < Lanes; k += 4) {
        mask |= static_cast<uint32_t>(_mm_movemask_ps(_mm_cmple_ps(_mm_loadu_ps(d + k), lim))) << k;
    }
#else
    for (int j = 0; j < Lanes; ++j) {
        mask |= static_cast<uint32_t>(d[j] <= limit) << j;
    }
#endif
    return mask;
}

/// The grid's stretches are a few cells of a row, a handful of points: they are scanned in
/// narrower blocks than a leaf.
inline constexpr int kGridBlock = 8;

/// For each mask of a grid block, the lanes of its set bits in order (0 past them) and how many
/// there are: a block's hits are listed by one table read, without a branch per hit (whether a
/// point lies within the radius is a toss-up from lane to lane).
struct LaneLists {
    uint8_t lanes[1 << kGridBlock][kGridBlock];
    uint8_t count[1 << kGridBlock];
};
constexpr LaneLists MakeLaneLists() {
    LaneLists t{};
    for (int m = 0; m < (1 << kGridBlock); ++m) {
        int n = 0;
        for (int j = 0; j < kGridBlock; ++j) {
            if ((m >> j) & 1) {
                t.lanes[m][n++] = static_cast<uint8_t>(j);
            }
        }
        t.count[m] = static_cast<uint8_t>(n);
    }
    return t;
}
inline constexpr LaneLists kLaneLists = MakeLaneLists();

/// Writes entries i + lane for the set bits of `mask` (a block's) to `out`, in lane order, and
/// returns how many; all kGridBlock slots of `out` are written.
inline int32_t ListLanes(uint32_t mask, int32_t i, int32_t* out) {
    static_assert(kGridBlock == 8);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i words =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(kLaneLists.lanes[mask])), zero);
    const __m128i base = _mm_set1_epi32(i);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi32(_mm_unpacklo_epi16(words, zero), base));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_add_epi32(_mm_unpackhi_epi16(words, zero), base));
#else
    for (int j = 0; j < kGridBlock; ++j) {
        out[j] = i + kLaneLists.lanes[mask][j];
    }
#endif
    return kLaneLists.count[mask];
}

/// The tags of the grid's entries against a tag test, a block of entries at a time.
struct TagAccept {
    static constexpr bool kBlockwise = true;
    const uint32_t* tags;  // in grid order
    KDTagTest test;
    /// The bits of grid entries [i, i + kGridBlock) whose tags pass.
    [[nodiscard]] uint32_t Block(int32_t i) const {
        uint32_t mask = 0;
#if defined(__SSE2__)
        const __m128i reject = _mm_set1_epi32(static_cast<int>(test.reject));
        const __m128i want = _mm_set1_epi32(static_cast<int>(test.want));
        const __m128i zero = _mm_setzero_si128();
#pragma GCC unroll 4
        for (int k = 0; k < kGridBlock; k += 4) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tags + i + k));
            const __m128i clean = _mm_cmpeq_epi32(_mm_and_si128(t, reject), zero);
            const __m128i none = _mm_cmpeq_epi32(_mm_and_si128(t, want), zero);
            mask |= static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(none, clean)))) << k;
        }
#else
        for (int k = 0; k < kGridBlock; ++k) {
            const uint32_t t = tags[i + k];
            mask |= static_cast<uint32_t>((t & test.reject) == 0 && (t & test.want) != 0) << k;
        }
#endif
        return mask;
    }
};

/// The most grid cells `WindowNearest` scans: a wider window is left to the row scan, whose cut
/// keeps it short.
inline constexpr int32_t kMaxWindowCells = 36;

/// The nearest point within `limit` whose tag passes `test`, into `result` (-1 for none), by one
/// pass without a branch per point over every grid entry of the window the limit's reach covers.
/// The nearest searches answer by the set of accepted points within the limit alone, so scanning
/// more of them than the row scan does changes nothing. The window is not narrowed by what its
/// first rows hold: the wait for that costs more than the few entries it would spare. With
/// `passingXs` (the grid's x coordinates with the failing entries at infinity) no tag is tested.
/// Returns false when it cannot answer alone: no usable grid, a point off the grid, an unbounded
/// limit, a window of more than kMaxWindowCells cells, or more than one accepted point at the
/// least distance (where the leaves' order decides, which the row scan settles).
[[gnu::always_inline]] inline bool WindowNearest(const KDTree::Grid& g, eng::Vector2 p, float limit, KDTagTest test,
                                                 const float* passingXs, KDLimitReach& reach, int& result) {
    if (!g.usable || !std::isfinite(p.x) || !std::isfinite(p.y) || !(limit >= 0) || !(limit < kInfinity)) {
        return false;
    }
    const int32_t width = g.width;
    const int32_t height = g.height;
    // As in the row scan: a point whose rounded distance is within the limit lies within its
    // reach of `p`, so its column and row lie between those of the reach's ends.
    const double q = reach.Of(limit);
    int32_t c0 = 0;
    int32_t c1 = 0;
    int32_t r0 = 0;
    int32_t r1 = 0;
#if defined(__SSE2__)
    {
        // Both ends on each axis at once, in the same double operations as `Grid::Cell`: below
        // 0 (or NaN) to 0, from the last cell on to the last, else truncated.
        const __m128d perUnit = _mm_set1_pd(g.cellsPerUnit);
        const __m128d spread = _mm_set_pd(q, -q);
        const auto ends = [&](double at, double origin, int32_t cells, int32_t& lo, int32_t& hi) {
            const __m128d v = _mm_add_pd(_mm_set1_pd(at), spread);  // {at - q, at + q}
            const __m128d c = _mm_mul_pd(_mm_sub_pd(v, _mm_set1_pd(origin)), perUnit);
            const __m128d last = _mm_set1_pd(static_cast<double>(cells - 1));
            const __m128i cell = _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(c, _mm_setzero_pd()), last));
            lo = _mm_cvtsi128_si32(cell);
            hi = _mm_cvtsi128_si32(_mm_shuffle_epi32(cell, 1));
        };
        ends(static_cast<double>(p.x), g.originX, width, c0, c1);
        ends(static_cast<double>(p.y), g.originY, height, r0, r1);
    }
#else
    const double px = static_cast<double>(p.x);
    const double py = static_cast<double>(p.y);
    c0 = g.Cell(px - q, g.originX, width);
    c1 = g.Cell(px + q, g.originX, width);
    r0 = g.Cell(py - q, g.originY, height);
    r1 = g.Cell(py + q, g.originY, height);
#endif
    if ((r1 - r0 + 1) * (c1 - c0 + 1) > kMaxWindowCells) {
        return false;
    }
    const float* xs = passingXs ? passingXs : g.xs.data();
    const float* ys = g.ys.data();
    const uint32_t* tags = g.tags.data();
    const int32_t* starts = g.start.data();
    float best = kInfinity;
    int32_t bestEntry = -1;
    int32_t atBest = 0;  // accepted entries at the least distance (2 standing for any more than one)
#if defined(__SSE2__)
    // Per lane: the least distance met, the entry that first met it and whether another entry
    // met it again. The least starts just above the limit (the next float up from it, a
    // non-negative zero for a zero limit), so a point beyond it never counts; a refused point,
    // or a lane from the stretch's end on (which reads the next cells or the arrays' padding),
    // is moved to infinity, which is never below or equal to the least.
    const __m128 vx = _mm_set1_ps(p.x);
    const __m128 vy = _mm_set1_ps(p.y);
    const __m128 inf = _mm_set1_ps(kInfinity);
    const __m128i reject = _mm_set1_epi32(static_cast<int>(test.reject));
    const __m128i want = _mm_set1_epi32(static_cast<int>(test.want));
    const __m128i zero = _mm_setzero_si128();
    const __m128i four = _mm_set1_epi32(4);
    const float above = std::bit_cast<float>(std::bit_cast<uint32_t>(limit + 0.0f) + 1);
    __m128 least = _mm_set1_ps(above);
    __m128i entry = _mm_set1_epi32(-1);
    __m128i again = zero;
    const auto rows = [&](auto tagsTested) __attribute__((always_inline)) {
        for (int32_t r = r0; r <= r1; ++r) {
            const int32_t from = starts[r * width + c0];
            const int32_t to = starts[r * width + c1 + 1];
            const __m128i end = _mm_set1_epi32(to);
            __m128i at = _mm_add_epi32(_mm_set1_epi32(from), _mm_setr_epi32(0, 1, 2, 3));
            for (int32_t i = from; i < to; i += 4) {
                // A failing entry's x is infinite in the passing list: so is its distance.
                const __m128 dx = _mm_sub_ps(vx, _mm_loadu_ps(xs + i));
                const __m128 dy = _mm_sub_ps(vy, _mm_loadu_ps(ys + i));
                const __m128 dd = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
                __m128i ok = _mm_cmplt_epi32(at, end);
                if constexpr (decltype(tagsTested)::value) {
                    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tags + i));
                    const __m128i clean = _mm_cmpeq_epi32(_mm_and_si128(t, reject), zero);
                    const __m128i none = _mm_cmpeq_epi32(_mm_and_si128(t, want), zero);
                    ok = _mm_and_si128(_mm_andnot_si128(none, clean), ok);
                }
                const __m128 d = _mm_max_ps(dd, _mm_andnot_ps(_mm_castsi128_ps(ok), inf));
                const __m128i below = _mm_castps_si128(_mm_cmplt_ps(d, least));
                const __m128i same = _mm_castps_si128(_mm_cmpeq_ps(d, least));
                again = _mm_andnot_si128(below, _mm_or_si128(again, same));
                entry = _mm_or_si128(_mm_and_si128(below, at), _mm_andnot_si128(below, entry));
                least = _mm_min_ps(least, d);
                at = _mm_add_epi32(at, four);
            }
        }
    };
    if (passingXs) {
        rows(std::false_type{});
    } else {
        rows(std::true_type{});
    }
    // The least of the lanes, in every lane.
    __m128 m = _mm_min_ps(least, _mm_shuffle_ps(least, least, _MM_SHUFFLE(2, 3, 0, 1)));
    m = _mm_min_ps(m, _mm_shuffle_ps(m, m, _MM_SHUFFLE(1, 0, 3, 2)));
    best = _mm_cvtss_f32(m);
    // One lane at the least (the least is some lane's, so at least one is), met there once.
    const unsigned atLeast = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpeq_ps(least, m)));
    const bool alone = (atLeast & (atLeast - 1)) == 0 &&
                       (static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(again))) & atLeast) == 0;
    atBest = alone ? 1 : 2;
    alignas(16) int32_t entryOf[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(entryOf), entry);
    bestEntry = entryOf[std::countr_zero(atLeast | 0x8u)];
#else
    for (int32_t r = r0; r <= r1; ++r) {
        const int32_t to = starts[r * width + c1 + 1];
        for (int32_t i = starts[r * width + c0]; i < to; ++i) {
            const float dx = p.x - xs[i];
            const float dy = p.y - ys[i];
            const float xx = dx * dx;
            const float yy = dy * dy;
            const float dd = xx + yy;
            if (dd <= limit && (passingXs || ((tags[i] & test.reject) == 0 && (tags[i] & test.want) != 0))) {
                if (dd < best) {
                    best = dd;
                    bestEntry = i;
                    atBest = 1;
                } else if (dd == best) {
                    ++atBest;
                }
            }
        }
    }
#endif
    if (!(best <= limit)) {
        result = -1;  // no accepted point within the limit
        return true;
    }
    if (atBest != 1) {
        return false;
    }
    result = g.index[static_cast<size_t>(bestEntry)];
    return true;
}

/// Squared distance from `p` to the box; never more than that of any point in it, so a box
/// beyond a limit holds no point within it. A NaN never makes a box look farther.
inline float BoxDistance(const KDBounds& box, eng::Vector2 p) {
#if defined(__SSE2__)
    // {min.x - p.x, min.y - p.y, p.x - max.x, p.y - max.y}: the larger gap of each axis is the one
    // on the side of `p` (both are negative inside), and maxima take no branch.
    static_assert(sizeof(KDBounds) == 4 * sizeof(float));
    const __m128 corners = _mm_loadu_ps(&box.min.x);
    const __m128 point = _mm_setr_ps(p.x, p.y, p.x, p.y);
    const __m128 sign = _mm_setr_ps(0.0f, 0.0f, -0.0f, -0.0f);
    const __m128 gaps = _mm_xor_ps(_mm_sub_ps(corners, point), sign);
    const __m128 gap = _mm_max_ps(_mm_max_ps(gaps, _mm_movehl_ps(gaps, gaps)), _mm_setzero_ps());
    const __m128 squares = _mm_mul_ps(gap, gap);
    return _mm_cvtss_f32(squares) + _mm_cvtss_f32(_mm_shuffle_ps(squares, squares, 1));
#else
    const float dx = p.x < box.min.x ? box.min.x - p.x : (p.x > box.max.x ? p.x - box.max.x : 0.0f);
    const float dy = p.y < box.min.y ? box.min.y - p.y : (p.y > box.max.y ? p.y - box.max.y : 0.0f);
    const float xx = dx * dx;
    const float yy = dy * dy;
    return xx + yy;
#endif
}

/// Calls `visit(index, d)` for the points of a leaf within `limit()` (read once per block; the
/// visit tests again what it needs), in the leaf's order. `BoxTested`: the caller has already
/// found the leaf's box within the limit.
template <bool BoxTested = false, class Visit, class Limit>
inline void ScanLeaf(const KDTree::Cell& cell, eng::Vector2 p, const float* xs, const float* ys,
                     const int32_t* permutation, Visit& visit, Limit limit) {
    if (!BoxTested && BoxDistance(cell.box, p) > limit()) {
        return;  // no point of the leaf is near enough: the visits would all refuse
    }
    float d[kBlock];
    for (int32_t i = cell.start; i < cell.end; i += kBlock) {
        uint32_t mask = BlockWithin(p, xs, ys, i, cell.end, limit(), d);
        while (mask != 0) {
            const int j = std::countr_zero(mask);
            mask &= mask - 1;
            visit(permutation[i + j], d[j]);
        }
    }
}

}  // namespace wendle::kd_scan
