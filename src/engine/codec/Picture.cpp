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
#include <string>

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

Result<Picture> DecodePng(ByteView bytes, const PictureLimits& limits) {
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
    if (!png_image_finish_read(&image, nullptr, p.pixels.data(), 0, nullptr)) {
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
        JSAMPROW row = job.pixels->data() + stride * cinfo.output_scanline;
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

Result<Picture> DecodeJpeg(ByteView bytes, const PictureLimits& limits) {
    Picture p;
    auto job = std::make_unique<JpegJob>();  // large (two messages, a jump buffer): off the stack
    std::memset(job.get(), 0, sizeof *job);
    job->data = bytes.data();
    job->size = bytes.size();
    job->maxPixels = limits.maxPixels;
    job->pixels = &p.pixels;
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

Result<Picture> DecodePicture(ByteView bytes, const PictureLimits& limits) {
    switch (DetectPictureFormat(bytes)) {
        case PictureFormat::Png:
            return DecodePng(bytes, limits);
        case PictureFormat::Jpeg:
            return DecodeJpeg(bytes, limits);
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
