// Reading side of the record mapper: simdjson parses the text into its tape, then one pass over the tape fills the records through their tables.
#include <simdjson.h>

#include <charconv>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/json/NumberNarrowing.h"
#include "engine/json/RecordMapper.h"

namespace eng::json {
namespace {

static_assert(kReadPadding >= simdjson::SIMDJSON_PADDING, "the mapper's padding must cover simdjson's read-ahead");

// ---- the tape -----------------------------------------------------------------------------------
// simdjson's DOM parser leaves the document as a tape of 64-bit words (its documented tape
// format): the top byte of a word is the value's type and the low 56 bits its payload. A number
// takes a second word holding its value; an object or array start holds the index just past its
// matching end and, in bits 32-55, its element count (saturated at 2^24 - 1); a text holds the
// offset of its length (32 bits) and bytes in the document's string buffer. Reading the tape
// directly lets one load of a word serve both the value and the step to the next one.

constexpr uint64_t kPayloadMask = (uint64_t{1} << 56) - 1;
constexpr size_t kSaturatedCount = 0xFFFFFF;

enum Tag : uint8_t {
    kTagObject = '{',
    kTagArray = '[',
    kTagString = '"',
    kTagInt64 = 'l',
    kTagUInt64 = 'u',
    kTagDouble = 'd',
    kTagTrue = 't',
    kTagFalse = 'f',
    kTagNull = 'n',
};

inline uint8_t TagOf(uint64_t word) { return static_cast<uint8_t>(word >> 56); }

/// Index of the word after the value whose first word is `word` at `i`.
inline size_t After(size_t i, uint64_t word) {
    switch (TagOf(word)) {
        case kTagObject:
        case kTagArray: return static_cast<uint32_t>(word);
        case kTagInt64:
        case kTagUInt64:
        case kTagDouble: return i + 2;
        default: return i + 1;
    }
}

inline bool IsInteger(uint64_t word) { return TagOf(word) == kTagInt64 || TagOf(word) == kTagUInt64; }

/// One step of the member path reported with a mapping failure.
struct PathStep {
    std::string_view field;  ///< a field name (from the schema), or empty for an element
    size_t index = 0;        ///< list index when `field` is empty and `isIndex`
    bool isIndex = false;    ///< a list element
};

// Equality of a schema name and a member name of the same length without a call into the
// library's memcmp: member names are short, so two overlapping loads cover most of them.
inline bool SameName(const char* x, const char* y, size_t n) {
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
    auto load2 = [](const char* p) {
        uint16_t v;
        std::memcpy(&v, p, 2);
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
    if (n >= 2) {
        return load2(x) == load2(y) && x[n - 1] == y[n - 1];
    }
    return n == 0 || x[0] == y[0];
}

template <class T>
void Store(void* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// Integers in T's range only: a JSON number with a fraction or exponent is not an integer.
// `word` is the number's tag word and `value` the word after it.
template <class T>
inline bool ReadInteger(uint64_t word, uint64_t value, void* p) {
    if (TagOf(word) == kTagInt64) {
        const auto v = static_cast<int64_t>(value);
        if (!std::in_range<T>(v)) {
            return false;
        }
        Store(p, static_cast<T>(v));
        return true;
    }
    if (TagOf(word) == kTagUInt64) {
        // simdjson keeps a number as unsigned only when it does not fit an int64.
        if (!std::in_range<T>(value)) {
            return false;
        }
        Store(p, static_cast<T>(value));
        return true;
    }
    return false;
}

inline bool ReadNumber(uint64_t word, uint64_t value, double& out) {
    switch (TagOf(word)) {
        case kTagInt64: out = static_cast<double>(static_cast<int64_t>(value)); return true;
        case kTagUInt64: out = static_cast<double>(value); return true;
        case kTagDouble: std::memcpy(&out, &value, sizeof out); return true;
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
    explicit Reader(const simdjson::dom::document& doc)
        : tape_(doc.tape.get()), strings_(reinterpret_cast<const char*>(doc.string_buf.get())) {}

    /// Fills the record at `obj` from the document's root value, which must be an object.
    bool Root(const RecordInfo& info, char* obj) {
        // Word 0 is the root marker; the root value starts at word 1.
        const uint64_t word = tape_[1];
        if (TagOf(word) != kTagObject) {
            return Fail("expected an object");
        }
        return Object(info, obj, 1, word);
    }

    /// The reason of the last failure with its member path, outermost first.
    [[nodiscard]] std::string Describe(std::string_view record) const { return DescribeFailure(record, path_, reason_); }

    /// The same text for a failure before any value was read.
    static std::string Describe(std::string_view record, std::string_view reason) {
        return DescribeFailure(record, {}, reason);
    }

private:
    static std::string DescribeFailure(std::string_view record, const std::vector<PathStep>& path,
                                       std::string_view reason) {
        std::string out(record);
        if (!path.empty()) {
            out += ": ";
            bool first = true;
            for (auto it = path.rbegin(); it != path.rend(); ++it) {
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
        out += reason;
        return out;
    }

    /// The text whose tag word is `word`.
    [[nodiscard]] std::string_view Text(uint64_t word) const {
        const char* at = strings_ + (word & kPayloadMask);
        uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {at + sizeof length, length};
    }

    /// Fills the record at `obj` from the object starting at word `i` (`word` = tape_[i]).
    bool Object(const RecordInfo& info, char* obj, size_t i, uint64_t word) {
        const FieldInfo* const fields = info.fields;
        const uint32_t count = info.fieldCount;
        // Members are key, value pairs up to the closing word just before `end`.
        const size_t end = static_cast<uint32_t>(word) - 1;
        // Writers usually emit members in declaration order: try the field after the last one
        // matched before hashing the name.
        uint32_t guess = 0;
        for (size_t k = i + 1; k < end;) {
            const size_t at = k;
            const std::string_view key = Text(tape_[k]);
            const size_t v = k + 1;
            const uint64_t valueWord = tape_[v];
            k = After(v, valueWord);
            const FieldInfo* f;
            if (guess < count && fields[guess].name.size() == key.size() &&
                SameName(fields[guess].name.data(), key.data(), key.size())) {
                f = &fields[guess];
            } else {
                bool exact = true;
                f = info.Find(key, exact);
                if (!f) {
                    continue;  // unknown member
                }
                // A member that matches only when letter case is ignored never overrides one
                // of exactly the field's name, whatever the member order: a later exact one
                // overwrites it anyway, an earlier one is looked for here (rare, so no
                // bookkeeping on the common path).
                if (!exact && HasExactMember(i + 1, at, f->name)) {
                    continue;
                }
            }
            guess = static_cast<uint32_t>(info.IndexOf(f)) + 1;
            if (!Value(*f->type, obj + f->offset, v, valueWord)) {
                path_.push_back({f->name});
                return false;
            }
        }
        return true;
    }

    /// True when one of the members between words `from` and `to` is named exactly `name`.
    [[nodiscard]] bool HasExactMember(size_t from, size_t to, std::string_view name) const {
        for (size_t k = from; k < to; k = After(k + 1, tape_[k + 1])) {
            if (Text(tape_[k]) == name) {
                return true;
            }
        }
        return false;
    }

    /// Fills one value of type `t` at `p` from the value at word `i` (`word` = tape_[i]).
    /// Scalars and texts are read here, inline in the member and element loops; containers
    /// and records go out of line.
    [[gnu::always_inline]] inline bool Value(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        switch (t.kind) {
            case Kind::Bool: {
                if (TagOf(word) != kTagTrue && TagOf(word) != kTagFalse) {
                    return Fail("expected true or false");
                }
                Store(p, TagOf(word) == kTagTrue);
                return true;
            }
            case Kind::Int8: return ReadInteger<int8_t>(word, tape_[i + 1], p) || FailInteger(word);
            case Kind::UInt8: return ReadInteger<uint8_t>(word, tape_[i + 1], p) || FailInteger(word);
            case Kind::Int16: return ReadInteger<int16_t>(word, tape_[i + 1], p) || FailInteger(word);
            case Kind::UInt16: return ReadInteger<uint16_t>(word, tape_[i + 1], p) || FailInteger(word);
            case Kind::Int32: return ReadInteger<int32_t>(word, tape_[i + 1], p) || FailInteger(word);
            case Kind::UInt32: return ReadInteger<uint32_t>(word, tape_[i + 1], p) || FailInteger(word);
            case Kind::Int64: return ReadInteger<int64_t>(word, tape_[i + 1], p) || FailInteger(word);
            case Kind::UInt64: return ReadInteger<uint64_t>(word, tape_[i + 1], p) || FailInteger(word);
            case Kind::Float: {
                double d;
                if (!ReadNumber(word, tape_[i + 1], d)) {
                    return Fail("expected a number");
                }
                Store(p, detail::NarrowFloat(d));
                return true;
            }
            case Kind::Double: {
                double d;
                if (!ReadNumber(word, tape_[i + 1], d)) {
                    return Fail("expected a number");
                }
                Store(p, d);
                return true;
            }
            case Kind::String: {
                auto* s = static_cast<std::string*>(p);
                if (TagOf(word) == kTagString) {
                    // Into the string's own storage: a text that fits keeps its buffer.
                    const std::string_view v = Text(word);
                    s->assign(v.data(), v.size());
                    return true;
                }
                if (TagOf(word) == kTagNull) {
                    s->clear();
                    return true;
                }
                return Fail("expected a text");
            }
            case Kind::List:
            case Kind::BoolList:
            case Kind::Map:
            case Kind::Record: return Composite(t, p, i, word);
        }
        return Fail("unsupported member type");
    }

    [[gnu::noinline]] bool Composite(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        switch (t.kind) {
            case Kind::List: return List(t, p, i, word);
            case Kind::BoolList: return BoolList(t, p, i, word);
            case Kind::Map: return Map(t, p, i, word);
            case Kind::Record: {
                if (TagOf(word) == kTagNull) {
                    t.clear(p);
                    return true;
                }
                if (TagOf(word) != kTagObject) {
                    return Fail("expected an object");
                }
                // A member always gets a fresh object from the constructor, then the JSON.
                return Object(t.record(), static_cast<char*>(t.append(p)), i, word);
            }
            default: return Fail("unsupported member type");
        }
    }

    bool Fail(const char* why) {
        reason_ = why;
        return false;
    }
    bool FailInteger(uint64_t word) { return Fail(IsInteger(word) ? "integer out of range" : "expected an integer"); }
    bool FailAt(size_t index) {
        path_.push_back({{}, index, true});
        return false;
    }

    /// Number of elements of the array starting at word `i`.
    [[nodiscard]] size_t ArraySize(size_t i, uint64_t word) const {
        size_t n = (word >> 32) & kSaturatedCount;
        if (n == kSaturatedCount) {
            // Only the count of a longer array is cut off: count its elements.
            n = 0;
            for (size_t k = i + 1, end = static_cast<uint32_t>(word) - 1; k < end; k = After(k, tape_[k])) {
                ++n;
            }
        }
        return n;
    }

    // A list is sized once from the array and its elements are filled in place, with one loop
    // per element form so that a list of numbers or records never dispatches per element.
    bool List(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        if (TagOf(word) == kTagNull) {
            t.clear(p);
            return true;
        }
        if (TagOf(word) != kTagArray) {
            return Fail("expected an array");
        }
        char* data = static_cast<char*>(t.resize(p, ArraySize(i, word)));
        const size_t end = static_cast<uint32_t>(word) - 1;
        const TypeDesc& et = *t.elem;
        switch (et.kind) {
            case Kind::Int8: return Integers<int8_t>(data, i + 1, end);
            case Kind::UInt8: return Integers<uint8_t>(data, i + 1, end);
            case Kind::Int16: return Integers<int16_t>(data, i + 1, end);
            case Kind::UInt16: return Integers<uint16_t>(data, i + 1, end);
            case Kind::Int32: return Integers<int32_t>(data, i + 1, end);
            case Kind::UInt32: return Integers<uint32_t>(data, i + 1, end);
            case Kind::Int64: return Integers<int64_t>(data, i + 1, end);
            case Kind::UInt64: return Integers<uint64_t>(data, i + 1, end);
            case Kind::Float: {
                size_t index = 0;
                for (size_t k = i + 1; k < end; ++index) {
                    const uint64_t w = tape_[k];
                    double d;
                    if (!ReadNumber(w, tape_[k + 1], d)) {
                        Fail("expected a number");
                        return FailAt(index);
                    }
                    Store(data + index * sizeof(float), detail::NarrowFloat(d));
                    k = After(k, w);
                }
                return true;
            }
            case Kind::Record: {
                // Elements start null; a JSON null leaves one so.
                const RecordInfo& info = et.record();
                size_t index = 0;
                for (size_t k = i + 1; k < end; ++index) {
                    const uint64_t w = tape_[k];
                    if (TagOf(w) == kTagObject) {
                        if (!Object(info, static_cast<char*>(et.append(data + index * t.stride)), k, w)) {
                            return FailAt(index);
                        }
                    } else if (TagOf(w) != kTagNull) {
                        Fail("expected an object");
                        return FailAt(index);
                    }
                    k = After(k, w);
                }
                return true;
            }
            default: {
                size_t index = 0;
                for (size_t k = i + 1; k < end; ++index) {
                    const uint64_t w = tape_[k];
                    if (!Value(et, data + index * t.stride, k, w)) {
                        return FailAt(index);
                    }
                    k = After(k, w);
                }
                return true;
            }
        }
    }

    template <class T>
    bool Integers(char* data, size_t k, size_t end) {
        for (size_t index = 0; k < end; ++index) {
            const uint64_t w = tape_[k];
            if (!ReadInteger<T>(w, tape_[k + 1], data + index * sizeof(T))) {
                FailInteger(w);
                return FailAt(index);
            }
            k = After(k, w);
        }
        return true;
    }

    bool BoolList(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        if (TagOf(word) == kTagNull) {
            t.clear(p);
            return true;
        }
        if (TagOf(word) != kTagArray) {
            return Fail("expected an array");
        }
        t.clear(p);
        t.reserve(p, ArraySize(i, word));
        const size_t end = static_cast<uint32_t>(word) - 1;
        size_t index = 0;
        for (size_t k = i + 1; k < end; ++index) {
            const uint64_t w = tape_[k];
            if (TagOf(w) != kTagTrue && TagOf(w) != kTagFalse) {
                Fail("expected true or false");
                return FailAt(index);
            }
            t.pushBool(p, TagOf(w) == kTagTrue);
            k = After(k, w);
        }
        return true;
    }

    bool Map(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        if (TagOf(word) == kTagNull) {
            t.clear(p);
            return true;
        }
        if (TagOf(word) != kTagObject) {
            return Fail("expected an object");
        }
        t.clear(p);
        t.reserve(p, (word >> 32) & kSaturatedCount);
        const TypeDesc& vt = *t.elem;
        const Kind keyKind = t.key->kind;
        // Maps of records (config tables by id) fill each record here, without a dispatch.
        const RecordInfo* records = vt.kind == Kind::Record ? &vt.record() : nullptr;
        const size_t end = static_cast<uint32_t>(word) - 1;
        for (size_t k = i + 1; k < end;) {
            const std::string_view name = Text(tape_[k]);
            const size_t v = k + 1;
            const uint64_t w = tape_[v];
            k = After(v, w);
            void* value = nullptr;
            if (keyKind == Kind::String) {
                value = t.slot(p, &name);
            } else {
                alignas(8) unsigned char key[8];
                if (!ParseIntegerKey(name, keyKind, key)) {
                    path_.push_back({});
                    return Fail("map key is not a decimal integer in range");
                }
                value = t.slot(p, key);
            }
            // A repeated key lands on the earlier entry, which keeps its position.
            if (records && TagOf(w) == kTagObject) {
                if (!Object(*records, static_cast<char*>(vt.append(value)), v, w)) {
                    path_.push_back({});
                    return false;
                }
            } else if (!Value(vt, value, v, w)) {
                path_.push_back({});
                return false;
            }
        }
        return true;
    }

    const uint64_t* tape_;         ///< the parsed document's tape
    const char* strings_;          ///< its string buffer
    std::string reason_;           ///< why the mapping failed
    std::vector<PathStep> path_;   ///< innermost step first
};

simdjson::dom::parser& Parser() {
    // One parser per thread: its buffers grow to the largest document and are reused.
    thread_local simdjson::dom::parser parser;
    return parser;
}

bool Read(std::string_view text, bool padded, const RecordInfo& info, void* record, std::string* error) {
    simdjson::dom::parser& parser = Parser();
    simdjson::dom::element root;
    const auto code = parser.parse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), !padded).get(root);
    if (code != simdjson::SUCCESS) {
        if (error) {
            *error = Reader::Describe(info.name, std::string("malformed JSON (") + simdjson::error_message(code) + ")");
        }
        return false;
    }
    Reader reader(parser.doc);
    if (!reader.Root(info, static_cast<char*>(record))) {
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
