// The KD-tree queries: the heap-ordered walk of the nearest searches and the breadth-first walk
// of the radius searches.
#include "battle/spatial/KDQuery.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>
#include <typeinfo>

#include "battle/spatial/detail/KDBlockScan.h"
#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeFilter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wendle {

using namespace kd_scan;

namespace {

constexpr int kDepthFirstStack = 256;  // above the build's depth cap
// The radius walk's order keys hold a leaf's depth above its path's turns, one bit a level.
constexpr int kKeyDepthShift = 58;
constexpr int kMaxKeyedDepth = 57;

/// The filter's own test, through its virtual slot. A filter may count or remember what it is
/// asked, so it is asked in the walks' order and only about what they would ask.
struct FilterAccept {
    static constexpr bool kBlockwise = false;
    static constexpr bool kPure = false;
    Filter* filter;
    bool operator()(int index) const { return filter->OnFilter(index); }
};

/// What the battle's filter answers with the common checker, worked out in place: the same
/// three tests, joined without a branch (each is a toss-up from unit to unit). It depends on
/// the unit only, so it may be asked in any order.
struct CommonAccept {
    static constexpr bool kBlockwise = false;
    static constexpr bool kPure = true;
    bool takeWalls;
    bool takeCalm;  // units that are not aggressive
    int toLandAir;
    const kd::Node* nodes;
    CommonAccept(const KDFilter_Common& checker, const kd::Node* searched)
        : takeWalls(!checker.ignoreWall),
          takeCalm(!checker.mustBeAggressive),
          toLandAir(checker.toLandAir),
          nodes(searched) {}
    bool operator()(int index) const {
        const kd::Node& node = nodes[index];
        return (takeWalls | !kd_detail::IsWall(node)) & (takeCalm | node.aggressive) &
               kd_detail::LandAirMatches(node, toLandAir);
    }
};

/// What the battle's filter answers with a doctor's checker, asked in place: it depends on the
/// unit only, so it may be asked in any order.
struct DoctorAccept {
    static constexpr bool kBlockwise = false;
    static constexpr bool kPure = true;
    const KDFilter_Doctor* checker;
    const kd::Node* nodes;
    bool operator()(int index) const { return checker->KDFilter_Doctor::Check(nodes[index]); }
};

}  // namespace

KDQuery::KDQuery(Filter& f, int queryNodesContainersInitialSize)
    : filter(&f),
      treeFilter_(dynamic_cast<KDTreeFilter*>(&f)),
      queueArray(static_cast<size_t>(queryNodesContainersInitialSize > 0 ? queryNodesContainersInitialSize : 1)),
      heapKeys_(queueArray.size() + 1),
      heapCells_(queueArray.size() + 1) {}

template <class Run>
decltype(auto) KDQuery::WithAccept(Run run) {
    if (treeFilter_ && treeFilter_->checker && typeid(*treeFilter_->checker) == typeid(KDFilter_Common)) {
        return run(
            CommonAccept(*static_cast<const KDFilter_Common*>(treeFilter_->checker), treeFilter_->SearchedNodes()));
    }
    if (treeFilter_ && treeFilter_->checker && typeid(*treeFilter_->checker) == typeid(KDFilter_Doctor)) {
        return run(
            DoctorAccept{static_cast<const KDFilter_Doctor*>(treeFilter_->checker), treeFilter_->SearchedNodes()});
    }
    return run(FilterAccept{filter});
}

void KDQuery::Reset(const KDTree& tree) {
    count = 0;
    queryIndex = 0;
    heapCount_ = 0;
    // A walk queues each cell at most once: room for all of them up front spares every push
    // its test, and the room only ever grows (doubling, as it always has).
    const size_t cells = static_cast<size_t>(tree.NodesInUse());
    if (queueArray.size() < cells) {
        size_t size = queueArray.size();
        while (size < cells) {
            size *= 2;
        }
        queueArray.resize(size);
    }
    if (heapKeys_.size() < cells + 1) {
        size_t size = heapKeys_.size();
        while (size < cells + 1) {
            size *= 2;
        }
        heapKeys_.resize(size);
        heapCells_.resize(size);
    }
}

inline void KDQuery::PushToQueue(int32_t cell, eng::Vector2 tempClosestPoint) {
    queueArray[static_cast<size_t>(count)] = {cell, tempClosestPoint};
    ++count;
}

inline void KDQuery::PushToHeap(int32_t cell, eng::Vector2 tempClosestPoint, eng::Vector2 queryPosition) {
    const float key = SqrDistance(queryPosition, tempClosestPoint);
    float* keys = heapKeys_.data();
    Waiting* cells = heapCells_.data();
    // Rising past every strictly larger parent only, as the managed min-heap does.
    int i = ++heapCount_;
    while (i > 1 && keys[i / 2] > key) {
        keys[i] = keys[i / 2];
        cells[i] = cells[i / 2];
        i /= 2;
    }
    keys[i] = key;
    cells[i] = {cell, tempClosestPoint};
}

