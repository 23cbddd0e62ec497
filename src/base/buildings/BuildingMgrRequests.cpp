// The building manager's requests to the game server, their replies, and the tutorial's hiding
// of buildings. The requests never change the registry: the changed records come in a push.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/platform/PlatformBridge.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/HomeBaseRevision.h"
#include "base/ports/HomeMapPort.h"
#include "base/ports/IMapBuildView.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/messages/BuildingMessages.gen.h"
#include "player/LockedSend.h"
#include "ui/common/localization/Localization.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// Sends the building manager's requests and handles their replies; these strings name each
// command's lock and appear in its log lines. A Req method fills a message and passes it to Send,
// which sends it under the lock, and the matching _OnRsp handler releases that same lock before it
// looks at the reply. Most replies arrive as events wired up in _RegisterReplies, the two overload
// replies through a callback given to Send. The tutorial methods at the end move records between
// _ownBuildings and _guideRemoveCache, so that a hidden building can be put back later.
constexpr std::string_view kMove = "game.moveBuilding";
constexpr std::string_view kCreate = "game.createBuilding";
constexpr std::string_view kCancelUpgrade = "game.cancelUpgradeBuilding";
constexpr std::string_view kUpgrade = "game.upgradeBuilding";
constexpr std::string_view kCompleteUpgrade = "game.completedUpgradeBuilding";
constexpr std::string_view kRepair = "game.repairBuilding";
constexpr std::string_view kUnitPosition = "game.setUnitPostion";
constexpr std::string_view kCollect = "game.collectResource";
constexpr std::string_view kMineFields = "game.setMineFields";
constexpr std::string_view kProduceMine = "game.produceMine";
constexpr std::string_view kCancelProduceMine = "game.cancelProduceMine";
constexpr std::string_view kCompleteProduceMine = "game.completedProduceMine";
constexpr std::string_view kOverload = "game.overloadBuilding";
constexpr std::string_view kCancelOverload = "game.cancelOverloadBuilding";
constexpr float kLockSeconds = 5;
// The one upgrade failure shown to the player as a tip; _OnRspUpgradeBuilding only logs the other
// nonzero codes.
constexpr int32_t kUpgradeQueueFull = 1064;

// Sends under the command's lock.
void Send(std::string_view command, std::shared_ptr<CSTcpMsgReq> req, bool canRepeat = false,
          CSTcpMsg::Callback callback = {}) {
    // The callback stays empty for commands whose reply comes as an event; only the overload pair
    // passes one.
    SendLocked(std::move(req), std::move(callback),
               {.lock = command, .lockSeconds = kLockSeconds, .canRepeat = canRepeat});
}

// The reply of the expected record class, or null after logging why there is none. A missing
// reply is an error; a reply of another class is not this request's and passes silently.
template <typename Rsp>
std::shared_ptr<Rsp> Reply(std::string_view command, const std::shared_ptr<CSTcpMsg>& msg, bool* missing = nullptr) {
    // Both a missing reply and one of another class return null, so `missing` is how a caller
    // tells them apart. It is only ever set to true here: the caller has to start it at false.
    if (!msg || !msg->Rsp) {
        DebugLogger::LogError("BuildingMgr: no reply to " + std::string(command));
        if (missing) {
            *missing = true;
        }
        return nullptr;
    }
    return msg->RspAs<Rsp>();
}

void LogFailure(std::string_view command, int32_t code) {
    DebugLogger::LogError("BuildingMgr: " + std::string(command) + " failed, code " + std::to_string(code));
}

// The whole reply handling for commands whose outcome is only logged. Rsp needs a `code` and a
// nullable `data` with a `buildingId`; a reply that needs an event, a tip or other fields gets a
// handler of its own.
template <typename Rsp>
void LogBuildingReply(std::string_view command, const std::shared_ptr<CSTcpMsg>& msg) {
    // Released before the reply is examined, so that the early returns below cannot leave the
    // command locked.
    ReleaseLock(command);
    auto rsp = Reply<Rsp>(command, msg);
    if (!rsp) {
        return;
    }
    if (rsp->code != 0) {
        return LogFailure(command, rsp->code);
    }
    // A success without data is still logged, with building 0.
    DebugLogger::Log("BuildingMgr: " + std::string(command) + " done for building " +
                     std::to_string(rsp->data ? rsp->data->buildingId : 0));
}

}  // namespace

