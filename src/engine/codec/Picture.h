// Pictures: PNG and JPEG decoding into RGBA8 under a pixel cap, and PNG encoding.
#pragma once

#include <cstdint>

#include "engine/codec/CodecResult.h"

namespace eng::codec {

/// A decoded picture: 4 bytes a pixel (red, green, blue, alpha), rows from the top down, as the
/// files store them (unless the decode was asked for the bottom row first).
struct Picture {
    int width = 0;   ///< pixels across
    int height = 0;  ///< pixels down
    Bytes pixels;    ///< width * height * 4 bytes, top row first
};

/// The order a decode lays the rows out in: textures want the bottom row first, and decoding
/// straight into that order spares a pass over every pixel afterwards.
enum class PictureRows : uint8_t {
    TopDown,   ///< the top row first, as the files store them
    BottomUp,  ///< the bottom row first
};

/// The picture formats the codec reads.
enum class PictureFormat : uint8_t {
    Unknown,  ///< neither signature
    Png,      ///< the PNG signature
    Jpeg,     ///< the JPEG start-of-image marker
};

/// What a decode accepts: pictures are outside data, so their size is capped before any pixel
/// memory is taken.
struct PictureLimits {
    uint64_t maxPixels = uint64_t{16} << 20;  ///< width * height; 16 Mi pixels hold 64 MiB
};

/// The format of picture bytes, judged by their signature alone.
[[nodiscard]] PictureFormat DetectPictureFormat(ByteView bytes);
/// Decodes PNG or JPEG bytes into RGBA8. Needs no engine (a fuzzing entry point). Fails with
/// the reason on bytes of another format, on a truncated or corrupt picture, and on a picture
/// larger than the limits; nothing is read or written past a buffer. `rows` orders the pixels.
[[nodiscard]] Result<Picture> DecodePicture(ByteView bytes, const PictureLimits& limits = {},
                                            PictureRows rows = PictureRows::TopDown);
/// Encodes a picture as PNG (8-bit RGBA); fails when its pixels do not match its size.
[[nodiscard]] Result<Bytes> EncodePng(const Picture& picture);

}  // namespace eng::codec
