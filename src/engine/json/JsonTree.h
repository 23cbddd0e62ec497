// A small mutable JSON tree: parsed with simdjson (member order kept), edited and written with RapidJSON.
#pragma once

#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "engine/core/ResultFwd.h"

namespace eng::json {

/// A JSON document that code can build, edit and write. Parsing goes through simdjson, whose
/// DOM keeps members in document order, and the result is copied into a RapidJSON document;
/// writing uses RapidJSON's compact writer. Use it where JSON must be edited or built by
/// hand; records with declared fields go through the record mapper instead.
class JsonTree {
public:
    using Value = rapidjson::Value;                        ///< a node of the tree
    using Allocator = rapidjson::Document::AllocatorType;  ///< owns the tree's strings and nodes

    /// An empty tree whose root is null.
    JsonTree();
    JsonTree(JsonTree&&) noexcept;
    JsonTree& operator=(JsonTree&&) noexcept;
    JsonTree(const JsonTree& other);
    JsonTree& operator=(const JsonTree& other);
    ~JsonTree();

    /// Parses `text` into a tree; fails with simdjson's reason on malformed text.
    /// Needs no engine state (fuzzable entry point).
    [[nodiscard]] static Result<JsonTree> Parse(std::string_view text);

    [[nodiscard]] Value& Root() { return doc_; }
    [[nodiscard]] const Value& Root() const { return doc_; }
    [[nodiscard]] Allocator& GetAllocator() { return doc_.GetAllocator(); }

    /// Compact JSON text of the whole tree; see Write for the failure case.
    [[nodiscard]] std::string ToString() const;
    /// Compact JSON text of `value`. A number that JSON cannot hold (NaN, infinity) makes the
    /// write fail: the error is logged and the result is empty rather than half a document.
    [[nodiscard]] static std::string Write(const Value& value);
    /// As Write, reporting failure as false instead of logging it.
    [[nodiscard]] static bool TryWrite(const Value& value, std::string& out);
    /// `value` as text: a string as it stands, null as empty, anything else as its JSON text.
    [[nodiscard]] static std::string Text(const Value& value);

private:
    rapidjson::Document doc_;
};

}  // namespace eng::json
