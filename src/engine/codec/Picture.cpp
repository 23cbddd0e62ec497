// Pictures over libpng's simplified reader and writer and libjpeg's decompressor.
#include "engine/codec/Picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
// libjpeg's header needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/codec/Compression.h"
#include "engine/codec/Digest.h"

namespace eng::codec {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A progressive JPEG may hold any number of scans, each a full pass over the picture: bounded,
// so a small file cannot keep the decoder busy for long.
constexpr int kMaxJpegScans = 256;

bool SizeAllowed(uint64_t width, uint64_t height, const PictureLimits& limits) {
    return width > 0 && height > 0 && width <= static_cast<uint64_t>(std::numeric_limits<int>::max()) &&
           height <= static_cast<uint64_t>(std::numeric_limits<int>::max()) && width * height <= limits.maxPixels;
}

std::string SizeText(uint64_t width, uint64_t height) { return std::to_string(width) + " x " + std::to_string(height); }

// The chunks follow one another to the end chunk without running past the bytes. The reader
// stops after the image data, so a file cut between its last pixel and its end would pass.
bool PngChunksComplete(ByteView bytes) {
    size_t at = sizeof kPngSignature;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
                                (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
        if (length > 0x7FFFFFFFu || length > bytes.size() - at - 12) {
            return false;
        }
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) {
            return true;
        }
        at += 12 + length;
    }
    return false;
}

uint32_t ReadU32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void AppendU32(Bytes& out, uint32_t v) {
    for (int k = 0; k < 4; ++k) {
        out.push_back(static_cast<uint8_t>(v >> (24 - 8 * k)));
    }
}

// The bytes of filtered rows the image data of a picture with this header inflates to: a
// filter byte and the packed samples of every row of every pass. Nothing for a header libpng
// would refuse anyway.
std::optional<uint64_t> ImageDataBytes(ByteView ihdr) {
    const uint64_t width = ReadU32(ihdr.data());
    const uint64_t height = ReadU32(ihdr.data() + 4);
    const unsigned depth = ihdr[8];
    unsigned channels = 0;
    switch (ihdr[9]) {
        case 0:  // grey
        case 3:  // palette indices
            channels = 1;
            break;
        case 2:  // red, green, blue
            channels = 3;
            break;
        case 4:  // grey and alpha
            channels = 2;
            break;
        case 6:  // red, green, blue and alpha
            channels = 4;
            break;
        default:
            return std::nullopt;
    }
    if (depth == 0 || depth > 16 || (depth & (depth - 1)) != 0) {
        return std::nullopt;
    }
    const uint64_t bitsPerPixel = uint64_t{channels} * depth;
    auto passBytes = [&](uint64_t w, uint64_t h) {
        return w == 0 || h == 0 ? 0 : h * (1 + (w * bitsPerPixel + 7) / 8);
    };
    if (ihdr[12] == 0) {
        return passBytes(width, height);
    }
    if (ihdr[12] != 1) {
        return std::nullopt;
    }
    // Adam7: the seven passes' first column and row, and their steps.
    static constexpr uint64_t kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t total = 0;
    for (const auto& [x0, y0, dx, dy] : kPasses) {
        const uint64_t w = width > x0 ? (width - x0 + dx - 1) / dx : 0;
        const uint64_t h = height > y0 ? (height - y0 + dy - 1) / dy : 0;
        total += passBytes(w, h);
    }
    return total;
}

