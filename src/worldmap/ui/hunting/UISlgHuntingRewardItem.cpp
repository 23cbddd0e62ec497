// One rank band of the hunting rank rewards.
#include "worldmap/ui/hunting/UISlgHuntingRewardItem.h"

#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/ui/hunting/HuntingRewardCells.h"
#include "worldmap/ui/hunting/UISlgHuntingItem.h"

namespace wendle {
namespace {

using T = UISlgHuntingRewardItem;

// Adds the row's type to the layout table, pairing each field name with the member it fills, so
// the strings must match the names saved in the layout.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UISlgHuntingRewardItem",
        {MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"), MemberObjectRef<&T::_goLayout>("_goLayout"),
         MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
         MemberComponentRef<eng::Image, &T::_imgTop>("_imgTop", "Image")});
}

// Runs while static objects are initialised, so the type is shipped without an explicit call.
// Nothing reads the constant; it exists for the lambda's effect.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISlgHuntingRewardItem::SetFillParam(const AnyRef& param, int32_t index) {
    auto row = param ? param.Shared<const JCRankRewardData>() : nullptr;
    if (!row) {
        return;
    }
    _idx = index;
    // Rows are compared by pointer, not by content. A refill with the same row updates the index
    // but leaves the cells alone.
    if (row != _rewardData) {
        _rewardData = std::move(row);
        Refresh();
    }
}

void UISlgHuntingRewardItem::Refresh() {
    HuntingRewardCells::Clear(_rewardsList);
    const JCRankRewardData& row = *_rewardData;
    // A band {4, 10} reads "4-10" with badge 0; {1} and {1, 1} both read "1" with badge 1; an
    // empty band reads "0".
    const int32_t first = row.rank.empty() ? 0 : row.rank[0];
    const int32_t last = row.rank.size() > 1 ? row.rank[1] : first;
    int32_t badge = 0;  // no badge rank
    if (first == last) {
        widget_show::SetText(_txtRank.get(), text::Format("{0}", first));
        badge = first;
    } else {
        widget_show::SetText(_txtRank.get(), text::Format("{0}-{1}", first, last));
    }
    HuntingRewardCells::Fill(_rewardsList, _propItem.get(), _goLayout.get(), row.rewards);
    // Set on every redraw, also for badge 0, because a reused row still has the colour of its
    // previous band.
    if (_txtRank) {
        _txtRank->SetColor(HuntingRankStyle::ColourOf(badge));
    }
    HuntingRankStyle::ShowBadge(_imgTop.get(), badge);
}

}  // namespace wendle
