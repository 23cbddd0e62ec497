// Bound widget rows whose widget goes where a member pointer cannot reach: a list, a pair, a panel's field.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle::widget_put {

/// A row whose widget (its component `T`, or the object itself for `eng::SceneObject`; null when the layout lacks it)
/// the binder hands to `put(owner, widget)`: a slot of a list, a field of a panel the screen holds, a pair.
template <class Owner, class T = eng::SceneObject, class F>
BoundWidget<Owner> Put(eng::WidgetRow row, F put) {
    std::string name = bind_detail::LastName(row.name);
    return {std::move(row), [name = std::move(name), put = std::move(put)](Owner& owner, UILink& link) {
                if constexpr (std::is_same_v<T, eng::SceneObject>) {
                    put(owner, link.Get(name));
                } else {
                    put(owner, link.Get<T>(name));
                }
            }};
}

/// The rows a part brings along (its own table placed in the host's), the part's own row at `path` handing its widget
/// to `put` as `Put` does.
template <class Owner, class T = eng::SceneObject, class F>
std::vector<BoundWidget<Owner>> PartRows(std::vector<eng::WidgetRow> rows, const std::string& path, F put) {
    std::vector<BoundWidget<Owner>> out;
    out.reserve(rows.size());
    for (eng::WidgetRow& row : rows) {
        if (row.name == path) {
            out.push_back(Put<Owner, T>(std::move(row), put));
        } else {
            out.emplace_back(std::move(row));
        }
    }
    return out;
}

namespace detail {

/// `value`, a path from a part's object (its object itself for "."), as a path from the host's root when the part
/// stands at `path`.
inline void Rebase(std::string& value, const std::string& path) { value = value == "." ? path : path + "/" + value; }

/// The references below a row's value: the "$ref" members of its records, in lists too.
inline void RebaseRefs(eng::LayoutValue& value, const std::string& path) {
    for (eng::LayoutValue& item : value.items) {
        RebaseRefs(item, path);
    }
    for (auto& [name, member] : value.members) {
        if (name == "$ref" && member.IsString()) {
            Rebase(member.text, path);
        } else {
            RebaseRefs(member, path);
        }
    }
}

/// The rows `rows` of a part whose bound rows are named `bound` (its paths from the part's object), placed at `path` of
/// a host's table: the part's object first, carrying `parts` and a binder naming the bound widgets (saved inactive when
/// `inactive`), then each row below `path`. The paths the rows' values give (a text value is a reference field's path,
/// a nested binder's records hold theirs under "$ref") and their reference lists are paths from the part's object, as
/// the part's own table writes them; here they become paths from the host's root.
inline std::vector<eng::WidgetRow> Placed(std::vector<eng::WidgetRow> rows, const std::vector<std::string>& bound,
                                          const std::string& path, std::vector<std::string> parts, bool inactive) {
    std::vector<eng::WidgetRow> out{UILink::NestedRow(path, bound, std::move(parts), inactive)};
    for (eng::WidgetRow& row : rows) {
        row.name = path + "/" + row.name;
        for (auto& [field, value] : row.values) {
            if (value.IsString()) {
                Rebase(value.text, path);
            } else {
                RebaseRefs(value, path);
            }
        }
        for (auto& [field, targets] : row.refLists) {
            for (std::string& target : targets) {
                Rebase(target, path);
            }
        }
        out.push_back(std::move(row));
    }
    return out;
}

/// The names of the rows of `table` that bind.
template <class Owner>
std::vector<std::string> BoundNames(const BindTable<Owner>& table) {
    std::vector<std::string> bound;
    for (const BoundWidget<Owner>& row : table) {
        if (row.bind) {
            bound.push_back(row.name);
        }
    }
    return bound;
}

}  // namespace detail

/// The rows of a part's own bound table (its paths from the part's object) at `path` of a host's table: the part's
/// object first, carrying `parts` and a binder naming the widgets the part binds (saved inactive when `inactive`),
/// then each row below `path`, with the values and reference lists rebased onto the host's root.
template <class Owner>
std::vector<eng::WidgetRow> PartAt(const BindTable<Owner>& table, const std::string& path,
                                   std::vector<std::string> parts, bool inactive = false) {
    return detail::Placed(WidgetRows(table), detail::BoundNames(table), path, std::move(parts), inactive);
}

/// `PartAt` for a part whose layout hints stand beside its bound table: the rows are its bindings with `hints` merged
/// in, the link names only the widgets it binds.
template <class Owner>
std::vector<eng::WidgetRow> PartAt(const BindTable<Owner>& table, const LayoutHintTable& hints, const std::string& path,
                                   std::vector<std::string> parts, bool inactive = false) {
    return detail::Placed(PartLayoutRows(eng::SimpleTypeName<Owner>(), table, hints), detail::BoundNames(table), path,
                          std::move(parts), inactive);
}

/// A row of any kind (a button whose name reads otherwise, "imgMask" laid out as a button) that only takes `click`.
template <class Owner>
BoundWidget<Owner> Click(eng::WidgetRow row, Bind::Click<Owner> click) {
    return Bind::Widget(std::move(row), static_cast<eng::SceneObject * Owner::*>(nullptr), click);
}

/// A row whose widget is appended to `list` (null when the layout lacks it, so each row keeps its slot): the rows of
/// one list in the table's order fill it in that order.
template <class Owner, class T>
BoundWidget<Owner> Listed(eng::WidgetRow row, std::vector<eng::Ref<T>> Owner::*list) {
    return Put<Owner, T>(std::move(row), [list](Owner& owner, T* widget) { (owner.*list).emplace_back(widget); });
}

}  // namespace wendle::widget_put
