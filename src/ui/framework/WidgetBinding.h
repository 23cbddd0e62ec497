// Widget tables that bind: each row names a widget once, with the member it fills and the click it wires.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

/// A widget-table row that also says what the screen does with the widget: the member the framework fills with it
/// and the click it wires to it. The table a screen registers is the one place its widget names are written; the
/// framework binds from it before the screen's own `Awake` body runs (see `CGameUI::Awake`).
template <class Owner>
struct BoundWidget : eng::WidgetRow {
    using Binder = std::function<void(Owner&, UILink&)>;

    BoundWidget(eng::WidgetRow row, Binder binder = {}) : eng::WidgetRow(std::move(row)), bind(std::move(binder)) {}
    /// A row whose click is declared on a base class of the screen (`Bind::OnClick("btnClose", &UIShop::Close)` makes
    /// a row of `CGameUI`, which declares `Close`) keeps its binder: without this the row would turn into a plain
    /// widget row on the way into the screen's table, and the button would be laid out but never wired.
    template <class Base>
    BoundWidget(BoundWidget<Base> row) requires(std::is_base_of_v<Base, Owner> && !std::is_same_v<Base, Owner>)
        : eng::WidgetRow(static_cast<eng::WidgetRow&&>(row)), byName(row.byName) {
        if (row.bind) {
            bind = [baseBind = std::move(row.bind)](Owner& owner, UILink& link) { baseBind(owner, link); };
        }
    }

    Binder bind;          ///< fills the member and wires the click; empty for a row the screen only lays out
    bool byName = false;  ///< `bind` finds the widget by the row's path or last name (a `Bind::` row)
};

/// A screen's bound widget table.
template <class Owner>
using BindTable = std::vector<BoundWidget<Owner>>;

