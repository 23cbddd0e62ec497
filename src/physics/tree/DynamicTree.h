// DynamicTree<T>: a dynamic bounding-volume hierarchy of fixed-point boxes, each leaf a proxy
// with an enlarged ("fat") box and a user value, kept height-balanced by single rotations.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/math/AABB2d.h"
#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector2d.h"
#include "foundation/math/WrappingInt.h"
#include "physics/grid/RayCastInput.h"
#include "physics/tree/DynamicTreeStacks.h"
#include "physics/tree/IDynmicTreeRayCastHandler.h"  // (sic)

namespace wendle {

/// Proxies of T in a tree of boxes. A proxy id is the slot of its leaf and stays valid until
/// DestroyProxy; ids are not checked (a dead id is the caller's error). Slots only grow, from 16
/// by doubling, and a freed slot is the first one handed out again. Queries and ray casts borrow
/// their stacks from one shared pool and allocate nothing once warm. Single-threaded.
template <class T>
class DynamicTree {
public:
    /// One slot: a leaf (a proxy), an internal node or a free slot.
    class DynamicTreeNode {
    public:
        AABB2d Aabb;          ///< a leaf's fat box; an internal node's union of its children's boxes
        int32_t Parent = -1;  ///< parent slot (-1 for the root); on the free list, the next free slot
        int32_t Child1 = -1;  ///< first child, -1 for a leaf
        int32_t Child2 = -1;  ///< second child, -1 for a leaf
        int32_t Height = -1;  ///< 0 for a leaf, 1 + the taller child for an internal node, -1 when free
        T UserData{};         ///< the proxy's value; empty for internal nodes

        [[nodiscard]] bool IsLeaf() const { return Child1 == NullNodeId; }
    };

    static constexpr int32_t NullNodeId = -1;                                  ///< no node
    static constexpr int64_t AabbExtension = 1'000'000;                        ///< margin on every side of a fat box
    static constexpr int64_t AabbMultiplier = 2'000'000;                       ///< factor on a move's displacement
    static constexpr Vector2d AabbExtensionVec{AabbExtension, AabbExtension};  ///< the margin as a vector
    static constexpr int32_t InitialCapacity = 16;                             ///< slots of a new tree

    /// An empty tree of 16 free slots chained in order.
    DynamicTree() : _nodes(InitialCapacity) { ChainFreeSlots(0); }

    /// A new proxy for `aabb` with its fat box (the box grown by the margin) and `userData`.
    int32_t CreateProxy(const AABB2d& aabb, const T& userData) {
        const int32_t proxyId = AllocateNode();
        DynamicTreeNode& node = _nodes[Slot(proxyId)];
        node.Aabb = AABB2d(aabb.Min - AabbExtensionVec, aabb.Max + AabbExtensionVec);
        node.UserData = userData;
        node.Height = 0;
        InsertLeaf(proxyId);
        return proxyId;
    }

    /// Takes the proxy out of the tree and frees its slot.
    void DestroyProxy(int32_t proxyId) {
        assert(IsProxy(proxyId));
        RemoveLeaf(proxyId);
        FreeNode(proxyId);
    }

    /// Moves a proxy to `aabb`. While its fat box still holds `aabb` nothing changes and the
    /// result is false. Otherwise the leaf gets a new fat box (the margin, then twice the
    /// displacement added on the side it points to) and is re-inserted; the result is true.
    bool MoveProxy(int32_t proxyId, const AABB2d& aabb, const Vector2d& displacement) {
        assert(IsProxy(proxyId));
        if (_nodes[Slot(proxyId)].Aabb.Contains(aabb)) {
            return false;
        }
        RemoveLeaf(proxyId);
        AABB2d b(aabb.Min - AabbExtensionVec, aabb.Max + AabbExtensionVec);
        const Vector2d d = displacement.FixMul(AabbMultiplier);
        if (d.x < 0) {
            b.Min.x = wrapping::Add(b.Min.x, d.x);
        } else {
            b.Max.x = wrapping::Add(b.Max.x, d.x);
        }
        if (d.y < 0) {
            b.Min.y = wrapping::Add(b.Min.y, d.y);
        } else {
            b.Max.y = wrapping::Add(b.Max.y, d.y);
        }
        _nodes[Slot(proxyId)].Aabb = b;
        InsertLeaf(proxyId);
        return true;
    }

