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

KDTree::KDTree(int maxPointsPerLeaf) : maxPointsPerLeafNode(maxPointsPerLeaf), kdNodesStack(kInitialPool) {}

KDTree::KDTree(std::vector<eng::Vector2> adopted, int maxPointsPerLeaf)
    : points(std::move(adopted)), maxPointsPerLeafNode(maxPointsPerLeaf), kdNodesStack(kInitialPool) {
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
    if (ordered_.size() < points.size()) {
        ordered_.resize(points.size());
    }
    for (int32_t i = 0; i < count_; ++i) {
        permutation[static_cast<size_t>(i)] = i;
        ordered_[static_cast<size_t>(i)] = points[static_cast<size_t>(i)];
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
    SplitNode(rootNode, 0);
}

KDNode* KDTree::GetFreeKDNode() {
    if (static_cast<size_t>(kdNodesCount) >= kdNodesStack.size()) {
        kdNodesStack.resize(kdNodesStack.size() * 2);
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
    // Four running boxes side by side, so no point waits for the one before it; a NaN never
    // enters a box (the test with it fails), so the boxes merge into exactly the one running box.
    constexpr int kLanes = 4;
    float loX[kLanes], hiX[kLanes], loY[kLanes], hiY[kLanes];
    for (int k = 0; k < kLanes; ++k) {
        loX[k] = loY[k] = kMaxFloat;
        hiX[k] = hiY[k] = -kMaxFloat;
    }
    const eng::Vector2* p = ordered_.data();
    int32_t i = node->start;
    for (; i + kLanes <= node->end; i += kLanes) {
        for (int k = 0; k < kLanes; ++k) {
            const eng::Vector2 q = p[i + k];
            loX[k] = q.x < loX[k] ? q.x : loX[k];
            hiX[k] = q.x > hiX[k] ? q.x : hiX[k];
            loY[k] = q.y < loY[k] ? q.y : loY[k];
            hiY[k] = q.y > hiY[k] ? q.y : hiY[k];
        }
    }
    for (; i < node->end; ++i) {
        const eng::Vector2 q = p[i];
        loX[0] = q.x < loX[0] ? q.x : loX[0];
        hiX[0] = q.x > hiX[0] ? q.x : hiX[0];
        loY[0] = q.y < loY[0] ? q.y : loY[0];
        hiY[0] = q.y > hiY[0] ? q.y : hiY[0];
    }
    for (int k = 1; k < kLanes; ++k) {
        loX[0] = loX[k] < loX[0] ? loX[k] : loX[0];
        hiX[0] = hiX[k] > hiX[0] ? hiX[k] : hiX[0];
        loY[0] = loY[k] < loY[0] ? loY[k] : loY[0];
        hiY[0] = hiY[k] > hiY[0] ? hiY[k] : hiY[0];
    }
    node->bounds = {{loX[0], loY[0]}, {hiX[0], hiY[0]}};
}

void KDTree::SplitNode(KDNode* node, int depth) {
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

    if (ContinueSplit(negative, depth + 1)) {
        SplitNode(negative, depth + 1);
    }
    if (ContinueSplit(positive, depth + 1)) {
        SplitNode(positive, depth + 1);
    }
}

float KDTree::CalculatePivot(int start, int end, float lo, float hi, int axis) const {
    if (start >= end) {
        return kMaxFloat;
    }
    const float mid = (lo + hi) * 0.5f;
    bool negative = false;
    bool positive = false;
    for (int i = start; i < end; ++i) {
        if (AxisOf(ordered_[static_cast<size_t>(i)], axis) < mid) {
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
            largest = std::max(largest, AxisOf(ordered_[static_cast<size_t>(i)], axis));
        }
        return largest;
    }
    float smallest = kMaxFloat;
    for (int i = start; i < end; ++i) {
        smallest = std::min(smallest, AxisOf(ordered_[static_cast<size_t>(i)], axis));
    }
    return smallest;
}

int KDTree::Partition(int start, int end, float pivot, int axis) {
    // The coordinates of the axis, two floats apart: the loops below carry no choice of axis.
    static_assert(sizeof(eng::Vector2) == 2 * sizeof(float));
    const float* coord = &ordered_.data()->x + axis;
    int32_t* perm = permutation.data();
    eng::Vector2* ordered = ordered_.data();
    int l = start - 1;
    int r = end;
    for (;;) {
        do {
            ++l;
        } while (l < r && coord[2 * l] < pivot);
        do {
            --r;
        } while (l < r && coord[2 * r] >= pivot);
        if (l >= r) {
            return l;
        }
        std::swap(perm[l], perm[r]);
        std::swap(ordered[l], ordered[r]);
    }
}

bool KDTree::ContinueSplit(const KDNode* node, int depth) const {
    const eng::Vector2 size = node->bounds.Size();
    return size.x > 0.5f && size.y > 0.5f && node->Count() > maxPointsPerLeafNode && depth < kMaxDepth;
}

}  // namespace wendle