// Ties each reply event to its handler, with this manager as the registration's owner. The
// overload replies are not in the list, because their requests carry a callback; a new request
// needs one of the two routes, or its handler never runs and its lock is not released by it.
void BuildingMgr::_RegisterReplies() {
    // E appears in no parameter of the lambda, so it cannot be deduced and each call below names
    // it through `template operator()`. The handler pointer is captured by value because it is
    // used long after this function has returned.
    const auto on = [this]<typename E>(void (BuildingMgr::*handler)(const std::shared_ptr<CSTcpMsg>&)) {
        CEventManager::RegEventHandler<E>(this,
                                          [this, handler](const EventSender&, const E& e) { (this->*handler)(e.msg); });
    };
    namespace M = CMessageEvent;
    on.template operator()<M::MsgEventMoveBuilding>(&BuildingMgr::_OnRspMoveBuilding);
    on.template operator()<M::MsgEventCreateBuilding>(&BuildingMgr::_OnRspCreateBuilding);
    on.template operator()<M::MsgEventCancelUpgradeBuilding>(&BuildingMgr::_OnRspCancelUpgradeBuilding);
    on.template operator()<M::MsgEventUpgradeBuilding>(&BuildingMgr::_OnRspUpgradeBuilding);
    on.template operator()<M::MsgEventCompletedUpgradeBuilding>(&BuildingMgr::_OnRspCompletedUpgradeBuilding);
    on.template operator()<M::MsgEventRepairingBuilding>(&BuildingMgr::_OnRspRepairingBuilding);
    on.template operator()<M::MsgEventCollectResBuilding>(&BuildingMgr::_OnRspCollectResBuilding);
    on.template operator()<M::MsgEventSetMineFields>(&BuildingMgr::_OnRspSetMineFields);
    on.template operator()<M::MsgEventProduceMine>(&BuildingMgr::_OnRspProduceMine);
    on.template operator()<M::MsgEventCancelProduceMine>(&BuildingMgr::_OnRspCancelProduceMine);
    on.template operator()<M::MsgEventCompletedProduceMine>(&BuildingMgr::_OnRspCompletedProduceMine);
    on.template operator()<M::MsgEventSetBuildingUnitPosition>(&BuildingMgr::_OnRspSetUnitPosition);
}

// ---- requests

void BuildingMgr::ReqMoveBuilding(const std::vector<const IMapBuildView*>& list) {
    auto req = CSTcpMsgReq::Create<MsgReqMoveBuilding>();
    req->data = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<MsgReqMoveBuilding_Data>>>();
    for (const IMapBuildView* build : list) {
        if (!build) {
            continue;
        }
        auto cell = std::make_shared<MsgReqMoveBuilding_Data>();
        const eng::Vector2Int at = build->SPosition();
        cell->X = at.x;
        // The request's Y has the opposite sign of the map's: a building at (4, 7) goes out as X
        // 4, Y -7. Widening to 64 bits before the minus keeps the negation from overflowing at the
        // lowest 32-bit value.
        cell->Y = -int64_t{at.y};
        (*req->data)[build->Id()] = std::move(cell);
    }
    Send(kMove, std::move(req));
}

// Asks for a new building of the view's type at the view's cell. The type comes from
// LocalConfigID, as the building has no record yet when it is asked for.
void BuildingMgr::ReqCreateBuilding(const IMapBuildView* data) {
    if (!data) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqCreateBuilding>();
    const eng::Vector2Int at = data->SPosition();
    req->x = at.x;
    req->y = -int64_t{at.y};
    req->buildingType = data->LocalConfigID();
    Send(kCreate, std::move(req), /*canRepeat=*/true);
    // The platform event goes out right after the request, without waiting for the reply, so it
    // counts attempts and not buildings made. For type 12 the event is "createBuilding12" with bId
    // "12".
    const std::string id = std::to_string(data->LocalConfigID());
    PlatformBridge::Instance()->SetEvent("createBuilding" + id,
                                         std::vector<std::pair<std::string, std::string>>{{"bId", id}});
}

void BuildingMgr::ReqCancelUpgradeBuilding(int64_t buildingId) {
    auto req = CSTcpMsgReq::Create<MsgReqCancelUpgradeBuilding>();
    req->buildingId = buildingId;
    Send(kCancelUpgrade, std::move(req));
}

// One request covers the whole list, with the same upgrade type for each id; ids that repeat fall
// together in the map.
void BuildingMgr::ReqUpgradeBuilding(const std::vector<int64_t>& idList, int32_t upgradeType) {
    auto req = CSTcpMsgReq::Create<MsgReqUpgradeBuilding>();
    req->data = std::make_shared<eng::OrderedMap<int64_t, int32_t>>();
    for (int64_t id : idList) {
        (*req->data)[id] = upgradeType;
    }
    Send(kUpgrade, std::move(req), /*canRepeat=*/true);
}

