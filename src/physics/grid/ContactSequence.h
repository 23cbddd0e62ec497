// ContactSequence: a single-pass walk over a collider's live pair list that yields the entries
// a filter accepts.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "physics/grid/CollisionInfo.h"

namespace wendle {

/// Steps through the list from its head, each step reading the current entry's Next at that
/// moment (the list may change between steps); an entry is yielded when `match` gives a
/// non-null E for it. It can be walked once: starting it again throws std::logic_error.
template <class E>
class ContactSequence {
public:
    using Match = std::function<E(const CollisionInfo&)>;

    ContactSequence(CollisionInfo* head, Match match) : head_(head), match_(std::move(match)) {}

    /// Moves to the next accepted entry; false at the end.
    bool MoveNext() {
        CollisionInfo* e = started_ ? (cur_ ? cur_->Next : nullptr) : head_;
        started_ = true;
        for (; e; e = e->Next) {
            if (E value = match_(*e)) {
                cur_ = e;
                current_ = value;
                return true;
            }
        }
        cur_ = nullptr;
        current_ = E{};
        return false;
    }
    /// The last value found (null before the first step and after the end).
    [[nodiscard]] E Current() const { return current_; }
    /// Restarting is not supported.
    [[noreturn]] void Reset() { throw std::logic_error("a contact sequence cannot be restarted"); }

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(ContactSequence* seq) : seq_(seq) {}
        E operator*() const { return seq_->Current(); }
        iterator& operator++() {
            if (!seq_->MoveNext()) {
                seq_ = nullptr;
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& o) const { return seq_ == o.seq_; }

    private:
        ContactSequence* seq_ = nullptr;
    };

    /// Takes the first step; a second call throws std::logic_error.
    iterator begin() {
        if (started_) {
            Reset();
        }
        iterator it(this);
        return MoveNext() ? it : iterator();
    }
    iterator end() { return iterator(); }

private:
    CollisionInfo* head_ = nullptr;
    Match match_;
    CollisionInfo* cur_ = nullptr;
    bool started_ = false;
    E current_{};
};

}  // namespace wendle
