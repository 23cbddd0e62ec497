// The row handling the boss lists share (the alliance boss tab and the campaign boss play): rows copied from a
// template, kept, and destroyed at once.
#pragma once

#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ui/shared/UIBPAwardItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle::boss_rows {

/// Destroys every row in `rows` at once and empties it.
inline void Clear(std::vector<eng::SceneObject*>& rows) {
    for (eng::SceneObject* node : rows) {
        eng::DestroyImmediate(node);
    }
    rows.clear();
}

/// Destroys at once the children of `container` that carry a `Row`, but `keep` (the template when it sits there).
template <class Row>
void ClearPlaced(eng::SceneObject* container, const eng::SceneObject* keep) {
    if (!container) {
        return;
    }
    std::vector<eng::SceneObject*> doomed;
    for (size_t i = 0; i < container->ChildCount(); ++i) {
        eng::SceneObject* child = container->GetChild(i);
        if (child != keep && child->GetComponent<Row>()) {
            doomed.push_back(child);
        }
    }
    for (eng::SceneObject* node : doomed) {
        eng::DestroyImmediate(node);
    }
}

/// A copy of `prefab` under `container`, added to `rows`; null without either.
inline eng::SceneObject* Make(eng::SceneObject* prefab, eng::SceneObject* container,
                              std::vector<eng::SceneObject*>& rows) {
    if (!prefab || !container) {
        return nullptr;
    }
    eng::SceneObject* made = eng::Instantiate(*prefab, &container->transform());
    if (made) {
        rows.push_back(made);
    }
    return made;
}

/// The design's line for a payload that got no row.
inline void ReportNoRow() { DebugLogger::LogError("Get rank item error."); }

/// One row per reward from `make`, each filled by `fill`; a reward that gets no row is logged and skipped.
template <class MakeRow, class FillRow>
void FillRewards(const std::vector<JCItemData>& rewards, MakeRow make, FillRow fill) {
    for (const JCItemData& reward : rewards) {
        eng::SceneObject* row = make();
        if (!row) {
            ReportNoRow();
            continue;
        }
        fill(row, reward);
    }
}

/// Shows `reward` in the row's reward cell, as not yet claimable when `unsigned_` is set; nothing without a cell.
inline void ShowReward(eng::SceneObject* row, const JCItemData& reward, bool unsigned_) {
    if (auto* cell = row ? row->GetComponent<UIBPAwardItem>() : nullptr) {
        cell->InitItem(reward);
        if (unsigned_) {
            cell->SetStatus(BPAwardCellView::AwardStatus::Unsigned);
        }
        widget_show::SetShown(row, true);
    }
}

}  // namespace wendle::boss_rows