    /// The proxy's value.
    [[nodiscard]] const T& GetUserData(int32_t proxyId) const {
        assert(IsProxy(proxyId));
        return _nodes[Slot(proxyId)].UserData;
    }
    /// The proxy's fat box.
    [[nodiscard]] const AABB2d& GetFatAABB(int32_t proxyId) const {
        assert(IsProxy(proxyId));
        return _nodes[Slot(proxyId)].Aabb;
    }

    /// Calls `callback(int proxyId) -> bool` for each leaf whose fat box strictly overlaps
    /// `aabb` (boxes that only touch are left out), until it returns false. The second child of
    /// a node is visited before the first.
    template <class Callback>
    void Query(Callback&& callback, const AABB2d& aabb) const {
        DynamicTreeStackLease lease;
        FastStack<int>& stack = lease.Stack();
        stack.Push(_root);
        while (stack.Count > 0) {
            const int32_t nodeId = stack.Pop();
            if (nodeId == NullNodeId) {
                continue;
            }
            const DynamicTreeNode& node = _nodes[Slot(nodeId)];
            if (!node.Aabb.TestOverlap(aabb)) {
                continue;
            }
            if (node.IsLeaf()) {
                if (!callback(nodeId)) {
                    return;
                }
            } else {
                stack.Push(node.Child1);
                stack.Push(node.Child2);
            }
        }
    }

    /// Asks `handler` about each leaf near the ray: one whose box overlaps the box of the ray's
    /// segment and whose box the ray's line crosses (a separating-axis test against the box's
    /// full size). The handler's answer stops the cast (0), ignores the leaf (negative) or
    /// shortens the ray for every later leaf (positive). The handler's interface keeps its
    /// given name (sic).
    void RayCast(IDynmicTreeRayCastHandler& handler, const RayCastInput& input) const {
        const Vector2d p1 = input.StartPos;
        const Vector2d v = Vector2d::Cross(FixedMath::One, input.Direction);
        const Vector2d absV = v.Abs();
        int64_t maxDist = input.MaxDistance;
        AABB2d segmentAabb = SegmentBox(p1, input.Direction, maxDist);

        DynamicTreeStackLease lease;
        FastStack<int>& stack = lease.Stack();
        stack.Push(_root);
        while (stack.Count > 0) {
            const int32_t nodeId = stack.Pop();
            if (nodeId == NullNodeId) {
                continue;
            }
            const DynamicTreeNode& node = _nodes[Slot(nodeId)];
            if (!node.Aabb.TestOverlap(segmentAabb)) {
                continue;
            }
            const Vector2d c = node.Aabb.Center();
            const Vector2d h = node.Aabb.Extents();
            const int64_t separation = wrapping::Sub(wrapping::Abs(Vector2d::Dot(v, p1 - c)), Vector2d::Dot(absV, h));
            if (separation > 0) {
                continue;
            }
            if (node.IsLeaf()) {
                RayCastInput subInput;
                subInput.StartPos = input.StartPos;
                subInput.Direction = input.Direction;
                subInput.MaxDistance = maxDist;
                subInput.IgnoreStart = false;
                const int64_t value = handler.OnHitTreeNode(subInput, nodeId);
                if (value == 0) {
                    return;
                }
                if (value > 0) {
                    maxDist = value;
                    segmentAabb = SegmentBox(p1, input.Direction, maxDist);
                }
            } else {
                stack.Push(node.Child1);
                stack.Push(node.Child2);
            }
        }
    }

    /// The root's height; 0 for an empty tree.
    [[nodiscard]] int32_t GetHeight() const { return _root == NullNodeId ? 0 : _nodes[Slot(_root)].Height; }

