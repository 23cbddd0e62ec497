// The other players met so far, one player info each, and the fetch of their views by kind.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"
#include "player/PlayerInfo.h"

namespace wendle {

/// The process-wide store of other players' infos; entries are never removed.
class PlayerManager : public Singleton<PlayerManager>, public AutoCreateSingletonAttribute {
public:
    using ViewCallback = std::function<void(const std::shared_ptr<CJsonPlayer>&)>;
    /// Sends a request envelope with its reply callback (default: the game connector, no
    /// repeat while one waits, time-out on, no automatic error handling).
    using Sender = std::function<void(std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback)>;

    /// Null below id 1; the logged-in player's copy for the own id; else the stored info, made on first use.
    [[nodiscard]] PlayerInfo* GetPlayerInfo(int64_t playerID, bool isCheckUpdateBaseInfo = false);
    [[nodiscard]] std::unique_ptr<PlayerInfo> NewPlayerInfo(int64_t playerID);
    /// Fetches a view; a visit view younger than 600 s is answered at once from the store. Ids
    /// below 1 and the own id are refused without a callback.
    void ReqPlayerData(EPlayerDataType pt, int64_t playerId, ViewCallback reqCallback, bool bWait);

    void SetSender(Sender sender) { sender_ = std::move(sender); }

private:
    void OnReply(const std::shared_ptr<CSTcpMsg>& msg, const ViewCallback& reqCallback);

    std::map<int64_t, std::unique_ptr<PlayerInfo>> _dicPlayerInfo;  ///< other players by id
    Sender sender_;                                                 ///< where requests go
};

}  // namespace wendle