KDQuery::Waiting KDQuery::PopFromHeap() {
    float* keys = heapKeys_.data();
    Waiting* cells = heapCells_.data();
    const Waiting top = cells[1];
    const int n = --heapCount_;
    if (n == 0) {
        return top;
    }
    // The last entry sinks from the top by the managed min-heap's rules: past a left child
    // smaller than it (or the right one when that is smaller still), else past a smaller right
    // child; a lone left child at the bottom is passed when smaller.
    const float key = keys[n + 1];
    const Waiting moving = cells[n + 1];
    int i = 1;
    for (;;) {
        const int l = 2 * i;
        const int r = l + 1;
        int next;
        if (r <= n) {
            if (key > keys[l]) {
                next = keys[l] > keys[r] ? r : l;
            } else if (key > keys[r]) {
                next = r;
            } else {
                break;
            }
        } else if (l <= n && key > keys[l]) {
            next = l;
        } else {
            break;
        }
        keys[i] = keys[next];
        cells[i] = cells[next];
        i = next;
    }
    keys[i] = key;
    cells[i] = moving;
    return top;
}

namespace {

/// The rows of a grid around a query, each over the columns within a reach of it. A row's points
/// lie no nearer on y than the row's nominal edge, less the slack of the rounding that placed
/// them, so a row whose edge is beyond the reach holds none.
struct GridRows {
    const KDTree::Grid& g;
    double px, py;
    int32_t cy;
    double slack;

    GridRows(const KDTree::Grid& grid, eng::Vector2 p)
        : g(grid),
          px(static_cast<double>(p.x)),
          py(static_cast<double>(p.y)),
          cy(grid.Cell(static_cast<double>(p.y), grid.originY, grid.height)),
          slack(grid.rowSlack + 1e-9 * std::abs(py)) {}

    /// The gap on y from the query to row `r`'s nearest edge, a little less (0 on its own row).
    [[nodiscard]] double Gap(int32_t r) const {
        if (r == cy) {
            return 0;
        }
        return (r > cy ? g.originY + r * g.side - py : py - (g.originY + (r + 1) * g.side)) - slack;
    }
    /// The grid entries [from, to) of row `r` within reach `q`; false when the row is beyond it.
    bool Stretch(int32_t r, double q, int32_t& from, int32_t& to) const {
        const double gap = Gap(r);
        if (gap > q) {
            return false;
        }
        // Narrowing a row to the reach's chord saves fewer points than its square root costs.
        const int32_t row = r * g.width;
        from = g.start[static_cast<size_t>(row + g.Cell(px - q, g.originX, g.width))];
        to = g.start[static_cast<size_t>(row + g.Cell(px + q, g.originX, g.width) + 1)];
        return true;
    }
};

/// The point of the far side's cell nearest to the query: `tcp` moved onto the split line.
inline eng::Vector2 Projected(const KDTree::Cell& cell, eng::Vector2 tcp) {
    return cell.axis == 0 ? eng::Vector2{cell.coord, tcp.y} : eng::Vector2{tcp.x, cell.coord};
}

}  // namespace

template <class Visit, class Best>
void KDQuery::WalkHeap(const KDTree& tree, eng::Vector2 p, Visit visit, Best best) {
    Reset(tree);
    const KDTree::Cell* cells = tree.Cells();
    PushToHeap(0, tree.RootNode()->bounds.ClosestPoint(p), p);
    const float* xs = tree.OrderedX();
    const float* ys = tree.OrderedY();
    const int32_t* permutation = tree.Permutation().data();
    while (heapCount_ > 0) {
        // Entries leave the heap nearest first and the cut only shrinks, so once the nearest
        // waiting entry is beyond the cut every other one is too: each would be skipped.
        if (heapKeys_[1] > best()) {
            break;
        }
        const Waiting q = PopFromHeap();
        const KDTree::Cell& cell = cells[q.cell];
        if (cell.axis >= 0) {
            const eng::Vector2 tcp = q.tempClosestPoint;
            const bool nearIsNegative = (cell.axis == 0 ? tcp.x : tcp.y) - cell.coord < 0;
            const int32_t nearCell = nearIsNegative ? cell.child : cell.child + 1;
            const int32_t farCell = nearIsNegative ? cell.child + 1 : cell.child;
            PushToHeap(nearCell, tcp, p);
            if (cells[farCell].end > cells[farCell].start) {
                PushToHeap(farCell, Projected(cell, tcp), p);
            }
        } else {
            ScanLeaf(cell, p, xs, ys, permutation, visit, best);
        }
    }
}

