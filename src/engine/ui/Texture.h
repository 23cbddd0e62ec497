// A texture record: its name, its size and, when the pixels were kept, RGBA8 pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// What the UI knows of a picture. Headless nothing is uploaded anywhere; the pixels are kept
/// only where code reads them (alpha hit tests), row by row from the bottom, 4 bytes a pixel.
struct Texture {
    std::string name;             ///< asset name
    int width = 0;                ///< pixels across
    int height = 0;               ///< pixels up
    std::vector<uint8_t> pixels;  ///< RGBA8, bottom row first; empty when not kept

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
};

using TexturePtr = std::shared_ptr<Texture>;  ///< textures are shared by sprites and materials

}  // namespace eng
