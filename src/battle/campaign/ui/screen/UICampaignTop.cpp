// The campaign screen's top panel.
#include "battle/campaign/ui/screen/UICampaignTop.h"

#include <string>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/ui/info/UICampaignMapIntelligence.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UICampaignTop;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignTop", {MemberComponentRef<eng::Text, &T::_txtStageName>("_txtStageName", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtStageProcess>("_txtStageProcess", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtStageTip>("_txtStageTip", "Text"),
                                        MemberComponentRef<eng::Image, &T::_imgProcess>("_imgProcess", "Image"),
                                        MemberComponentRef<UICampaignMapIntelligence, &T::_mapIntelligence>(
                                            "_mapIntelligence", "UICampaignMapIntelligence")});
}

// Hands the field registration to the type table during static initialisation; nothing reads the
// bool.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignTop::RegisterClass() {}

// Stage and score events both run the full `ShowContent`, which also restarts the countdown from
// the model. The leading unregister keeps repeated enables from stacking handlers.
void UICampaignTop::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::CampaignUpdateStage>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateStage&) { ShowContent(); });
    CEventManager::RegEventHandler<CEvent::CampaignUpdateScore>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateScore&) { ShowContent(); });
}

void UICampaignTop::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // The countdown belongs to the shown panel; the next showing restarts it from the model.
    CancelInvoke(&UICampaignTop::UpdateTime);
}

void UICampaignTop::ShowContent() {
    if (!_campaignData) {
        return;
    }
    const bool intel = _campaignData->IsHaveIntelligenceData();
    if (eng::Text* process = _txtStageProcess.get()) {
        // Switches the parent, not the text, so the countdown line beside it disappears and
        // returns together with the progress.
        widget_show::SetShown(process->GameObject().parent(), !intel);
    }
    widget_show::SetShown(_mapIntelligence.get(), intel);
    if (intel) {
        // Without this, a countdown started before the mission would go on writing to the hidden
        // text every second.
        CancelInvoke(&UICampaignTop::UpdateTime);
        if (UICampaignMapIntelligence* summary = _mapIntelligence.get()) {
            summary->Show(_campaignData);
        }
        return;
    }
    widget_show::SetText(_txtStageName.get(), _campaignData->StageName());
    const int32_t process = _campaignData->StageProcess();
    widget_show::SetText(_txtStageProcess.get(), text::Format("{0}%", process));
    if (eng::Image* fill = _imgProcess.get()) {
        // The bar takes a fraction: a progress of 45 reads "45%" and fills 0.45. The cast comes
        // before the division because integer division would give 0 for anything below 100.
        fill->SetFillAmount(static_cast<float>(process) / 100.0f);
    }
    SetTime();
}

// Empties the line first, so no text from an earlier stage remains. Without a campaign the time is
// 0, and the overload hides the line.
void UICampaignTop::SetTime() {
    widget_show::SetText(_txtStageTip.get(), {});
    _remainTime = _campaignData ? _campaignData->GetRemainingTime() : 0;
    SetTime(_remainTime);
}

void UICampaignTop::SetTime(int32_t time) {
    widget_show::SetShown(_txtStageTip.get(), time > 0);
    if (time <= 0) {
        return;
    }
    // Set before `UpdateTime`, which reads the member and takes no argument.
    _remainTime = time;
    // Draws at once, as the first repeat comes a second later: from 90 it shows 90 now and leaves
    // 89 for that repeat.
    UpdateTime();
    // Each refresh comes through here, so the earlier repeat has to go first; two running together
    // would take two seconds off per second.
    CancelInvoke(&UICampaignTop::UpdateTime);
    InvokeRepeating(&UICampaignTop::UpdateTime, 1, 1);
}

// Shows the value first and lowers it after, so the starting time itself gets displayed.
// `StageDesc` supplies the text key and the formatted time fills its argument.
void UICampaignTop::UpdateTime() {
    if (_campaignData) {
        widget_show::SetText(_txtStageTip.get(),
                             Localization::GetText(_campaignData->StageDesc(), Utility::ToDHM(_remainTime)));
    }
    --_remainTime;
}

}  // namespace wendle