uint64_t KDQuery::WalkOrderKey(const KDTree& tree, int32_t leaf, eng::Vector2 p) {
    // At each cell on the way the walk's point is `p` clamped into the cell's region, so each
    // turn is worked out on its own, from the leaf up: the deepest turn is the lowest bit.
    const KDTree::Cell* cells = tree.Cells();
    uint64_t turns = 0;
    int depth = 0;
    for (int32_t c = leaf; cells[c].parent >= 0; c = cells[c].parent) {
        const KDTree::Cell& up = cells[cells[c].parent];
        const eng::Vector2 tcp = up.region.ClosestPoint(p);
        const int32_t nearCell = (up.axis == 0 ? tcp.x : tcp.y) - up.coord < 0 ? up.child : up.child + 1;
        turns |= static_cast<uint64_t>(c != nearCell) << depth;
        ++depth;
    }
    return (static_cast<uint64_t>(depth) << kKeyDepthShift) | turns;
}

namespace {

/// 1 when the radius walk's hit on point `index` is to be emitted: an emitter whose test
/// depends on the unit only (`Selects`) keeps just the accepted hits, which spares it their
/// order; any other emitter gets every hit and tests them in the walk's order itself.
template <bool Selects, class Emit>
inline uint32_t Takes(Emit& emit, int32_t index) {
    if constexpr (Selects) {
        return emit.Keeps(index) ? 1u : 0u;
    } else {
        (void)emit;
        (void)index;
        return 1u;
    }
}

}  // namespace