// libpng reads the rows, then inflates whatever image data follows the last one only to throw
// it away: a small file can hold a gigabyte of it and keep the decoder busy for seconds. The
// image data is inflated here first, counting, up to one byte past what the picture's size
// holds. A picture that holds no more (nearly every one) is decoded as it is; one that does is
// decoded from a copy whose image data is exactly its rows. Null: decode the bytes as they are.
Result<std::optional<Bytes>> TrimImageData(ByteView bytes) {
    struct Chunk {
        size_t at;        // where its length field starts
        uint32_t length;  // of its data
    };
    std::vector<Chunk> idat;  // the image data: the first run of IDAT chunks
    std::optional<uint64_t> expected;
    for (size_t at = sizeof kPngSignature; at + 12 <= bytes.size();) {
        const uint32_t length = ReadU32(bytes.data() + at);
        const uint8_t* type = bytes.data() + at + 4;
        if (at == sizeof kPngSignature) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                return std::optional<Bytes>();  // libpng refuses it
            }
            expected = ImageDataBytes(ByteView(type + 4, 13));
        }
        const bool isIdat = std::memcmp(type, "IDAT", 4) == 0;
        if (isIdat) {
            idat.push_back({at, length});
        } else if (!idat.empty() || std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + length;
    }
    if (!expected || idat.empty()) {
        return std::optional<Bytes>();
    }
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        return Fail(std::string("PNG: no memory to read the image data"));
    }
    struct End {
        z_stream* z;
        ~End() { inflateEnd(z); }
    } end{&z};
    uint8_t scratch[16384];
    uint64_t produced = 0;
    bool more = false;  // image data past the last row
    for (const Chunk& c : idat) {
        z.next_in = const_cast<Bytef*>(bytes.data() + c.at + 8);
        z.avail_in = c.length;
        int ret = Z_OK;
        while (z.avail_in > 0 && ret == Z_OK) {
            const uint64_t room = *expected - std::min(produced, *expected) + 1;
            z.next_out = scratch;
            z.avail_out = static_cast<uInt>(std::min<uint64_t>(sizeof scratch, room));
            ret = inflate(&z, Z_NO_FLUSH);
            produced += (std::min<uint64_t>(sizeof scratch, room)) - z.avail_out;
            if (produced > *expected) {
                more = true;
                break;
            }
            if (ret == Z_BUF_ERROR) {
                ret = Z_OK;  // no progress possible with this chunk's bytes: the next chunk goes on
                break;
            }
        }
        if (more || ret != Z_OK) {
            break;  // past the rows, at the stream's end, or damaged (libpng says how)
        }
    }
    if (!more) {
        return std::optional<Bytes>();
    }
    // Only the copy's new chunk is checked by libpng, so the chunks it replaces are checked here.
    for (const Chunk& c : idat) {
        const uint32_t stored = ReadU32(bytes.data() + c.at + 8 + c.length);
        if (Crc32(ByteView(bytes.data() + c.at + 4, size_t{c.length} + 4)) != stored) {
            return Fail(std::string("PNG: IDAT: CRC error"));
        }
    }
    Bytes rows;
    try {
        rows.resize(static_cast<size_t>(*expected));
    } catch (const std::bad_alloc&) {
        return Fail(std::string("PNG: no memory for the image data"));
    }
    z_stream again{};
    if (inflateInit(&again) != Z_OK) {
        return Fail(std::string("PNG: no memory to read the image data"));
    }
    End endAgain{&again};
    again.next_out = rows.data();
    size_t filled = 0;
    for (const Chunk& c : idat) {
        again.next_in = const_cast<Bytef*>(bytes.data() + c.at + 8);
        again.avail_in = c.length;
        while (again.avail_in > 0 && filled < rows.size()) {
            const size_t room = std::min<size_t>(rows.size() - filled, std::numeric_limits<uInt>::max());
            again.next_out = rows.data() + filled;
            again.avail_out = static_cast<uInt>(room);
            const int ret = inflate(&again, Z_NO_FLUSH);
            filled += room - again.avail_out;
            if (ret != Z_OK && ret != Z_BUF_ERROR) {
                break;
            }
        }
        if (filled == rows.size()) {
            break;
        }
    }
    auto packed = Compress(Stream::Zlib, rows, 1);
    if (!packed) {
        return Fail("PNG: " + packed.error());
    }
    Bytes out(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(idat.front().at));
    const size_t tail = idat.back().at + 12 + idat.back().length;
    for (size_t at = 0; at < packed->size();) {  // chunks of at most 1 MiB
        const size_t n = std::min<size_t>(packed->size() - at, size_t{1} << 20);
        AppendU32(out, static_cast<uint32_t>(n));
        const size_t typeAt = out.size();
        out.insert(out.end(), {'I', 'D', 'A', 'T'});
        out.insert(out.end(), packed->begin() + static_cast<std::ptrdiff_t>(at),
                   packed->begin() + static_cast<std::ptrdiff_t>(at + n));
        AppendU32(out, Crc32(ByteView(out.data() + typeAt, n + 4)));
        at += n;
    }
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(tail), bytes.end());
    return std::optional<Bytes>(std::move(out));
}

