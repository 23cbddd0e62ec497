// The intelligence missions of the current stage.
#include "battle/campaign/ui/intelligence/UICampaignIntelligence.h"

#include <any>
#include <utility>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs the dialog that lists the current stage's intelligence missions. RegisterClass ties the
// layout key to the widget bindings and layout hints; on opening, OnUIEnable subscribes to the
// closing events and reads the campaign id from the payload. ShowContent then fetches the
// campaign, fills the banner and texts, and lets InitIntelligence place one row per mission,
// reusing rows it already has. The rows send the start requests themselves, and this dialog closes
// when a stage or intelligence update arrives.
constexpr const char* kItem = "goItem";  ///< the row template

}  // namespace

// The dialog's widgets: the stage banner, title, description, the rows' content, the hidden row template with its
// reward slots, and the close button and mask (both close it).
const BindTable<UICampaignIntelligence>& UICampaignIntelligence::Bindings() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const BindTable<UICampaignIntelligence> table = [] {
        using U = UICampaignIntelligence;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Part("goStageInfo", &U::_campaignStageInfo),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Object("goContent", &U::_itemContent),
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UICampaignIntelligenceItem"}, &U::_itemTemp),
            Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
            Bind::OnClick<CGameUI>(eng::WidgetRow{"imgMask", K::Btn, {}}, &CGameUI::Dispose),
        };
    }();
    return table;
}

// How the widgets are laid out: the row template saved hidden, wired to its rewards' node and its reward slots.
const LayoutHintTable& UICampaignIntelligence::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow item = HiddenHint(kItem);
        const std::string rewards = item.name + "/goRewards";
        // Points the row's _rewardContent field at the goRewards node by its path. The key has to
        // match the name under which UICampaignIntelligenceItem registers that field.
        item.values = {{"_rewardContent", eng::LayoutValue::String(rewards)}};
        LayoutHintTable t{std::move(item), eng::WidgetRow{rewards, K::Go, {}}};
        // Adds the paths prop0 to prop2 under goRewards, each with a goProp child carrying a
        // UIPropItem. UICampaignIntelligenceItem::SetReward finds its slots by these same names,
        // so a rename has to be made in both places.
        for (int i = 0; i < UICampaignIntelligenceItem::kRewardSlots; ++i) {
            const std::string slot = rewards + "/prop" + std::to_string(i);
            t.push_back(eng::WidgetRow{slot, K::Go, {}});
            t.push_back(eng::WidgetRow{slot + "/goProp", K::Registered, "UIPropItem"});
        }
        return t;
    }();
    return hints;
}

void UICampaignIntelligence::RegisterClass() {
    RegisterBoundWithHints<UICampaignIntelligence, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UICampaignIntelligence::OnUIEnable() {
    // Clears what an earlier enable registered, so that one event does not call Dispose twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::CampaignUpdateStage>(
        [this](const EventSender&, const CEvent::CampaignUpdateStage&) { Dispose(); });
    RegEventHandler<CEvent::UpdateIntelligence>(
        [this](const EventSender&, const CEvent::UpdateIntelligence&) { Dispose(); });
    const auto* data = Payload<CampaignUIData>();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A missing
    // payload, an empty argument list and an id stored as anything other than int32_t thus all end
    // in the error branch below.
    const int32_t* id = data && !data->args.empty() ? std::any_cast<int32_t>(&data->args.front()) : nullptr;
    if (!id) {
        eng::Logger::Write(eng::LogType::Error, "intelligence missions: opened without a campaign id");
        Dispose();
        return;
    }
    _campaignID = *id;
    ShowContent();
}

// The handlers capture this, so they must not outlive the dialog.
void UICampaignIntelligence::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UICampaignIntelligence::ShowContent() {
    _campaignData = CampaignMgr::Instance()->GetCampaignData(_campaignID);
    // InitIntelligence uses _campaignData without a check of its own, so this return is what
    // guards it.
    if (!_campaignData) {
        return;
    }
    if (UICampaignStageInfo* info = _campaignStageInfo.get()) {
        info->Show(_campaignID);
    }
    const CampaignFuncData* play = CampaignFuncMgr::Instance()->GetFunctionData(kIntelligencePlay);
    // The title is the name of the campaign function, or empty when that function has no data.
    widget_show::SetText(_txtTitle.get(), play ? play->name() : std::string());
    widget_show::SetText(_txtDesc.get(), Localization::GetText("campaign_text_338"));
    InitIntelligence();
}

void UICampaignIntelligence::InitIntelligence() {
    // Rows left from a longer list stay hidden: after five missions, a list of three shows rows 0
    // to 2 again and leaves 3 and 4 out of sight.
    for (const eng::Ref<UICampaignIntelligenceItem>& row : _listItem) {
        widget_show::SetShown(row.get(), false);
    }
    const std::vector<const JCCampaignIntelligenceData*> missions = _campaignData->GetIntelligence();
    for (size_t i = 0; i < missions.size(); ++i) {
        UICampaignIntelligenceItem* row = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!row && _itemTemp && _itemContent) {
            eng::SceneObject* made = eng::Instantiate(*_itemTemp, &_itemContent->transform());
            row = made ? made->GetComponent<UICampaignIntelligenceItem>() : nullptr;
            // Without the row component on the copy, no later mission could get a row from this
            // template either, so filling stops here.
            if (!row) {
                return;
            }
            // Row i must sit at index i. If the entry there gave null, the list is cut back to i
            // entries before the new row is added; when i already equals the size, this changes
            // nothing.
            _listItem.resize(i);
            _listItem.emplace_back(row);
        }
        if (!row) {
            return;
        }
        widget_show::SetShown(row, true);
        // The row gets the campaign id rather than the data and looks the campaign up itself.
        row->Show(_campaignID, missions[i]);
    }
}

}  // namespace wendle
