// TGALoader: Truevision TGA pictures (true colour, plain or run-length encoded) into textures.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/ui/Texture.h"

namespace wendle {

/// Decodes TGA files. Colour-mapped and greyscale pictures, and those of fewer than 8 bits a
/// pixel, decode to transparent black at their size.
class TGALoader {
public:
    static constexpr size_t TgaHeaderSize = 18;            ///< the header's length
    static constexpr uint64_t kMaxPixels = 4096u * 4096u;  ///< a larger picture is refused

    /// One parsed picture (little-endian header fields).
    class TgaData {
    public:
        /// Parses `image`; fails for data shorter than the header, the ID field or the pixels
        /// the header announces (after run-length decoding), for an empty or oversized picture.
        /// Needs no engine (a fuzzing entry point).
        [[nodiscard]] static eng::Result<TgaData> Parse(std::span<const uint8_t> image);

        uint8_t idFieldLength = 0;
        uint8_t colorMapType = 0;
        uint8_t imageType = 0;
        uint16_t colorMapIndex = 0;
        uint16_t colorMapLength = 0;
        uint8_t colorMapDepth = 0;
        uint16_t imageOriginX = 0;
        uint16_t imageOriginY = 0;
        uint16_t imageWidth = 0;
        uint16_t imageHeight = 0;
        uint8_t bitPerPixel = 0;
        uint8_t descriptor = 0;
        /// The bytes after the header and the ID field; the decoded pixels for types 9 to 11.
        std::vector<uint8_t> colorData;

        [[nodiscard]] int Width() const { return imageWidth; }
        [[nodiscard]] int Height() const { return imageHeight; }
        /// The pixel in column x, row y from the top-left; transparent black where nothing is decoded.
        [[nodiscard]] eng::Color32 GetPixel(int x, int y) const;
        /// The run-length-decoded pixel bytes of `colorData`; fails when the packets end early.
        [[nodiscard]] eng::Result<std::vector<uint8_t>> decodeRLE() const;

    private:
        [[nodiscard]] int BytesPerPixel() const { return bitPerPixel / 8; }
        [[nodiscard]] bool Decodable() const;
    };

    TGALoader() = delete;

    /// The texture of the file at `path`; null when it is missing, unreadable or malformed.
    [[nodiscard]] static eng::TexturePtr LoadFromFile(const std::string& path);
    /// The texture of TGA bytes, or why they are no picture.
    [[nodiscard]] static eng::Result<eng::TexturePtr> LoadFromData(std::span<const uint8_t> image);
};

}  // namespace wendle
