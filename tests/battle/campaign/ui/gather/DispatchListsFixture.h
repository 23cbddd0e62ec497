// Shared steps of the dispatch dialogs' tests: the lists drawn again, rows as "type/level/count" and
// the path of the cell that shows a row.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/gather/DispatchListsDialog.h"
#include "battle/campaign/ui/gather/UIDispatchItem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/WidgetShow.h"

namespace wendle::test::dispatch_lists {

/// The hold list drawn again, as the dialog draws it, once the test has set its rows up.
inline void Redraw(DispatchListsDialog& dlg) {
    for (ScrollViewFiller* filler : {dlg._holdFiller.get(), dlg._dispatchFiller.get()}) {
        ASSERT_NE(filler->ScrollView.get(), nullptr);
        ASSERT_TRUE(filler->ScrollView->horizontal) << "the layout's lists run sideways";
    }
    dlg.UpdateHoldList(false);
}

/// "type/level/count" of each row.
inline std::vector<std::string> Rows(const DispatchListsDialog::Rows& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) {
        out.push_back(std::to_string(r->type) + "/" + std::to_string(r->level) + "/" + std::to_string(r->list.size()));
    }
    return out;
}

/// The path of the cell showing row `index` of a list.
inline std::string CellPath(ScrollViewFiller* filler, size_t index) {
    for (const ScrollFillView& v : filler->ActiveItems) {
        auto* cell = v.As<UIDispatchItem>();
        if (cell && v.GameObject()->ActiveInHierarchy() && cell->Data() &&
            cell->Data() == filler->ItemsParams().At(static_cast<int32_t>(index)).Shared<UIDispatch_ListItemData>()) {
            return v.GameObject()->Path();
        }
    }
    ADD_FAILURE() << "no cell shows row " << index;
    return {};
}

}  // namespace wendle::test::dispatch_lists
