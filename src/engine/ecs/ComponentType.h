// Component kinds and the process-wide table of component types: what the world needs to know of
// a type it stores as bytes (size, kind, default value, equality, the entity handles it holds).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {

/// How a component type is stored.
enum class Kind : uint8_t {
    Value,     ///< one plain value per entity
    Tag,       ///< presence only, nothing stored
    List,      ///< a variable-length list of plain elements per entity (the type is the element)
    Grouping,  ///< one value per group of entities: equal values share blocks, queries filter on it
};

/// The form of one field of a component, for dumps that name and show each field.
enum class FieldForm : uint8_t {
    Bool,    ///< bool
    I8,      ///< signed 8-bit
    U8,      ///< unsigned 8-bit
    I16,     ///< signed 16-bit
    U16,     ///< unsigned 16-bit
    I32,     ///< signed 32-bit
    U32,     ///< unsigned 32-bit
    I64,     ///< signed 64-bit
    U64,     ///< unsigned 64-bit
    F32,     ///< single precision
    F64,     ///< double precision
    Vec2,    ///< two floats
    Rect,    ///< four floats: x, y, width, height
    Color,   ///< four floats: r, g, b, a
    Entity,  ///< an entity handle
    Bytes,   ///< anything else, shown as hexadecimal bytes
};

/// One field of a component: its name (a nested record's fields are "outer.inner"), where it
/// lies in the value and its form.
struct FieldInfo {
    const char* name = "";              ///< the field's name
    uint32_t offset = 0;                ///< bytes from the start of the value
    FieldForm form = FieldForm::Bytes;  ///< how to read it
    uint32_t size = 0;                  ///< its bytes
};

/// Number of a component type in the process, given on first use.
using TypeId = uint32_t;

/// Turns the pending entities of a recorder into the entities they became.
class EntityRemapper {
public:
    /// The entity `e` stands for once the recording is played (`e` itself when it is no pending one).
    [[nodiscard]] virtual Entity Map(Entity e) const = 0;

protected:
    ~EntityRemapper() = default;
};

/// What the world knows of one component type.
struct ComponentInfo {
    TypeId id = 0;                        ///< the type's number
    std::string name;                     ///< qualified C++ name, for messages
    Kind kind = Kind::Value;              ///< how it is stored
    bool retained = false;                ///< survives the entity's destruction
    uint32_t size = 0;                    ///< bytes of a value (of an element for lists); 0 for tags
    uint32_t align = 1;                   ///< alignment of a value
    std::vector<std::byte> defaultValue;  ///< bytes of a value-initialised `T{}`
    bool (*equal)(const std::byte* a, const std::byte* b) = nullptr;       ///< grouping kinds: value equality
    void (*remap)(std::byte* value, const EntityRemapper& map) = nullptr;  ///< null: holds no entity
    std::span<const FieldInfo> fields;  ///< named fields, when the type lists them (`T::EcsFields()`)
    /// Per byte of a value, whether a named field holds it (empty when the type lists no fields).
    /// The store's dump writes the other bytes, padding whose contents no write fixes, as zero, so
    /// equal values give equal dumps whatever their padding held.
    std::vector<bool> fieldBytes;
};

/// "name=value name=value ..." of a value of `info` by its named fields; its bytes in
/// hexadecimal when the type lists none.
[[nodiscard]] std::string DescribeValue(const ComponentInfo& info, const std::byte* value);

/// The marker of a destroyed entity that still holds retained components. Such an entity matches
/// only queries that require one of its retained types, and only retained types can be added to it.
struct RetainedRemnant {};

/// A type that lists its entity handles, so a recorder can point them at the entities its
/// pending handles became: `template <class F> static void VisitEntities(T& v, F&& f) { f(v.target); }`.
template <class T>
concept HasEntityFields = requires(T& v) {
    T::VisitEntities(v, [](Entity&) {});
};

/// The kind of T: `T::kEcsKind` when it declares one, else a tag for an empty type and a value
/// for any other.
template <class T>
[[nodiscard]] constexpr Kind KindOf() {
    if constexpr (requires { T::kEcsKind; }) {
        return T::kEcsKind;
    } else if constexpr (std::is_empty_v<T>) {
        return Kind::Tag;
    } else {
        return Kind::Value;
    }
}

/// True when T declares `static constexpr bool kEcsRetained = true`.
template <class T>
[[nodiscard]] constexpr bool RetainedOf() {
    if constexpr (requires { T::kEcsRetained; }) {
        return T::kEcsRetained;
    } else {
        return false;
    }
}

namespace detail {

/// Files `info` under the next number and returns the number. Main thread only.
TypeId RegisterComponent(ComponentInfo info);

template <class T>
ComponentInfo MakeComponentInfo() {
    constexpr Kind kind = KindOf<T>();
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "components hold plain values only: the world moves them as bytes");
    static_assert(alignof(T) <= alignof(std::max_align_t), "blocks align values to at most max_align_t");
    static_assert(kind != Kind::Tag || std::is_empty_v<T>, "a tag holds no data");
    static_assert(kind != Kind::Grouping || std::equality_comparable<T>, "grouping values are compared with ==");
    ComponentInfo info;
    info.name = std::string(QualifiedTypeName<T>());
    info.kind = kind;
    info.retained = RetainedOf<T>();
    if constexpr (kind != Kind::Tag) {
        info.size = sizeof(T);
        info.align = alignof(T);
        // Value-initialisation zeroes the padding too, so the default bytes are the same every run.
        info.defaultValue.resize(sizeof(T));
        new (info.defaultValue.data()) T{};
    }
    if constexpr (kind == Kind::Grouping) {
        info.equal = [](const std::byte* a, const std::byte* b) {
            return *reinterpret_cast<const T*>(a) == *reinterpret_cast<const T*>(b);
        };
    }
    if constexpr (requires { T::EcsFields(); }) {
        info.fields = T::EcsFields();
        info.fieldBytes.assign(info.size, false);
        for (const FieldInfo& f : info.fields) {
            for (uint32_t i = f.offset; i < f.offset + f.size && i < info.size; ++i) {
                info.fieldBytes[i] = true;
            }
        }
    }
    if constexpr (HasEntityFields<T>) {
        info.remap = [](std::byte* value, const EntityRemapper& map) {
            T::VisitEntities(*reinterpret_cast<T*>(value), [&](Entity& e) { e = map.Map(e); });
        };
    }
    return info;
}

/// Files T and returns its number. Kept out of TypeOf, so that what runs on every later use (a
/// test of the guard and a load) is small enough to sit in its callers.
template <class T>
[[gnu::noinline, gnu::cold]] TypeId FileComponent() {
    return RegisterComponent(MakeComponentInfo<T>());
}

}  // namespace detail

/// The number of component type T, filed on first use (program metadata: never reset). Values
/// are moved and dumped as bytes, so a component type should hold no padding bytes: its digest
/// would otherwise depend on what the padding held.
template <class T>
[[nodiscard, gnu::always_inline]] inline TypeId TypeOf() {
    static const TypeId id = detail::FileComponent<T>();
    return id;
}

/// What is filed of type number `id`; std::out_of_range for a number never given.
[[nodiscard]] const ComponentInfo& InfoOf(TypeId id);
/// Number of component types filed so far.
[[nodiscard]] size_t ComponentTypeCount();

}  // namespace eng::ecs
