// The campaign screen.
#include "battle/campaign/ui/screen/UICampaign.h"

#include <charconv>
#include <string>
#include <system_error>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/gather/GatherBattleMgr.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "battle/campaign/ui/map/UICampaignMapCS.h"
#include "battle/campaign/ui/screen/UICampaignBotLeft.h"
#include "battle/campaign/ui/screen/UICampaignBotRight.h"
#include "battle/campaign/ui/screen/UICampaignMidRight.h"
#include "battle/campaign/ui/screen/UICampaignTop.h"
#include "battle/campaign/ui/screen/UICampaignTopLeft.h"
#include "battle/campaign/ui/screen/UICampaignTopRight.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "player/TriggerPlotMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

/// The decimal id of a payload text; false for anything else.
bool ParseId(const std::string& text, int32_t& id) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::vector<eng::WidgetRow> UICampaign::Widgets(const char* mapType) {
    using K = eng::WidgetKind;
    return {{"btnReturn", K::Btn, {}},
            {"goTop", K::Registered, "UICampaignTop"},
            {"goTopLeft", K::Registered, "UICampaignTopLeft"},
            {"goTopRight", K::Registered, "UICampaignTopRight"},
            {"goMap", K::Registered, mapType},
            {"goMidRight", K::Registered, "UICampaignMidRight"},
            {"goBotLeft", K::Registered, "UICampaignBotLeft"},
            {"goBotRight", K::Registered, "UICampaignBotRight"}};
}

void UICampaign::RegisterClass() { DialogRegistry::Register<UICampaign, CGameUI>("", true, Widgets()); }

void UICampaign::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    link->AddClickEvent("btnReturn", [this] { Dispose(); });
    _topCom = link->Get<UICampaignTop>("goTop");
    _topLeftCom = link->Get<UICampaignTopLeft>("goTopLeft");
    _topRightCom = link->Get<UICampaignTopRight>("goTopRight");
    _mapCom = link->Get<UICampaignMap>("goMap");
    _midRightCom = link->Get<UICampaignMidRight>("goMidRight");
    _botLeftCom = link->Get<UICampaignBotLeft>("goBotLeft");
    _botRightCom = link->Get<UICampaignBotRight>("goBotRight");
    InitCom();
}

void UICampaign::InitCom() {
    _allCom.clear();
    _allCom.emplace_back(_topCom.get());
    _allCom.emplace_back(_topLeftCom.get());
    _allCom.emplace_back(_topRightCom.get());
    _allCom.emplace_back(_mapCom.get());
    _allCom.emplace_back(_midRightCom.get());
    _allCom.emplace_back(_botLeftCom.get());
    _allCom.emplace_back(_botRightCom.get());
}

UICampaignMap* UICampaign::MapContent() const { return _mapCom.get(); }

void UICampaign::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignUpdateStage>(
        [this](const EventSender&, const CEvent::CampaignUpdateStage&) { ShowContent(); });
    RegEventHandler<CEvent::CampaignUpdate>(
        [this](const EventSender&, const CEvent::CampaignUpdate&) { ShowContent(); });
    if (uicontext && uicontext->customContex.has_value()) {
        const auto* text = std::any_cast<std::string>(&uicontext->customContex);
        int32_t id = 0;
        if (!text || !ParseId(*text, id)) {
            eng::Logger::Write(eng::LogType::Error, "campaign screen: the payload is not a decimal campaign id");
            Dispose();
            return;
        }
        _campaignID = id;
        _campaignData = CampaignMgr::Instance()->GetCampaignData(_campaignID);
    }
    if (!_campaignData) {
        Dispose();
        return;
    }
    for (const eng::Ref<UICampaignComBase>& com : _allCom) {
        if (UICampaignComBase* panel = com.get()) {
            panel->SetCampaignData(_campaignData);
            panel->OnUIEnable();
        }
    }
    CEvent::TriggerPlotEvent plot;
    plot.plotType = ETriggerPlotType::Campaign;
    plot.triggerValue = std::make_shared<std::vector<int32_t>>(
        std::vector<int32_t>{_campaignID, _campaignData->CurStage(), _campaignData->StageProcess() * 100});
    CEventManager::FireEvent(EventSender(this), plot);
    ShowContent();
    CancelInvoke(&UICampaign::RefreshCampaignData);
    RefreshCampaignData();
    InvokeRepeating(&UICampaign::RefreshCampaignData, static_cast<float>(kPollSeconds),
                    static_cast<float>(kPollSeconds));
}

void UICampaign::ShowContent() {
    if (!_campaignData || !_campaignData->IsActive()) {
        return;
    }
    for (const eng::Ref<UICampaignComBase>& com : _allCom) {
        if (UICampaignComBase* panel = com.get()) {
            panel->ShowContent();
        }
    }
    if (CampaignMgr::StageChange) {
        CampaignMgr::StageChange = false;
        DialogContext context;
        context.customContex = _campaignID;
        DialogsPort::Current()->OpenUI("UICampaignStageChange", &context, false);
    }
    if (CampaignMgr::Instance()->CheckOpenToday()) {
        DialogsPort::Current()->OpenUI("UIWarOpening", nullptr, false);
    }
}

void UICampaign::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    for (const eng::Ref<UICampaignComBase>& com : _allCom) {
        if (UICampaignComBase* panel = com.get()) {
            panel->OnUIDisable();
        }
    }
    CancelInvoke(&UICampaign::RefreshCampaignData);
}

void UICampaign::RefreshCampaignData() {
    CampaignMgr::Instance()->ReqCampaignStageData();
    GatherBattleMgr::Instance()->UpdateRedDotCnt();
}

void UICampaign_CS::RegisterClass() {
    DialogRegistry::Register<UICampaign_CS, UICampaign>("", true, Widgets("UICampaignMapCS"));
}

void UICampaign_CS::Awake() {
    UICampaign::Awake();
    if (auto* link = GameObject().GetComponent<UILink>()) {
        _mapCom = link->Get<UICampaignMapCS>("goMap");
        InitCom();
    }
}

}  // namespace wendle