    /// The largest |height(Child2) - height(Child1)| over the nodes of height above 1.
    [[nodiscard]] int32_t GetMaxBalance() const {
        int32_t maxBalance = 0;
        for (const DynamicTreeNode& node : _nodes) {
            if (node.Height <= 1) {
                continue;
            }
            const int32_t balance = _nodes[Slot(node.Child2)].Height - _nodes[Slot(node.Child1)].Height;
            maxBalance = std::max(maxBalance, balance < 0 ? -balance : balance);
        }
        return maxBalance;
    }

    /// The sum of the perimeters of every node in use over the root's perimeter (1,000,000 =
    /// 1.0); 0 for an empty tree.
    [[nodiscard]] int64_t GetAreaRatio() const {
        if (_root == NullNodeId) {
            return 0;
        }
        const int64_t rootArea = _nodes[Slot(_root)].Aabb.GetPerimeter();
        int64_t totalArea = 0;
        for (const DynamicTreeNode& node : _nodes) {
            if (node.Height >= 0) {
                totalArea = wrapping::Add(totalArea, node.Aabb.GetPerimeter());
            }
        }
        return FixedMath::FixDiv(totalArea, rootArea);
    }

    /// Rebuilds the tree from its leaves, joining at each step the two subtrees whose union has
    /// the smallest perimeter (the first such pair in order). Cubic in the leaves: for occasional use.
    void RebuildBottomUp() {
        std::vector<int32_t> nodes(static_cast<size_t>(_nodeCount));
        int32_t count = 0;
        for (int32_t i = 0; i < Capacity(); ++i) {
            DynamicTreeNode& node = _nodes[Slot(i)];
            if (node.Height < 0) {
                continue;
            }
            if (node.IsLeaf()) {
                node.Parent = NullNodeId;
                nodes[static_cast<size_t>(count++)] = i;
            } else {
                FreeNode(i);
            }
        }
        while (count > 1) {
            int64_t minCost = std::numeric_limits<int64_t>::max();
            int32_t iMin = -1;
            int32_t jMin = -1;
            for (int32_t i = 0; i < count; ++i) {
                const AABB2d& aabbi = _nodes[Slot(nodes[static_cast<size_t>(i)])].Aabb;
                for (int32_t j = i + 1; j < count; ++j) {
                    const AABB2d& aabbj = _nodes[Slot(nodes[static_cast<size_t>(j)])].Aabb;
                    const int64_t cost = AABB2d::CombineFrom(aabbi, aabbj).GetPerimeter();
                    if (cost < minCost) {
                        iMin = i;
                        jMin = j;
                        minCost = cost;
                    }
                }
            }
            const int32_t index1 = nodes[static_cast<size_t>(iMin)];
            const int32_t index2 = nodes[static_cast<size_t>(jMin)];
            const int32_t parentIndex = AllocateNode();
            DynamicTreeNode& parent = _nodes[Slot(parentIndex)];
            parent.Child1 = index1;
            parent.Child2 = index2;
            parent.Height = 1 + std::max(_nodes[Slot(index1)].Height, _nodes[Slot(index2)].Height);
            parent.Aabb = AABB2d::CombineFrom(_nodes[Slot(index1)].Aabb, _nodes[Slot(index2)].Aabb);
            parent.Parent = NullNodeId;
            _nodes[Slot(index1)].Parent = parentIndex;
            _nodes[Slot(index2)].Parent = parentIndex;
            nodes[static_cast<size_t>(jMin)] = nodes[static_cast<size_t>(count - 1)];
            nodes[static_cast<size_t>(iMin)] = parentIndex;
            --count;
        }
        if (count == 1) {
            _root = nodes[0];
        }
        Validate();
    }

    /// Moves the origin to `newOrigin`: every slot's box, free ones included, is shifted by it.
    void ShiftOrigin(const Vector2d& newOrigin) {
        for (DynamicTreeNode& node : _nodes) {
            node.Aabb.Min = node.Aabb.Min - newOrigin;
            node.Aabb.Max = node.Aabb.Max - newOrigin;
        }
    }

