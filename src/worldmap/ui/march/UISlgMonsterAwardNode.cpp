// A block of creep rewards.
#include "worldmap/ui/march/UISlgMonsterAwardNode.h"

#include <algorithm>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/march/UISlgMonsterAwardCell.h"

namespace wendle {
namespace {

// Builds a titled block of reward cells by cloning one template cell per reward. Registration ties
// the layout's field names to the members, and Widgets supplies the matching rows, so _cell must
// be resolved before SetInfo can make anything. SetInfo pairs rewards and chances by index, fills
// each clone and keeps it in cells_, which grows with every call.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISlgMonsterAwardNode;
    table.Register<T>(
        "UISlgMonsterAwardNode",
        {MemberComponentRef<UISlgMonsterAwardCell, &T::_cell>("_cell", "UISlgMonsterAwardCell"),
         MemberObjectRef<&T::_grid>("_grid"), MemberComponentRef<eng::Text, &T::_txtTitle1>("_txtTitle1", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

std::vector<eng::WidgetRow> UISlgMonsterAwardNode::Widgets(const std::string& node) {
    // The one path serves both as the value of the _cell field and as the root of the cell's rows,
    // so the reference leads to the template described below it.
    const std::string cell = node + "/_cell";
    eng::WidgetRow block{node, eng::WidgetKind::Registered, "UISlgMonsterAwardNode"};
    block.values = {{"_cell", eng::LayoutValue::String(cell)}};
    std::vector<eng::WidgetRow> out{std::move(block)};
    for (eng::WidgetRow& w : UISlgMonsterAwardCell::Widgets(cell)) {
        out.push_back(std::move(w));
    }
    return out;
}

void UISlgMonsterAwardNode::SetInfo(const std::vector<JCItemData>& rewardList, const std::vector<int>& rateList,
                                    const std::string& title) {
    widget_show::SetText(_txtTitle1.get(), title);
    UISlgMonsterAwardCell* tmpl = _cell.get();
    if (!tmpl) {
        return;
    }
    // A reward without a chance of its own is a caller's slip: the rewards that have one are shown.
    const size_t count = std::min(rewardList.size(), rateList.size());
    if (count < rewardList.size()) {
        eng::Logger::Write(eng::LogType::Error, "UISlgMonsterAwardNode: " + std::to_string(rewardList.size()) +
                                                    " rewards but " + std::to_string(rateList.size()) +
                                                    " chances; the rewards past the chances are left out");
    }
    // Without a grid the cells go directly under the block's own object.
    eng::SceneObject* parent = _grid ? _grid.get() : &GameObject();
    for (size_t i = 0; i < count; ++i) {
        eng::SceneObject* clone = eng::Instantiate(tmpl->GameObject(), &parent->transform());
        auto* cell = clone ? clone->GetComponent<UISlgMonsterAwardCell>() : nullptr;
        if (!cell) {
            return;
        }
        // A clone copies the template's active state, and an earlier SetInfo has hidden the
        // template, so the clone is switched on explicitly.
        clone->SetActive(true);
        cell->SetInfo(rewardList[i], rateList[i], i % 2 == 0);
        cells_.emplace_back(cell);
    }
    // Hidden after the loop, also when there are no rewards, so the template does not show as an
    // extra row.
    widget_show::SetShown(tmpl, false);
}

}  // namespace wendle
