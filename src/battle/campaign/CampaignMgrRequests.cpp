// The campaign manager's requests and their replies, the top lists and the play tables' look-ups.
#include <algorithm>
#include <utility>

#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/CampaignReplySteps.h"
#include "engine/core/Log.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/CampaignMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/CampaignRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/LockedSend.h"
#include "player/PlayerPorts.h"

namespace wendle {
namespace {

// Sends the campaign requests, handles their replies and answers look-ups in the play tables. A
// request that locks the screen does so under its command string, and the matching reply handler
// releases that same string, so both ends must use one constant. Replies arrive through the
// registered handlers, except mustering and the lottery, whose requests carry their own callback.
// After a successful action the handler asks for the stage data again and then fires an event, so
// score, stage and mustering come from the server and are not worked out here. The `_req...`
// members remember the last request as a fallback for replies that do not carry theirs.
constexpr const char* kStageRewardCmd = "game.receiveCampaignReward";
constexpr const char* kHistoryRewardCmd = "game.receiveCampaignHistoryStageRewards";
constexpr const char* kBuildingCmd = "game.repairCampaignBuilding";
constexpr const char* kBuildingAccCmd = "game.speedUpCampaignBuilding";
constexpr const char* kMusterCmd = "game.musteredCampaignUnits";
constexpr const char* kBuyEnergyCmd = "game.buyCampaignVIT";
constexpr const char* kTopIdListCmd = "game.getCampaignTopIdList";
constexpr const char* kTopListCmd = "game.getCampaignTop";
constexpr const char* kOpenIntelligenceCmd = "game.openCampaignIntelligence";

using campaign_replies::RegisterReply;
using campaign_replies::SuccessOf;

// Locks the screen under `lock` for 5 s (none: no lock), then sends `req`. The lock goes on first:
// taken after the send, it would outlive a request the connection fails at once, whose handler has
// already run and found no lock to remove.
void SendLocked(std::shared_ptr<CSTcpMsgReq> req, const char* lock, CSTcpMsg::Callback callback = {}) {
    // The qualified name picks the function of namespace `wendle` and not this helper. A
    // `string_view` must not be built from a null pointer, so a null `lock` becomes a
    // default-constructed view.
    wendle::SendLocked(std::move(req), std::move(callback),
                       {.lock = lock ? std::string_view(lock) : std::string_view()});
}

// An empty list opens no reward display, so a claim that granted nothing passes silently.
void ShowRewards(const std::vector<JCItemData>& rewards) {
    if (!rewards.empty()) {
        IRewardPresenter::Current()->Show(rewards, 0);
    }
}

// Rows of `rows` whose group is `group`, by id ascending.
template <class Row, class Map>
std::vector<const Row*> GroupById(const Map* rows, int32_t group) {
    std::vector<const Row*> found;
    if (!rows) {
        return found;
    }
    // The pointers refer to rows inside the table itself, so a caller may use them only while that
    // table stays loaded and unchanged.
    for (const auto& [key, row] : *rows) {
        if (row.group == group) {
            found.push_back(&row);
        }
    }
    // The map's key need not follow `id`, hence the sort. It is stable: rows met with ids 7, 3, 7
    // come out as 3, 7, 7, with the two 7s still in table order.
    std::stable_sort(found.begin(), found.end(), [](const Row* a, const Row* b) { return a->id < b->id; });
    return found;
}

}  // namespace

// Ties each reply or push type to its handler. Mustering has no entry because its reply comes
// through the callback given in `ReqMusteredCampaignUnits`; an entry here as well would give it a
// second route to the handler.
void CampaignMgr::InitNetEvent() {
    RegisterReply<CMessageEvent::MsgEventCampaignStateData>(this, &CampaignMgr::RspCampaignStateData);
    RegisterReply<CMessageEvent::MsgEventCampaignStageReward>(this, &CampaignMgr::RspCampaignStageReward);
    RegisterReply<CMessageEvent::MsgEventCampaignHistoryStageRewards>(this,
                                                                      &CampaignMgr::RspCampaignHistoryStageRewards);
    RegisterReply<CMessageEvent::MsgEventCampaignBuilding>(this, &CampaignMgr::RspCampaignBuilding);
    RegisterReply<CMessageEvent::MsgEventCampaignBuildingAcc>(this, &CampaignMgr::RspCampaignBuildingAcc);
    RegisterReply<CMessageEvent::MsgEventCampaignBuyEnergy>(this, &CampaignMgr::RspBuyEnergy);
    RegisterReply<CMessageEvent::MsgEventCampaignTopIdList>(this, &CampaignMgr::RspTopRankList);
    RegisterReply<CMessageEvent::MsgEventCampaignTopList>(this, &CampaignMgr::RspTopList);
    RegisterReply<CMessageEvent::MsgNtfEventSwitchCampaignStage>(this, &CampaignMgr::NtfSwitchCampaignStage);
}

void CampaignMgr::InitIntelligenceEvent() {
    RegisterReply<CMessageEvent::MsgEventCampaignOpenIntelligence>(this, &CampaignMgr::RspOpenIntelligence);
    RegisterReply<CMessageEvent::MsgEventCampaignStartIntelligence>(this, &CampaignMgr::RspStartIntelligence);
}

void CampaignMgr::ReqCampaignStageData() {
    // An id of 0 or below means no current campaign, so nothing is sent. The reply handlers call
    // this without a check of their own and rely on this test. `_svrData` must already point to a
    // record.
    if (_svrData->id <= 0) {
        return;
    }
    // Sent without a lock, as this refresh follows other replies and pushes and should not block
    // the player. `RspCampaignStateData` accordingly releases nothing.
    SendLocked(CSTcpMsgReq::Create<MsgReqCampaignStageData>(), nullptr);
}

void CampaignMgr::ReqCampaignStageReward(int32_t id, int32_t stage, int32_t type) {
    // Kept only as a fallback: `RspCampaignStageReward` prefers the values in the request attached
    // to the reply.
    _reqRewardID = id;
    _reqRewardStage = stage;
    _reqRewardType = type;
    auto req = CSTcpMsgReq::Create<MsgReqCampaignStageReward>();
    req->id = id;
    req->stage = stage;
    req->type = type;
    SendLocked(std::move(req), kStageRewardCmd);
}

void CampaignMgr::ReqCampaignAllStageReward() {
    SendLocked(CSTcpMsgReq::Create<MsgReqCampaignHistoryStageRewards>(), kHistoryRewardCmd);
}

void CampaignMgr::ReqCampaignBuilding(int32_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqCampaignBuilding>();
    req->id = id;
    SendLocked(std::move(req), kBuildingCmd);
}

void CampaignMgr::ReqCampaignBuildingAcc(int32_t id) {
    // Fallback id for `RspCampaignBuildingAcc`, used when the reply carries no request.
    _reqBuildingAccID = id;
    auto req = CSTcpMsgReq::Create<MsgReqCampaignBuildingAcc>();
    req->id = id;
    SendLocked(std::move(req), kBuildingAccCmd);
}

void CampaignMgr::ReqMusteredCampaignUnits(const std::vector<std::shared_ptr<CJsonUnit>>* units) {
    if (!units || units->empty()) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqMusteredCampaignUnits>();
    // The ids are the keys, so duplicates fold together: units 5, 9, 5 give the two entries 5 and
    // 9. Null units are skipped, and a list of nothing but nulls still sends a request with an
    // empty map.
    req->unitIds = std::make_shared<eng::OrderedMap<int64_t, bool>>();
    for (const auto& unit : *units) {
        if (unit) {
            req->unitIds->InsertOrAssign(unit->id, true);
        }
    }
    // The callback holds a bare `this`, so the manager must outlive the pending request.
    SendLocked(std::move(req), kMusterCmd,
               [this](const std::shared_ptr<CSTcpMsg>& msg) { _OnMusteredCampaignUnits(msg); });
}

void CampaignMgr::ReqBuyEnergy() {
    // The same test as for the stage data: without a current campaign neither the lock nor the
    // request is made.
    if (_svrData->id <= 0) {
        return;
    }
    SendLocked(CSTcpMsgReq::Create<MsgReqBuyCampaignVIT>(), kBuyEnergyCmd);
}

void CampaignMgr::ReqTopRankList() { SendLocked(CSTcpMsgReq::Create<MsgReqCampaignTopIdList>(), kTopIdListCmd); }

void CampaignMgr::ReqTopList(int32_t id) {
    _reqTopListID = id;
    // Presence in the map is what counts, so a campaign whose cached list is empty is also
    // answered from here. The event is the one `RspTopList` fires, which lets a listener treat
    // both routes alike.
    if (_topRankList.count(id)) {
        CEvent::CampaignTopList e;
        e.reqID = id;
        CEventManager::FireEvent(EventSender(this), e);
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqCampaignTopList>();
    req->id = id;
    SendLocked(std::move(req), kTopListCmd);
}

void CampaignMgr::ReqLottery(int32_t id, bool isSingle, CSTcpMsg::Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqLotteryCampaign>();
    req->id = id;
    req->isSingle = isSingle;
    // No lock is taken and no reply handler is registered for this request, so the caller's
    // callback has to deal with success and failure itself.
    SendLocked(std::move(req), nullptr, std::move(callback));
}

// Clearing the cached lists is what makes `ReqTopList` go to the server again, since it never
// refreshes a campaign already present. Until the id reply arrives, `GetTopRankList` returns an
// empty list.
void CampaignMgr::InitTopList() {
    _topRankListId.clear();
    _topRankList.clear();
    ReqTopRankList();
}

// Uses `find`, as `operator[]` would store an empty list and make `ReqTopList` take the campaign
// for cached. The returned vector is a copy, but its player records are shared with the cache.
std::vector<std::shared_ptr<CJsonPlayerBase>> CampaignMgr::GetTopRankPlayer(int32_t id) const {
    auto it = _topRankList.find(id);
    return it != _topRankList.end() ? it->second : std::vector<std::shared_ptr<CJsonPlayerBase>>();
}

void CampaignMgr::RspCampaignStateData(const std::shared_ptr<CSTcpMsg>& msg) {
    auto rsp = SuccessOf<MsgRspCampaignStateData>(msg, "Req CampaignScore Out", "Req CampaignScore Error");
    if (!rsp) {
        return;
    }
    // A successful reply without data counts as zero for all three values, and those zeros are
    // handed to the setters like any others.
    const int32_t score = rsp->data ? rsp->data->score : 0;
    const int32_t stage = rsp->data ? rsp->data->stage : 0;
    const int32_t units = rsp->data ? rsp->data->gatheringUnitNum : 0;
    SetScore(score);
    SetCurStage(stage);
    SetUnit(units);
}

void CampaignMgr::RspCampaignStageReward(const std::shared_ptr<CSTcpMsg>& msg) {
    // Released before the reply is tested, so that a failed claim also unlocks the screen. The
    // other handlers of locked requests keep this order.
    ReleaseLock(kStageRewardCmd);
    auto rsp =
        SuccessOf<MsgRspCampaignStageReward>(msg, "Req CampaignStageReward Out", "Req CampaignStageReward Error");
    if (!rsp) {
        return;
    }
    // Success may come without data; then no rewards are shown, but the refresh and the event
    // still follow.
    if (rsp->data) {
        ShowRewards(rsp->data->rewards);
    }
    ReqCampaignStageData();
    // The reward named by the request this reply answers: a later request that the connection
    // dropped has overwritten the bookkeeping but was never sent.
    CEvent::CampaignStageReward e;
    const auto req = msg->ReqAs<MsgReqCampaignStageReward>();
    // Say the claim for id 3 was sent and a later one for id 4 was dropped: `_reqRewardID` is 4,
    // yet the reply's own request says 3, and 3 is what listeners get.
    e.reqRewardID = req ? req->id : _reqRewardID;
    e.reqRewardStage = req ? req->stage : _reqRewardStage;
    e.reqRewardType = req ? req->type : _reqRewardType;
    CEventManager::FireEvent(EventSender(this), e);
}

void CampaignMgr::RspCampaignHistoryStageRewards(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kHistoryRewardCmd);
    // The reply has the same type as that of a single claim; only the registered event and the
    // lock differ.
    auto rsp = SuccessOf<MsgRspCampaignStageReward>(msg, "Req CampaignHistoryStageRewards Out",
                                                    "Req CampaignHistoryStageRewards Error");
    if (!rsp) {
        return;
    }
    if (rsp->data) {
        ShowRewards(rsp->data->rewards);
    }
    ReqCampaignStageData();
    // The event goes out with its default fields, because this claim covers many rewards and has
    // no single id, stage or type to name.
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignStageReward());
}

