// One place range of the world-map ranking's reward list.
#include "activities/ui/events/world_rank/UISlgOnRankRewardItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/RankRewardMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISlgOnRankRewardItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The strings are the field names under which a layout sets these references, so each must
    // match the name used there; `UISlgOnRankRewardList::LayoutHints` lays its row out with the
    // same three.
    table.Register<T>("UISlgOnRankRewardItem", {MemberComponentRef<eng::Text, &T::txtRank>("txtRank", "Text"),
                                                MemberObjectRef<&T::goAwardList>("goAwardList"),
                                                MemberObjectRef<&T::goAwardItem>("goAwardItem")});
}

// Initialised at program start for its side effect, the `Ship` call; nothing here reads the flag,
// hence the attribute.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Hands out a copy, so the caller never holds a pointer into the manager's table, and turns a
// missing row into an empty list.
std::vector<JCItemData> T::GetAwardList(int32_t groupId, int32_t rank) {
    const std::vector<JCItemData>* rewards = RankRewardMgr::Instance()->GetRewardFromType(groupId, rank);
    return rewards ? *rewards : std::vector<JCItemData>{};
}

void T::SetFillParam(const AnyRef& param, int32_t index) {
    std::shared_ptr<const JCRankRewardData> row = param.Shared<const JCRankRewardData>();
    if (!row) {
        return;
    }
    _idx = index;
    // Rows are compared by pointer, not content: refilling with the same shared row only updates
    // the index, while an equal row in a new object is drawn again.
    if (row != _rankRewardData) {
        _rankRewardData = std::move(row);
        RefreshContent();
    }
}

void T::RefreshContent() {
    if (!_rankRewardData) {
        return;
    }
    const std::vector<int32_t>& band = _rankRewardData->rank;
    // A band of {4, 10} reads "4-10", while {3} and {3, 3} both read "3"; an empty band reads "0".
    const int32_t low = band.empty() ? 0 : band.front();
    const int32_t high = band.size() > 1 ? band[1] : low;
    const std::string range = low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
    widget_show::SetText(txtRank.get(), Localization::GetText("campaign_text_131", range));
    onrank::FillAwardStrip(goAwardItem.get(), goAwardList.get(), _awardList, _rankRewardData->rewards);
}

}  // namespace wendle
