// Containers that let a stored object hold a value whose class is chosen at edit time: the
// class is stored by its short name and the value as JSON, and the typed value is rebuilt on
// load through the type registry.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/json/JsonTreeConvert.h"
#include "foundation/design/TypeFactory.h"

namespace wendle {

/// The value kind that meta containers hold: any registered class that writes and reads its
/// own members as JSON.
using MetaValue = eng::json::TreeSerializable;

namespace meta {
/// JSON text of a value (empty for none).
[[nodiscard]] std::string ToText(const MetaValue* value);
/// A new value of class `mt` read from `json`; nothing for empty or malformed text (logged)
/// or a class that cannot be made.
[[nodiscard]] std::unique_ptr<MetaValue> ReadNew(const std::string& json, TypeFactory::Type mt);
/// Overwrites the members of `value` that `json` names; malformed text is logged and changes nothing.
void ReadInto(MetaValue& value, const std::string& json);
/// True when `value` is exactly of class `mt`.
[[nodiscard]] bool IsExactly(const MetaValue& value, TypeFactory::Type mt);
}  // namespace meta

/// What SerializableMeta and SerializableMetaArray share: a key class stored by its short name
/// and a live value `Meta` (held as `Holder`) stored as JSON. The object store keeps only that
/// pair; call OnBeforeSerialize before it reads them and OnAfterDeserialize after it has
/// filled them. The two forms differ only in how the value is held, converted and rebuilt.
template <class Holder>
class KeyedMeta {
public:
    KeyedMeta() = default;
    virtual ~KeyedMeta() = default;
    KeyedMeta(KeyedMeta&&) noexcept = default;
    KeyedMeta& operator=(KeyedMeta&&) noexcept = default;

    TypeFactory::Type Type = nullptr;  ///< the key class chosen for this value (not stored)
    Holder Meta;                       ///< the live value, of the meta class (not stored)

    /// Stores the short class name and the value's JSON (both empty without a class).
    virtual void OnBeforeSerialize();
    /// Rebuilds Type and Meta from the stored pair, then clears the stored JSON.
    virtual void OnAfterDeserialize();
    /// The registry key classes are chosen from; none here.
    [[nodiscard]] virtual std::optional<std::type_index> TypeKey() const { return std::nullopt; }
    /// The meta class of a key class; the key class itself here.
    [[nodiscard]] virtual TypeFactory::Type GetMetaType(TypeFactory::Type type) const { return type; }
    /// Makes Meta a value of the meta class: the old value converted when it fits, else new.
    virtual void ResetMeta();

    [[nodiscard]] TypeFactory::Type MetaType() const { return GetMetaType(Type); }
    /// The stored short class name.
    [[nodiscard]] const std::string& TypeString() const { return t_; }
    [[nodiscard]] const std::string& StoredJson() const { return v_; }
    /// What the object store fills before OnAfterDeserialize.
    void SetStored(std::string typeName, std::string json) {
        t_ = std::move(typeName);
        v_ = std::move(json);
    }

protected:
    /// A different class `t` becomes Type and rebuilds Meta; the current class changes nothing.
    void ChangeType(TypeFactory::Type t);

private:
    std::string v_;  // JSON of Meta while saved
    std::string t_;  // short name of Type while saved
};

/// The array a SerializableMetaArray holds.
using MetaValues = std::vector<std::unique_ptr<MetaValue>>;

extern template class KeyedMeta<std::unique_ptr<MetaValue>>;
extern template class KeyedMeta<std::optional<MetaValues>>;

/// One value of a class chosen by key class.
class SerializableMeta : public KeyedMeta<std::unique_ptr<MetaValue>> {
public:
    /// Changes the key class; a different class rebuilds Meta, carrying same-named members over.
    virtual void SetType(TypeFactory::Type t) { ChangeType(t); }
};

/// As SerializableMeta, holding an array of values of the meta class (nothing when there is no
/// class); stored values are always rebuilt as new elements of the meta class.
class SerializableMetaArray : public KeyedMeta<std::optional<MetaValues>> {
public:
    using Values = MetaValues;

    /// Changes the key class; a different class rebuilds Meta.
    void SetType(TypeFactory::Type t) { ChangeType(t); }
};

/// A value whose meta class follows an enumeration value (the stored `Type` of the subclass);
/// only the value's JSON is stored besides it.
class SerializableEnumMeta {
public:
    SerializableEnumMeta() = default;
    virtual ~SerializableEnumMeta() = default;
    SerializableEnumMeta(SerializableEnumMeta&&) noexcept = default;
    SerializableEnumMeta& operator=(SerializableEnumMeta&&) noexcept = default;

    std::unique_ptr<MetaValue> Meta;  ///< the live value (not stored)

    /// Stores the value's JSON (empty without a value).
    virtual void OnBeforeSerialize();
    /// Rebuilds Meta for the current enumeration value, then clears the stored JSON.
    virtual void OnAfterDeserialize();
    /// The enumeration class.
    [[nodiscard]] virtual std::type_index TypeKey() const = 0;
    [[nodiscard]] virtual int32_t TypeIntVal() const = 0;
    virtual void SetTypeIntVal(int32_t v) = 0;
    /// The meta class of the current enumeration value; null for none.
    [[nodiscard]] virtual TypeFactory::Type MetaType() const = 0;
    /// A new value of MetaType made by the type registry, or none.
    virtual void ResetMeta();
    /// Nothing when `t` is the current value and a value exists; otherwise switches and resets.
    void SetType(int32_t t);

    [[nodiscard]] const std::string& StoredJson() const { return v_; }
    void SetStored(std::string json) { v_ = std::move(json); }

private:
    std::string v_;
};

/// The enumeration-keyed form: each subclass maps enumeration values to meta classes.
template <class T>
class SerializableEnumMetaT : public SerializableEnumMeta {
    static_assert(std::is_enum_v<T>);

public:
    T Type{};  ///< the chosen enumeration value (stored)

    /// The meta class for an enumeration value.
    [[nodiscard]] virtual TypeFactory::Type GetMetaType(T type) const = 0;

    [[nodiscard]] std::type_index TypeKey() const override { return typeid(T); }
    [[nodiscard]] int32_t TypeIntVal() const override { return static_cast<int32_t>(Type); }
    void SetTypeIntVal(int32_t v) override { Type = static_cast<T>(v); }
    [[nodiscard]] TypeFactory::Type MetaType() const override { return GetMetaType(Type); }
};

}  // namespace wendle
