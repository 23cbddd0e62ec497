// Writing side of the record mapper: records to compact JSON with RapidJSON's streaming writer.
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/json/JsonTree.h"
#include "engine/json/JsonValue.h"
#include "engine/json/KindVisitor.h"
#include "engine/json/RecordMapper.h"

namespace eng::json {
namespace {

using Buffer = rapidjson::StringBuffer;
using Writer = rapidjson::Writer<Buffer>;

// Copies the bytes instead of casting the pointer, so a member or the raw getter buffer can be
// read as T within the aliasing rules. T must be trivially copyable, as the scalar kinds are.
template <class T>
T Load(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Walks a record by its descriptors: Object writes the names and hands each member to Value, which
// recurses for lists, maps and nested records. A false from a value travels up and leaves
// half-written JSON, which WriteInto discards. One instance serves one record, since w_ keeps the
// nesting state.
class RecordWriter {
public:
    explicit RecordWriter(Buffer& out) : w_(out) {}

    bool Object(const RecordInfo& info, const char* obj) {
        if (!w_.StartObject()) {
            return false;
        }
        for (uint32_t i = 0; i < info.fieldCount; ++i) {
            const FieldInfo& f = info.fields[i];
            if (f.flags & kFieldReadOnly) {
                continue;  // the member is written once, under its own name
            }
            const void* p = obj + f.offset;
            if (!w_.Key(f.name.data(), static_cast<rapidjson::SizeType>(f.name.size()))) {
                return false;
            }
            // The name is already out, so a null must follow as its value. The test reads the
            // stored member, before a getter's result replaces p.
            if ((f.flags & kFieldNullWhenEmpty) && IsEmpty(*f.type, p)) {
                w_.Null();
                continue;
            }
            // Room for the widest scalar only: a getter may produce at most eight bytes, so a
            // computed member cannot be a string or a list.
            alignas(8) unsigned char computed[8];
            if (f.get) {
                f.get(obj, computed);  // a member the record computes: written from its getter
                p = computed;
            }
            if (!Value(*f.type, p)) {
                // The innermost record fails first and sets the name; the records around it keep
                // it. If field pos holds a record whose x is NaN, the name reported is x.
                if (failedField_.empty()) {
                    failedField_ = f.name;
                }
                return false;
            }
        }
        return w_.EndObject();
    }

    // Before Value, whose generic lambda calls it: clang 14 does not instantiate a member template
    // declared after such a lambda.
    template <class T>
    bool Scalar(T v) {
        if constexpr (std::is_same_v<T, bool>) {
            return w_.Bool(v);
        } else if constexpr (std::is_same_v<T, float>) {
            // Widening 0.1f to double would put 0.10000000149011612 in the text, so floats are
            // formatted apart.
            return Float(v);
        } else if constexpr (std::is_same_v<T, double>) {
            return std::isfinite(v) && w_.Double(v);
        } else if constexpr (std::is_same_v<T, uint64_t>) {
            return w_.Uint64(v);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return w_.Int64(v);
        } else if constexpr (std::is_signed_v<T>) {
            return w_.Int(v);
        } else {
            return w_.Uint(v);
        }
    }

    bool Value(const TypeDesc& t, const void* p) {
        return VisitKind(t.kind, [&](auto kind) -> bool {
            using K = decltype(kind);
            if constexpr (kIsScalarKind<K>) {
                return Scalar(Load<typename K::Type>(p));
            } else if constexpr (std::is_same_v<K, StringKind>) {
                const auto& s = *static_cast<const std::string*>(p);
                return w_.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
            } else if constexpr (std::is_same_v<K, ListKind>) {
                w_.StartArray();
                const size_t n = t.size(p);
                for (size_t i = 0; i < n; ++i) {
                    if (!Value(*t.elem, t.at(p, i))) {
                        return false;
                    }
                }
                return w_.EndArray();
            } else if constexpr (std::is_same_v<K, BoolListKind>) {
                w_.StartArray();
                const size_t n = t.size(p);
                for (size_t i = 0; i < n; ++i) {
                    w_.Bool(t.getBool(p, i));
                }
                return w_.EndArray();
            } else if constexpr (std::is_same_v<K, MapKind>) {
                return Map(t, p);
            } else if constexpr (std::is_same_v<K, RecordKind>) {
                const void* obj = t.at(p, 0);
                return obj ? Object(t.record(), static_cast<const char*>(obj)) : w_.Null();
            } else if constexpr (std::is_same_v<K, NullableKind>) {
                const void* container = t.at(p, 0);
                // The contained value is written by its own descriptor as if it stood alone, so a
                // nullable can wrap a list or a record.
                return container ? Value(*t.elem, container) : w_.Null();
            } else {
                const auto& value = *static_cast<const JsonValue*>(p);
                // Accept replays the held tree's nodes into w_, so they land in place with no text
                // in between.
                return value.IsNull() ? w_.Null() : value.Tree()->Root().Accept(w_);
            }
        });
    }

    [[nodiscard]] std::string_view FailedField() const { return failedField_; }

private:
    // A map's value kind is looked at once for the whole map, and a scalar value (the usual one:
    // hit points or counts by id) is written in place rather than through Value for every entry.
    bool Map(const TypeDesc& t, const void* p) {
        w_.StartObject();
        const size_t n = t.size(p);
        const bool written = VisitKind(t.elem->kind, [&](auto kind) -> bool {
            using K = decltype(kind);
            for (size_t i = 0; i < n; ++i) {
                if (!Key(*t.key, t.keyAt(p, i))) {
                    return false;
                }
                if constexpr (kIsScalarKind<K>) {
                    if (!Scalar(Load<typename K::Type>(t.at(p, i)))) {
                        return false;
                    }
                } else if (!Value(*t.elem, t.at(p, i))) {
                    return false;
                }
            }
            return true;
        });
        // An entry whose value failed can leave a name without a value, and RapidJSON asserts on
        // closing such an object, so EndObject runs only after success.
        return written && w_.EndObject();
    }

    static bool IsEmpty(const TypeDesc& t, const void* p) {
        return VisitKind(t.kind, [&](auto kind) {
            using K = decltype(kind);
            if constexpr (std::is_same_v<K, StringKind>) {
                return static_cast<const std::string*>(p)->empty();
            } else if constexpr (std::is_same_v<K, ListKind> || std::is_same_v<K, BoolListKind> ||
                                 std::is_same_v<K, MapKind>) {
                return t.size(p) == 0;
            } else {
                // Other kinds have no empty form here: a flagged number holding 0 is written as 0,
                // not null.
                return false;
            }
        });
    }

    // The shortest text that reads back as the same float, with ".0" on a whole number ("1.5", "3.0").
    bool Float(float f) {
        if (!std::isfinite(f)) {
            return false;
        }
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 2, f);
        if (ec != std::errc()) {
            return false;
        }
        // to_chars adds no terminator, so the search is bounded by end. 1e+20 stays as it is,
        // while 3 becomes 3.0 in the two bytes held back above.
        if (!std::memchr(buf, '.', static_cast<size_t>(end - buf)) &&
            !std::memchr(buf, 'e', static_cast<size_t>(end - buf))) {
            *end++ = '.';
            *end++ = '0';
        }
        return w_.RawValue(buf, static_cast<size_t>(end - buf), rapidjson::kNumberType);
    }

    // A map key: a text as it is, an integer as its decimal digits.
    bool Key(const TypeDesc& k, const void* p) {
        return VisitKind(k.kind, [&](auto kind) {
            using K = decltype(kind);
            if constexpr (std::is_same_v<K, StringKind>) {
                const auto& s = *static_cast<const std::string*>(p);
                return w_.Key(s.data(), static_cast<rapidjson::SizeType>(s.size()));
            } else if constexpr (kIsIntegerKind<K>) {
                // Digits and a sign need no escaping: the quoted text goes out as it stands.
                char buf[24];
                buf[0] = '"';
                // The longest case, -9223372036854775808, has 20 characters; with both quotes it
                // takes 22 of the 24 bytes, so the result needs no check.
                const std::to_chars_result r = std::to_chars(buf + 1, buf + sizeof buf - 1, Load<typename K::Type>(p));
                *r.ptr = '"';
                // kStringType makes the writer count this as a member name and place the comma and
                // colon around it.
                return w_.RawValue(buf, static_cast<size_t>(r.ptr + 1 - buf), rapidjson::kStringType);
            } else {
                // Other key kinds, bool among them, fail the write; an empty map of them still
                // gives {} because Key is not reached.
                return false;
            }
        });
    }

    Writer w_;
    std::string_view failedField_;  ///< the outermost field whose value could not be written
};

Status WriteInto(Buffer& buffer, const RecordInfo& info, const void* record) {
    buffer.Clear();
    RecordWriter writer(buffer);
    if (!writer.Object(info, static_cast<const char*>(record))) {
        // Drops the part already written, so a failed write leaves no text behind.
        buffer.Clear();
        return Status::Fail(std::string(info.name) + ": " +
                            (writer.FailedField().empty()
                                 ? std::string("cannot be written")
                                 : std::string(writer.FailedField()) + ": value cannot be written as JSON"));
    }
    return Status::Ok();
}

}  // namespace

Status WriteRecord(const RecordInfo& info, const void* record, std::string& out) {
    // Keeps its capacity between calls on a thread. A getter must not call WriteRecord itself:
    // that would clear the text being built here.
    thread_local Buffer buffer;
    out.clear();
    Status written = WriteInto(buffer, info, record);
    if (written) {
        out.assign(buffer.GetString(), buffer.GetSize());
    }
    return written;
}

struct RecordWriteBuffer::Impl {
    Buffer buffer;  ///< grows to the largest record written and keeps its capacity
};

RecordWriteBuffer::RecordWriteBuffer() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is complete, because destroying the owning pointer needs its full
// type.
RecordWriteBuffer::~RecordWriteBuffer() = default;

Status RecordWriteBuffer::Write(const RecordInfo& info, const void* record) {
    return WriteInto(impl_->buffer, info, record);
}

// The view points into the buffer, so it holds only until the next Write or the object's end. It
// is empty before the first Write and after a failed one.
std::string_view RecordWriteBuffer::Text() const { return {impl_->buffer.GetString(), impl_->buffer.GetSize()}; }

}  // namespace eng::json
