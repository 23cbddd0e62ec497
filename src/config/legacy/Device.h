// The device of the legacy object-model code, as far as the legacy text tables need it.
#pragma once

#include <string>

namespace wendle {

/// A small stand-in for the legacy engine's device front.
class Device {
public:
    /// The name of the language column of the legacy text tables: always "zh-CN".
    [[nodiscard]] static std::string getLanguage() { return "zh-CN"; }
};

}  // namespace wendle
