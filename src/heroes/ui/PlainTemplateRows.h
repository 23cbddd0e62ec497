// The widget rows of a plain row template (an object a hero screen copies for each row, with no component of its own)
// and the binding of its copies.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

/// The rows of a plain row template at `path`: the template (saved hidden when `inactive`, carrying `parts`) with its
/// own link naming each of `rows`, then each of `rows` below it. The row's widget names are written once, in `rows`.
inline std::vector<eng::WidgetRow> PlainTemplateRows(const std::string& path, std::vector<eng::WidgetRow> rows,
                                                     std::vector<std::string> parts = {}, bool inactive = true) {
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (const eng::WidgetRow& row : rows) {
        names.push_back(row.name);
    }
    std::vector<eng::WidgetRow> out{UILink::NestedRow(path, names, std::move(parts), inactive)};
    for (eng::WidgetRow& row : rows) {
        row.name = path + "/" + row.name;
        out.push_back(std::move(row));
    }
    return out;
}

/// The widgets of one copy of a plain row template, bound from the row kind's table `Row::Bindings()` (the rows
/// `PlainTemplateRows` takes) through the copy's own link; none without a link.
template <class Row>
Row BindRow(UILink* link) {
    Row row;
    if (link) {
        BindWidgets(Row::Bindings(), row, *link);
    }
    return row;
}

}  // namespace wendle
