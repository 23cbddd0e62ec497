// The own player's model.
#include "player/PlayerInfo.h"

#include "net/records/AccountRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {

std::shared_ptr<CJsonPlayedInfo> PlayerInfo::GetPlayedInfo(int32_t serverId) const {
    if (!AccountData) {
        return nullptr;
    }
    const auto* found = AccountData->played_servers.Find(serverId);
    return found ? *found : nullptr;
}

bool PlayerInfo::IsBaned() const {
    auto played = AccountData ? GetPlayedInfo(AccountData->server_id) : nullptr;
    return played && played->block_expire > Utility::GetServerTime();
}

bool PlayerInfo::IsUnregister() const {
    auto played = AccountData ? GetPlayedInfo(AccountData->server_id) : nullptr;
    return played && played->unregister_at > 0;
}

int64_t PlayerInfo::PlayerId() const {
    if (PlayerData) {
        return PlayerData->player_id;
    }
    return AccountData ? AccountData->player_id : 0;
}

}  // namespace wendle
