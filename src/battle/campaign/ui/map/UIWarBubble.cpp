// One speech bubble over the campaign map.
#include "battle/campaign/ui/map/UIWarBubble.h"

#include <string>
#include <vector>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIWarBubble;

// `_stayTime` travels through the table as a double and is narrowed to float on the way in.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIWarBubble",
                      {MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                       MemberComponentRef<eng::RectTransform, &T::_imgBubble>("_imgBubble", "RectTransform"),
                       Number<T>(
                           "_stayTime", [](const T& t) { return t._stayTime; },
                           [](T& t, double v) { t._stayTime = static_cast<float>(v); }),
                       Flag<T>(
                           "_mine", [](const T& t) { return t._mine; }, [](T& t, bool v) { t._mine = v; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIWarBubble::RegisterClass() {}

void UIWarBubble::ShowDesc(bool mine) {
    // Ends the wait of an earlier showing; otherwise its `HideDesc` would hide this one too early.
    StopAllRoutines();
    if (!_txtDesc) {
        return;
    }
    widget_show::SetShown(&GameObject(), true);
    // The wait starts before a shout is looked up, so a bubble that finds none and keeps its old
    // text still disappears.
    StartRoutine(HideDesc());
    // Without a current campaign the list stays empty and no text is drawn.
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    const std::vector<std::string> shouts =
        campaign ? CampaignMgr::Instance()->GetShoutList(campaign->ID, campaign->CurStage(), mine)
                 : std::vector<std::string>{};
    if (!shouts.empty()) {
        // The index relies on an exclusive upper end: three shouts give 0, 1 or 2. The empty list
        // is ruled out above, as it would leave no valid index.
        const int32_t at = eng::RandomSource::Current().Range(0, static_cast<int32_t>(shouts.size()));
        // The list holds localization keys, not finished text.
        _txtDesc->SetText(Localization::GetText(shouts[static_cast<size_t>(at)]));
    }
    // The new text may have another length, so the bubble is fitted to it right away.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_imgBubble.get());
}

// Runs as a routine of this component, which is why `StopAllRoutines` in `ShowDesc` can cancel it
// during the wait.
eng::Routine UIWarBubble::HideDesc() {
    co_await eng::WaitSeconds{static_cast<double>(_stayTime)};
    widget_show::SetShown(&GameObject(), false);
}

}  // namespace wendle
