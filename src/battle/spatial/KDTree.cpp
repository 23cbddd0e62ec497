// The KD tree's build: the node pool, the sliding-midpoint split and the partition of the permutation.
#include "battle/spatial/KDTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wendle {

namespace {

constexpr float kMaxFloat = std::numeric_limits<float>::max();
constexpr int kInitialPool = 64;
// A split that cannot narrow its cell (coordinates so large that no float lies between two
// neighbours) would repeat for ever; no sensible point set comes near this depth.
constexpr int kMaxDepth = 200;
constexpr double kPointsPerGridCell = 2.0;
constexpr int32_t kMaxGridSide = 1024;
// A partition's lists are written four entries at a time, the unused ones past the list's end.
constexpr size_t kPackSlack = 4;

#if defined(__SSE2__)
/// For each 4-bit mask, the lanes whose bit is set, lowest first (then the rest, unused), and
/// their number: a block's flagged entries are appended to a list with one store.
struct PackTable {
    alignas(16) int32_t ascending[16][4];
    alignas(16) int32_t descending[16][4];  // highest lane first
    int32_t count[16];
};

constexpr PackTable MakePackTable() {
    PackTable t{};
    for (int m = 0; m < 16; ++m) {
        int n = 0;
        for (int lane = 0; lane < 4; ++lane) {
            if ((m >> lane) & 1) {
                t.ascending[m][n++] = lane;
            }
        }
        t.count[m] = n;
        n = 0;
        for (int lane = 3; lane >= 0; --lane) {
            if ((m >> lane) & 1) {
                t.descending[m][n++] = lane;
            }
        }
    }
    return t;
}

constexpr PackTable kPack = MakePackTable();

/// The sum of the four lanes.
inline int SumLanes(__m128i v) {
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(v);
}
#endif

}  // namespace

KDTree::KDTree(int maxPointsPerLeaf)
    : maxPointsPerLeafNode(maxPointsPerLeaf), kdNodesStack(kInitialPool), cells_(kInitialPool) {}

KDTree::KDTree(std::vector<eng::Vector2> adopted, int maxPointsPerLeaf)
    : points(std::move(adopted)),
      maxPointsPerLeafNode(maxPointsPerLeaf),
      kdNodesStack(kInitialPool),
      cells_(kInitialPool) {
    permutation.resize(points.size());
    count_ = static_cast<int32_t>(points.size());
    Rebuild();
}

void KDTree::BuildArray(std::span<const eng::Vector2> source, int count, std::span<const uint32_t> tags) {
    count = std::clamp(count, 0, static_cast<int>(std::min(source.size(), tags.size())));
    if (tags_.size() < static_cast<size_t>(count)) {
        tags_.resize(static_cast<size_t>(count));
    }
    std::copy_n(tags.begin(), count, tags_.begin());
    SetCount(count);
    std::copy_n(source.begin(), count, points.begin());
    tagged_ = true;
    Rebuild(maxPointsPerLeafNode);
}

void KDTree::BuildArray(std::span<const eng::Vector2> source, int count) {
    tagged_ = false;
    count = std::clamp(count, 0, static_cast<int>(source.size()));
    SetCount(count);
    std::copy_n(source.begin(), count, points.begin());
    Rebuild(maxPointsPerLeafNode);
}

void KDTree::Build(std::span<const eng::Vector2> source, int maxPointsPerLeaf) {
    tagged_ = false;
    SetCount(static_cast<int>(source.size()));
    std::copy(source.begin(), source.end(), points.begin());
    Rebuild(maxPointsPerLeaf);
}

void KDTree::Rebuild(int maxPointsPerLeaf) {
    if (xs_.size() < points.size() + kScanPad) {
        xs_.resize(points.size() + kScanPad);
        ys_.resize(points.size() + kScanPad);
        partitionLeft_.resize(points.size() + kPackSlack);
        partitionRight_.resize(points.size() + kPackSlack);
    }
    for (int32_t i = 0; i < count_; ++i) {
        permutation[static_cast<size_t>(i)] = i;
        xs_[static_cast<size_t>(i)] = points[static_cast<size_t>(i)].x;
        ys_[static_cast<size_t>(i)] = points[static_cast<size_t>(i)].y;
    }
    if (maxPointsPerLeaf >= 1) {
        maxPointsPerLeafNode = maxPointsPerLeaf;
    }
    StartBuildTree();
}

