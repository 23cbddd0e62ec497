// The march requests of the map manager: the march itself, leaving a rally, speeding up, recalls,
// the city-defence formation, calls for help and the alliance's rallies with their red dot.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/AlliancePort.h"
#include "app/ports/SlgMapPort.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/GameConnector.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupSlgDialog.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {

namespace {

// Request methods fill a message, pass it to Send and handle the reply in a callback. SucceedsOr
// builds that callback where only success or failure matters; march and rally replies have
// handlers of their own. The rally list is the shared state: MsgReqSlgAssemble fetches it,
// OnRspSlgAssemble rebuilds _assembleDatas and assembleOrder_ together, and the red dot count and
// AssembleDatasInOrder are taken from them. A cancelled march, a successful march with the rally
// dialog open and a change of the alliance time values can all lead back to that fetch.
constexpr int32_t kRallyDotType = 500000;
constexpr int32_t kRallyDotNumber = 500001;
/// The rally dialog; a successful march refreshes the rallies only while it is open.
constexpr const char* kWarDialog = "UISlgWar";
/// Defence heroes must have reached this level and stand in no team from this number on.
constexpr int64_t kDefenceMinLevel = 100;
constexpr int32_t kDefenceTeamLimit = 200;

// The one way out for the requests here, with the same three flags each time. The callbacks look
// at the reply code themselves.
void Send(std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), /*canRepeat=*/false, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

void ShowIdle(const std::string& key) { UIPopupMessage::Show(Localization::GetText(key), EMessageTipsStyle::IDLE); }

// A missing message or missing reply counts as a failure, so after true the caller may dereference
// both.
bool Succeeded(const std::shared_ptr<CSTcpMsg>& msg) { return msg && msg->Rsp && msg->Rsp->code == 0; }

/// A reply that only succeeds or fails: `ok` on code 0, else the fixed failure text.
CSTcpMsg::Callback SucceedsOr(const char* failKey, std::function<void()> ok) {
    // The key is kept as a bare pointer until the reply arrives, so it must outlive the request;
    // the callers pass string literals. An empty `ok` makes success silent.
    return [failKey, ok = std::move(ok)](const std::shared_ptr<CSTcpMsg>& msg) {
        if (!Succeeded(msg)) {
            ShowIdle(failKey);
            return;
        }
        if (ok) {
            ok();
        }
    };
}

// Without a port the map counts as not entered.
bool MapEntered() {
    const auto port = SlgMapPort::Current();
    return port && port->IsEnterMap();
}

// Gives "SlgJJWarning_500001". Setting and clearing both build the key here, so they reach the
// same dot.
std::string RallyDotKey() { return text::Format("SlgJJWarning_{0}", kRallyDotNumber); }

}  // namespace

void SlgMapTileMgr::MsgReqSlgMarch(const SlgReqMarchData& data) {
    const auto states = SLGHelpMgr::Instance()->GetCurTimeState();
    // The season can be in several states at once, so the battle phase is looked for in the list;
    // an empty list refuses the march too.
    if (std::find(states.begin(), states.end(), SLGHelpMgr::SlgState::battle) == states.end()) {
        ShowIdle("slg_map_text_69");
        return;
    }
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqSlgMarch>();
    // Heroes, point and soldiers are copied into objects of the request's own, so it shares none
    // of them with the caller's data. A missing point is sent as a default Pos, and null soldier
    // entries are dropped.
    req->hero_ids = std::make_shared<std::vector<int64_t>>(data.hero_ids);
    req->player_id = data.player_id;
    req->point = std::make_shared<Pos>(data.point ? *data.point : Pos{});
    req->soldier = std::make_shared<std::vector<std::shared_ptr<Soldier>>>();
    for (const auto& s : data.soldier) {
        if (s) {
            req->soldier->push_back(std::make_shared<Soldier>(*s));
        }
    }
    req->target_id = data.target_id;
    req->marchType = data.marchType;
    req->targetType = data.targetType;
    req->marchDelayTime = data.marchDelayTime;
    req->assembleMarchLineId = data.assembleMarchLineId;
    req->targetSubType = data.targetSubType;
    req->mult = data.mult;
    Send(std::move(req), [this](const std::shared_ptr<CSTcpMsg>& reply) { OnRspSlgMarch(reply); });
}

void SlgMapTileMgr::OnRspSlgMarch(const std::shared_ptr<CSTcpMsg>& msg) {
    // Without a reply this ends silently, unlike the SucceedsOr callbacks, which show their
    // failure text.
    if (!msg || !msg->Rsp) {
        return;
    }
    const int32_t code = msg->Rsp->code;
    if (code == 1096) {
        ShowIdle("slg_map_text_67");
        return;
    }
    if (code != 0) {
        // The code selects the text: 1200 looks up "error_tips_1200".
        ShowIdle("error_tips_" + std::to_string(code));
        return;
    }
    const CUIManager* ui = CUIManager::Current();
    if (ui && ui->Get(kWarDialog)) {
        MsgReqSlgAssemble();
    }
    // Fires whether or not the dialog is open, and without waiting for the reply to the rally
    // request above.
    CEventManager::FireEvent(EventSender(this), CEvent::SlgMarchSuccess());
}

