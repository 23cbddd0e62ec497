// What a synthesised layout needs beyond a screen's bindings: groups, cell sizes, hidden pages and templates.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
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
///   own widgets), written as the full widget row it is. It stands in the synthesised table right after the nearest
///   row before it that names a bound widget, so the hints keep the layout's order; those before the first such row
///   come first.
/// A `HintFor` row dresses a bound widget and is nothing by itself: one whose name no bound row carries (a misspelt or
/// renamed widget) is refused at registration, as it would otherwise turn silently into a stray layout-only widget.
using LayoutHintTable = std::vector<eng::WidgetRow>;

/// The hint row of a bound widget `name`, to which the caller adds what its layout needs. It has no kind of its own
/// (the binding's stays): a registered widget of no type, which no layout-only row can be.
inline eng::WidgetRow HintFor(std::string name) {
    return eng::WidgetRow{std::move(name), eng::WidgetKind::Registered, {}};
}

/// The hint of a bound widget `name` that is saved hidden: a template the screen copies.
inline eng::WidgetRow HiddenHint(std::string name) {
    eng::WidgetRow row = HintFor(std::move(name));
    row.inactive = true;
    return row;
}

/// The hint of a bound widget `name` that carries the registered components `parts` (a layout group, a grey-out).
inline eng::WidgetRow HintWithParts(std::string name, std::vector<std::string> parts) {
    eng::WidgetRow row = HintFor(std::move(name));
    row.parts = std::move(parts);
    return row;
}

/// The hint of a bound widget `name` that can be greyed: it carries a grey-out.
inline eng::WidgetRow GreyHint(std::string name) { return HintWithParts(std::move(name), {"GrayGraphics"}); }

/// The hints of a filled list `list` whose rows are `cellSize` high, so the synthesised viewport shows several, and of
/// its row template `row`, saved hidden.
inline LayoutHintTable ListOfSmallRows(std::string list, std::string row, double cellSize) {
    eng::WidgetRow view = HintFor(std::move(list));
    view.values = {{"CellSize", eng::LayoutValue::Number(cellSize)}};
    return LayoutHintTable{std::move(view), HiddenHint(std::move(row))};
}

/// The layout hints of a part's own rows `rows` at `path` (a panel's or row item's widget table, the part's object
/// first) in a host whose bindings bind that object with a row of its own name, kind and type: the object's layout
/// (its parts, hidden flag, values) dressing the bound row, then the part's other rows, which only its layout has.
inline LayoutHintTable PartHints(std::vector<eng::WidgetRow> rows, const std::string& path) {
    if (rows.empty() || rows.front().name != path) {
        throw std::logic_error("PartHints: the part's rows do not start with its object '" + path + "'");
    }
    eng::WidgetRow& own = rows.front();
    own.kind = eng::WidgetKind::Registered;
    own.type.clear();
    return rows;
}

/// Whether `hint` is a `HintFor` row, which only dresses a bound widget.
inline bool DressesOnly(const eng::WidgetRow& hint) {
    return hint.kind == eng::WidgetKind::Registered && hint.type.empty();
}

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

/// The refusal of a `HintFor` row of `owner`'s hints that names no widget of its bound table ("" when none does).
template <class Owner>
std::string CheckHintsDressBoundWidgets(std::string_view owner, const BindTable<Owner>& table,
                                        const LayoutHintTable& hints) {
    std::unordered_set<std::string> names;
    for (const BoundWidget<Owner>& row : table) {
        names.insert(row.name);
    }
    for (const eng::WidgetRow& hint : hints) {
        if (DressesOnly(hint) && names.count(hint.name) == 0) {
            return std::string(owner) + ": the layout hint '" + hint.name + "' names no widget of its table";
        }
    }
    return {};
}

/// The widget table of a part that is not registered itself (a panel, a page, a row), its `hints` merged into its
/// bound `table`; a `HintFor` row naming no bound widget is refused, naming `owner` and the hint.
template <class Owner>
std::vector<eng::WidgetRow> PartLayoutRows(std::string_view owner, const BindTable<Owner>& table,
                                           const LayoutHintTable& hints) {
    if (const std::string refused = CheckHintsDressBoundWidgets(owner, table, hints); !refused.empty()) {
        throw std::logic_error(refused);
    }
    NoteIfLayoutInBindings(owner, table);
    return WithLayoutHints(table, hints);
}

/// Why `dialog`'s bound table and hints cannot be registered ("" when they can): a `HintFor` row naming no bound
/// widget, or a bound nested row whose last name another row of the merged table carries (see `CheckBoundNames`).
template <class Owner>
std::string CheckLayoutHints(std::string_view dialog, const BindTable<Owner>& table, const LayoutHintTable& hints) {
    if (std::string refused = CheckHintsDressBoundWidgets(dialog, table, hints); !refused.empty()) {
        return refused;
    }
    return CheckBoundNames(dialog, table, hints);
}

/// `DialogRegistry::RegisterBound` with the class's layout hints beside its bound table (both function-local statics
/// of the class): the registered widget table, from which a layout is synthesised and against which one is checked, is
/// the bound rows with the hints merged in; the class binds from its bound table alone.
template <class T, class Base>
const eng::TypeInfo& RegisterBoundWithHints(std::string resKey, bool useBundle, const BindTable<T>& table,
                                            const LayoutHintTable& hints) {
    // A hint that dresses nothing, or a merged table that could bind a row to another's widget, is a fault of the
    // class, refused before it is registered.
    if (const std::string refused = CheckLayoutHints(eng::SimpleTypeName<T>(), table, hints); !refused.empty()) {
        throw std::logic_error("DialogRegistry: " + refused);
    }
    NoteIfLayoutInBindings(eng::SimpleTypeName<T>(), table);
    return DialogRegistry::Register<T, Base>(
        std::move(resKey), useBundle, WithLayoutHints(table, hints),
        [&table](eng::Component& c, UILink& link) { BindWidgets(table, static_cast<T&>(c), link); });
}

}  // namespace wendle
