// Pictures: PNG and JPEG decoding into RGBA8, PNG encoding, caps, and cut or damaged files.
#include <algorithm>
#include <cstddef>
#include <cstdio>
// libjpeg's header needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/codec/Compression.h"
#include "engine/codec/Digest.h"
#include "engine/codec/Picture.h"

namespace eng::codec {
namespace {

// A picture whose every pixel differs from its neighbours in every channel.
Picture Pattern(int w, int h) {
    Picture p;
    p.width = w;
    p.height = h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Red follows x alone and green y alone, so a swap of axes or channels shows up. Pixel
            // (1, 1) is 50, 80, 80, 198; larger pictures wrap modulo 256 in the cast.
            p.pixels.push_back(static_cast<uint8_t>(10 + x * 40));
            p.pixels.push_back(static_cast<uint8_t>(20 + y * 60));
            p.pixels.push_back(static_cast<uint8_t>(30 + (x + y) * 25));
            p.pixels.push_back(static_cast<uint8_t>(255 - x * 50 - y * 7));
        }
    }
    return p;
}

// A failed encode is recorded as a test failure and yields empty bytes, so the calling test runs
// on instead of reading a missing value.
Bytes Png(const Picture& p) {
    auto png = EncodePng(p);
    EXPECT_TRUE(png) << png.error();
    return png ? *png : Bytes{};
}

// A PNG of another pixel format, written by libpng itself.
Bytes PngOfFormat(int w, int h, png_uint_32 format, const std::vector<uint8_t>& pixels) {
    png_image image;
    // libpng's simplified API wants the whole struct zeroed before use, its internal pointer
    // included.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = format;
    png_alloc_size_t size = 0;
    // With no buffer given, this call only works out the size needed. The row stride of 0 means
    // tightly packed rows.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    Bytes out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
    // The second call sets size to the bytes really written, so any spare room is trimmed.
    out.resize(size);
    return out;
}

