// A read-only file stream over one scrambled package file whose reads give the plain bytes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/assets/BundleArchive.h"

namespace wendle {

/// Opens like a plain file stream (open existing, read access); a read unscrambles just the
/// bytes it returns, so a package file is never unscrambled into memory as a whole.
class BundleStream final : public eng::AssetStream {
public:
    enum class FileMode { Open };
    enum class FileAccess { Read };
    enum class FileShare { Read };

    /// Opens `path` for reading, scrambled with `key`; `IsOpen` says whether it opened.
    BundleStream(const std::string& path, FileMode mode, FileAccess access, FileShare share, std::string key);
    BundleStream(const std::string& path, FileMode mode, std::string key);
    ~BundleStream() override;
    BundleStream(const BundleStream&) = delete;
    BundleStream& operator=(const BundleStream&) = delete;

    [[nodiscard]] bool IsOpen() const { return file_ != nullptr; }
    size_t Read(uint8_t* buffer, size_t count) override;
    bool Seek(uint64_t position) override;
    [[nodiscard]] uint64_t Length() const override { return length_; }

private:
    std::FILE* file_ = nullptr;
    std::string key_;
    uint64_t position_ = 0;
    uint64_t length_ = 0;
};

}  // namespace wendle
