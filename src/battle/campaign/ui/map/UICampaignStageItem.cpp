// One stage of the campaign's stage progress row.
#include "battle/campaign/ui/map/UICampaignStageItem.h"

#include "battle/campaign/CampaignData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignStageItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignStageItem",
                      {MemberComponentRef<eng::Image, &T::_imgProcess>("_imgProcess", "Image"),
                       MemberComponentRef<eng::Toggle, &T::_togglePoint>("_togglePoint", "Toggle"),
                       MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text")});
}

// The call sits in the initialiser of a constant, so the fields are announced during static
// initialisation, without a call from other code.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignStageItem::RegisterClass() {}

// Stage `cur` counts from 1 and the index from 0, so the running stage has index `cur - 1`. With
// `cur` 3 and `process` 40, indexes 0 and 1 give 1, index 2 gives 0.4 and index 3 gives 0. The
// percent is not clamped here.
float UICampaignStageItem::Fill(int32_t stageIndex, int32_t cur, int32_t process) {
    if (stageIndex == cur - 1) {
        return static_cast<float>(process) / 100.0f;
    }
    return stageIndex < cur - 1 ? 1.0f : 0.0f;
}

void UICampaignStageItem::Show(int32_t stageIndex, const std::shared_ptr<CampaignData>& campaignData) {
    _index = stageIndex;
    _campaignData = campaignData;
    // Without campaign data the widgets keep what they showed before.
    if (!_campaignData) {
        return;
    }
    const int32_t cur = _campaignData->CurStage();
    widget_show::SetText(_txtName.get(), _campaignData->GetStageName(stageIndex));
    if (eng::Toggle* point = _togglePoint.get()) {
        // The running stage counts as reached: with `cur` 3 the points of indexes 0 to 2 are on.
        point->SetIsOn(stageIndex <= cur - 1);
    }
    if (eng::Image* bar = _imgProcess.get()) {
        // The bar leads to the next stage, so the last stage has none.
        widget_show::SetShown(bar->GameObject().parent(), stageIndex + 1 < _campaignData->MaxStage());
        bar->SetFillAmount(Fill(stageIndex, cur, _campaignData->StageProcess()));
    }
    // The two conditions are opposites, so either the tip or the name shows. With `cur` 3, indexes
    // 0 to 3 show the name and the tip starts at index 4.
    widget_show::SetShown(_txtTip.get(), cur < stageIndex);
    widget_show::SetShown(_txtName.get(), cur >= stageIndex);
}

void UICampaignStageItem::ShowStrip(std::vector<eng::Ref<UICampaignStageItem>>& items, eng::SceneObject* temp,
                                    eng::SceneObject* content, int32_t maxStage,
                                    const std::shared_ptr<CampaignData>& campaignData) {
    // Every kept item is hidden first; the loop below shows the needed ones again, so items beyond
    // a smaller `maxStage` stay hidden.
    for (const eng::Ref<UICampaignStageItem>& item : items) {
        widget_show::SetShown(item.get(), false);
    }
    for (int32_t i = 0; i < maxStage; ++i) {
        const auto at = static_cast<size_t>(i);
        // Both a slot past the end and a slot whose reference is empty count as a missing item.
        UICampaignStageItem* item = at < items.size() ? items[at].get() : nullptr;
        if (!item && temp && content) {
            eng::SceneObject* made = eng::Instantiate(*temp, &content->transform());
            item = made ? made->GetComponent<UICampaignStageItem>() : nullptr;
            if (!item) {
                return;  // a template without the stage item: no item can be made
            }
            // The new item has to land at index `at`. Past the end this changes nothing; for an
            // empty slot it cuts the list there, so the append restores the match between index
            // and stage.
            items.resize(at);
            items.emplace_back(item);
        }
        // Reached when an item is missing and there is no template or no content to make it; the
        // layout rebuild below is skipped too.
        if (!item) {
            return;
        }
        widget_show::SetShown(item, true);
        item->Show(i, campaignData);
    }
    if (content) {
        // Showing and adding items changes the row's width, so the parent is laid out at once.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(widget_show::Rect(content->parent()));
    }
}

}  // namespace wendle
