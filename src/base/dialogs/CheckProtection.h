// The question asked before an attack gives up the own base's protection.
#pragma once

#include <cstdint>
#include <functional>

namespace wendle {

/// Seconds of protection the own base has left (0 or less: none).
[[nodiscard]] int64_t ProtectionLeft();

/// Asks before giving up the protection when the base has a second or more of it left: `go` runs at once without
/// protection, and otherwise only on the dialog's button ("btn_forfeit_protection"); closing the dialog runs nothing.
/// Whether the dialog was opened.
bool CheckProtection(std::function<void()> go);

}  // namespace wendle
