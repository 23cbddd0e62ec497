// The logged-in player's login, pushes, host reports, day check, once-a-day flags and requests.
#include "player/SelfPlayerInfo.h"

#include <exception>
#include <utility>

#include "app/OnlineState.h"
#include "app/platform/PlatformBridge.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "foundation/schedule/Scheduler.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/ServerMgr.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// A host call that fails is logged and dropped: a missing host method must not stop a push
// half-way through applying the player's data.
template <class Fn>
void CallHost(const char* what, Fn&& fn) {
    // Without a bridge the report is dropped silently; only a call that throws leaves a warning in
    // the log.
    PlatformBridge* bridge = PlatformBridge::Instance();
    if (!bridge) {
        return;
    }
    // The bridge reports a failure by throwing. Catching std::exception here lets the callers go
    // on with their next step, such as storing the rest of a push.
    try {
        fn(*bridge);
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Warning, std::string("player report ") + what + " not sent: " + e.what());
    }
}

// Common path of the requests in this class: the request is wrapped in a message and sent with the
// time-out check on and autoDiscernError off. Callers choose only canRepeat, which is false for
// the two unregister requests and true for the others.
void Send(std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback, bool canRepeat) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), canRepeat, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

// Sets `name` on the root object: a member the caller's object already has takes the value in
// place, so a message never carries a key twice.
void AddMember(eng::json::JsonTree& tree, const char* name, rapidjson::Value value) {
    // RapidJSON's AddMember does not look for an existing key, so the search has to come first.
    if (auto it = tree.Root().FindMember(name); it != tree.Root().MemberEnd()) {
        it->value = std::move(value);
        return;
    }
    // The name is copied into the tree's allocator, so the member does not depend on the caller's
    // string. The value must have been built with the same tree's allocator, as Text does.
    tree.Root().AddMember(rapidjson::Value(name, tree.GetAllocator()), value, tree.GetAllocator());
}

// Copies the characters into the tree, because the strings passed in may be temporaries that end
// before the tree is written out. Passing the length spares a scan for the terminator.
rapidjson::Value Text(eng::json::JsonTree& tree, const std::string& s) {
    return rapidjson::Value(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), tree.GetAllocator());
}

}  // namespace

// All three models exist from construction on, which is why the handlers use _playerInfoCache
// without a null check.
SelfPlayerInfo::SelfPlayerInfo()
    : _playerInfo(std::make_unique<PlayerInfo>()),
      _playerInfoCache(std::make_unique<PlayerInfo>()),
      EmptyPlayerInfo(std::make_unique<PlayerInfo>()) {}

// The registered handlers hold a bare this, so they must be gone before the object is, even if
// Uninitialize did not run.
SelfPlayerInfo::~SelfPlayerInfo() { CEventManager::UnregEventHandler(this); }

