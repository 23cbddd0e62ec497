// Nearest, k-nearest and radius questions about a KD tree, on reused queue records and heaps.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "battle/spatial/Filter.h"
#include "battle/spatial/KDTree.h"
#include "ecs/core/KSmallestHeap.h"

namespace wendle {

class KDTreeFilter;

/// A cell waiting in a query: its node, the nearest point of it worked out so far, and (in the
/// heap) that point's squared distance from the query position.
struct KDQueryNode {
    const KDNode* node = nullptr;
    eng::Vector2 tempClosestPoint;
    float distance = 0;
};

/// The reach of a squared distance limit on either axis: a point whose rounded squared distance
/// from a query is within the limit lies no farther from it than that. The last one worked out
/// is kept, as the searches of a step mostly share their limit and the square root is a long wait.
struct KDLimitReach {
    float cut = -1;  // the limit of `q`; a negative one for none yet
    double q = 0;
    [[nodiscard]] double Of(float limit) {
        if (limit != cut) {
            cut = limit;
            q = std::sqrt(static_cast<double>(limit)) * (1 + 1e-6) + 1e-20;
        }
        return q;
    }
};

/// One of a block of tag searches: the nearest point within `radiusSq` of `p` whose tag passes `test`.
struct KDTagSearch {
    eng::Vector2 p;
    float radiusSq = 0;
    KDTagTest test;
};

/// Answers one question at a time about any tree. Every search starts from the root box's point
/// nearest to the query position, so the visiting order (and every tie) is fixed by the build.
/// The filter decides which points count; `KNearest` ignores it. Once the queue records and heaps
/// have grown to the largest query, no query allocates.
class KDQuery {
public:
    KDQuery(Filter& filter, int queryNodesContainersInitialSize);

    /// Index of the nearest accepted point, or -1; of equally near ones the one visited later.
    [[nodiscard]] int ClosestPoint(const KDTree& tree, eng::Vector2 p);
    /// Index of the nearest accepted point within the radius, or -1; of equally near ones the
    /// one visited first.
    [[nodiscard]] int RadiusClosest(const KDTree& tree, eng::Vector2 p, float radiusSq);
    /// As the two above, for a filter that accepts exactly the points whose tags pass `test`:
    /// on a tree built with tags the tags are tested instead of the filter, which still answers
    /// where the tags cannot (a tree without them, or a tie only the walks can settle).
    [[nodiscard]] int ClosestPoint(const KDTree& tree, eng::Vector2 p, KDTagTest test);
    [[nodiscard]] int RadiusClosest(const KDTree& tree, eng::Vector2 p, float radiusSq, KDTagTest test);
    /// A block of the searches above at once, without their filter: `results[k]` is what
    /// `RadiusClosest(tree, s.p, s.radiusSq, s.test)` gives for `searches[k]`, or kUnsettled
    /// where the tree's grid cannot settle it alone (a tie between leaves, a wide window, a
    /// tree without tags), which the caller then asks on its own with the filter bound. The
    /// work every search repeats (the call, the grid's checks, the tag test's list) is done
    /// once per block or once per run of equal tests.
    void RadiusClosest(const KDTree& tree, std::span<const KDTagSearch> searches, std::span<int> results);
    static constexpr int kUnsettled = -2;
    /// Empties `resultIndices`, then appends every accepted point within the radius.
    void Radius(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& resultIndices);
    /// Empties both lists, then appends each accepted point within the radius to `highPriorities`
    /// when its priority is 0, else to `lowPriorities`.
    void RadiusPriority(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& highPriorities,
                        std::vector<int>& lowPriorities);
    /// As `Radius`, with flying points only.
    void RadiusOnlyAir(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& resultIndices);
    /// As `Radius`, with ground points only.
    void RadiusOnlyLand(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& resultIndices);
    /// Appends the k nearest points (any filter aside), farthest first, and their squared distances.
    void KNearest(const KDTree& tree, eng::Vector2 p, int k, std::vector<int>& resultIndices,
                  std::vector<float>& resultDistances);

    [[nodiscard]] Filter& GetFilter() const { return *filter; }
    /// Queue records made so far.
    [[nodiscard]] size_t QueueCapacity() const { return queueArray.size(); }

private:
    /// A cell waiting in a walk: its index in the tree's cells and the nearest point of it
    /// worked out so far.
    struct Waiting {
        int32_t cell = 0;
        eng::Vector2 tempClosestPoint;
    };

