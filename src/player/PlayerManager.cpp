// The other players' infos and the fetch of their views.
#include "player/PlayerManager.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIWaiting.h"

namespace wendle {

// Keeps one info per other player and fetches views of them from the server. A request goes out
// through `ReqPlayerData`, and `OnReply` files the answer in the matching info before handing it
// to the caller. Ids below 1 have no info, and the own id leads to the self player's cached info
// instead of the map. The map owns the infos, so callers must not delete the returned pointer.
PlayerInfo* PlayerManager::GetPlayerInfo(int64_t playerID, bool isCheckUpdateBaseInfo) {
    (void)isCheckUpdateBaseInfo;
    if (playerID < 1) {
        return nullptr;
    }
    SelfPlayerInfo& self = *SelfPlayerInfo::Instance();
    if (playerID == self.GetPlayerInfo().PlayerId()) {
        return &self.PlayerInfoCache();
    }
    // `[]` creates an empty slot for a new id, which is filled at once; later calls return the
    // same object.
    auto& entry = _dicPlayerInfo[playerID];
    if (!entry) {
        entry = NewPlayerInfo(playerID);
    }
    return entry.get();
}

std::unique_ptr<PlayerInfo> PlayerManager::NewPlayerInfo(int64_t playerID) {
    auto info = std::make_unique<PlayerInfo>();
    info->SetPlayerId(playerID);  // keeps nothing: the info has no record
    return info;
}

void PlayerManager::ReqPlayerData(EPlayerDataType pt, int64_t playerId, ViewCallback reqCallback, bool bWait) {
    // Returns before the waiting screen is shown, so nothing is left open for a refused id.
    if (playerId <= 0 || playerId == SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) {
        return;
    }
    if (pt == EPlayerDataType::PLAYER_DATA_VISIT) {
        PlayerInfo* info = GetPlayerInfo(playerId);
        std::shared_ptr<CJsonPlayer> view = info->GetPlayerTypeData(EPlayerDataType::PLAYER_DATA_VISIT);
        if (view && eng::Time::RealtimeSinceStartup() - view->LastUpdateTime < info->UpdateInterval()) {
            if (reqCallback) {
                reqCallback(view);
            }
            return;
        }
    }
    if (bWait) {
        UIWaiting::Waiting(std::string(UIWaiting::HintWaition), 5);
    }
    auto req = CSTcpMsgReq::Create<MsgReqGetPlayerData>();
    req->player_id = playerId;
    req->type = static_cast<int32_t>(pt);
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // Captures `this`, so the manager must outlive the request.
    CSTcpMsg::Callback done = [this, reqCallback = std::move(reqCallback)](const std::shared_ptr<CSTcpMsg>& reply) {
        OnReply(reply, reqCallback);
    };
    // A sender that was set takes over completely; the connector is used only without one.
    if (sender_) {
        sender_(std::move(msg), std::move(done));
    } else {
        GameConnector::SendMsg(std::move(msg), std::move(done), false, true, false);
    }
}

void PlayerManager::OnReply(const std::shared_ptr<CSTcpMsg>& msg, const ViewCallback& reqCallback) {
    // Runs first and for every reply, failed ones included, so an error cannot leave the waiting
    // screen up.
    UIWaiting::WaitingClose();
    auto rsp = msg ? msg->RspAs<MsgRspGetPlayerData>() : nullptr;
    if (rsp && rsp->code == 0 && rsp->data) {
        // Player and kind are taken from the reply, not from the request, so the view is filed by
        // what the server sent.
        if (PlayerInfo* info = GetPlayerInfo(rsp->data->player_id)) {
            info->UpdatePlayerTypeData(static_cast<EPlayerDataType>(rsp->data->type), rsp->data->player);
        }
        if (reqCallback) {
            // The player may be null even in a successful reply; the store ignores it, but the
            // callback still receives it.
            reqCallback(rsp->data->player);
        }
        return;
    }
    // A missing message, an error code or absent data all reach the callback as null.
    if (reqCallback) {
        reqCallback(nullptr);
    }
}

}  // namespace wendle
