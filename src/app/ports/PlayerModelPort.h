// The player model as the game flow reaches it: the login reply, the ban and deregistration tests
// and the player's identity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct CJsonPlayedInfo;
struct CJsonPlayer;
struct CJsonServer;
struct MsgRspLogin;

/// What the game flow calls of the own player's model (`SelfPlayerInfo`), which sits above it.
/// The start-up installs the real model; until then the default answers as a model without
/// data: a login reply is not kept and the player is neither banned nor deregistered.
class PlayerModelPort : public ServiceSlot<PlayerModelPort> {
public:
    virtual ~PlayerModelPort() = default;

    /// `SelfPlayerInfo.Login`: the model takes the login reply.
    virtual void Login(const std::shared_ptr<MsgRspLogin>& msg) { (void)msg; }
    /// `PlayerInfo.IsBaned` (sic): the player is banned on the current server.
    [[nodiscard]] virtual bool IsBaned() { return false; }
    /// `PlayerInfo.IsUnregister`: the player's deregistration is pending on the current server.
    [[nodiscard]] virtual bool IsUnregister() { return false; }

    // The player's identity (`SelfPlayerInfo.PlayerInfo`); 0 and empty before login.
    [[nodiscard]] virtual int64_t PlayerId() { return 0; }  ///< the player id
    [[nodiscard]] virtual int64_t UserId() { return 0; }    ///< the account's user id
    /// The account's puid; empty when the account data is missing.
    [[nodiscard]] virtual std::string Puid() { return {}; }
    [[nodiscard]] virtual std::string PlayerName() { return {}; }  ///< the player's name
    [[nodiscard]] virtual int32_t ServerId() { return 0; }         ///< the player's server id
    [[nodiscard]] virtual int32_t BaseMapId() { return 0; }        ///< `PlayerInfo.BaseMapId`: the own base's map
    [[nodiscard]] virtual int64_t UnionId() { return 0; }          ///< `PlayerInfo.UnionId`: 0 outside an alliance
    [[nodiscard]] virtual std::string UnionName() { return {}; }   ///< `PlayerInfo.UnionName`
    /// `SelfPlayerInfo.PlayerInfoCache.PlayerData`: the cached copy of the own player record; null without one.
    [[nodiscard]] virtual std::shared_ptr<CJsonPlayer> CachedPlayerData() { return nullptr; }
    /// `SelfPlayerInfo.CloneInfo(battleType, null)`: a battle copy of the own player record for that battle type;
    /// null without a record.
    [[nodiscard]] virtual std::shared_ptr<CJsonPlayer> CloneInfo(int32_t battleType) {
        (void)battleType;
        return nullptr;
    }
    /// The last logged-in user id (local setting "LastLoginUserId"); empty while it is absent.
    [[nodiscard]] virtual std::string LastLoginUserId();

    // ---- the online and log-out states'
    /// `SelfPlayerInfo.SendPlatformMsg(EPlatformMsgType.UserInfo, scene, none)`: the player's
    /// user info to the host application.
    virtual void SendUserInfo(int32_t scene) { (void)scene; }
    /// `ServerMgr.GetServerList`: asks for the server list when it is due.
    virtual void RequestServerList() {}

    // ---- the server list screen's
    /// `ServerMgr.GetServerList`: the sorted server list (asked for again when due); empty before any.
    [[nodiscard]] virtual std::vector<std::shared_ptr<CJsonServer>> ServerList() { return {}; }
    /// `ServerMgr.CurServerId`: the server the account is on; 0 before login.
    [[nodiscard]] virtual int32_t CurServerId() { return 0; }
    /// `ServerMgr.ReqChangeServer`: asks the game server to move the account to `serverId`.
    virtual void ReqChangeServer(int32_t serverId) { (void)serverId; }
    /// `PlayerInfo.GetPlayedInfo`: the account's character on `serverId`, or null.
    [[nodiscard]] virtual std::shared_ptr<CJsonPlayedInfo> GetPlayedInfo(int32_t serverId) {
        (void)serverId;
        return nullptr;
    }
    /// `PlayerInfo.UserLv`: the player's level; 0 before login.
    [[nodiscard]] virtual int32_t UserLv() { return 0; }
    /// `PlayerInfo.PlayerExpUpdated`: the level-experience thresholds are known.
    [[nodiscard]] virtual bool PlayerExpUpdated() { return false; }
    /// `PlayerInfo.UpdatePlayerExp`: the experience of every level, level 1 first.
    virtual void UpdatePlayerExp(const std::vector<int64_t>& datas) { (void)datas; }
    /// `SelfPlayerInfo.CanDoRateGame`: the player is due a rating prompt.
    [[nodiscard]] virtual bool CanDoRateGame() { return false; }
    /// `SelfPlayerInfo.SetTodayDone(type)`: the daily pop-up of `EDayOnceTimesType` `type` was shown today.
    virtual void SetTodayDone(int32_t type) { (void)type; }
};

}  // namespace wendle
