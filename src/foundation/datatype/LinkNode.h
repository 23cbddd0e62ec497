// Node bases of intrusive lists whose links live in the elements, and the free-standing list
// operations on a head variable.
#pragma once

#include <utility>

#include "foundation/design/ObjectPool.h"

namespace wendle {

/// Base of doubly linked elements; T is the element class itself
/// (`struct TaskNode : LinkNode<TaskNode>`). A node is in at most one chain at a time.
template <class T>
class LinkNode {
public:
    T* Prev = nullptr;  ///< previous element
    T* Next = nullptr;  ///< next element
};

/// A doubly linked node carrying a value.
template <class T>
class LinkData : public LinkNode<LinkData<T>> {
public:
    T Data{};  ///< the value
};

/// Base of singly linked elements.
template <class T>
class SingleLinkNode {
public:
    T* Next = nullptr;  ///< next element
};

/// A singly linked node carrying a value.
template <class T>
class SingleLinkData : public SingleLinkNode<SingleLinkData<T>> {
public:
    T Data{};  ///< the value
};

/// Operations on chains of nodes; a list is a variable holding its first node. Recycling
/// goes to `pool`, or to the default pool of the node class when none is given.
struct LinkNodeExtension {
    LinkNodeExtension() = delete;

    /// Puts `node` right after `afterWitch`; nothing when either is null.
    template <class T>
    static void LinkAfter(T* node, T* afterWitch) {
        if (!node || !afterWitch) {
            return;
        }
        node->Prev = afterWitch;
        node->Next = afterWitch->Next;
        if (afterWitch->Next) {
            afterWitch->Next->Prev = node;
        }
        afterWitch->Next = node;
    }
    /// Puts `node` right before `beforeWitch`; nothing when either is null.
    template <class T>
    static void LinkBefore(T* node, T* beforeWitch) {
        if (!node || !beforeWitch) {
            return;
        }
        node->Next = beforeWitch;
        node->Prev = beforeWitch->Prev;
        if (beforeWitch->Prev) {
            beforeWitch->Prev->Next = node;
        }
        beforeWitch->Prev = node;
    }
    /// Joins the node's neighbours and clears its links; returns its former Next.
    template <class T>
    static T* UnlinkSelf(T* node) {
        if (!node) {
            return nullptr;
        }
        T* next = node->Next;
        if (node->Prev) {
            node->Prev->Next = node->Next;
        }
        if (node->Next) {
            node->Next->Prev = node->Prev;
        }
        node->Prev = nullptr;
        node->Next = nullptr;
        return next;
    }
    template <class T>
    static T* UnlinkSelfAndRecycle(T* node, ObjectPool<T>* pool = nullptr) {
        T* next = UnlinkSelf(node);
        PoolObjectExt::RecycleToObjectPool(node, pool);
        return next;
    }
    /// Unlinks every node from `list` onwards.
    template <class T>
    static void UnlinkList(T* list) {
        while (list) {
            list = UnlinkSelf(list);
        }
    }
    template <class T>
    static void UnlinkAndRecycleList(T* list, ObjectPool<T>* pool = nullptr) {
        while (list) {
            list = UnlinkSelfAndRecycle(list, pool);
        }
    }
    /// Links `node` before the head (when there is one) and makes it the head.
    template <class T>
    static void AddToList(T* node, T*& list) {
        if (list) {
            LinkBefore(node, list);
        }
        list = node;
    }
    /// Unlinks `node`, moving the head on when it is the head; returns its former Next.
    template <class T>
    static T* RemoveFromList(T* node, T*& list) {
        if (node && node == list) {
            list = node->Next;
        }
        return UnlinkSelf(node);
    }
    template <class T>
    static T* RemoveFromListAndRecycle(T* node, T*& list, ObjectPool<T>* pool = nullptr) {
        T* next = RemoveFromList(node, list);
        PoolObjectExt::RecycleToObjectPool(node, pool);
        return next;
    }
    /// Calls `action` for the node and each following one; the next node is read after the
    /// action returns.
    template <class T, class F>
    static void ForEach(T* node, F&& action) {
        while (node) {
            action(node);
            node = node->Next;
        }
    }
    /// The first node from `node` onwards for which `pred` holds, or null.
    template <class T, class P>
    [[nodiscard]] static T* FindFirst(T* node, P&& pred) {
        for (; node; node = node->Next) {
            if (pred(node)) {
                return node;
            }
        }
        return nullptr;
    }

    // ---- singly linked chains ----

    /// node.Next = head; head = node.
    template <class T>
    static void AddToListS(T* node, T*& list) {
        node->Next = list;
        list = node;
    }
    /// Puts `node` right after `afterWitch`; nothing when `afterWitch` is null.
    template <class T>
    static void LinkAfterS(T* node, T* afterWitch) {
        if (!afterWitch) {
            return;
        }
        node->Next = afterWitch->Next;
        afterWitch->Next = node;
    }
    /// Bypasses `node` (found by walking from the head); its own Next is left as it was and
    /// returned. A node that is not in the list changes nothing.
    template <class T>
    static T* RemoveFromListS(T* node, T*& list) {
        if (list == node) {
            list = node->Next;
            return node->Next;
        }
        for (T* p = list; p; p = p->Next) {
            if (p->Next == node) {
                p->Next = node->Next;
                break;
            }
        }
        return node->Next;
    }
    template <class T, class F>
    static void ForEachS(T* node, F&& action) {
        ForEach(node, std::forward<F>(action));
    }
    template <class T, class P>
    [[nodiscard]] static T* FindFirstS(T* node, P&& pred) {
        return FindFirst(node, std::forward<P>(pred));
    }
};

}  // namespace wendle