// A baseline JPEG of one colour, written by libjpeg.
Bytes Jpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool progressive = false) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates and grows the output with malloc. The pointer
    // and size are final only after jpeg_finish_compress, and the caller has to free the buffer.
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    // The progressive script depends on the component setup, so it comes after jpeg_set_defaults
    // and before compression starts.
    if (progressive) {
        jpeg_simple_progression(&c);
    }
    jpeg_start_compress(&c, TRUE);
    // One row buffer serves the whole picture, since every row is the same.
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[static_cast<size_t>(x) * 3] = r;
        row[static_cast<size_t>(x) * 3 + 1] = g;
        row[static_cast<size_t>(x) * 3 + 2] = b;
    }
    // jpeg_write_scanlines advances next_scanline itself, which is what ends this loop.
    while (c.next_scanline < c.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    // Copied out between finishing, which settles mem and size, and the free below.
    Bytes out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

// A JPEG whose rows darken from the top down, so the two row orders differ.
Bytes JpegBands(int w, int h, bool progressive = false) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    if (progressive) {
        jpeg_simple_progression(&c);
    }
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    while (c.next_scanline < c.image_height) {
        // The three samples of a pixel are equal, so the rows are grey. With a height of 16, row 0
        // is 250, row 8 is 150 and row 15 is 250 - 187 = 63.
        std::fill(row.begin(), row.end(), static_cast<uint8_t>(250 - 200 * c.next_scanline / c.image_height));
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    Bytes out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

// n may be 0 but must not exceed b.size(), as nothing here checks it.
ByteView Cut(const Bytes& b, size_t n) { return ByteView(b.data(), n); }

// Appends one PNG chunk: the big-endian length of the data alone, the four type letters, the data,
// and a CRC-32. The type must have at least four characters; data may be empty.
void AppendChunk(Bytes& out, const char* type, const Bytes& data) {
    const auto n = static_cast<uint32_t>(data.size());
    for (int k = 0; k < 4; ++k) {
        out.push_back(static_cast<uint8_t>(n >> (24 - 8 * k)));
    }
    // The checksum covers type and data but not the length, so the place where the type starts is
    // kept. An offset stays valid when the inserts below reallocate the buffer, which a pointer
    // would not.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uint32_t crc = Crc32(ByteView(out.data() + typeAt, data.size() + 4));
    for (int k = 0; k < 4; ++k) {
        out.push_back(static_cast<uint8_t>(crc >> (24 - 8 * k)));
    }
}

// A PNG written by libpng's own writer, of any colour type, bit depth and interlacing, its
// samples a pattern (palette indices within its palette of 16 entries or fewer).
Bytes WritePng(int w, int h, int colorType, int depth, bool interlaced) {
    Bytes out;
    // png_write_image takes pointers to all the rows at once and goes over them several times when
    // interlacing, so each row stays in memory until the writing is done. The outer vector never
    // grows, which keeps the pointers valid.
    std::vector<Bytes> rows(static_cast<size_t>(h));
    std::vector<png_bytep> pointers(static_cast<size_t>(h));
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        palette[i] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 8), static_cast<png_byte>(i * 5)};
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // No error callback was given, so a fatal libpng error jumps back to this point. The write
    // struct is released and the test gets an empty file along with a recorded failure.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the picture";
        return {};
    }
    // The callback captures nothing, as a C function pointer requires, and reaches the output
    // through the I/O pointer instead.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<Bytes*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), depth, colorType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        // A palette may not have more entries than the depth can index: 2 at depth 1, 4 at depth
        // 2, and the full 16 at depths 4 and 8. It must be set before png_write_info writes the
        // header chunks.
        png_set_PLTE(png, info, palette, depth >= 4 ? 16 : 1 << depth);
    }
    png_write_info(png, info);
    // Rows narrower than a byte per pixel are rounded up: 13 grey pixels at depth 1 take 2 bytes,
    // while 13 RGBA pixels at depth 16 take 104.
    const size_t rowBytes = png_get_rowbytes(png, info);
    for (size_t y = 0; y < rows.size(); ++y) {
        rows[y].resize(rowBytes);
        for (size_t x = 0; x < rowBytes; ++x) {
            const auto v = static_cast<uint8_t>(x * 37 + y * 11 + 5);
            // At depth 8 a whole byte is one palette index, so it is masked to 0..15: 42 becomes
            // 10. At lower depths any bit pattern already lies within the palette.
            rows[y][x] = colorType == PNG_COLOR_TYPE_PALETTE && depth == 8 ? v & 0x0F : v;
        }
        pointers[y] = rows[y].data();
    }
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// `png` with its image data followed, in the same compressed stream, by `excessMiB` MiB of
// zero bytes more than its rows hold (about a kilobyte of compressed data per MiB), its chunks
// and checksums otherwise sound: what a broken or hostile encoder could send.
Bytes WithExcessImageData(const Bytes& png, int excessMiB) {
    // The eight signature bytes are no chunk and are copied as they are. The input must be a
    // well-formed PNG, since the walk below relies on its chunk lengths.
    Bytes before(png.begin(), png.begin() + 8);
    Bytes idat;
    Bytes after;
    size_t at = 8;
    bool seenIdat = false;
    // Twelve bytes is the smallest chunk: length, type and checksum around no data.
    while (at + 12 <= png.size()) {
        const uint32_t n = (uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) | (uint32_t{png[at + 2]} << 8) |
                           uint32_t{png[at + 3]};
        const bool isIdat = std::memcmp(png.data() + at + 4, "IDAT", 4) == 0;
        if (isIdat) {
            // An encoder may split its compressed stream over several IDAT chunks, so their data
            // is joined without the framing before it is inflated.
            idat.insert(idat.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                        png.begin() + static_cast<std::ptrdiff_t>(at + 8 + n));
            seenIdat = true;
        } else {
            // Other chunks keep their own checksums and their side of the image data, so a palette
            // still comes before it and IEND after it.
            Bytes& to = seenIdat ? after : before;
            to.insert(to.end(), png.begin() + static_cast<std::ptrdiff_t>(at),
                      png.begin() + static_cast<std::ptrdiff_t>(at + 12 + n));
        }
        at += 12 + n;
    }
    // These are the rows as PNG stores them, each led by its filter byte, and not the finished
    // pixels.
    auto rows = ZlibDecompress(idat);
    EXPECT_TRUE(rows) << rows.error();
    z_stream z{};
    EXPECT_EQ(deflateInit(&z, 9), Z_OK);
    Bytes stream;
    auto squeeze = [&](const Bytes& in) {
        // The bound plus a margin for the flush marker lets a single deflate call take all its
        // input.
        Bytes out(deflateBound(&z, static_cast<uLong>(in.size())) + 64);
        z.next_in = const_cast<Bytef*>(in.data());
        z.avail_in = static_cast<uInt>(in.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        // A full flush ends on a byte boundary and forgets the earlier data, so the output can be
        // repeated without pointing back at anything before it.
        EXPECT_EQ(deflate(&z, Z_FULL_FLUSH), Z_OK);
        out.resize(out.size() - z.avail_out);
        return out;
    };
    // The rows must be squeezed first: the first output carries the zlib header, and the zero
    // segment after it then has none and can be repeated inside the stream.
    stream = squeeze(*rows);
    // The checksum is kept by hand because deflate sees the zeros only once, however often the
    // segment is repeated.
    uLong adler = adler32(adler32(0, nullptr, 0), rows->data(), static_cast<uInt>(rows->size()));
    const Bytes zeros(size_t{1} << 20, 0);
    const uLong zerosAdler = adler32(adler32(0, nullptr, 0), zeros.data(), static_cast<uInt>(zeros.size()));
    const Bytes segment = excessMiB > 0 ? squeeze(zeros) : Bytes{};  // a full flush: it stands alone
    for (int i = 0; i < excessMiB; ++i) {
        stream.insert(stream.end(), segment.begin(), segment.end());
        // Combining needs only the two checksums and the length of the second part, so a gigabyte
        // of zeros costs 1024 small steps instead of a pass over its bytes.
        adler = adler32_combine(adler, zerosAdler, static_cast<z_off_t>(zeros.size()));
    }
    deflateEnd(&z);
    // The block takes 10 bits, 3 of header and 7 of end code, padded to two bytes. It can be
    // appended as whole bytes because the flush before it left the stream byte-aligned.
    stream.push_back(0x03);  // the last block: fixed codes, nothing but its end
    stream.push_back(0x00);
    // zlib stores its Adler-32 with the highest byte first.
    for (int k = 0; k < 4; ++k) {
        stream.push_back(static_cast<uint8_t>(adler >> (24 - 8 * k)));
    }
    Bytes out = before;
    // All the image data goes into one chunk, whose length and CRC are computed afresh, so the PNG
    // framing gives a decoder no reason to refuse it.
    AppendChunk(out, "IDAT", stream);
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

// Counts the CPU time of the calling thread only, so waiting and other processes on a busy machine
// do not disturb a measurement. Only the difference of two readings means anything.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Both formats need their full signature: seven of PNG's eight bytes, or the two-byte
// start-of-image marker alone, are still unknown. Empty input is judged too, and DecodePicture
// turns an unknown format into a fixed message.
TEST(PictureTest, TheFormatIsJudgedByTheSignature) {
    struct Case {
        const char* what;
        Bytes bytes;
        PictureFormat format;
    };
    const Case cases[] = {
        {"png", Png(Pattern(1, 1)), PictureFormat::Png},
        {"jpeg", Jpeg(8, 8, 1, 2, 3), PictureFormat::Jpeg},
        {"png signature cut", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A}, PictureFormat::Unknown},
        {"two bytes of jpeg", {0xFF, 0xD8}, PictureFormat::Unknown},
        {"text", ToBytes("{\"name\":1}"), PictureFormat::Unknown},
        {"nothing", {}, PictureFormat::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectPictureFormat(c.bytes), c.format) << c.what;
    }
    auto text = DecodePicture(ToBytes("GIF89a"));
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error(), "not a PNG or JPEG picture");
}

