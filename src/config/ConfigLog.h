// The error log of the config layer.
#pragma once

#include <string_view>

namespace wendle {

/// Writes an error line of the config layer through the game's debug logger (written only
/// while the debug switch is on).
void ConfigLogError(std::string_view message);

}  // namespace wendle
