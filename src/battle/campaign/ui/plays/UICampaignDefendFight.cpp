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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

constexpr const char* kClose = "btnClose";      ///< the close button
constexpr const char* kItem = "goItem";         ///< the row template
constexpr const char* kTitle = "txtTitle";      ///< the title
constexpr const char* kList = "svfScrollview";  ///< the list

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kPlay = UICampaignDefendFightItem::kDefendPlay;

}  // namespace

// The dialog's widgets, each named once: the progress image, close button, progress text and bar, the energy, the
// hidden row template, the title, description and tips, the stage banner, the row list and the broadcast.
const BindTable<UICampaignDefendFight>& UICampaignDefendFight::Bindings() {
    using U = UICampaignDefendFight;
    static const BindTable<U> table{
        Bind::OnClick(kClose, &U::Close),      Bind::Part("goEnergy", &U::_goEnergy),
        Bind::Part(kItem, &U::_goItem),        Bind::Text(kTitle, &U::_txtTitle),
        Bind::Text("txtTips", &U::_txtTips),   Bind::Part("goStageInfo", &U::_campaignStageInfo),
        Bind::Part(kList, &U::_svfScrollview),
    };
    return table;
}

// How the widgets are laid out: the progress, description and broadcast widgets the banner and rows fill, and the row
// template saved hidden.
const LayoutHintTable& UICampaignDefendFight::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow item = HiddenHint(kItem);
        return LayoutHintTable{
            eng::WidgetRow{"imgProgres", K::Img, {}},   HintFor(kClose), eng::WidgetRow{"txtProgres", K::Txt, {}},
            eng::WidgetRow{"sliderExp", K::Slider, {}}, std::move(item), HintFor(kTitle),
            eng::WidgetRow{"txtDes", K::Txt, {}},       HintFor(kList),  eng::WidgetRow{"txtBroadcast", K::Txt, {}},
        };
    }();
    return hints;
}

void UICampaignDefendFight::RegisterClass() {
    RegisterBoundWithHints<UICampaignDefendFight, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UICampaignDefendFight::Awake() {
    CGameUI::Awake();
    if (ScrollViewFiller* list = _svfScrollview.get()) {
        list->SetItemsParams(nullptr);
        list->SetTemplate(_goItem ? &_goItem->GameObject() : nullptr);
    }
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