void CampaignMgr::RspCampaignBuilding(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kBuildingCmd);
    // On failure the handler ends here, with the lock gone but no refresh and no event.
    if (!SuccessOf<MsgRspCampaignBuilding>(msg, "Req CampaignBuilding Out", "Req CampaignBuilding Error")) {
        return;
    }
    ReqCampaignStageData();
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignBuilding());
}

void CampaignMgr::RspCampaignBuildingAcc(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kBuildingAccCmd);
    auto rsp =
        SuccessOf<MsgRspCampaignBuildingAcc>(msg, "Req CampaignBuildingAcc Out", "Req CampaignBuildingAcc Error");
    if (!rsp) {
        return;
    }
    if (rsp->data) {
        ShowRewards(rsp->data->rewards);
    }
    ReqCampaignStageData();
    CEvent::CampaignBuildingAcc e;
    const auto req = msg->ReqAs<MsgReqCampaignBuildingAcc>();
    // Taken from the answered request first, for the same reason as in `RspCampaignStageReward`.
    e.id = req ? req->id : _reqBuildingAccID;
    CEventManager::FireEvent(EventSender(this), e);
}

void CampaignMgr::RspBuyEnergy(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kBuyEnergyCmd);
    if (!SuccessOf<MsgRspBuyCampaignVIT>(msg, "Req CampaignBuyEnergy Out", "Req CampaignBuyEnergy Error")) {
        return;
    }
    ReqCampaignStageData();
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignBuyEnergy());
}