namespace bind_detail {

/// The name a binder looks a path's widget up by: its last path name.
inline std::string LastName(std::string_view path) {
    const size_t cut = path.rfind('/');
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

/// The component type a member holds: `T` of a `T*` or of a liveness handle `eng::Ref<T>` (which follows its widget
/// when the widget goes before the screen).
template <class Member>
struct BoundType;
template <class T>
struct BoundType<T*> {
    using type = T;
};
template <class T>
struct BoundType<eng::Ref<T>> {
    using type = T;
};

/// A binder that fills `member` (when given) with the widget's component and wires `click` (when given) to its click.
/// The widget is looked up by its full path first (a synthesised layout names every row by it), then by its last name
/// (an authored layout names its objects so; the table keeps a bound row's last name its own, see `CheckBoundNames`).
/// A widget the layout lacks leaves both alone: the dialog manager's layout check already names it.
template <class Owner, class Member>
typename BoundWidget<Owner>::Binder Binder(std::string_view path, Member Owner::*member, void (Owner::*click)()) {
    using M = typename BoundType<Member>::type;
    return [path = std::string(path), name = LastName(path), member, click](Owner& owner, UILink& link) {
        std::string_view found = path;
        eng::SceneObject* go = link.Get(path);
        if (!go && name != path) {
            found = name;
            go = link.Get(name);
        }
        if (!go) {
            return;
        }
        if (member) {
            if constexpr (std::is_same_v<M, eng::SceneObject>) {
                owner.*member = go;
            } else {
                owner.*member = link.Get<M>(found);
            }
        }
        if (click) {
            link.AddClickEvent(found, UILink::ClickHandler(&owner, click), true, false);
        }
    };
}

}  // namespace bind_detail

/// The row factories. The owner comes from the member or click pointer; a click declared on a base class converts.
namespace Bind {

template <class Owner>
using Click = void (Owner::*)();

/// A row whose widget fills `member` (a pointer or liveness handle of any component type, or of the object itself)
/// and takes `click`.
template <class Owner, class Member>
BoundWidget<Owner> Widget(eng::WidgetRow row, Member Owner::*member,
                          std::type_identity_t<Click<Owner>> click = nullptr) {
    auto binder = bind_detail::Binder<Owner, Member>(row.name, member, click);
    BoundWidget<Owner> bound{std::move(row), std::move(binder)};
    bound.byName = true;
    return bound;
}

/// A text.
template <class Owner, class T>
BoundWidget<Owner> Text(std::string path, T Owner::*member) {
    return Widget(eng::WidgetRow{std::move(path), eng::WidgetKind::Txt, {}}, member);
}

/// An image, filling an image member or the image's object.
template <class Owner, class T>
BoundWidget<Owner> Image(std::string path, T Owner::*member, std::type_identity_t<Click<Owner>> click = nullptr) {
    return Widget(eng::WidgetRow{std::move(path), eng::WidgetKind::Img, {}}, member, click);
}

/// A button, filling a button member or the button's object, and taking `click` when given.
template <class Owner, class T>
BoundWidget<Owner> Button(std::string path, T Owner::*member, std::type_identity_t<Click<Owner>> click = nullptr) {
    return Widget(eng::WidgetRow{std::move(path), eng::WidgetKind::Btn, {}}, member, click);
}

/// A plain object (or container), its kind from its name's prefix.
template <class Owner, class T>
BoundWidget<Owner> Object(std::string path, T Owner::*member, std::type_identity_t<Click<Owner>> click = nullptr) {
    const eng::WidgetKind kind = eng::WidgetKindOf(bind_detail::LastName(path));
    return Widget(eng::WidgetRow{std::move(path), kind, {}}, member, click);
}

/// A widget the screen only clicks, its kind from its name's prefix.
template <class Owner>
BoundWidget<Owner> OnClick(std::string path, Click<Owner> click) {
    const eng::WidgetKind kind = eng::WidgetKindOf(bind_detail::LastName(path));
    return Widget(eng::WidgetRow{std::move(path), kind, {}}, static_cast<eng::SceneObject * Owner::*>(nullptr), click);
}

/// A widget the screen only clicks, laid out as `row` says (an "imgMask" made a button).
template <class Owner>
BoundWidget<Owner> OnClick(eng::WidgetRow row, Click<Owner> click) {
    return Widget(std::move(row), static_cast<eng::SceneObject * Owner::*>(nullptr), click);
}

/// A widget of the registered type the member points to (`UIHallMainResItem* _resR1`: "UIHallMainResItem").
template <class Owner, class T>
BoundWidget<Owner> Part(std::string path, T Owner::*member) {
    using Type = typename bind_detail::BoundType<T>::type;
    return Widget(
        eng::WidgetRow{std::move(path), eng::WidgetKind::Registered, std::string(eng::SimpleTypeName<Type>())}, member);
}

/// The rows a part brings along (a panel's or row item's own widget table, its root row at `path` among them), the
/// root row filling `member`.
template <class Owner, class T>
std::vector<BoundWidget<Owner>> PartRows(std::vector<eng::WidgetRow> rows, const std::string& path, T Owner::*member) {
    std::vector<BoundWidget<Owner>> out;
    out.reserve(rows.size());
    for (eng::WidgetRow& row : rows) {
        if (row.name == path) {
            out.push_back(Widget(std::move(row), member));
        } else {
            out.emplace_back(std::move(row));
        }
    }
    return out;
}

}  // namespace Bind

/// The plain widget rows of a bound table, for the registry and the layout synthesiser.
template <class Owner>
std::vector<eng::WidgetRow> WidgetRows(const BindTable<Owner>& table) {
    return std::vector<eng::WidgetRow>(table.begin(), table.end());
}

/// The rows of a row or cell template at `path` in its host's table: the template itself (of the registered type
/// `type`, saved hidden when `inactive`, its own link naming the rows `linked` keeps, every row by default), then
/// each of `rows` under `path`. A row type's own table is written once and its hosts take it from here.
inline std::vector<eng::WidgetRow> TemplateRows(
    const std::string& path, std::vector<eng::WidgetRow> rows, std::string type, bool inactive,
    const std::function<bool(const eng::WidgetRow&)>& linked = [](const eng::WidgetRow&) { return true; }) {
    std::vector<std::string> names;
    for (const eng::WidgetRow& row : rows) {
        if (linked(row)) {
            names.push_back(row.name);
        }
    }
    std::vector<eng::WidgetRow> out{UILink::NestedRow(path, names, {std::move(type)}, inactive)};
    for (eng::WidgetRow& row : rows) {
        row.name = path + "/" + row.name;
        out.push_back(std::move(row));
    }
    return out;
}

/// Appends `rows` to `table`.
template <class Owner>
void Append(BindTable<Owner>& table, std::vector<BoundWidget<Owner>> rows) {
    for (BoundWidget<Owner>& row : rows) {
        table.push_back(std::move(row));
    }
}

/// Fills `owner`'s members and wires its clicks from `table`, over the names of `link`.
template <class Owner>
void BindWidgets(const BindTable<Owner>& table, Owner& owner, UILink& link) {
    for (const BoundWidget<Owner>& row : table) {
        if (row.bind) {
            row.bind(owner, link);
        }
    }
}

/// Why the bound table of `dialog` cannot be registered: a nested row bound by name whose last name another row of the
/// table, or one of the rows `more` the dialog's layout adds to it, carries too ("" when none does), as an authored
/// layout, which names its objects by their own names, could hand the row the other's widget. A binder of the table's
/// own (one that finds its widget under its parent) is its own business.
template <class Owner>
std::string CheckBoundNames(std::string_view dialog, const BindTable<Owner>& table,
                            const std::vector<eng::WidgetRow>& more = {}) {
    for (const BoundWidget<Owner>& row : table) {
        if (!row.byName || row.name.find('/') == std::string::npos) {
            continue;
        }
        const std::string last = bind_detail::LastName(row.name);
        const auto shares = [&](const eng::WidgetRow& other) {
            return &other != &row && other.name != row.name && bind_detail::LastName(other.name) == last;
        };
        const auto refusal = [&](const eng::WidgetRow& other) {
            return std::string(dialog) + ": the bound row '" + row.name + "' shares its last name with '" + other.name +
                   "'";
        };
        for (const BoundWidget<Owner>& other : table) {
            if (shares(other)) {
                return refusal(other);
            }
        }
        for (const eng::WidgetRow& other : more) {
            if (shares(other)) {
                return refusal(other);
            }
        }
    }
    return {};
}

namespace bind_detail {

/// What of a synthesised layout `row` carries ("" when nothing): components besides its kind's, tab buttons, a hidden
/// flag, field values, reference lists or its room on the grid.
[[nodiscard]] std::string LayoutCarried(const eng::WidgetRow& row);

/// Keeps `why`, a class's table that carries layout in its bindings (see `CheckBindingsOnly`), for
/// `TablesWithLayoutInBindings`, which the bindings-only test holds empty. Noted rather than refused: the layout is
/// still synthesised as before, so a screen that slipped through stays usable while the test names it.
void NoteLayoutInBindings(const std::string& why);

}  // namespace bind_detail

/// The classes and parts whose bound table carried layout when they registered, each once, with the first such row.
[[nodiscard]] std::vector<std::string> TablesWithLayoutInBindings();

/// Why `owner`'s bound table is not bindings alone ("" when it is): a row that binds nothing (a widget only the
/// layout has) or a bound row that carries its layout. Both belong in the owner's layout hints
/// ("ui/framework/LayoutHints.h"), so that the bindings say only what the code fills and wires.
template <class Owner>
std::string CheckBindingsOnly(std::string_view owner, const BindTable<Owner>& table) {
    for (const BoundWidget<Owner>& row : table) {
        if (!row.bind) {
            return std::string(owner) + ": the row '" + row.name +
                   "' binds nothing (a widget only the layout has goes in the layout hints)";
        }
        if (const std::string carried = bind_detail::LayoutCarried(row); !carried.empty()) {
            return std::string(owner) + ": the bound row '" + row.name + "' carries " + carried +
                   " (a widget's layout goes in the layout hints)";
        }
    }
    return {};
}

/// Notes `owner`'s bound table when it carries layout (see `CheckBindingsOnly`), for the test that holds every table
/// to bindings alone.
template <class Owner>
void NoteIfLayoutInBindings(std::string_view owner, const BindTable<Owner>& table) {
    if (const std::string carried = CheckBindingsOnly(owner, table); !carried.empty()) {
        bind_detail::NoteLayoutInBindings(carried);
    }
}

template <class T, class Base>
const eng::TypeInfo& DialogRegistry::RegisterBound(std::string resKey, bool useBundle, const BindTable<T>& table) {
    // A table that could bind a row to another's widget is a fault of the class, refused before it is registered.
    if (const std::string refused = CheckBoundNames(eng::SimpleTypeName<T>(), table); !refused.empty()) {
        throw std::logic_error("DialogRegistry: " + refused);
    }
    NoteIfLayoutInBindings(eng::SimpleTypeName<T>(), table);
    return Register<T, Base>(
        std::move(resKey), useBundle, WidgetRows(table),
        [&table](eng::Component& c, UILink& link) { BindWidgets(table, static_cast<T&>(c), link); });
}

}  // namespace wendle
