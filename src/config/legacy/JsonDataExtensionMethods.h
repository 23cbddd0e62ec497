// Conversion of JSON text and JSON tree nodes into the dynamic value tree.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "config/legacy/Data.h"
#include "engine/json/JsonTree.h"

namespace wendle {

/// JSON text the reader rejected; the message is the reader's reason, never the text.
class JsonDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Static conversions of JSON into `Data` trees. Integers of 32 bits become UInteger nodes from 1
/// up and Integer nodes from 0 down, wider integers 64-bit nodes, reals Double nodes; null
/// members are left out.
class JsonDataExtensionMethods {
public:
    /// The tree of a JSON text; null unless it holds an object or an array. Raises
    /// JsonDataError when the reader rejects the text.
    [[nodiscard]] static std::unique_ptr<Data> ToData(std::string_view jsonStr);
    /// The tree of an object or array node; null for any other node kind.
    [[nodiscard]] static std::unique_ptr<Data> ToData(const eng::json::JsonTree::Value& node);
    /// Stores the converted `value` in `data` under `name` (an Array appends and ignores it).
    static void FillData(std::string_view name, const eng::json::JsonTree::Value& value, Data& data);
};

}  // namespace wendle
