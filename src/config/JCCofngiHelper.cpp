// Number helpers of the config tables.
#include "config/JCCofngiHelper.h"

#include "config/tables/TableReads.h"

namespace wendle {

int32_t JCCofngiHelper::GetInt(const std::vector<int32_t>* nums, int32_t idx) {
    return nums ? tables::Clamped(*nums, idx) : 0;
}

float JCCofngiHelper::GetFloat(const std::vector<float>* nums, int32_t level) {
    return nums ? tables::Clamped(*nums, level) : 0.0f;
}

}  // namespace wendle
