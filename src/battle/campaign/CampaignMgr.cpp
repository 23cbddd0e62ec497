// The campaign manager's state: login, variable and stage pushes, setters and the stage-data
// request.
#include "battle/campaign/CampaignMgr.h"

#include <string>
#include <utility>

#include "config/JCManager.h"
#include "engine/core/Log.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/CampaignMessages.gen.h"
#include "net/records/CampaignRecords.gen.h"
#include "player/PlayerInfo.h"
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
    CEventManager::RegEventHandler<CMessageEvent::MsgEventCampaignStateData>(
        this,
        [this](const EventSender&, const CMessageEvent::MsgEventCampaignStateData& e) { RspCampaignStateData(e.msg); });
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { SetVarData(); });
    CEventManager::RegEventHandler<CEvent::CampaignDataUpdate>(
        this, [this](const EventSender&, const CEvent::CampaignDataUpdate& e) {
            OnDataUpdate(e.updateCampaignStage, e.deleteCampaignStage);
        });
}

void CampaignMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void CampaignMgr::InitCfg() {
    _allCampaignCfg = JCManager::Instance()->GetConfig<JCCampaignBase>();
    _activeCampaign.clear();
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
    FireId<CEvent::CampaignUpdate>(this, svrData->id);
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
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqCampaignStageData>();
    GameConnector::SendMsg(std::move(msg), {}, /*canRepeat=*/false, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

void CampaignMgr::RspCampaignStateData(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg) {
        eng::Logger::Write(eng::LogType::Warning, "Req CampaignScore Out");
        return;
    }
    if (!msg->Rsp) {
        eng::Logger::Write(eng::LogType::Warning, "Req CampaignScore Error");
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetMsgCode(msg->Rsp->code);
        return;
    }
    auto rsp = msg->RspAs<MsgRspCampaignStateData>();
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

}  // namespace wendle