void KDTree::SetCount(int n) {
    tagged_ = false;  // a new count of points: the tags no longer describe them
    count_ = n < 0 ? 0 : n;
    if (points.size() < static_cast<size_t>(count_)) {
        points.resize(static_cast<size_t>(count_));
        permutation.resize(static_cast<size_t>(count_));
    }
}

void KDTree::StartBuildTree() {
    kdNodesCount = 0;
    depth_ = 0;
    rootNode = GetFreeKDNode();
    rootNode->start = 0;
    rootNode->end = count_;
    SplitNode(rootNode, 0, 0);
    BuildGrid();
}

bool KDTree::MakePathsNow() const {
    if (depth_ > kMaxPathDepth) {
        return false;
    }
    if (leafPaths_.size() < static_cast<size_t>(kdNodesCount)) {
        leafPaths_.resize(cells_.size());
    }
    size_t end = 0;
    for (int32_t c = 0; c < kdNodesCount; ++c) {
        const Cell& cell = cells_[static_cast<size_t>(c)];
        if (cell.axis >= 0) {
            continue;
        }
        // The leaf's path, written from the leaf up into its depth's slots.
        const size_t steps = static_cast<size_t>(cell.depth);
        if (pathSteps_.size() < end + steps) {
            pathSteps_.resize(std::max(pathSteps_.size() * 2, end + steps));
        }
        uint64_t sides = static_cast<uint64_t>(cell.depth);
        for (int32_t at = c; cells_[static_cast<size_t>(at)].parent >= 0;) {
            const int32_t up = cells_[static_cast<size_t>(at)].parent;
            const Cell& split = cells_[static_cast<size_t>(up)];
            const bool positive = at != split.child;
            pathSteps_[end + static_cast<size_t>(split.depth)] = {
                AxisOf(split.region.min, split.axis), AxisOf(split.region.max, split.axis), split.coord,
                static_cast<int16_t>(split.axis), static_cast<int16_t>(positive ? 1 : 0)};
            sides |= static_cast<uint64_t>(positive) << (63 - split.depth);
            at = up;
        }
        leafPaths_[static_cast<size_t>(c)] = {sides, static_cast<int32_t>(end), cell.start};
        end += steps;
    }
    pathsMade_ = true;
    return true;
}

