// Utility queries of the device and calls into the host application.
#pragma once

#include <string>
#include <string_view>

namespace wendle::Utility {

/// The platform's unique device identifier, read once and kept (global state); "" without an
/// engine. A secret: never log it.
[[nodiscard]] const std::string& DeviceUniqueId();
/// The mobile country code of the SIM; nothing fills it: "".
[[nodiscard]] inline std::string TelephonyMCC() { return {}; }
/// The mobile network code of the SIM; nothing fills it: "".
[[nodiscard]] inline std::string TelephonyMNC() { return {}; }
/// Whether the client must behave as in mainland China: never.
[[nodiscard]] inline bool IsForceChineseMainland() { return false; }
/// The device kind: 1, hand-held.
[[nodiscard]] inline int CurDeviceType() { return 1; }
/// For a non-empty text, asks the host utility class ("CopyTextToClipboard") to put it on the
/// clipboard; a host that cannot is noted with a warning (never the text).
void CopyStringToClipboard(std::string_view str);
/// The on-screen keyboard's height in pixels: the screen height minus the height of the
/// visible display frame the host activity reports ("getWindowVisibleDisplayFrame"). Throws
/// HostCallError when the host call fails or answers no number.
[[nodiscard]] int GetKeyboardHeight();

}  // namespace wendle::Utility
