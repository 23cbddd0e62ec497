// The ores war: paging, the map requests and their replies.
#include "activities/OresWarMgr.h"

#include <string>
#include <utility>

#include "battle/session/OresWarPort.h"
#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/AllianceWarMessages.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIWaiting.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// Fetches and holds the ores-war map one page at a time, and sends the requests that act on a
// stronghold. The battle side comes in through this port, which forwards to the manager. The
// current mode and page are shared state that must be set before asking, since map requests take
// the page from there and not from their argument. A good map reply replaces the stored map, page
// count, mine type and own occupation, then fires one event. A successful occupy, abandon or
// extend changes nothing locally but fetches the map again, so the server's reply remains the
// source of the stored state.
class OresWarGate final : public OresWarPort {
public:
    // The battle manager asks with the page first and no mode, so the current mode's page is
    // fetched; the map request itself takes no callback.
    void ReqMineMapData(int32_t page, std::function<void()> callback) override {
        (void)callback;
        OresWarMgr::Instance()->ReqMineMapData(page, 0);
    }
};

}  // namespace

// The unlock handler captures `this`, so it must not outlive the manager.
OresWarMgr::~OresWarMgr() { CEventManager::UnregEventHandler(this); }

void OresWarMgr::InstallPort() { OresWarPort::Install(std::make_shared<OresWarGate>()); }

void OresWarMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(this,
                                                           [this](const EventSender&, const CEvent::FunctionUnlock& e) {
                                                               if (e.funcID == 10016 || e.funcID == 10014) {
                                                                   InitOresWarData();
                                                               }
                                                           });
    InitConfig();
}

void OresWarMgr::InitConfig() {
    DebugLogger::Log("OresWarMgr InitConfig. 0");
    JCManager* configs = JCManager::Instance();
    // Holding the shared pointers keeps the tables alive for the getters below, which return
    // pointers into them. A table that is not loaded leaves null here, and the getters then answer
    // 0 or null.
    _configLocal = configs->GetConfig<JCAllianceStrongHold>();
    _configLocalArea = configs->GetConfig<JCAllianceArea>();
    _unionConfig = configs->GetConfig<JCAllianceConfig>();
}

void OresWarMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // Each link is tested before the next is read, so a reply without a player record is ignored.
    if (login && login->data && login->data->player) {
        InitOresWarData();
    }
}

