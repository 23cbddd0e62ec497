// Reading a member of any numeric form through its field table entry.
#include "engine/json/FieldView.h"

#include <cstring>
#include <limits>

namespace eng::json {
namespace {

template <class T>
T Load(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

std::optional<int64_t> FieldView::Integer() const {
    const void* p = Value();
    switch (field_->type->kind) {
        case Kind::Bool:
            return Load<bool>(p) ? 1 : 0;
        case Kind::Int8:
            return Load<int8_t>(p);
        case Kind::UInt8:
            return Load<uint8_t>(p);
        case Kind::Int16:
            return Load<int16_t>(p);
        case Kind::UInt16:
            return Load<uint16_t>(p);
        case Kind::Int32:
            return Load<int32_t>(p);
        case Kind::UInt32:
            return Load<uint32_t>(p);
        case Kind::Int64:
            return Load<int64_t>(p);
        case Kind::UInt64: {
            const auto v = Load<uint64_t>(p);
            if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                return std::nullopt;
            }
            return static_cast<int64_t>(v);
        }
        default:
            return std::nullopt;
    }
}

std::optional<double> FieldView::Number() const {
    switch (field_->type->kind) {
        case Kind::Float:
            return Load<float>(Value());
        case Kind::Double:
            return Load<double>(Value());
        case Kind::UInt64:
            return static_cast<double>(Load<uint64_t>(Value()));
        default:
            if (const std::optional<int64_t> i = Integer()) {
                return static_cast<double>(*i);
            }
            return std::nullopt;
    }
}

}  // namespace eng::json
