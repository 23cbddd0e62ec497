// The decryption service's file opening.
#include "launcher/FileStreamDecryption.h"

#include "engine/core/Result.h"
#include "launcher/BundleStream.h"

namespace wendle {

// Hands out a new stream per call, each with its own copy of the key, and turns a failed open into
// an error result naming the file.
eng::Result<std::unique_ptr<eng::AssetStream>> FileStreamDecryption::LoadAssetBundle(
    const eng::BundleFileInfo& fileInfo) {
    auto stream = std::make_unique<BundleStream>(fileInfo.loadPath, BundleStream::FileMode::Open,
                                                 BundleStream::FileAccess::Read, BundleStream::FileShare::Read, key_);
    // The constructor reports no failure itself, so this test must come before the stream is
    // handed on.
    if (!stream->IsOpen()) {
        return eng::Fail("cannot open the package file " + fileInfo.fileName);
    }
    return std::unique_ptr<eng::AssetStream>(std::move(stream));
}

}  // namespace wendle
