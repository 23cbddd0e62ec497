// Number helpers of the config tables: array and list copies, and clamped index reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendle {

/// Copies and clamped reads of the per-level number arrays of config rows. The name is the
/// design's own (sic).
struct JCCofngiHelper {
    /// A copy of the list, in the same order.
    [[nodiscard]] static std::vector<int32_t> ToIntArray(const std::vector<int32_t>& nums) { return nums; }
    [[nodiscard]] static std::vector<int32_t> ToIntList(const std::vector<int32_t>& nums) { return nums; }
    [[nodiscard]] static std::vector<float> ToFloatArray(const std::vector<float>& nums) { return nums; }
    [[nodiscard]] static std::vector<float> ToFloatList(const std::vector<float>& nums) { return nums; }
    /// The element at `idx`, the index clamped to the array (below 0 reads the first, past
    /// the end the last); 0 for an absent or empty array.
    [[nodiscard]] static int32_t GetInt(const std::vector<int32_t>* nums, int32_t idx);
    [[nodiscard]] static int32_t GetInt(const std::vector<int32_t>& nums, int32_t idx) { return GetInt(&nums, idx); }
    /// The same for float arrays.
    [[nodiscard]] static float GetFloat(const std::vector<float>* nums, int32_t level);
    [[nodiscard]] static float GetFloat(const std::vector<float>& nums, int32_t level) {
        return GetFloat(&nums, level);
    }
};

}  // namespace wendle