template <bool WithDistances, bool Selects, class Emit>
int32_t KDQuery::GridRadius(const KDTree& tree, eng::Vector2 p, float radiusSq, Emit& emit) {
    const KDTree::Grid& g = tree.PointGrid();
    if (!g.usable || !std::isfinite(p.x) || !std::isfinite(p.y) || tree.Depth() + 1 > kMaxKeyedDepth ||
        !tree.MakePaths()) {
        return -1;
    }
    if (!(radiusSq >= 0)) {
        emit.Begin(0);
        return 0;  // no distance is within a negative (or NaN) radius
    }
    const size_t count = static_cast<size_t>(tree.Count());
    const size_t cellCount = static_cast<size_t>(tree.NodesInUse());
    if (hits_.size() < count) {
        hits_.resize(count);
        hitDistances_.resize(count);
        within_.resize(count + kGridBlock);  // a grid entry is listed at most once, a block's list written whole
    }
    if (leafKeys_.size() < cellCount) {
        leafKeys_.resize(cellCount);
        leafStamps_.resize(cellCount);
        leafBits_.resize(cellCount);  // new words are empty, as every search leaves the old ones
        met_.resize(cellCount + 1);   // one past the leaves: a hit writes its leaf before it counts
    }
    const float* xs = g.xs.data();
    const float* ys = g.ys.data();
    const int32_t* starts = g.start.data();
    const int32_t* indexes = g.index.data();
    const int32_t width = g.width;
    const double px = static_cast<double>(p.x);
    const double py = static_cast<double>(p.y);
    const double q = radiusReach_.Of(radiusSq);
    const int32_t r0 = g.Cell(py - q, g.originY, g.height);
    const int32_t r1 = g.Cell(py + q, g.originY, g.height);
    const int32_t c0 = g.Cell(px - q, g.originX, width);
    const int32_t c1 = g.Cell(px + q, g.originX, width);
    float d[kBlock];
    // Every grid entry within the radius, in grid order, with its distance squared.
    const auto eachWithin = [&](auto&& onHit) __attribute__((always_inline)) {
        for (int32_t r = r0; r <= r1; ++r) {
            const int32_t to = starts[r * width + c1 + 1];
            for (int32_t i = starts[r * width + c0]; i < to; i += kGridBlock) {
                uint32_t mask = BlockWithin<kGridBlock>(p, xs, ys, i, to, radiusSq, d);
                while (mask != 0) {
                    const int j = std::countr_zero(mask);
                    mask &= mask - 1;
                    onHit(i + j, d[j]);
                }
            }
        }
    };
    if (g.slotted) {
        // No leaf holds more than a word's bits: a leaf's hits are bits of its word, which
        // gives them in the leaf's order without sorting them. A word is empty between searches.
        const int32_t* slots = g.slot.data();
        uint64_t* bits = leafBits_.data();
        int32_t* met = met_.data();
        size_t leaves = 0;
        int32_t n = 0;
        const auto hit = [&](int32_t e) __attribute__((always_inline)) {
            const int32_t s = slots[e];
            const uint32_t take = Takes<Selects>(emit, indexes[e]);
            const int32_t leaf = s >> KDTree::kSlotShift;
            uint64_t& word = bits[leaf];
            met[leaves] = leaf;
            leaves += (word == 0 ? 1u : 0u) & take;
            word |= uint64_t{take} << (s & KDTree::kSlotMask);
            n += static_cast<int32_t>(take);
        };
        if constexpr (WithDistances) {
            eachWithin([&](int32_t e, float dist) {
                hit(e);
                hitDistances_[static_cast<size_t>(g.position[static_cast<size_t>(e)])] = dist;
            });
        } else {
            // The entries within the radius are listed first, a block at a time, then taken in
            // the same order: one loop of known length instead of a branch per hit.
            int32_t* within = within_.data();
            int32_t listed = 0;
            for (int32_t r = r0; r <= r1; ++r) {
                const int32_t from = starts[r * width + c0];
                const int32_t to = starts[r * width + c1 + 1];
                // A row's stretch mostly fills one block or two: both are scanned whatever it
                // holds (the lanes past its end read the next rows or the arrays' padding and
                // count for nothing), which spares a loop whose length is a toss-up.
                for (int32_t i = from; i < from + 2 * kGridBlock; i += kGridBlock) {
                    const uint32_t mask = BlockWithin<kGridBlock, false>(p, xs, ys, i, to, radiusSq, d);
                    listed += ListLanes(mask, i, within + listed);
                }
                for (int32_t i = from + 2 * kGridBlock; i < to; i += kGridBlock) {
                    const uint32_t mask = BlockWithin<kGridBlock, false>(p, xs, ys, i, to, radiusSq, d);
                    listed += ListLanes(mask, i, within + listed);
                }
            }
            for (int32_t k = 0; k < listed; ++k) {
                hit(within[k]);
            }
        }
        // The walk's order of the leaves, by insertion: the shallower leaf comes first; of two
        // as deep, the one on the near side where their paths part, which their paths' sides
        // tell at once (no climb up the cells to the split they part at).
        const float coords[2] = {p.x, p.y};
        // No branch in it: which of two leaves comes first is a toss-up.
        const KDTree::LeafPath* paths = tree.LeafPaths();
        const KDTree::PathStep* steps = tree.PathSteps();
        const auto before = [&](int32_t a, int32_t b) {
            const KDTree::LeafPath& pathA = paths[a];
            const KDTree::LeafPath& pathB = paths[b];
            const int32_t depthA = pathA.Depth();
            const int32_t depthB = pathB.Depth();
            // Read within a's path for leaves of different depths too, where the depths decide.
            // (Paths that differ in their depths alone part below every side, past a's depth.)
            const int level = std::min(std::countl_zero(pathA.sides ^ pathB.sides), depthA - 1);
            const KDTree::PathStep& split = steps[pathA.steps + level];
            // As the walk picks its near child: the query clamped into the split cell (finite,
            // so the clamp is a maximum and a minimum).
            const float clamped = std::min(std::max(coords[split.axis], split.lo), split.hi);
            const bool nearSide = (split.positive != 0) == !(clamped - split.coord < 0);
            return (depthA < depthB) | ((depthA == depthB) & nearSide);
        };
        if (leaves == 2) {
            // Two leaves, the case met most: swapped or not without a branch.
            const int32_t a = met[0];
            const int32_t b = met[1];
            const bool swap = before(b, a);
            met[0] = swap ? b : a;
            met[1] = swap ? a : b;
        } else {
            for (size_t k = 1; k < leaves; ++k) {
                const int32_t moving = met[k];
                size_t at = k;
                for (; at > 0 && before(moving, met[at - 1]); --at) {
                    met[at] = met[at - 1];
                }
                met[at] = moving;
            }
        }
        emit.Begin(n);
        for (size_t k = 0; k < leaves; ++k) {
            const int32_t leaf = met[k];
            const int32_t start = paths[leaf].start;
            uint64_t word = bits[leaf];
            bits[leaf] = 0;
            for (; word != 0; word &= word - 1) {
                const int32_t pos = start + std::countr_zero(word);
                emit(pos, WithDistances ? hitDistances_[static_cast<size_t>(pos)] : 0.0f);
            }
        }
        return n;
    }
    // Larger leaves: each hit carries its leaf's walk-order key, worked out once per leaf met.
    if (++stamp_ == 0) {  // wrapped: an old stamp could look current
        std::fill(leafStamps_.begin(), leafStamps_.end(), 0u);
        stamp_ = 1;
    }
    const int32_t* positions = g.position.data();
    const int32_t* leafOf = tree.LeafOf();
    size_t n = 0;
    eachWithin([&](int32_t e, float dist) {
        const int32_t pos = positions[e];
        const auto l = static_cast<size_t>(leafOf[pos]);
        if (leafStamps_[l] != stamp_) {
            leafStamps_[l] = stamp_;
            leafKeys_[l] = WalkOrderKey(tree, leafOf[pos], p);
        }
        hits_[n] = {leafKeys_[l], pos, dist};
        n += Takes<Selects>(emit, indexes[e]);
    });
    std::sort(hits_.begin(), hits_.begin() + static_cast<std::ptrdiff_t>(n),
              [](const Hit& a, const Hit& b) { return a.key != b.key ? a.key < b.key : a.pos < b.pos; });
    emit.Begin(static_cast<int32_t>(n));
    for (size_t k = 0; k < n; ++k) {
        emit(hits_[k].pos, hits_[k].d);
    }
    return static_cast<int32_t>(n);
}