    /// The height of the tree counted down from the root; 0 for an empty tree.
    [[nodiscard]] int32_t ComputeHeight() const { return _root == NullNodeId ? 0 : ComputeHeight(_root); }
    /// The height of the subtree at `nodeId`, counted down to its leaves.
    [[nodiscard]] int32_t ComputeHeight(int32_t nodeId) const {
        const DynamicTreeNode& node = _nodes[Slot(nodeId)];
        if (node.IsLeaf()) {
            return 0;
        }
        return 1 + std::max(ComputeHeight(node.Child1), ComputeHeight(node.Child2));
    }

    /// Debug hooks: they check nothing and change nothing.
    void Validate() const {
        ValidateStructure(_root);
        ValidateMetrics(_root);
    }
    void ValidateStructure(int32_t /*index*/) const {}
    void ValidateMetrics(int32_t /*index*/) const {}

    // ---- inspection (tests, tools) ----

    /// The root slot, -1 while the tree is empty.
    [[nodiscard]] int32_t GetRoot() const { return _root; }
    /// Slots in use (leaves and internal nodes).
    [[nodiscard]] int32_t GetNodeCount() const { return _nodeCount; }
    /// Slots in all.
    [[nodiscard]] int32_t GetNodeCapacity() const { return Capacity(); }
    /// The first free slot, -1 when none is free.
    [[nodiscard]] int32_t GetFreeList() const { return _freeList; }
    /// Slot `nodeId` as it stands.
    [[nodiscard]] const DynamicTreeNode& GetNode(int32_t nodeId) const { return _nodes.at(Slot(nodeId)); }

private:
    [[nodiscard]] static size_t Slot(int32_t nodeId) { return static_cast<size_t>(nodeId); }
    [[nodiscard]] int32_t Capacity() const { return static_cast<int32_t>(_nodes.size()); }
    [[nodiscard]] bool IsProxy(int32_t proxyId) const {
        return proxyId >= 0 && proxyId < Capacity() && _nodes[Slot(proxyId)].Height == 0;
    }

    // The box spanned by the ray's start and its end at `maxDist`.
    [[nodiscard]] static AABB2d SegmentBox(const Vector2d& start, const Vector2d& direction, int64_t maxDist) {
        const Vector2d end = start + direction.FixMul(maxDist);
        return {Vector2d::Min(start, end), Vector2d::Max(start, end)};
    }

    // Slots from `first` to the end become free, each pointing to the next, the last ending the
    // list, which then starts at `first`.
    void ChainFreeSlots(int32_t first) {
        for (int32_t i = first; i < Capacity(); ++i) {
            _nodes[Slot(i)].Parent = i + 1;
            _nodes[Slot(i)].Height = -1;
        }
        _nodes.back().Parent = NullNodeId;
        _freeList = first;
    }

    // Takes the first free slot, doubling the slots when none is free. The slot keeps its old box.
    int32_t AllocateNode() {
        if (_freeList == NullNodeId) {
            assert(_nodeCount == Capacity());
            _nodes.resize(_nodes.size() * 2);
            ChainFreeSlots(_nodeCount);
        }
        const int32_t nodeId = _freeList;
        DynamicTreeNode& node = _nodes[Slot(nodeId)];
        _freeList = node.Parent;
        node.Parent = NullNodeId;
        node.Child1 = NullNodeId;
        node.Child2 = NullNodeId;
        node.Height = 0;
        node.UserData = T{};
        ++_nodeCount;
        return nodeId;
    }

    // Puts the slot at the head of the free list.
    void FreeNode(int32_t nodeId) {
        DynamicTreeNode& node = _nodes[Slot(nodeId)];
        node.Parent = _freeList;
        node.Height = -1;
        _freeList = nodeId;
        --_nodeCount;
    }