void KDTree::BuildGrid() {
    pathsMade_ = false;  // the paths of the cells just built are made when first needed
    grid_.usable = false;
    grid_.ForgetPassing();
    const size_t n = static_cast<size_t>(count_);
    if (n == 0) {
        return;
    }
    if (leafOf_.size() < n) {
        leafOf_.resize(n);
        leafSlot_.resize(n);
        gridCellOf_.resize(n);
        grid_.position.resize(n);
        grid_.index.resize(n);
        grid_.slot.resize(n);
        grid_.tags.resize(n + kScanPad);
        grid_.xs.resize(n + kScanPad);
        grid_.ys.resize(n + kScanPad);
    }
    const float* xs = xs_.data();
    const float* ys = ys_.data();
    maxLeafCount_ = 0;
    for (int32_t c = 0; c < kdNodesCount; ++c) {
        const Cell& cell = cells_[static_cast<size_t>(c)];
        if (cell.axis < 0) {
            // Each entry's leaf, and its grid slot: the leaf above its place in the leaf (read
            // only while no leaf outgrows the slot's low bits).
            const int32_t slot0 = (c << kSlotShift) - cell.start;
            for (int32_t i = cell.start; i < cell.end; ++i) {
                leafOf_[static_cast<size_t>(i)] = c;
                leafSlot_[static_cast<size_t>(i)] = slot0 + i;
            }
            maxLeafCount_ = std::max(maxLeafCount_, cell.end - cell.start);
        }
    }
    // Square cells holding a few points each on average.
    const KDBounds box = cells_[0].box;
    const double w = static_cast<double>(box.max.x) - static_cast<double>(box.min.x);
    const double h = static_cast<double>(box.max.y) - static_cast<double>(box.min.y);
    const double cells = std::max(1.0, static_cast<double>(n) / kPointsPerGridCell);
    double side = 0;
    if (w > 0 && h > 0) {
        side = std::sqrt(w * h / cells);
    } else if (w > 0 || h > 0) {
        side = std::max(w, h) / cells;
    }
    side = std::max(side, std::max(w, h) / kMaxGridSide);  // a thin box: no more cells along it than allowed
    if (!std::isfinite(side) || !std::isfinite(w) || !std::isfinite(h)) {
        return;  // a coordinate out of range: the searches walk the cells
    }
    grid_.originX = static_cast<double>(box.min.x);
    grid_.originY = static_cast<double>(box.min.y);
    grid_.cellsPerUnit = side > 0 ? 1.0 / side : 0.0;
    grid_.side = grid_.cellsPerUnit > 0 ? 1.0 / grid_.cellsPerUnit : 0.0;
    const auto sideCells = [&](double extent) {
        const double c = side > 0 ? std::ceil(extent / side) : 1.0;
        return static_cast<int32_t>(std::clamp(c, 1.0, static_cast<double>(kMaxGridSide)));
    };
    grid_.width = sideCells(w);
    grid_.height = sideCells(h);
    grid_.rowSlack = 1e-9 * (std::abs(grid_.originY) + grid_.side * grid_.height) + 1e-30;
    const size_t total = static_cast<size_t>(grid_.width) * static_cast<size_t>(grid_.height);
    grid_.start.assign(total + 1, 0);
    // Neighbouring points often share a cell: the odd positions are counted apart, so a count
    // is not raised again before its last raise is stored.
    oddCounts_.assign(total, 0);
    int32_t* counts = grid_.start.data() + 1;
    int32_t* oddCounts = oddCounts_.data();
    {
        size_t i = 0;
#if defined(__SSE2__)
        // Four points a step, each cell worked out as `Grid::Cell` does, in the same double
        // operations: (v - origin) * cellsPerUnit, below 0 (or NaN) to 0, from the last cell on
        // to the last, else truncated.
        const __m128d originX = _mm_set1_pd(grid_.originX);
        const __m128d originY = _mm_set1_pd(grid_.originY);
        const __m128d perUnit = _mm_set1_pd(grid_.cellsPerUnit);
        const __m128d zero = _mm_setzero_pd();
        const __m128d lastColumn = _mm_set1_pd(static_cast<double>(grid_.width - 1));
        const __m128d lastRow = _mm_set1_pd(static_cast<double>(grid_.height - 1));
        const auto cellsOf = [&](__m128 v, __m128d origin, __m128d last) {
            const auto one = [&](__m128d d) {
                return _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(_mm_mul_pd(_mm_sub_pd(d, origin), perUnit), zero), last));
            };
            return _mm_unpacklo_epi64(one(_mm_cvtps_pd(v)), one(_mm_cvtps_pd(_mm_movehl_ps(v, v))));
        };
        alignas(16) int32_t column[4];
        alignas(16) int32_t row[4];
        for (; i + 4 <= n; i += 4) {
            const __m128 x = _mm_loadu_ps(xs + i);
            const __m128 y = _mm_loadu_ps(ys + i);
            // v - v is 0 for a finite v, NaN for an infinite or NaN one.
            const __m128 dx = _mm_sub_ps(x, x);
            const __m128 dy = _mm_sub_ps(y, y);
            if (_mm_movemask_ps(_mm_or_ps(_mm_cmpunord_ps(dx, dx), _mm_cmpunord_ps(dy, dy))) != 0) {
                return;  // no place on the grid: the searches walk the cells
            }
            _mm_store_si128(reinterpret_cast<__m128i*>(column), cellsOf(x, originX, lastColumn));
            _mm_store_si128(reinterpret_cast<__m128i*>(row), cellsOf(y, originY, lastRow));
            for (int k = 0; k < 4; ++k) {
                const int32_t c = row[k] * grid_.width + column[k];
                gridCellOf_[i + static_cast<size_t>(k)] = c;
                ++(k % 2 == 0 ? counts : oddCounts)[c];
            }
        }
