// The repair play's dialog.
#include "battle/campaign/ui/plays/UICampaignFix.h"

#include <any>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/plays/UICampaignFixItem.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kRepairReward = 2;  ///< the stage reward type of a repair

}  // namespace

std::vector<eng::WidgetRow> UICampaignFix::Widgets() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // The row's countdown, progress and cost parts sit in holders of their own, which the row shows and hides.
    eng::WidgetRow item{"goItem", K::Registered, "UICampaignFixItem"};
    item.inactive = true;
    item.values = {{"_txtTime", V::String("goItem/goDuration/txtTime")},
                   {"_txtInfo", V::String("goItem/goProgress/txtInfo")},
                   {"_txtProcessTime", V::String("goItem/goProgress/txtProcessTime")},
                   {"_imgProcess", V::String("goItem/goProgress/goBar/imgProcess")},
                   {"_costContent", V::String("goItem/goCost")},
                   {"_costTemp", V::String("goItem/goCost/costTemp")},
                   {"_rewardContent", V::String("goItem/goRewards")}};
    eng::WidgetRow costTemp{"goItem/goCost/costTemp", K::Registered, "ResItem"};
    costTemp.inactive = true;
    std::vector<eng::WidgetRow> w = {{"goStageInfo", K::Registered, "UICampaignStageInfo"},
                                     {"txtTitle", K::Txt, {}},
                                     {"txtDesc", K::Txt, {}},
                                     {"goContent", K::Go, {}},
                                     std::move(item),
                                     {"goItem/goDuration/txtTime", K::Txt, {}},
                                     {"goItem/goProgress/txtInfo", K::Txt, {}},
                                     {"goItem/goProgress/txtProcessTime", K::Txt, {}},
                                     {"goItem/goProgress/goBar/imgProcess", K::Img, {}},
                                     {"goItem/goCost", K::Go, {}},
                                     std::move(costTemp),
                                     {"goItem/goRewards", K::Go, {}}};
    for (int32_t i = 0; i < UICampaignFixItem::kRewardCells; ++i) {
        w.push_back({"goItem/goRewards/prop" + std::to_string(i) + "/goProp", K::Registered, "UIPropItem"});
    }
    w.push_back({"btnClose", K::Btn, {}});
    w.push_back({"imgMask", K::Img, {}});
    return w;
}

void UICampaignFix::RegisterClass() { DialogRegistry::Register<UICampaignFix, CGameUI>(kResKey, true, Widgets()); }

void UICampaignFix::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goStageInfo = link->Get<UICampaignStageInfo>("goStageInfo");
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _txtDesc = link->Get<eng::Text>("txtDesc");
    _goContent = link->Get("goContent");
    _goItem = link->Get<UICampaignFixItem>("goItem");
    link->AddClickEvent("btnClose", [this] { Dispose(); });
    link->AddClickEvent("imgMask", [this] { Dispose(); });
}

void UICampaignFix::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignBuilding>(
        [this](const EventSender&, const CEvent::CampaignBuilding&) { ShowContent(); });
    RegEventHandler<CEvent::CampaignUpdate>(
        [this](const EventSender&, const CEvent::CampaignUpdate&) { ShowContent(); });
    RegEventHandler<CEvent::CampaignBuildingAcc>(
        [this](const EventSender&, const CEvent::CampaignBuildingAcc& e) { ShowCompletion(e.id); });
    RegEventHandler<CEvent::CampaignStageReward>([this](const EventSender&, const CEvent::CampaignStageReward& e) {
        if (e.reqRewardType == kRepairReward) {
            ShowCompletion(e.reqRewardID);
        }
    });
    RegEventHandler<CEvent::CampaignUpdateStage>(
        [this](const EventSender&, const CEvent::CampaignUpdateStage&) { Dispose(); });
    const auto* payload = Payload<CampaignUIData>();
    if (!payload || payload->args.empty() || !std::any_cast<int32_t>(&payload->args.front())) {
        return;
    }
    _openParam = std::make_shared<CampaignUIData>(*payload);
    ShowContent();
}

void UICampaignFix::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UICampaignFix::ShowContent() {
    if (!_openParam) {
        return;
    }
    _campaignData = CampaignMgr::Instance()->GetCampaignData(std::any_cast<int32_t>(_openParam->args.front()));
    if (!_campaignData) {
        return;
    }
    if (UICampaignStageInfo* info = _goStageInfo.get()) {
        info->Show(_campaignData->ID);
    }
    const CampaignFuncData* function = CampaignFuncMgr::Instance()->GetFunctionData(kFixPlay);
    SetText(_txtTitle.get(), function ? function->name() : std::string());
    _allMission.clear();
    const auto table = JCManager::Instance()->GetConfig<JCCampaignFix>();
    for (const JCCampaignFixData* mission : _campaignData->GetFixMission()) {
        _allMission.emplace_back(table, mission);
    }
    SetText(_txtDesc.get(), Localization::GetText("campaign_text_30"));
    InitTask();
}

void UICampaignFix::InitTask() {
    for (const eng::Ref<UICampaignFixItem>& row : _listItem) {
        SetShown(row.get(), false);
    }
    if (!_goItem || !_goContent || !_campaignData) {
        return;
    }
    for (size_t i = 0; i < _allMission.size(); ++i) {
        UICampaignFixItem* row = widget_show::RowAt(_listItem, i, *_goItem, &_goContent->transform());
        if (!row) {
            continue;
        }
        SetShown(row, true);
        row->Show(_campaignData->ID, _allMission[i]);
    }
}

void UICampaignFix::ShowCompletion(int32_t id) {
    for (const auto& mission : _allMission) {
        if (mission->id == id) {
            DialogsPort::Current()->ShowMessage(
                Localization::GetText("campaign_text_181", mission->points, mission->personal_points),
                static_cast<int32_t>(EMessageTipsStyle::NORMAL));
            break;
        }
    }
    ShowContent();
}

}  // namespace wendle