void BuildingMgr::ReqCompletedUpgradeBuilding(int64_t buildingId, const eng::OrderedMap<int64_t, int32_t>* costItems,
                                              bool useCredits) {
    auto req = CSTcpMsgReq::Create<MsgReqCompletedUpgradeBuilding>();
    req->buildingId = buildingId;
    // Null means no items are named, and the request's costItems stay as created. The pointer is
    // read only during this call.
    if (costItems) {
        req->costItems = *costItems;
    }
    // The caller's useCredits travels under the name immediatelyCompleted; no balance is checked
    // here, so a caller that wants such a check makes it beforehand.
    req->immediatelyCompleted = useCredits;
    Send(kCompleteUpgrade, std::move(req));
}

void BuildingMgr::ReqRepairing(int64_t buildingId, bool isAll, bool isCost) {
    auto req = CSTcpMsgReq::Create<MsgReqRepairingBuilding>();
    req->buildingId = buildingId;
    req->isAll = isAll;
    req->isCost = isCost;
    Send(kRepair, std::move(req));
}

// Here x and y go out as given. The sign change that the move, create and mine field requests make
// on Y is not applied, because this method takes plain numbers and no map view.
void BuildingMgr::ReqSetUnitPosition(int64_t buildingId, int64_t x, int64_t y) {
    auto req = CSTcpMsgReq::Create<MsgReqSetUnitPosition>();
    req->X = x;
    req->Y = y;
    req->buildingId = buildingId;
    Send(kUnitPosition, std::move(req));
}

void BuildingMgr::ReqCollectResBuilding(int64_t buildingId) {
    auto req = CSTcpMsgReq::Create<MsgReqCollectResBuilding>();
    req->buildingId = buildingId;
    Send(kCollect, std::move(req));
}

void BuildingMgr::ReqSetMineFields(const IMapBuildView* data) {
    if (!data) {
        return;  // no field to place
    }
    auto req = CSTcpMsgReq::Create<MsgReqSetMineFields>();
    const eng::Vector2Int at = data->SPosition();
    req->X = at.x;
    req->Y = -int64_t{at.y};
    // The field is sent under its parent building's id, not under the id of the view being placed.
    req->buildingId = data->ParentBuildingId();
    Send(kMineFields, std::move(req));
}

void BuildingMgr::ReqProduceMine(int64_t buildingId) {
    auto req = CSTcpMsgReq::Create<MsgReqProduceMine>();
    req->buildingId = buildingId;
    Send(kProduceMine, std::move(req));
}

void BuildingMgr::ReqCancelProduceMine(int64_t buildingId) {
    auto req = CSTcpMsgReq::Create<MsgReqCancelProduceMine>();
    req->buildingId = buildingId;
    Send(kCancelProduceMine, std::move(req));
}

// The only request here without a building id: the message goes out just as created.
void BuildingMgr::ReqCompletedProduceMine() {
    Send(kCompleteProduceMine, CSTcpMsgReq::Create<MsgReqCompletedProduceMine>());
}

void BuildingMgr::ReqOverloadBuilding(int64_t bid) {
    auto req = CSTcpMsgReq::Create<MsgReqOverloadBuilding>();
    req->buildingId = bid;
    // The reply comes back through this callback and not through _RegisterReplies. It captures
    // `this` as a plain pointer, so the manager has to outlive the pending request.
    Send(kOverload, std::move(req), /*canRepeat=*/false,
         [this](const std::shared_ptr<CSTcpMsg>& msg) { _OnRspOverloadBuilding(msg); });
}

void BuildingMgr::ReqCancelOverloadBuilding(int64_t bid) {
    auto req = CSTcpMsgReq::Create<MsgReqCancelOverloadBuilding>();
    req->buildingId = bid;
    Send(kCancelOverload, std::move(req), /*canRepeat=*/false,
         [this](const std::shared_ptr<CSTcpMsg>& msg) { _OnRspCancelOverloadBuilding(msg); });
}

// ---- replies

