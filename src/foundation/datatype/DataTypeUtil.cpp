// The typed-text codec.
#include "foundation/datatype/DataTypeUtil.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "foundation/text/AsciiText.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Utf8Encode.h"

namespace wendle {
namespace {

template <class T>
bool ParseInt(std::string_view s, T& out) {
    std::optional<T> v = ParseAsciiInt<T>(s);
    if (v) {
        out = *v;
    }
    return v.has_value();
}

template <class T>
bool ParseFloat(std::string_view s, T& out) {
    s = TrimAscii(s);
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoreAsciiCase(body, "NaN")) {
        out = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoreAsciiCase(body, "Infinity")) {
        out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    if (body.empty() || body.front() == '+' || body.front() == '-') {
        return false;
    }
    T v{};
    auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
    if (ec != std::errc() || p != body.data() + body.size()) {
        return false;  // not a number, trailing text, or a value that does not fit the type
    }
    out = negative ? -v : v;
    return true;
}

// One character given as UTF-8 that is a single UTF-16 code unit (a character of the basic
// plane).
bool ParseChar(std::string_view s, char16_t& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    uint32_t cp;
    size_t len;
    if (s.empty()) {
        return false;
    }
    if (p[0] < 0x80) {
        cp = p[0];
        len = 1;
    } else if ((p[0] & 0xE0) == 0xC0 && s.size() >= 2 && (p[1] & 0xC0) == 0x80) {
        cp = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
        len = 2;
        if (cp < 0x80) {
            return false;
        }
    } else if ((p[0] & 0xF0) == 0xE0 && s.size() >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
        cp = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        len = 3;
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
    } else {
        return false;
    }
    if (len != s.size()) {
        return false;
    }
    out = static_cast<char16_t>(cp);
    return true;
}

// Parses with `parse` and stores the value only on success.
template <class T, class P>
bool ParseInto(std::string_view s, P parse, DataValue& obj) {
    T v{};
    if (!parse(s, v)) {
        return false;
    }
    obj = v;
    return true;
}

}  // namespace

std::string DataTypeUtil::FormatFloat(float v) { return NumberText(v); }

std::string DataTypeUtil::FormatDouble(double v) { return NumberText(v); }

TypeEnum DataTypeUtil::ToTypeEnum(const DataValue& data) {
    return std::visit(
        [](const auto& v) -> TypeEnum {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return TypeEnum::Unknown;
            } else if constexpr (std::is_same_v<V, std::shared_ptr<eng::json::TreeSerializable>>) {
                return v ? TypeEnum::UserDefine : TypeEnum::Unknown;
            } else {
                return ToTypeEnum<V>();
            }
        },
        data);
}

std::string DataTypeUtil::ToStringWithTag(const DataValue& data) {
    const TypeEnum k = ToTypeEnum(data);
    if (k == TypeEnum::Unknown) {  // no data, or an empty class pointer
        return {};
    }
    std::string out(1, static_cast<char>(TypeTag + static_cast<int32_t>(k)));
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                out += v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, char16_t>) {
                AppendUtf8(out, v);
            } else if constexpr (std::is_same_v<V, float>) {
                out += FormatFloat(v);
            } else if constexpr (std::is_same_v<V, double>) {
                out += FormatDouble(v);
            } else if constexpr (std::is_same_v<V, NativeInt> || std::is_same_v<V, NativeUInt>) {
                out += std::to_string(v.value);
            } else if constexpr (std::is_integral_v<V>) {
                out += std::to_string(static_cast<std::conditional_t<std::is_signed_v<V>, int64_t, uint64_t>>(v));
            } else if constexpr (std::is_same_v<V, std::string>) {
                out += v;
            } else if constexpr (std::is_same_v<V, std::shared_ptr<eng::json::TreeSerializable>>) {
                out += eng::json::ToJsonText(*v);
            }
        },
        data);
    return out;
}

bool DataTypeUtil::ToObject(std::string_view str, TypeEnum typeEnum, DataValue& obj) {
    switch (typeEnum) {
        case TypeEnum::Boolean: {
            std::string_view s = TrimAscii(str);
            if (EqualsIgnoreAsciiCase(s, "True")) {
                obj = true;
                return true;
            }
            if (EqualsIgnoreAsciiCase(s, "False")) {
                obj = false;
                return true;
            }
            return false;
        }
        case TypeEnum::Byte:
            return ParseInto<uint8_t>(str, ParseInt<uint8_t>, obj);
        case TypeEnum::SByte:
            return ParseInto<int8_t>(str, ParseInt<int8_t>, obj);
        case TypeEnum::Char:
            return ParseInto<char16_t>(str, ParseChar, obj);
        case TypeEnum::Int16:
            return ParseInto<int16_t>(str, ParseInt<int16_t>, obj);
        case TypeEnum::UInt16:
            return ParseInto<uint16_t>(str, ParseInt<uint16_t>, obj);
        case TypeEnum::Int32:
            return ParseInto<int32_t>(str, ParseInt<int32_t>, obj);
        case TypeEnum::UInt32:
            return ParseInto<uint32_t>(str, ParseInt<uint32_t>, obj);
        case TypeEnum::Int64:
            return ParseInto<int64_t>(str, ParseInt<int64_t>, obj);
        case TypeEnum::Uint64:
            return ParseInto<uint64_t>(str, ParseInt<uint64_t>, obj);
        case TypeEnum::Single:
            return ParseInto<float>(str, ParseFloat<float>, obj);
        case TypeEnum::Double:
            return ParseInto<double>(str, ParseFloat<double>, obj);
        case TypeEnum::IntPtr: {
            int64_t v{};
            if (!ParseInt(str, v)) {
                return false;
            }
            obj = NativeInt{static_cast<intptr_t>(v)};
            return true;
        }
        case TypeEnum::UIntPtr: {
            uint64_t v{};
            if (!ParseInt(str, v)) {
                return false;
            }
            obj = NativeUInt{static_cast<uintptr_t>(v)};
            return true;
        }
        case TypeEnum::String:
            obj = std::string(str);
            return true;
        case TypeEnum::UserDefine:
            obj = std::monostate{};
            return false;
        case TypeEnum::Unknown:
            break;
    }
    return false;
}

bool DataTypeUtil::ToObjectWithTag(std::string_view str, DataValue& obj) {
    if (str.empty()) {
        return false;
    }
    const int32_t kind = static_cast<unsigned char>(str.front()) - TypeTag;
    if (kind < 0 || kind > static_cast<int32_t>(TypeEnum::Unknown)) {
        return false;
    }
    return ToObject(str.substr(1), static_cast<TypeEnum>(kind), obj);
}

}  // namespace wendle