    // Finds the leaf's sibling by the perimeter cost (ties descend into the second child), puts
    // a new parent above the two and rebalances and refits up to the root.
    void InsertLeaf(int32_t leaf) {
        if (_root == NullNodeId) {
            _root = leaf;
            _nodes[Slot(_root)].Parent = NullNodeId;
            return;
        }
        using wrapping::Add;
        using wrapping::Mul;
        using wrapping::Sub;
        const AABB2d leafAabb = _nodes[Slot(leaf)].Aabb;
        int32_t index = _root;
        while (!_nodes[Slot(index)].IsLeaf()) {
            const DynamicTreeNode& node = _nodes[Slot(index)];
            const int32_t child1 = node.Child1;
            const int32_t child2 = node.Child2;
            const int64_t area = node.Aabb.GetPerimeter();
            const int64_t combinedArea = AABB2d::CombineFrom(node.Aabb, leafAabb).GetPerimeter();
            const int64_t cost = Mul(int64_t{2}, combinedArea);
            const int64_t inheritanceCost = Sub(Mul(int64_t{2}, combinedArea), Mul(int64_t{2}, area));
            const int64_t cost1 = DescentCost(child1, leafAabb, inheritanceCost);
            const int64_t cost2 = DescentCost(child2, leafAabb, inheritanceCost);
            if (cost < cost1 && cost < cost2) {
                break;
            }
            index = cost1 < cost2 ? child1 : child2;
        }
        const int32_t sibling = index;
        const int32_t oldParent = _nodes[Slot(sibling)].Parent;
        const int32_t newParent = AllocateNode();
        {
            DynamicTreeNode& p = _nodes[Slot(newParent)];
            p.Parent = oldParent;
            p.UserData = T{};
            p.Aabb = AABB2d::CombineFrom(leafAabb, _nodes[Slot(sibling)].Aabb);
            p.Height = _nodes[Slot(sibling)].Height + 1;
            p.Child1 = sibling;
            p.Child2 = leaf;
        }
        if (oldParent != NullNodeId) {
            DynamicTreeNode& op = _nodes[Slot(oldParent)];
            if (op.Child1 == sibling) {
                op.Child1 = newParent;
            } else {
                op.Child2 = newParent;
            }
        } else {
            _root = newParent;
        }
        _nodes[Slot(sibling)].Parent = newParent;
        _nodes[Slot(leaf)].Parent = newParent;
        Refit(_nodes[Slot(leaf)].Parent);
    }

    // The cost of descending into `child` with a leaf of box `leafAabb`.
    [[nodiscard]] int64_t DescentCost(int32_t child, const AABB2d& leafAabb, int64_t inheritanceCost) const {
        const DynamicTreeNode& c = _nodes[Slot(child)];
        const int64_t combined = AABB2d::CombineFrom(leafAabb, c.Aabb).GetPerimeter();
        if (c.IsLeaf()) {
            return wrapping::Add(combined, inheritanceCost);
        }
        return wrapping::Add(wrapping::Sub(combined, c.Aabb.GetPerimeter()), inheritanceCost);
    }

    // From `index` up to the root: balances each node, then recomputes the height and box of the
    // node now in its place.
    void Refit(int32_t index) {
        while (index != NullNodeId) {
            index = Balance(index);
            DynamicTreeNode& node = _nodes[Slot(index)];
            const DynamicTreeNode& c1 = _nodes[Slot(node.Child1)];
            const DynamicTreeNode& c2 = _nodes[Slot(node.Child2)];
            node.Height = 1 + std::max(c1.Height, c2.Height);
            node.Aabb = AABB2d::CombineFrom(c1.Aabb, c2.Aabb);
            index = node.Parent;
        }
    }