void CampaignMgr::RspTopRankList(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kTopIdListCmd);
    auto rsp = SuccessOf<MsgRspCampaignTopIdList>(msg, "Req CampaignTopIdList Out", "Req CampaignTopIdList Error");
    if (!rsp) {
        return;
    }
    // Replaces the whole list; a reply without data empties it.
    _topRankListId = rsp->data ? rsp->data->ids : std::vector<int32_t>();
    // Keeps the ascending order that `GetTopRankList` promises: ids received as 12, 3, 7 are
    // stored as 3, 7, 12.
    std::sort(_topRankListId.begin(), _topRankListId.end());
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignTopIdList());
}

void CampaignMgr::RspTopList(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kTopListCmd);
    auto rsp = SuccessOf<MsgRspCampaignTopList>(msg, "Req CampaignTopList Out", "Req CampaignTopList Error");
    if (!rsp) {
        return;
    }
    // Filed under the campaign of the request this reply answers (see RspCampaignStageReward).
    const auto req = msg->ReqAs<MsgReqCampaignTopList>();
    const int32_t id = req ? req->id : _reqTopListID;
    // The first list stored for a campaign stays until `InitTopList` clears the map. If two
    // requests for one id are under way, the second reply changes nothing but still fires the
    // event. A reply without data stores an empty list, which then counts as cached.
    if (!_topRankList.count(id)) {
        _topRankList[id] = rsp->data ? rsp->data->members : std::vector<std::shared_ptr<CJsonPlayerBase>>();
    }
    CEvent::CampaignTopList e;
    e.reqID = id;
    CEventManager::FireEvent(EventSender(this), e);
}

