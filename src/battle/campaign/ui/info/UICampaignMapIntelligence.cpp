// The top panel's intelligence summary.
#include "battle/campaign/ui/info/UICampaignMapIntelligence.h"

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignIntelligenceData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UICampaignMapIntelligence;

// Shows how many intelligence events are complete out of the total, with a countdown beside it.
// `Show` takes the campaign's data and passes its remaining time to `SetTime`, which draws the
// first value and starts a one-second repeat of `UpdateTime`. The repeat reads nothing but
// `_remainTime`, so the campaign is not asked again until the next `Show` or `SetTime`.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignMapIntelligence",
                      {MemberComponentRef<eng::Text, &T::_txtProcess>("_txtProcess", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignMapIntelligence::RegisterClass() {}

// A hidden panel's countdown stops with it; the next `Show` restarts it.
void UICampaignMapIntelligence::OnDisable() { CancelInvoke(&UICampaignMapIntelligence::UpdateTime); }

void UICampaignMapIntelligence::Show(const std::shared_ptr<CampaignData>& data) {
    _campaignData = data;
    // This raw pointer leads into the object that `_campaignData` keeps alive, so the two must be
    // replaced together.
    _intelligenceData = data ? &data->intelligenceData() : nullptr;
    if (!_intelligenceData) {
        return;
    }
    widget_show::SetText(
        _txtProcess.get(),
        Localization::GetText("campaign_text_341", _intelligenceData->CompleteCount(), _intelligenceData->AllCount()));
    SetTime();
}

void UICampaignMapIntelligence::SetTime() {
    widget_show::SetText(_txtTime.get(), {});
    SetTime(_intelligenceData ? _intelligenceData->GetRemainingTime() : 0);
}

void UICampaignMapIntelligence::SetTime(int32_t time) {
    widget_show::SetShown(_txtTime.get(), time > 0);
    if (time <= 0) {
        return;
    }
    _remainTime = time;
    UpdateTime();
    // A repeat left from an earlier call is cancelled first; two running at once would take two
    // seconds off per second.
    CancelInvoke(&UICampaignMapIntelligence::UpdateTime);
    InvokeRepeating(&UICampaignMapIntelligence::UpdateTime, 1, 1);
}

// Draws before it subtracts: started with 90, it shows 90 at once and leaves 89 for the call one
// second later.
void UICampaignMapIntelligence::UpdateTime() {
    widget_show::SetText(_txtTime.get(), Localization::GetText("campaign_text_153", Utility::ToDHM(_remainTime)));
    --_remainTime;
}

}  // namespace wendle
