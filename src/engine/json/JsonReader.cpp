// Reading side of the record mapper: walks the simdjson DOM once per object and fills fields through their tables.
#include <simdjson.h>

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/json/RecordMapper.h"

namespace eng::json {
namespace {

static_assert(kReadPadding >= simdjson::SIMDJSON_PADDING, "the mapper's padding must cover simdjson's read-ahead");

using simdjson::dom::element;
using simdjson::dom::element_type;

/// One step of the member path reported with a mapping failure.
struct PathStep {
    std::string_view field;  ///< a field name (from the schema), or empty for an element
    size_t index = 0;        ///< list index when `field` is empty and `isIndex`
    bool isIndex = false;    ///< a list element
};

// Equality of two names without a call into the library's memcmp: member names are short,
// so two overlapping word loads cover most of them.
inline bool SameName(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) {
        return false;
    }
    const char* x = a.data();
    const char* y = b.data();
    auto load8 = [](const char* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    };
    auto load4 = [](const char* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    };
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            if (load8(x + i) != load8(y + i)) {
                return false;
            }
        }
        return load8(x + n - 8) == load8(y + n - 8);
    }
    if (n >= 4) {
        return load4(x) == load4(y) && load4(x + n - 4) == load4(y + n - 4);
    }
    for (size_t i = 0; i < n; ++i) {
        if (x[i] != y[i]) {
            return false;
        }
    }
    return true;
}

template <class T>
void Store(void* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// Integers in [lo, hi] only: a JSON number with a fraction or exponent is not an integer.
template <class T>
bool ReadInteger(element e, void* p) {
    if (e.type() == element_type::INT64) {
        const int64_t v = e.get_int64().value_unsafe();
        if constexpr (std::is_signed_v<T>) {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                return false;
            }
        } else {
            if (v < 0 || static_cast<uint64_t>(v) > std::numeric_limits<T>::max()) {
                return false;
            }
        }
        Store(p, static_cast<T>(v));
        return true;
    }
    if (e.type() == element_type::UINT64) {
        const uint64_t v = e.get_uint64().value_unsafe();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            return false;
        }
        Store(p, static_cast<T>(v));
        return true;
    }
    return false;
}

bool ReadNumber(element e, double& out) {
    switch (e.type()) {
        case element_type::INT64: out = static_cast<double>(e.get_int64().value_unsafe()); return true;
        case element_type::UINT64: out = static_cast<double>(e.get_uint64().value_unsafe()); return true;
        case element_type::DOUBLE: out = e.get_double().value_unsafe(); return true;
        default: return false;
    }
}

// Parses a map member name as a decimal integer key of `kind` into `key` (its bytes).
bool ParseIntegerKey(std::string_view name, Kind kind, void* key) {
    const char* first = name.data();
    const char* last = name.data() + name.size();
    auto parse = [&](auto& v) {
        auto [ptr, ec] = std::from_chars(first, last, v);
        return ec == std::errc() && ptr == last && !name.empty();
    };
    switch (kind) {
        case Kind::Int8: { int8_t v; if (!parse(v)) return false; Store(key, v); return true; }
        case Kind::UInt8: { uint8_t v; if (!parse(v)) return false; Store(key, v); return true; }
        case Kind::Int16: { int16_t v; if (!parse(v)) return false; Store(key, v); return true; }
        case Kind::UInt16: { uint16_t v; if (!parse(v)) return false; Store(key, v); return true; }
        case Kind::Int32: { int32_t v; if (!parse(v)) return false; Store(key, v); return true; }
        case Kind::UInt32: { uint32_t v; if (!parse(v)) return false; Store(key, v); return true; }
        case Kind::Int64: { int64_t v; if (!parse(v)) return false; Store(key, v); return true; }
        case Kind::UInt64: { uint64_t v; if (!parse(v)) return false; Store(key, v); return true; }
        default: return false;
    }
}

