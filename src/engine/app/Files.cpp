// File helpers of the engine.
#include "engine/app/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace eng::Files {

std::optional<std::string> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(ss).str();
}

bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) {
    namespace fs = std::filesystem;
    auto fail = [&](const std::string& what) {
        if (error) {
            *error = what;
        }
        return false;
    };
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            return fail("cannot create folder " + target.parent_path().string() + ": " + ec.message());
        }
    }
    // A unique temporary name beside the target, so the rename stays on one file system.
    static thread_local std::mt19937_64 gen(static_cast<uint64_t>(::getpid()) ^
                                            reinterpret_cast<uintptr_t>(&gen));
    std::string tmp = path + ".tmp" + std::to_string(gen() % 1000000000ULL);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail("cannot create " + tmp + ": " + std::strerror(errno));
    }
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            std::string msg = std::string("cannot write ") + tmp + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(msg);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string msg = std::string("cannot flush ") + tmp + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(msg);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string msg = std::string("cannot replace ") + path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(msg);
    }
    return true;
}

}  // namespace eng::Files