#endif
        for (; i < n; ++i) {
            if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) {
                return;  // no place on the grid: the searches walk the cells
            }
            const int32_t c = grid_.Cell(static_cast<double>(ys[i]), grid_.originY, grid_.height) * grid_.width +
                              grid_.Cell(static_cast<double>(xs[i]), grid_.originX, grid_.width);
            gridCellOf_[i] = c;
            ++(i % 2 == 0 ? counts : oddCounts)[c];
        }
    }
    for (size_t c = 1; c <= total; ++c) {
        grid_.start[c] += grid_.start[c - 1] + oddCounts[c - 1];
    }
    // Counts turned into each cell's start; placing the positions in order moves every start on
    // by its cell's count, so they are set back afterwards.
    for (size_t i = 0; i < n; ++i) {
        const int32_t at = grid_.start[static_cast<size_t>(gridCellOf_[i])]++;
        grid_.position[static_cast<size_t>(at)] = static_cast<int32_t>(i);
        grid_.index[static_cast<size_t>(at)] = permutation[i];
        if (tagged_) {
            grid_.tags[static_cast<size_t>(at)] = tags_[static_cast<size_t>(permutation[i])];
        }
        grid_.slot[static_cast<size_t>(at)] = leafSlot_[i];
        grid_.xs[static_cast<size_t>(at)] = xs[i];
        grid_.ys[static_cast<size_t>(at)] = ys[i];
    }
    for (size_t c = total; c > 0; --c) {
        grid_.start[c] = grid_.start[c - 1];
    }
    grid_.start[0] = 0;
    grid_.slotted = maxLeafCount_ <= kSlotMask + 1;
    grid_.tagged = tagged_;
    grid_.usable = true;
}

const float* KDTree::Grid::PassingXs(KDTagTest test) const {
    if (!usable || !tagged) {
        return nullptr;
    }
    for (int k = 0; k < passingHeld_; ++k) {
        Passing& held = passing_[k];
        if (held.test.reject != test.reject || held.test.want != test.want) {
            continue;
        }
        if (!held.made) {
            // The second use: every entry, the padding moved off too.
            held.made = true;
            const size_t n = static_cast<size_t>(start.back());
            held.xs.resize(std::max(held.xs.size(), n + kScanPad));
            float* out = held.xs.data();
            const float inf = std::numeric_limits<float>::infinity();
            size_t i = 0;
#if defined(__SSE2__)
            const __m128i reject = _mm_set1_epi32(static_cast<int>(test.reject));
            const __m128i want = _mm_set1_epi32(static_cast<int>(test.want));
            const __m128i zero = _mm_setzero_si128();
            const __m128 off = _mm_set1_ps(inf);
            for (; i + 4 <= n; i += 4) {
                const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tags.data() + i));
                const __m128i clean = _mm_cmpeq_epi32(_mm_and_si128(t, reject), zero);
                const __m128i none = _mm_cmpeq_epi32(_mm_and_si128(t, want), zero);
                const __m128 pass = _mm_castsi128_ps(_mm_andnot_si128(none, clean));
                const __m128 x = _mm_loadu_ps(xs.data() + i);
                _mm_storeu_ps(out + i, _mm_or_ps(_mm_and_ps(pass, x), _mm_andnot_ps(pass, off)));
            }
#endif
            for (; i < n; ++i) {
                const uint32_t t = tags[i];
                out[i] = (t & test.reject) == 0 && (t & test.want) != 0 ? xs[i] : inf;
            }
            std::fill(out + n, out + n + kScanPad, inf);
        }
        return held.xs.data();
    }
    if (passingHeld_ < kPassingTests) {
        Passing& fresh = passing_[passingHeld_++];
        fresh.test = test;
        fresh.made = false;
    }
    return nullptr;
}

