// A silent PCM WAV for tests that load sounds: its length is what the audio side reads.
#pragma once

#include <cstdint>
#include <string>

namespace wendle::test {

/// A silent 16-bit stereo PCM WAV of `data` bytes at 1,000 bytes a second.
inline std::string SilentWav(uint32_t data) {
    std::string b;
    auto put32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<char>(v >> (8 * i)));
        }
    };
    auto put16 = [&b](uint16_t v) {
        b.push_back(static_cast<char>(v));
        b.push_back(static_cast<char>(v >> 8));
    };
    b += "RIFF";
    put32(36 + data);
    b += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(2);
    put32(250);
    put32(1000);
    put16(4);
    put16(16);
    b += "data";
    put32(data);
    b.append(data, '\0');
    return b;
}

}  // namespace wendle::test
