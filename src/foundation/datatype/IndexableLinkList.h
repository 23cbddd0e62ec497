// A doubly linked list kept in an array of slots, in which every element knows its slot.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/datatype/ContainerGrowth.h"
#include "foundation/datatype/IIndexable.h"
#include "foundation/datatype/WalkLock.h"

namespace wendle {

/// All slots form one cycle through NextIndex. From the start slot up to (not including) the
/// end slot lie the elements in list order; the rest of the cycle are free slots, at least
/// one. A slot freed in the middle is reused by the next AddEnd; the array only grows, and
/// only when the end slot is the last free one. Removing is refused during a walk.
template <class T>
class IndexableLinkList {
    static_assert(std::is_base_of_v<IIndexable, T>, "elements store their slot through IIndexable");

public:
    static constexpr int32_t DefaultCapicity = 8;  ///< fewest slots

    /// One slot.
    struct LinkedData {
        T* Data = nullptr;      ///< the element; null when free
        int32_t PrevIndex = 0;  ///< previous slot of the cycle
        int32_t NextIndex = 0;  ///< next slot of the cycle
    };

    explicit IndexableLinkList(int32_t capicity = 0) { MakeCycle(std::max(DefaultCapicity, capicity)); }

    [[nodiscard]] bool Empty() const { return startIndex_ == endIndex_; }
    [[nodiscard]] T* First() const { return Empty() ? nullptr : Slot(startIndex_).Data; }
    [[nodiscard]] bool CanRemove() const { return lockDepth_ == 0; }
    [[nodiscard]] int32_t SlotCount() const { return static_cast<int32_t>(dataAry_.size()); }
    /// The data of slot `index`, or null outside the array.
    [[nodiscard]] T* operator[](int32_t index) const {
        return index >= 0 && index < SlotCount() ? Slot(index).Data : nullptr;
    }

    /// Grows to `cap` slots when there are fewer; the new slots join the free run right after
    /// the end slot.
    void EnsureCapicity(int32_t cap) {
        const int32_t n = SlotCount();
        if (n >= cap) {
            return;
        }
        dataAry_.resize(static_cast<size_t>(cap));
        for (int32_t i = n; i < cap; ++i) {
            Slot(i).PrevIndex = i - 1;
            Slot(i).NextIndex = i + 1;
        }
        const int32_t after = Slot(endIndex_).NextIndex;
        Slot(endIndex_).NextIndex = n;
        Slot(n).PrevIndex = endIndex_;
        Slot(cap - 1).NextIndex = after;
        Slot(after).PrevIndex = cap - 1;
    }

    /// Adds at the end (`index` -1 or the end slot) or into free slot `index`.
    bool Add(T* data, int32_t index = -1) {
        if (!data) {
            Warn("Add Fail!");
            return false;
        }
        if (index == -1 || index == endIndex_) {
            return AddEnd(data);
        }
        return AddAtIndex(data, index);
    }
    /// Stores `data` in the end slot (growing to twice the slots first when it is the last
    /// free one) and moves the end on.
    bool AddEnd(T* data) {
        if (Slot(endIndex_).NextIndex == startIndex_) {
            EnsureCapicity(ContainerGrowth::Grown(SlotCount(), SlotCount() + 1));
        }
        const int32_t slot = endIndex_;
        Slot(slot).Data = data;
        data->SetIndex(slot);
        endIndex_ = Slot(slot).NextIndex;
        return true;
    }
    /// Stores `data` in free slot `index` (growing the array to reach it) and links that slot
    /// in as the last element.
    bool AddAtIndex(T* data, int32_t index) {
        if (!data || index < 0) {
            Warn("Add Fail!");
            return false;
        }
        if (index >= SlotCount()) {
            EnsureCapicity(ContainerGrowth::Grown(SlotCount(), index + 1));
        }
        if (Slot(index).Data) {
            Warn("Add Fail!");
            return false;
        }
        if (index == endIndex_) {
            return AddEnd(data);
        }
        const bool wasEmpty = Empty();
        Slot(index).Data = data;
        data->SetIndex(index);
        Unlink(index);
        LinkBeforeEnd(index);
        if (wasEmpty) {
            startIndex_ = index;
        }
        return true;
    }