KDNode* KDTree::GetFreeKDNode() {
    if (static_cast<size_t>(kdNodesCount) >= kdNodesStack.size()) {
        kdNodesStack.resize(kdNodesStack.size() * 2);
        cells_.resize(kdNodesStack.size());
    }
    std::unique_ptr<KDNode>& slot = kdNodesStack[static_cast<size_t>(kdNodesCount)];
    if (!slot) {
        slot = std::make_unique<KDNode>();
    } else {
        slot->partitionAxis = -1;
    }
    ++kdNodesCount;
    return slot.get();
}

void KDTree::SetNodeBounds(KDNode* node) {
    if (node->Count() < 1) {
        return;
    }
    node->bounds = TightBounds(node->start, node->end);
}

KDBounds KDTree::TightBounds(int32_t start, int32_t end) const {
    // Four running boxes side by side, so no point waits for the one before it; a NaN never
    // enters a box (the test with it fails), so the boxes merge into exactly the one running box.
    constexpr int kLanes = 4;
    float loX[kLanes], hiX[kLanes], loY[kLanes], hiY[kLanes];
    const float* xs = xs_.data();
    const float* ys = ys_.data();
    int32_t i = start;
#if defined(__SSE2__)
    // minps(a, b) is a < b ? a : b and maxps(a, b) is a > b ? a : b, lane by lane: the tests below.
    __m128 lx = _mm_set1_ps(kMaxFloat);
    __m128 ly = lx;
    __m128 hx = _mm_set1_ps(-kMaxFloat);
    __m128 hy = hx;
    for (; i + kLanes <= end; i += kLanes) {
        const __m128 x = _mm_loadu_ps(xs + i);
        const __m128 y = _mm_loadu_ps(ys + i);
        lx = _mm_min_ps(x, lx);
        hx = _mm_max_ps(x, hx);
        ly = _mm_min_ps(y, ly);
        hy = _mm_max_ps(y, hy);
    }
    _mm_storeu_ps(loX, lx);
    _mm_storeu_ps(hiX, hx);
    _mm_storeu_ps(loY, ly);
    _mm_storeu_ps(hiY, hy);
#else
    for (int k = 0; k < kLanes; ++k) {
        loX[k] = loY[k] = kMaxFloat;
        hiX[k] = hiY[k] = -kMaxFloat;
    }
    for (; i + kLanes <= end; i += kLanes) {
        for (int k = 0; k < kLanes; ++k) {
            const float x = xs[i + k];
            const float y = ys[i + k];
            loX[k] = x < loX[k] ? x : loX[k];
            hiX[k] = x > hiX[k] ? x : hiX[k];
            loY[k] = y < loY[k] ? y : loY[k];
            hiY[k] = y > hiY[k] ? y : hiY[k];
        }
    }
#endif
    for (; i < end; ++i) {
        const float x = xs[i];
        const float y = ys[i];
        loX[0] = x < loX[0] ? x : loX[0];
        hiX[0] = x > hiX[0] ? x : hiX[0];
        loY[0] = y < loY[0] ? y : loY[0];
        hiY[0] = y > hiY[0] ? y : hiY[0];
    }
    for (int k = 1; k < kLanes; ++k) {
        loX[0] = loX[k] < loX[0] ? loX[k] : loX[0];
        hiX[0] = hiX[k] > hiX[0] ? hiX[k] : hiX[0];
        loY[0] = loY[k] < loY[0] ? loY[k] : loY[0];
        hiY[0] = hiY[k] > hiY[0] ? hiY[k] : hiY[0];
    }
    return {{loX[0], loY[0]}, {hiX[0], hiY[0]}};
}

