// The decryption service of a package: its files opened as unscrambling streams.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/HostPackage.h"
#include "engine/core/Result.h"

namespace wendle {

/// Opens each package file at its load path as a `BundleStream`; the asset system holds the
/// stream while it reads the file and closes it after.
class FileStreamDecryption final : public eng::IDecryptionServices {
public:
    static constexpr size_t kReadBufferSize = 1024;

    explicit FileStreamDecryption(std::string key = eng::BundleScrambleSettings{}.key) : key_(std::move(key)) {}

    /// The stream of the file, or why it cannot be opened.
    [[nodiscard]] eng::Result<std::unique_ptr<eng::AssetStream>> LoadAssetBundle(
        const eng::BundleFileInfo& fileInfo) override;
    /// As `LoadAssetBundle`: the asset system reads on the main thread either way.
    [[nodiscard]] eng::Result<std::unique_ptr<eng::AssetStream>> LoadAssetBundleAsync(
        const eng::BundleFileInfo& fileInfo) {
        return LoadAssetBundle(fileInfo);
    }
    [[nodiscard]] size_t GetManagedReadBufferSize() const override { return kReadBufferSize; }

private:
    std::string key_;
};

}  // namespace wendle
