// The stage information widget.
#include "battle/campaign/ui/info/UICampaignStageInfo.h"

#include <string>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/energy/CampaignResItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UICampaignStageInfo;

// Shows a campaign's stage name, progress, energy and countdown, and keeps them current while the
// widget is enabled. Show stores the campaign id and RefreshContent does the drawing, looking the
// campaign up by that id again each time. Score and stage events repeat the full refresh, while an
// energy event touches the energy display alone. Each full refresh also restarts the one-second
// tick that UpdateTime serves.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignStageInfo",
                      {MemberComponentRef<eng::Text, &T::_txtStageName>("_txtStageName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtProcess>("_txtProcess", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtStageDesc>("_txtStageDesc", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgProcess>("_imgProcess", "Image"),
                       MemberComponentRef<CampaignResItem, &T::_resEnergy>("_resEnergy", "CampaignResItem")});
}

// Nothing reads this value; initialising it is what passes the field list to the type table.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignStageInfo::RegisterClass() {}

void UICampaignStageInfo::OnEnable() {
    // Dropping earlier registrations first keeps a repeated enable from leaving two handlers per
    // event, which would refresh twice.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::CampaignUpdateScore>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateScore&) { RefreshContent(); });
    CEventManager::RegEventHandler<CEvent::CampaignUpdateStage>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateStage&) { RefreshContent(); });
    CEventManager::RegEventHandler<CEvent::CampaignUpdateEnergy>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateEnergy&) {
            // An energy event can arrive before Show has found a campaign, so both the data and
            // the display are checked.
            if (_campaignData && _resEnergy) {
                _resEnergy->SetNum(_campaignData->Energy());
            }
        });
}

void UICampaignStageInfo::OnDisable() {
    CEventManager::UnregEventHandler(this);
    // The tick is stopped along with the events. The next refresh that finds the campaign starts
    // it again through SetTime.
    CancelInvoke(&UICampaignStageInfo::UpdateTime);
}

void UICampaignStageInfo::Show(int32_t campaignID) {
    _campaignID = campaignID;
    RefreshContent();
}

void UICampaignStageInfo::RefreshContent() {
    // Fetched into a local first, so a failed lookup leaves the held campaign, the texts and the
    // running countdown as they were.
    std::shared_ptr<CampaignData> campaign = CampaignMgr::Instance()->GetCampaignData(_campaignID);
    if (!campaign) {
        return;
    }
    _campaignData = std::move(campaign);
    widget_show::SetText(_txtStageName.get(), _campaignData->StageName());
    const int32_t process = _campaignData->StageProcess();
    widget_show::SetText(_txtProcess.get(), std::to_string(process) + "%");
    if (eng::Image* fill = _imgProcess.get()) {
        // Progress is a whole percentage while the bar takes a fraction: 45 gives the text "45%"
        // and a fill of 0.45. The cast avoids integer division, which would give 0 for everything
        // below 100.
        fill->SetFillAmount(static_cast<float>(process) / 100.0f);
    }
    if (CampaignResItem* energy = _resEnergy.get()) {
        energy->SetNum(_campaignData->Energy());
    }
    SetTime();
}

void UICampaignStageInfo::SetTime() {
    // Blanked first because UpdateTime writes the line only when a campaign is held; without one
    // the line stays empty.
    widget_show::SetText(_txtStageDesc.get(), {});
    SetTime(_campaignData ? _campaignData->GetRemainingTime() : 0);
}

void UICampaignStageInfo::SetTime(int32_t time) {
    _remainTime = time;
    // The first repeat comes a second from now, so this direct call draws the starting value at
    // once.
    UpdateTime();
    // Cancelled before the new schedule, because every refresh comes through here and a second
    // running tick would make the countdown lose two seconds per second.
    CancelInvoke(&UICampaignStageInfo::UpdateTime);
    InvokeRepeating(&UICampaignStageInfo::UpdateTime, 1, 1);
}

// Draws first and counts down afterwards, so SetTime(90) shows 90 at once, leaves 89 stored, and
// the next tick shows 89. RemainTime therefore gives the value the next tick will draw. StageDesc
// is the text key, and the formatted time fills its argument.
void UICampaignStageInfo::UpdateTime() {
    if (_campaignData) {
        widget_show::SetText(_txtStageDesc.get(),
                             Localization::GetText(_campaignData->StageDesc(), Utility::ToDHM(_remainTime)));
    }
    --_remainTime;
}

}  // namespace wendle