Result<Picture> DecodePng(ByteView bytes, const PictureLimits& limits, PictureRows rows) {
    if (!PngChunksComplete(bytes)) {
        return Fail("PNG: cut short or its chunks run past the end");
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // The simplified reader catches libpng's errors itself: no long jump crosses this code.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        const std::string why = image.message;
        png_image_free(&image);
        return Fail("PNG: " + why);
    }
    if (!SizeAllowed(image.width, image.height, limits)) {
        const std::string size = SizeText(image.width, image.height);
        png_image_free(&image);
        return Fail("PNG of " + size + " pixels is beyond the limit");
    }
    // Only now, with the size known to be within the limits, is any image data inflated.
    auto trimmed = TrimImageData(bytes);
    if (!trimmed) {
        png_image_free(&image);
        return Fail(trimmed.error());
    }
    if (*trimmed) {
        png_image_free(&image);
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, (*trimmed)->data(), (*trimmed)->size())) {
            const std::string why = image.message;
            png_image_free(&image);
            return Fail("PNG: " + why);
        }
    }
    image.format = PNG_FORMAT_RGBA;
    Picture p;
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    try {
        // In 64 bits: libpng's own size macro multiplies in 32, which a raised cap could overflow.
        p.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        return Fail("PNG: no memory for " + SizeText(image.width, image.height) + " pixels");
    }
    // A negative stride has libpng write the bottom row first. The stride is 32 bits: a row too
    // long for it (only under a raised cap) is refused rather than wrapped.
    png_int_32 stride = 0;
    if (rows == PictureRows::BottomUp) {
        if (image.width > static_cast<png_uint_32>(std::numeric_limits<png_int_32>::max() / 4)) {
            png_image_free(&image);
            return Fail("PNG: a row of " + SizeText(image.width, image.height) + " pixels is too long");
        }
        stride = -static_cast<png_int_32>(image.width * 4);
    }
    if (!png_image_finish_read(&image, nullptr, p.pixels.data(), stride, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        return Fail("PNG: " + why);
    }
    return p;
}

// libjpeg reports errors by a long jump. What the decode changes lives in the job, in the
// caller's frame, so nothing the jump returns to is left indeterminate, and the frames it skips
// hold only plain data (the pixel buffer belongs to the caller too).
struct JpegErrors {
    jpeg_error_mgr pub;                  // must come first: libjpeg sees only this part
    std::jmp_buf jump;                   // where error_exit returns to
    char message[JMSG_LENGTH_MAX];       // the error that ended the decode
    char firstWarning[JMSG_LENGTH_MAX];  // the first warning about corrupt data
};

struct JpegJob {
    jpeg_decompress_struct cinfo;   // the decoder
    JpegErrors errors;              // its error manager
    jpeg_progress_mgr progress;     // bounds the scans
    const uint8_t* data;            // the file
    size_t size;                    // its length
    uint64_t maxPixels;             // the cap
    Bytes* pixels;                  // filled with width * height * 4 bytes
    bool bottomUp;                  // the bottom row first
    int width;                      // of the decoded picture
    int height;                     // of the decoded picture
    char message[JMSG_LENGTH_MAX];  // why it failed
};

void OnJpegError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnJpegMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) {
        return;  // trace messages: nothing is printed
    }
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    if (cinfo->err->num_warnings++ == 0) {
        (*cinfo->err->format_message)(cinfo, errors->firstWarning);
    }
}

void OnJpegProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) {
        return;
    }
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) {
        auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
        std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(errors->jump, 1);
    }
}

void SetMessage(JpegJob& job, const char* text) { std::snprintf(job.message, sizeof job.message, "%s", text); }

