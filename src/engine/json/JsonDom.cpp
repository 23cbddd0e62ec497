// The read-only document view over simdjson's DOM.
#include "engine/json/JsonDom.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include <simdjson.h>

#include "engine/core/Result.h"

namespace eng::json {

// Carries simdjson's DOM through a header that does not include it: each value holds the parser's
// element as plain bytes, packed and unpacked here by memcpy. Elements and their strings point
// into buffers owned by the document's parser, so they are usable only while the document lives.
// Parse takes over the thread's spare parser or makes one, and the end of the document's Impl
// offers it back. Member walks keep iterators as bytes in the same way, and need a successful
// BeginMembers before the first NextMember.
struct JsonDomAccess {
    static_assert(sizeof(simdjson::dom::element) <= sizeof(JsonDomValue::raw_));
    static_assert(std::is_trivially_copyable_v<simdjson::dom::element>);

    static JsonDomValue Make(simdjson::dom::element element) {
        JsonDomValue value;
        std::memcpy(value.raw_, &element, sizeof element);
        value.exists_ = true;
        return value;
    }
    static simdjson::dom::element Get(const JsonDomValue& value) {
        simdjson::dom::element element;
        std::memcpy(&element, value.raw_, sizeof element);
        return element;
    }
};

namespace {

using Access = JsonDomAccess;

// The spare parser of this thread, handed back when a document goes.
std::unique_ptr<simdjson::dom::parser>& Spare() {
    thread_local std::unique_ptr<simdjson::dom::parser> spare;
    return spare;
}

}  // namespace

struct JsonDom::Impl {
    std::unique_ptr<simdjson::dom::parser> parser;
    simdjson::dom::element root;

    // Runs before the members are destroyed, so the parser can still be moved out. With two
    // documents alive on a thread, the first to go fills the slot and the second frees its own
    // parser.
    ~Impl() {
        if (parser && !Spare()) {
            Spare() = std::move(parser);
        }
    }
};

bool JsonDomValue::IsObject() const { return exists_ && Access::Get(*this).is_object(); }

bool JsonDomValue::IsArray() const { return exists_ && Access::Get(*this).is_array(); }

std::optional<int64_t> JsonDomValue::Int64() const {
    int64_t v = 0;
    // The exists_ test must come first, since the bytes of a missing value hold no element to
    // unpack. The other readers keep the same order.
    if (!exists_ || Access::Get(*this).get_int64().get(v)) {
        return std::nullopt;
    }
    return v;
}

bool JsonDomValue::ReadInt64(int64_t& out) const {
    int64_t v = 0;
    if (!exists_ || Access::Get(*this).get_int64().get(v)) {
        return false;
    }
    out = v;
    return true;
}

std::optional<bool> JsonDomValue::Bool() const {
    bool v = false;
    if (!exists_ || Access::Get(*this).get_bool().get(v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<std::string_view> JsonDomValue::Text() const {
    std::string_view v;
    if (!exists_ || Access::Get(*this).get_string().get(v)) {
        return std::nullopt;
    }
    return v;
}

JsonDomValue JsonDomValue::Member(std::string_view name) const {
    simdjson::dom::object object;
    if (!exists_ || Access::Get(*this).get_object().get(object)) {
        return {};
    }
    simdjson::dom::element found;
    // An unknown name is an error code here and becomes no value, whereas a member holding null is
    // found and Exists() is true for it.
    if (object.at_key(name).get(found)) {
        return {};
    }
    return Access::Make(found);
}

size_t JsonDomValue::MemberCount() const {
    simdjson::dom::object object;
    if (!exists_ || Access::Get(*this).get_object().get(object)) {
        return 0;
    }
    return object.size();
}

namespace {

using MemberIterator = simdjson::dom::object::iterator;
static_assert(sizeof(MemberIterator) <= 16);
static_assert(std::is_trivially_copyable_v<MemberIterator>);

MemberIterator Load(const unsigned char* raw) {
    MemberIterator it;
    std::memcpy(&it, raw, sizeof it);
    return it;
}

void Store(unsigned char* raw, const MemberIterator& it) { std::memcpy(raw, &it, sizeof it); }

}  // namespace

bool JsonDomValue::BeginMembers(MemberWalk& walk) const {
    simdjson::dom::object object;
    if (!exists_ || Access::Get(*this).get_object().get(object)) {
        return false;
    }
    Store(walk.at, object.begin());
    Store(walk.end, object.end());
    return true;
}

bool JsonDomValue::NextMember(MemberWalk& walk, std::string_view& name, JsonDomValue& value) {
    MemberIterator at = Load(walk.at);
    // For an empty object both ends are equal at once, so name and value stay untouched.
    if (at == Load(walk.end)) {
        return false;
    }
    name = at.key();
    value = Access::Make(at.value());
    ++at;
    // The advanced position is saved before the visitor runs, and each nested walk has its own
    // state.
    Store(walk.at, at);
    return true;
}

// Defaulted here rather than in the header because unique_ptr needs the complete Impl to destroy
// it.
JsonDom::JsonDom() = default;
JsonDom::JsonDom(JsonDom&&) noexcept = default;
JsonDom& JsonDom::operator=(JsonDom&&) noexcept = default;
JsonDom::~JsonDom() = default;

Result<JsonDom> JsonDom::Parse(std::string_view text) {
    auto impl = std::make_unique<Impl>();
    // Moving empties the slot, so a second document parsed while this one lives gets its own
    // parser.
    impl->parser = Spare() ? std::move(Spare()) : std::make_unique<simdjson::dom::parser>();
    // The text is copied into the parser's own padded buffer, so it need not outlive the document.
    if (auto err = impl->parser->parse(text.data(), text.size(), true).get(impl->root); err) {
        // Leaving here destroys impl, whose destructor returns the parser to the slot even after
        // malformed text.
        return Fail(std::string(simdjson::error_message(err)));
    }
    JsonDom dom;
    dom.impl_ = std::move(impl);
    return dom;
}

JsonDomValue JsonDom::Root() const { return impl_ ? Access::Make(impl_->root) : JsonDomValue{}; }

}  // namespace eng::json
