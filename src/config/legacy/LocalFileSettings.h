// The scramble table of the protected local config files, shared by the reader and the config tool.
#pragma once

#include <array>
#include <cstdint>

namespace wendle {

/// The ten values a protected file's bytes are scrambled with; only the low 8 bits of each
/// count. The reader and the tool that writes such files must agree. The low bytes are chosen
/// outside the hexadecimal digits and outside well-formed UTF-8 text without control
/// characters, so a digest and such a text never store a 0 byte (where the reader would stop).
/// Never logged.
struct LocalFileSettings {
    std::array<int32_t, 10> scramble = {0x2F5, 0x103, 0x7FB, 0x0F9, 0x206, 0x3FE, 0x1F7, 0x501, 0x0FC, 0x4F8};
};

}  // namespace wendle