// PNG is lossless, so the pixels must match exactly. The sizes that are not square would reveal
// swapped dimensions or a wrong row length.
TEST(PictureTest, APngRoundTripKeepsEveryPixel) {
    for (auto [w, h] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{5, 7}}) {
        const Picture p = Pattern(w, h);
        auto decoded = DecodePicture(Png(p));
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded->width, w);
        EXPECT_EQ(decoded->height, h);
        EXPECT_EQ(decoded->pixels, p.pixels) << w << " x " << h;
    }
}

// Grey is copied to three channels, a missing alpha becomes 255, and BGRA is reordered: 3, 2, 1,
// 128 arrives as 1, 2, 3, 128. The pixel with alpha 0 keeps its colour, so nothing is multiplied
// by alpha.
TEST(PictureTest, OtherPngFormatsArriveAsRgba) {
    struct Case {
        const char* what;
        png_uint_32 format;
        std::vector<uint8_t> in;   // 2 x 1 pixels in that format
        std::vector<uint8_t> out;  // the same as RGBA
    };
    const Case cases[] = {
        {"grey", PNG_FORMAT_GRAY, {0, 200}, {0, 0, 0, 255, 200, 200, 200, 255}},
        {"grey and alpha", PNG_FORMAT_GA, {90, 255, 30, 255}, {90, 90, 90, 255, 30, 30, 30, 255}},
        {"rgb", PNG_FORMAT_RGB, {1, 2, 3, 250, 251, 252}, {1, 2, 3, 255, 250, 251, 252, 255}},
        {"bgra", PNG_FORMAT_BGRA, {3, 2, 1, 128, 30, 20, 10, 0}, {1, 2, 3, 128, 10, 20, 30, 0}},
    };
    for (const Case& c : cases) {
        auto decoded = DecodePicture(PngOfFormat(2, 1, c.format, c.in));
        ASSERT_TRUE(decoded) << c.what << ": " << decoded.error();
        EXPECT_EQ(decoded->pixels, c.out) << c.what;
    }
}

