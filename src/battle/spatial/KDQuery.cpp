// The KD-tree queries: the heap-ordered walk of the nearest searches and the breadth-first walk
// of the radius searches.
#include "battle/spatial/KDQuery.h"

#include <algorithm>
#include <limits>

namespace wendle {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

KDQuery::KDQuery(Filter& f, int queryNodesContainersInitialSize)
    : filter(&f),
      queueArray(static_cast<size_t>(queryNodesContainersInitialSize > 0 ? queryNodesContainersInitialSize : 1)),
      heapKeys_(queueArray.size() + 1),
      heapCells_(queueArray.size() + 1) {}

void KDQuery::Reset() {
    count = 0;
    queryIndex = 0;
    heapCount_ = 0;
}

void KDQuery::PushToQueue(int32_t cell, eng::Vector2 tempClosestPoint) {
    if (static_cast<size_t>(count) >= queueArray.size()) {
        queueArray.resize(queueArray.size() * 2);
    }
    queueArray[static_cast<size_t>(count)] = {cell, tempClosestPoint};
    ++count;
}

void KDQuery::PushToHeap(int32_t cell, eng::Vector2 tempClosestPoint, eng::Vector2 queryPosition) {
    if (static_cast<size_t>(heapCount_) + 1 >= heapKeys_.size()) {
        heapKeys_.resize(heapKeys_.size() * 2);
        heapCells_.resize(heapKeys_.size());
    }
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

/// Squared distances from `p` to the points of entries [i, i + kScanPad) of the coordinate
/// arrays, in one pass the compiler can run several lanes wide; each is the same rounded
/// products and sum as `SqrDistance`.
inline void BlockDistances(eng::Vector2 p, const float* xs, const float* ys, int i, float* d) {
    for (int j = 0; j < KDTree::kScanPad; ++j) {
        const float dx = p.x - xs[i + j];
        const float dy = p.y - ys[i + j];
        const float xx = dx * dx;
        const float yy = dy * dy;
        d[j] = xx + yy;
    }
}

}  // namespace

template <class Visit, class Best>
void KDQuery::WalkHeap(const KDTree& tree, eng::Vector2 p, Visit visit, Best best) {
    Reset();
    const KDTree::Cell* cells = tree.Cells();
    PushToHeap(0, tree.RootNode()->bounds.ClosestPoint(p), p);
    const float* xs = tree.OrderedX();
    const float* ys = tree.OrderedY();
    const int32_t* permutation = tree.Permutation().data();
    float d[KDTree::kScanPad];
    while (heapCount_ > 0) {
        // Entries leave the heap nearest first and the cut only shrinks, so once the nearest
        // waiting entry is beyond the cut every other one is too: each would be skipped.
        if (heapKeys_[1] > best()) {
            break;
        }
        const Waiting q = PopFromHeap();
        const KDTree::Cell& cell = cells[q.cell];
        if (cell.axis >= 0) {
            eng::Vector2 tcp = q.tempClosestPoint;
            const bool nearIsNegative = AxisOf(tcp, cell.axis) - cell.coord < 0;
            const int32_t nearCell = nearIsNegative ? cell.child : cell.child + 1;
            const int32_t farCell = nearIsNegative ? cell.child + 1 : cell.child;
            PushToHeap(nearCell, tcp, p);
            AxisOf(tcp, cell.axis) = cell.coord;
            if (cells[farCell].end > cells[farCell].start) {
                PushToHeap(farCell, tcp, p);
            }
        } else {
            for (int32_t i = cell.start; i < cell.end; i += KDTree::kScanPad) {
                BlockDistances(p, xs, ys, i, d);
                const int m = std::min(KDTree::kScanPad, cell.end - i);
                for (int j = 0; j < m; ++j) {
                    visit(permutation[i + j], d[j]);
                }
            }
        }
    }
}

template <class Visit>
void KDQuery::WalkRadius(const KDTree& tree, eng::Vector2 p, float radiusSq, Visit visit) {
    Reset();
    const KDTree::Cell* cells = tree.Cells();
    PushToQueue(0, tree.RootNode()->bounds.ClosestPoint(p));
    const float* xs = tree.OrderedX();
    const float* ys = tree.OrderedY();
    const int32_t* permutation = tree.Permutation().data();
    float d[KDTree::kScanPad];
    while (LeftToProcess() > 0) {
        const Waiting q = queueArray[static_cast<size_t>(queryIndex)];
        ++queryIndex;
        const KDTree::Cell& cell = cells[q.cell];
        if (cell.axis >= 0) {
            eng::Vector2 tcp = q.tempClosestPoint;
            const bool nearIsNegative = AxisOf(tcp, cell.axis) - cell.coord < 0;
            const int32_t nearCell = nearIsNegative ? cell.child : cell.child + 1;
            const int32_t farCell = nearIsNegative ? cell.child + 1 : cell.child;
            PushToQueue(nearCell, tcp);
            AxisOf(tcp, cell.axis) = cell.coord;
            if (SqrDistance(p, tcp) <= radiusSq && cells[farCell].end > cells[farCell].start) {
                PushToQueue(farCell, tcp);
            }
        } else {
            for (int32_t i = cell.start; i < cell.end; i += KDTree::kScanPad) {
                BlockDistances(p, xs, ys, i, d);
                const int m = std::min(KDTree::kScanPad, cell.end - i);
                for (int j = 0; j < m; ++j) {
                    if (d[j] <= radiusSq) {
                        visit(permutation[i + j], d[j]);
                    }
                }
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
    WalkRadius(tree, p, radiusSq, [&](int index, float) {
        if (filter->OnFilter(index)) {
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
    WalkRadius(tree, p, radiusSq, [&](int index, float) {
        if (filter->OnFilter(index)) {
            (filter->GetPriority(index) == 0 ? highPriorities : lowPriorities).push_back(index);
        }
    });
}

void KDQuery::RadiusOnlyAir(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& resultIndices) {
    resultIndices.clear();
    if (tree.Count() == 0 || !tree.RootNode()) {
        return;
    }
    WalkRadius(tree, p, radiusSq, [&](int index, float) {
        if (filter->IsAir(index) && filter->OnFilter(index)) {
            resultIndices.push_back(index);
        }
    });
}

void KDQuery::RadiusOnlyLand(const KDTree& tree, eng::Vector2 p, float radiusSq, std::vector<int>& resultIndices) {
    resultIndices.clear();
    if (tree.Count() == 0 || !tree.RootNode()) {
        return;
    }
    WalkRadius(tree, p, radiusSq, [&](int index, float) {
        if (!filter->IsAir(index) && filter->OnFilter(index)) {
            resultIndices.push_back(index);
        }
    });
}

}  // namespace wendle
