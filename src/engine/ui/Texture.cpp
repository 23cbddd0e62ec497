// Texture records: pixels from decoded pictures, set by code, or encoded back to PNG.
#include "engine/ui/Texture.h"

#include <cstring>

#include "engine/codec/Picture.h"
#include "engine/core/GlobalState.h"

namespace eng {

namespace {

// Keeps RGBA8 pixels in memory with the bottom row first and converts at the borders with
// pictures, whose rows start at the top. Pixels arrive through FromPicture, LoadImage or the two
// setters and leave through GetPixel32 or EncodeToPNG. FlipRows is the one place where row order
// changes, in both directions. Readers depend on HasPixels, which requires the buffer to match
// width x height x 4, so size and pixels must change together.
struct BuiltinTextures {
    TexturePtr black = [] {
        TexturePtr t = Texture::Create(4, 4, "BlackTexture");
        // Create leaves all bytes zero, so setting each fourth byte, the alpha, is enough for
        // opaque black.
        for (size_t i = 3; i < t->pixels.size(); i += 4) {
            t->pixels[i] = 255;
        }
        return t;
    }();
};

// Pictures store rows from the top, textures from the bottom: the same copy flips either way.
void FlipRows(const uint8_t* from, uint8_t* to, int width, int height) {
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With height 3, rows 0, 1, 2 go to 2, 1, 0. The buffers must not overlap, so this cannot
        // flip in place.
        std::memcpy(to + stride * static_cast<size_t>(height - 1 - y), from + stride * static_cast<size_t>(y), stride);
    }
}

}  // namespace

TexturePtr Texture::Create(int width, int height, std::string name) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = width < 1 ? 1 : width;
    t->height = height < 1 ? 1 : height;
    t->pixels.assign(static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4, 0);
    return t;
}

TexturePtr Texture::FromPicture(const codec::Picture& picture, std::string name) {
    TexturePtr t = Create(picture.width, picture.height, std::move(name));
    // Create raises a side below 1 to 1, so the picture's own size is tested too. A picture whose
    // buffer does not match leaves the texture transparent black.
    if (picture.width > 0 && picture.height > 0 && picture.pixels.size() == t->pixels.size()) {
        FlipRows(picture.pixels.data(), t->pixels.data(), picture.width, picture.height);
    }
    return t;
}

const TexturePtr& Texture::BlackTexture() { return Global<BuiltinTextures>().black; }

Color32 Texture::GetPixel32(int x, int y) const {
    if (!HasPixels()) {
        return {};
    }
    // Clamping keeps the index inside the buffer: x = -1 reads column 0 and x = width reads the
    // last column.
    x = x < 0 ? 0 : (x >= width ? width - 1 : x);
    y = y < 0 ? 0 : (y >= height ? height - 1 : y);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Status Texture::LoadImage(std::span<const uint8_t> bytes) {
    auto picture = codec::DecodePicture(bytes);
    if (!picture) {
        return Fail(picture.error());
    }
    // Flips into a separate buffer and touches the members only after decoding has succeeded,
    // which is what keeps the old picture on failure.
    std::vector<uint8_t> flipped(picture->pixels.size());
    FlipRows(picture->pixels.data(), flipped.data(), picture->width, picture->height);
    width = picture->width;
    height = picture->height;
    pixels = std::move(flipped);
    return {};
}

bool Texture::SetPixels(std::span<const Color> colors) {
    if (width <= 0 || height <= 0 || colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return false;
    }
    // The resize gives a buffer to a texture that had a size but no kept pixels.
    pixels.resize(colors.size() * 4);
    for (size_t i = 0; i < colors.size(); ++i) {
        const Color32 c = Color32::From(colors[i]);
        pixels[i * 4] = c.r;
        pixels[i * 4 + 1] = c.g;
        pixels[i * 4 + 2] = c.b;
        pixels[i * 4 + 3] = c.a;
    }
    return true;
}

// Copies channels as they are, with no conversion from float as in SetPixels.
bool Texture::SetPixels32(std::span<const Color32> colors) {
    if (width <= 0 || height <= 0 || colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return false;
    }
    pixels.resize(colors.size() * 4);
    for (size_t i = 0; i < colors.size(); ++i) {
        pixels[i * 4] = colors[i].r;
        pixels[i * 4 + 1] = colors[i].g;
        pixels[i * 4 + 2] = colors[i].b;
        pixels[i * 4 + 3] = colors[i].a;
    }
    return true;
}

Result<std::vector<uint8_t>> Texture::EncodeToPNG() const {
    if (!HasPixels()) {
        return Fail("texture '" + name + "' has no pixels to encode");
    }
    codec::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(pixels.size());
    // Back to rows from the top, as the encoder's picture expects; the texture itself is
    // unchanged.
    FlipRows(pixels.data(), picture.pixels.data(), width, height);
    return codec::EncodePng(picture);
}

}  // namespace eng