// JPEG is lossy, so each colour channel may be off by 4, but alpha does not come from the file and
// must be exactly 255.
TEST(PictureTest, JpegsDecodeIntoOpaqueRgba) {
    for (bool progressive : {false, true}) {
        auto decoded = DecodePicture(Jpeg(16, 8, 200, 100, 50, progressive));
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(decoded->width, 16);
        EXPECT_EQ(decoded->height, 8);
        // Checked with an assertion that stops the test, as the loop below reads four bytes at a
        // time.
        ASSERT_EQ(decoded->pixels.size(), 16u * 8u * 4u);
        for (size_t i = 0; i < decoded->pixels.size(); i += 4) {
            EXPECT_NEAR(decoded->pixels[i], 200, 4) << i;
            EXPECT_NEAR(decoded->pixels[i + 1], 100, 4) << i;
            EXPECT_NEAR(decoded->pixels[i + 2], 50, 4) << i;
            EXPECT_EQ(decoded->pixels[i + 3], 255) << i;
        }
    }
}

// The rows of a decode, last first.
Bytes RowsTurned(const Picture& p) {
    const size_t row = static_cast<size_t>(p.width) * 4;
    Bytes out;
    // y is signed so that the loop can end below zero. For 3 x 2 pixels a row is 12 bytes: bytes
    // 12 to 23 are copied first, then 0 to 11.
    for (int y = p.height - 1; y >= 0; --y) {
        const auto from = p.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
        out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(row));
    }
    return out;
}

// The expected rows come from a top-down decode of the same file, so JPEG loss affects both sides
// alike and the comparison can be exact.
TEST(PictureTest, ABottomUpDecodeHoldsTheRowsLastFirst) {
    struct Case {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"png 5 x 7", Png(Pattern(5, 7))},
        {"png 1 x 1", Png(Pattern(1, 1))},
        {"png 3 x 2", Png(Pattern(3, 2))},
        {"jpeg with dark bottom rows", JpegBands(16, 16)},
        {"progressive jpeg with dark bottom rows", JpegBands(16, 24, true)},
    };
    for (const Case& c : cases) {
        auto topDown = DecodePicture(c.file);
        auto bottomUp = DecodePicture(c.file, {}, PictureRows::BottomUp);
        ASSERT_TRUE(topDown) << c.what << ": " << topDown.error();
        ASSERT_TRUE(bottomUp) << c.what << ": " << bottomUp.error();
        EXPECT_EQ(bottomUp->width, topDown->width) << c.what;
        EXPECT_EQ(bottomUp->height, topDown->height) << c.what;
        EXPECT_EQ(bottomUp->pixels, RowsTurned(*topDown)) << c.what;
        // A single row is the same in both orders. For taller pictures this proves that the input
        // could reveal a decoder that ignores the order asked for.
        if (topDown->height > 1) {
            EXPECT_NE(bottomUp->pixels, topDown->pixels) << c.what << ": the picture must differ top to bottom";
        }
    }
}

// Tries each proper prefix, from no bytes to all but the last, so even a picture whose pixels are
// complete fails without its end. libjpeg by itself only warns about a short file and makes up an
// end marker, so the decoder has to treat that as an error.
TEST(PictureTest, CutPicturesFailAtEveryLength) {
    const Bytes png = Png(Pattern(6, 5));
    for (size_t n = 0; n < png.size(); ++n) {
        auto r = DecodePicture(Cut(png, n));
        EXPECT_FALSE(r) << "png cut to " << n << " of " << png.size() << " bytes";
    }
    for (bool progressive : {false, true}) {
        const Bytes jpeg = Jpeg(24, 16, 10, 200, 30, progressive);
        for (size_t n = 0; n < jpeg.size(); ++n) {
            auto r = DecodePicture(Cut(jpeg, n));
            EXPECT_FALSE(r) << (progressive ? "progressive " : "") << "jpeg cut to " << n << " of " << jpeg.size();
        }
    }
}