void CampaignMgr::NtfSwitchCampaignStage(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg) {
        eng::Logger::Write(eng::LogType::Warning, "Req SwitchCampaignStage Error");
        return;
    }
    // The push serves only as a signal: its contents are not read, and the new stage arrives with
    // the stage data requested here.
    if (msg->RspAs<MsgNtfSwitchCampaignStage>()) {
        ReqCampaignStageData();
    }
}

void CampaignMgr::_OnMusteredCampaignUnits(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kMusterCmd);
    // Unlike the other handlers, this one refreshes before looking at the result, so the stage
    // data is asked for even after a refusal or a missing reply.
    ReqCampaignStageData();
    if (!msg || !msg->Rsp) {
        return;
    }
    eng::Logger::Write(eng::LogType::Log, msg->Rsp->code == 0 ? "+++++捐兵成功" : "++++捐兵失败");
    // Fires for any reply that arrived, whatever its code; only the log line tells success from
    // refusal.
    CEventManager::FireEvent(EventSender(this), CEvent::DispatchUnitsFinish());
}

void CampaignMgr::ReqOpenIntelligence(int32_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqCampaignOpenIntelligence>();
    req->id = id;
    SendLocked(std::move(req), kOpenIntelligenceCmd);
}

void CampaignMgr::ReqStartIntelligence(int32_t id, int32_t eventType,
                                       const std::vector<std::shared_ptr<CJsonUnit>>* units) {
    auto req = CSTcpMsgReq::Create<MsgReqCampaignStartIntelligence>();
    req->id = id;
    req->eventType = eventType;
    // The map is created even when `units` is null, so the request carries an empty map and not a
    // null one. As in mustering, repeated units collapse into one entry.
    req->units = std::make_shared<eng::OrderedMap<int64_t, bool>>();
    if (units) {
        for (const auto& unit : *units) {
            if (unit) {
                req->units->InsertOrAssign(unit->id, true);
            }
        }
    }
    SendLocked(std::move(req), nullptr);
}

