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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kRepairReward = 2;  ///< the stage reward type of a repair

// Bindings and LayoutHints both build their widget names from these constants, so the two tables
// keep addressing the same widgets.
constexpr const char* kList = "svfFix";   ///< the rows' list
constexpr const char* kItem = "goItem";   ///< the row template
constexpr const char* kDesc = "txtDesc";  ///< the description

/// The list's content, where the rows go.
std::string Content() { return std::string(kList) + "/goContent"; }

}  // namespace

// The dialog's widgets: the stage banner, title, description, the rows' content, the row template, and the close
// button and mask, which both close it.
const BindTable<UICampaignFix>& UICampaignFix::Bindings() {
    // The table is built on the first call and kept for the life of the program, so the returned
    // reference stays valid.
    static const BindTable<UICampaignFix> table = [] {
        using U = UICampaignFix;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Part("goStageInfo", &U::_goStageInfo),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text(kDesc, &U::_txtDesc),
            Bind::Widget(eng::WidgetRow{Content(), K::Go, {}}, &U::_goContent),
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UICampaignFixItem"}, &U::_goItem),
            Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
            Bind::OnClick<CGameUI>(eng::WidgetRow{"imgMask", K::Img, {}}, &CGameUI::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the rows stand one below the other in a list that clips and scrolls them; the row
// template is saved hidden, with its duration, progress, cost and reward parts.
const LayoutHintTable& UICampaignFix::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // The row's countdown, progress and cost parts sit in holders of their own, which the row shows and hides.
        eng::WidgetRow item = HiddenHint(kItem);
        // The paths are copied out of the template's row here because that row is moved into the
        // table further down.
        const std::string duration = item.name + "/goDuration";
        const std::string progress = item.name + "/goProgress";
        const std::string cost = item.name + "/goCost";
        const std::string rewards = item.name + "/goRewards";
        // The row's parts below it, each with the reference field it fills.
        eng::WidgetRow costTemp{cost + "/costTemp", K::Registered, "ResItem"};
        // The cost part is a template: UICampaignFixItem::InitCost shows copies of it, so it
        // starts hidden itself.
        costTemp.inactive = true;
        std::vector<std::pair<const char*, eng::WidgetRow>> parts;
        // The nesting matters to UICampaignFixItem::ShowState, which reaches the duration holder
        // as the parent of this text.
        parts.emplace_back("_txtTime", eng::WidgetRow{duration + "/txtTime", K::Txt, {}});
        parts.emplace_back("_txtInfo", eng::WidgetRow{progress + "/txtInfo", K::Txt, {}});
        parts.emplace_back("_txtProcessTime", eng::WidgetRow{progress + "/txtProcessTime", K::Txt, {}});
        // ShowState takes this image's parent as the bar and its grandparent as the progress area,
        // so both levels, "goBar" and "goProgress", have to stay.
        parts.emplace_back("_imgProcess", eng::WidgetRow{progress + "/goBar/imgProcess", K::Img, {}});
        parts.emplace_back("_costContent", eng::WidgetRow{cost, K::Go, {}});
        parts.emplace_back("_costTemp", std::move(costTemp));
        parts.emplace_back("_rewardContent", eng::WidgetRow{rewards, K::Go, {}});
        std::vector<eng::WidgetRow> w;
        for (auto& [field, row] : parts) {
            // The template's field gets the part's path as its value. The name has to be read
            // before the next line moves the row away.
            item.values.emplace_back(field, V::String(row.name));
            w.push_back(std::move(row));
        }
        // UICampaignFixItem::ShowRewards finds these cells by name, "prop0/goProp" and so on, with
        // the same count, so the pattern has to match there.
        for (int32_t i = 0; i < UICampaignFixItem::kRewardCells; ++i) {
            w.push_back({rewards + "/prop" + std::to_string(i) + "/goProp", K::Registered, "UIPropItem"});
        }
        LayoutHintTable t{
            HintFor(kDesc),
            eng::WidgetRow{kList, K::Svf, {}},
            HintWithParts(Content(), {"VerticalLayoutGroup"}),
            std::move(item),
        };
        // The parts follow the template's own row, which is their parent in the path.
        Append(t, std::move(w));
        return t;
    }();
    return hints;
}

void UICampaignFix::RegisterClass() {
    RegisterBoundWithHints<UICampaignFix, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Handlers are registered before the payload is checked, so a dialog opened without a usable
// payload still closes on a stage update. Its ShowContent calls return at once, because
// `_openParam` was not set.
void UICampaignFix::OnUIEnable() {
    // Clears earlier registrations, so enabling the dialog again does not make one event run its
    // handler twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignBuilding>(
        [this](const EventSender&, const CEvent::CampaignBuilding&) { ShowContent(); });
    RegEventHandler<CEvent::CampaignUpdate>(
        [this](const EventSender&, const CEvent::CampaignUpdate&) { ShowContent(); });
    RegEventHandler<CEvent::CampaignBuildingAcc>(
        [this](const EventSender&, const CEvent::CampaignBuildingAcc& e) { ShowCompletion(e.id); });
    RegEventHandler<CEvent::CampaignStageReward>([this](const EventSender&, const CEvent::CampaignStageReward& e) {
        // Stage rewards of other types raise the same event; their ids are not repair missions and
        // must not be looked up as such.
        if (e.reqRewardType == kRepairReward) {
            ShowCompletion(e.reqRewardID);
        }
    });
    RegEventHandler<CEvent::CampaignUpdateStage>(
        [this](const EventSender&, const CEvent::CampaignUpdateStage&) { Dispose(); });
    const auto* payload = Payload<CampaignUIData>();
    // The pointer form of any_cast gives null when the first argument is not an int32_t. That
    // check is what lets ShowContent use the throwing form on the same argument.
    if (!payload || payload->args.empty() || !std::any_cast<int32_t>(&payload->args.front())) {
        return;
    }
    // A copy is kept because the event handlers call ShowContent again later, when the payload is
    // read from this member.
    _openParam = std::make_shared<CampaignUIData>(*payload);
    ShowContent();
}

// The handlers capture `this`, so they are dropped when the dialog is disabled.
void UICampaignFix::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Rebuilds everything from the managers each time it is called, so an event handler needs no data
// from its event to bring the dialog up to date.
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
    // Without the clear, each refresh would append the missions once more and InitTask would make
    // a row for every duplicate.
    _allMission.clear();
    const auto table = JCManager::Instance()->GetConfig<JCCampaignFix>();
    for (const JCCampaignFixData* mission : _campaignData->GetFixMission()) {
        // This shared pointer points at the mission but shares ownership of the table, so a row
        // that holds a mission keeps the whole table alive with it.
        _allMission.emplace_back(table, mission);
    }
    SetText(_txtDesc.get(), Localization::GetText("campaign_text_30"));
    InitTask();
}

void UICampaignFix::InitTask() {
    // Hiding all rows first covers a shrinking list: going from three missions to two shows rows 0
    // and 1 again and leaves row 2 hidden for later use.
    for (const eng::Ref<UICampaignFixItem>& row : _listItem) {
        SetShown(row.get(), false);
    }
    if (!_goItem || !_goContent || !_campaignData) {
        return;
    }
    for (size_t i = 0; i < _allMission.size(); ++i) {
        // Row i belongs to mission i; an existing row is reused, and a new one is copied from the
        // template under the content object.
        UICampaignFixItem* row = widget_show::RowAt(_listItem, i, *_goItem, &_goContent->transform());
        if (!row) {
            continue;
        }
        SetShown(row, true);
        row->Show(_campaignData->ID, _allMission[i]);
    }
}

// The message comes first because it reads `_allMission`, which ShowContent clears and fills
// again. An id that is not in the list gives no message, but the content is still refreshed.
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
