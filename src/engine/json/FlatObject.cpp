// The flat object reader: one simdjson parse, each top-level member copied out with its form.
#include "engine/json/FlatObject.h"

#include <simdjson.h>

namespace eng::json {
namespace {

// Copies `in` into `out`; array elements get one more level when `elements` is set.
void Copy(simdjson::dom::element in, FlatValue& out, bool elements) {
    // Filled before the switch, so Raw answers for every form, and a nested object can be parsed
    // again from it.
    out.raw = simdjson::minify(in);
    switch (in.type()) {
        case simdjson::dom::element_type::NULL_VALUE:
            out.type = ValueType::Null;
            break;
        case simdjson::dom::element_type::BOOL:
            out.type = ValueType::Bool;
            // The unchecked read relies on the case label having just established the form; the
            // same holds for the other scalar cases.
            out.boolean = in.get_bool().value_unsafe();
            break;
        case simdjson::dom::element_type::INT64:
            out.type = ValueType::Integer;
            out.integer = in.get_int64().value_unsafe();
            // Number reads this field for both numeric types, so it is set here too. Beyond 2^53
            // it may round: 9007199254740993 becomes 9007199254740992, while the integer field
            // stays exact.
            out.number = static_cast<double>(out.integer);
            break;
        case simdjson::dom::element_type::UINT64:
            // Beyond int64: a number, like any integer the game would have to narrow.
            out.type = ValueType::Number;
            out.number = static_cast<double>(in.get_uint64().value_unsafe());
            break;
        case simdjson::dom::element_type::DOUBLE:
            out.type = ValueType::Number;
            out.number = in.get_double().value_unsafe();
            break;
        case simdjson::dom::element_type::STRING:
            out.type = ValueType::Text;
            // The parser's view points into a buffer that the next parse on this thread reuses, so
            // the text has to be copied.
            out.text = std::string(in.get_string().value_unsafe());
            break;
        case simdjson::dom::element_type::ARRAY:
            out.type = ValueType::Array;
            // Elements are copied with the flag off, which ends the recursion after one level: for
            // [[1,2],3] the first element has type Array, no elements of its own and the raw text
            // [1,2].
            if (simdjson::dom::array array; elements && in.get_array().get(array) == simdjson::SUCCESS) {
                for (simdjson::dom::element item : array) {
                    Copy(item, out.elements.emplace_back(), false);
                }
            }
            break;
        case simdjson::dom::element_type::OBJECT:
            out.type = ValueType::Object;
            break;
    }
}

}  // namespace

Result<FlatObject> FlatObject::Parse(std::string_view text) {
    // One parser per thread keeps its buffers between parses.
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    // The last argument makes simdjson copy the text into its own padded buffer, so the caller's
    // view needs no spare bytes after its end. A nonzero error code means failure.
    if (auto err = parser.parse(text.data(), text.size(), true).get(root)) {
        return Fail(std::string("not JSON: ") + simdjson::error_message(err));
    }
    simdjson::dom::object object;
    // Valid JSON with another root, such as [1], gets past the parse and is turned away here.
    if (root.get_object().get(object)) {
        return Fail(std::string("not a JSON object"));
    }
    FlatObject out;
    // Repeated names are all kept: {"a":1,"a":2} gives two members, and Find returns the one
    // holding 1.
    for (simdjson::dom::key_value_pair member : object) {
        FlatValue& v = out.members_.emplace_back();
        v.name = std::string(member.key);
        Copy(member.value, v, true);
    }
    return out;
}

const FlatValue* FlatObject::Find(std::string_view name) const {
    for (const FlatValue& v : members_) {
        if (v.name == name) {
            // Points into the member list, so it is good only while this object lives and is not
            // changed.
            return &v;
        }
    }
    return nullptr;
}

std::optional<std::string_view> FlatObject::Text(std::string_view name) const {
    const FlatValue* v = Find(name);
    return v && v->type == ValueType::Text ? std::optional<std::string_view>(v->text) : std::nullopt;
}

std::optional<int64_t> FlatObject::Integer(std::string_view name) const {
    const FlatValue* v = Find(name);
    return v && v->type == ValueType::Integer ? std::optional<int64_t>(v->integer) : std::nullopt;
}

std::optional<double> FlatObject::Number(std::string_view name) const {
    const FlatValue* v = Find(name);
    return v && (v->type == ValueType::Integer || v->type == ValueType::Number) ? std::optional<double>(v->number)
                                                                                : std::nullopt;
}

std::optional<bool> FlatObject::Bool(std::string_view name) const {
    const FlatValue* v = Find(name);
    return v && v->type == ValueType::Bool ? std::optional<bool>(v->boolean) : std::nullopt;
}

std::optional<std::string_view> FlatObject::Raw(std::string_view name) const {
    const FlatValue* v = Find(name);
    // A string keeps its quotes and escapes here, unlike in Text.
    return v ? std::optional<std::string_view>(v->raw) : std::nullopt;
}

}  // namespace eng::json