void CampaignMgr::RspOpenIntelligence(const std::shared_ptr<CSTcpMsg>& msg) {
    ReleaseLock(kOpenIntelligenceCmd);
    if (!SuccessOf<MsgRspCampaignOpenIntelligence>(msg, "Req OpenIntelligence Out", "Req OpenIntelligence Error")) {
        return;
    }
    ReqCampaignStageData();
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateIntelligence());
}

// There is no lock to release, because `ReqStartIntelligence` sends without one.
void CampaignMgr::RspStartIntelligence(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!SuccessOf<MsgRspCampaignStartIntelligence>(msg, "Req CampaignStartIntelligence Out",
                                                    "Req CampaignStartIntelligence Error")) {
        return;
    }
    ReqCampaignStageData();
    CEventManager::FireEvent(EventSender(this), CEvent::StartIntelligence());
}

std::vector<const JCCampaignBattleData*> CampaignMgr::GetCampaignBattleConfigsByGroup(int32_t group) const {
    // A table that is not loaded is passed on as null, which `GroupById` turns into an empty
    // result.
    return GroupById<JCCampaignBattleData>(_campaignBattleCfg ? &_campaignBattleCfg->campaign_battle : nullptr, group);
}

const JCCampaignBattleData* CampaignMgr::GetCampaignBattleConfigById(int64_t id) const {
    if (!_campaignBattleCfg) {
        return nullptr;
    }
    // The row's own `id` is compared and not the map's key, so this walks the table up to the
    // first match. The pointer returned belongs to the table.
    for (const auto& [key, row] : _campaignBattleCfg->campaign_battle) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

std::vector<const JCCampaignMusteredData*> CampaignMgr::GetCampaignMusteredConfigsByGroup(int32_t group) const {
    return GroupById<JCCampaignMusteredData>(_campaignMusteredCfg ? &_campaignMusteredCfg->campaign_mustered : nullptr,
                                             group);
}

const JCCampaignLotteryData* CampaignMgr::GetLotteryFromID(int32_t id) const {
    if (!_lotteryCampaignCfg) {
        return nullptr;
    }
    for (const auto& [key, row] : _lotteryCampaignCfg->campaign_lottery) {
        // Matches the `lotteryid` column, which is separate from the key under which the row is
        // stored.
        if (row.lotteryid == id) {
            return &row;
        }
    }
    return nullptr;
}

std::vector<const JCCampaignLotteryData*> CampaignMgr::GetLotteryFromGroup(int32_t group) const {
    std::vector<const JCCampaignLotteryData*> found;
    if (!_lotteryCampaignCfg) {
        return found;
    }
    // Not sorted, unlike the battle and muster look-ups through `GroupById`: the rows keep the
    // order of the map.
    for (const auto& [key, row] : _lotteryCampaignCfg->campaign_lottery) {
        if (row.group == group) {
            found.push_back(&row);
        }
    }
    return found;
}

std::vector<std::string> CampaignMgr::GetShoutList(int32_t chapter, int32_t step, bool mine) const {
    if (!_shoutCampaignCfg) {
        return {};
    }
    for (const auto& [key, row] : _shoutCampaignCfg->campaign_shout) {
        if (row.chapter_id == chapter && row.step == step) {
            // The first matching row decides: if its list for the chosen side is empty, that empty
            // list is returned and later rows are not tried.
            return mine ? row.mine_shout : row.monster_shout;
        }
    }
    return {};
}

}  // namespace wendle
