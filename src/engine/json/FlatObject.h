// A small reader of one JSON object's top-level members, for documents read by hand (settings, manifests, host
// replies).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace eng::json {

/// The JSON form of a member's value.
enum class ValueType : uint8_t {
    Null,     ///< null
    Bool,     ///< true or false
    Integer,  ///< a number without fraction or exponent that fits a signed 64-bit integer
    Number,   ///< any other number
    Text,     ///< a string
    Array,    ///< an array; its elements are kept one level deep
    Object,   ///< an object; read it again with FlatObject::Parse(raw)
};

/// One value of the object: a member, or an element of a member that is an array.
struct FlatValue {
    std::string name;                  ///< the member name; empty for an array element
    ValueType type = ValueType::Null;  ///< the value's form
    bool boolean = false;              ///< Bool: the value
    int64_t integer = 0;               ///< Integer: the value
    double number = 0;                 ///< Integer and Number: the value
    std::string text;                  ///< Text: the text, unescaped
    std::string raw;                   ///< every form: the value as compact JSON text
    std::vector<FlatValue> elements;   ///< Array: its elements, each with its own raw text
};

/// The top-level members of one JSON object in document order, with typed look-ups by name
/// (the first member of a name wins). Nested objects are kept as their JSON text and arrays
/// one level deep, so a small document of a fixed shape reads without a schema.
class FlatObject {
public:
    /// Parses `text`, which must be one JSON object; fails with "not JSON (reason)" or
    /// "not a JSON object". Needs no engine state (fuzzable entry point).
    [[nodiscard]] static Result<FlatObject> Parse(std::string_view text);

    /// Every member in document order.
    [[nodiscard]] const std::vector<FlatValue>& Members() const { return members_; }
    /// The first member named `name`, or null.
    [[nodiscard]] const FlatValue* Find(std::string_view name) const;
    /// The member's text, when it is a string.
    [[nodiscard]] std::optional<std::string_view> Text(std::string_view name) const;
    /// The member's value, when it is an integer of 64 bits.
    [[nodiscard]] std::optional<int64_t> Integer(std::string_view name) const;
    /// The member's value, when it is a number (integers included).
    [[nodiscard]] std::optional<double> Number(std::string_view name) const;
    /// The member's value, when it is true or false.
    [[nodiscard]] std::optional<bool> Bool(std::string_view name) const;
    /// The member's value as compact JSON text, whatever its form.
    [[nodiscard]] std::optional<std::string_view> Raw(std::string_view name) const;

private:
    std::vector<FlatValue> members_;  ///< in document order
};

}  // namespace eng::json
