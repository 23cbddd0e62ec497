// The process-wide table of component types.
#include "engine/ecs/ComponentType.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <stdexcept>

#include "engine/codec/Digest.h"

namespace eng::ecs {
namespace {

// Program metadata, like the type registry: filed once per type and kept for the process (a
// reset of the global state would leave the types' cached numbers pointing at nothing).
std::deque<ComponentInfo>& Table() {
    // Built on the first call, so a type filed while another file's statics are still being
    // initialised finds a ready table. A deque keeps its elements in place when it grows at the
    // end, so references handed out by InfoOf outlive later registrations.
    static std::deque<ComponentInfo> table;
    return table;
}

}  // namespace

namespace detail {

TypeId RegisterComponent(ComponentInfo info) {
    auto& table = Table();
    // The number is the index the record is about to take, read before the push: the first type
    // gets 0, the next 1. InfoOf indexes by it, so records must never be removed or reordered.
    info.id = static_cast<TypeId>(table.size());
    table.push_back(std::move(info));
    return table.back().id;
}

}  // namespace detail

const ComponentInfo& InfoOf(TypeId id) {
    auto& table = Table();
    if (id >= table.size()) {
        throw std::out_of_range("no component type has the number " + std::to_string(id));
    }
    return table[id];
}

size_t ComponentTypeCount() { return Table().size(); }

namespace {

template <class T>
T Load(const std::byte* p) {
    // Copies the bytes out instead of casting the pointer, so `p` needs no particular alignment; T
    // must be trivially copyable.
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// Shortest text that reads back as the same float (up to 9 significant digits).
std::string FloatText(float f) {
    char buf[32];
    // 0.1f stops at 6 digits as "0.1", while 16777216 fails at 6 and 7 digits and stops at 8. A
    // NaN equals nothing, itself included, so it runs through to 9 and keeps that text.
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(f));
        if (static_cast<float>(std::strtod(buf, nullptr)) == f) {
            break;
        }
    }
    return buf;
}

void AppendHexBytes(std::string& out, const std::byte* p, size_t n) {
    out += codec::ToHex(codec::ByteView(reinterpret_cast<const uint8_t*>(p), n));
}

std::string FieldText(const FieldInfo& f, const std::byte* p) {
    switch (f.form) {
        case FieldForm::Bool:
            return Load<bool>(p) ? "true" : "false";
        case FieldForm::I8:
            return std::to_string(Load<int8_t>(p));
        case FieldForm::U8:
            return std::to_string(Load<uint8_t>(p));
        case FieldForm::I16:
            return std::to_string(Load<int16_t>(p));
        case FieldForm::U16:
            return std::to_string(Load<uint16_t>(p));
        case FieldForm::I32:
            return std::to_string(Load<int32_t>(p));
        case FieldForm::U32:
            return std::to_string(Load<uint32_t>(p));
        case FieldForm::I64:
            return std::to_string(Load<int64_t>(p));
        case FieldForm::U64:
            return std::to_string(Load<uint64_t>(p));
        case FieldForm::F32:
            return FloatText(Load<float>(p));
        case FieldForm::F64:
            return std::to_string(Load<double>(p));
        case FieldForm::Vec2:
        case FieldForm::Rect:
        case FieldForm::Color: {
            // The form alone sets how many floats are read; `f.size` is used only for the
            // hexadecimal fallback below.
            const size_t n = f.form == FieldForm::Vec2 ? 2 : 4;
            std::string out = "(";
            for (size_t i = 0; i < n; ++i) {
                out += (i ? ", " : "") + FloatText(Load<float>(p + i * sizeof(float)));
            }
            return out + ")";
        }
        case FieldForm::Entity: {
            const auto e = Load<Entity>(p);
            return std::to_string(e.index) + ":" + std::to_string(e.version);
        }
        case FieldForm::Bytes:
            // Leaves the switch for the hexadecimal dump, which also catches a form value outside
            // the enum.
            break;
    }
    std::string out;
    AppendHexBytes(out, p, f.size);
    return out;
}

}  // namespace

std::string DescribeValue(const ComponentInfo& info, const std::byte* value) {
    std::string out;
    if (info.fields.empty()) {
        AppendHexBytes(out, value, info.size);
        return out;
    }
    for (const FieldInfo& f : info.fields) {
        // Fields are parted by one space, with none before the first: "x=1 y=2".
        if (!out.empty()) {
            out += ' ';
        }
        out += f.name;
        out += '=';
        out += FieldText(f, value + f.offset);
    }
    return out;
}

}  // namespace eng::ecs
