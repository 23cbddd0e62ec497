// A two-dimensional KD tree over a flat array of points, rebuilt in place from its node pool.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/spatial/KDNode.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// A test on the tags a tree's points were built with: a tag passes when it has no bit of
/// `reject` and some bit of `want`.
struct KDTagTest {
    uint32_t reject = 0;
    uint32_t want = 0;
};

/// Splits cells by the sliding-midpoint rule until a cell is 0.5 wide or less on an axis or holds
/// at most `maxPointsPerLeafNode` points. A build reuses the pool, the points and the permutation:
/// once they have grown to the largest build, building allocates nothing.
class KDTree {
public:
    /// A cell as the queries read it, in one flat array indexed like the node pool: the children
    /// of an inner cell sit side by side, the negative one first.
    struct Cell {
        float coord = 0;    ///< the splitting coordinate (inner cells)
        int32_t axis = -1;  ///< 0 x, 1 y, -1 leaf
        int32_t child = 0;  ///< the negative child's index; the positive child's is one more
        int32_t start = 0;  ///< first permutation entry of the cell
        int32_t end = 0;    ///< one past its last
        /// The tight box of the cell's points (empty, lower corner above the upper one, for no
        /// points), for skipping cells that hold no point near enough.
        KDBounds box;
        int32_t parent = -1;  ///< the cell this one was split from; -1 for the root
        /// The region the cell covers, as the searches narrow the root's box by the splits: a
        /// search's nearest point of the cell is `p` clamped into it.
        KDBounds region;
        int32_t depth = 0;  ///< the root is 0
    };

    explicit KDTree(int maxPointsPerLeafNode = 32);
    /// A tree that adopts `points` and builds over all of them.
    KDTree(std::vector<eng::Vector2> points, int maxPointsPerLeafNode);

    /// Copies the first `count` of `points` and builds over them.
    void BuildArray(std::span<const eng::Vector2> points, int count);
    /// As above, each point carrying the tag of the same slot of `tags` (which holds at least
    /// `count`), for the searches that test tags instead of asking a filter.
    void BuildArray(std::span<const eng::Vector2> points, int count, std::span<const uint32_t> tags);
    /// Copies every point and builds over them.
    void Build(std::span<const eng::Vector2> points, int maxPointsPerLeafNode = -1);
    /// Builds again over the points held; a value of 1 or more replaces the points per leaf.
    void Rebuild(int maxPointsPerLeafNode = -1);
    /// Sets the number of points, growing (never shrinking) the arrays to hold them.
    void SetCount(int n);
    /// Empties the tree: queries find nothing until the next build.
    void Clear() { count_ = 0; }

    [[nodiscard]] const std::vector<eng::Vector2>& Points() const { return points; }
    /// Changing the points drops their tags.
    [[nodiscard]] std::vector<eng::Vector2>& Points() {
        tagged_ = false;
        return points;
    }
    [[nodiscard]] const std::vector<int32_t>& Permutation() const { return permutation; }
    /// Entries past the last point that the coordinate arrays below still hold, so a query may
    /// read its blocks of coordinates whole; the values there mean nothing.
    static constexpr int kScanPad = 16;
    static constexpr int kSlotShift = 6;
    static constexpr int32_t kSlotMask = (1 << kSlotShift) - 1;
    /// The x and the y coordinates in permutation order: entry i belongs to the point of
    /// permutation[i], so a cell's coordinates lie side by side for the queries.
    [[nodiscard]] const float* OrderedX() const { return xs_.data(); }
    [[nodiscard]] const float* OrderedY() const { return ys_.data(); }
    /// The points of the last build bucketed on a uniform grid of square cells over the root's box,
    /// row by row (a row's cells, and so its points, lie side by side), each cell's points in
    /// permutation order. The nearest and radius searches scan the few rows around a query
    /// instead of walking the cells; a search still answers as the walks do, so which points the
    /// grid holds where decides no result. Not usable for an empty tree or one with a non-finite coordinate.
    struct Grid {
        bool usable = false;
        int32_t width = 0;   ///< cells per row
        int32_t height = 0;  ///< rows
        double originX = 0;  ///< the lower corner of cell (0, 0)
        double originY = 0;
        double cellsPerUnit = 0;  ///< 0 when every point shares one cell
        double side = 0;          ///< a cell's side: 1 / cellsPerUnit, or 0
        /// How far the rounding that places a point in its row may put it past the row's
        /// nominal edge, but for the share of the query's own coordinate.
        double rowSlack = 0;
        std::vector<int32_t> start;     ///< entries of cell row * width + column begin here; one more at the end
        std::vector<int32_t> position;  ///< each entry's permutation position
        std::vector<int32_t> index;     ///< and the point there (the permutation's value)
        /// When no leaf holds more than 64 points: each entry's leaf, shifted by kSlotShift,
        /// and its place in the leaf below that.
        bool slotted = false;
        std::vector<int32_t> slot;
        /// When the points were built with tags: each entry's tag, padded by kScanPad.
        bool tagged = false;
        std::vector<uint32_t> tags;
        std::vector<float> xs;  ///< each entry's coordinates, padded by kScanPad
        std::vector<float> ys;

