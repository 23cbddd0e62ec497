// What every component type offers layouts: its fields (name and kind) and callable methods.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/ui/LayoutValue.h"

namespace eng {

class CloneMap;
class Component;
class SceneObject;

/// The kinds of layout fields.
enum class UiFieldKind : uint8_t {
    Scalar,        ///< a number or a flag
    Text,          ///< a text
    Vector,        ///< 2 to 4 numbers
    Colour,        ///< four numbers, 0..1
    Enum,          ///< one of named values (by name or number)
    SpriteName,    ///< a sprite, by the name the resolver knows
    ObjectRef,     ///< a scene object, by its path in the layout
    ComponentRef,  ///< a component of `refType` on the object at a path
    List,          ///< a list of values
    Record,        ///< a record of members
    Event,         ///< an event layout listeners attach to
    Gradient,      ///< a colour gradient: a record of its colour keys, alpha keys and mode
};

/// A method a layout listener may call: with no argument, or with the event's one.
struct UiMethod {
    std::string name;                                          ///< as layouts name it
    std::function<void(Component&, const LayoutValue&)> call;  ///< the argument is null without one
};

/// A resolved layout reference: a scene object, and for component references its component.
struct UiRef {
    SceneObject* object = nullptr;
    Component* component = nullptr;
};

/// One field of a component type, declared once: loading, the synthesiser and cloning read it.
struct UiField {
    std::string name;                        ///< as layouts name it (the field's own name)
    UiFieldKind kind = UiFieldKind::Scalar;  ///< shape and meaning
    std::string refType;                     ///< the component type of a component reference
    std::vector<std::string> enumNames;      ///< names of an enum's values, by number
    /// Sets the field from a value of the layout; `refs` holds the resolved targets of its
    /// references (a reference field's one, or every {"$ref": path} of a list or record, in
    /// order). False when the value has the wrong shape.
    std::function<bool(Component&, const LayoutValue&, const std::vector<UiRef>& refs)> set;
    /// Reads the field back (references: as set; null when unset).
    std::function<LayoutValue(const Component&)> get;
    /// For reference fields: whether the reference is set.
    std::function<bool(const Component&)> isSet;
    /// For reference fields: the component makes the target itself when the layout leaves it
    /// unset, so the synthesiser leaves it unset and the checker does not ask for it.
    bool optional = false;
    /// For events: attaches a layout listener that calls `method` on `target`.
    std::function<bool(Component&, Component& target, const UiMethod& method)> listen;
    /// Copies the field from a component onto its copy (`Instantiate`), references and layout
    /// listeners pointed at the copies through the map. Without it a copy sets what `get` reads.
    std::function<void(const Component& from, Component& to, const CloneMap& map)> copy;
};

/// A component type as layouts know it.
struct UiType {
    std::string name;                                    ///< as layouts name it ("Button")
    std::type_index type = typeid(void);                 ///< the C++ type
    std::function<Component*(SceneObject&)> add;         ///< adds one (or takes the one there)
    std::function<Component*(const SceneObject&)> find;  ///< the object's one, or null
    std::vector<UiField> fields;                         ///< layout fields in declaration order
    std::vector<UiMethod> methods;                       ///< methods listeners may call
    std::vector<std::string> bases;                      ///< names of registered types it also counts as

    [[nodiscard]] const UiField* Field(std::string_view n) const;
    [[nodiscard]] const UiMethod* Method(std::string_view n) const;
};

/// The process-wide table of component types (built-in UI types registered on first use;
/// game code registers its own at start-up). Registration is not thread-safe: register
/// before frames run.
class UiTypeTable {
public:
    [[nodiscard]] static UiTypeTable& Instance();

    /// Registers (or replaces) a type.
    void Register(UiType type);
    /// Declares types of a layer above the engine (program metadata): `registrar` runs on the
    /// table in use now, when there is one, and on every table made later (after a reset), so
    /// they come back with the built-in ones. It must register on the table it is given.
    static void Ship(void (*registrar)(UiTypeTable&));
    /// Registers `T` under `name` with the usual add and find.
    template <class T>
    UiType& Register(std::string name, std::vector<UiField> fields = {}, std::vector<UiMethod> methods = {});

    [[nodiscard]] const UiType* Find(std::string_view name) const;
    [[nodiscard]] const UiType* Find(std::type_index t) const;
    /// Every registered type, in the order of its first registration.
    [[nodiscard]] const std::vector<UiType>& Types() const { return types_; }
    /// The registered type of `c` (its most derived registered type), or null.
    [[nodiscard]] const UiType* TypeOf(const Component& c) const;
    /// True when type `name` is `base` or counts as it.
    [[nodiscard]] bool IsA(std::string_view name, std::string_view base) const;
    /// Every layout field of `type` and of the types it counts as: its own first, then its bases'
    /// breadth first, a name once (a field of the type itself wins over a base's of that name).
    [[nodiscard]] std::vector<const UiField*> FieldsOf(const UiType& type) const;
    /// The field `name` of `type` or of a type it counts as (as `FieldsOf` orders them), or null.
    [[nodiscard]] const UiField* FieldOf(const UiType& type, std::string_view name) const;

    /// A table of the built-in types; the one in use is `Instance()`, kept with the global state.
    /// Making it installs `CopyLayoutFields` as the scene's field copier.
    UiTypeTable();

    /// Copies every layout field of `from`'s registered type (and of the types it counts as) onto
    /// `to`; false for a component of no registered type. The scene's field copier.
    static bool CopyLayoutFields(const Component& from, Component& to, const CloneMap& map);

private:
    std::vector<UiType> types_;
};

}  // namespace eng

#include "engine/scene/SceneObject.h"

namespace eng {
template <class T>
UiType& UiTypeTable::Register(std::string name, std::vector<UiField> fields, std::vector<UiMethod> methods) {
    UiType t;
    t.name = std::move(name);
    t.type = typeid(T);
    t.add = [](SceneObject& o) -> Component* {
        if (T* existing = o.GetComponent<T>()) {
            return existing;
        }
        return o.AddComponent<T>();
    };
    t.find = [](const SceneObject& o) -> Component* { return o.GetComponent<T>(); };
    t.fields = std::move(fields);
    t.methods = std::move(methods);
    Register(std::move(t));
    for (auto& x : types_) {
        if (x.type == typeid(T)) {
            return x;
        }
    }
    return types_.back();
}
}  // namespace eng
