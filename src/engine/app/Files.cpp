// File helpers of the engine.
#include "engine/app/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <utility>

#include "engine/core/Result.h"

namespace eng::Files {
namespace {

// Reads errno while building the text, so it has to run before any other call that may overwrite
// errno.
std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// The system's randomness, drawn once per thread. A guessed name costs an attacker nothing
// but a retry here, since creation is exclusive; the randomness only keeps retries rare.
uint64_t SystemRandom() {
    // One device() call yields 32 bits, so two are joined into a 64-bit seed. The cast comes
    // before the shift because shifting a 32-bit value by 32 is undefined.
    static thread_local std::mt19937_64 gen([] {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) ^ device();
    }());
    return gen();
}

// How many taken names a temporary file skips before giving up.
constexpr int kNameAttempts = 64;

}  // namespace

std::optional<std::string> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // Only bad() marks a failed read. An empty file makes the insertion set a fail flag on `ss`,
    // not on `in`, so it still comes back as an empty string rather than nothing.
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(ss).str();
}

Result<std::string, ReadFailure> ReadRegular(const std::string& path, size_t maxBytes) {
    auto fail = [&](ReadError kind, const std::string& why) { return Fail(ReadFailure{kind, path + ": " + why}); };
    // O_NONBLOCK: opening a FIFO without a writer would wait forever; O_NOFOLLOW: a link is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Kept at once, since building the messages below may change errno.
        const int e = errno;
        if (e == ENOENT) {
            return fail(ReadError::Missing, "no such file");
        }
        if (e == ELOOP) {
            return fail(ReadError::NotRegular, "a link, not a file");
        }
        return fail(ReadError::Unreadable, std::strerror(e));
    }
    // Closes the descriptor on every return from here on, whether the read succeeds or fails.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks the open descriptor, not the path, so the type and size checked belong to the very file
    // that is read even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        return fail(ReadError::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        return fail(ReadError::NotRegular, S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
    }
    // Tested before the reserve below, so a huge file is refused without allocating for it. A file
    // of exactly `maxBytes` passes.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        return fail(ReadError::TooLarge, "larger than the allowed " + std::to_string(maxBytes) + " bytes");
    }
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    // Reads until end of file instead of trusting st_size, which may be out of date by now. `out`
    // never exceeds `maxBytes`: with a limit of 100000, a first read of 65536 is kept, and a
    // second of 65536 would make 131072 and is refused.
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(ReadError::Unreadable, std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        if (out.size() + static_cast<size_t>(n) > maxBytes) {  // it grew while being read
            return fail(ReadError::TooLarge, "larger than the allowed " + std::to_string(maxBytes) + " bytes");
        }
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

Status CheckRelative(std::string_view relative) {
    if (relative.empty()) {
        return Fail(std::string("empty path"));
    }
    if (relative.find('\0') != std::string_view::npos) {
        return Fail(std::string("NUL in path"));
    }
    if (relative.front() == '/' || relative.front() == '\\') {
        return Fail(std::string("absolute path"));
    }
    // Catches "C:/x" and also "C:x", which has no separator after the colon. The cast is needed
    // because isalpha is undefined for negative char values.
    if (relative.size() >= 2 && relative[1] == ':' && std::isalpha(static_cast<unsigned char>(relative[0]))) {
        return Fail(std::string("drive letter"));
    }
    bool names = false;
    size_t start = 0;
    // The `<=` lets a trailing separator yield one last empty part: "a/" gives "a" from 0 to 1,
    // then "" at 2, and `start` becomes 3 and ends the loop. Without a further separator,
    // find_first_of returns npos, which min turns into the end of the text.
    while (start <= relative.size()) {
        const size_t end = std::min(relative.find_first_of("/\\", start), relative.size());
        const std::string_view part = relative.substr(start, end - start);
        // Only a whole segment of two dots is refused; a name such as "a..b" passes.
        if (part == "..") {
            return Fail(std::string("'..' in path"));
        }
        names = names || (!part.empty() && part != ".");
        start = end + 1;
    }
    if (!names) {
        return Fail(std::string("path names no file"));
    }
    return Status::Ok();
}

Result<std::string> SafeJoin(std::string_view root, std::string_view relative) {
    if (root.empty()) {
        return Fail(std::string("no root folder"));
    }
    if (Status checked = CheckRelative(relative); !checked) {
        return Fail(checked.error());
    }
    std::string out(root);
    // Drops trailing slashes so the join adds just one, but stops at one character so that "/"
    // does not become empty.
    while (out.size() > 1 && out.back() == '/') {
        out.pop_back();
    }
    size_t start = 0;
    // Rebuilds the path segment by segment: root "/data/" with "a\.\b//c" gives "/data/a/b/c".
    // CheckRelative has already ruled out "..", so `out` can only grow deeper.
    while (start <= relative.size()) {
        const size_t end = std::min(relative.find_first_of("/\\", start), relative.size());
        const std::string_view part = relative.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        out += '/';
        out += part;
        struct stat st {};
        // Tests each prefix as it is formed, so a link in the middle is found as well as one at
        // the end. A part that does not exist yet makes lstat fail and is accepted, which lets
        // callers join paths they are about to create.
        if (::lstat(out.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            return Fail(std::string("link in path"));
        }
    }
    return out;
}

Status IsUnder(std::string_view root, std::string_view path) {
    if (root.empty()) {
        return Fail(std::string("no root folder"));
    }
    while (root.size() > 1 && root.back() == '/') {
        root.remove_suffix(1);
    }
    // "/data/GameData2/x" is not under "/data/GameData"; nor is "/data/GameData\\x", a name beside it.
    const size_t prefix = root == "/" ? 1 : root.size() + 1;
    // For root "/data/GameData" (14 characters) `prefix` is 15, so path[14] must be '/'. The
    // length test comes first to keep that index in range, and it also refuses the root itself.
    if (path.size() < prefix || path.substr(0, root.size()) != root || path[prefix - 1] != '/') {
        return Fail(std::string("not under the root folder"));
    }
    // Only the verdict is used; the joined text is dropped.
    if (auto joined = SafeJoin(root, path.substr(prefix)); !joined) {
        return Fail(joined.error());
    }
    return Status::Ok();
}

// ---- TemporaryFile ------------------------------------------------------------------------------

TemporaryFile::TemporaryFile(int fd, std::string path, std::string target)
    : fd_(fd), path_(std::move(path)), target_(std::move(target)) {}

// Setting the source's descriptor to -1 takes ownership away from it, so its destructor does not
// remove the file that now belongs here.
TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), target_(std::move(other.target_)) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
    // Without this test, a self-assignment would discard the object's own file.
    if (this != &other) {
        Discard();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        target_ = std::move(other.target_);
    }
    return *this;
}