class Reader {
public:
    /// Fills the record at `obj` from the JSON object `e`.
    bool Object(const RecordInfo& info, char* obj, element e) {
        simdjson::dom::object members;
        if (e.get_object().get(members) != simdjson::SUCCESS) {
            reason_ = "expected an object";
            return false;
        }
        // Which fields an exactly named member has filled: a member that matches only when
        // letter case is ignored never overrides one of those, whatever the member order.
        constexpr size_t kInline = 256;
        uint8_t inlineExact[kInline];
        std::vector<uint8_t> heapExact;
        uint8_t* exactSet = inlineExact;
        if (info.fieldCount > kInline) {
            heapExact.assign(info.fieldCount, 0);
            exactSet = heapExact.data();
        } else {
            std::memset(inlineExact, 0, info.fieldCount);
        }
        // Writers usually emit members in declaration order: try the field after the last one
        // matched before hashing the name.
        uint32_t guess = 0;
        for (simdjson::dom::key_value_pair kv : members) {
            bool exact = false;
            const FieldInfo* f = nullptr;
            if (guess < info.fieldCount && SameName(info.fields[guess].name, kv.key)) {
                f = &info.fields[guess];
                exact = true;
            } else {
                f = info.Find(kv.key, exact);
                if (!f) {
                    continue;
                }
            }
            const size_t i = info.IndexOf(f);
            guess = static_cast<uint32_t>(i + 1);
            if (exact) {
                exactSet[i] = 1;
            } else if (exactSet[i]) {
                continue;
            }
            if (!Value(*f->type, obj + f->offset, kv.value)) {
                path_.push_back({f->name});
                return false;
            }
        }
        return true;
    }

    /// Fills one value of type `t` at `p` from `e`.
    bool Value(const TypeDesc& t, void* p, element e) {
        switch (t.kind) {
            case Kind::Bool: {
                if (e.type() != element_type::BOOL) {
                    return Fail("expected true or false");
                }
                Store(p, e.get_bool().value_unsafe());
                return true;
            }
            case Kind::Int8: return ReadInteger<int8_t>(e, p) || FailInteger(e);
            case Kind::UInt8: return ReadInteger<uint8_t>(e, p) || FailInteger(e);
            case Kind::Int16: return ReadInteger<int16_t>(e, p) || FailInteger(e);
            case Kind::UInt16: return ReadInteger<uint16_t>(e, p) || FailInteger(e);
            case Kind::Int32: return ReadInteger<int32_t>(e, p) || FailInteger(e);
            case Kind::UInt32: return ReadInteger<uint32_t>(e, p) || FailInteger(e);
            case Kind::Int64: return ReadInteger<int64_t>(e, p) || FailInteger(e);
            case Kind::UInt64: return ReadInteger<uint64_t>(e, p) || FailInteger(e);
            case Kind::Float: {
                double d;
                if (!ReadNumber(e, d)) {
                    return Fail("expected a number");
                }
                // Out-of-range narrowing is undefined in C++; .NET gives an infinity.
                float f = d > FLT_MAX ? std::numeric_limits<float>::infinity()
                          : d < -FLT_MAX ? -std::numeric_limits<float>::infinity()
                                         : static_cast<float>(d);
                Store(p, f);
                return true;
            }
            case Kind::Double: {
                double d;
                if (!ReadNumber(e, d)) {
                    return Fail("expected a number");
                }
                Store(p, d);
                return true;
            }
            case Kind::String: {
                auto* s = static_cast<std::string*>(p);
                if (e.type() == element_type::NULL_VALUE) {
                    s->clear();
                    return true;
                }
                std::string_view v;
                if (e.get_string().get(v) != simdjson::SUCCESS) {
                    return Fail("expected a text");
                }
                s->assign(v.data(), v.size());
                return true;
            }
            case Kind::List:
            case Kind::BoolList: return List(t, p, e);
            case Kind::Map: return Map(t, p, e);
            case Kind::Record: {
                if (e.type() == element_type::NULL_VALUE) {
                    t.clear(p);
                    return true;
                }
                if (e.type() != element_type::OBJECT) {
                    return Fail("expected an object");
                }
                // A member always gets a fresh object from the constructor, then the JSON.
                void* obj = t.append(p);
                return Object(t.record(), static_cast<char*>(obj), e);
            }
        }
        return Fail("unsupported member type");
    }