TEST(PictureTest, DamagedPicturesFail) {
    Bytes png = Png(Pattern(4, 4));
    Bytes badCrc = png;
    // IEND takes the last 12 bytes and the image chunk's CRC the 4 before them, so 20 from the end
    // falls in the chunk's data.
    badCrc[badCrc.size() - 20] ^= 0x55;  // inside the image data: its checksum no longer matches
    Bytes badHeader = png;
    // The width follows the 8-byte signature and the header chunk's 4-byte length and 4-byte type,
    // at offsets 16 to 19.
    badHeader[16] = 0;  // width 0 in the header
    badHeader[17] = badHeader[18] = badHeader[19] = 0;
    Bytes jpeg = Jpeg(16, 16, 1, 2, 3);
    Bytes badMarker = jpeg;
    badMarker[3] = 0x01;  // the segment after start-of-image is no marker
    Bytes badTable = jpeg;
    for (size_t i = 2; i + 5 < badTable.size(); ++i) {
        // A Huffman table segment is the marker, two length bytes, a table id and then the counts
        // of codes per bit length. Offset 5 is thus the count of 1-bit codes, where 255 cannot
        // fit.
        if (badTable[i] == 0xFF && badTable[i + 1] == 0xC4) {
            badTable[i + 5] = 0xFF;  // a Huffman table claiming more codes than it can hold
            badTable[i + 6] = 0xFF;
            break;
        }
    }
    struct Case {
        const char* what;
        // A reference, so the damaged copies above must outlive the table of cases.
        const Bytes& bytes;
    };
    const Case cases[] = {
        {"png with a bad checksum", badCrc},
        {"png of width 0", badHeader},
        {"jpeg with a bad marker", badMarker},
        {"jpeg with a bogus Huffman table", badTable},
    };
    for (const Case& c : cases) {
        auto r = DecodePicture(c.bytes);
        EXPECT_FALSE(r) << c.what;
        EXPECT_FALSE(r.error().empty()) << c.what;
    }
}

