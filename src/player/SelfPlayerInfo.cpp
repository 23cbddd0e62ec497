// The own player's login.
#include "player/SelfPlayerInfo.h"

#include "net/messages/LoginMessages.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {

void SelfPlayerInfo::Login(const std::shared_ptr<MsgRspLogin>& msg) {
    if (!msg || !msg->data) {
        return;
    }
    if (msg->data->serverTime > 0) {
        Utility::SetServerTime(msg->data->serverTime);
    }
    playerInfo_.AccountData = msg->data->account;
    playerInfo_.PlayerData = nullptr;
    if (!playerInfo_.IsBaned() && !playerInfo_.IsUnregister()) {
        playerInfo_.PlayerData = msg->data->player;
    }
}

}  // namespace wendle
