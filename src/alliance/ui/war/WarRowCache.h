// The roster lists' row look-up: the row component on a recycled list cell, set up once per cell.
#pragma once

#include <map>

#include "engine/core/Life.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace wendle {

/// The rows the list view recycles, keyed by their cell.
template <class Row>
class WarRowCache {
public:
    /// The row component of `cell`, set up (`InitUIInfo`) the first time the cell is seen; null without one.
    Row* Of(eng::RectTransform& cell) {
        auto it = rows_.find(&cell);
        if (it == rows_.end() || !it->second) {
            Row* row = cell.GameObject().GetComponent<Row>();
            if (!row) {
                return nullptr;
            }
            row->InitUIInfo();
            it = rows_.insert_or_assign(&cell, eng::Ref<Row>(row)).first;
        }
        return it->second.get();
    }
    /// Every cell's row seen so far.
    [[nodiscard]] const std::map<eng::RectTransform*, eng::Ref<Row>>& All() const { return rows_; }

private:
    std::map<eng::RectTransform*, eng::Ref<Row>> rows_;
};

}  // namespace wendle