        /// On a tagged grid: `xs` with the entry of every tag that fails `test` (and the padding)
        /// moved to infinity, so a scan measuring from it finds exactly the passing points within
        /// any finite distance and tests no tag itself; null when the grid keeps none for `test`.
        /// A test's list is made on its second use after a build, for the first kPassingTests
        /// tests so used, and kept until the next build: a test asked once costs no pass over
        /// the entries, and many tests cannot make every search rebuild a list.
        [[nodiscard]] const float* PassingXs(KDTagTest test) const;
        /// Forgets the lists of the last build.
        void ForgetPassing() { passingHeld_ = 0; }

        /// The column (or row, from the y origin) of coordinate `v`, clamped into the grid.
        [[nodiscard]] int32_t Cell(double v, double origin, int32_t cells) const {
            const double c = (v - origin) * cellsPerUnit;
            if (!(c >= 0)) {
                return 0;  // below the origin (or no cells to tell apart)
            }
            return c >= static_cast<double>(cells) ? cells - 1 : static_cast<int32_t>(c);  // truncation is floor here
        }

    private:
        static constexpr int kPassingTests = 8;
        struct Passing {
            KDTagTest test;
            bool made = false;  // asked once only: no list yet
            std::vector<float> xs;
        };
        // Worked out as the searches ask (a tree's searches run one at a time), which leaves
        // the grid itself as the build made it.
        mutable Passing passing_[kPassingTests];
        mutable int passingHeld_ = 0;
    };
    [[nodiscard]] const Grid& PointGrid() const { return grid_; }
    /// One step of a leaf's path from the root: the split it passes (the split cell's region on
    /// the split's axis and the split coordinate) and the side it goes on in.
    struct PathStep {
        float lo = 0;
        float hi = 0;
        float coord = 0;
        int16_t axis = 0;
        int16_t positive = 0;  ///< 1 when the path goes on in the positive child
    };
    /// The trees whose leaves' paths can be kept: every side sits above a path record's depth.
    static constexpr int kMaxPathDepth = 64 - 7;
    /// Works out the paths of the last build's leaves, unless already done since the build; false
    /// for a tree deeper than kMaxPathDepth. Made on first need, not by the build: most builds
    /// meet no search that orders leaves (a tree's searches run one at a time, which leaves the
    /// tree itself as the build made it).
    bool MakePaths() const { return pathsMade_ || MakePathsNow(); }
    /// What the walk's order of leaf cell i reads of it, in one record at i (after MakePaths).
    struct LeafPath {
        /// The sides its path goes on in, the root's split in the highest bit (two leaves'
        /// paths part at the level of the highest bit in which theirs differ), and its depth
        /// in the low kDepthBits bits, below every side of a path that can be kept.
        uint64_t sides = 0;
        int32_t steps = 0;  ///< where its depth-of-the-leaf steps from the root begin in PathSteps()
        int32_t start = 0;  ///< its first permutation entry
        [[nodiscard]] int32_t Depth() const { return static_cast<int32_t>(sides & kDepthMask); }
    };
    static constexpr int kDepthBits = 7;
    static constexpr uint64_t kDepthMask = (uint64_t{1} << kDepthBits) - 1;
    [[nodiscard]] const LeafPath* LeafPaths() const { return leafPaths_.data(); }
    /// Every leaf's path, one after another (after MakePaths).
    [[nodiscard]] const PathStep* PathSteps() const { return pathSteps_.data(); }
    /// The leaf cell holding each permutation position.
    [[nodiscard]] const int32_t* LeafOf() const { return leafOf_.data(); }
    /// The most points any leaf of the last build holds.
    [[nodiscard]] int32_t MaxLeafCount() const { return maxLeafCount_; }

