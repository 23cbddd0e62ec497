// The world map's entry manager: the login step and the managers it starts, the feature unlock,
// the entry red dot, entering the map, the queue counts and the map search.
#include "worldmap/grid/SLGMainMgr.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "player/RedDotMgr.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ReplyCheck.h"
#include "ui/framework/UIPopupMessage.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {

namespace {

// Connects the world map's entry to the login, the feature gate and the red dot, and answers queue
// counts and map searches. InitByLogin stores the login reply and starts the report and march
// queue managers if the feature is open; otherwise OnFunctionUnlock starts them later from the
// same stored reply. Entering the map and search results leave this class as events, so it never
// touches the map's scene itself.
bool FeatureUnlocked() {
    // A missing gate counts as locked.
    const auto gate = FunctionMgrPort::Current();
    return gate && gate->IsFuncUnlock(SLGMainMgr::kSlgFunc, false);
}

}  // namespace

SlgMainSettings& GetSlgMainSettings() { return eng::Global<SlgMainSettings>(); }

// The handlers capture a raw this, so they must be gone before the object is, even if Uninitialize
// was not called.
SLGMainMgr::~SLGMainMgr() { CEventManager::UnregEventHandler(this); }

void SLGMainMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [](const EventSender&, const CEvent::LogoutEvent&) {});
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(
        this, [this](const EventSender&, const CEvent::FunctionUnlock& e) { OnFunctionUnlock(e.funcID, e.isUnlock); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventSlgMapSearch>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventSlgMapSearch& e) { OnMapSearch(e.msg); });
}

void SLGMainMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

eng::Subscription SLGMainMgr::PlugInto(LoginFanOut& steps) {
    // The step looks the instance up when the login arrives and captures nothing.
    return steps.Plug("SLGMainMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { SLGMainMgr::Instance()->InitByLogin(login); });
}

void SLGMainMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // Stored before the gate is asked, because a later unlock hands this same reply to the
    // managers.
    _loginData = login;
    if (FeatureUnlocked() && login && login->data && login->data->player) {
        InitSlgMgr();
    }
}

void SLGMainMgr::InitSlgMgr() {
    SlgBattleLogMgr::Instance()->InitByLogin(_loginData);
    // The map loader's own login step has nothing to do: its objects are made on the first entry.
    MarchQueueMgr::Instance()->InitByLogin(_loginData);
    // Comes after the report manager's login step, so the count is read once that step has run.
    UpdateRedDot();
}

void SLGMainMgr::OnFunctionUnlock(int32_t funcID, bool isUnlock) {
    if (funcID != kSlgFunc) {
        return;
    }
    if (isUnlock) {
        InitSlgMgr();
    } else {
        // The count is worked out from the gate, not from isUnlock, and a locked feature sets the
        // entry's dot to 0.
        UpdateRedDot();
    }
}

void SLGMainMgr::UpdateRedDot() {
    RedDotMgr* dots = RedDotMgr::Instance();
    // With 3 counted reports the entry shows 3 while the feature is open and 0 while it is locked.
    const int32_t count = FeatureUnlocked() ? dots->GetCountFromType(kReportDot, "") : 0;
    dots->UpdateRedDotInfo(kSlgFunc, "base", count);
}

void SLGMainMgr::GoSlgMapCity() {
    const auto states = SLGHelpMgr::Instance()->GetCurTimeState();
    // Several states can hold at once, so the preparation state is searched for in the whole list.
    if (std::find(states.begin(), states.end(), SLGHelpMgr::SlgState::prepare) != states.end()) {
        UIPopupMessage::Show(Localization::GetText("slg_world_battle_text_68"), EMessageTipsStyle::IDLE);
        return;
    }
    if (!SlgMapTileMgr::IsOwnMyPos()) {
        UIPopupMessage::Show(Localization::GetText("slg_world_battle_text_67"), EMessageTipsStyle::IDLE);
        return;
    }
    // Both refusals come before this point, so a refused entry leaves the selection and the open
    // windows as they were. The entry is announced last, after the windows are closed.
    CEventManager::FireEvent(EventSender(this), CEvent::ResetSelectBuild());
    if (CUIManager* ui = CUIManager::Current()) {
        ui->CloseAll(false);
    }
    CEvent::GoSLGMapEvent go;
    go.type = CEvent::GoSLGMapEvent::eType::In;
    CEventManager::FireEvent(EventSender(this), go);
}

int32_t SLGMainMgr::GetMarchQueueNum() const {
    const auto normal = JCNormal::Instance();
    const int64_t base = normal ? normal->normal.slg_mili_action_begin : 0;
    const int64_t sum = base + SlgBuffMgr::Instance()->GetBuffValueByType(MarchQueueMgr::kQueueBuffType);
    // Summed in 64 bits and clamped, so a base of 2147483647 plus a buff of 1 stays at 2147483647
    // instead of wrapping to a negative number.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t SLGMainMgr::GetMarchQueueUseNum() const {
    const auto slots = MarchQueueMgr::Instance()->GetActiveMarchQueue(false);
    return static_cast<int32_t>(
        std::count_if(slots.begin(), slots.end(), [](const MarchQueueMgr::Slot& s) { return s->IsUse(); }));
}

bool SLGMainMgr::CheckCanMarch() const {
    const auto active = MarchQueueMgr::Instance()->GetActiveMarchQueue(true);
    // Compared as signed 64-bit numbers: a negative queue number would turn into a huge one beside
    // the unsigned size and allow the march. With 3 queues, 2 active slots give true and 3 give
    // false.
    return static_cast<int64_t>(active.size()) < GetMarchQueueNum();
}

std::string SLGMainMgr::GetVideoUrl() {
    const SlgMainSettings& settings = GetSlgMainSettings();
    const std::string host = settings.videoHost.empty() ? HVFile::FileDownloadMgr::CDNBase() : settings.videoHost;
    // The folder brings its own slashes at both ends, so the host must end without one.
    return host + kVideoFolder + settings.videoFile;
}

void SLGMainMgr::ReqMapSearch(int32_t type, int32_t level) {
    auto req = CSTcpMsgReq::Create<MsgReqSlgMapSearchRep>();
    req->type = type;
    req->lev = level;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // No callback is passed, because OnMapSearch, registered in Initialize, takes the reply.
    GameConnector::SendMsg(std::move(msg), nullptr, /*canRepeat=*/false, /*checkTimeout=*/true);
}

void SLGMainMgr::OnMapSearch(const std::shared_ptr<CSTcpMsg>& msg) {
    const auto rsp =
        ReplyCheck{"Req MapSearch Out", "Req MapSearch Error", ReplyLog::Debug}.Reply<MsgRspSlgMapSearchRsp>(msg);
    if (!rsp) {
        return;
    }
    CEvent::SlgMapSearch found;
    // A reply without data still fires the event with an empty list, so listeners get a vector and
    // never null. A failed reply fires nothing.
    found.unitsPos = std::make_shared<std::vector<int32_t>>(rsp->data ? rsp->data->unitsPos : std::vector<int32_t>{});
    CEventManager::FireEvent(EventSender(this), found);
}

}  // namespace wendle
