// The campaign manager's state: login, variable and stage pushes, setters and the stage-data
// request.
#include "battle/campaign/CampaignMgr.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "app/ports/FeatureGatePorts.h"
#include "app/ports/RedDotPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/world/ports/GatherBattleMgrPort.h"
#include "config/JCManager.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionDataSpecials.h"
#include "guide/FunctionMgr.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/CampaignMessages.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/CampaignRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

constexpr const char* kVarKey = "campaign_data";

// The variable's value and its elements 2 (energy), 3 (campaign id), 4 (stages), 5 (purchases).
struct CampaignVar {
    int32_t activityID;
    int32_t energy;
    int32_t id;
    int32_t stage;
    int32_t buyTimes;
};

CampaignVar ReadVar() {
    const PlayerInfo& info = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return {info.GetVarValue(kVarKey, -1), info.GetVarValues(kVarKey, 2), info.GetVarValues(kVarKey, 3),
            info.GetVarValues(kVarKey, 4), info.GetVarValues(kVarKey, 5)};
}

constexpr const char* kOpenIntelligenceCmd = "game.openCampaignIntelligence";
constexpr const char* kTopIdListCmd = "game.getCampaignTopIdList";

// The common first steps of a reply: no exchange logs `outLine`, no response `errorLine`, a
// result code shows its tip. Null unless the reply is a success of type `Rsp`.
template <class Rsp>
std::shared_ptr<Rsp> SuccessOf(const std::shared_ptr<CSTcpMsg>& msg, const char* outLine, const char* errorLine) {
    if (!msg) {
        eng::Logger::Write(eng::LogType::Warning, outLine);
        return nullptr;
    }
    if (!msg->Rsp) {
        eng::Logger::Write(eng::LogType::Warning, errorLine);
        return nullptr;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetMsgCode(msg->Rsp->code);
        return nullptr;
    }
    return msg->RspAs<Rsp>();
}

// A decimal int32 filling the whole text; none otherwise.
std::optional<int32_t> ParseId(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

void Send(std::shared_ptr<CSTcpMsgReq> req) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), {}, /*canRepeat=*/false, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

// What the feature gate and the player model read of the campaigns.
class CampaignLookups final : public CampaignGatePort, public CampaignMgrPort {
public:
    std::optional<bool> IsCampaignActive(int32_t campaignID) override {
        const auto campaign = CampaignMgr::Instance()->GetCampaignData(campaignID);
        return campaign ? std::optional<bool>(campaign->IsActive()) : std::nullopt;
    }
    int32_t GetCurCampaignActivityID() override {
        const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
        return campaign ? campaign->ActivityID() : 0;
    }
    void SetLastBattleID(int64_t id) override { CampaignMgr::Instance()->LastBattleID = id; }
};

template <class Event>
void FireId(CampaignMgr* self, int32_t id) {
    Event e;
    e.id = id;
    CEventManager::FireEvent(EventSender(self), e);
}

}  // namespace

eng::Vector3 CampaignMgr::MapPoint(0.0f, 0.0f, 0.0f);
bool CampaignMgr::StageChange = true;

CampaignMgr::CampaignMgr() : _svrData(std::make_shared<CJsonCampain>()) { _svrData->curStage = -1; }

CampaignMgr::~CampaignMgr() { CEventManager::UnregEventHandler(this); }

void CampaignMgr::Initialize() {
    InitCfg();
    InitNetEvent();
    InitIntelligenceEvent();
    // The campaign state is rebuilt at the next login.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [](const EventSender&, const CEvent::LogoutEvent&) {});
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { SetVarData(); });
    CEventManager::RegEventHandler<CEvent::CampaignDataUpdate>(
        this, [this](const EventSender&, const CEvent::CampaignDataUpdate& e) {
            OnDataUpdate(e.updateCampaignStage, e.deleteCampaignStage);
        });
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(
        this, [this](const EventSender&, const CEvent::FunctionUnlock& e) {
            if (e.funcID == kCampaignFuncID) {
                UpdateRedDot();
                return;
            }
            const auto children = FunctionMgr::Instance()->GetAllChildFunc(kCampaignFuncID, false);
            if (std::find(children.begin(), children.end(), e.funcID) != children.end()) {
                UpdateRedDot();
            }
        });
}

void CampaignMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!login || !login->data || !login->data->player) {
        return;
    }
    for (auto& [id, campaign] : _activeCampaign) {
        campaign->Reset();
    }
    InitCampaignData(&login->data->player->campaignStageData);
    CampaignFuncMgr::Instance()->InitByLogin(login);
    ReqCampaignStageData();
    ChatMgrPort::Current()->ReqCampaignMsgMessage();
    InitTopList();
    UpdateOtherFuncRedDot();
}

