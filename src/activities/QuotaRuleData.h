// One quota rule of a draw or a shop row: how many uses it allows and when they come back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wendle {

/// A 4-entry quota rule: [0] time type, [1] count, [2] interval type, [3] interval in seconds,
/// counted by a player variable of its scene.
class QuotaRuleData {
public:
    enum class EQuotaScene : int32_t { Lottery = 0, LotteryDiscount = 1, Shop = 2 };
    enum class EQuotaTimeType : int32_t { NO = 0, DAY = 1, WEEK = 2, MONTH = 3 };
    enum class EQuotaIntervalType : int32_t { None = 0, Recover = 1, Exec = 2 };

    /// A rule over a copy of `q`; null unless `q` has exactly 4 entries.
    [[nodiscard]] static std::shared_ptr<QuotaRuleData> Create(const std::vector<int32_t>& q, EQuotaScene scene,
                                                               int32_t p1, int32_t p2);

    /// The name of the player variable that counts the uses ("lot_quota_{p1}" and the like).
    [[nodiscard]] const std::string& VarKey();
    /// The count minus the uses, not below 0; the count without the variable.
    [[nodiscard]] int32_t RemainTimes();
    /// Seconds until an interval rule (time type `NO`) gives its use back; 0 otherwise.
    [[nodiscard]] int64_t RemainRefreshTime();

private:
    std::vector<int32_t> _origin;
    int32_t p1 = 0;
    int32_t p2 = 0;
    EQuotaScene _scene = EQuotaScene::Lottery;
    int32_t _timeType = 0;
    int32_t _intervalType = 0;
    std::string _varKey;
};

}  // namespace wendle