void BuildingMgr::_OnRspMoveBuilding(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kMove);
    bool missing = false;
    auto rsp = Reply<MsgRspMoveBuilding>(kMove, msg, &missing);
    if (missing) {
        // The map handlers wait on the outcome: they learn there was none.
        CEventManager::FireEvent(EventSender(this), CEvent::MoveBuild(false, false, nullptr));
        return;
    }
    if (!rsp) {
        return;
    }
    if (rsp->code != 0) {
        LogFailure(kMove, rsp->code);
        CEventManager::FireEvent(EventSender(this), CEvent::MoveBuild(true, false, nullptr));
        return;
    }
    // The list is made even when the reply has no data, so a listener gets a non-null, possibly
    // empty, list on success and null only on failure.
    auto ids = std::make_shared<std::vector<int64_t>>();
    if (rsp->data) {
        *ids = rsp->data->Ids;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::MoveBuild(true, true, std::move(ids)));
}

void BuildingMgr::_OnRspCreateBuilding(const std::shared_ptr<CSTcpMsg>& msg) {
    LogBuildingReply<MsgRspCreateBuilding>(kCreate, msg);
}

void BuildingMgr::_OnRspCancelUpgradeBuilding(const std::shared_ptr<CSTcpMsg>& msg) {
    LogBuildingReply<MsgRspCancelUpgradeBuilding>(kCancelUpgrade, msg);
}

void BuildingMgr::_OnRspUpgradeBuilding(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kUpgrade);
    auto rsp = Reply<MsgRspUpgradeBuilding>(kUpgrade, msg);
    if (!rsp) {
        return;
    }
    // Tested before the general failure branch, which would otherwise only log this code and leave
    // the player without a message.
    if (rsp->code == kUpgradeQueueFull) {
        DialogsPort::Current()->ShowTips(Localization::GetText("error_tips_4015"));
        return;
    }
    if (rsp->code != 0) {
        return LogFailure(kUpgrade, rsp->code);
    }
    // A success that names no building passes without a log line.
    if (rsp->data && !rsp->data->ids.empty()) {
        DebugLogger::Log("BuildingMgr: upgrade started for " + std::to_string(rsp->data->ids.size()) + " building(s)");
    }
}

void BuildingMgr::_OnRspCompletedUpgradeBuilding(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kCompleteUpgrade);
    auto rsp = Reply<MsgRspCompletedUpgradeBuilding>(kCompleteUpgrade, msg);
    if (!rsp) {
        return;
    }
    if (rsp->code != 0) {
        return LogFailure(kCompleteUpgrade, rsp->code);
    }
    // The event fires on success even if the reply has no data; listeners then receive building id
    // 0 and must cope with it.
    CEventManager::FireEvent(EventSender(this), CEvent::BuildingUpgradeFinish(rsp->data ? rsp->data->buildingId : 0));
}

void BuildingMgr::_OnRspRepairingBuilding(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kRepair);
    auto rsp = Reply<MsgRspRepairingBuilding>(kRepair, msg);
    if (!rsp) {
        return;
    }
    if (rsp->code != 0) {
        return LogFailure(kRepair, rsp->code);
    }
    // As with a finished upgrade, id 0 stands for a reply without data.
    CEventManager::FireEvent(EventSender(this), CEvent::BuildingRepairingFinish(rsp->data ? rsp->data->buildingId : 0));
}

void BuildingMgr::_OnRspSetUnitPosition(const std::shared_ptr<CSTcpMsg>& msg) {
    LogBuildingReply<MsgRspSetUnitPosition>(kUnitPosition, msg);
}

// Starts one collect animation per building that yielded something and is on the map. For amounts
// {11: 300, 12: 0} only building 11 gets one. The stored resources are not touched here.
void BuildingMgr::_OnRspCollectResBuilding(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kCollect);
    auto rsp = Reply<MsgRspCollectResBuilding>(kCollect, msg);
    if (!rsp) {
        return;
    }
    if (rsp->code != 0) {
        return LogFailure(kCollect, rsp->code);
    }
    if (!rsp->data) {
        return;
    }
    for (const auto& [buildingId, amount] : rsp->data->collectResBuildings) {
        if (amount <= 0) {
            continue;
        }
        // A collected building may have no view on the home map; it is then passed over, while the
        // others still play.
        if (auto onMap = HomeMapPort::Current()->GetMapBuildData(buildingId)) {
            CEventManager::FireEvent(EventSender(nullptr), CEvent::PlayCollectResAnimation(std::move(onMap), amount));
        }
    }
}

void BuildingMgr::_OnRspSetMineFields(const std::shared_ptr<CSTcpMsg>& msg) {
    LogBuildingReply<MsgRspSetMineFields>(kMineFields, msg);
}

