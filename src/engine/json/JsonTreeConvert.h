// Conversion of C++ values to and from JsonTree nodes: numbers, texts, lists, maps, and
// classes that write and read their own members.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "engine/json/NumberNarrowing.h"

namespace eng::json {

/// A class whose members go to and from JSON by its own code; the base of run-time chosen
/// values (their class is known only through the type registry).
class TreeSerializable {
public:
    virtual ~TreeSerializable() = default;
    /// Makes `out` an object holding this value's members.
    virtual void WriteJson(JsonTree::Value& out, JsonTree::Allocator& alloc) const = 0;
    /// Overwrites the members that `in` names; members it does not name keep their values.
    virtual void ReadJson(const JsonTree::Value& in) = 0;
};

/// A class with `WriteJson(Value&, Allocator&) const` and `ReadJson(const Value&)` members.
template <class T>
concept TreeMembers = requires(const T& c, T& m, JsonTree::Value& v, const JsonTree::Value& cv,
                               JsonTree::Allocator& a) {
    c.WriteJson(v, a);
    m.ReadJson(cv);
};

template <class T>
void ToValue(const T& in, JsonTree::Value& out, JsonTree::Allocator& alloc);
template <class T>
bool FromValue(const JsonTree::Value& in, T& out);

namespace detail {
// Named apart from the record mapper's `IsVector`, whose members differ: one name with two bodies breaks the
// one-definition rule for every program that links both.
template <class T>
struct IsStdVector : std::false_type {};
template <class U, class A>
struct IsStdVector<std::vector<U, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class U, class C, class A>
struct IsStringMap<std::map<std::string, U, C, A>> : std::true_type {};
}  // namespace detail

/// Writes `in` into `out` (bool, numbers, std::string, vector, optional (null when empty),
/// map keyed by text, and TreeMembers classes).
template <class T>
void ToValue(const T& in, JsonTree::Value& out, JsonTree::Allocator& alloc) {
    if constexpr (std::is_same_v<T, bool>) {
        out.SetBool(in);
    } else if constexpr (std::is_enum_v<T>) {
        out.SetInt64(static_cast<int64_t>(in));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out.SetInt64(static_cast<int64_t>(in));
    } else if constexpr (std::is_integral_v<T>) {
        out.SetUint64(static_cast<uint64_t>(in));
    } else if constexpr (std::is_floating_point_v<T>) {
        out.SetDouble(static_cast<double>(in));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.SetString(in.data(), static_cast<rapidjson::SizeType>(in.size()), alloc);
    } else if constexpr (detail::IsStdVector<T>::value) {
        out.SetArray();
        out.Reserve(static_cast<rapidjson::SizeType>(in.size()), alloc);
        for (const auto& e : in) {
            JsonTree::Value v;
            ToValue(e, v, alloc);
            out.PushBack(v, alloc);
        }
    } else if constexpr (detail::IsOptional<T>::value) {
        if (in) {
            ToValue(*in, out, alloc);
        } else {
            out.SetNull();
        }
    } else if constexpr (detail::IsStringMap<T>::value) {
        out.SetObject();
        for (const auto& [k, e] : in) {
            JsonTree::Value key(k.data(), static_cast<rapidjson::SizeType>(k.size()), alloc);
            JsonTree::Value v;
            ToValue(e, v, alloc);
            out.AddMember(key, v, alloc);
        }
    } else {
        static_assert(TreeMembers<T>, "no JSON conversion for this type");
        in.WriteJson(out, alloc);
    }
}

/// Reads `in` into `out`; false (and `out` unchanged, or for lists and maps partly read) when
/// the node's shape does not fit the type: a text for a number, a fraction or an out-of-range
/// number for an integer, and so on. Objects overwrite only the members they name.
template <class T>
bool FromValue(const JsonTree::Value& in, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.IsBool()) {
            return false;
        }
        out = in.GetBool();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        U raw{};
        if (!FromValue(in, raw)) {
            return false;
        }
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (in.IsInt64()) {
            const int64_t v = in.GetInt64();
            if (!std::in_range<T>(v)) {
                return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        if (in.IsUint64()) {
            const uint64_t v = in.GetUint64();
            if (!std::in_range<T>(v)) {
                return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.IsNumber()) {
            return false;
        }
        if constexpr (std::is_same_v<T, float>) {
            out = detail::NarrowFloat(in.GetDouble());
        } else {
            out = static_cast<T>(in.GetDouble());
        }
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.IsString()) {
            return false;
        }
        out.assign(in.GetString(), in.GetStringLength());
        return true;
    } else if constexpr (detail::IsStdVector<T>::value) {
        if (!in.IsArray()) {
            return false;
        }
        T list;
        list.reserve(in.Size());
        for (const auto& e : in.GetArray()) {
            typename T::value_type item{};
            if (!FromValue(e, item)) {
                return false;
            }
            list.push_back(std::move(item));
        }
        out = std::move(list);
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (in.IsNull()) {
            out.reset();
            return true;
        }
        typename T::value_type item{};
        if (!FromValue(in, item)) {
            return false;
        }
        out = std::move(item);
        return true;
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!in.IsObject()) {
            return false;
        }
        T map;
        for (const auto& m : in.GetObject()) {
            typename T::mapped_type item{};
            if (!FromValue(m.value, item)) {
                return false;
            }
            map.insert_or_assign(std::string(m.name.GetString(), m.name.GetStringLength()), std::move(item));
        }
        out = std::move(map);
        return true;
    } else {
        static_assert(TreeMembers<T>, "no JSON conversion for this type");
        if (!in.IsObject()) {
            return false;
        }
        out.ReadJson(in);
        return true;
    }
}

/// Adds member `name` holding `value` to the object `obj` (for WriteJson implementations).
template <class T>
void WriteField(JsonTree::Value& obj, std::string_view name, const T& value, JsonTree::Allocator& alloc) {
    JsonTree::Value key(name.data(), static_cast<rapidjson::SizeType>(name.size()), alloc);
    JsonTree::Value v;
    ToValue(value, v, alloc);
    obj.AddMember(key, v, alloc);
}

/// Reads member `name` of `obj` into `field` (for ReadJson implementations). An absent member
/// leaves the field as it is; a member of the wrong shape does too and gives false.
template <class T>
bool ReadField(const JsonTree::Value& obj, std::string_view name, T& field) {
    if (!obj.IsObject()) {
        return false;
    }
    auto it = obj.FindMember(JsonTree::Value(rapidjson::StringRef(name.data(), name.size())));
    if (it == obj.MemberEnd()) {
        return true;
    }
    T parsed = field;
    if (!FromValue(it->value, parsed)) {
        return false;
    }
    field = std::move(parsed);
    return true;
}

/// JSON text of `value`; empty when it cannot be written (see JsonTree::Write).
template <class T>
[[nodiscard]] std::string ToJsonText(const T& value) {
    JsonTree tree;
    ToValue(value, tree.Root(), tree.GetAllocator());
    return tree.ToString();
}

/// Reads JSON text into `out`; false for malformed text or a shape that does not fit.
template <class T>
[[nodiscard]] bool FromJsonText(std::string_view text, T& out) {
    auto tree = JsonTree::Parse(text);
    return tree && FromValue(tree->Root(), out);
}

}  // namespace eng::json
