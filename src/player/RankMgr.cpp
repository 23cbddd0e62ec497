// The rankings manager: requests, the reply rules per rank type and the in-place caches.
#include "player/RankMgr.h"

#include <utility>

#include "engine/core/Engine.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

// The hero and equipment rankings list other players' pieces, so they never ask for the own place.
bool SelfRankOf(ERankType type) {
    return type != ERankType::RANK_TYPE_HERO_SCORE && type != ERankType::RANK_TYPE_HERO_EQUIP;
}

std::shared_ptr<CSTcpMsg> Envelope(std::shared_ptr<CSTcpMsgReq> req) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    return msg;
}

}  // namespace

RankMgr::RankMgr(Sender sender) : sender_(std::move(sender)) {}
// The reply subscription calls into this object, so it has to end here. The rows are released by
// hand because an owner and its ranked hero or models can hold each other, and dropping the lists
// alone would not free them.
RankMgr::~RankMgr() {
    CEventManager::UnregEventHandler(this);
    for (auto& [type, list] : _rankDic) {
        ReleaseRows(*list);
    }
}

// Every request of this class passes here, so a sender given to the constructor sees them all and
// the connector none.
void RankMgr::Send(std::shared_ptr<CSTcpMsg> msg, CSTcpMsg::Callback callback) {
    if (sender_) {
        sender_(std::move(msg), std::move(callback));
    } else {
        GameConnector::SendMsg(std::move(msg), std::move(callback), true, true, false);
    }
}

// Asks for the first 50 places. The overloads differ only in what they fill in: this one sets the
// activity flag, the next an argument, the third its own number of places; the fields left alone
// keep the request's defaults.
void RankMgr::_ReqRankData(ERankType type, CSTcpMsg::Callback callback, bool isActivity) {
    auto req = CSTcpMsgReq::Create<MsgReqRank>();
    req->type = static_cast<int32_t>(type);
    req->selfRank = SelfRankOf(type);
    req->isActivity = isActivity;
    req->number = 50;
    Send(Envelope(std::move(req)), std::move(callback));
}

void RankMgr::_ReqRankData(ERankType type, int32_t arg, CSTcpMsg::Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqRank>();
    req->type = static_cast<int32_t>(type);
    req->selfRank = SelfRankOf(type);
    req->number = 50;
    req->arg = arg;
    Send(Envelope(std::move(req)), std::move(callback));
}

void RankMgr::_ReqRankDataWithNumber(ERankType type, int32_t number, CSTcpMsg::Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqRank>();
    req->type = static_cast<int32_t>(type);
    req->selfRank = SelfRankOf(type);
    req->number = number;
    Send(Envelope(std::move(req)), std::move(callback));
}

// Uses the separate union command and asks for the own place whatever the type, unlike the
// requests above.
void RankMgr::ReqUnionRankData(ERankType type, CSTcpMsg::Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqUnionRank>();
    req->type = static_cast<int32_t>(type);
    req->selfRank = true;
    req->number = 50;
    Send(Envelope(std::move(req)), std::move(callback));
}

void RankMgr::ListenToReplies() {
    // Dropping the old subscription first makes repeated calls harmless: one handler remains and a
    // reply is applied once. It removes all handlers registered for this object, so one added
    // elsewhere in the class would have to be registered again after this call.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CMessageEvent::MsgEventRank>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventRank& e) { OnMessageEvent(e.msg); });
}

// Subscribes before asking, because these requests carry no callback and their replies arrive only
// through the event.
void RankMgr::InitAndUpdateRankData() {
    ListenToReplies();
    for (ERankType type : {ERankType::RANK_TYPE_ZONE, ERankType::RANK_TYPE_ZONE_WEEK, ERankType::RANK_TYPE_UNION,
                           ERankType::RANK_TYPE_HERO_INERGRAL, ERankType::RANK_TYPE_BATTLE_ZONE_ARENA,
                           ERankType::RANK_TYPE_HERO_SCORE, ERankType::RANK_TYPE_HERO_EQUIP}) {
        _CheckUpdate(type);
    }
}

void RankMgr::_CheckUpdate(ERankType type) {
    auto it = _lastUpdateTime.find(type);
    // The time is that of the last good reply, not of the last request. After a reply at 100 s, a
    // check at 400 s sends nothing, since 300 is not more than 300, and one at 401 s asks again.
    if (it == _lastUpdateTime.end() || eng::Time::RealtimeSinceStartup() - it->second > UpdateInterval) {
        _ReqRankData(type, nullptr, false);
    }
}

// Anyone still holding one of these rows keeps the player record but finds these five fields empty
// afterwards.
void RankMgr::ReleaseRows(PlayerList& list) {
    // A ranked hero or piece names its owner, and the owner row holds it (and the screens' models made of it) back:
    // each such pair keeps itself and the whole reply it came in alive. A row the list lets go of lets go of them.
    for (const auto& role : list) {
        if (role) {
            role->HeroRankData.reset();
            role->RankHeroQuip.reset();
            role->HeroData.reset();
            role->HeroEquipData.reset();
            role->HeroShowData.reset();
        }
    }
    list.clear();
}

RankMgr::PlayerList& RankMgr::ListOf(ERankType type) {
    // The sole place that adds map entries, and it fills them at once, so the loops over
    // `_rankDic` can dereference each list without a test.
    auto& list = _rankDic[type];
    if (!list) {
        list = std::make_shared<PlayerList>();
    }
    return *list;
}