TemporaryFile::~TemporaryFile() { Discard(); }

void TemporaryFile::Discard() {
    // An open descriptor is the sign that the file is still owned. Commit resets it to -1, so the
    // destructor leaves a committed file alone and a second Discard does nothing.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(path_.c_str());
    }
}

Result<TemporaryFile> TemporaryFile::Create(const std::string& target, const NameSource& names) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // A dot, 16 hex digits, ".tmp" and the closing NUL take 22 bytes, so 24 suffice. A value
        // of 0x1f gives ".000000000000001f.tmp".
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(names ? names() : SystemRandom()));
        std::string path = target + suffix;
        // O_EXCL fails on any existing name, a dangling link included; O_NOFOLLOW says so twice.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            return TemporaryFile(fd, std::move(path), target);
        }
        // Only a taken name is worth another try; an error such as a missing folder or a full disk
        // would meet the next name too.
        if (errno != EEXIST && errno != ELOOP) {
            return Fail(Errno("cannot create " + path));
        }
    }
    return Fail("cannot create a temporary file for " + target + ": every name tried is taken");
}

Status TemporaryFile::Write(std::string_view data) {
    if (fd_ < 0) {
        return Fail("cannot write " + path_ + ": not open");
    }
    const char* p = data.data();
    size_t left = data.size();
    // write may accept fewer bytes than asked, so the rest is sent again from where it stopped.
    // After an error, the bytes already written stay in the file until it is discarded.
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(Errno("cannot write " + path_));
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return Status::Ok();
}

Status TemporaryFile::SetMode(unsigned mode) {
    if (fd_ < 0) {
        return Fail("cannot change " + path_ + ": not open");
    }
    // The mask strips the file type, so a full st_mode can be passed in: 0100600 becomes 0600.
    if (::fchmod(fd_, static_cast<mode_t>(mode & 07777)) != 0) {
        return Fail(Errno("cannot change the mode of " + path_));
    }
    return Status::Ok();
}

Status TemporaryFile::Commit(bool flush) {
    if (fd_ < 0) {
        return Fail("cannot commit " + path_ + ": not open");
    }
    // When fsync fails, close is not reached and `fd_` stays open for the branch below to close.
    // When close itself fails, `fd_` is already -1 and must not be closed again. The message is
    // built first because the cleanup calls may change errno.
    if ((flush && ::fsync(fd_) != 0) || ::close(std::exchange(fd_, -1)) != 0) {
        std::string why = Errno("cannot flush " + path_);
        if (fd_ >= 0) {
            ::close(std::exchange(fd_, -1));
        }
        ::unlink(path_.c_str());
        return Fail(std::move(why));
    }
    // Both names are in one folder, so the rename replaces the target in a single step. It comes
    // after the flush, so the target's name never points to data whose flush failed.
    if (::rename(path_.c_str(), target_.c_str()) != 0) {
        std::string why = Errno("cannot replace " + target_);
        ::unlink(path_.c_str());
        return Fail(std::move(why));
    }
    return Status::Ok();
}

Status WriteAtomic(const std::string& path, std::string_view data, const NameSource& names) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    // A bare file name has no parent and needs no folder made.
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            return Fail("cannot create folder " + target.parent_path().string() + ": " + ec.message());
        }
    }
    auto file = TemporaryFile::Create(path, names);
    if (!file) {
        return Fail(file.error());
    }
    struct stat old {};
    // The mode is copied before any data is written, so the contents of a 0600 file never sit in a
    // temporary file with wider bits. lstat looks at the name itself: if it is a link, no mode is
    // copied and Commit replaces the link, not what it points to.
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (Status kept = file->SetMode(old.st_mode); !kept) {
            return kept;
        }
    }
    if (Status written = file->Write(data); !written) {
        // On each early return `file` goes out of scope, and its destructor removes the temporary
        // file.
        return written;
    }
    return file->Commit(true);
}

}  // namespace eng::Files
