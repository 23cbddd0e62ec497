// The registry of dialog and page classes: names, factory, layout path and widget table.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "foundation/design/ResourceConfigAttribute.h"

namespace wendle {

class UILink;
template <class Owner>
struct BoundWidget;

/// What a registered dialog or page class brings beyond its names: how to add it to an object
/// and the widgets its code binds, from which a layout is synthesised when no package holds
/// one and against which an authored layout is checked.
struct DialogClassMarker final : eng::ClassMarker {
    std::function<eng::Component*(eng::SceneObject&)> add;  ///< adds a component of the class
    std::vector<eng::WidgetRow> widgets;                    ///< the widgets it binds
    /// Fills the members and wires the clicks of a component of the class from its bound table; empty for a class
    /// registered with a plain table (it binds in its own `Awake`).
    std::function<void(eng::Component&, UILink&)> bind;
};

/// The one way code opens a dialog by name, and the lower layers a dialog of a higher one:
/// each class registers once, in the process-wide type registry, with its short and full
/// name, its factory, its `ResourceConfig` path and package flag and its widget table.
/// Registrations are program metadata: they outlive a reset of the global state.
class DialogRegistry {
public:
    DialogRegistry() = delete;

    /// Registers `T` (deriving `Base`, registered first) once; `resKey` empty gives a class
    /// without a layout path. A repeated registration keeps the first.
    template <class T, class Base>
    static const eng::TypeInfo& Register(std::string resKey, bool useBundle, std::vector<eng::WidgetRow> widgets,
                                         std::function<void(eng::Component&, UILink&)> bind = {}) {
        eng::TypeRegistry& reg = eng::TypeRegistry::Global();
        if (const eng::TypeInfo* found = reg.Find(typeid(T)); found && OwnMarker(*found)) {
            return *found;
        }
        reg.Register<Base>();
        eng::TypeInfo& info = reg.Register<T, Base>();
        if (!resKey.empty()) {
            reg.AddMarker<T>(std::make_shared<ResourceConfigAttribute>(std::move(resKey), useBundle));
        }
        auto marker = std::make_shared<DialogClassMarker>();
        if constexpr (!std::is_abstract_v<T>) {
            marker->add = [](eng::SceneObject& o) -> eng::Component* { return o.AddComponent<T>(); };
        }
        marker->widgets = std::move(widgets);
        marker->bind = std::move(bind);
        reg.AddMarker<T>(marker);
        return info;
    }

    /// `Register` with a bound table (a function-local static of the class, built once): its rows are the widget table,
    /// and `BindAll` fills a new component's members and wires its clicks from it. Defined with the bound rows, in
    /// "ui/framework/WidgetBinding.h".
    template <class T, class Base>
    static const eng::TypeInfo& RegisterBound(std::string resKey, bool useBundle,
                                              const std::vector<BoundWidget<T>>& table);

    /// Binds `component` from the bound tables of its class and of the registered classes it derives from, the base's
    /// first, over the names of the `UILink` on its object. Nothing for a class registered with a plain table, or
    /// without a name list.
    static void BindAll(eng::Component& component);

    /// The class of `T`, or null while it is not registered. Registry records live for the
    /// process and never move, so a record once found is remembered (program metadata).
    template <class T>
    [[nodiscard]] static const eng::TypeInfo* Of() {
        static const eng::TypeInfo* found = nullptr;
        if (!found) {
            found = Find(typeid(T));
        }
        return found;
    }
    /// The class of `type`, or null when it is not registered.
    [[nodiscard]] static const eng::TypeInfo* Find(std::type_index type);
    /// The class of that full (namespace-qualified) name, or of that short name when no other
    /// class shares it; null when none.
    [[nodiscard]] static const eng::TypeInfo* Find(std::string_view name);
    /// The class's own registration record, or null for a class not registered here.
    [[nodiscard]] static const DialogClassMarker* OwnMarker(const eng::TypeInfo& type);
    /// The layout path (inherited ones count); empty for a class without one.
    [[nodiscard]] static std::string ResKey(const eng::TypeInfo& type);
    /// Adds a component of the class to `o`; null for a class that cannot be made.
    static eng::Component* AddTo(const eng::TypeInfo& type, eng::SceneObject& o);
    /// The widget table (the nearest registered class's), empty when none.
    [[nodiscard]] static const std::vector<eng::WidgetRow>& Widgets(const eng::TypeInfo& type);
};

}  // namespace wendle