// Ties the object to its event sources: variable changes, pushed player data, reward notices and
// the repeated day check. Each registration made here has its counterpart in Uninitialize.
void SelfPlayerInfo::Initialize() {
    CEventManager::RegEventHandler<CEvent::VarDataUpdate>(
        this, [this](const EventSender&, CEvent::VarDataUpdate e) { _OnVarUpdate(e.update, e.del); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventNtfPlayerDataUpdate>(
        this, [this](const EventSender&, CMessageEvent::MsgEventNtfPlayerDataUpdate e) { _OnPlayerDataUpdate(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgNtfEventReward>(
        this, [this](const EventSender&, CMessageEvent::MsgNtfEventReward e) { _OnNtfReward(e.msg); });
    if (Scheduler* scheduler = Scheduler::Instance()) {
        scheduler->AddLoopTask(Action(this, &SelfPlayerInfo::_DayPassCheck), -1, 5);
    }
}

void SelfPlayerInfo::Uninitialize() {
    CEventManager::UnregEventHandler(this);
    // The day task goes with the object: a task left behind would call a destroyed player.
    if (Scheduler::HasInstance()) {
        // The task is identified by an Action built from the same object and method as in
        // Initialize, so both places must change together.
        Scheduler::Instance()->RemoveTask(Action(this, &SelfPlayerInfo::_DayPassCheck));
    }
}

std::string SelfPlayerInfo::LastLoginUserId() {
    // Local settings belong to the engine; without a running one the answer is the same as for a
    // login never saved.
    if (!eng::Engine::Current()) {
        return {};
    }
    return eng::LocalSettings::Get().GetString(LastLoginUserIdKey);
}

// ---- login

void SelfPlayerInfo::Login(const std::shared_ptr<MsgRspLogin>& msg) {
    if (!msg) {
        return;
    }
    if (!msg->data) {
        return;  // a reply without data carries nothing to attach
    }
    // The clock is set before the account is looked at, so a banned or deregistering account still
    // gets the server's time.
    Utility::SetServerTime(msg->data->serverTime);
    PlayerInfo& live = GetPlayerInfo();
    // The account record has to be attached first, because the two checks below are asked of the
    // live model.
    live.AccountData = msg->data->account;
    if (live.IsBaned() || live.IsUnregister()) {
        return;
    }
    // From here the live model shares the reply's player record. It must be in place before
    // InitOriginalData, which reads the level, and before the host messages, which carry the
    // player's fields.
    live.PlayerData = msg->data->player;
    InitOriginalData();
    if (live.AccountData) {
        if (live.AccountData->new_account) {
            // A new account sends two messages, the registration and then the full player details
            // with scene 1. A returning one sends only the login.
            SendPlatformMsg(EPlatformMsgType::RegLogin, 0);
            SendPlatformMsg(EPlatformMsgType::UserInfo, 1);
        } else {
            SendPlatformMsg(EPlatformMsgType::Login, 0);
        }
    }
    InitCacheInfo(msg);
}

// Runs after Login has attached the records. Server 3 and user 1001 give the saved text "3_1001";
// without server information the server part is 0.
void SelfPlayerInfo::InitOriginalData() {
    PlayerInfo& live = GetPlayerInfo();
    const std::shared_ptr<CJsonServer> server = live.ServerInfo();
    const int32_t serverId = server ? server->id : 0;
    const std::string last = std::to_string(serverId) + "_" + std::to_string(live.UserId());
    ServerMgr::Instance()->SetCurServerId(serverId);
    if (eng::Engine::Current()) {
        eng::LocalSettings& settings = eng::LocalSettings::Get();
        settings.SetString(LastLoginUserIdKey, last);
        (void)settings.Save();
    }
    CallHost("level", [&](PlatformBridge& b) { b.SetMaxUserLv(live.UserLv()); });
}

// The reply is parsed again from its own text instead of copying the pointers. Sharing them would
// let a later change to a live record show up in the copy as well.
void SelfPlayerInfo::InitCacheInfo(const std::shared_ptr<MsgRspLogin>& msg) {
    if (!msg) {
        return;
    }
    const std::shared_ptr<CSTcpMsgRsp> again = CSTcpMsgRsp::Create(msg->Command(), msg->OrginJson());
    const auto login = std::dynamic_pointer_cast<MsgRspLogin>(again);
    // If the second parse does not give a login with data, the copy keeps the records it had.
    if (!login || !login->data) {
        return;
    }
    _playerInfoCache->AccountData = login->data->account;
    _playerInfoCache->PlayerData = login->data->player;
}

// Chooses the JSON object by type, adds the common members, then the player details for two of the
// types, and hands the text to the host. For types other than UserInfo and LaunchKF the scene
// argument has no effect.
void SelfPlayerInfo::SendPlatformMsg(EPlatformMsgType type, int32_t scene, eng::json::JsonTree* oriJd) {
    PlayerInfo& live = GetPlayerInfo();
    eng::json::JsonTree own;
    eng::json::JsonTree* jd = &own;
    switch (type) {
        case EPlatformMsgType::RegLogin:
        case EPlatformMsgType::Login:
        case EPlatformMsgType::UserInfo:
        case EPlatformMsgType::LaunchKF:
            own.Root().SetObject();
            break;
        case EPlatformMsgType::PaySuccess2:
            // PaySuccess2 needs the caller's object; with none, or with a root that is not an
            // object, nothing is sent.
            if (!oriJd || !oriJd->Root().IsObject()) {
                return;
            }
            // The members below are written into the caller's own tree, so it comes back changed,
            // and a "tp" or "uid" it already had is overwritten.
            jd = oriJd;
            break;
        default:
            return;  // PaySuccess, SDKLogin and GameEvent send nothing
    }
    // The server may be null; the id is then sent as 0 and the name as an empty text.
    const std::shared_ptr<CJsonServer> server = live.ServerInfo();
    AddMember(*jd, "tp", rapidjson::Value(static_cast<int>(type)));
    AddMember(*jd, "sid", rapidjson::Value(server ? server->id : 0));
    AddMember(*jd, "uid", rapidjson::Value(static_cast<int64_t>(live.UserId())));
    AddMember(*jd, "uuid", Text(*jd, live.Puid()));
    if (type == EPlatformMsgType::UserInfo || type == EPlatformMsgType::LaunchKF) {
        AddMember(*jd, "lv", rapidjson::Value(live.UserLv()));
        AddMember(*jd, "vlv", rapidjson::Value(live.CurVipLv()));
        AddMember(*jd, "scene", rapidjson::Value(scene));
        AddMember(*jd, "uname", Text(*jd, live.UserName()));
        AddMember(*jd, "sname", Text(*jd, server ? server->name : std::string()));
    }
    const std::string text = jd->ToString();
    CallHost("message", [&](PlatformBridge& b) { b.SendPlatformMessage(text); });
}

// ---- pushes

void SelfPlayerInfo::_OnPlayerDataUpdate(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg ? msg->RspAs<MsgNtfPlayerDataUpdate>() : nullptr;
    if (!rsp || !rsp->data) {
        return;
    }
    PlayerInfo& live = GetPlayerInfo();
    const std::shared_ptr<CJsonDirtyPlayerData> dirty = rsp->data->data;
    if (!dirty) {
        const auto& redDots = rsp->data->redDotUpdate;
        // A red dot list that is present ends the handling even when it is empty; slgUpdate is
        // looked at only when there is no list at all.
        if (redDots) {
            if (!redDots->empty()) {
                RedDotPort::Current()->UpdateNetRedDot(*redDots);
            }
            return;
        }
        DebugLogger::LogError("反序列化json字串失败:" + rsp->OrginJson());
        if (rsp->data->slgUpdate == 1) {
            CEventManager::FireEvent(EventSender(this), CEvent::UpdateSlgWarning());
        } else if (rsp->data->slgUpdate == 2) {
            CEventManager::FireEvent(EventSender(this), CEvent::UpdateSlgSelfData());
        }
        return;
    }
    // Null until a login has attached a player record. The sections that write into the record
    // check it, while reward notices are still taken without it.
    CJsonPlayer* record = live.PlayerData.get();
    // The base section is taken only when its user_id matches the record already held, so one for
    // another user never replaces the player's own.
    if (dirty->base2 && record && record->base2 && dirty->base2->user_id == record->base2->user_id) {
        // Level and union are read before base2 is replaced; afterwards the old values could no
        // longer be compared.
        const int32_t oldLv = live.UserLv();
        const int64_t oldUnion = live.UnionId();
        record->base2 = dirty->base2;
        if (_playerInfoCache->PlayerData) {
            // The copy gets its own deep clone, since the live record now holds the pushed object
            // itself.
            _playerInfoCache->PlayerData->base2 = std::make_shared<CJsonBase>(dirty->base2->DeepClone());
        }
        // Going from level 9 to 10 reports the level, sends the player details with scene 3 and
        // fires PlayerLvUpdate with 10. A push that leaves the level alone does none of this.
        if (oldLv != live.UserLv()) {
            CallHost("level", [&](PlatformBridge& b) { b.SetMaxUserLv(live.UserLv()); });
            SendPlatformMsg(EPlatformMsgType::UserInfo, 3);
            CEvent::PlayerLvUpdate e;
            e.Level = live.UserLv();
            CEventManager::FireEvent(EventSender(this), e);
        }
        // The hint is for entering a union: when the player leaves and the name is empty, nothing
        // is shown. It is also left out when the player is the R5 member.
        if (oldUnion != live.UnionId() && !live.UnionName().empty()) {
            if (!IsSelfWithPlayerID(AlliancePort::Current()->GetR5MemberPlayerId())) {
                UIPopupMessage::Show(text::Format(LocalizationBridge::GetText("union_join_hint"), live.UnionName()),
                                     EMessageTipsStyle::NORMAL);
            }
        }
        // Experience is reported with each accepted base section, whether or not it changed.
        const std::string exp = std::to_string(dirty->base2->exp);
        const std::vector<std::pair<std::string, std::string>> pairs{{"value", exp}};
        CallHost("roleExp", [&](PlatformBridge& b) { b.SetEvent("roleExp", pairs); });
    }
    if (dirty->user && record) {
        // User and military sections go to the live record only. CloneInfo therefore takes the
        // military rank from the live model, not from the copy.
        record->user = dirty->user;
    }
    if (dirty->military && record) {
        record->military = dirty->military;
    }
    if (dirty->ntfRewards) {
        CEvent::RewardsUpdate e(dirty->ntfRewards);
        // The notice is stored before the event fires, so a handler that reads NtfRewardsMsg
        // already finds it there.
        _ntfRewards.push_back(e);
        CEventManager::FireEvent(EventSender(this), e);
    }
    if (dirty->updateReinforcements || dirty->deleteReinforcements) {
        if (record) {
            record->UpdataReinforcements(*dirty);
        }
        if (_playerInfoCache->PlayerData) {
            _playerInfoCache->PlayerData->UpdataReinforcements(*dirty);
        }
    }
    // Comes last, when the sections above are already in the records.
    dirty->NotifyDirtyPlayerData();
}

void SelfPlayerInfo::_OnVarUpdate(const std::shared_ptr<PlayerInfo::RecordMap<std::string, CJsonVar>>& update,
                                  const std::shared_ptr<std::vector<std::string>>& del) {
    // Deletions are applied before updates, so a key named in both ends with its new value instead
    // of vanishing. Live model and copy get the same changes.
    if (del) {
        GetPlayerInfo().RemoveVar(*del);
        _playerInfoCache->RemoveVar(*del);
    }
    if (update) {
        GetPlayerInfo().SetVarValue(update.get());
        _playerInfoCache->SetVarValue(update.get());
    }
    // Fired even when only deletions came; e.update is null then, and handlers have to allow for
    // it.
    CEvent::PlayerVarUpdateEnd e;
    e.update = update;
    CEventManager::FireEvent(EventSender(this), e);
}

void SelfPlayerInfo::_OnNtfReward(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = msg ? msg->RspAs<MsgNtfReward>() : nullptr;
    if (!rsp || !rsp->data) {
        return;
    }
    CUIManager* ui = CUIManager::Current();
    // Outside these two screens the notice is dropped, not kept for later: it does not enter
    // _ntfRewards.
    if (!ui || (!ui->Get("UIHallMain") && !ui->Get("UICampaign"))) {
        return;  // shown only over the hall or the campaign
    }
    IRewardPresenter::Current()->Show(rsp->data->rewards, rsp->data->rewardType);
}

void SelfPlayerInfo::_OnCancelUnregister(const std::shared_ptr<CSTcpMsg>& msg) {
    // The lock is released before anything else and whatever the reply says, so a failed request
    // does not leave the screen locked.
    ScreenLockPort::Current()->RemoveLock("auth.cancelUnregister");
    if (_cancelUnReg) {
        _cancelUnReg(msg);
    }
    // Only a reply with code 0 switches the connection to Offline and fires CancelUnregister. This
    // happens after the caller's callback has run.
    if (msg && msg->Rsp && msg->Rsp->code == 0) {
        GameConnector::Instance()->SetState(GameConnector::ConnectionState::Offline);
        CEventManager::FireEvent(EventSender(this), CEvent::CancelUnregister());
    }
}

// Compares days of the month for inequality, not for growth, so the step from 31 to 1 counts as a
// new day too. The first check only records the day and fires nothing.
void SelfPlayerInfo::_DayPassCheck() {
    const int32_t day = Utility::GetServerDateTime(true).Day();
    if (_preDay == 0) {
        _preDay = day;
    }
    if (day != _preDay) {
        _preDay = day;
        CEventManager::FireEvent(EventSender(this), CEvent::DayPassEvent());
    }
}

// ---- small queries and requests

int32_t SelfPlayerInfo::GetPVEState(const std::string& pveKey) {
    const std::shared_ptr<CJsonVar> v = GetPlayerInfo().GetVar(pveKey);
    return !v || v->value == 0 ? 1 : v->value;
}

std::vector<CEvent::RewardsUpdate>& SelfPlayerInfo::NtfRewardsMsg() { return _ntfRewards; }

void SelfPlayerInfo::NotifySelfChange() { CEventManager::FireEvent(EventSender(this), CEvent::PlayerInfoUpdate()); }

void SelfPlayerInfo::ReqUnregister(CSTcpMsg::Callback callback) {
    Send(CSTcpMsgReq::Create<MsgReqUnregister>(), std::move(callback), false);
}

void SelfPlayerInfo::ReqCancelUnregister(CSTcpMsg::Callback callback) {
    // The callback is stored instead of being handed to Send, because _OnCancelUnregister has to
    // remove the lock before calling it. A second request replaces the callback of the first.
    _cancelUnReg = std::move(callback);
    ScreenLockPort::Current()->AddLock("auth.cancelUnregister", -1);
    Send(
        CSTcpMsgReq::Create<MsgReqCancelUnregister>(),
        [this](const std::shared_ptr<CSTcpMsg>& msg) { _OnCancelUnregister(msg); }, false);
}

bool SelfPlayerInfo::CanDoRateGame() {
    const std::shared_ptr<CJsonVar> v = GetPlayerInfo().GetVar("ios_guidance_score");
    if (!v) {
        return false;
    }
    // The value must hit a step exactly: 15 with last_time 0 gives true, while 16, or 15 with
    // last_time set, gives false.
    const bool step = v->value == 5 || v->value == 15 || v->value == 25 || v->value == 35;
    return step && v->last_time == 0;
}

void SelfPlayerInfo::ReqRate(CSTcpMsg::Callback callback) {
    ScreenLockPort::Current()->AddLock("game.iosSubmitScore", 5);
    Send(CSTcpMsgReq::Create<MsgReqRate>(), std::move(callback), true);
}

void SelfPlayerInfo::ReportGameEvent(int32_t eventId) {
    auto req = CSTcpMsgReq::Create<MsgReqReportGameEvent>();
    req->event_id = eventId;
    Send(std::move(req), {}, true);
}

void SelfPlayerInfo::ReqGuestBindAccount(const std::string& ticket, CSTcpMsg::Callback callback) {
    _guestBindTicket = ticket;
    auto req = CSTcpMsgReq::Create<MsgReqGuestBindAccount>();
    req->ticket = ticket;
    if (PlatformBridge* bridge = PlatformBridge::Instance()) {
        req->guestId = bridge->GuestId();
        // GetChannel may throw. The bind is still sent then, with the channel left as the request
        // was created.
        try {
            req->channel = bridge->GetChannel();
        } catch (const std::exception& e) {
            eng::Logger::Write(eng::LogType::Warning, std::string("guest bind without a channel: ") + e.what());
        }
    }
    // The ticket is a credential: it is held only while its bind waits, and let go at the reply or the time-out.
    Send(
        std::move(req),
        [callback = std::move(callback)](const std::shared_ptr<CSTcpMsg>& reply) {
            // The reply can come after the player object is gone. The lambda captures no this and
            // asks HasInstance first, so a late reply does not touch a destroyed object.
            if (SelfPlayerInfo::HasInstance()) {
                SelfPlayerInfo::Instance()->_guestBindTicket.clear();
            }
            if (callback) {
                callback(reply);
            }
        },
        true);
}

// ---- once-a-day flags

std::string SelfPlayerInfo::DayKey() { return "__dayOneDone__" + std::to_string(GetPlayerInfo().UserId()); }

// Reads the stored "day#bits" text. On day 45 the text "45#5" means bits 1 and 4 are set:
// MonthCardFace and DailySign are done, FirstCharge is not. On day 46 the same text is out of date
// and is replaced by "46#0". Apart from the malformed case, __dayTag is brought in line with the
// result.
bool SelfPlayerInfo::IsTodayDone(EDayOnceTimesType ott) {
    if (!eng::Engine::Current()) {
        return false;
    }
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    const std::string key = DayKey();
    const std::string stored = settings.GetString(key);
    if (stored.empty()) {
        // Clears bits left from an earlier day or another user, which SetTodayDone would otherwise
        // write back.
        __dayTag = 0;
        return false;
    }
    const size_t hash = stored.find('#');
    if (hash == std::string::npos || stored.find('#', hash + 1) != std::string::npos) {
        return true;  // not a "day#bits" value: counts as done, as the flags have always read it
    }
    // Accepts a number only if the whole text is used and it fits 32 bits; "12x", an empty text or
    // an overflow gives the fail value.
    auto parse = [](const std::string& s, int32_t fail) {
        try {
            size_t used = 0;
            const long long v = std::stoll(s, &used);
            return used == s.size() && v >= INT32_MIN && v <= INT32_MAX ? static_cast<int32_t>(v) : fail;
        } catch (const std::exception&) {
            return fail;
        }
    };
    // An unreadable day becomes -1, which matches no day of the year, so the entry is handled as
    // out of date. Unreadable bits count as none set.
    const int32_t day = parse(stored.substr(0, hash), -1);
    const int32_t bits = parse(stored.substr(hash + 1), 0);
    __dayTag = bits;
    const int32_t today = Utility::GetServerDateTime(true).DayOfYear();
    if (day == today) {
        return (static_cast<int32_t>(ott) & bits) != 0;
    }
    settings.SetString(key, std::to_string(today) + "#0");
    __dayTag = 0;
    return false;
}

void SelfPlayerInfo::SetTodayDone(EDayOnceTimesType ott) {
    if (!eng::Engine::Current()) {
        return;
    }
    // The bit is added to __dayTag, not to the stored text, so IsTodayDone must have run before
    // for the same user and day to load the earlier bits. With 1 loaded, DailySign makes 5, and
    // day 45 is stored as "45#5".
    __dayTag |= static_cast<int32_t>(ott);
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    const int32_t today = Utility::GetServerDateTime(true).DayOfYear();
    settings.SetString(DayKey(), std::to_string(today) + "#" + std::to_string(__dayTag));
    (void)settings.Save();
}

}  // namespace wendle
