// Writing side of the record mapper: records to compact JSON with RapidJSON's streaming writer.
#include <charconv>
#include <cmath>
#include <cstring>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/json/JsonTree.h"
#include "engine/json/JsonValue.h"
#include "engine/json/RecordMapper.h"

namespace eng::json {
namespace {

using Buffer = rapidjson::StringBuffer;
using Writer = rapidjson::Writer<Buffer>;

template <class T>
T Load(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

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
            if ((f.flags & kFieldNullWhenEmpty) && IsEmpty(*f.type, p)) {
                w_.Null();
                continue;
            }
            alignas(8) unsigned char computed[8];
            if (f.get) {
                f.get(obj, computed);  // a member the record computes: written from its getter
                p = computed;
            }
            if (!Value(*f.type, p)) {
                if (failedField_.empty()) {
                    failedField_ = f.name;
                }
                return false;
            }
        }
        return w_.EndObject();
    }

    bool Value(const TypeDesc& t, const void* p) {
        switch (t.kind) {
            case Kind::Bool:
                return w_.Bool(Load<bool>(p));
            case Kind::Int8:
                return w_.Int(Load<int8_t>(p));
            case Kind::UInt8:
                return w_.Uint(Load<uint8_t>(p));
            case Kind::Int16:
                return w_.Int(Load<int16_t>(p));
            case Kind::UInt16:
                return w_.Uint(Load<uint16_t>(p));
            case Kind::Int32:
                return w_.Int(Load<int32_t>(p));
            case Kind::UInt32:
                return w_.Uint(Load<uint32_t>(p));
            case Kind::Int64:
                return w_.Int64(Load<int64_t>(p));
            case Kind::UInt64:
                return w_.Uint64(Load<uint64_t>(p));
            case Kind::Float:
                return Float(Load<float>(p));
            case Kind::Double: {
                const double d = Load<double>(p);
                return std::isfinite(d) && w_.Double(d);
            }
            case Kind::String: {
                const auto& s = *static_cast<const std::string*>(p);
                return w_.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
            }
            case Kind::List: {
                w_.StartArray();
                const size_t n = t.size(p);
                for (size_t i = 0; i < n; ++i) {
                    if (!Value(*t.elem, t.at(p, i))) {
                        return false;
                    }
                }
                return w_.EndArray();
            }
            case Kind::BoolList: {
                w_.StartArray();
                const size_t n = t.size(p);
                for (size_t i = 0; i < n; ++i) {
                    w_.Bool(t.getBool(p, i));
                }
                return w_.EndArray();
            }
            case Kind::Map: {
                w_.StartObject();
                const size_t n = t.size(p);
                for (size_t i = 0; i < n; ++i) {
                    if (!Key(*t.key, t.keyAt(p, i)) || !Value(*t.elem, t.at(p, i))) {
                        return false;
                    }
                }
                return w_.EndObject();
            }
            case Kind::Record: {
                const void* obj = t.at(p, 0);
                if (!obj) {
                    return w_.Null();
                }
                return Object(t.record(), static_cast<const char*>(obj));
            }
            case Kind::Nullable: {
                const void* container = t.at(p, 0);
                return container ? Value(*t.elem, container) : w_.Null();
            }
            case Kind::Any: {
                const auto& value = *static_cast<const JsonValue*>(p);
                return value.IsNull() ? w_.Null() : value.Tree()->Root().Accept(w_);
            }
        }
        return false;
    }

    [[nodiscard]] std::string_view FailedField() const { return failedField_; }

private:
    static bool IsEmpty(const TypeDesc& t, const void* p) {
        switch (t.kind) {
            case Kind::String:
                return static_cast<const std::string*>(p)->empty();
            case Kind::List:
            case Kind::BoolList:
            case Kind::Map:
                return t.size(p) == 0;
            default:
                return false;
        }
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
        if (!std::memchr(buf, '.', static_cast<size_t>(end - buf)) &&
            !std::memchr(buf, 'e', static_cast<size_t>(end - buf))) {
            *end++ = '.';
            *end++ = '0';
        }
        return w_.RawValue(buf, static_cast<size_t>(end - buf), rapidjson::kNumberType);
    }

    bool Key(const TypeDesc& k, const void* p) {
        if (k.kind == Kind::String) {
            const auto& s = *static_cast<const std::string*>(p);
            return w_.Key(s.data(), static_cast<rapidjson::SizeType>(s.size()));
        }
        char buf[24];
        std::to_chars_result r{};
        switch (k.kind) {
            case Kind::Int8:
                r = std::to_chars(buf, buf + sizeof buf, Load<int8_t>(p));
                break;
            case Kind::UInt8:
                r = std::to_chars(buf, buf + sizeof buf, Load<uint8_t>(p));
                break;
            case Kind::Int16:
                r = std::to_chars(buf, buf + sizeof buf, Load<int16_t>(p));
                break;
            case Kind::UInt16:
                r = std::to_chars(buf, buf + sizeof buf, Load<uint16_t>(p));
                break;
            case Kind::Int32:
                r = std::to_chars(buf, buf + sizeof buf, Load<int32_t>(p));
                break;
            case Kind::UInt32:
                r = std::to_chars(buf, buf + sizeof buf, Load<uint32_t>(p));
                break;
            case Kind::Int64:
                r = std::to_chars(buf, buf + sizeof buf, Load<int64_t>(p));
                break;
            case Kind::UInt64:
                r = std::to_chars(buf, buf + sizeof buf, Load<uint64_t>(p));
                break;
            default:
                return false;
        }
        return w_.Key(buf, static_cast<rapidjson::SizeType>(r.ptr - buf));
    }

    Writer w_;
    std::string_view failedField_;  ///< the outermost field whose value could not be written
};

Status WriteInto(Buffer& buffer, const RecordInfo& info, const void* record) {
    buffer.Clear();
    RecordWriter writer(buffer);
    if (!writer.Object(info, static_cast<const char*>(record))) {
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
RecordWriteBuffer::~RecordWriteBuffer() = default;

Status RecordWriteBuffer::Write(const RecordInfo& info, const void* record) {
    return WriteInto(impl_->buffer, info, record);
}

std::string_view RecordWriteBuffer::Text() const { return {impl_->buffer.GetString(), impl_->buffer.GetSize()}; }

}  // namespace eng::json
