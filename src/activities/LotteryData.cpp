// A draw row's quota and the number of draws it allows.
#include "activities/LotteryData.h"

#include <limits>

#include "player/items/PropMgr.h"

namespace wendle {

std::shared_ptr<QuotaRuleData> LotteryData::QuotaRule() const {
    if (!_cfgData) {
        return nullptr;
    }
    // Each call builds a new rule from the row, so callers share no rule object.
    return QuotaRuleData::Create(_cfgData->quotaRule, QuotaRuleData::EQuotaScene::Lottery, _cfgData->id, 0);
}

int32_t LotteryData::CanLotteryTimes() const {
    if (!_cfgData) {
        return 0;
    }
    // A quota takes precedence over the cost: when its rule cannot be built the answer is 0, with
    // no fallback to owned items.
    if (!_cfgData->quotaRule.empty()) {
        const std::shared_ptr<QuotaRuleData> rule = QuotaRule();
        return rule ? rule->RemainTimes() : 0;
    }
    if (_cfgData->cost.type != static_cast<int32_t>(EType::TYPE_ITEM)) {
        return std::numeric_limits<int32_t>::max();
    }
    // This is the number of items owned, not divided by the price: 10 items at 2 per draw still
    // read 10.
    return PropMgr::Instance()->GetPropsCountById(_cfgData->cost.id);
}

int64_t LotteryData::RemainRefreshTime() const {
    const std::shared_ptr<QuotaRuleData> rule = QuotaRule();
    return rule ? rule->RemainRefreshTime() : 0;
}

}  // namespace wendle
