// The mutable JSON tree: simdjson parse converted into RapidJSON, RapidJSON writer.
#include "engine/json/JsonTree.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include "engine/core/Log.h"
#include "engine/core/Result.h"

namespace eng::json {
namespace {

// simdjson bounds the nesting depth while parsing, so this recursion is bounded too.
void Convert(simdjson::dom::element in, JsonTree::Value& out, JsonTree::Allocator& alloc) {
    switch (in.type()) {
        // The array is set up before its elements are read, so if the getter reports an error the
        // result stays an empty array.
        case simdjson::dom::element_type::ARRAY: {
            out.SetArray();
            simdjson::dom::array array;
            if (in.get_array().get(array)) {
                break;
            }
            for (simdjson::dom::element child : array) {
                JsonTree::Value v;
                Convert(child, v, alloc);
                // PushBack moves the element, leaving `v` null, so a finished subtree is handed
                // over without a second copy.
                out.PushBack(v, alloc);
            }
            break;
        }
        case simdjson::dom::element_type::OBJECT: {
            out.SetObject();
            simdjson::dom::object object;
            if (in.get_object().get(object)) {
                break;
            }
            for (simdjson::dom::key_value_pair field : object) {
                // The name is copied into the tree's allocator because simdjson's strings live in
                // parser buffers that the next parse on this thread overwrites. Passing the length
                // keeps names with an embedded zero character whole.
                JsonTree::Value key(field.key.data(), static_cast<rapidjson::SizeType>(field.key.size()), alloc);
                JsonTree::Value v;
                Convert(field.value, v, alloc);
                // AddMember does not look for an equal name, so {"a":1,"a":2} becomes two members
                // in document order.
                out.AddMember(key, v, alloc);
            }
            break;
        }
        case simdjson::dom::element_type::INT64: {
            int64_t v = 0;
            if (in.get_int64().get(v)) {
                break;
            }
            out.SetInt64(v);
            break;
        }
        // simdjson reports this type only for integers too large for int64_t, such as
        // 9223372036854775808; a smaller positive number such as 5 takes the INT64 case.
        case simdjson::dom::element_type::UINT64: {
            uint64_t v = 0;
            if (in.get_uint64().get(v)) {
                break;
            }
            out.SetUint64(v);
            break;
        }
        case simdjson::dom::element_type::DOUBLE: {
            double v = 0;
            if (in.get_double().get(v)) {
                break;
            }
            out.SetDouble(v);
            break;
        }
        case simdjson::dom::element_type::STRING: {
            std::string_view s;
            if (in.get_string().get(s)) {
                break;
            }
            out.SetString(s.data(), static_cast<rapidjson::SizeType>(s.size()), alloc);
            break;
        }
        case simdjson::dom::element_type::BOOL: {
            bool v = false;
            if (in.get_bool().get(v)) {
                break;
            }
            out.SetBool(v);
            break;
        }
        case simdjson::dom::element_type::NULL_VALUE:
            out.SetNull();
            break;
    }
}

}  // namespace

JsonTree::JsonTree() = default;
JsonTree::JsonTree(JsonTree&&) noexcept = default;
JsonTree& JsonTree::operator=(JsonTree&&) noexcept = default;
JsonTree::~JsonTree() = default;

// A deep copy into this document's own allocator, so neither tree depends on the other's lifetime.
JsonTree::JsonTree(const JsonTree& other) { doc_.CopyFrom(other.doc_, doc_.GetAllocator()); }

JsonTree& JsonTree::operator=(const JsonTree& other) {
    if (this != &other) {
        // A RapidJSON pool allocator gives memory back only when it is destroyed. Copying into a
        // new document and swapping lets the old tree's pool go with `fresh`, where copying
        // straight into `doc_` would grow it with each assignment.
        rapidjson::Document fresh;
        fresh.CopyFrom(other.doc_, fresh.GetAllocator());
        doc_.Swap(fresh);
    }
    return *this;
}

Result<JsonTree> JsonTree::Parse(std::string_view text) {
    // One parser per thread keeps its buffers between parses.
    thread_local simdjson::dom::parser parser;
    // simdjson may read a little past the end of its input, so the text is copied into a buffer
    // with the padding it requires.
    simdjson::padded_string padded(text);
    simdjson::dom::element root;
    if (auto err = parser.parse(padded).get(root); err) {
        return Fail(std::string(simdjson::error_message(err)));
    }
    JsonTree tree;
    // `root` points into the thread's parser, so the whole tree is converted before returning.
    Convert(root, tree.doc_, tree.doc_.GetAllocator());
    return tree;
}

std::string JsonTree::ToString() const { return Write(doc_); }

bool JsonTree::TryWrite(const Value& value, std::string& out) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // With its default flags the writer refuses NaN and infinity; `out` is then emptied rather
    // than given partial text.
    if (!value.Accept(writer)) {
        out.clear();
        return false;
    }
    out.assign(buffer.GetString(), buffer.GetSize());
    return true;
}

// An empty result means failure, since even an empty JSON string is written as two quote
// characters.
std::string JsonTree::Write(const Value& value) {
    std::string out;
    if (!TryWrite(value, out)) {
        Logger::Write(LogType::Error, "JSON write failed: a number is not finite");
    }
    return out;
}

// A string comes back without quotes or escapes, while other values come back as JSON: "a" gives
// a, [1,2] gives [1,2]. Null and the empty string both give empty text.
std::string JsonTree::Text(const Value& value) {
    if (value.IsString()) {
        return std::string(value.GetString(), value.GetStringLength());
    }
    if (value.IsNull()) {
        return {};
    }
    return Write(value);
}

}  // namespace eng::json