    /// Removes `t` from its slot; fails ("Remove Fail!") for null, for an element in no list,
    /// and for one whose slot holds something else (so a stray element never removes another).
    bool Remove(T* t) {
        if (!t || t->Index() < 0 || (*this)[t->Index()] != t) {
            Warn("Remove Fail!");
            return false;
        }
        return RemoveAt(t->Index());
    }
    /// Empties slot `index`; fails during a walk, outside the array and on a free slot.
    bool RemoveAt(int32_t index) {
        if (lockDepth_ > 0 || index < 0 || index >= SlotCount() || !Slot(index).Data) {
            Warn("Remove Fail!");
            return false;
        }
        Slot(index).Data->SetIndex(-1);
        Slot(index).Data = nullptr;
        if (index == startIndex_) {
            startIndex_ = Slot(index).NextIndex;
            return true;
        }
        Unlink(index);
        LinkBeforeEnd(index);
        endIndex_ = index;
        return true;
    }
    /// Empties every slot; with `resetLink` the cycle is rebuilt in index order. Fails during
    /// a walk.
    bool Clear(bool resetLink = false) {
        if (lockDepth_ > 0) {
            return false;
        }
        for (auto& s : dataAry_) {
            if (s.Data) {
                s.Data->SetIndex(-1);
                s.Data = nullptr;
            }
        }
        startIndex_ = 0;
        endIndex_ = 0;
        if (resetLink) {
            MakeCycle(SlotCount());
        }
        return true;
    }
    /// Removes every element for which `pred` holds, each element present at the start tested
    /// once in list order. Fails ("Can't Remove !") during a walk.
    template <class P>
    bool RemoveWhere(P&& pred) {
        if (lockDepth_ > 0) {
            Warn("Can't Remove !");
            return false;
        }
        int32_t count = 0;
        for (int32_t i = startIndex_; i != endIndex_; i = Slot(i).NextIndex) {
            ++count;
        }
        int32_t i = startIndex_;
        for (int32_t k = 0; k < count; ++k) {
            const int32_t next = Slot(i).NextIndex;  // removal moves only slot i
            if (T* d = Slot(i).Data; d && pred(d)) {
                RemoveAt(i);
            }
            i = next;
        }
        return true;
    }

    /// The element before `node`; null for null, for the first element, and for an element
    /// not in this list.
    [[nodiscard]] T* GetLast(T* node) const {
        if (!Holds(node) || node->Index() == startIndex_) {
            return nullptr;
        }
        return Slot(Slot(node->Index()).PrevIndex).Data;
    }
    /// The element after `node`; null for null, for the last element, and for one not here.
    [[nodiscard]] T* GetNext(T* node) const {
        if (!Holds(node)) {
            return nullptr;
        }
        const int32_t next = Slot(node->Index()).NextIndex;
        return next == endIndex_ ? nullptr : Slot(next).Data;
    }

    /// Calls `action` for each element in order under the walk lock; elements added at the
    /// end meanwhile are visited too.
    template <class F>
    void Foreach(F&& action) {
        detail::WalkLock lock(lockDepth_);
        for (int32_t i = startIndex_; i != endIndex_; i = Slot(i).NextIndex) {
            if (T* d = Slot(i).Data) {
                action(d);
            } else {
                Warn("empty data!");
            }
        }
    }
    /// Under the walk lock, the first element for which `pred` holds.
    template <class P>
    [[nodiscard]] T* FindFirst(P&& pred) {
        detail::WalkLock lock(lockDepth_);
        for (int32_t i = startIndex_; i != endIndex_; i = Slot(i).NextIndex) {
            if (T* d = Slot(i).Data; d && pred(d)) {
                return d;
            }
        }
        return nullptr;
    }

    /// Cursor along the used run; takes no walk lock.
    class iterator {
    public:
        iterator(const IndexableLinkList* list, int32_t slot) : list_(list), slot_(slot) {}
        T* operator*() const { return list_->Slot(slot_).Data; }
        iterator& operator++() {
            slot_ = list_->Slot(slot_).NextIndex;
            return *this;
        }
        bool operator!=(const iterator&) const { return slot_ != list_->endIndex_; }

    private:
        const IndexableLinkList* list_;
        int32_t slot_;
    };
    [[nodiscard]] iterator begin() const { return iterator(this, startIndex_); }
    [[nodiscard]] iterator end() const { return iterator(this, endIndex_); }

    [[nodiscard]] int32_t StartIndex() const { return startIndex_; }
    [[nodiscard]] int32_t EndIndex() const { return endIndex_; }
    [[nodiscard]] const LinkedData& SlotAt(int32_t i) const { return Slot(i); }

private:
    LinkedData& Slot(int32_t i) { return dataAry_[static_cast<size_t>(i)]; }
    const LinkedData& Slot(int32_t i) const { return dataAry_[static_cast<size_t>(i)]; }
    [[nodiscard]] bool Holds(T* node) const { return node && (*this)[node->Index()] == node; }

    void MakeCycle(int32_t n) {
        dataAry_.assign(static_cast<size_t>(n), LinkedData{});
        for (int32_t i = 0; i < n; ++i) {
            Slot(i).PrevIndex = i == 0 ? n - 1 : i - 1;
            Slot(i).NextIndex = i == n - 1 ? 0 : i + 1;
        }
        startIndex_ = 0;
        endIndex_ = 0;
    }
    void Unlink(int32_t i) {
        const int32_t p = Slot(i).PrevIndex;
        const int32_t q = Slot(i).NextIndex;
        Slot(p).NextIndex = q;
        Slot(q).PrevIndex = p;
    }
    // Links slot i between the slot before the end and the end slot.
    void LinkBeforeEnd(int32_t i) {
        const int32_t before = Slot(endIndex_).PrevIndex;
        Slot(before).NextIndex = i;
        Slot(i).PrevIndex = before;
        Slot(i).NextIndex = endIndex_;
        Slot(endIndex_).PrevIndex = i;
    }
    static void Warn(const char* text) { eng::Logger::Write(eng::LogType::Warning, text); }

    std::vector<LinkedData> dataAry_;  // the slots
    int32_t startIndex_ = 0;           // slot of the first element
    int32_t endIndex_ = 0;             // first free slot, one step after the last element
    int32_t lockDepth_ = 0;            // walks in progress
};

}  // namespace wendle
