// The safe per-level reads of battle code.
#include "config/battle/CollectionsExtension.h"

namespace wendle {
namespace {

template <class T>
T At(const std::vector<T>* array, int32_t index) {
    if (!array || array->empty() || index < 0) {
        return T{};
    }
    const size_t i = static_cast<size_t>(index);
    return i < array->size() ? (*array)[i] : array->back();
}

}  // namespace

int32_t CollectionsExtension::GetSafteIndexValue(const std::vector<int32_t>* array, int32_t index, GetSafteIndexFrom,
                                                 int32_t, bool isSquare) {
    const int32_t v = At(array, index);
    if (!isSquare) {
        return v;
    }
    const uint32_t u = static_cast<uint32_t>(v);
    return static_cast<int32_t>(u * u);  // wraps as the 32-bit product does, never overflows
}

int64_t CollectionsExtension::GetSafteIndexValue(const std::vector<int64_t>* array, int32_t index, GetSafteIndexFrom,
                                                 int32_t, bool isSquare) {
    const int64_t v = At(array, index);
    if (!isSquare) {
        return v;
    }
    const uint64_t u = static_cast<uint64_t>(v);
    return static_cast<int64_t>(u * u);
}

float CollectionsExtension::GetSafteIndexValue(const std::vector<float>* array, int32_t index, GetSafteIndexFrom,
                                               int32_t, bool isSquare) {
    const float v = At(array, index);
    return isSquare ? v * v : v;
}

}  // namespace wendle