eng::Subscription CampaignMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("CampaignMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { CampaignMgr::Instance()->InitByLogin(login); });
}

void CampaignMgr::InstallPort() {
    auto lookups = std::make_shared<CampaignLookups>();
    CampaignGatePort::Install(lookups);
    CampaignMgrPort::Install(lookups);
}

void CampaignMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void CampaignMgr::InitNetEvent() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventCampaignStateData>(
        this,
        [this](const EventSender&, const CMessageEvent::MsgEventCampaignStateData& e) { RspCampaignStateData(e.msg); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventCampaignTopIdList>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventCampaignTopIdList& e) { RspTopRankList(e.msg); });
}

void CampaignMgr::InitIntelligenceEvent() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventCampaignOpenIntelligence>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventCampaignOpenIntelligence& e) {
            RspOpenIntelligence(e.msg);
        });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventCampaignStartIntelligence>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventCampaignStartIntelligence& e) {
            RspStartIntelligence(e.msg);
        });
}

void CampaignMgr::InitCfg() {
    _allCampaignCfg = JCManager::Instance()->GetConfig<JCCampaignBase>();
    _activeCampaign.clear();
    _funcCfgs.clear();
    FunctionMgr* functions = FunctionMgr::Instance();
    for (int32_t funcID : functions->GetAllChildFunc(kCampaignFuncID, false)) {
        const JCFunctionData* row = functions->GetFunctionCfg(funcID);
        const std::optional<int32_t> campaignID = row ? ParseId(row->uiOpenParam()) : std::nullopt;
        if (!campaignID) {
            eng::Logger::Write(eng::LogType::Error, "campaign function " + std::to_string(funcID) +
                                                        " names no campaign id in its open parameter; skipped");
            continue;
        }
        if (!_funcCfgs.emplace(*campaignID, funcID).second) {
            eng::Logger::Write(eng::LogType::Error, "campaign function " + std::to_string(funcID) +
                                                        " repeats campaign " + std::to_string(*campaignID) +
                                                        "; skipped");
        }
    }
    if (!_allCampaignCfg) {
        return;
    }
    for (auto& [id, row] : _allCampaignCfg->campaign_base) {
        _activeCampaign[id] =
            std::make_shared<CampaignData>(std::shared_ptr<JCCampaignBaseData>(_allCampaignCfg, &row), nullptr);
    }
}

void CampaignMgr::InitCampaignData(const StageMap* stages) {
    const CampaignVar var = ReadVar();
    _svrData = std::make_shared<CJsonCampain>();
    if (stages) {
        _svrData->campaignStage = *stages;
    }
    _svrData->id = var.id;
    _svrData->activityID = var.activityID;
    _svrData->energy = var.energy;
    _svrData->stage = var.stage;
    _svrData->curStage = -1;
    _svrData->buyTimes = var.buyTimes;
    if (auto it = _activeCampaign.find(_svrData->id); it != _activeCampaign.end()) {
        it->second->SetServerData(_svrData);
    }
}

void CampaignMgr::SetVarData() {
    const CampaignVar var = ReadVar();
    _svrData->stage = var.stage;
    _svrData->id = var.id;
    _svrData->activityID = var.activityID;
    if (var.energy != _svrData->energy || var.buyTimes != _svrData->buyTimes) {
        SetEnergy(var.energy, var.buyTimes);
        UpdateCampaignData(_svrData);
        ReqCampaignStageData();
    }
}

void CampaignMgr::SetEnergy(int32_t campaignEnergy, int32_t buyTimes) {
    if (_svrData->energy == campaignEnergy && _svrData->buyTimes == buyTimes) {
        return;
    }
    _svrData->energy = campaignEnergy;
    _svrData->buyTimes = buyTimes;
    UpdateCampaignData(_svrData);
    FireId<CEvent::CampaignUpdateEnergy>(this, _svrData->id);
}

void CampaignMgr::SetCurStage(int32_t stage) {
    if (_svrData->curStage == stage) {
        return;
    }
    _svrData->curStage = stage;
    StageChange = true;
    MapPoint = eng::Vector3(0.0f, 0.0f, 0.0f);
    UpdateCampaignData(_svrData);
    FireId<CEvent::CampaignUpdateStage>(this, _svrData->id);
}

