// The game-server list's refresh, look-ups and the server change.
#include "player/ServerMgr.h"

#include <algorithm>
#include <utility>

#include "app/OnlineState.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/AccountRecords.gen.h"
#include "player/PlayerPorts.h"

namespace wendle {

// Serves the game-server list from memory and refetches it lazily: reading the list or missing in
// the by-id cache first checks its age, and a stale list starts a request while the caller gets
// what is held at that moment. A good reply refills the list, empties the cache, stamps the time
// and fires ServerInfoUpdate, which tells readers to look again. Changing server is a separate
// path: a request under a screen lock, then a logout once the server accepts.
float ServerMgr::Now() {
    eng::Engine* engine = eng::Engine::Current();
    // Without an engine the time is 0; stored as the stamp, that reads as "never refreshed", so
    // the next read asks again.
    return engine ? static_cast<float>(engine->GetClock().RealtimeSinceStartup()) : 0.0f;
}

void ServerMgr::_Check2Update() {
    // The stamp comes from a good reply, not from the request. Stamped at 100 s, the list still
    // serves a read at 700 s, and one at 701 s asks again.
    if (_preUpdateTime == 0 || Now() - _preUpdateTime > static_cast<float>(_updateInterval)) {
        ReqUpdateServerList();
    }
}

const std::vector<std::shared_ptr<CJsonServer>>& ServerMgr::GetServerList() {
    _Check2Update();
    return _serverList;
}

std::shared_ptr<CJsonServer> ServerMgr::GetServerData(int32_t serverId) {
    _Check2Update();
    for (const auto& s : _serverList) {
        if (s && s->id == serverId) {
            return s;
        }
    }
    return nullptr;
}

std::shared_ptr<CJsonServer> ServerMgr::GetServerDataFromDic(int32_t serverId) {
    // A hit skips the refresh check. Misses are not cached, so an unlisted id goes through
    // GetServerData each time.
    if (const auto* cached = _svrDic.Find(serverId)) {
        return *cached;
    }
    std::shared_ptr<CJsonServer> found = GetServerData(serverId);
    if (found) {
        _svrDic.InsertOrAssign(serverId, found);
    }
    return found;
}

void ServerMgr::ReqUpdateServerList() {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqGetServerList>();
    GameConnector::SendMsg(
        std::move(msg), [this](const std::shared_ptr<CSTcpMsg>& reply) { _OnServerList(reply); }, false, true, false);
}

void ServerMgr::ReqChangeServer(int32_t server_id) {
    ScreenLockPort::Current()->AddLock("auth.changeServer", 5);
    auto req = CSTcpMsgReq::Create<MsgReqChangeServer>();
    req->server_id = server_id;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(
        std::move(msg), [this](const std::shared_ptr<CSTcpMsg>& reply) { _OnChangeServer(reply); }, false, true, false);
}

void ServerMgr::_OnServerList(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg ? msg->RspAs<MsgRspGetServerList>() : nullptr;
    if (!rsp || rsp->code != 0 || !rsp->data) {
        return;  // the old list stays and the next read asks again
    }
    // The cache must go with the list, or look-ups would keep answering with records of the
    // previous reply.
    _svrDic.clear();
    _serverList.clear();
    for (const auto& s : rsp->data->server) {
        // Nulls are dropped here because the sort below dereferences each entry.
        if (s) {
            _serverList.push_back(s);
        }
    }
    std::stable_sort(_serverList.begin(), _serverList.end(),
                     [](const auto& a, const auto& b) { return a->id > b->id; });
    // Stamped before the event, so a handler that reads the list finds it fresh and does not start
    // another request.
    _preUpdateTime = Now();
    CEventManager::FireEvent(EventSender(this), CEvent::ServerInfoUpdate());
}

void ServerMgr::_OnChangeServer(const std::shared_ptr<CSTcpMsg>& msg) {
    // Released before the reply is examined, so a refused change frees the screen too.
    ScreenLockPort::Current()->RemoveLock("auth.changeServer");
    if (msg && msg->Rsp && msg->Rsp->code == 0) {
        OnlineState::ProcessLogout(/*platformLogout=*/true, /*needForceToLogoutState=*/true, /*needSdkLogout=*/false,
                                   /*autoRelogin=*/false);
    }
}

}  // namespace wendle
