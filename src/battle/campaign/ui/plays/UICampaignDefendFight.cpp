// The defence fight dialog.
#include "battle/campaign/ui/plays/UICampaignDefendFight.h"

#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/energy/CampaignResItem.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/plays/UICampaignDefendFightItem.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kPlay = UICampaignDefendFightItem::kDefendPlay;

}  // namespace

std::vector<eng::WidgetRow> UICampaignDefendFight::Widgets() {
    using K = eng::WidgetKind;
    eng::WidgetRow item{"goItem", K::Registered, "UICampaignDefendFightItem"};
    item.inactive = true;
    return {{"imgProgres", K::Img, {}},
            {"btnClose", K::Btn, {}},
            {"txtProgres", K::Txt, {}},
            {"sliderExp", K::Slider, {}},
            {"goEnergy", K::Registered, "CampaignResItem"},
            std::move(item),
            {"txtTitle", K::Txt, {}},
            {"txtDes", K::Txt, {}},
            {"txtTips", K::Txt, {}},
            {"goStageInfo", K::Registered, "UICampaignStageInfo"},
            {"svfScrollview", K::Registered, "ScrollViewFiller"},
            {"txtBroadcast", K::Txt, {}}};
}

void UICampaignDefendFight::RegisterClass() {
    DialogRegistry::Register<UICampaignDefendFight, CGameUI>(kResKey, true, Widgets());
}

void UICampaignDefendFight::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _txtTips = link->Get<eng::Text>("txtTips");
    _goEnergy = link->Get<CampaignResItem>("goEnergy");
    _campaignStageInfo = link->Get<UICampaignStageInfo>("goStageInfo");
    _goItem = link->Get<UICampaignDefendFightItem>("goItem");
    _svfScrollview = link->Get<ScrollViewFiller>("svfScrollview");
    if (ScrollViewFiller* list = _svfScrollview.get()) {
        list->SetItemsParams(nullptr);
        list->SetTemplate(_goItem ? &_goItem->GameObject() : nullptr);
    }
    link->AddClickEvent("btnClose", [this] { Close(); });
}

void UICampaignDefendFight::OnUIEnable() {
    // Kept while hidden: a task view update redraws the cached dialog too.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignTaskUpdateView>(
        [this](const EventSender&, const CEvent::CampaignTaskUpdateView&) { SetView(); });
    SetView();
}

void UICampaignDefendFight::OnDestroy() {
    CEventManager::UnregEventHandler(this);
    CGameUI::OnDestroy();
}

void UICampaignDefendFight::SetView() {
    ShowContent();
    RefreshEnergy();
    UpdateScrollView();
}

void UICampaignDefendFight::ShowContent() {
    _campaignData = CampaignMgr::Instance()->GetCurCampaignData();
    if (!_campaignData) {
        return;
    }
    if (UICampaignStageInfo* info = _campaignStageInfo.get()) {
        info->Show(_campaignData->ID);
    }
    const CampaignFuncData* function = CampaignFuncMgr::Instance()->GetFunctionData(kPlay);
    SetText(_txtTitle.get(), function ? function->name() : std::string());
    if (CampaignMgr::Instance()->GetCampaignBattleConfigsByGroup(_campaignData->GetPlayGroup(kPlay)).empty()) {
        DebugLogger::LogError("据点战防御战配置没配好");
        return;
    }
    SetText(_txtTips.get(), Localization::GetText("campaign_text_42"));
}

void UICampaignDefendFight::RefreshEnergy() {
    if (_campaignData && _goEnergy) {
        _goEnergy->SetNum(_campaignData->Energy());
    }
}

void UICampaignDefendFight::UpdateScrollView() {
    const int32_t group = _campaignData ? _campaignData->GetPlayGroup(kPlay) : -1;
    if (group == -1) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("error_no_message"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        Dispose();
        return;
    }
    // The rows are shared with the battle table, so a row is the same object at every refill.
    rows_.clear();
    const auto table = JCManager::Instance()->GetConfig<JCCampaignBattle>();
    for (const JCCampaignBattleData* row : CampaignMgr::Instance()->GetCampaignBattleConfigsByGroup(group)) {
        rows_.emplace_back(table, row);
    }
    if (ScrollViewFiller* list = _svfScrollview.get()) {
        list->SetItemsParams(rows_);
        list->RefreshItems(false);
        SetShown(list, true);
    }
}

}  // namespace wendle
