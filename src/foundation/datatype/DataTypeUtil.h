// A typed-text codec for single primitive values: a kind letter followed by the value's text,
// such as "G5" for the 32-bit integer 5 and "Oabc" for the text abc.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/json/JsonTreeConvert.h"

namespace wendle {

/// Value kinds of the codec; the tag letter of a kind is 'A' + its number.
enum class TypeEnum : int32_t {
    Boolean = 0,      ///< A
    Byte = 1,         ///< B, unsigned 8-bit
    SByte = 2,        ///< C, signed 8-bit
    Char = 3,         ///< D, one UTF-16 code unit
    Int16 = 4,        ///< E
    UInt16 = 5,       ///< F
    Int32 = 6,        ///< G
    UInt32 = 7,       ///< H
    Int64 = 8,        ///< I
    Uint64 = 9,       ///< J
    Single = 10,      ///< K, 32-bit float
    Double = 11,      ///< L
    IntPtr = 12,      ///< M, native signed integer
    UIntPtr = 13,     ///< N, native unsigned integer
    String = 14,      ///< O
    UserDefine = 15,  ///< P, a class written as JSON
    Unknown = 16,     ///< Q, written as nothing
};

/// A native-width signed integer (kept apart from int64_t, which has the same C++ type).
struct NativeInt {
    intptr_t value = 0;
    bool operator==(const NativeInt&) const = default;
};
/// A native-width unsigned integer.
struct NativeUInt {
    uintptr_t value = 0;
    bool operator==(const NativeUInt&) const = default;
};

/// One value the codec reads or writes; monostate is "no data".
using DataValue = std::variant<std::monostate, bool, uint8_t, int8_t, char16_t, int16_t, uint16_t, int32_t, uint32_t,
                               int64_t, uint64_t, float, double, NativeInt, NativeUInt, std::string,
                               std::shared_ptr<eng::json::TreeSerializable>>;

/// The codec.
struct DataTypeUtil {
    DataTypeUtil() = delete;
    static constexpr char TypeTag = 'A';  ///< tag of kind 0

    /// The kind of a C++ type: its primitive kind, String for text, UserDefine otherwise.
    template <class T>
    [[nodiscard]] static constexpr TypeEnum ToTypeEnum() {
        if constexpr (std::is_same_v<T, bool>)
            return TypeEnum::Boolean;
        else if constexpr (std::is_same_v<T, int32_t>)
            return TypeEnum::Int32;
        else if constexpr (std::is_same_v<T, uint32_t>)
            return TypeEnum::UInt32;
        else if constexpr (std::is_same_v<T, int64_t>)
            return TypeEnum::Int64;
        else if constexpr (std::is_same_v<T, uint64_t>)
            return TypeEnum::Uint64;
        else if constexpr (std::is_same_v<T, float>)
            return TypeEnum::Single;
        else if constexpr (std::is_same_v<T, double>)
            return TypeEnum::Double;
        else if constexpr (std::is_same_v<T, uint8_t>)
            return TypeEnum::Byte;
        else if constexpr (std::is_same_v<T, int8_t>)
            return TypeEnum::SByte;
        else if constexpr (std::is_same_v<T, char16_t>)
            return TypeEnum::Char;
        else if constexpr (std::is_same_v<T, int16_t>)
            return TypeEnum::Int16;
        else if constexpr (std::is_same_v<T, uint16_t>)
            return TypeEnum::UInt16;
        else if constexpr (std::is_same_v<T, NativeInt>)
            return TypeEnum::IntPtr;
        else if constexpr (std::is_same_v<T, NativeUInt>)
            return TypeEnum::UIntPtr;
        else if constexpr (std::is_arithmetic_v<T>)
            return TypeEnum::Unknown;
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
            return TypeEnum::String;
        else
            return TypeEnum::UserDefine;
    }
    /// The kind of a held value (Unknown for no data).
    [[nodiscard]] static TypeEnum ToTypeEnum(const DataValue& data);

    /// Tag letter + the value's text (a class: its JSON); empty for no data.
    [[nodiscard]] static std::string ToStringWithTag(const DataValue& data);
    /// Parses `str` as kind `typeEnum` into `obj`; false (obj unchanged) for text that does not
    /// parse, for UserDefine (obj emptied) and for other kinds.
    static bool ToObject(std::string_view str, TypeEnum typeEnum, DataValue& obj);
    /// ToObject of the text after the tag letter, with the kind the letter names.
    static bool ToObjectWithTag(std::string_view str, DataValue& obj);

    /// The default text of a number, as NumberText writes it for data files and composite
    /// formats alike (shortest round-trip digits, "E+XX" exponents, "NaN", "Infinity").
    [[nodiscard]] static std::string FormatFloat(float v);
    [[nodiscard]] static std::string FormatDouble(double v);
};

}  // namespace wendle