    // Takes the leaf out; its parent's slot is freed and the sibling takes the parent's place.
    void RemoveLeaf(int32_t leaf) {
        if (leaf == _root) {
            _root = NullNodeId;
            return;
        }
        const int32_t parent = _nodes[Slot(leaf)].Parent;
        const int32_t grandParent = _nodes[Slot(parent)].Parent;
        const DynamicTreeNode& p = _nodes[Slot(parent)];
        const int32_t sibling = p.Child1 == leaf ? p.Child2 : p.Child1;
        if (grandParent != NullNodeId) {
            DynamicTreeNode& g = _nodes[Slot(grandParent)];
            if (g.Child1 == parent) {
                g.Child1 = sibling;
            } else {
                g.Child2 = sibling;
            }
            _nodes[Slot(sibling)].Parent = grandParent;
            FreeNode(parent);
            Refit(grandParent);
        } else {
            _root = sibling;
            _nodes[Slot(sibling)].Parent = NullNodeId;
            FreeNode(parent);
        }
    }

    // Replaces `iA` as the child of its parent (or as the root) by `iNew`, whose parent it
    // becomes.
    void TakePlace(int32_t iA, int32_t iNew) {
        const int32_t parent = _nodes[Slot(iA)].Parent;
        _nodes[Slot(iNew)].Parent = parent;
        _nodes[Slot(iA)].Parent = iNew;
        if (parent != NullNodeId) {
            DynamicTreeNode& p = _nodes[Slot(parent)];
            if (p.Child1 == iA) {
                p.Child1 = iNew;
            } else {
                p.Child2 = iNew;
            }
        } else {
            _root = iNew;
        }
    }

    // One rotation when A's children differ in height by more than one: the taller child takes
    // A's place, keeps its own taller child (the second one when both are as tall) and gives
    // the other one to A. Returns the slot now in A's place.
    int32_t Balance(int32_t iA) {
        DynamicTreeNode& a = _nodes[Slot(iA)];
        if (a.IsLeaf() || a.Height < 2) {
            return iA;
        }
        const int32_t iB = a.Child1;
        const int32_t iC = a.Child2;
        DynamicTreeNode& b = _nodes[Slot(iB)];
        DynamicTreeNode& c = _nodes[Slot(iC)];
        const int32_t balance = c.Height - b.Height;

        if (balance > 1) {  // C rotates up; A keeps B and takes one of C's children in its second slot
            return RotateUp(iA, iC, &DynamicTreeNode::Child2, b);
        }
        if (balance < -1) {  // B rotates up; A keeps C and takes one of B's children in its first slot
            return RotateUp(iA, iB, &DynamicTreeNode::Child1, c);
        }
        return iA;
    }

    // `iUp`, a child of A, takes A's place with A as its first child; it keeps its taller child (its second when both
    // are as tall) as its second, and A takes the other in the member `given`, beside A's other child `other`.
    int32_t RotateUp(int32_t iA, int32_t iUp, int32_t DynamicTreeNode::*given, const DynamicTreeNode& other) {
        DynamicTreeNode& a = _nodes[Slot(iA)];
        DynamicTreeNode& up = _nodes[Slot(iUp)];
        const int32_t i1 = up.Child1;
        const int32_t i2 = up.Child2;
        DynamicTreeNode& n1 = _nodes[Slot(i1)];
        DynamicTreeNode& n2 = _nodes[Slot(i2)];
        up.Child1 = iA;
        TakePlace(iA, iUp);
        const bool firstTaller = n1.Height > n2.Height;
        DynamicTreeNode& keep = firstTaller ? n1 : n2;
        DynamicTreeNode& give = firstTaller ? n2 : n1;
        up.Child2 = firstTaller ? i1 : i2;
        a.*given = firstTaller ? i2 : i1;
        give.Parent = iA;
        a.Aabb = AABB2d::CombineFrom(other.Aabb, give.Aabb);
        up.Aabb = AABB2d::CombineFrom(a.Aabb, keep.Aabb);
        a.Height = 1 + std::max(other.Height, give.Height);
        up.Height = 1 + std::max(a.Height, keep.Height);
        return iUp;
    }

    int32_t _root = NullNodeId;           ///< root slot, -1 while empty
    std::vector<DynamicTreeNode> _nodes;  ///< the slots; the length is the capacity
    int32_t _nodeCount = 0;               ///< slots in use
    int32_t _freeList = NullNodeId;       ///< first free slot, -1 when none
};

}  // namespace wendle
