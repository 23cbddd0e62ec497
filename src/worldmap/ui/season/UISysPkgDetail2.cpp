// The detail panel of a city's ranking package.
#include "worldmap/ui/season/UISysPkgDetail2.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "player/RankRewardMgr.h"
#include "worldmap/ui/season/UIDetail2Reward.h"

namespace wendle {
namespace {

// Fills the panel for a city's ranking package. SetData looks up the rank brackets by the city's
// group id, gives each one to the UIDetail2Reward on a row supplied by the SysPkgDetail base, and
// hides the rows beyond the last bracket.
void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UISysPkgDetail2>("UISysPkgDetail2", SysPkgDetail::Fields());
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISysPkgDetail2::SetData(const JCSlgSystemCityData& data, int32_t packageIndex, bool firstReward) {
    (void)firstReward;  // the ranking package is a first-occupation one only
    const std::vector<JCRankRewardData>* brackets =
        packageIndex == 2 ? RankRewardMgr::Instance()->GetGroupFromID(data.first_rank_reward) : nullptr;
    // Depends on the index alone, so package 2 is shown even when its group is not found and no
    // rows follow.
    ShowPackage(packageIndex == 2 ? PackageOf(2) : nullptr);
    const size_t count = brackets ? brackets->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        eng::SceneObject* row = RowAt(i);
        auto* bracket = row ? row->GetComponent<UIDetail2Reward>() : nullptr;
        if (!bracket) {
            // A missing row or component ends the filling, since later rows come from the same
            // template.
            break;
        }
        bracket->SetData((*brackets)[i]);
    }
    HideRowsFrom(count);
}

}  // namespace wendle
