// The scrambled package file stream.
#include "launcher/BundleStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

namespace wendle {

// Keeps the file offset and the unscrambling offset in step, so reading can resume correctly after
// a seek. A failed open leaves no file and a length of 0; reads then return 0 and seeks return
// false.
BundleStream::BundleStream(const std::string& path, FileMode mode, FileAccess access, FileShare share, std::string key)
    : key_(std::move(key)) {
    (void)mode;
    (void)access;
    (void)share;
    // Opened without following a link and without blocking, so only a regular file is ever read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    // On success the FILE owns the descriptor, so only the failure paths close it by hand.
    file_ = ::fdopen(fd, "rb");
    if (!file_) {
        ::close(fd);
        return;
    }
    length_ = static_cast<uint64_t>(st.st_size);
}

BundleStream::BundleStream(const std::string& path, FileMode mode, std::string key)
    : BundleStream(path, mode, FileAccess::Read, FileShare::Read, std::move(key)) {}

BundleStream::~BundleStream() {
    if (file_) {
        std::fclose(file_);
    }
}

size_t BundleStream::Read(uint8_t* buffer, size_t count) {
    if (!file_ || count == 0) {
        return 0;
    }
    const size_t n = std::fread(buffer, 1, count, file_);
    // Needs the offset from before the read: at 100 in a 120-byte file, asking for 50 gives 20
    // bytes, unscrambled from 100, and position_ becomes 120.
    eng::ScrambleBundleBytes(buffer, n, position_, key_);
    position_ += n;
    return n;
}

bool BundleStream::Seek(uint64_t position) {
    if (!file_ || position > length_ || ::fseeko(file_, static_cast<off_t>(position), SEEK_SET) != 0) {
        return false;
    }
    position_ = position;
    return true;
}

}  // namespace wendle