    void Reset(const KDTree& tree);
    void PushToQueue(int32_t cell, eng::Vector2 tempClosestPoint);
    void PushToHeap(int32_t cell, eng::Vector2 tempClosestPoint, eng::Vector2 queryPosition);
    Waiting PopFromHeap();
    [[nodiscard]] int LeftToProcess() const { return count - queryIndex; }

    /// The breadth-first walk of the radius queries; `visit(index, d)` sees every leaf point
    /// within the radius, in visiting order.
    template <class Visit>
    void WalkRadius(const KDTree& tree, eng::Vector2 p, float radiusSq, Visit visit);
    /// The nearest accepted point within `radiusSq` into `result` (-1 for none) by a depth-first
    /// walk over the cells' tight boxes; of equally near points in one leaf the later one when
    /// `LaterWins`, else the first. Returns false when equally near accepted points lie in
    /// different leaves, where only the walks' own order can choose.
    template <bool LaterWins>
    bool DepthFirstNearest(const KDTree& tree, eng::Vector2 p, float radiusSq, int& result);
    /// The radius walk's hits by the tree's point grid: `emit.Begin(n)` with their number, then
    /// `emit(pos, d)` with the permutation position of each point within the radius (and its
    /// squared distance when `WithDistances`, else 0), in the walk's order (leaves level by level,
    /// near child first; a leaf's points in order). Returns n, or -1, having emitted nothing,
    /// when it cannot: no usable grid, a point off the grid, or a tree too deep for the order's keys.
    /// With `Selects` only the points `emit.Keeps(index)` accepts count, emitted and in n.
    template <bool WithDistances, bool Selects = false, class Emit>
    int32_t GridRadius(const KDTree& tree, eng::Vector2 p, float radiusSq, Emit& emit);
    /// Where leaf `leaf` comes in the radius walk from `p`: its depth, then its path's turns
    /// from the root (1 for the far child), first turn highest.
    [[nodiscard]] static uint64_t WalkOrderKey(const KDTree& tree, int32_t leaf, eng::Vector2 p);
    /// The nearest accepted point within `limit` into `result` (-1 for none) by scanning the rows
    /// of the tree's point grid around `p`; ties are settled as in `DepthFirstNearest`. Returns
    /// false when it cannot answer: no usable grid, a point off the grid, or a tie between leaves.
    template <bool LaterWins, class Accept>
    bool GridNearest(const KDTree& tree, eng::Vector2 p, float limit, int& result, Accept accept);
    /// Calls `run(accept)` with the fastest form of this query's filter test that answers as
    /// `filter->OnFilter` does: the battle's own filter with its common checker is tested in
    /// place, anything else through the filter.
    template <class Run>
    decltype(auto) WithAccept(Run run);
    /// The heap-ordered walk; `visit(index, d)` sees every leaf point and `best()` is the cut.
    template <class Visit, class Best>
    void WalkHeap(const KDTree& tree, eng::Vector2 p, Visit visit, Best best);

    Filter* filter;
    KDTreeFilter* treeFilter_;        // the filter, when it is the battle's own
    std::vector<Waiting> queueArray;  // the radius walk's cells, first in first out
    // The nearest walk's min-heap, 1-based (slot 0 unused): keys and their cells side by side in
    // two arrays. Its rules are those of the growing managed min-heap, so equal keys leave it in
    // the same order; it is kept here, without the virtual swap slot, because every step of a
    // search runs through it.
    std::vector<float> heapKeys_;
    std::vector<Waiting> heapCells_;
    int heapCount_ = 0;
    int count = 0;       // queue entries in use in this query
    int queryIndex = 0;  // next entry to process
    std::map<int, std::unique_ptr<KSmallestHeap<int>>> _heaps;
    /// A point the grid found within the radius: its leaf's walk-order key, its permutation
    /// position and its squared distance.
    struct Hit {
        uint64_t key;
        int32_t pos;
        float d;
    };
    std::vector<Hit> hits_;
    std::vector<float> hitDistances_;   // the squared distance of a hit, at its permutation position
    std::vector<int32_t> within_;       // the grid entries a radius search found within the radius
    std::vector<int32_t> met_;          // the leaves a grid search met, in the order met
    std::vector<uint64_t> leafBits_;    // the hits of leaf cell i, one bit per entry of it; 0 between searches
    std::vector<uint64_t> leafKeys_;    // the walk-order key of leaf cell i, when leafStamps_[i] is current
    std::vector<uint32_t> leafStamps_;  // the query that worked the key out
    uint32_t stamp_ = 0;
    KDLimitReach limitReach_;   // of the window searches
    KDLimitReach radiusReach_;  // of the radius searches' grid pass
};

}  // namespace wendle