void SlgMapTileMgr::MsgReqSlgMarchCancel(int64_t marchId, int64_t playerId) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqSlgMarchCancel>();
    req->march_id = marchId;
    req->player_id = playerId;
    // The rally is not removed locally; _assembleDatas keeps it until the new list arrives.
    Send(std::move(req), SucceedsOr("召回失败", [this] { MsgReqSlgAssemble(); }));
}

void SlgMapTileMgr::MsgReqSlgMarchSpeedUp(int64_t marchId, int64_t playerId, int32_t percentage) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqSlgMarchSpeedUp>();
    req->march_id = marchId;
    req->player_id = playerId;
    req->percentage = percentage;
    Send(std::move(req), SucceedsOr("加速失败", nullptr));
}

void SlgMapTileMgr::MsgReqSlgReCallTeam(int64_t playerId, int64_t targetId, int32_t tid) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqSlgReCallTeam>();
    req->player_id = playerId;
    req->targetId = targetId;
    req->tid = tid;
    // Success first brings the camera home, then fires the same event as a garrison set-up, so
    // listeners of that event react to both.
    Send(std::move(req), SucceedsOr("召回失败", [this] {
             GoBackCity();
             CEventManager::FireEvent(EventSender(this), CEvent::SlgGarrisonSetupSuccess());
         }));
}

void SlgMapTileMgr::MsgReqSlgGarrisonSetup(const std::vector<int64_t>& hero_ids, int32_t lock_hero) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqSlgGarrisonSetup>();
    req->hero_ids = std::make_shared<std::vector<int64_t>>(hero_ids);
    req->lock_hero = lock_hero;
    // Success changes neither the lock flag nor the hero list here: OnGarrisonFormUpdate sets the
    // flag, and the list is rebuilt when read.
    Send(std::move(req), SucceedsOr("设置驻军失败", [this] {
             CEventManager::FireEvent(EventSender(this), CEvent::SlgGarrisonSetupSuccess());
         }));
}

void SlgMapTileMgr::MsgReqSlgCallRein(const std::string& message) {
    auto req = CSTcpMsgReq::Create<::wendle::MsgReqSlgCallRein>();
    req->message = message;
    Send(std::move(req), SucceedsOr("求援失败", [] { ShowIdle("求援成功"); }));
}

void SlgMapTileMgr::MsgReqSlgAssemble() {
    // HasInstance is tested before Instance is used. A union id of 0 means no alliance, and then
    // the call ends without a message to the player.
    if (!SelfPlayerInfo::HasInstance() || SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId() == 0 || !MapEntered()) {
        return;
    }
    Send(CSTcpMsgReq::Create<::wendle::MsgReqSlgAssemble>(),
         [this](const std::shared_ptr<CSTcpMsg>& reply) { OnRspSlgAssemble(reply); });
}

void SlgMapTileMgr::OnRspSlgAssemble(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp = Succeeded(msg) ? msg->RspAs<MsgRspSlgAssemble>() : nullptr;
    // A failed reply leaves the rallies already held untouched.
    if (!rsp) {
        ShowIdle("请求集结信息失败");
        return;
    }
    // Success without data also keeps the old rallies and fires no event, whereas data with an
    // empty rally list clears them.
    if (!rsp->data) {
        return;
    }
    // Both are cleared together because the order list holds keys of the map.
    _assembleDatas.clear();
    assembleOrder_.clear();
    for (const auto& rally : rsp->data->assemble) {
        // The marching line supplies the key, so a rally without one cannot be stored and is
        // skipped.
        if (rally && rally->marchingLine) {
            // A rally listed twice keeps its first place and its latest record.
            if (_assembleDatas.find(rally->marchingLine->id) == _assembleDatas.end()) {
                assembleOrder_.push_back(rally->marchingLine->id);
            }
            // Ids listed as 7, 3, 7 give the order 7, 3, with the third record kept under 7.
            _assembleDatas[rally->marchingLine->id] = rally;
        }
    }
    if (!_assembleDatas.empty()) {
        (void)CheckAssembleRedPoint();
    }
    // Players are stored before the event fires, so its listeners can already look them up.
    for (const auto& role : rsp->data->roles) {
        SetSlgPlayerInfo(role);
    }
    CEventManager::FireEvent(EventSender(this), CEvent::SlgAssembleSuccess());
}