template <class Visit>
void KDQuery::WalkRadius(const KDTree& tree, eng::Vector2 p, float radiusSq, Visit visit) {
    struct {
        const int32_t* permutation;
        Visit& visit;
        void Begin(int32_t) {}
        void operator()(int32_t pos, float d) { visit(permutation[pos], d); }
    } emit{tree.Permutation().data(), visit};
    if (GridRadius<true>(tree, p, radiusSq, emit) >= 0) {
        return;
    }
    Reset(tree);
    const KDTree::Cell* cells = tree.Cells();
    PushToQueue(0, tree.RootNode()->bounds.ClosestPoint(p));
    const float* xs = tree.OrderedX();
    const float* ys = tree.OrderedY();
    const int32_t* permutation = tree.Permutation().data();
    const auto limit = [radiusSq] { return radiusSq; };
    while (LeftToProcess() > 0) {
        const Waiting q = queueArray[static_cast<size_t>(queryIndex)];
        ++queryIndex;
        const KDTree::Cell& cell = cells[q.cell];
        if (cell.axis >= 0) {
            // Coordinates and children are picked by index, not by branches: near and far are
            // a toss-up from cell to cell.
            const eng::Vector2 tcp = q.tempClosestPoint;
            float projectedAxes[2] = {tcp.x, tcp.y};
            const int32_t nearOffset = projectedAxes[cell.axis] - cell.coord < 0 ? 0 : 1;  // 0: negative
            const int32_t nearCell = cell.child + nearOffset;
            const int32_t farCell = cell.child + (1 - nearOffset);
            projectedAxes[cell.axis] = cell.coord;
            const eng::Vector2 projected{projectedAxes[0], projectedAxes[1]};
            // A cell whose tight box lies beyond the radius holds no point to visit; leaving
            // it out keeps the order of every other cell, which the walk takes level by level
            // and, within a level, by its parents' order, the near child first.
            if (BoxDistance(cells[nearCell].box, p) <= radiusSq) {
                PushToQueue(nearCell, tcp);
            }
            // The far cell's tight box lies inside its region, whose nearest point is
            // `projected`: a box within the radius has that point within it too, so the box
            // test alone decides.
            if (cells[farCell].end > cells[farCell].start && BoxDistance(cells[farCell].box, p) <= radiusSq) {
                PushToQueue(farCell, projected);
            }
        } else {
            // Every queued cell but the root passed the box test; a root leaf beyond the
            // radius only finds nothing.
            ScanLeaf<true>(cell, p, xs, ys, permutation, visit, limit);
        }
    }
}

template <bool LaterWins>
bool KDQuery::DepthFirstNearest(const KDTree& tree, eng::Vector2 p, float radiusSq, int& result) {
    const KDTree::Cell* cells = tree.Cells();
    const float* xs = tree.OrderedX();
    const float* ys = tree.OrderedY();
    const int32_t* permutation = tree.Permutation().data();
    // Each level leaves at most its far child waiting, and no tree is deeper than its build's
    // cap, so the stack never holds more than this. An entry keeps its box's distance.
    struct Pending {
        int32_t cell;
        float distance;
    };
    Pending stack[kDepthFirstStack];
    int top = 0;
    stack[top++] = {0, BoxDistance(cells[0].box, p)};
    float best = kInfinity;
    int32_t bestLeaf = -1;
    bool tie = false;
    result = -1;
    const auto bound = [&] { return result < 0 ? radiusSq : best; };
    float d[kBlock];
    while (top > 0) {
        const Pending pending = stack[--top];
        if (pending.distance > bound()) {
            continue;
        }
        const KDTree::Cell& cell = cells[pending.cell];
        if (cell.axis >= 0) {
            // The nearer box is taken first; a box beyond the cut is never put on the stack.
            // (The choice is made by index, not by a branch: which box is nearer is a toss-up.)
            const float distances[2] = {BoxDistance(cells[cell.child].box, p),
                                        BoxDistance(cells[cell.child + 1].box, p)};
            const float cut = bound();
            const int32_t near = distances[0] <= distances[1] ? 0 : 1;
            const Pending first{cell.child + near, distances[near]};
            const Pending second{cell.child + (1 - near), distances[1 - near]};
            if (second.distance <= cut) {
                stack[top++] = second;
            }
            if (first.distance <= cut) {
                stack[top++] = first;
            }
            continue;
        }
        const int32_t c = pending.cell;
        for (int32_t i = cell.start; i < cell.end; i += kBlock) {
            uint32_t mask = BlockWithin(p, xs, ys, i, cell.end, bound(), d);
            while (mask != 0) {
                const int j = std::countr_zero(mask);
                mask &= mask - 1;
                const float dist = d[j];
                const int index = permutation[i + j];
                if (result < 0 || dist < best) {
                    if (filter->OnFilter(index)) {
                        result = index;
                        best = dist;
                        bestLeaf = c;
                        mask &= BlockMaskWithin(d, best);  // the rest of the block against the new cut
                    }
                } else if (dist == best && (bestLeaf != c || LaterWins) && filter->OnFilter(index)) {
                    if (bestLeaf != c) {
                        tie = true;
                    } else {
                        result = index;  // of equals in one leaf, the later one
                    }
                }
            }
        }
    }
    // An infinite distance compares equal to the walks' starting cut; leave such cases to them.
    return !tie && !(result >= 0 && best == kInfinity);
}

