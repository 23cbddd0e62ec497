// A recording player model for the game flow's tests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ports/PlayerModelPort.h"

namespace wendle::test {

/// Keeps every login reply it is given and answers the ban and deregistration tests and the
/// identity as set.
class FakePlayerModel final : public PlayerModelPort {
public:
    void Login(const std::shared_ptr<MsgRspLogin>& msg) override { logins.push_back(msg); }
    bool IsBaned() override { return baned; }
    bool IsUnregister() override { return unregister; }
    int64_t PlayerId() override { return playerId; }
    int64_t UserId() override { return userId; }
    std::string Puid() override { return puid; }
    std::string PlayerName() override { return name; }
    int32_t ServerId() override { return serverId; }
    int64_t UnionId() override { return unionId; }
    std::string UnionName() override { return unionName; }
    void SendUserInfo(int32_t scene) override { userInfoScenes.push_back(scene); }
    void RequestServerList() override { ++serverListRequests; }
    std::vector<std::shared_ptr<CJsonServer>> ServerList() override { return servers; }
    int32_t CurServerId() override { return curServerId; }
    void ReqChangeServer(int32_t id) override { changeRequests.push_back(id); }
    std::shared_ptr<CJsonPlayedInfo> GetPlayedInfo(int32_t id) override {
        auto it = played.find(id);
        return it == played.end() ? nullptr : it->second;
    }
    int32_t UserLv() override { return userLv; }

    /// Makes a fake, installs it and returns it.
    static std::shared_ptr<FakePlayerModel> Install() {
        auto fake = std::make_shared<FakePlayerModel>();
        PlayerModelPort::Install(fake);
        return fake;
    }

    std::vector<std::shared_ptr<MsgRspLogin>> logins;  ///< the replies taken, oldest first
    bool baned = false;                                ///< the ban test's answer
    bool unregister = false;                           ///< the deregistration test's answer
    int64_t playerId = 0;                              ///< the identity's answers
    int64_t userId = 0;
    std::string puid;
    std::string name;
    int32_t serverId = 0;
    int64_t unionId = 0;  ///< the alliance's answers
    std::string unionName;
    std::vector<int32_t> userInfoScenes;                ///< the scene of every user info sent to the host, oldest first
    int serverListRequests = 0;                         ///< RequestServerList calls
    std::vector<std::shared_ptr<CJsonServer>> servers;  ///< the server list's answer
    int32_t curServerId = 0;                            ///< the current server's answer
    std::map<int32_t, std::shared_ptr<CJsonPlayedInfo>> played;  ///< the characters by server id
    int32_t userLv = 0;                                          ///< the live level's answer
    std::vector<int32_t> changeRequests;                         ///< the server ids asked for, oldest first
};

}  // namespace wendle::test
