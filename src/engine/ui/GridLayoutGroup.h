// A grid of equal cells, filled along rows or columns from a chosen corner.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

/// Places children in cells of `cellSize` with `spacing`. The number of columns (or rows)
/// is free, fixed by `constraintCount`, or as many as fit. A zero or negative cell pitch puts
/// every child in one line instead of dividing by it.
class GridLayoutGroup : public LayoutGroup {
public:
    /// The cell the first child goes into.
    enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    /// The axis filled first.
    enum class Axis : uint8_t { Horizontal, Vertical };
    /// What limits the grid.
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    [[nodiscard]] Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 v);
    [[nodiscard]] Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 v);
    Corner startCorner = Corner::UpperLeft;        ///< first cell
    Axis startAxis = Axis::Horizontal;             ///< fill rows first
    Constraint constraint = Constraint::Flexible;  ///< what limits the grid
    [[nodiscard]] int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCells();

    Vector2 cellSize_{100, 100};  ///< size of every cell
    Vector2 spacing_;             ///< gap between cells
    int constraintCount_ = 2;     ///< fixed columns or rows
};

}  // namespace eng