void CampaignMgr::SetScore(int32_t campaignScore) {
    if (_svrData->Score == campaignScore) {
        return;
    }
    _svrData->Score = campaignScore;
    UpdateCampaignData(_svrData);
    FireId<CEvent::CampaignUpdateScore>(this, _svrData->id);
}

void CampaignMgr::SetUnit(int32_t gatheringUnitNum) {
    if (_svrData->gatheringUnitNum == gatheringUnitNum) {
        return;
    }
    _svrData->gatheringUnitNum = gatheringUnitNum;
    UpdateCampaignData(_svrData);
    FireId<CEvent::CampaignUpdateUnit>(this, _svrData->id);
}

void CampaignMgr::UpdateCampaignData(const std::shared_ptr<CJsonCampain>& svrData) {
    if (!svrData) {
        return;
    }
    if (auto it = _activeCampaign.find(svrData->id); it != _activeCampaign.end()) {
        it->second->SetServerData(svrData);
    } else if (_allCampaignCfg) {
        if (JCCampaignBaseData* row = _allCampaignCfg->GetCampaignCfg(svrData->id)) {
            _activeCampaign[row->id] =
                std::make_shared<CampaignData>(std::shared_ptr<JCCampaignBaseData>(_allCampaignCfg, row), svrData);
        }
    }
    UpdateRedDot();
    FireId<CEvent::CampaignUpdate>(this, svrData->id);
}

bool CampaignMgr::IsCampaignFuncOpen(int32_t funcID) const {
    if (funcID == 0) {
        return false;
    }
    auto* function = dynamic_cast<FunctionData_11000*>(FunctionMgr::Instance()->GetFunctionData(funcID));
    return function && function->GetCampaignOpen();
}

void CampaignMgr::UpdateRedDot() {
    auto redDots = RedDotPort::Current();
    for (int32_t funcID : FunctionMgr::Instance()->GetAllChildFunc(kCampaignFuncID, false)) {
        redDots->ClearRedDotInfo(funcID);
    }
    UpdateOtherFuncRedDot();
    for (const auto& [id, campaign] : _activeCampaign) {
        const int32_t funcID = GetCampaignFuncID(id);
        if (!IsCampaignFuncOpen(funcID)) {
            continue;
        }
        campaign->UpdateRedDot();
        redDots->UpdateRedDotInfo(funcID, "9999", campaign->GetTaskRedDotCount());
        UpdateEnergyRedDot(*campaign, funcID);
    }
}

void CampaignMgr::UpdateEnergyRedDot(const CampaignData& campaign, int32_t funcID) const {
    const auto normal = JCNormal::Instance();
    const int32_t max = normal ? normal->normal.campaignstrengthmax : 0;
    const bool full = static_cast<int64_t>(max) - campaign.Energy() < 1 && campaign.IsActive();
    RedDotPort::Current()->UpdateRedDotInfo(funcID, "base", full ? 1 : 0);
}

void CampaignMgr::UpdateOtherFuncRedDot() const {
    PassGatePort::Current()->UpdateCampaignPassRedPoint();
    GatherBattleMgrPort::Current()->UpdateRedDotCnt();
}

void CampaignMgr::OnDataUpdate(const std::shared_ptr<StageMap>& updateCampaignStage,
                               const std::shared_ptr<std::vector<int32_t>>& deleteCampaignStage) {
    if (deleteCampaignStage) {
        for (int32_t index : *deleteCampaignStage) {
            _svrData->campaignStage.Remove(index);
            eng::Logger::Write(eng::LogType::Log, "++++阶段数据删除key:" + std::to_string(index));
        }
        UpdateCampaignData(_svrData);
    }
    if (updateCampaignStage) {
        for (const auto& [index, stage] : *updateCampaignStage) {
            const bool known = _svrData->campaignStage.Find(index) != nullptr;
            _svrData->campaignStage.InsertOrAssign(index, stage);
            eng::Logger::Write(eng::LogType::Log,
                               (known ? "++++阶段数据变更key:" : "++++阶段数据添加 key:") + std::to_string(index));
            if (index == _svrData->curStage) {
                CEvent::CampaignTaskUpdate e;
                e.campainTasks = std::make_shared<eng::OrderedMap<int32_t, std::shared_ptr<CJsonCampaignTaskItemData>>>(
                    stage ? stage->tasks : eng::OrderedMap<int32_t, std::shared_ptr<CJsonCampaignTaskItemData>>());
                CEventManager::FireEvent(EventSender(this), e);
            }
        }
        UpdateCampaignData(_svrData);
    }
    ReqCampaignStageData();
}

