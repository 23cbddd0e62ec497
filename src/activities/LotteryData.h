// A draw row as the recruitment pages read it: its cost, quota and how many draws are possible.
#pragma once

#include <cstdint>
#include <memory>

#include "activities/QuotaRuleData.h"
#include "config/tables/JCActivity.gen.h"

namespace wendle {

/// A fresh wrapper of one "lottery" row (none: every value reads 0 or null).
class LotteryData {
public:
    static constexpr int32_t WeaponCenterYFGroup = 3;
    static constexpr int32_t WeaponCenterCardYFGroup = 4;

    explicit LotteryData(std::shared_ptr<const JCLotteryData> cfg) : _cfgData(std::move(cfg)) {}

    [[nodiscard]] int32_t LotteryId() const { return _cfgData ? _cfgData->id : 0; }
    [[nodiscard]] const JCItemData* Cost() const { return _cfgData ? &_cfgData->cost : nullptr; }
    /// A new rule of the row's quota on every read; null without row or without a 4-entry rule.
    [[nodiscard]] std::shared_ptr<QuotaRuleData> QuotaRule() const;
    /// The quota's uses left; without a quota, the cost items owned, or the int maximum for a
    /// cost that is not an item.
    [[nodiscard]] int32_t CanLotteryTimes() const;
    [[nodiscard]] int64_t RemainRefreshTime() const;
    /// The row exists and costs nothing.
    [[nodiscard]] bool IsFree() const { return _cfgData && _cfgData->cost.number == 0; }

private:
    std::shared_ptr<const JCLotteryData> _cfgData;
};

}  // namespace wendle