void BuildingMgr::_OnRspProduceMine(const std::shared_ptr<CSTcpMsg>& msg) {
    LogBuildingReply<MsgRspProduceMine>(kProduceMine, msg);
}

void BuildingMgr::_OnRspCancelProduceMine(const std::shared_ptr<CSTcpMsg>& msg) {
    LogBuildingReply<MsgRspCancelProduceMine>(kCancelProduceMine, msg);
}

void BuildingMgr::_OnRspCompletedProduceMine(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kCompleteProduceMine);
    auto rsp = Reply<MsgRspCompletedProduceMine>(kCompleteProduceMine, msg);
    if (!rsp) {
        return;
    }
    if (rsp->code != 0) {
        return LogFailure(kCompleteProduceMine, rsp->code);
    }
    DebugLogger::Log("BuildingMgr: mine production finished");
}

void BuildingMgr::_OnRspOverloadBuilding(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kOverload);
    // Unlike Reply, this check stays silent when there is no reply; the lock has been released by
    // then.
    if (!msg || !msg->Rsp) {
        return;
    }
    auto rsp = msg->RspAs<MsgRspOverloadBuilding>();
    if (rsp && rsp->code == 0) {
        DebugLogger::Log("BuildingMgr: overload on for building " +
                         std::to_string(rsp->data ? rsp->data->buildingId : 0));
        return;
    }
    // Reached by a nonzero code and also by a reply of another class, where `rsp` is null. The
    // code is therefore read from the untyped msg->Rsp, which the check above has shown to be
    // non-null.
    LogFailure(kOverload, msg->Rsp->code);
}

// Mirrors the overload reply: silent without a reply, one log line for success, and the code from
// the untyped reply for the rest.
void BuildingMgr::_OnRspCancelOverloadBuilding(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kCancelOverload);
    if (!msg || !msg->Rsp) {
        return;
    }
    auto rsp = msg->RspAs<MsgRspCancelOverloadBuilding>();
    if (rsp && rsp->code == 0) {
        DebugLogger::Log("BuildingMgr: overload off for building " +
                         std::to_string(rsp->data ? rsp->data->buildingId : 0));
        return;
    }
    LogFailure(kCancelOverload, msg->Rsp->code);
}

// ---- tutorial

void BuildingMgr::GuideUpdateBuildingData() {
    GuideMgr& guide = *GuideMgr::Instance();
    const int32_t phase = static_cast<int32_t>(guide.NewPlayerGuideFlag);
    std::vector<int32_t> hide;
    if (phase < 3) {
        if (!guide.IsNewGuideBattle()) {
            hide.push_back(10);  // the defence platform
        }
        hide.insert(hide.end(), {2, 3, 4});
    } else if (phase == 3 || phase == 4) {
        hide = {2, 3, 4};
    } else {
        return;
    }
    // What a former call still hides goes back first: replacing the set would lose it.
    GuideGiveBackAll();
    for (int32_t typeId : hide) {
        for (const auto& [id, building] : _ownBuildings) {
            if (building->TypeID() == typeId) {
                // `id` and `building` refer into the map entry about to be removed. The key is
                // copied and the record cached first, so nothing is read through them after
                // Remove.
                const int64_t key = id;
                _guideRemoveCache[key] = building;
                _ownBuildings.Remove(key);
                HomeBaseRevision::Bump();
                _typeCountsValid = false;
                // Leaving the loop is required, since the map has just changed under its
                // iteration. It also limits the hiding to the first match: of two buildings of
                // type 3, the second stays visible.
                break;
            }
        }
    }
}

// Puts back the first cached building of the type and stops, matching the one per type that
// GuideUpdateBuildingData hides. Without a match nothing changes, and the revision stays as it is.
void BuildingMgr::GuideGiveBackBuildingData(int32_t typeId) {
    for (const auto& [id, building] : _guideRemoveCache) {
        if (building->TypeID() == typeId) {
            _ownBuildings[id] = building;
            HomeBaseRevision::Bump();
            _typeCountsValid = false;
            return;
        }
    }
}

void BuildingMgr::GuideGiveBackAll() {
    for (const auto& [id, building] : _guideRemoveCache) {
        _ownBuildings[id] = building;
    }
    // The revision is bumped and the type counts are dropped even when the cache was empty, so a
    // call always counts as a change to the base.
    HomeBaseRevision::Bump();
    _typeCountsValid = false;
    _guideRemoveCache.clear();
}

}  // namespace wendle
