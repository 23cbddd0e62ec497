// TextureUtility: the bytes of a picture file into a texture, by the file's extension.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/ui/Texture.h"

namespace wendle {

/// Picks the decoder of a picture file.
class TextureUtility {
public:
    TextureUtility() = delete;
    /// "tga" or ".tga" (any letter case): the TGA decoder, null when the bytes are malformed.
    /// Anything else: a 1 x 1 texture into which the bytes are loaded as PNG or JPEG (it keeps
    /// its size and blank pixel when they are neither; the failure is logged).
    [[nodiscard]] static eng::TexturePtr LoadTexture(std::span<const uint8_t> datas, std::string_view ext);
};

}  // namespace wendle
