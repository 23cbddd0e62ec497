// The own player's model, filled from the login reply.
#pragma once

#include <memory>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "player/PlayerInfo.h"

namespace wendle {

struct MsgRspLogin;

/// Holds the own player's model. So far it takes the login reply; the player model's other
/// duties (resources, variables, reports to the host) come with it later.
class SelfPlayerInfo : public Singleton<SelfPlayerInfo>, public AutoCreateSingletonAttribute {
public:
    /// Nothing for an empty record; otherwise takes the server time and the account and, for a
    /// player neither banned nor deregistered, the player data.
    void Login(const std::shared_ptr<MsgRspLogin>& msg);
    /// The own player's model.
    [[nodiscard]] PlayerInfo& GetPlayerInfo() { return playerInfo_; }

private:
    friend class Singleton<SelfPlayerInfo>;
    SelfPlayerInfo() = default;

    PlayerInfo playerInfo_;  ///< the live model
};

}  // namespace wendle
