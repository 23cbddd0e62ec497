// The new-year event hub: the calendar boxes of the new-year activities (claimable once each), their claim
// request, and the red dots of the hub's entries.
#pragma once

#include <cstdint>
#include <memory>

#include "config/tables/JCActivity.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
struct CJsonVar;

/// The process-wide new-year manager; created on first use.
class NewYearMgr : public Singleton<NewYearMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kRedDotFunc = 10055;  ///< the new-year entry's function
    static constexpr int32_t kSignGroup = 20040;   ///< the new-year sign-in calendar
    static constexpr int32_t kDrawGroup = 20043;   ///< `NewYearDraw`, the draw tasks
    static constexpr int32_t kDrawDot = 20042;     ///< the draw entry's activity type

    ~NewYearMgr() override;
    void Initialize() override;
    void Uninitialize() override;
    /// Takes the "calendar_rewards" table.
    void InitConfig();

    /// The variable "calendar_rewards_{group}"; null without player data or without the variable.
    [[nodiscard]] static std::shared_ptr<CJsonVar> GetRewardVar(int32_t group);
    /// The first row (table order) whose `function` equals the activity's; null when none.
    [[nodiscard]] const JCCalendarRewardsData* GetConfigFromActivity(const JCActivityData& config) const;
    /// The activity's box can be claimed: open, not in its display tail, and not marked 1 in its variable.
    [[nodiscard]] bool GetRewardState(const JCActivityData& config) const;
    /// Sends "game.receiveBoxRewards" {id}; the reply reaches OnBoxCallback.
    void ReqBoxRewards(int32_t id);
    /// The claim reply: the error tip, the reward tip and `CEvent.BoxRewardsSuccess`.
    void OnBoxCallback(const std::shared_ptr<CSTcpMsg>& result);
    /// The hub's red dots: sign-in, draw tasks, then the collect-symbol and year-beast counts.
    void CheckNewYearDot();

private:
    void OnDaysChange();  ///< `_OnDaysChange`

    eng::OrderedMap<int32_t, JCCalendarRewardsData> _localConfig;
};

}  // namespace wendle
