// The world-map ranking activity: whether it is open, and the badge counts of its score tasks
// and its free shop goods, read afresh from the feature, activity, task and shop managers.
#pragma once

#include <cstdint>

#include "engine/core/Subscription.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class LoginFanOut;

/// Keeps no data of its own; it tells the screens to recount whenever the activity data arrive.
class SlgOnRankMgr : public Singleton<SlgOnRankMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kWorldMapFunc = 10074;
    static constexpr int32_t kScoreTaskGroup = 21002;
    static constexpr int32_t kShopGroup = 21001;

    SlgOnRankMgr();
    ~SlgOnRankMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    /// The login step is plugged for its place in the hand-out; it has nothing to read.
    void InitByLogin() {}
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    void InitCfg() {}

    /// Recounts the badges: the screens are told to refresh.
    void CheckRedDot();
    void UpdateRedDot();

    /// The world map is unlocked and the season and both ranking activities are open.
    [[nodiscard]] bool IsActivityOpen() const;
    /// Score task groups whose shown task waits for its reward to be taken.
    [[nodiscard]] int32_t GetTaskRedDot() const;
    /// Free shop goods the player can still take.
    [[nodiscard]] int32_t GetShopRedDot() const;
    [[nodiscard]] int32_t AllRedDot() const { return GetTaskRedDot() + GetShopRedDot(); }
};

}  // namespace wendle