    /// The cells of the last build; entry 0 is the root. Meaningful only while Count() > 0.
    [[nodiscard]] const Cell* Cells() const { return cells_.data(); }
    [[nodiscard]] const KDNode* RootNode() const { return rootNode; }
    [[nodiscard]] int Count() const { return count_; }
    [[nodiscard]] int MaxPointsPerLeafNode() const { return maxPointsPerLeafNode; }
    /// Pool nodes handed out by the last build.
    [[nodiscard]] int NodesInUse() const { return kdNodesCount; }
    /// Deepest cell of the last build (the root is 0).
    [[nodiscard]] int Depth() const { return depth_; }

private:
    void StartBuildTree();
    KDNode* GetFreeKDNode();
    void SplitNode(KDNode* node, int32_t cell, int depth);
    void SetNodeBounds(KDNode* node);
    /// The tight box of entries [start, end) of the coordinate arrays (an empty range gives
    /// the box from +max to -max).
    [[nodiscard]] KDBounds TightBounds(int32_t start, int32_t end) const;
    void SetLeafBox(int32_t cell);
    void BuildGrid();
    bool MakePathsNow() const;
    [[nodiscard]] float CalculatePivot(int start, int end, float lo, float hi, int axis) const;
    [[nodiscard]] int Partition(int start, int end, float pivot, int axis);
    [[nodiscard]] bool ContinueSplit(const KDNode* node, int depth) const;

    KDNode* rootNode = nullptr;
    std::vector<eng::Vector2> points;
    std::vector<int32_t> permutation;
    std::vector<float> xs_;  // points[permutation[i]].x at i, kept with every swap
    std::vector<float> ys_;  // and its y
    int32_t maxPointsPerLeafNode = 32;
    std::vector<std::unique_ptr<KDNode>> kdNodesStack;  // the pool; a slot is filled on first use
    std::vector<Cell> cells_;                           // the cell of pool entry i at i
    int32_t kdNodesCount = 0;
    int32_t count_ = 0;  // points in the tree
    int depth_ = 0;
    std::vector<int32_t> leafOf_;    // the leaf of permutation position i at i
    std::vector<int32_t> leafSlot_;  // and its grid slot, while building
    int32_t maxLeafCount_ = 0;
    Grid grid_;
    std::vector<uint32_t> tags_;  // the tag of point i at i, while tagged_
    bool tagged_ = false;
    std::vector<int32_t> gridCellOf_;  // the grid cell of permutation position i, while building
    // The leaves' paths (see MakePaths), made on first need after a build.
    mutable std::vector<PathStep> pathSteps_;  // every leaf's path, one after another
    mutable std::vector<LeafPath> leafPaths_;  // leaf cell i's record at i
    mutable bool pathsMade_ = false;
    std::vector<int32_t> oddCounts_;       // the points of each grid cell at odd positions, while building
    std::vector<int32_t> partitionLeft_;   // the entries a partition swaps, from the left
    std::vector<int32_t> partitionRight_;  // and from the right
};

}  // namespace wendle
