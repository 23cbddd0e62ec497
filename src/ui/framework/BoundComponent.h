// The base of the components that are not dialogs (panels, rows, cells) and bind their widgets from their own table.
#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

/// A panel, row or cell `T` binding its widgets from its own table `T::Bindings()` (a `BindTable<T>` whose paths start
/// at the component's object) over the `UILink` on its object, as a dialog binds from its registered table: the
/// table is the one place the component's widget names are written. It binds once, when it wakes or at its first
/// `BindOnce()` before that (a host filling a panel that has not been shown yet); `OnBound` then runs once for what
/// the component does with its widgets before any use. A host takes the component's rows from `RowsAt`.
///
/// `T` derives `BoundComponent<T>` (or `BoundComponent<T, B>` for a component base `B`); a private `Bindings()`
/// takes `friend BoundComponent<T>;`.
template <class T, class Base = eng::Component>
class BoundComponent : public Base {
public:
    /// The component's rows at `path` of a host's table: the component's own object (saved inactive, as a template
    /// the host copies, when `inactive`) with a link naming the widgets `T` binds, then each of `T`'s rows below
    /// `path`. Only the rows' names move below `path`: a row value that is a path from the layout's root (a reference
    /// field, a nested link's entries) is kept as written, so such rows are made by the host at their full paths.
    [[nodiscard]] static std::vector<eng::WidgetRow> RowsAt(const std::string& path, bool inactive = false) {
        const BindTable<T>& table = T::Bindings();
        std::unordered_set<std::string> bound;
        for (const BoundWidget<T>& row : table) {
            if (row.bind) {
                bound.insert(row.name);
            }
        }
        // Only the rows it binds: a part's own rows (a cell template's, a filter's buttons) would otherwise put their
        // short names beside the component's and could take a bound row's name.
        return TemplateRows(path, LaidOutRows(), std::string(eng::SimpleTypeName<T>()), inactive,
                            [&bound](const eng::WidgetRow& row) { return bound.count(row.name) > 0; });
    }

    /// The component's own rows as a layout lays them out: its bindings, with its `LayoutHints()` merged in when it
    /// has them.
    [[nodiscard]] static std::vector<eng::WidgetRow> LaidOutRows() {
        if constexpr (requires { T::LayoutHints(); }) {
            return PartLayoutRows(eng::SimpleTypeName<T>(), T::Bindings(), T::LayoutHints());
        } else {
            NoteIfLayoutInBindings(eng::SimpleTypeName<T>(), T::Bindings());
            return WidgetRows(T::Bindings());
        }
    }

    /// Whether the widgets have been bound.
    [[nodiscard]] bool IsBound() const { return bound_; }

protected:
    void Awake() override {
        Base::Awake();
        BindOnce();
    }

    /// Binds the widgets on the first call that finds a link on the object, then runs `OnBound`; false while the
    /// object has no link (a layout without one binds nothing, as a dialog's does not).
    bool BindOnce() {
        if (bound_) {
            return true;
        }
        UILink* link = this->GameObject().template GetComponent<UILink>();
        if (!link) {
            return false;
        }
        bound_ = true;
        BindWidgets(T::Bindings(), static_cast<T&>(*this), *link);
        OnBound();
        return true;
    }

    /// Runs once, right after the widgets are bound: fixed labels, parts found below a bound widget.
    virtual void OnBound() {}

private:
    bool bound_ = false;  ///< the widgets have been bound
};

}  // namespace wendle
