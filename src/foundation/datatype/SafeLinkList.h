// Singly linked lists in which removal only marks a node, so that removing during a walk is
// harmless; marked nodes are unlinked later in one sweep.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/design/ObjectPool.h"

namespace wendle {

/// A node of a delayed-removal list. Walkers follow Next and skip nodes marked Removed.
/// The static operations work on a head variable and take nodes from, and return them to,
/// the default pool of the node class.
template <class T>
class SafeLinkNode {
public:
    SafeLinkNode* Next = nullptr;  ///< next node
    bool Removed = false;          ///< marked for removal; walks skip it
    T Data{};                      ///< the value

    /// A pooled node holding `data`, linked in front of the head and made the head.
    static SafeLinkNode* AddNode(SafeLinkNode*& list, T data) {
        SafeLinkNode* node = ObjectPool<SafeLinkNode>::DefaultAlloc();
        node->Removed = false;
        node->Data = std::move(data);
        node->Next = list;
        list = node;
        return node;
    }
    /// Marks the first unmarked node holding `data`; nothing else.
    static void RemoveNode(SafeLinkNode* list, const T& data) {
        for (SafeLinkNode* n = list; n; n = n->Next) {
            if (!n->Removed && n->Data == data) {
                n->Removed = true;
                return;
            }
        }
    }
    /// Unlinks every marked node, clears its value and recycles it; the rest keep their order.
    static void ProcessDelayRemove(SafeLinkNode*& list) {
        Sweep(list, [](SafeLinkNode* n) { ObjectPool<SafeLinkNode>::DefaultRecycle(n); });
    }

    /// Unlinks the marked nodes of `list`, handing each (value cleared) to `store`.
    template <class F>
    static void Sweep(SafeLinkNode*& list, F&& store) {
        SafeLinkNode** link = &list;
        while (SafeLinkNode* n = *link) {
            if (n->Removed) {
                *link = n->Next;
                n->Next = nullptr;
                n->Data = T{};
                store(n);
            } else {
                link = &n->Next;
            }
        }
    }
};

/// A delayed-removal list that keeps its spare nodes in its own store instead of a pool.
template <class T>
class SafeLinkList {
public:
    using Node = SafeLinkNode<T>;

    SafeLinkList() { freeNodes_.reserve(16); }
    ~SafeLinkList() {
        for (Node* n = Nodes; n;) {
            Node* next = n->Next;
            delete n;
            n = next;
        }
        for (Node* n : freeNodes_) {
            delete n;
        }
    }
    SafeLinkList(const SafeLinkList&) = delete;
    SafeLinkList& operator=(const SafeLinkList&) = delete;

    /// A node holding `data` (the most recently stored spare, or a new one) at the head.
    Node* Add(T data) {
        Node* node;
        if (!freeNodes_.empty()) {
            node = freeNodes_.back();
            freeNodes_.pop_back();
        } else {
            node = new Node();
        }
        node->Removed = false;
        node->Data = std::move(data);
        node->Next = Nodes;
        Nodes = node;
        return node;
    }
    /// Marks the first unmarked node holding `data`.
    void Remove(const T& data) { Node::RemoveNode(Nodes, data); }
    /// Unlinks the marked nodes into the spare store (doubling it when full).
    void ProcessDelayRemove() {
        Node::Sweep(Nodes, [this](Node* n) {
            if (freeNodes_.size() == freeNodes_.capacity()) {
                freeNodes_.reserve(2 * freeNodes_.capacity());  // never 0: the store starts with 16
            }
            freeNodes_.push_back(n);
        });
    }
    [[nodiscard]] int32_t FreeNodeCount() const { return static_cast<int32_t>(freeNodes_.size()); }

    Node* Nodes = nullptr;  ///< head of the list; newest first

private:
    std::vector<Node*> freeNodes_;  // spare nodes; the back is the most recently stored
};

}  // namespace wendle