// The cap is inclusive: with maxPixels at 99, 9 x 11 passes and 10 x 10 fails.
TEST(PictureTest, PicturesBeyondThePixelCapFailBeforeTheirPixelsAreRead) {
    PictureLimits small;
    small.maxPixels = 99;
    struct Case {
        const char* what;
        Bytes bytes;
        PictureLimits limits;
        bool ok;
    };
    // A header claiming 60000 x 60000 pixels over the data of one pixel: refused for its size alone.
    Bytes huge = Png(Pattern(1, 1));
    // Width is at offset 16 and height at 20, both big-endian: 0x0000EA60 is 60000.
    for (int i : {16, 20}) {
        huge[i] = 0;
        huge[i + 1] = 0;
        huge[i + 2] = 0xEA;
        huge[i + 3] = 0x60;
    }
    // The header checksum is renewed so that the size is the only thing wrong. It covers 4 type
    // bytes and 13 data bytes from offset 12, which puts the stored value at 29.
    const uint32_t crc = Crc32(ByteView(huge.data() + 12, 17));  // over "IHDR" and its data
    for (int k = 0; k < 4; ++k) {
        huge[29 + k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
    }
    const Case cases[] = {
        {"png of 100 pixels over a cap of 99", Png(Pattern(10, 10)), small, false},
        {"png of 99 pixels", Png(Pattern(9, 11)), small, true},
        {"jpeg of 100 pixels", Jpeg(10, 10, 5, 5, 5), small, false},
        {"png claiming 3.6 G pixels", huge, PictureLimits{}, false},
    };
    for (const Case& c : cases) {
        auto r = DecodePicture(c.bytes, c.limits);
        EXPECT_EQ(r.ok(), c.ok) << c.what << ": " << r.error();
        if (!c.ok) {
            // The message is checked too, so a refusal for some other reason does not count as the
            // cap working.
            EXPECT_NE(r.error().find("beyond the limit"), std::string::npos) << c.what << ": " << r.error();
        }
    }
}

TEST(PictureTest, ImageDataPastTheLastRowIsNeverInflated) {
    // 16 x 16 pixels followed by a gigabyte of zeros in about a megabyte: inflating it all would
    // cost seconds of CPU for a picture of 1 KiB.
    const Bytes clean = Png(Pattern(16, 16));
    const Bytes bloated = WithExcessImageData(clean, 1024);
    // Makes sure the excess is really there; without it the time limit below would prove nothing.
    ASSERT_GT(bloated.size(), size_t{1} << 20);
    // The clock is read around the decode alone, leaving out the cost of building the file.
    const double start = ThreadCpuSeconds();
    auto decoded = DecodePicture(bloated);
    const double spent = ThreadCpuSeconds() - start;
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->width, 16);
    EXPECT_EQ(decoded->height, 16);
    EXPECT_EQ(decoded->pixels, Pattern(16, 16).pixels) << "the rows are the picture; what follows is dropped";
    EXPECT_LT(spent, 1.0) << "the decode stops at the last row";

    // The image data a picture's size holds, for every colour type, bit depth and interlacing:
    // with more after it, the same pixels; a checksum broken inside it still fails.
    struct Case {
        int colorType, depth;
    };
    const Case kinds[] = {
        {PNG_COLOR_TYPE_GRAY, 1},        {PNG_COLOR_TYPE_GRAY, 2},    {PNG_COLOR_TYPE_GRAY, 4},
        {PNG_COLOR_TYPE_GRAY, 8},        {PNG_COLOR_TYPE_GRAY, 16},   {PNG_COLOR_TYPE_RGB, 8},
        {PNG_COLOR_TYPE_RGB, 16},        {PNG_COLOR_TYPE_PALETTE, 1}, {PNG_COLOR_TYPE_PALETTE, 2},
        {PNG_COLOR_TYPE_PALETTE, 4},     {PNG_COLOR_TYPE_PALETTE, 8}, {PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {PNG_COLOR_TYPE_GRAY_ALPHA, 16}, {PNG_COLOR_TYPE_RGBA, 8},    {PNG_COLOR_TYPE_RGBA, 16},
    };
    for (const Case& k : kinds) {
        for (bool interlaced : {false, true}) {
            // At 13 pixels wide, rows of low bit depth end inside a byte. Widths of 3 and 1 leave
            // some interlacing passes without pixels, and those add no bytes to the image data.
            for (auto [w, h] : {std::pair{13, 7}, std::pair{3, 2}, std::pair{1, 9}}) {
                SCOPED_TRACE(testing::Message() << "colour type " << k.colorType << ", depth " << k.depth
                                                << (interlaced ? ", interlaced, " : ", ") << w << " x " << h);
                const Bytes png = WritePng(w, h, k.colorType, k.depth, interlaced);
                auto plain = DecodePicture(png);
                ASSERT_TRUE(plain) << plain.error();
                // With no excess the file is only taken apart and rebuilt, which shows that a
                // difference in the next decode comes from the added data.
                auto exact = DecodePicture(WithExcessImageData(png, 0));
                ASSERT_TRUE(exact) << exact.error();
                EXPECT_EQ(exact->pixels, plain->pixels);
                const Bytes more = WithExcessImageData(png, 1);
                auto extra = DecodePicture(more);
                ASSERT_TRUE(extra) << extra.error();
                EXPECT_EQ(extra->pixels, plain->pixels);
                Bytes broken = more;
                // The rows are complete long before this byte, so the decoder must still verify
                // the chunk's checksum after it has stopped inflating.
                broken[broken.size() - 20] ^= 0x40;  // in the image data: its chunk checksum no longer matches
                EXPECT_FALSE(DecodePicture(broken));
            }
        }
    }
}

TEST(PictureTest, EncodingRefusesPixelsThatDoNotMakeThePicture) {
    Picture p = Pattern(3, 2);
    // A 3 x 2 picture needs 24 bytes, and this leaves 23.
    p.pixels.pop_back();
    EXPECT_FALSE(EncodePng(p));
    Picture empty;
    EXPECT_FALSE(EncodePng(empty));
    Picture negative = Pattern(2, 2);
    // The 16 bytes still fit 2 x 2 pixels, so the sign of the width is the only thing wrong.
    negative.width = -2;
    EXPECT_FALSE(EncodePng(negative));
}

}  // namespace
}  // namespace eng::codec
