// The safe per-level reads of battle code.
#include "config/battle/CollectionsExtension.h"

#include <string>

#include "engine/core/Log.h"

namespace wendle {
namespace {

// Reads the level value for the GetSafteIndexValue overloads. Past the end it holds the last
// element, so a level beyond the configured ones keeps the top value: for {10, 20, 30}, index 1
// gives 20, index 7 gives 30 and index -1 gives 0.
template <class T>
T At(const std::vector<T>* array, int32_t index) {
    if (!array || array->empty() || index < 0) {
        return T{};
    }
    // The cast must follow the negative check: -1 as size_t is a huge number and would read as the
    // last element instead of 0.
    const size_t i = static_cast<size_t>(index);
    return i < array->size() ? (*array)[i] : array->back();
}

// Unlike At, a missing position gives zero instead of repeating the last element, so {4} through
// ToInt3 becomes (4, 0, 0).
template <class T>
T Element(const std::vector<T>* array, size_t i) {
    return array && i < array->size() ? (*array)[i] : T{};
}

}  // namespace

FixedBytes128IntList CollectionsExtension::ToFixedBytes128(const std::vector<int32_t>* array) {
    FixedBytes128IntList list;
    if (!array) {
        return list;
    }
    if (array->size() > FixedBytes128IntList::Capacity) {
        eng::Logger::Write(eng::LogType::Error, "ToFixedBytes128: " + std::to_string(array->size()) +
                                                    " values, only the first " +
                                                    std::to_string(FixedBytes128IntList::Capacity) + " are kept");
    }
    // Both bounds matter: the first ends a short array, the second stops at 31. For 40 values the
    // error is logged once and values 0 to 30 are copied.
    for (size_t i = 0; i < array->size() && i < FixedBytes128IntList::Capacity; ++i) {
        list.Add((*array)[i]);
    }
    return list;
}

eng::Vector2Int CollectionsExtension::ToInt2(const std::vector<int32_t>* a) { return {Element(a, 0), Element(a, 1)}; }
eng::Vector2 CollectionsExtension::ToInt2(const std::vector<float>* a) { return {Element(a, 0), Element(a, 1)}; }
eng::Vector3Int CollectionsExtension::ToInt3(const std::vector<int32_t>* a) {
    return {Element(a, 0), Element(a, 1), Element(a, 2)};
}
eng::Vector3 CollectionsExtension::ToInt3(const std::vector<float>* a) {
    return {Element(a, 0), Element(a, 1), Element(a, 2)};
}
eng::Vector4Int CollectionsExtension::ToInt4(const std::vector<int32_t>* a) {
    return {Element(a, 0), Element(a, 1), Element(a, 2), Element(a, 3)};
}
eng::Vector4 CollectionsExtension::ToInt4(const std::vector<float>* a) {
    return {Element(a, 0), Element(a, 1), Element(a, 2), Element(a, 3)};
}

int32_t CollectionsExtension::GetSafteIndexValue(const std::vector<int32_t>* array, int32_t index, GetSafteIndexFrom,
                                                 int32_t, bool isSquare) {
    const int32_t v = At(array, index);
    if (!isSquare) {
        return v;
    }
    // The sign survives the unsigned detour: -3 becomes 4294967293, whose square wraps to 9. A
    // large value does wrap: 50000 squared is 2500000000, returned as -1794967296.
    const uint32_t u = static_cast<uint32_t>(v);
    return static_cast<int32_t>(u * u);  // wraps as the 32-bit product does, never overflows
}

int32_t CollectionsExtension::GetSafteIndexValue(const std::vector<int64_t>* array, int32_t index, GetSafteIndexFrom,
                                                 int32_t, bool isSquare) {
    // The low 32 bits, as a modular conversion (defined since C++20), then squared as ints are.
    const auto u = static_cast<uint32_t>(static_cast<uint64_t>(At(array, index)));
    // For an element of 4294967301 (2^32 + 5) u is 5, so the result is 5, or 25 when squared.
    return static_cast<int32_t>(isSquare ? u * u : u);
}

float CollectionsExtension::GetSafteIndexValue(const std::vector<float>* array, int32_t index, GetSafteIndexFrom,
                                               int32_t, bool isSquare) {
    // Floats need no unsigned step, since a product too large becomes infinity instead of being
    // undefined.
    const float v = At(array, index);
    return isSquare ? v * v : v;
}

}  // namespace wendle