void KDTree::SplitNode(KDNode* node, int32_t cell, int depth) {
    depth_ = std::max(depth_, depth);
    SetNodeBounds(node);
    const KDBounds bounds = node->bounds;
    const eng::Vector2 size = bounds.Size();
    const int axis = size.x < size.y ? 1 : 0;
    const float pivot =
        CalculatePivot(node->start, node->end, AxisOf(bounds.min, axis), AxisOf(bounds.max, axis), axis);
    node->partitionAxis = axis;
    node->partitionCoordinate = pivot;
    const int splitIndex = Partition(node->start, node->end, pivot, axis);

    const int32_t negativeCell = kdNodesCount;
    KDNode* negative = GetFreeKDNode();
    negative->bounds = bounds;
    AxisOf(negative->bounds.max, axis) = pivot;
    negative->start = node->start;
    negative->end = splitIndex;
    KDNode* positive = GetFreeKDNode();
    positive->bounds = bounds;
    AxisOf(positive->bounds.min, axis) = pivot;
    positive->start = splitIndex;
    positive->end = node->end;
    node->negativeChild = negative;
    node->positiveChild = positive;
    // The pool may have grown while the children were taken: index the cells only now.
    // An empty cell's bounds are its cell's, not its points': it gets the empty box.
    const KDBounds box = node->Count() >= 1 ? bounds : TightBounds(node->start, node->start);
    const int32_t parent = cell == 0 ? -1 : cells_[static_cast<size_t>(cell)].parent;
    // The searches narrow the root's box by the splits only, not by the cells' own tighter boxes.
    const KDBounds region = cell == 0 ? bounds : cells_[static_cast<size_t>(cell)].region;
    KDBounds negativeRegion = region;
    AxisOf(negativeRegion.max, axis) = pivot;
    KDBounds positiveRegion = region;
    AxisOf(positiveRegion.min, axis) = pivot;
    cells_[static_cast<size_t>(cell)] = {pivot, axis, negativeCell, node->start, node->end, box, parent, region, depth};
    cells_[static_cast<size_t>(negativeCell)] = {
        0, -1, 0, negative->start, negative->end, {}, cell, negativeRegion, depth + 1};
    cells_[static_cast<size_t>(negativeCell) + 1] = {
        0, -1, 0, positive->start, positive->end, {}, cell, positiveRegion, depth + 1};

    if (ContinueSplit(negative, depth + 1)) {
        SplitNode(negative, negativeCell, depth + 1);
    } else {
        SetLeafBox(negativeCell);
    }
    if (ContinueSplit(positive, depth + 1)) {
        SplitNode(positive, negativeCell + 1, depth + 1);
    } else {
        SetLeafBox(negativeCell + 1);
    }
}

float KDTree::CalculatePivot(int start, int end, float lo, float hi, int axis) const {
    if (start >= end) {
        return kMaxFloat;
    }
    const float mid = (lo + hi) * 0.5f;
    bool negative = false;
    bool positive = false;
    const float* coord = axis == 0 ? xs_.data() : ys_.data();
    for (int i = start; i < end; ++i) {
        if (coord[i] < mid) {
            negative = true;
        } else {
            positive = true;
        }
        if (negative && positive) {
            return mid;
        }
    }
    if (negative) {
        float largest = -kMaxFloat;
        for (int i = start; i < end; ++i) {
            largest = std::max(largest, coord[i]);
        }
        return largest;
    }
    float smallest = kMaxFloat;
    for (int i = start; i < end; ++i) {
        smallest = std::min(smallest, coord[i]);
    }
    return smallest;
}

