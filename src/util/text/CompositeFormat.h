// Our composite formatter for "{0}"-style format texts ("Hello {0}", "{1,-8}", "{0:N0}",
// "{{" and "}}" for braces), and the number formats it applies ("0.0", "0.#", "F2", "N0").
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/ResultFwd.h"

namespace wendle::text {

/// A failed formatting: a malformed format text, a placeholder without an argument, or a
/// number format that does not fit the argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of a composite format. It refers to the caller's text without copying, so
/// it must not outlive the call it is passed to.
class FormatArg {
public:
    /// Kinds of values an argument can hold.
    enum class Kind : uint8_t {
        Null,    ///< inserted as the empty text
        String,  ///< UTF-8 text
        Int,     ///< signed integer
        UInt,    ///< unsigned integer
        Double,  ///< double-precision number
        Float,   ///< single-precision number (shortest form uses single precision)
        Bool,    ///< "True" / "False"
        Char,    ///< one character (code point)
    };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(std::string_view s) : kind_(Kind::String), str_(s) {}
    FormatArg(const std::string& s) : kind_(Kind::String), str_(s) {}
    /// Refused: the argument would view a temporary text that is gone before the format runs
    /// once the argument sits in an array. Keep the text in a local first.
    FormatArg(std::string&&) = delete;
    FormatArg(const char* s)
        : kind_(s ? Kind::String : Kind::Null), str_(s ? std::string_view(s) : std::string_view()) {}
    FormatArg(bool b) : kind_(Kind::Bool), u_(b ? 1 : 0) {}
    FormatArg(char c) : kind_(Kind::Char), u_(static_cast<unsigned char>(c)) {}
    FormatArg(char32_t c) : kind_(Kind::Char), u_(c) {}
    FormatArg(double d) : kind_(Kind::Double), d_(d) {}
    FormatArg(float f) : kind_(Kind::Float), d_(static_cast<double>(f)) {}
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char> &&
             !std::is_same_v<I, char32_t>) FormatArg(I v)
        : bits_(static_cast<uint8_t>(sizeof(I) * 8)) {
        if constexpr (std::is_signed_v<I>) {
            kind_ = Kind::Int;
            i_ = static_cast<int64_t>(v);
        } else {
            kind_ = Kind::UInt;
            u_ = static_cast<uint64_t>(v);
        }
    }

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] std::string_view str() const { return str_; }  ///< String
    [[nodiscard]] int64_t i() const { return i_; }               ///< Int
    [[nodiscard]] uint64_t u() const { return u_; }              ///< UInt, Bool, Char
    [[nodiscard]] double d() const { return d_; }                ///< Double, Float
    [[nodiscard]] uint8_t bits() const { return bits_; }         ///< width of an integer type

private:
    Kind kind_ = Kind::Null;  // what is held
    uint8_t bits_ = 64;       // integer width, for hexadecimal forms of negative values
    std::string_view str_;    // String
    union {
        int64_t i_;
        uint64_t u_ = 0;
        double d_;
    };
};

/// Formats `format` with `args` into `out` (replacing its contents; a reused buffer keeps its
/// room). Fails with the reason on a malformed format text or a missing argument; `out` is
/// then unspecified. Arguments that no placeholder names are ignored.
[[nodiscard]] eng::Status TryFormat(std::string_view format, std::span<const FormatArg> args, std::string& out);
/// The formatted text; throws FormatError on failure.
[[nodiscard]] std::string Format(std::string_view format, std::span<const FormatArg> args);
template <class... A>
[[nodiscard]] std::string Format(std::string_view format, const A&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return Format(format, std::span<const FormatArg>(list, sizeof...(A)));
}

/// The text form of one value under a format ("" for the default form): the standard
/// number formats D, X, F, N, E, G, P and R with an optional precision, or a custom
/// pattern of "0", "#", ".", ",", "%" and literal text. Texts, characters and booleans
/// ignore the format. Invariant culture: "." decimal point, "," group separator.
[[nodiscard]] eng::Status TryFormatValue(const FormatArg& value, std::string_view format, std::string& out);
/// `TryFormatValue` that throws FormatError on failure.
[[nodiscard]] std::string ToText(const FormatArg& value, std::string_view format = {});

}  // namespace wendle::text