bool RunJpeg(JpegJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.err = jpeg_std_error(&job.errors.pub);
    job.errors.pub.error_exit = OnJpegError;
    job.errors.pub.emit_message = OnJpegMessage;
    if (setjmp(job.errors.jump)) {
        SetMessage(job, job.errors.message);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    job.progress.progress_monitor = OnJpegProgress;
    cinfo.progress = &job.progress;
    // No backing store: a picture whose decode needs more memory fails instead of spilling.
    cinfo.mem->max_memory_to_use =
        static_cast<long>(job.maxPixels * 16 > (uint64_t{1} << 30) ? (uint64_t{1} << 30) : job.maxPixels * 16);
    jpeg_mem_src(&cinfo, job.data, static_cast<unsigned long>(job.size));
    jpeg_read_header(&cinfo, TRUE);
    PictureLimits limits;
    limits.maxPixels = job.maxPixels;
    if (!SizeAllowed(cinfo.image_width, cinfo.image_height, limits)) {
        std::snprintf(job.message, sizeof job.message, "%u x %u pixels is beyond the limit", cinfo.image_width,
                      cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4 || cinfo.output_width != cinfo.image_width ||
        cinfo.output_height != cinfo.image_height) {
        SetMessage(job, "unexpected output shape");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    job.width = static_cast<int>(cinfo.output_width);
    job.height = static_cast<int>(cinfo.output_height);
    const size_t stride = static_cast<size_t>(job.width) * 4;
    try {
        job.pixels->assign(stride * static_cast<size_t>(job.height), 0);
    } catch (const std::bad_alloc&) {
        SetMessage(job, "no memory for the pixels");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        const size_t line = job.bottomUp ? cinfo.output_height - 1 - cinfo.output_scanline : cinfo.output_scanline;
        JSAMPROW row = job.pixels->data() + stride * line;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
            SetMessage(job, "the decoder stopped early");
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
    }
    jpeg_finish_decompress(&cinfo);
    const long warnings = job.errors.pub.num_warnings;
    jpeg_destroy_decompress(&cinfo);
    if (warnings > 0) {
        // The decoder makes up what a cut or damaged file lacks; such a picture is refused.
        std::snprintf(job.message, sizeof job.message, "corrupt data (%.150s)", job.errors.firstWarning);
        return false;
    }
    return true;
}

Result<Picture> DecodeJpeg(ByteView bytes, const PictureLimits& limits, PictureRows rows) {
    Picture p;
    auto job = std::make_unique<JpegJob>();  // large (two messages, a jump buffer): off the stack
    std::memset(job.get(), 0, sizeof *job);
    job->data = bytes.data();
    job->size = bytes.size();
    job->maxPixels = limits.maxPixels;
    job->pixels = &p.pixels;
    job->bottomUp = rows == PictureRows::BottomUp;
    if (!RunJpeg(*job)) {
        return Fail("JPEG: " + std::string(job->message));
    }
    p.width = job->width;
    p.height = job->height;
    return p;
}

}  // namespace

PictureFormat DetectPictureFormat(ByteView bytes) {
    if (bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0) {
        return PictureFormat::Png;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return PictureFormat::Jpeg;
    }
    return PictureFormat::Unknown;
}

Result<Picture> DecodePicture(ByteView bytes, const PictureLimits& limits, PictureRows rows) {
    switch (DetectPictureFormat(bytes)) {
        case PictureFormat::Png:
            return DecodePng(bytes, limits, rows);
        case PictureFormat::Jpeg:
            return DecodeJpeg(bytes, limits, rows);
        case PictureFormat::Unknown:
            break;
    }
    return Fail("not a PNG or JPEG picture");
}

Result<Bytes> EncodePng(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4) {
        return Fail("PNG encode: " + std::to_string(picture.pixels.size()) + " bytes do not make a picture of " +
                    SizeText(static_cast<uint64_t>(std::max(picture.width, 0)),
                             static_cast<uint64_t>(std::max(picture.height, 0))) +
                    " pixels");
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels.data(), 0, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        return Fail("PNG encode: " + why);
    }
    Bytes out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels.data(), 0, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        return Fail("PNG encode: " + why);
    }
    out.resize(size);
    return out;
}

}  // namespace eng::codec
