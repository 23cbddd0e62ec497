// A list whose storage a read may place in its RecordArena: a vector that copies and moves out onto the heap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/RecordArena.h"

namespace eng::json {

/// The allocator of an ArenaList: the heap, or a read's RecordArena. Storage taken from an
/// arena holds one reference to it until it is given back, so nothing that still holds such
/// storage (a row kept by a shared pointer, a map moved out of its table) outlives its blocks.
template <class T>
class ListAllocator {
public:
    using value_type = T;
    // Copies and assignments keep each list's own storage: only a read places a list in an
    // arena, and a list built or copied anywhere else lives on the heap. Swapping exchanges the
    // storage with its allocator, so each side can still give its storage back.
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::false_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    ListAllocator() noexcept = default;
    explicit ListAllocator(RecordArena* arena) noexcept : arena_(arena) {}
    template <class U>
    ListAllocator(const ListAllocator<U>& other) noexcept : arena_(other.arena_) {}  // NOLINT: rebinding

    [[nodiscard]] T* allocate(size_t n) {
        if (arena_) {
            return static_cast<T*>(arena_->AllocateHeld(n * sizeof(T), alignof(T)));
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) noexcept {
        if (arena_) {
            arena_->Release();  // the storage stays in the arena's blocks; the arena may go with this call
        } else {
            std::allocator<T>().deallocate(p, n);
        }
    }
    /// An element made without arguments (a list sized before the reader fills it) is
    /// default-initialised when it is of a class (see ConstructForRead).
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ConstructForRead(p, std::forward<Args>(args)...);
    }

    /// A copy of a list owns its storage: it is on the heap wherever the list was.
    [[nodiscard]] ListAllocator select_on_container_copy_construction() const noexcept { return ListAllocator(); }

    /// The arena the storage comes from; null for the heap.
    [[nodiscard]] RecordArena* Arena() const noexcept { return arena_; }

    template <class U>
    [[nodiscard]] bool operator==(const ListAllocator<U>& other) const noexcept {
        return arena_ == other.arena_;
    }

private:
    template <class U>
    friend class ListAllocator;
    RecordArena* arena_ = nullptr;  ///< null for the heap
};

/// A std::vector whose elements a read may place in its arena (one bump allocation instead of a
/// heap block, and no free of its own when the table goes). Everywhere else it is an ordinary
/// heap vector: built, copied or moved out of a table, a list owns heap storage, so it never
/// depends on the table it came from. What takes arena storage whole without moving each list
/// (a row kept through a shared pointer, a map moved out, a swap) holds the arena's blocks by
/// its references until it goes. Read it as a vector, or pass it on as a std::span.
template <class T>
class ArenaList : public std::vector<T, ListAllocator<T>> {
    using Base = std::vector<T, ListAllocator<T>>;

public:
    using Base::Base;

    ArenaList() noexcept = default;
    ArenaList(std::initializer_list<T> values) : Base(values) {}
    /// The elements of a plain vector (of the elements or of what makes them: a vector of
    /// vectors for a list of lists), on the heap.
    template <class U>
    requires std::is_constructible_v<T, const U&> ArenaList(const std::vector<U>& values)
        : Base(values.begin(), values.end()) {}  // NOLINT: reads as a vector
    ArenaList(const ArenaList& other) : Base(other) {}
    /// Takes the storage of `other` when it is on the heap, or in the arena of a read still
    /// running (the read's own rows moving while their table grows). A list of a table already
    /// read is moved element by element onto the heap instead, so what is moved out of a table
    /// owns its storage. Running out of memory here ends the program, as it would in most moves
    /// that may allocate.
    ArenaList(ArenaList&& other) noexcept : Base(Taken(other)) {}
    ~ArenaList() = default;

    ArenaList& operator=(const ArenaList& other) {
        Base::operator=(other);
        return *this;
    }
    /// Takes the storage of `other` when both are on the heap (or in one arena); otherwise the
    /// elements are moved into this list's own storage.
    ArenaList& operator=(ArenaList&& other) noexcept(false) {
        Base::operator=(std::move(other));
        return *this;
    }
    ArenaList& operator=(std::initializer_list<T> values) {
        Base::operator=(values);
        return *this;
    }
    template <class U>
    requires std::is_constructible_v<T, const U&> ArenaList& operator=(const std::vector<U>& values) {
        Base::assign(values.begin(), values.end());
        return *this;
    }

    /// A plain vector of the same elements.
    [[nodiscard]] std::vector<T> ToVector() const { return std::vector<T>(this->begin(), this->end()); }

    /// Empties the list and gives it storage from `arena` (null: the heap) from now on; the
    /// reader calls it before it fills a list.
    void Reseat(RecordArena* arena) {
        if (this->get_allocator().Arena() == arena) {
            this->clear();
            return;
        }
        Base fresh{ListAllocator<T>(arena)};
        Base::swap(fresh);
    }

private:
    static Base Taken(ArenaList& other) {
        RecordArena* arena = other.get_allocator().Arena();
        if (!arena || !arena->Settled()) {
            return Base(std::move(other));
        }
        return Base(std::move(other), ListAllocator<T>());
    }

public:
    friend bool operator==(const ArenaList& a, const ArenaList& b) {
        return static_cast<const Base&>(a) == static_cast<const Base&>(b);
    }
    template <class U>
    friend bool operator==(const ArenaList& a, const std::vector<U>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
};

}  // namespace eng::json
