// The detail panel of a city's item package.
#include "worldmap/ui/season/UISysPkgDetail1.h"

#include <memory>
#include <string>
#include <vector>

#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Fills the panel for a city's item packages, one row per item. SetData picks one of four reward
// lists by package and tab, has the SysPkgDetail base show the package and supply rows, writes
// each item into its row, then hides the rows left over from a longer list.
void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UISysPkgDetail1>("UISysPkgDetail1", SysPkgDetail::Fields());
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Returns null both when the child is missing and when it has no Text.
eng::Text* TextIn(eng::SceneObject& row, std::string_view name) {
    eng::SceneObject* o = Utility::FindDeepChild(row, name);
    return o ? o->GetComponent<eng::Text>() : nullptr;
}

}  // namespace

void UISysPkgDetail1::SetData(const JCSlgSystemCityData& data, int32_t packageIndex, bool firstReward) {
    // Points into the caller's record without copying; it is used only during this call and must
    // not be kept.
    const std::vector<JCItemData>* items = nullptr;
    if (packageIndex == 1) {
        items = firstReward ? &data.first_all_reward : &data.all_reward;
    } else if (packageIndex == 3) {
        items = firstReward ? &data.first_allocation_reward : &data.allocation_reward;
    }
    // Null stands for an index other than 1 or 3, and the count then becomes 0. An empty list is
    // not null, so its package is still shown, just without items.
    ShowPackage(items ? PackageOf(packageIndex) : nullptr);
    const size_t count = items ? items->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        eng::SceneObject* row = RowAt(i);
        if (!row) {
            break;
        }
        JCItemData item = (*items)[i];
        const std::shared_ptr<CItemData> info = item.GetItemData();
        widget_show::SetText(TextIn(*row, "txtName"), info ? info->Name() : std::string());
        // A count of 5 reads "x5"; 0 leaves the text blank.
        widget_show::SetText(TextIn(*row, "txtCnt"), item.number != 0 ? text::Format("x{0}", item.number) : "");
        widget_show::SetText(TextIn(*row, "txtPercent"), "100%");
        eng::SceneObject* cellObject = Utility::FindDeepChild(*row, "goAwardItem");
        if (auto* cell = cellObject ? cellObject->GetComponent<UIBPAwardItem>() : nullptr) {
            cell->InitItem(item);
            cell->SetStatus(BPAwardCellView::AwardStatus::Unsigned);
            // The count already stands in "txtCnt", so the cell's own is switched off.
            cell->SetCntVisible(false);
        }
    }
    HideRowsFrom(count);
}

}  // namespace wendle
