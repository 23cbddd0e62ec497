// A JSON value of any form held by a record member, kept as received so it can be written back unchanged.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ResultFwd.h"

namespace eng::json {

class JsonTree;

/// A member whose JSON form the record does not fix (an `object` member of a schema): whatever
/// the document held there (a number, a text, an array, an object, true, false) is kept as a
/// small tree and written back as it came. A null or absent value is null. The tree is never
/// changed once made, so copies of a record share it safely.
class JsonValue {
public:
    /// The null value.
    JsonValue() = default;
    /// Holds `tree`; a tree whose root is null gives the null value.
    explicit JsonValue(JsonTree tree);

    /// Parses `text` into a value; fails with the parser's reason on malformed text.
    [[nodiscard]] static Result<JsonValue> Parse(std::string_view text);

    /// True when nothing but null is held.
    [[nodiscard]] bool IsNull() const { return !tree_; }
    /// The held tree; null for the null value.
    [[nodiscard]] const JsonTree* Tree() const { return tree_.get(); }
    /// Compact JSON text of the value ("null" for the null value).
    [[nodiscard]] std::string ToString() const;

    /// Two values are equal when they hold the same JSON (member order counts, as it is kept).
    [[nodiscard]] bool operator==(const JsonValue& other) const;

private:
    std::shared_ptr<const JsonTree> tree_;  // null for JSON null
};

}  // namespace eng::json