// Applies a reply in a fixed order: refusals first, then the time and own rank for every type,
// then the list by type. A refused or unreadable reply changes no cache and leaves the time alone,
// so the next check may ask again.
void RankMgr::OnMessageEvent(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        CEventManager::FireEvent(EventSender(this), CEvent::RankFail(msg->Rsp->code));
        return;
    }
    auto rsp = msg->RspAs<MsgRspRank>();
    if (!rsp || !rsp->data) {
        CEventManager::FireEvent(EventSender(this), CEvent::RankFail(0));
        return;
    }
    const MsgRspRank_Data& data = *rsp->data;
    const auto type = static_cast<ERankType>(data.type);
    // Stamped before the lists are looked at, so a reply with no members also holds back the next
    // request for the interval.
    _lastUpdateTime[type] = eng::Time::RealtimeSinceStartup();
    _ownRank[type] = data.rank;
    switch (type) {
        // An empty reply keeps the former unions, and this type ends without a success event.
        case ERankType::RANK_TYPE_UNION:
            if (!data.unionMembers.empty()) {
                _rankUnion = data.unionMembers;
            }
            return;
        case ERankType::RANK_TYPE_STRADDLE_MINING_WARFARE:
            if (!data.unionMembers.empty()) {
                _oresWarPoint = data.score;
                _oresWarUnion = data.unionMembers;
            } else {
                // Here an empty reply does clear the cache, points included, and the event still
                // fires so that screens can redraw.
                _oresWarUnion.clear();
                _oresWarPoint = 0;
            }
            break;
        case ERankType::RANK_TYPE_HERO_SCORE: {
            // The list is made before the emptiness test, so after an empty first reply
            // `GetRankDatas` gives an empty list instead of null. Later empty replies keep the old
            // rows and fire nothing.
            PlayerList& list = ListOf(type);
            if (data.heroMembers.empty()) {
                return;
            }
            ReleaseRows(list);
            for (const auto& entry : data.heroMembers) {
                // Moving the owner out changes the reply itself: anyone reading the same message
                // later finds `role` null. Entries without an owner are skipped.
                if (entry && entry->role) {
                    // The row's owner now holds the ranked hero, so the hero gives up its hold on the owner: two
                    // records holding each other would never be freed.
                    std::shared_ptr<CJsonPlayerBase> owner = std::move(entry->role);
                    owner->HeroRankData = entry;
                    list.push_back(std::move(owner));
                }
            }
            break;
        }
        case ERankType::RANK_TYPE_HERO_EQUIP: {
            PlayerList& list = ListOf(type);
            if (data.equipMembers.empty()) {
                return;
            }
            ReleaseRows(list);
            for (const auto& entry : data.equipMembers) {
                if (entry && entry->role) {
                    std::shared_ptr<CJsonPlayerBase> owner = std::move(entry->role);  // as for the heroes above
                    owner->RankHeroQuip = entry;
                    list.push_back(std::move(owner));
                }
            }
            break;
        }
        case ERankType::RANK_TYPE_SLG_GLOBAL_UNION:
            if (!data.unionMembers.empty()) {
                // A negative score leaves the stored one as it was; zero is a real score and is
                // stored.
                if (data.score >= 0) {
                    _ownScore[type] = data.score;
                }
                _worldBattleUnion = data.unionMembers;
            } else {
                _worldBattleUnion.clear();
            }
            break;
        default: {
            // The list object is refilled, not replaced, so a pointer from `GetRankDatas` shows
            // the new rows. An empty reply empties the list.
            PlayerList& list = ListOf(type);
            ReleaseRows(list);
            list.insert(list.end(), data.members.begin(), data.members.end());
            if (data.score >= 0) {
                _ownScore[type] = data.score;
            }
            break;
        }
    }
    CEventManager::FireEvent(EventSender(this), CEvent::RankSuccess(data.type));
}

// Null means no list was ever made for the type; after `Clear` a list once made is empty, not
// null. The pointer stays good for the manager's life.
RankMgr::PlayerList* RankMgr::GetRankDatas(ERankType type) {
    auto it = _rankDic.find(type);
    return it == _rankDic.end() ? nullptr : it->second.get();
}

// -1 stands for no answer yet; otherwise the rank is passed on just as the server sent it.
int32_t RankMgr::GetOwnRank(ERankType type) const {
    auto it = _ownRank.find(type);
    return it == _ownRank.end() ? -1 : it->second;
}

int64_t RankMgr::GetOwnScore(ERankType type) const {
    auto it = _ownScore.find(type);
    return it == _ownScore.end() ? 0 : it->second;
}

int32_t RankMgr::GetOwnPoint(int32_t actID) const {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // For activity 7 the variable is "rank_p_7". The player data is tested first, so asking before
    // it exists gives 0.
    auto var = player.PlayerData ? player.GetVar("rank_p_" + std::to_string(actID)) : nullptr;
    return var ? var->value : 0;
}

// Empties the lists but keeps the list objects, so pointers handed out stay good. With the times
// gone, the next `InitAndUpdateRankData` asks for all its types again; it or `ListenToReplies`
// must run before replies are applied once more. The chosen arena type and the sender stay.
void RankMgr::Clear() {
    for (auto& [type, list] : _rankDic) {
        ReleaseRows(*list);
    }
    _rankUnion.clear();
    _oresWarUnion.clear();
    _worldBattleUnion.clear();
    _lastUpdateTime.clear();
    _ownRank.clear();
    _ownScore.clear();
    _oresWarPoint = 0;
    CEventManager::UnregEventHandler(this);
}

void RankMgr::InstallPort() { RankMgrPort::Install(std::make_shared<RankMgr>()); }

}  // namespace wendle
