// The rankings manager as the game flow reaches it: its refresh on arrival in the hall and its clearing at logout.
#pragma once

#include <memory>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// What the game flow calls of the rankings manager (`RankMgr`), which sits above it; kept in
/// `Global::rank_mgr`. The start-up installs the real manager; until then the default holds no
/// rankings, so there is nothing to refresh or clear.
class RankMgrPort : public ServiceSlot<RankMgrPort> {
public:
    virtual ~RankMgrPort() = default;

    /// `RankMgr.InitAndUpdateRankData`: subscribes the reply handler and refreshes the rankings.
    virtual void InitAndUpdateRankData() {}
    /// `RankMgr.Clear`: drops the logged-in player's rankings.
    virtual void Clear() {}
};

}  // namespace wendle
