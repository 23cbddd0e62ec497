// Number helpers of the config tables.
#include "config/JCCofngiHelper.h"

namespace wendle {

namespace {
template <class T>
T Clamped(const std::vector<T>* nums, int32_t idx) {
    if (!nums || nums->empty()) {
        return T{};
    }
    if (idx < 0) {
        return nums->front();
    }
    if (static_cast<size_t>(idx) >= nums->size()) {
        return nums->back();
    }
    return (*nums)[static_cast<size_t>(idx)];
}
}  // namespace

int32_t JCCofngiHelper::GetInt(const std::vector<int32_t>* nums, int32_t idx) { return Clamped(nums, idx); }

float JCCofngiHelper::GetFloat(const std::vector<float>* nums, int32_t level) { return Clamped(nums, level); }

}  // namespace wendle
