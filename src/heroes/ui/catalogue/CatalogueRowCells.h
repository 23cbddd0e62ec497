// The cells of one catalogue row: copied from the host's cell template on demand, one filled per entry, the rest
// hidden, never destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

/// Held by every catalogue row widget (the book's hero rows, the pool information's hero and item rows, the
/// talent book's rows). `Cell` has `SetShowData(entry)`; the row record is any type with a list of entries.
template <class Cell>
class CatalogueRowCells {
public:
    /// `width` is the most entries a row holds; it spreads the cells of a row whose container has no layout group.
    explicit CatalogueRowCells(size_t width) : width_(width) {}

    /// Keeps `cellTemplate`; nothing more for the row already held; else holds `row` and, when `entries` is given,
    /// shows and fills one cell per entry (copying the template into `container` for each cell still missing) and
    /// hides every cell beyond.
    template <class Entry>
    void Fill(const std::shared_ptr<const void>& row, const std::vector<Entry>* entries, Cell* cellTemplate,
              eng::SceneObject& container) {
        template_ = cellTemplate;
        if (row == row_) {
            return;
        }
        row_ = row;
        if (!row || !entries) {
            return;
        }
        for (size_t i = 0; i < entries->size(); ++i) {
            if (cells_.size() < i + 1 && !AddCell(container)) {
                break;
            }
            if (Cell* cell = cells_[i].get()) {
                widget_show::SetShown(&cell->GameObject(), true);
                cell->SetShowData((*entries)[i]);
            }
        }
        for (size_t i = entries->size(); i < cells_.size(); ++i) {
            widget_show::SetShown(cells_[i].get(), false);
        }
    }

    [[nodiscard]] const std::vector<eng::Ref<Cell>>& Cells() const { return cells_; }
    [[nodiscard]] const std::shared_ptr<const void>& Row() const { return row_; }
    [[nodiscard]] Cell* Template() const { return template_.get(); }

private:
    bool AddCell(eng::SceneObject& container) {
        if (!template_) {
            return false;
        }
        eng::SceneObject* copy = eng::Instantiate(template_->GameObject(), &container.transform());
        Cell* cell = copy ? copy->GetComponent<Cell>() : nullptr;
        if (!cell) {
            return false;
        }
        const size_t index = cells_.size();
        copy->SetName("cell" + std::to_string(index));  // a name of its own, to be found by
        PlaceSideBySide(*copy, index, container);
        cells_.emplace_back(cell);
        return true;
    }

    /// A container without a layout group of its own (a synthesised layout) gets its cells side by side across
    /// its width, so each stays where a press finds it.
    void PlaceSideBySide(eng::SceneObject& cell, size_t index, eng::SceneObject& container) const {
        if (container.GetComponent<eng::LayoutGroup>() || width_ == 0) {
            return;
        }
        if (auto* rt = widget_show::Rect(&cell)) {
            const float share = 1.0f / static_cast<float>(width_);
            rt->SetAnchorMin({share * static_cast<float>(index), 0});
            rt->SetAnchorMax({share * static_cast<float>(index + 1), 1});
            rt->SetSizeDelta({0, 0});
            rt->SetAnchoredPosition({0, 0});
        }
    }

    size_t width_;
    eng::Ref<Cell> template_;            ///< the cell template last given
    std::shared_ptr<const void> row_;    ///< the row shown
    std::vector<eng::Ref<Cell>> cells_;  ///< the cells made so far
};

}  // namespace wendle