template <bool LaterWins, class Accept>
bool KDQuery::GridNearest(const KDTree& tree, eng::Vector2 p, float limit, int& result, Accept accept) {
    const KDTree::Grid& g = tree.PointGrid();
    if (!g.usable || !std::isfinite(p.x) || !std::isfinite(p.y)) {
        return false;
    }
    result = -1;
    if (!(limit >= 0)) {
        return true;  // no distance is within a negative (or NaN) limit
    }
    const float* xs = g.xs.data();
    const float* ys = g.ys.data();
    const int32_t* positions = g.position.data();
    const int32_t* indexes = g.index.data();
    const int32_t* starts = g.start.data();
    const int32_t* leafOf = tree.LeafOf();
    bool found = false;
    float best = limit;  // the cut: the limit until a point is found, then its distance
    int32_t bestPos = -1;
    int32_t bestIndex = -1;
    bool tie = false;  // equally near accepted points in different leaves
    float d[kBlock];
    // A stretch scanned twice changes nothing: its points were weighed against a cut no
    // smaller than the one they meet again.
    // Inlined where it is used, so the search's running state stays in registers.
    const auto scan = [&](int32_t from, int32_t to) __attribute__((always_inline)) {
        for (int32_t i = from; i < to; i += kGridBlock) {
            uint32_t mask = BlockWithin<kGridBlock>(p, xs, ys, i, to, best, d);
            if constexpr (Accept::kBlockwise) {
                mask &= accept.Block(i);
            }
            const auto ok = [&](int32_t e) {
                if constexpr (Accept::kBlockwise) {
                    return true;  // the block's test has already left out the others
                } else {
                    return accept(indexes[e]);
                }
            };
            while (mask != 0) {
                const int j = std::countr_zero(mask);
                mask &= mask - 1;
                const float dist = d[j];
                if (!found || dist < best) {
                    if (ok(i + j)) {
                        found = true;
                        best = dist;
                        bestPos = positions[i + j];
                        bestIndex = indexes[i + j];
                        tie = false;
                        mask &= BlockMaskWithin<kGridBlock>(d, best);
                    }
                } else if (const int32_t pos = positions[i + j]; pos != bestPos && ok(i + j)) {
                    // Equally near: within one leaf the walks' order is the leaf's order.
                    if (leafOf[pos] != leafOf[bestPos]) {
                        tie = true;
                    } else if (LaterWins ? pos > bestPos : pos < bestPos) {
                        bestPos = pos;
                        bestIndex = indexes[i + j];
                    }
                }
            }
        }
    };
    const int32_t width = g.width;
    const int32_t height = g.height;
    const double px = static_cast<double>(p.x);
    const double py = static_cast<double>(p.y);
    const int32_t cx = g.Cell(px, g.originX, width);
    const int32_t cy = g.Cell(py, g.originY, height);
    // A little more than the cut's square root: a point whose rounded distance is within the cut
    // lies within this reach of `p`, so its column (and row) lies between those of the reach's
    // ends (the cells are found by one monotonic rounding). Worked out again only when the cut
    // has moved.
    // The limit's own reach comes from the query's record of the last limit asked.
    float reachOf = best;
    double reachNow = best < kInfinity ? radiusReach_.Of(best) : std::numeric_limits<double>::infinity();
    const auto reach = [&] {
        if (best != reachOf) {
            reachOf = best;
            reachNow = std::sqrt(static_cast<double>(best)) * (1 + 1e-6) + 1e-20;
        }
        return reachNow;
    };
    // With no cut yet, the query's cell and its neighbours give a near one first; when the cut's
    // reach then stays inside them no other cell can hold a nearer point. Otherwise the rows
    // below leave out what they scanned. (Under a limit the rows alone do less: the first one
    // mostly gives a cut that keeps the others short.)
    const bool first = !(best < kInfinity);
    const int32_t a0 = std::max(cx - 1, 0);
    const int32_t a1 = std::min(cx + 1, width - 1);
    const int32_t b0 = first ? std::max(cy - 1, 0) : 0;
    const int32_t b1 = first ? std::min(cy + 1, height - 1) : -1;
    for (int32_t r = b0; r <= b1; ++r) {
        scan(starts[r * width + a0], starts[r * width + a1 + 1]);
    }
    bool inside = false;
    if (first) {
        const double q = reach();
        inside = g.Cell(px - q, g.originX, width) >= a0 && g.Cell(px + q, g.originX, width) <= a1 &&
                 g.Cell(py - q, g.originY, height) >= b0 && g.Cell(py + q, g.originY, height) <= b1;
    }
    // Rows outward from the query's; once both next rows are beyond the reach, every later one is.
    const GridRows rows(g, p);
    const auto rowsOut = [&](auto skipsBlock) {
        const auto row = [&](int32_t r) __attribute__((always_inline)) {
            int32_t from = 0;
            int32_t to = 0;
            if (!rows.Stretch(r, reach(), from, to)) {
                return false;
            }
            if (decltype(skipsBlock)::value && r >= b0 && r <= b1) {
                const int32_t skipFrom = starts[r * width + a0];
                const int32_t skipTo = starts[r * width + a1 + 1];
                scan(from, std::min(to, skipFrom));
                scan(std::max(from, skipTo), to);
            } else {
                scan(from, to);
            }
            return true;
        };
        (void)row(cy);
        for (int32_t k = 1;; ++k) {
            bool more = false;
            if (cy + k < height) {
                more |= row(cy + k);
            }
            if (cy - k >= 0) {
                more |= row(cy - k);
            }
            if (!more) {
                break;
            }
        }
    };
    if (!first) {
        rowsOut(std::false_type{});
    } else if (!inside) {
        rowsOut(std::true_type{});
    }
    if (tie || (found && best == kInfinity)) {
        return false;  // only the walks' own order can choose, or an infinite distance
    }
    result = found ? bestIndex : -1;
    return true;
}

