// The ores war: paging, the map requests and their replies.
#include "activities/OresWarMgr.h"

#include <string>
#include <utility>

#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/AllianceWarMessages.gen.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"

namespace wendle {

OresWarMgr::~OresWarMgr() { CEventManager::UnregEventHandler(this); }

void OresWarMgr::Initialize() {}

void OresWarMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void OresWarMgr::SetStrongholds(int32_t page) {
    if (page < 1) {
        _strongholds = _pagesNumber;
    } else if (page > _pagesNumber) {
        _strongholds = 1;
    } else {
        _strongholds = page;
    }
}

void OresWarMgr::InitMineMap(const eng::OrderedMap<int32_t, JCMineMapData>& data) {
    _mineMapServer.clear();
    for (const auto& [area, row] : data) {
        _mineMapServer[area] = row;
    }
}

void OresWarMgr::ReqMineMapData(int32_t page, int32_t type) {
    (void)page;  // the current page is what the map dialog shows; the argument is not read
    SendMap(type == 0 ? _groupType : type, false);
}

void OresWarMgr::ReqMineMapDataOpen() { SendMap(_groupType, true); }

void OresWarMgr::SendMap(int32_t type, bool open) {
    auto req = CSTcpMsgReq::Create<MsgReqMineMapData>();
    req->group = type;
    req->area_ids = {_strongholds};
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(
        std::move(msg),
        [open](const std::shared_ptr<CSTcpMsg>& reply) {
            if (!OresWarMgr::HasInstance()) {
                return;
            }
            if (open) {
                OresWarMgr::Instance()->OnMineMapOpenCallback(reply);
            } else {
                OresWarMgr::Instance()->OnMineMapCallback(reply);
            }
        },
        false, true, false);
}

void OresWarMgr::OnMineMapCallback(const std::shared_ptr<CSTcpMsg>& msg) { OnMapReply(msg, false); }

void OresWarMgr::OnMineMapOpenCallback(const std::shared_ptr<CSTcpMsg>& msg) { OnMapReply(msg, true); }

void OresWarMgr::OnMapReply(const std::shared_ptr<CSTcpMsg>& msg, bool open) {
    const char* name = open ? "OnMineMapOpenCallback" : "OnMineMapCallback";
    DebugLogger::Log(name);
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        if (!open) {
            UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        }
        return;
    }
    const auto rsp = msg->RspAs<MsgRspMineMapData>();
    if (!rsp || !rsp->data) {
        return;
    }
    if (rsp->data->data) {
        InitMineMap(*rsp->data->data);
        // A page count below 1 would make the paging wrap onto page 0 or below: one page at least.
        _pagesNumber = rsp->data->count < 1 ? 1 : rsp->data->count;
        _mineType = rsp->data->type;
        _selfOccupied = rsp->data->self_occupied;
        UpdateRedDot();
        if (open) {
            CEvent::MineSuccessOpenDialog done;
            done.success = true;
            CEventManager::FireEvent(EventSender(this), done);
        } else {
            CEvent::MineMapDataSuccess done;
            done.success = true;
            CEventManager::FireEvent(EventSender(this), done);
        }
    }
    DebugLogger::Log(std::string(name) + " Success");
}

}  // namespace wendle
