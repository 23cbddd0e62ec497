// Bit operations on the press phases the unit and queue cells hand to their callbacks.
#pragma once

#include <cstdint>

#include "config/legacy/PointerFlags.gen.h"

namespace wendle {

[[nodiscard]] constexpr EPointerFlags operator|(EPointerFlags a, EPointerFlags b) {
    return static_cast<EPointerFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr EPointerFlags& operator|=(EPointerFlags& a, EPointerFlags b) { return a = a | b; }
/// Whether `flags` holds every bit of `bit`.
[[nodiscard]] constexpr bool HasFlag(EPointerFlags flags, EPointerFlags bit) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(bit)) == static_cast<int32_t>(bit);
}
/// Whether a press began on its cell and ended by a click or by leaving it: a completed press.
[[nodiscard]] constexpr bool CompletedPress(EPointerFlags flags) {
    return HasFlag(flags, EPointerFlags::Down_Start) &&
           (HasFlag(flags, EPointerFlags::Click_End) || HasFlag(flags, EPointerFlags::Exit_End));
}

}  // namespace wendle
