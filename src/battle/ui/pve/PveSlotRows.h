// The widget rows of a PvE row or panel that binds its own table: its link row and its widgets below a path.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::slot_rows {

/// A nested link at `path` naming `inner` (carrying `parts`), then `inner` moved below `path`.
inline std::vector<eng::WidgetRow> Under(const std::string& path, std::vector<eng::WidgetRow> inner,
                                         std::vector<std::string> parts, bool inactive) {
    std::vector<std::string> names;
    for (const eng::WidgetRow& row : inner) {
        names.push_back(row.name);
    }
    std::vector<eng::WidgetRow> rows = {UILink::NestedRow(path, names, std::move(parts), inactive)};
    for (eng::WidgetRow& row : inner) {
        row.name = path + "/" + row.name;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace wendle::slot_rows
