// One reward tier row of the campaign reward preview.
#include "battle/campaign/ui/rank/UICampaignRankRewardItem.h"

#include <string>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignRankRewardItem;

// Fills one reward tier row: a title worked out from the tier's numbers, then one item cell per
// reward. Show stores a pointer to the tier and ShowPreviewList reads the rewards through it, so
// calling the latter first only hides cells. Cells are copied from a template when the row runs
// short and are kept for later tiers. The layout fields are handed to the type table during static
// initialisation.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignRankRewardItem", {MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                                                   MemberObjectRef<&T::_goPropTemp>("_goPropTemp"),
                                                   MemberObjectRef<&T::_goPropContent>("_goPropContent")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The empty body is enough: a call from elsewhere refers to this source file, which makes the
// linker keep it together with the kShipped initialiser.
void UICampaignRankRewardItem::RegisterClass() {}

void UICampaignRankRewardItem::Show(const JCRankRewardData& rewardCfg, bool isStart) {
    _rewardCfg = &rewardCfg;
    const std::vector<int32_t>& rank = rewardCfg.rank;
    std::string title;
    // With no numbers the title stays empty and is still written below, so the row does not keep
    // the text of an earlier tier.
    if (rank.empty()) {
        eng::Logger::Write(eng::LogType::Error, "campaign reward preview: a tier of group " +
                                                    std::to_string(rewardCfg.groupId) + " has no rank numbers");
    } else if (isStart) {
        title = Localization::GetText("campaign_text_333", rank[0]);
    } else if (rank.size() < 2) {
        // A place tier of one number can only name that place.
        eng::Logger::Write(eng::LogType::Warning, "campaign reward preview: a place tier of group " +
                                                      std::to_string(rewardCfg.groupId) + " has one number");
        title = std::to_string(rank[0]);
    } else {
        // Numbers {4, 10} give "4-10", while {3, 3} give "3".
        title = rank[0] == rank[1] ? std::to_string(rank[0]) : std::to_string(rank[0]) + "-" + std::to_string(rank[1]);
    }
    widget_show::SetText(_txtTitle.get(), title);
    ShowPreviewList();
}

void UICampaignRankRewardItem::ShowPreviewList() {
    // Cells are reused, so all are hidden first. After a tier of five rewards, one of three shows
    // cells 0 to 2 again and leaves 3 and 4 hidden.
    for (const auto& cell : _listItem) {
        widget_show::SetShown(cell.get(), false);
    }
    if (!_rewardCfg) {
        return;
    }
    for (size_t i = 0; i < _rewardCfg->rewards.size(); ++i) {
        if (i >= _listItem.size()) {
            eng::SceneObject* copy =
                _goPropTemp && _goPropContent ? eng::Instantiate(*_goPropTemp, &_goPropContent->transform()) : nullptr;
            // The slot is added even when no copy could be made, so that index i exists below; a
            // null slot is skipped there.
            _listItem.emplace_back(copy);
        }
        eng::SceneObject* cell = _listItem[i].get();
        if (!cell) {
            continue;
        }
        widget_show::SetShown(cell, true);
        eng::SceneObject* prop = cell->FindChild("goProp");
        if (UIPropItem* item = prop ? prop->GetComponent<UIPropItem>() : nullptr) {
            JCItemData reward = _rewardCfg->rewards[i];
            item->Show(reward);
            item->SetDescEnable(true);
        }
    }
}

}  // namespace wendle
