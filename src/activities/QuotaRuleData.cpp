// One quota rule: its variable, the uses left and the refresh count-down.
#include "activities/QuotaRuleData.h"

#include <algorithm>
#include <limits>

#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/time/UtilityTime.h"

namespace wendle {

std::shared_ptr<QuotaRuleData> QuotaRuleData::Create(const std::vector<int32_t>& q, EQuotaScene scene, int32_t p1,
                                                     int32_t p2) {
    // The later reads of entries 1 and 3 rely on this size check.
    if (q.size() != 4) {
        return nullptr;
    }
    auto rule = std::make_shared<QuotaRuleData>();
    rule->_origin = q;
    rule->p1 = p1;
    rule->p2 = p2;
    rule->_scene = scene;
    rule->_timeType = q[0];
    rule->_intervalType = q[2];
    return rule;
}

const std::string& QuotaRuleData::VarKey() {
    // The key is built on the first call and kept, which works because scene and p1 do not change
    // after Create. A shop rule with p1 = 12 uses "spc_12"; p2 plays no part.
    if (_varKey.empty()) {
        switch (_scene) {
            case EQuotaScene::Shop:
                _varKey = "spc_" + std::to_string(p1);
                break;
            case EQuotaScene::LotteryDiscount:
                _varKey = "lotdis_quota_" + std::to_string(p1);
                break;
            case EQuotaScene::Lottery:
                _varKey = "lot_quota_" + std::to_string(p1);
                break;
        }
    }
    return _varKey;
}

int32_t QuotaRuleData::RemainTimes() {
    // Covers a rule that was constructed directly instead of through Create and so has no entries.
    if (_origin.size() != 4) {
        return 0;
    }
    const std::shared_ptr<CJsonVar> used = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(VarKey());
    // A missing variable means that no use has been counted yet, so the full count is left.
    if (!used) {
        return _origin[1];
    }
    // In 64 bits: a use count from the server near either end of the 32-bit range would overflow the subtraction.
    const int64_t left = int64_t{_origin[1]} - int64_t{used->value};
    // With a count of 5 and 7 uses the difference of -2 becomes 0; the upper bound matters only
    // for a negative use count.
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

int64_t QuotaRuleData::RemainRefreshTime() {
    // A rule constructed directly has both types at 0 and returns here, before entry 3 is read.
    if (_timeType != static_cast<int32_t>(EQuotaTimeType::NO) ||
        _intervalType == static_cast<int32_t>(EQuotaIntervalType::None)) {
        return 0;
    }
    const std::shared_ptr<CJsonVar> used = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(VarKey());
    if (!used) {
        return 0;
    }
    // An interval of 3600 with the last use at 1000 leaves 600 seconds at server time 4000, and 0
    // from 4600 on.
    return std::max<int64_t>(0, int64_t{_origin[3]} + used->last_time - Utility::GetServerTime());
}

}  // namespace wendle
