// A name typed by a player (or any outside text) made fit to sit inside a shown, marked-up text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wendle::text {

/// The longest name `SafeNameText` keeps, in code points.
inline constexpr size_t kSafeNameMax = 64;

/// `name` with "<" turned into "[" and ">" into "]", so it cannot open or close a markup tag of the text it
/// is put into, and cut to at most `maxCodePoints` code points (never inside one). Ill-formed bytes become
/// U+FFFD first.
[[nodiscard]] std::string SafeNameText(std::string_view name, size_t maxCodePoints = kSafeNameMax);

}  // namespace wendle::text