eng::Subscription OresWarMgr::PlugInto(LoginFanOut& steps) {
    // The step looks the manager up when it runs and keeps no pointer to it.
    return steps.Plug("OresWarMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { OresWarMgr::Instance()->InitByLogin(login); });
}

int32_t OresWarMgr::OccupyTime() const { return _unionConfig ? _unionConfig->union_config.MINE_HOLD_TIME : 0; }
int32_t OresWarMgr::OccupyTimeNumber() const { return _unionConfig ? _unionConfig->union_config.MINE_BUY_TIME : 0; }
const JCItemData* OresWarMgr::OccupyTimeCost() const {
    // Points into the held table, so it should not be kept across another InitConfig, which may
    // release that table.
    return _unionConfig ? &_unionConfig->union_config.MINE_BUY_COST : nullptr;
}
const JCItemData* OresWarMgr::OccupyCDCost() const {
    return _unionConfig ? &_unionConfig->union_config.straddle_cooldown_cd : nullptr;
}
int32_t OresWarMgr::ProtectTime() const { return _unionConfig ? _unionConfig->union_config.straddle_protect : 0; }
const std::vector<std::vector<int32_t>>* OresWarMgr::StraddleScore() const {
    return _unionConfig ? &_unionConfig->union_config.straddle_score : nullptr;
}
int32_t OresWarMgr::NormalPercent() const {
    return _unionConfig ? _unionConfig->union_config.MINE_OWNER_CITY_WEIGHT : 0;
}
int32_t OresWarMgr::GlobalPercent() const {
    return _unionConfig ? _unionConfig->union_config.STRADDLE_MINE_OWNER_CITY_WEIGHT : 0;
}

const std::vector<JCAllianceStrongHoldData>* OresWarMgr::GetConfigListFromType(int32_t group) const {
    // The table is keyed by the group number as text, so group 20004 is looked up as "20004".
    return _configLocal ? _configLocal->union_mining_stronghold.Find(std::to_string(group)) : nullptr;
}

const JCAllianceStrongHoldData* OresWarMgr::GetConfigFromLevel(int32_t group, int32_t level) const {
    const std::vector<JCAllianceStrongHoldData>* rows = GetConfigListFromType(group);
    if (!rows) {
        return nullptr;
    }
    for (const JCAllianceStrongHoldData& row : *rows) {
        // _mineType comes from the last map reply and is 1 before the first, so the same group and
        // level can give another row after a fetch.
        if (row.level == level && row.type == _mineType) {
            return &row;
        }
    }
    return nullptr;
}

int32_t OresWarMgr::GetLevelFromArr(int32_t page, int32_t hold, int32_t type) const {
    if (!_configLocalArea || page < 1) {
        return 0;
    }
    // Mode and page are text keys and pages count from 1, while `hold` is a position from 0: mode
    // 20004, page 2, hold 0 reads the first layout entry under "20004", "2".
    const auto* pages = _configLocalArea->union_mining_area.Find(std::to_string(type));
    const JCAllianceAreaDate* area = pages ? pages->Find(std::to_string(page)) : nullptr;
    // A stronghold index outside the page's layout (a server's index, a stale page) has no level.
    if (!area || hold < 0 || static_cast<size_t>(hold) >= area->layout.size()) {
        return 0;
    }
    // The test above has already ruled out a negative `hold`, which the cast would turn into a
    // huge index.
    return area->layout[static_cast<size_t>(hold)];
}

int32_t OresWarMgr::GetOccupyPercent(int64_t union_id) const {
    const int64_t id = union_id == 0 ? SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId() : union_id;
    // Looks for the current page in the stored map. After SetStrongholds the map may still hold
    // the previous page, and the answer is 0 until the new page's reply is in.
    const auto page = _mineMapServer.find(_strongholds);
    if (page == _mineMapServer.end() || !page->second.occupation_rate) {
        return 0;
    }
    const int32_t* rate = page->second.occupation_rate->Find(id);
    return rate ? *rate : 0;
}

void OresWarMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void OresWarMgr::SetStrongholds(int32_t page) {
    // With three pages, 0 becomes 3, 4 becomes 1 and 2 stays 2. Just the number changes; the
    // caller has to request the map of the new page.
    if (page < 1) {
        _strongholds = _pagesNumber;
    } else if (page > _pagesNumber) {
        _strongholds = 1;
    } else {
        _strongholds = page;
    }
}

void OresWarMgr::InitMineMap(const eng::OrderedMap<int32_t, JCMineMapData>& data) {
    // Cleared first, so areas absent from the new reply do not linger.
    _mineMapServer.clear();
    for (const auto& [area, row] : data) {
        _mineMapServer[area] = row;
    }
}

void OresWarMgr::ReqMineMapData(int32_t page, int32_t type) {
    (void)page;  // the current page is what the map dialog shows; the argument is not read
    // A non-zero type applies to this one request and leaves _groupType as it was.
    SendMap(type == 0 ? _groupType : type, false);
}

void OresWarMgr::ReqMineMapDataOpen() { SendMap(_groupType, true); }

void OresWarMgr::SendMap(int32_t type, bool open) {
    auto req = CSTcpMsgReq::Create<MsgReqMineMapData>();
    req->group = type;
    // Asks for one area, the page that is current at the time of sending; a later page change does
    // not alter the request.
    req->area_ids = {_strongholds};
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(
        std::move(msg),
        [open](const std::shared_ptr<CSTcpMsg>& reply) {
            // The reply can arrive after the manager is gone. `open`, captured by value, remembers
            // which of the two requests this reply belongs to.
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
        // The paging request reports an error with a tip. The opening request ends here without
        // tip or event, so its dialog event is tied to success.
        if (!open) {
            UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        }
        return;
    }
    const auto rsp = msg->RspAs<MsgRspMineMapData>();
    if (!rsp || !rsp->data) {
        return;
    }
    // A reply without map data leaves the stored map, page count, mine type and occupation
    // together as they were, and fires no event.
    if (rsp->data->data) {
        InitMineMap(*rsp->data->data);
        // A page count below 1 would make the paging wrap onto page 0 or below: one page at least.
        _pagesNumber = rsp->data->count < 1 ? 1 : rsp->data->count;
        // From here on GetConfigFromLevel picks stronghold rows of this type.
        _mineType = rsp->data->type;
        _selfOccupied = rsp->data->self_occupied;
        UpdateRedDot();
        eng::Logger::Write(eng::LogType::Log, "ores: page " + std::to_string(_strongholds) + "/" +
                                                  std::to_string(_pagesNumber) + " type " + std::to_string(_mineType));
        // Fired after the whole state is replaced, so listeners read map, page count and type of
        // the same reply. The request decides which of the two events goes out.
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

namespace {

template <class Req>
std::shared_ptr<CSTcpMsg> HoldRequest(int32_t page, int32_t mining_area, int32_t group) {
    auto req = CSTcpMsgReq::Create<Req>();
    // The message's names are shifted against the parameters: its mining_area takes the page and
    // its battleground_id the stronghold. Page 3, stronghold 5 is sent as mining_area 3,
    // battleground_id 5.
    req->mining_area = page;
    req->battleground_id = mining_area;
    req->group = group;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    return msg;
}

// Serves any request type with the three fields HoldRequest fills. `name` is captured as a bare
// pointer and read when the reply arrives, so it must live that long; the string literals passed
// below do.
template <class Req>
void SendHold(const char* name, int32_t page, int32_t mining_area, int32_t group) {
    GameConnector::SendMsg(
        HoldRequest<Req>(page, mining_area, group),
        [name](const std::shared_ptr<CSTcpMsg>& reply) {
            if (OresWarMgr::HasInstance()) {
                OresWarMgr::Instance()->OnHoldReplyOf(name, reply);
            }
        },
        false, true, false);
}

}  // namespace

void OresWarMgr::ReqMineOccupy(int32_t page, int32_t mining_area) {
    // The mode sent is the one current at the call. The name is used for the log, while the
    // message type decides the action.
    SendHold<MsgReqMineOccupy>("OnMineOccupyCallback", page, mining_area, _groupType);
}

void OresWarMgr::ReqMineAbandon(int32_t page, int32_t mining_area) {
    SendHold<MsgReqMineAbandon>("OnMineAbandonCallback", page, mining_area, _groupType);
}

void OresWarMgr::ReqMineExtendTime(int32_t page, int32_t mining_area) {
    SendHold<MsgReqMineExtendTime>("OnMineExtendTimeCallback", page, mining_area, _groupType);
}

void OresWarMgr::ReqMineState(int32_t page, int32_t mining_area, Callback callback) {
    // The indicator is raised before sending. The callback receives the reply as it comes, with no
    // check of the message, its code or the manager's existence, so the caller has to test these
    // itself.
    UIWaiting::Waiting(std::string(UIWaiting::DefaultHint), 2);
    GameConnector::SendMsg(HoldRequest<MsgReqMineState>(page, mining_area, _groupType), std::move(callback), false,
                           true, false);
}

void OresWarMgr::OnHoldReplyOf(const char* name, const std::shared_ptr<CSTcpMsg>& msg) {
    DebugLogger::Log(name);
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        // A refused action shows the tip and leaves the map as it was, without a new fetch.
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    // The 1 is not read and 0 stands for the current mode, so a player viewing page 4 gets page 4
    // again, not page 1. The action's result becomes visible through that reply.
    ReqMineMapData(1, 0);
    DebugLogger::Log(std::string(name) + " Success");
}

}  // namespace wendle
