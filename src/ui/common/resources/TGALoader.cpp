// TGALoader: header parsing, run-length decoding and pixel look-up, every read bounds-checked.
#include "ui/common/resources/TGALoader.h"

#include "util/io/UtilityFile.h"

namespace wendle {

namespace {

// Turns TGA bytes into a texture in three stages: `Parse` checks the header and unpacks run-length
// data, `GetPixel` maps a top-left coordinate to stored bytes, and `LoadFromData` copies each
// pixel into the texture. Because unpacked pixels replace the packets in `colorData`, plain and
// run-length pictures share one look-up. Sizes are settled during parsing, before a texture is
// created.
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

}  // namespace

bool TGALoader::TgaData::Decodable() const {
    return colorMapType == 0 && (imageType == 2 || imageType == 10) && BytesPerPixel() >= 1;
}

eng::Result<TGALoader::TgaData> TGALoader::TgaData::Parse(std::span<const uint8_t> image) {
    if (image.size() < TgaHeaderSize) {
        return eng::Fail("TGA data of " + std::to_string(image.size()) + " bytes is shorter than its header");
    }
    TgaData t;
    t.idFieldLength = image[0];
    t.colorMapType = image[1];
    t.imageType = image[2];
    t.colorMapIndex = U16(image, 3);
    t.colorMapLength = U16(image, 5);
    t.colorMapDepth = image[7];
    t.imageOriginX = U16(image, 8);
    t.imageOriginY = U16(image, 10);
    t.imageWidth = U16(image, 12);
    t.imageHeight = U16(image, 14);
    t.bitPerPixel = image[16];
    t.descriptor = image[17];
    // The ID field has a variable length of 0 to 255 bytes, so picture data starts anywhere from
    // byte 18 to byte 273.
    const size_t start = TgaHeaderSize + t.idFieldLength;
    if (image.size() < start) {
        return eng::Fail("TGA image-ID field runs past the data");
    }
    // Widened before multiplying, since two 16-bit sides can reach 65535 x 65535, which overflows
    // a 32-bit int.
    const uint64_t pixels = static_cast<uint64_t>(t.imageWidth) * t.imageHeight;
    if (pixels == 0) {
        return eng::Fail("TGA picture of " + std::to_string(t.imageWidth) + " x " + std::to_string(t.imageHeight) +
                         " has no pixels");
    }
    if (pixels > kMaxPixels) {
        return eng::Fail("TGA picture of " + std::to_string(t.imageWidth) + " x " + std::to_string(t.imageHeight) +
                         " is over the size limit");
    }
    t.colorData.assign(image.begin() + static_cast<std::ptrdiff_t>(start), image.end());
    // Every run-length type is unpacked, so its packets are checked even where no pixel is shown.
    const bool runLength = t.imageType == 9 || t.imageType == 10 || t.imageType == 11;
    if (runLength && t.BytesPerPixel() >= 1) {
        auto decoded = t.decodeRLE();
        if (!decoded) {
            return eng::Fail(decoded.error());
        }
        t.colorData = std::move(decoded).value();
    }
    // A greyscale type 3 picture leaves here without a check on its pixel byte count; `GetPixel`
    // answers clear for it without reading `colorData`.
    if (!t.Decodable()) {
        return t;  // nothing of the pixels is read
    }
    // A 2 x 2 picture at 24 bits needs 4 * 3 = 12 bytes. Surplus bytes after the pixels are
    // accepted and ignored.
    const uint64_t need = pixels * static_cast<uint64_t>(t.BytesPerPixel());
    if (t.colorData.size() < need) {
        return eng::Fail("TGA pixels need " + std::to_string(need) + " bytes, the data holds " +
                         std::to_string(t.colorData.size()));
    }
    return t;
}

eng::Result<std::vector<uint8_t>> TGALoader::TgaData::decodeRLE() const {
    const size_t bpp = static_cast<size_t>(BytesPerPixel());
    const size_t total = static_cast<size_t>(imageWidth) * imageHeight * bpp;
    std::vector<uint8_t> out;
    if (bpp == 0) {
        return out;
    }
    out.reserve(total);
    size_t in = 0;
    while (out.size() < total) {
        if (in >= colorData.size()) {
            return eng::Fail("TGA run-length packets end after " + std::to_string(out.size()) + " of " +
                             std::to_string(total) + " pixel bytes");
        }
        const uint8_t h = colorData[in++];
        // The low seven bits store the pixel count less one and the top bit marks a run: 0x82
        // repeats one pixel 3 times, while 0x02 is followed by 3 separate pixels.
        const size_t count = static_cast<size_t>(h & 0x7f) + 1;
        // A packet that would overrun the picture is cut at its end.
        const size_t room = (total - out.size()) / bpp;
        // With 2 pixels of room, a packet of 5 gives 2. Output grows by whole pixels and `total`
        // is a multiple of `bpp`, so `room` is at least 1 inside the loop and every packet makes
        // progress.
        const size_t use = count < room ? count : room;
        if (h & 0x80) {
            // `in` stays at or below the data size, so this subtraction cannot wrap; writing the
            // test as a sum would lose that guarantee.
            if (colorData.size() - in < bpp) {
                return eng::Fail("TGA run packet is cut off");
            }
            for (size_t k = 0; k < use; ++k) {
                out.insert(out.end(), colorData.begin() + static_cast<std::ptrdiff_t>(in),
                           colorData.begin() + static_cast<std::ptrdiff_t>(in + bpp));
            }
            in += bpp;
        } else {
            // The input must hold the packet's full length even when only `use` pixels of it are
            // copied.
            const size_t bytes = count * bpp;
            if (colorData.size() - in < bytes) {
                return eng::Fail("TGA raw packet is cut off");
            }
            out.insert(out.end(), colorData.begin() + static_cast<std::ptrdiff_t>(in),
                       colorData.begin() + static_cast<std::ptrdiff_t>(in + use * bpp));
            in += bytes;
        }
    }
    return out;
}

eng::Color32 TGALoader::TgaData::GetPixel(int x, int y) const {
    const eng::Color32 clear{0, 0, 0, 0};
    if (colorMapType != 0 || (imageType != 2 && imageType != 10)) {
        return clear;
    }
    const int bpp = BytesPerPixel();
    // Only 3- and 4-byte pixels are read as colours; other depths give clear, as do coordinates
    // outside the picture.
    if ((bpp != 3 && bpp != 4) || x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return clear;
    }
    // Rows are stored bottom-up unless bit 0x20 is set. At height 4 without the bit, y = 0 reads
    // stored row 3. Bit 0x10 mirrors the columns in the same way.
    const int row = (descriptor & 0x20) ? y : Height() - 1 - y;
    const int col = (descriptor & 0x10) ? Width() - 1 - x : x;
    const size_t i =
        (static_cast<size_t>(Width()) * static_cast<size_t>(row) + static_cast<size_t>(col)) * static_cast<size_t>(bpp);
    if (i + static_cast<size_t>(bpp) > colorData.size()) {
        return clear;  // only a hand-made record gets here; a parsed one holds every pixel
    }
    // The file stores blue, green, red and then alpha, hence the reversed indices; 24-bit pixels
    // become fully opaque.
    return {colorData[i + 2], colorData[i + 1], colorData[i], bpp == 4 ? colorData[i + 3] : uint8_t{255}};
}

eng::Result<eng::TexturePtr> TGALoader::LoadFromData(std::span<const uint8_t> image) {
    auto parsed = TgaData::Parse(image);
    if (!parsed) {
        return eng::Fail(parsed.error());
    }
    const TgaData& t = *parsed;
    auto tex = eng::Texture::Create(t.Width(), t.Height());
    const int w = t.Width();
    const int h = t.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            eng::Color32 c = t.GetPixel(x, y);
            // The texture's first row is the bottom one, so y is flipped again. For a 3 x 2
            // picture, x = 1, y = 0 lands at (1 * 3 + 1) * 4 = 16.
            size_t at = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            tex->pixels[at] = c.r;
            tex->pixels[at + 1] = c.g;
            tex->pixels[at + 2] = c.b;
            tex->pixels[at + 3] = c.a;
        }
    }
    return tex;
}

eng::TexturePtr TGALoader::LoadFromFile(const std::string& path) {
    auto bytes = Utility::SafeReadAllBytes(path);
    if (!bytes) {
        return nullptr;
    }
    auto tex = LoadFromData(*bytes);
    // The reason for a decoding failure is dropped here; callers that need it use `LoadFromData`.
    return tex ? std::move(tex).value() : nullptr;
}

}  // namespace wendle