int KDQuery::ClosestPoint(const KDTree& tree, eng::Vector2 p) {
    if (tree.Count() == 0 || !tree.RootNode()) {
        return -1;
    }
    // Only the order of the leaves decides between equally near points in different leaves;
    // without such a tie any walk that finds the nearest gives the answer, and the quickest
    // goes depth first over the tight boxes.
    int found = -1;
    if (WithAccept([&](auto accept) { return GridNearest<true>(tree, p, kInfinity, found, accept); }) ||
        DepthFirstNearest<true>(tree, p, kInfinity, found)) {
        return found;
    }
    float best = kInfinity;
    int result = -1;
    WalkHeap(
        tree, p,
        [&](int index, float d) {
            if (d <= best && filter->OnFilter(index)) {
                result = index;
                best = d;
            }
        },
        [&] { return best; });
    return result;
}

void KDQuery::KNearest(const KDTree& tree, eng::Vector2 p, int k, std::vector<int>& resultIndices,
                       std::vector<float>& resultDistances) {
    if (k <= 0 || tree.Count() == 0 || !tree.RootNode()) {
        return;
    }
    std::unique_ptr<KSmallestHeap<int>>& slot = _heaps[k];
    if (!slot) {
        slot = std::make_unique<KSmallestHeap<int>>(k);
    }
    KSmallestHeap<int>& heap = *slot;
    heap.Clear();
    float best = kInfinity;
    WalkHeap(
        tree, p,
        [&](int index, float d) {
            if (d <= best) {
                heap.PushObj(index, d);
                if (heap.Full()) {
                    best = heap.HeadValue();
                }
            }
        },
        [&] { return best; });
    heap.FlushResult(resultIndices, &resultDistances);
}

int KDQuery::RadiusClosest(const KDTree& tree, eng::Vector2 p, float radiusSq, KDTagTest test) {
    if (tree.Count() == 0 || !tree.RootNode()) {
        return -1;
    }
    int found = -1;
    if (tree.PointGrid().tagged &&
        (WindowNearest(tree.PointGrid(), p, radiusSq, test, tree.PointGrid().PassingXs(test), limitReach_, found) ||
         GridNearest<false>(tree, p, radiusSq, found, TagAccept{tree.PointGrid().tags.data(), test}))) {
        return found;
    }
    return RadiusClosest(tree, p, radiusSq);  // through the filter, which gives the same answer
}

