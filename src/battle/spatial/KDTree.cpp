// The KD tree's build: the node pool, the sliding-midpoint split and the partition of the permutation.
#include "battle/spatial/KDTree.h"

#include <algorithm>
#include <limits>

namespace wendle {

namespace {

constexpr float kMaxFloat = std::numeric_limits<float>::max();
constexpr int kInitialPool = 64;
// A split that cannot narrow its cell (coordinates so large that no float lies between two
// neighbours) would repeat for ever; no sensible point set comes near this depth.
constexpr int kMaxDepth = 200;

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

void KDTree::BuildArray(std::span<const eng::Vector2> source, int count) {
    count = std::clamp(count, 0, static_cast<int>(source.size()));
    SetCount(count);
    std::copy_n(source.begin(), count, points.begin());
    Rebuild(maxPointsPerLeafNode);
}

void KDTree::Build(std::span<const eng::Vector2> source, int maxPointsPerLeaf) {
    SetCount(static_cast<int>(source.size()));
    std::copy(source.begin(), source.end(), points.begin());
    Rebuild(maxPointsPerLeaf);
}

void KDTree::Rebuild(int maxPointsPerLeaf) {
    if (xs_.size() < points.size() + kScanPad) {
        xs_.resize(points.size() + kScanPad);
        ys_.resize(points.size() + kScanPad);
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
    for (int k = 0; k < kLanes; ++k) {
        loX[k] = loY[k] = kMaxFloat;
        hiX[k] = hiY[k] = -kMaxFloat;
    }
    const float* xs = xs_.data();
    const float* ys = ys_.data();
    int32_t i = start;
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
    cells_[static_cast<size_t>(cell)] = {pivot, axis, negativeCell, node->start, node->end, box};
    cells_[static_cast<size_t>(negativeCell)] = {0, -1, 0, negative->start, negative->end, {}};
    cells_[static_cast<size_t>(negativeCell) + 1] = {0, -1, 0, positive->start, positive->end, {}};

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