void CampaignMgr::ReqCampaignStageData() {
    if (_svrData->id <= 0) {
        return;
    }
    Send(CSTcpMsgReq::Create<MsgReqCampaignStageData>());
}

void CampaignMgr::ReqOpenIntelligence(int32_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqCampaignOpenIntelligence>();
    req->id = id;
    Send(std::move(req));
    ScreenLockPort::Current()->AddLock(kOpenIntelligenceCmd, 5);
}

void CampaignMgr::ReqStartIntelligence(int32_t id, int32_t eventType,
                                       const std::vector<std::shared_ptr<CJsonUnit>>* units) {
    auto req = CSTcpMsgReq::Create<MsgReqCampaignStartIntelligence>();
    req->id = id;
    req->eventType = eventType;
    req->units = std::make_shared<eng::OrderedMap<int64_t, bool>>();
    if (units) {
        for (const auto& unit : *units) {
            if (unit) {
                req->units->InsertOrAssign(unit->id, true);
            }
        }
    }
    Send(std::move(req));
}

void CampaignMgr::ReqTopRankList() {
    Send(CSTcpMsgReq::Create<MsgReqCampaignTopIdList>());
    ScreenLockPort::Current()->AddLock(kTopIdListCmd, 5);
}

void CampaignMgr::InitTopList() {
    _topRankListId.clear();
    ReqTopRankList();
}

void CampaignMgr::RspOpenIntelligence(const std::shared_ptr<CSTcpMsg>& msg) {
    ScreenLockPort::Current()->RemoveLock(kOpenIntelligenceCmd);
    if (!SuccessOf<MsgRspCampaignOpenIntelligence>(msg, "Req OpenIntelligence Out", "Req OpenIntelligence Error")) {
        return;
    }
    ReqCampaignStageData();
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateIntelligence());
}

void CampaignMgr::RspStartIntelligence(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!SuccessOf<MsgRspCampaignStartIntelligence>(msg, "Req CampaignStartIntelligence Out",
                                                    "Req CampaignStartIntelligence Error")) {
        return;
    }
    ReqCampaignStageData();
    CEventManager::FireEvent(EventSender(this), CEvent::StartIntelligence());
}

void CampaignMgr::RspTopRankList(const std::shared_ptr<CSTcpMsg>& msg) {
    ScreenLockPort::Current()->RemoveLock(kTopIdListCmd);
    auto rsp = SuccessOf<MsgRspCampaignTopIdList>(msg, "Req CampaignTopIdList Out", "Req CampaignTopIdList Error");
    if (!rsp) {
        return;
    }
    _topRankListId = rsp->data ? rsp->data->ids : std::vector<int32_t>();
    std::sort(_topRankListId.begin(), _topRankListId.end());
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignTopIdList());
}

void CampaignMgr::RspCampaignStateData(const std::shared_ptr<CSTcpMsg>& msg) {
    auto rsp = SuccessOf<MsgRspCampaignStateData>(msg, "Req CampaignScore Out", "Req CampaignScore Error");
    if (!rsp) {
        return;
    }
    const int32_t score = rsp->data ? rsp->data->score : 0;
    const int32_t stage = rsp->data ? rsp->data->stage : 0;
    const int32_t units = rsp->data ? rsp->data->gatheringUnitNum : 0;
    SetScore(score);
    SetCurStage(stage);
    SetUnit(units);
}

std::shared_ptr<CampaignData> CampaignMgr::GetCampaignData(int32_t id) const {
    auto it = _activeCampaign.find(id);
    return it != _activeCampaign.end() ? it->second : nullptr;
}

std::shared_ptr<CampaignData> CampaignMgr::GetCurCampaignData() const { return GetCampaignData(_svrData->id); }

int32_t CampaignMgr::GetCampaignFuncID(int32_t campaignID) const {
    auto it = _funcCfgs.find(campaignID);
    return it != _funcCfgs.end() ? it->second : 0;
}

int32_t CampaignMgr::GetCurCampaignFuncID() const {
    if (_svrData->id < 1) {
        return 0;
    }
    const std::string idText = std::to_string(_svrData->id);
    FunctionMgr* functions = FunctionMgr::Instance();
    for (int32_t funcID : functions->GetAllChildFunc(kCampaignFuncID, false)) {
        const JCFunctionData* row = functions->GetFunctionCfg(funcID);
        if (row && row->uiOpenParam() == idText) {
            return funcID;
        }
    }
    return 0;
}

}  // namespace wendle
