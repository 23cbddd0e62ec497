// The game servers the game connection lists, refreshed at most every 600 s, and the server change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
struct CJsonServer;

/// Keeps the list of game servers (by id, descending), refreshes it when it is read and more than
/// 600 s of real time passed since the last reply, answers look-ups by id (cached until the
/// next reply), remembers the own player's server and asks to move the account, logging out on
/// success. The list and the cache live for the process. Main thread only.
class ServerMgr : public Singleton<ServerMgr>, public AutoCreateSingletonAttribute {
public:
    [[nodiscard]] int32_t CurServerId() const { return _curServerId; }
    void SetCurServerId(int32_t id) { _curServerId = id; }

    /// The list as it stands, after the refresh check (a refresh it starts fills the same list later).
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonServer>>& GetServerList();
    /// The first listed server of `serverId`, after the refresh check; null when none.
    [[nodiscard]] std::shared_ptr<CJsonServer> GetServerData(int32_t serverId);
    /// The cached server of `serverId`, else GetServerData, caching a found one; null when none.
    [[nodiscard]] std::shared_ptr<CJsonServer> GetServerDataFromDic(int32_t serverId);
    /// Asks for the list ("auth.servers").
    void ReqUpdateServerList();
    /// Asks to move the account to `server_id` ("auth.changeServer") under a 5 s screen lock.
    void ReqChangeServer(int32_t server_id);

    void _OnServerList(const std::shared_ptr<CSTcpMsg>& msg);
    void _OnChangeServer(const std::shared_ptr<CSTcpMsg>& msg);

    void Initialize() override {}
    void Uninitialize() override {}

private:
    friend class Singleton<ServerMgr>;
    ServerMgr() = default;
    ~ServerMgr() override = default;

    void _Check2Update();
    [[nodiscard]] static float Now();

    float _preUpdateTime = 0;                               ///< real time of the last list reply, seconds; 0 = never
    int32_t _updateInterval = 600;                          ///< seconds after which a read refreshes the list
    std::vector<std::shared_ptr<CJsonServer>> _serverList;  ///< by id, descending; refilled in place
    int32_t _curServerId = 0;                               ///< the own player's server
    eng::OrderedMap<int32_t, std::shared_ptr<CJsonServer>> _svrDic;  ///< look-up cache; emptied on each reply
};

}  // namespace wendle