    /// The reason of the last failure with its member path, outermost first.
    [[nodiscard]] std::string Describe(std::string_view record) const {
        std::string out(record);
        if (!path_.empty()) {
            out += ": ";
            bool first = true;
            for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
                if (it->isIndex) {
                    out += '[';
                    out += std::to_string(it->index);
                    out += ']';
                } else if (it->field.empty()) {
                    out += "{}";
                } else {
                    if (!first) {
                        out += '.';
                    }
                    out += it->field;
                }
                first = false;
            }
        }
        out += ": ";
        out += reason_;
        return out;
    }

    void SetReason(std::string reason) { reason_ = std::move(reason); }

private:
    bool Fail(const char* why) {
        reason_ = why;
        return false;
    }
    bool FailInteger(element e) {
        const bool integer = e.type() == element_type::INT64 || e.type() == element_type::UINT64;
        return Fail(integer ? "integer out of range" : "expected an integer");
    }

    bool List(const TypeDesc& t, void* p, element e) {
        if (e.type() == element_type::NULL_VALUE) {
            t.clear(p);
            return true;
        }
        simdjson::dom::array items;
        if (e.get_array().get(items) != simdjson::SUCCESS) {
            return Fail("expected an array");
        }
        t.clear(p);
        t.reserve(p, items.size());
        size_t index = 0;
        for (element item : items) {
            if (t.kind == Kind::BoolList) {
                if (item.type() != element_type::BOOL) {
                    path_.push_back({{}, index, true});
                    return Fail("expected true or false");
                }
                t.pushBool(p, item.get_bool().value_unsafe());
            } else if (!Value(*t.elem, t.append(p), item)) {
                path_.push_back({{}, index, true});
                return false;
            }
            ++index;
        }
        return true;
    }

    bool Map(const TypeDesc& t, void* p, element e) {
        if (e.type() == element_type::NULL_VALUE) {
            t.clear(p);
            return true;
        }
        simdjson::dom::object members;
        if (e.get_object().get(members) != simdjson::SUCCESS) {
            return Fail("expected an object");
        }
        t.clear(p);
        t.reserve(p, members.size());
        for (simdjson::dom::key_value_pair kv : members) {
            void* value = nullptr;
            if (t.key->kind == Kind::String) {
                const std::string key(kv.key);
                value = t.slot(p, &key);
            } else {
                alignas(8) unsigned char key[8];
                if (!ParseIntegerKey(kv.key, t.key->kind, key)) {
                    path_.push_back({});
                    return Fail("map key is not a decimal integer in range");
                }
                value = t.slot(p, key);
            }
            // A repeated key lands on the earlier entry, which keeps its position.
            if (!Value(*t.elem, value, kv.value)) {
                path_.push_back({});
                return false;
            }
        }
        return true;
    }

    std::string reason_;           ///< why the mapping failed
    std::vector<PathStep> path_;   ///< innermost step first
};

simdjson::dom::parser& Parser() {
    // One parser per thread: its buffers grow to the largest document and are reused.
    thread_local simdjson::dom::parser parser;
    return parser;
}

bool Read(std::string_view text, bool padded, const RecordInfo& info, void* record, std::string* error) {
    element root;
    const auto code = Parser().parse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), !padded).get(root);
    Reader reader;
    if (code != simdjson::SUCCESS) {
        if (error) {
            reader.SetReason(std::string("malformed JSON (") + simdjson::error_message(code) + ")");
            *error = reader.Describe(info.name);
        }
        return false;
    }
    if (!reader.Object(info, static_cast<char*>(record), root)) {
        if (error) {
            *error = reader.Describe(info.name);
        }
        return false;
    }
    return true;
}

}  // namespace

bool ReadRecord(std::string_view text, const RecordInfo& info, void* record, std::string* error) {
    return Read(text, false, info, record, error);
}

bool ReadRecordPadded(std::string_view text, const RecordInfo& info, void* record, std::string* error) {
    return Read(text, true, info, record, error);
}

}  // namespace eng::json
