// The widget rows of a panel or cell inside its host's table, for the components whose rows reference paths from the
// layout's root (inner links, field references) and so are written at their place in the host.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

/// The path of `name` below `path`; `name` itself below the empty path (a component's own table).
inline std::string RowPath(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}

/// The rows of a panel or cell of the registered type `type` at `path` of its host's table: its root (saved hidden when
/// `inactive`) with a link naming the rows of `table` that bind, then every row of `table`, whose names and references
/// start at `path` already (see `RowPath`).
template <class T>
std::vector<eng::WidgetRow> PanelRows(const std::string& path, const BindTable<T>& table, std::string type,
                                      bool inactive = false) {
    const std::string prefix = path + "/";
    std::vector<std::string> names;
    for (const BoundWidget<T>& row : table) {
        if (row.bind && row.name.compare(0, prefix.size(), prefix) == 0) {
            names.push_back(row.name.substr(prefix.size()));
        }
    }
    std::vector<eng::WidgetRow> out{UILink::NestedRow(path, names, {std::move(type)}, inactive)};
    for (const eng::WidgetRow& row : table) {
        out.push_back(row);
    }
    return out;
}

}  // namespace wendle
