// The shared draw, fight, rank and coin-store pages as the event dialogs that host them reach them: small
// interfaces that the pages' own classes implement, found on the host layout's page node.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wendle {

struct JCActivityData;
struct JCShopData;

/// The draw page (`UICommonDraw`): a lottery group and the task group of its milestones.
class CommonDrawPage {
public:
    virtual ~CommonDrawPage() = default;
    /// Binds the page to lottery group `lotteryGroup` and the milestone tasks of `taskGroup`.
    virtual void SetConfig(int32_t lotteryGroup, int32_t taskGroup) = 0;
};

/// The fight page (`UICommonFight`): one stage-fight activity.
class CommonFightPage {
public:
    virtual ~CommonFightPage() = default;
    /// Binds the page to `config` (may be null); `limit`: the per-day stage limit applies.
    virtual void SetConfig(const JCActivityData* config, bool limit) = 0;
};

/// The rank page (`UICommonRank`): one ranking with its score and its reward button.
class CommonRankPage {
public:
    virtual ~CommonRankPage() = default;
    /// The ranking (`ERankType` value) and the battle group of its scores.
    virtual void SetRankType(int32_t rankType, int32_t battleType) = 0;
    /// `selfScore`: the own-score block is shown, with the score of `scoreId`.
    virtual void SetSelfScore(bool selfScore, int32_t scoreId) = 0;
    /// What the page's reward button does.
    virtual void SetRewardClick(std::function<void()> onRewardClick) = 0;
};

/// The coin-store page (`UICommonStoreCoin`): the rows of one shop group.
class CommonCoinStorePage {
public:
    virtual ~CommonCoinStorePage() = default;
    /// The shop rows (null when the host found no shop group).
    virtual void SetConfig(std::shared_ptr<std::vector<std::shared_ptr<JCShopData>>> configs) = 0;
};

}  // namespace wendle