int KDTree::Partition(int start, int end, float pivot, int axis) {
    // The loops test one coordinate array and carry the other along.
    float* coord = axis == 0 ? xs_.data() : ys_.data();
    float* other = axis == 0 ? ys_.data() : xs_.data();
    int32_t* perm = permutation.data();
    // The two scans swap the k-th entry from the left that is at or above the pivot with the
    // k-th entry from the right that is below it, for as long as the first lies left of the
    // second, and stop where the entries below the pivot end. Both lists are found here without
    // a branch per entry (the scans' tests are a toss-up on every entry); a NaN coordinate, on
    // neither side of the pivot, leaves it to the scans themselves.
    int below = 0;
    int atOrAbove = 0;
    int i = start;
#if defined(__SSE2__)
    const __m128 cut = _mm_set1_ps(pivot);
    {
        // A true test is a lane of all ones, -1: subtracting the tests counts them.
        __m128i belowLanes = _mm_setzero_si128();
        __m128i aboveLanes = _mm_setzero_si128();
        for (; i + 4 <= end; i += 4) {
            const __m128 v = _mm_loadu_ps(coord + i);
            belowLanes = _mm_sub_epi32(belowLanes, _mm_castps_si128(_mm_cmplt_ps(v, cut)));
            aboveLanes = _mm_sub_epi32(aboveLanes, _mm_castps_si128(_mm_cmpge_ps(v, cut)));
        }
        below = SumLanes(belowLanes);
        atOrAbove = SumLanes(aboveLanes);
    }
#endif
    for (; i < end; ++i) {
        below += coord[i] < pivot ? 1 : 0;
        atOrAbove += coord[i] >= pivot ? 1 : 0;
    }
    if (below + atOrAbove == end - start) {
        const int split = start + below;
        int32_t* left = partitionLeft_.data();
        int32_t* right = partitionRight_.data();
        int n = 0;
        int a = start;
#if defined(__SSE2__)
        // Four entries a step: the lanes that pass, in list order, stored at once.
        for (; a + 4 <= split; a += 4) {
            const int m = _mm_movemask_ps(_mm_cmpge_ps(_mm_loadu_ps(coord + a), cut));
            const __m128i lanes = _mm_load_si128(reinterpret_cast<const __m128i*>(kPack.ascending[m]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(left + n), _mm_add_epi32(lanes, _mm_set1_epi32(a)));
            n += kPack.count[m];
        }
#endif
        for (; a < split; ++a) {
            left[n] = a;
            n += coord[a] >= pivot ? 1 : 0;
        }
        int m = 0;
        int b = end;  // entries [b, end) are done, highest first
#if defined(__SSE2__)
        for (; b - 4 >= split; b -= 4) {
            const int mask = _mm_movemask_ps(_mm_cmplt_ps(_mm_loadu_ps(coord + b - 4), cut));
            const __m128i lanes = _mm_load_si128(reinterpret_cast<const __m128i*>(kPack.descending[mask]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(right + m), _mm_add_epi32(lanes, _mm_set1_epi32(b - 4)));
            m += kPack.count[mask];
        }
#endif
        for (int r = b - 1; r >= split; --r) {
            right[m] = r;
            m += coord[r] < pivot ? 1 : 0;
        }
        for (int k = 0; k < n; ++k) {
            const int l = left[k];
            const int r = right[k];
            std::swap(perm[l], perm[r]);
            std::swap(coord[l], coord[r]);
            std::swap(other[l], other[r]);
        }
        return split;
    }
    int l = start - 1;
    int r = end;
    for (;;) {
        do {
            ++l;
        } while (l < r && coord[l] < pivot);
        do {
            --r;
        } while (l < r && coord[r] >= pivot);
        if (l >= r) {
            return l;
        }
        std::swap(perm[l], perm[r]);
        std::swap(coord[l], coord[r]);
        std::swap(other[l], other[r]);
    }
}

void KDTree::SetLeafBox(int32_t cell) {
    // An empty box (lower corner above the upper one) for an empty leaf: every query skips it.
    Cell& c = cells_[static_cast<size_t>(cell)];
    c.box = TightBounds(c.start, c.end);
}

bool KDTree::ContinueSplit(const KDNode* node, int depth) const {
    const eng::Vector2 size = node->bounds.Size();
    return size.x > 0.5f && size.y > 0.5f && node->Count() > maxPointsPerLeafNode && depth < kMaxDepth;
}

}  // namespace wendle
