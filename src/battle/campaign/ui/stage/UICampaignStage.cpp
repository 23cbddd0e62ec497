// The stage overview dialog.
#include "battle/campaign/ui/stage/UICampaignStage.h"

#include <string>
#include <utility>

#include "app/ports/RankMgrPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/map/UICampaignStageItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr int32_t kPlaces = 3;

RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

std::vector<eng::WidgetRow> UICampaignStage::Widgets() {
    using K = eng::WidgetKind;
    // The stage item's bar sits in a holder of its own: the item hides the holder on the last stage.
    eng::WidgetRow stage{"goStage", K::Registered, "UICampaignStageItem"};
    stage.inactive = true;
    stage.values = {{"_imgProcess", eng::LayoutValue::String("goStage/goBar/imgBar")},
                    {"_togglePoint", eng::LayoutValue::String("goStage/tglPoint")},
                    {"_txtName", eng::LayoutValue::String("goStage/txtName")},
                    {"_txtTip", eng::LayoutValue::String("goStage/txtTip")}};
    return {{"imgMask", K::Img, {}},
            {"txtTitle", K::Txt, {}},
            {"txtDesc", K::Txt, {}},
            {"goStepInfo", K::Registered, "UICampaignStageInfo"},
            {"goStageInfo", K::Go, {}},
            std::move(stage),
            {"goStage/goBar", K::Go, {}},
            {"goStage/goBar/imgBar", K::Img, {}},
            {"goStage/tglPoint", K::Toggle, {}},
            {"goStage/txtName", K::Txt, {}},
            {"goStage/txtTip", K::Txt, {}},
            {"txtName1", K::Txt, {}},
            {"txtName2", K::Txt, {}},
            {"txtName3", K::Txt, {}}};
}

void UICampaignStage::RegisterClass() { DialogRegistry::Register<UICampaignStage, CGameUI>(kResKey, true, Widgets()); }

void UICampaignStage::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _txtDesc = link->Get<eng::Text>("txtDesc");
    _goStageInfo = link->Get<UICampaignStageInfo>("goStepInfo");
    _goStegeContent = link->Get("goStageInfo");
    _listPlayer.clear();
    for (const char* name : {"txtName1", "txtName2", "txtName3"}) {
        _listPlayer.emplace_back(link->Get<eng::Text>(name));
    }
    _goStegeTemp = link->Get("goStage");
    link->AddClickEvent("imgMask", [this] { Dispose(); });
}

void UICampaignStage::OnUIEnable() {
    CGameUI::OnUIEnable();
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignUpdateStage>(
        [this](const EventSender&, const CEvent::CampaignUpdateStage&) { ShowContent(); });
    if (const int32_t* id = Payload<int32_t>()) {
        _campaignID = *id;
        ShowContent();
    }
}

void UICampaignStage::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UICampaignStage::ShowContent() {
    _campaignData = CampaignMgr::Instance()->GetCampaignData(_campaignID);
    if (!_campaignData) {
        Dispose();
        return;
    }
    widget_show::SetText(_txtTitle.get(), _campaignData->Name() + "-" + _campaignData->StageName());
    widget_show::SetText(_txtDesc.get(), _campaignData->StageInfo());
    // A new stage's best players replace the last stage's: the names stay only while the stage does.
    _showPlayer.clear();
    ShowRankInfo();
    if (RankMgr* ranks = Ranks()) {
        // The answer may come after the dialog is gone.
        eng::Ref<UICampaignStage> self(this);
        ranks->_ReqRankData(ERankType::RANK_TYPE_CAMPAIGN, _campaignData->CurSvrStage(),
                            [self](const std::shared_ptr<CSTcpMsg>& reply) {
                                if (UICampaignStage* dlg = self.get()) {
                                    dlg->OnRankStage(reply);
                                }
                            });
    }
    _maxStage = _campaignData->MaxStage();
    if (UICampaignStageInfo* info = _goStageInfo.get()) {
        info->Show(_campaignID);
    }
    InitStageProcess();
}

void UICampaignStage::InitStageProcess() {
    UICampaignStageItem::ShowStrip(_listItem, _goStegeTemp.get(), _goStegeContent.get(), _maxStage, _campaignData);
}

void UICampaignStage::OnRankStage(const std::shared_ptr<CSTcpMsg>& reply) {
    const std::shared_ptr<MsgRspRank> rsp = reply ? reply->RspAs<MsgRspRank>() : nullptr;
    if (!rsp || rsp->code != 0 || !rsp->data || !_campaignData) {
        return;
    }
    const MsgRspRank_Data& data = *rsp->data;
    if (data.type != static_cast<int32_t>(ERankType::RANK_TYPE_CAMPAIGN) || data.arg != _campaignData->CurSvrStage()) {
        return;
    }
    for (const std::shared_ptr<CJsonPlayerBase>& member : data.members) {
        if (member && member->rank >= 0 && member->rank < kPlaces) {
            _showPlayer.try_emplace(member->rank + 1, member);
        }
    }
    ShowRankInfo();
}

void UICampaignStage::ShowRankInfo() {
    for (int32_t place = 1; place <= kPlaces; ++place) {
        const auto at = static_cast<size_t>(place - 1);
        if (at >= _listPlayer.size()) {
            break;
        }
        const auto found = _showPlayer.find(place);
        widget_show::SetText(_listPlayer[at].get(),
                             found != _showPlayer.end() && found->second ? found->second->name : std::string());
    }
}

}  // namespace wendle
