// Widget rows of the cells a screen copies into a row or a grid of them, for a synthesised layout.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/LayoutHints.h"

namespace wendle::cell_rows {

/// Columns more than the synthesised grid has: a widget across its whole width.
inline constexpr int kWholeWidth = 99;

/// A cell of registered `type` at `name` holding its widgets inside one cell of the grid, so the copies a screen makes
/// of it stand side by side in their row or grid, each on its own place.
inline eng::WidgetRow OneCell(std::string name, std::string type, std::vector<std::string> parts = {}) {
    eng::WidgetRow row{std::move(name), eng::WidgetKind::Registered, std::move(type), std::move(parts)};
    row.cols = 1;
    row.lines = 1;
    return row;
}

/// The same cell saved hidden: the template a screen copies.
inline eng::WidgetRow OneCellTemplate(std::string name, std::string type, std::vector<std::string> parts = {}) {
    eng::WidgetRow row = OneCell(std::move(name), std::move(type), std::move(parts));
    row.inactive = true;
    return row;
}

/// The layout hint of a bound cell `name` holding its widgets inside one cell (see `OneCell`), carrying `parts`; the
/// bound row keeps its kind and type.
inline eng::WidgetRow OneCellHint(std::string name, std::vector<std::string> parts = {}) {
    eng::WidgetRow row = HintWithParts(std::move(name), std::move(parts));
    row.cols = 1;
    row.lines = 1;
    return row;
}

/// The same hint of a cell saved hidden: the template a screen copies.
inline eng::WidgetRow OneCellTemplateHint(std::string name, std::vector<std::string> parts = {}) {
    eng::WidgetRow row = OneCellHint(std::move(name), std::move(parts));
    row.inactive = true;
    return row;
}

/// A bar's row of buttons at `name`, one line across the whole width: the copies of its button stand side by side.
inline eng::WidgetRow ButtonBar(std::string name) {
    eng::WidgetRow row{std::move(name), eng::WidgetKind::Registered, "HorizontalLayoutGroup"};
    row.cols = kWholeWidth;
    row.lines = 1;
    return row;
}

/// A grid list content at `name` across the whole width: the cells copied into it stand in lines of cells.
inline eng::WidgetRow WholeWidthGrid(std::string name) {
    eng::WidgetRow row{std::move(name), eng::WidgetKind::Go, {}, {"GridLayoutGroup"}};
    row.cols = kWholeWidth;
    return row;
}

}  // namespace wendle::cell_rows
