// Deep copies of record members, for the generated `DeepClone()` of records declared `clone`.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/json/JsonRecordTypes.h"

namespace eng::json {

/// A generated record that offers an independent deep copy of itself.
template <class T>
concept HasDeepClone = requires(const T& t) {
    { t.DeepClone() } -> std::same_as<T>;
};

/// Turns a member that was just copied (sharing what its shared pointers point to) into an
/// independent copy: records behind shared pointers, lists and maps that can be null, and
/// the elements of every container are copied again, recursively. Scalars, texts and enums
/// are left alone (the copy made them already).
template <class T>
void DeepCopyInPlace(T& value) {
    if constexpr (std::is_same_v<T, std::vector<bool>>) {
        return;
    } else if constexpr (detail::IsVector<T>::value || detail::IsArenaList<T>::value) {
        for (auto& e : value) {
            DeepCopyInPlace(e);
        }
    } else if constexpr (detail::IsOrderedMap<T>::value) {
        for (auto& entry : value) {
            DeepCopyInPlace(entry.second);
        }
    } else if constexpr (detail::IsShared<T>::value) {
        using E = typename detail::IsShared<T>::Elem;
        if (!value) {
            return;
        }
        if constexpr (detail::HasSchema<E>) {
            static_assert(HasDeepClone<E>, "a record named by a cloned record is declared clone too");
            value = std::make_shared<E>(value->DeepClone());
        } else {
            value = std::make_shared<E>(*value);
            DeepCopyInPlace(*value);
        }
    } else if constexpr (detail::HasSchema<T>) {
        static_assert(HasDeepClone<T>, "a record named by a cloned record is declared clone too");
        value = value.DeepClone();
    }
}

}  // namespace eng::json
