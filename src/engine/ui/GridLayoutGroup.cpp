// Grid layouts.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace eng {

namespace {
// Reports the size a grid of equal cells would like to have and then places the children in those
// cells. The two input methods measure: the horizontal one picks a column count, the vertical one
// a row count, which in a flexible grid depends on the rect's current width, so the width has to
// be settled before it runs. Both set methods run the same placement, which works out the grid
// afresh from the rect and does not read the measured counts.
int CeilDiv(int a, int b) {
    // 7 children in lines of 3 give 2 + 1 = 3 lines.
    return b <= 0 ? a : a / b + (a % b != 0 ? 1 : 0);  // no a + b overflow for a huge b
}
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 v) {
    if (!(v == cellSize_)) {
        cellSize_ = v;
        SetDirty();
    }
}

void GridLayoutGroup::SetSpacing(Vector2 v) {
    if (!(v == spacing_)) {
        spacing_ = v;
        SetDirty();
    }
}

void GridLayoutGroup::SetConstraintCount(int n) {
    // A count of 0 or less becomes 1 before the comparison, so the divisions by it further down
    // have a positive divisor.
    n = std::max(1, n);
    if (n != constraintCount_) {
        constraintCount_ = n;
        SetDirty();
    }
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base runs before the children are counted; the vertical pass reads the same child list
    // without calling it again.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint == Constraint::FixedRowCount) {
        // 7 children in 2 fixed rows need 4 columns; as minimum and preferred are equal, the width
        // has no room to shrink.
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a shape near a square: 7 children
        // give a root of 2.65, so 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(GetPadding().Horizontal());
    // The pitch counts one gap too many, so one spacing comes off: 3 columns of 100 with spacing
    // 10 take 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const RectTransform* rt = rectTransform();
        const float width = rt ? rt->rect().width : 0;
        const float pitch = cellSize_.x + spacing_.x;
        // One spacing is added to the width because the last column needs no gap after it: 320
        // wide with pitch 110 gives 330 / 110 = 3 columns. The 0.001 keeps an exact fit from
        // losing a column to rounding. At least 1 comes out, even with no children, so the row
        // count can divide by it.
        const int columns =
            pitch <= 0
                ? std::max(1, count)
                : std::max(1,
                           static_cast<int>(std::floor(
                               (width - static_cast<float>(GetPadding().Horizontal()) + spacing_.x + 0.001f) / pitch)));
        minRows = CeilDiv(count, columns);
    }
    const float space = static_cast<float>(GetPadding().Vertical()) +
                        (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

// Both passes place both axes, because alignment and the flexible grid read width and height
// together; the later pass replaces positions worked out from an earlier rect.
void GridLayoutGroup::SetLayoutHorizontal() { SetCells(); }

void GridLayoutGroup::SetLayoutVertical() { SetCells(); }

void GridLayoutGroup::SetCells() {
    const RectTransform* self = rectTransform();
    const auto& kids = RectChildren();
    // Leaving on an empty list also keeps the clamps below valid, as their upper bound must not be
    // less than 1.
    if (!self || kids.empty()) {
        return;
    }
    const int count = static_cast<int>(kids.size());
    const Rect r = self->rect();
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = count > cellsX ? CeilDiv(count, cellsX) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = count > cellsY ? CeilDiv(count, cellsY) : 1;
    } else {
        const float px = cellSize_.x + spacing_.x, py = cellSize_.y + spacing_.y;
        // INT_MAX stands for no limit: as the line length it makes i / perMain 0 and i % perMain
        // i, so the children form one line.
        cellsX =
            px <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor(
                               (r.width - static_cast<float>(GetPadding().Horizontal()) + spacing_.x + 0.001f) / px)));
        cellsY =
            py <= 0 ? INT_MAX
                    : std::max(
                          1, static_cast<int>(std::floor(
                                 (r.height - static_cast<float>(GetPadding().Vertical()) + spacing_.y + 0.001f) / py)));
    }
    // Relies on the order of the Corner values: the remainder picks right, the quotient picks
    // lower, so LowerLeft (2) gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        // perMain is the capacity of a line, while actualX and actualY are the cells in use. With
        // room for 4 by 5 and 7 children, the used block is 4 by 2, and that block is what gets
        // aligned.
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMain));
    }
    const float reqX = static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x;
    const float reqY = static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y;
    const float startX = GetStartOffset(0, reqX), startY = GetStartOffset(1, reqY);
    for (int i = 0; i < count; ++i) {
        // With 4 cells to a line, child 6 lands in column 2, row 1 when rows fill first, and in
        // column 1, row 2 when columns do.
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMain;
            y = i / perMain;
        } else {
            x = i / perMain;
            y = i % perMain;
        }
        // Mirrors within the used block, not the capacity: in 4 used columns the first child moves
        // from column 0 to column 3.
        if (cornerX == 1) {
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        RectTransform& child = *kids[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace eng
