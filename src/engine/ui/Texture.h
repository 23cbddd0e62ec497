// A texture record: its name, its size and, when the pixels were kept, RGBA8 pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ResultFwd.h"
#include "engine/math/Color.h"

namespace eng::codec {
struct Picture;
}

namespace eng {

struct Texture;
using TexturePtr = std::shared_ptr<Texture>;  ///< textures are shared by sprites and materials

/// What the UI knows of a picture. Headless nothing is uploaded anywhere; the pixels are kept
/// only where code reads them (alpha hit tests, decoded pictures), row by row from the bottom,
/// 4 bytes a pixel.
struct Texture {
    std::string name;             ///< asset name
    int width = 0;                ///< pixels across
    int height = 0;               ///< pixels up
    std::vector<uint8_t> pixels;  ///< RGBA8, bottom row first; empty when not kept

    /// A texture of `width` x `height` transparent black pixels (a side below 1 counts as 1).
    [[nodiscard]] static TexturePtr Create(int width, int height, std::string name = {});
    /// A texture of a decoded picture (its rows from the top turned into rows from the bottom).
    [[nodiscard]] static TexturePtr FromPicture(const codec::Picture& picture, std::string name = {});
    /// The built-in black texture: 4 x 4 opaque black pixels, one for the process (global
    /// state: made again after a reset).
    [[nodiscard]] static const TexturePtr& BlackTexture();

    [[nodiscard]] bool HasPixels() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
    /// Alpha (0..1) of the pixel at (x, y), clamped to the edges; 1 without pixels.
    [[nodiscard]] float AlphaAt(int x, int y) const {
        if (!HasPixels()) {
            return 1;
        }
        x = x < 0 ? 0 : (x >= width ? width - 1 : x);
        y = y < 0 ? 0 : (y >= height ? height - 1 : y);
        return pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3] / 255.0f;
    }
    /// The pixel at (x, y) counted from the bottom left, clamped to the edges; opaque white
    /// without pixels.
    [[nodiscard]] Color32 GetPixel32(int x, int y) const;

    /// Decodes PNG or JPEG bytes into the texture, which takes the picture's size. On failure
    /// the texture is left as it was and the reason is returned.
    Status LoadImage(std::span<const uint8_t> bytes);
    /// Replaces every pixel with `colors`, width * height of them, bottom row first (channels
    /// clamped to 0..1); false, changing nothing, for another count.
    bool SetPixels(std::span<const Color> colors);
    /// The same with 8-bit colours.
    bool SetPixels32(std::span<const Color32> colors);
    /// The pixels as PNG bytes; fails for a texture without pixels.
    [[nodiscard]] Result<std::vector<uint8_t>> EncodeToPNG() const;
};

}  // namespace eng
