// A SHA-256 text digest.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

/// Digest helpers over texts.
struct HashUtility {
    /// SHA-256 of the bytes of `input`, as 64 lower-case hexadecimal digits.
    [[nodiscard]] static std::string ComputeSHA256Hash(std::string_view input);
};

}  // namespace wendle
