// The Utility deep copies through JSON: a value written as JSON text and read back as a new one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonTreeConvert.h"

namespace wendle::Utility {

/// A copy made by writing `value` as JSON text and reading the text back as a T (only what
/// the JSON conversion keeps is copied). A value that cannot be written or read back is
/// logged and gives T{}.
template <class T>
[[nodiscard]] T JsonCopy(const T& value) {
    const std::string text = eng::json::ToJsonText(value);
    T copy{};
    if (text.empty() || !eng::json::FromJsonText(text, copy)) {
        eng::Logger::Write(eng::LogType::Error, "JsonCopy: the value did not survive its JSON form");
        return T{};
    }
    return copy;
}
/// A new array of the same length whose elements are copied that way; nothing for nothing.
template <class T>
[[nodiscard]] std::optional<std::vector<T>> JsonCopy(const std::optional<std::vector<T>>& values) {
    if (!values) {
        return std::nullopt;
    }
    std::vector<T> out;
    out.reserve(values->size());
    for (const T& v : *values) {
        out.push_back(JsonCopy(v));
    }
    return out;
}
/// Null for null; a primitive value is shared as it is; anything else is copied that way with
/// the value's own class.
template <class T>
[[nodiscard]] std::shared_ptr<T> JsonCopyObject(const std::shared_ptr<T>& value) {
    if (!value) {
        return nullptr;
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return value;
    } else {
        return std::make_shared<T>(JsonCopy(*value));
    }
}

}  // namespace wendle::Utility
