// What a synthesised layout needs beyond a screen's bindings: groups, cell sizes, hidden pages and templates.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

/// A screen's layout hints, kept beside its `Bindings()` so the bindings say only what the code fills and wires. Two
/// kinds of row:
/// - a row named like a row of the bindings is that widget's layout: its layout groups and other parts, tab buttons,
///   hidden flag, field values, reference lists and its room on the grid (area, place, columns, lines) go onto the
///   bound row (the kind stays the binding's);
/// - any other row is a widget only the layout has (a list's content and template, a filler's scroll view, a row's
///   own widgets). It stands in the synthesised table right after the nearest row before it that names a bound
///   widget, so the hints keep the layout's order; those before the first such row come first.
using LayoutHintTable = std::vector<eng::WidgetRow>;

/// The hint row of a bound widget `name`, to which the caller adds what its layout needs.
inline eng::WidgetRow HintFor(std::string name) { return eng::WidgetRow{std::move(name), eng::WidgetKind::Go, {}}; }

/// Appends `rows` to `hints`.
inline void Append(LayoutHintTable& hints, std::vector<eng::WidgetRow> rows) {
    for (eng::WidgetRow& row : rows) {
        hints.push_back(std::move(row));
    }
}

/// The widget table a layout is synthesised from and checked against: `table`'s rows with `hints` merged in (see
/// `LayoutHintTable`).
template <class Owner>
std::vector<eng::WidgetRow> WithLayoutHints(const BindTable<Owner>& table, const LayoutHintTable& hints) {
    std::unordered_set<std::string> names;
    for (const BoundWidget<Owner>& row : table) {
        names.insert(row.name);
    }
    struct Placed {
        const eng::WidgetRow* own = nullptr;       ///< the bound widget's own hint
        std::vector<const eng::WidgetRow*> after;  ///< layout-only rows standing after it
    };
    std::vector<const eng::WidgetRow*> leading;
    std::unordered_map<std::string, Placed> placed;
    Placed* at = nullptr;
    for (const eng::WidgetRow& hint : hints) {
        if (names.count(hint.name) > 0) {
            at = &placed[hint.name];
            at->own = &hint;
        } else if (at) {
            at->after.push_back(&hint);
        } else {
            leading.push_back(&hint);
        }
    }
    std::vector<eng::WidgetRow> out;
    out.reserve(table.size() + hints.size());
    for (const eng::WidgetRow* hint : leading) {
        out.push_back(*hint);
    }
    for (const BoundWidget<Owner>& bound : table) {
        eng::WidgetRow row(bound);
        const auto it = placed.find(row.name);
        if (it == placed.end()) {
            out.push_back(std::move(row));
            continue;
        }
        if (const eng::WidgetRow* own = it->second.own) {
            row.parts.insert(row.parts.end(), own->parts.begin(), own->parts.end());
            if (own->tabs > 0) {
                row.tabs = own->tabs;
                row.tabType = own->tabType;
            }
            row.inactive = row.inactive || own->inactive;
            row.values.insert(row.values.end(), own->values.begin(), own->values.end());
            row.refLists.insert(row.refLists.end(), own->refLists.begin(), own->refLists.end());
            row.optional = row.optional || own->optional;
            // Where and how large the widget stands on the grid, when its layout says so.
            row.area = row.area || own->area;
            if (own->place) {
                row.place = own->place;
            }
            row.cols = own->cols != 0 ? own->cols : row.cols;
            row.lines = own->lines != 0 ? own->lines : row.lines;
        }
        out.push_back(std::move(row));
        for (const eng::WidgetRow* hint : it->second.after) {
            out.push_back(*hint);
        }
    }
    return out;
}

/// `DialogRegistry::RegisterBound` with the class's layout hints beside its bound table (both function-local statics
/// of the class): the registered widget table, from which a layout is synthesised and against which one is checked, is
/// the bound rows with the hints merged in; the class binds from its bound table alone.
template <class T, class Base>
const eng::TypeInfo& RegisterBoundWithHints(std::string resKey, bool useBundle, const BindTable<T>& table,
                                            const LayoutHintTable& hints) {
    return DialogRegistry::Register<T, Base>(
        std::move(resKey), useBundle, WithLayoutHints(table, hints),
        [&table](eng::Component& c, UILink& link) { BindWidgets(table, static_cast<T&>(c), link); });
}

}  // namespace wendle
