// A read-only view of a list of item parameters: a count and the element at an index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "foundation/design/AnyRef.h"

namespace wendle {

/// What a recycling list shows: any container with `size()` and `operator[]` whose elements
/// convert to `AnyRef` (a vector of `AnyRef`s or of `shared_ptr`s to records). Made from a
/// reference it reads the caller's container, which must outlive its use, so a dialog that
/// changes its list in place only refreshes; made from a `shared_ptr` it shares the container.
/// Reading never copies the container or allocates.
class ScrollItemList {
    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

public:
    /// The unset list.
    ScrollItemList() = default;
    ScrollItemList(std::nullptr_t) {}
    /// A view of `container`, owned by the caller.
    template <class C>
    requires(!std::is_same_v<std::remove_cvref_t<C>, ScrollItemList>) ScrollItemList(const C& container)
        : list_(&container), count_(&CountOf<C>), at_(&ElementOf<C>) {}
    /// A temporary would be gone before the list reads it: pass a `shared_ptr` instead.
    template <class C>
    requires(!std::is_lvalue_reference_v<C> && !IsSharedPtr<std::remove_cvref_t<C>>::value &&
             !std::is_same_v<std::remove_cvref_t<C>, ScrollItemList> &&
             !std::is_same_v<std::remove_cvref_t<C>, std::nullptr_t>) ScrollItemList(C&& temporary)
    = delete;
    /// A view that keeps `container` alive (null: the unset list).
    template <class C>
    ScrollItemList(std::shared_ptr<C> container) {
        if (container) {
            list_ = container.get();
            count_ = &CountOf<std::remove_const_t<C>>;
            at_ = &ElementOf<std::remove_const_t<C>>;
            keep_ = std::move(container);
        }
    }

    /// Whether a list is set (it may still be empty).
    [[nodiscard]] bool IsSet() const { return list_ != nullptr; }
    [[nodiscard]] explicit operator bool() const { return IsSet(); }
    /// Number of elements; 0 when unset.
    [[nodiscard]] int32_t Count() const { return list_ ? count_(list_) : 0; }
    /// Element `index`, or nothing when unset or out of range.
    [[nodiscard]] AnyRef At(int32_t index) const {
        return list_ && index >= 0 && index < count_(list_) ? at_(list_, index) : AnyRef();
    }
    [[nodiscard]] AnyRef operator[](int32_t index) const { return At(index); }
    /// Whether both views read the same container.
    [[nodiscard]] bool SameList(const ScrollItemList& o) const { return list_ == o.list_; }

private:
    template <class C>
    static int32_t CountOf(const void* list) {
        const size_t n = static_cast<const C*>(list)->size();
        return n > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(n);
    }
    template <class C>
    static AnyRef ElementOf(const void* list, int32_t index) {
        return AnyRef((*static_cast<const C*>(list))[static_cast<size_t>(index)]);
    }

    const void* list_ = nullptr;                    ///< the container, or null when unset
    int32_t (*count_)(const void*) = nullptr;       ///< its element count
    AnyRef (*at_)(const void*, int32_t) = nullptr;  ///< its element at an index
    std::shared_ptr<const void> keep_;              ///< the shared container, when one is kept
};

}  // namespace wendle
