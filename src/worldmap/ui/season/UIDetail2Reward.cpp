// One rank bracket of a city's ranking package.
#include "worldmap/ui/season/UIDetail2Reward.h"

#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIDetail2Reward;

// Only the widgets set in the layout are registered. `_list` is left out because its cells are
// made while the panel runs.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIDetail2Reward",
                      {MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"),
                       MemberObjectRef<&T::_goContent>("_goContent"), MemberObjectRef<&T::_goItem>("_goItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Can be called again on the same row: existing cells are refilled in order, new ones are made
// only when the pool runs out, and the surplus is hidden.
void UIDetail2Reward::SetData(const JCRankRewardData& data) {
    std::string bracket;
    // {4, 10} gives "4-10", while {3, 3} and {3} give "3". An empty rank leaves the bracket empty,
    // and the text is still written around it.
    if (data.rank.size() >= 2 && data.rank[0] != data.rank[1]) {
        bracket = text::Format("{0}-{1}", data.rank[0], data.rank[1]);
    } else if (!data.rank.empty()) {
        bracket = text::Format("{0}", data.rank[0]);
    }
    widget_show::SetText(_txtRank.get(), Localization::GetText("campaign_text_131", bracket));
    size_t shown = 0;
    for (const JCItemData& reward : data.rewards) {
        // `shown` never passes the pool's size, so equality means that exactly one more cell is
        // needed.
        if (shown == _list.size()) {
            eng::SceneObject* tmpl = _goItem.get();
            eng::SceneObject* parent = _goContent.get();
            eng::SceneObject* copy = tmpl && parent ? eng::Instantiate(*tmpl, &parent->transform()) : nullptr;
            auto* cell = copy ? copy->GetComponent<UIBPAwardItem>() : nullptr;
            if (!cell) {
                // Stops adding cells but not the method: the cells filled so far stay, and the
                // loop at the end still runs.
                break;
            }
            _list.emplace_back(cell);
        }
        UIBPAwardItem* cell = _list[shown].get();
        // Counted before the null test, so a lost cell is passed over and the next reward goes to
        // the next slot.
        ++shown;
        if (!cell) {
            continue;
        }
        widget_show::SetShown(cell, true);
        cell->InitItem(reward);
        cell->SetStatus(BPAwardCellView::AwardStatus::Unsigned);
    }
    // After five rewards and then three, cells 3 and 4 are hidden here; otherwise they would still
    // show the old rewards.
    for (size_t i = shown; i < _list.size(); ++i) {
        widget_show::SetShown(_list[i].get(), false);
    }
}

}  // namespace wendle