void KDQuery::RadiusClosest(const KDTree& tree, std::span<const KDTagSearch> searches, std::span<int> results) {
    if (tree.Count() == 0 || !tree.RootNode()) {
        std::fill(results.begin(), results.end(), -1);
        return;
    }
    const KDTree::Grid& g = tree.PointGrid();
    if (!g.tagged) {
        std::fill(results.begin(), results.end(), kUnsettled);
        return;
    }
    const float* passing = nullptr;
    for (size_t k = 0; k < searches.size(); ++k) {
        const KDTagSearch& s = searches[k];
        if (k == 0 || s.test.reject != searches[k - 1].test.reject || s.test.want != searches[k - 1].test.want) {
            passing = g.PassingXs(s.test);
        }
        int found = -1;
        results[k] = WindowNearest(g, s.p, s.radiusSq, s.test, passing, limitReach_, found) ? found : kUnsettled;
    }
}

int KDQuery::ClosestPoint(const KDTree& tree, eng::Vector2 p, KDTagTest test) {
    if (tree.Count() == 0 || !tree.RootNode()) {
        return -1;
    }
    int found = -1;
    if (tree.PointGrid().tagged &&
        GridNearest<true>(tree, p, kInfinity, found, TagAccept{tree.PointGrid().tags.data(), test})) {
        return found;
    }
    return ClosestPoint(tree, p);
}

int KDQuery::RadiusClosest(const KDTree& tree, eng::Vector2 p, float radiusSq) {
    if (tree.Count() == 0 || !tree.RootNode()) {
        return -1;
    }
    int found = -1;
    if (WithAccept([&](auto accept) { return GridNearest<false>(tree, p, radiusSq, found, accept); }) ||
        DepthFirstNearest<false>(tree, p, radiusSq, found)) {
        return found;  // as for the nearest point: no tie between leaves, one answer
    }
    float best = kInfinity;
    int result = -1;
    WalkRadius(tree, p, radiusSq, [&](int index, float d) {
        if (d < best && filter->OnFilter(index)) {
            result = index;
            best = d;
        }
    });
    return result;
}

void KDQuery::Radius(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& resultIndices) {
    resultIndices.clear();
    if (tree.Count() == 0 || !tree.RootNode()) {
        return;
    }
    WithAccept([&](auto accept) {
        // A test that depends on the unit only is left to the grid, which then emits the
        // accepted hits alone; otherwise every hit is written and only the accepted ones kept.
        // Either way no branch on the filter.
        using Accept = decltype(accept);
        constexpr bool kSelects = Accept::kPure;
        struct {
            const int32_t* permutation;
            Accept& check;
            std::vector<int>& out;
            int* at = nullptr;
            size_t kept = 0;
            bool Keeps(int index) const { return check(index); }
            // Written through a pointer, not appended: an append reads the list's end back
            // from memory after every hit's store.
            void Begin(int32_t n) {
                out.resize(static_cast<size_t>(n));  // every hit (all kept, when selected)
                at = out.data();
            }
            void operator()(int32_t pos, float) {
                const int index = permutation[pos];
                at[kept] = index;
                if constexpr (kSelects) {
                    ++kept;
                } else {
                    kept += check(index) ? 1 : 0;
                }
            }
        } emit{tree.Permutation().data(), accept, resultIndices};
        if (GridRadius<false, kSelects>(tree, p, radiusSq, emit) >= 0) {
            if constexpr (!kSelects) {
                resultIndices.resize(emit.kept);
            }
            return;
        }
        WalkRadius(tree, p, radiusSq, [&](int index, float) {
            if (accept(index)) {
                resultIndices.push_back(index);
            }
        });
    });
}

void KDQuery::RadiusPriority(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& highPriorities,
                             std::vector<int>& lowPriorities) {
    highPriorities.clear();
    lowPriorities.clear();
    if (tree.Count() == 0 || !tree.RootNode()) {
        return;
    }
    WithAccept([&](auto accept) {
        WalkRadius(tree, p, radiusSq, [&](int index, float) {
            if (accept(index)) {
                (filter->GetPriority(index) == 0 ? highPriorities : lowPriorities).push_back(index);
            }
        });
    });
}

void KDQuery::RadiusOnlyAir(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& resultIndices) {
    resultIndices.clear();
    if (tree.Count() == 0 || !tree.RootNode()) {
        return;
    }
    WithAccept([&](auto accept) {
        WalkRadius(tree, p, radiusSq, [&](int index, float) {
            if (filter->IsAir(index) && accept(index)) {
                resultIndices.push_back(index);
            }
        });
    });
}

void KDQuery::RadiusOnlyLand(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& resultIndices) {
    resultIndices.clear();
    if (tree.Count() == 0 || !tree.RootNode()) {
        return;
    }
    WithAccept([&](auto accept) {
        WalkRadius(tree, p, radiusSq, [&](int index, float) {
            if (!filter->IsAir(index) && accept(index)) {
                resultIndices.push_back(index);
            }
        });
    });
}

}  // namespace wendle