std::vector<std::shared_ptr<AssembleData>> SlgMapTileMgr::AssembleDatasInOrder() const {
    std::vector<std::shared_ptr<AssembleData>> out;
    out.reserve(_assembleDatas.size());
    // Ids whose rally has left the map are skipped, as MAssembleDatas lets callers change the map
    // without touching the order. With order 7, 3 and a map holding 3, 7 and 9, the result is 7,
    // 3, 9.
    for (int64_t id : assembleOrder_) {
        if (const auto it = _assembleDatas.find(id); it != _assembleDatas.end()) {
            out.push_back(it->second);
        }
    }
    // Rallies entered by other means than the reply follow, by id.
    for (const auto& [id, rally] : _assembleDatas) {
        if (std::find(assembleOrder_.begin(), assembleOrder_.end(), id) == assembleOrder_.end()) {
            out.push_back(rally);
        }
    }
    return out;
}

bool SlgMapTileMgr::CheckAssembleRedPoint() {
    if (_assembleDatas.empty()) {
        return false;
    }
    SetEarlyJiJieRed();
    return true;
}

void SlgMapTileMgr::SetEarlyJiJieRed() {
    RedDotMgr::Instance()->UpdateRedDotInfo(kRallyDotType, RallyDotKey(), static_cast<int32_t>(_assembleDatas.size()));
}

void SlgMapTileMgr::ClearEarlyJiJieRed() { RedDotMgr::Instance()->UpdateRedDotInfo(kRallyDotType, RallyDotKey(), 0); }

bool SlgMapTileMgr::CheckMarchTimeTime(int32_t pos, int32_t currentLifetime) const {
    const float distance = GetTargetDistance(GetGridPos(pos));
    // The comparison is strict: a march taking exactly the seconds left answers false.
    return SlgBuffMgr::Instance()->ActualMarchTime(distance, false) > currentLifetime;
}

void SlgMapTileMgr::ShowConfirmPop(const std::string& content, std::function<void()> callback) {
    ShowConfirmPop(Localization::GetText("tip"), content, std::move(callback));
}

void SlgMapTileMgr::ShowConfirmPop(const std::string& title, const std::string& content,
                                   std::function<void()> callback) {
    // The cancel text is passed first and the OK text second, which makes OK Button2. An empty
    // callback is allowed and OK then runs nothing.
    UIPopupSlgDialog::Open2(title, content, Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
                            [callback = std::move(callback)](EButtonType button) {
                                if (button == EButtonType::Button2 && callback) {
                                    callback();
                                }
                            });
}

// The returned reference is to the member that the next call resets, so a caller who needs the ids
// for longer, or edits them, must keep a copy. Without the formation variable HeroMgr picks all
// three slots; with a variable that has no list they stay 0; otherwise each stored id is checked
// on its own.
std::array<int64_t, 3>& SlgMapTileMgr::MBaseDefenseHeroIDList() {
    _baseDefenseHeroIDList = {0, 0, 0};
    const auto form =
        SelfPlayerInfo::HasInstance() ? SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(SLG_GarrisonForm) : nullptr;
    if (!form) {
        for (int32_t i = 0; i < 3; ++i) {
            // Slots count from 0 and hero types from 1, so slot 0 takes type 1.
            _baseDefenseHeroIDList[i] = HeroMgr::Instance()->GetHeroIdsFightByType(i + 1);
        }
        return _baseDefenseHeroIDList;
    }
    if (!form->i64Values) {
        return _baseDefenseHeroIDList;
    }
    const std::vector<int64_t>& stored = *form->i64Values;
    // A list longer than three is cut, and a shorter one leaves the remaining slots at 0: two
    // stored ids leave slot 2 empty.
    for (size_t i = 0; i < std::min<size_t>(stored.size(), 3); ++i) {
        const auto hero = HeroMgr::Instance()->GetHeroData(stored[i]);
        // A hero in team 199 at level 100 stays; team 200, level 99 or an unknown id hands the
        // slot to HeroMgr's pick for its type.
        const bool keeps = hero && hero->TeamId() < kDefenceTeamLimit && hero->Level() >= kDefenceMinLevel;
        _baseDefenseHeroIDList[i] =
            keeps ? stored[i] : HeroMgr::Instance()->GetHeroIdsFightByType(static_cast<int32_t>(i) + 1);
    }
    return _baseDefenseHeroIDList;
}

// Only the value 1 locks; any other value unlocks.
void SlgMapTileMgr::OnGarrisonFormUpdate(const CJsonVar& form) { _isLockHero = form.value == 1; }

void SlgMapTileMgr::OnAllianceTimeValue() {
    // MsgReqSlgAssemble makes this test again; making it here first also spares the alliance
    // look-up.
    if (!MapEntered()) {
        return;
    }
    const auto alliances = AlliancePort::Current();
    const auto info = alliances ? alliances->GetAllianceInfo() : nullptr;
    const auto* var = info ? info->time_vars.Find(UNION_SLG_AM) : nullptr;
    // Both the pointer from Find and the entry behind it are tested, so a key that is present with
    // an empty entry asks for nothing.
    if (var && *var) {
        MsgReqSlgAssemble();
    }
}

}  // namespace wendle
