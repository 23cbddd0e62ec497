// The KD-tree queries: the heap-ordered walk of the nearest searches and the breadth-first walk
// of the radius searches.
#include "battle/spatial/KDQuery.h"

#include <limits>

namespace wendle {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

KDQuery::KDQuery(Filter& f, int queryNodesContainersInitialSize)
    : filter(&f),
      queueArray(static_cast<size_t>(queryNodesContainersInitialSize > 0 ? queryNodesContainersInitialSize : 1)),
      minHeap(queryNodesContainersInitialSize) {}

void KDQuery::Reset() {
    count = 0;
    queryIndex = 0;
    minHeap.Clear();
}

KDQueryNode* KDQuery::PushGetQueue() {
    if (static_cast<size_t>(count) >= queueArray.size()) {
        queueArray.resize(queueArray.size() * 2);
    }
    std::unique_ptr<KDQueryNode>& slot = queueArray[static_cast<size_t>(count)];
    if (!slot) {
        slot = std::make_unique<KDQueryNode>();
    }
    ++count;
    return slot.get();
}

void KDQuery::PushToQueue(const KDNode* node, eng::Vector2 tempClosestPoint) {
    KDQueryNode* q = PushGetQueue();
    q->node = node;
    q->tempClosestPoint = tempClosestPoint;
}

void KDQuery::PushToHeap(const KDNode* node, eng::Vector2 tempClosestPoint, eng::Vector2 queryPosition) {
    KDQueryNode* q = PushGetQueue();
    q->node = node;
    q->tempClosestPoint = tempClosestPoint;
    q->distance = SqrDistance(queryPosition, tempClosestPoint);
    minHeap.PushObj(q, q->distance);
}

KDQueryNode* KDQuery::PopFromQueue() {
    KDQueryNode* q = queueArray[static_cast<size_t>(queryIndex)].get();
    ++queryIndex;
    return q;
}

KDQueryNode* KDQuery::PopFromHeap() {
    KDQueryNode* q = minHeap.PopObj();
    ++queryIndex;
    return q;
}

template <class Visit, class Best>
void KDQuery::WalkHeap(const KDTree& tree, eng::Vector2 p, Visit visit, Best best) {
    Reset();
    const KDNode* root = tree.RootNode();
    PushToHeap(root, root->bounds.ClosestPoint(p), p);
    const std::vector<eng::Vector2>& ordered = tree.OrderedPoints();  // a cell's points side by side
    const std::vector<int32_t>& permutation = tree.Permutation();
    while (minHeap.Count() > 0) {
        // Entries leave the heap nearest first and the cut only shrinks, so once the nearest
        // waiting entry is beyond the cut every other one is too: each would be skipped.
        if (minHeap.HeadValue() > best()) {
            break;
        }
        const KDQueryNode* q = PopFromHeap();
        const KDNode* node = q->node;
        if (!node->Leaf()) {
            const int axis = node->partitionAxis;
            const float coord = node->partitionCoordinate;
            eng::Vector2 tcp = q->tempClosestPoint;
            const bool nearIsNegative = AxisOf(tcp, axis) - coord < 0;
            const KDNode* nearChild = nearIsNegative ? node->negativeChild : node->positiveChild;
            const KDNode* farChild = nearIsNegative ? node->positiveChild : node->negativeChild;
            PushToHeap(nearChild, tcp, p);
            AxisOf(tcp, axis) = coord;
            if (farChild->Count() > 0) {
                PushToHeap(farChild, tcp, p);
            }
        } else {
            for (int32_t i = node->start; i < node->end; ++i) {
                const int index = permutation[static_cast<size_t>(i)];
                visit(index, SqrDistance(p, ordered[static_cast<size_t>(i)]));
            }
        }
    }
}

template <class Visit>
void KDQuery::WalkRadius(const KDTree& tree, eng::Vector2 p, float radiusSq, Visit visit) {
    Reset();
    const KDNode* root = tree.RootNode();
    PushToQueue(root, root->bounds.ClosestPoint(p));
    const std::vector<eng::Vector2>& ordered = tree.OrderedPoints();  // a cell's points side by side
    const std::vector<int32_t>& permutation = tree.Permutation();
    while (LeftToProcess() > 0) {
        const KDQueryNode* q = PopFromQueue();
        const KDNode* node = q->node;
        if (!node->Leaf()) {
            const int axis = node->partitionAxis;
            const float coord = node->partitionCoordinate;
            eng::Vector2 tcp = q->tempClosestPoint;
            const bool nearIsNegative = AxisOf(tcp, axis) - coord < 0;
            const KDNode* nearChild = nearIsNegative ? node->negativeChild : node->positiveChild;
            const KDNode* farChild = nearIsNegative ? node->positiveChild : node->negativeChild;
            PushToQueue(nearChild, tcp);
            AxisOf(tcp, axis) = coord;
            if (SqrDistance(p, tcp) <= radiusSq && farChild->Count() > 0) {
                PushToQueue(farChild, tcp);
            }
        } else {
            for (int32_t i = node->start; i < node->end; ++i) {
                const int index = permutation[static_cast<size_t>(i)];
                visit(index, ordered[static_cast<size_t>(i)]);
            }
        }
    }
}

int KDQuery::ClosestPoint(const KDTree& tree, eng::Vector2 p) {
    if (tree.Count() == 0 || !tree.RootNode()) {
        return -1;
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

int KDQuery::RadiusClosest(const KDTree& tree, eng::Vector2 p, float radiusSq) {
    if (tree.Count() == 0 || !tree.RootNode()) {
        return -1;
    }
    float best = kInfinity;
    int result = -1;
    WalkRadius(tree, p, radiusSq, [&](int index, eng::Vector2 q) {
        const float d = SqrDistance(p, q);
        if (d <= radiusSq && d < best && filter->OnFilter(index)) {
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
    WalkRadius(tree, p, radiusSq, [&](int index, eng::Vector2 q) {
        if (SqrDistance(p, q) <= radiusSq && filter->OnFilter(index)) {
            resultIndices.push_back(index);
        }
    });
}

void KDQuery::RadiusPriority(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& highPriorities,
                             std::vector<int>& lowPriorities) {
    highPriorities.clear();
    lowPriorities.clear();
    if (tree.Count() == 0 || !tree.RootNode()) {
        return;
    }
    WalkRadius(tree, p, radiusSq, [&](int index, eng::Vector2 q) {
        if (SqrDistance(p, q) <= radiusSq && filter->OnFilter(index)) {
            (filter->GetPriority(index) == 0 ? highPriorities : lowPriorities).push_back(index);
        }
    });
}

void KDQuery::RadiusOnlyAir(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& resultIndices) {
    resultIndices.clear();
    if (tree.Count() == 0 || !tree.RootNode()) {
        return;
    }
    WalkRadius(tree, p, radiusSq, [&](int index, eng::Vector2 q) {
        if (!filter->IsAir(index)) {
            return;
        }
        if (SqrDistance(p, q) <= radiusSq && filter->OnFilter(index)) {
            resultIndices.push_back(index);
        }
    });
}

void KDQuery::RadiusOnlyLand(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& resultIndices) {
    resultIndices.clear();
    if (tree.Count() == 0 || !tree.RootNode()) {
        return;
    }
    WalkRadius(tree, p, radiusSq, [&](int index, eng::Vector2 q) {
        if (filter->IsAir(index)) {
            return;
        }
        if (SqrDistance(p, q) <= radiusSq && filter->OnFilter(index)) {
            resultIndices.push_back(index);
        }
    });
}

}  // namespace wendle
