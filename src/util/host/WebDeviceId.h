// The persistent random id a build without a device identifier names itself by.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

/// The web device id, shared by the launcher's and the game's host bridges so both read and make
/// the same stored value.
class WebDeviceId {
public:
    static constexpr std::string_view Key = "__Web_device_id__";  ///< the local setting that keeps it
    /// The characters an id is made of.
    static constexpr std::string_view Alphabet = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789";

    /// The stored id, or a new one of 32 characters, saved at once.
    [[nodiscard]] static std::string Get();
    /// `length` characters drawn uniformly from the alphabet by the operating system's random source.
    [[nodiscard]] static std::string Random(int length);
};

}  // namespace wendle
