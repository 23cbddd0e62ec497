// A package served from a remote host: the three services it is initialised with, its version
// and manifest updates, the downloader of its missing files and the clearing of its cache.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/BundleArchive.h"
#include "engine/assets/Package.h"

namespace eng {

class HttpClient;

namespace detail {
class CacheChecks;
}  // namespace detail

/// What a decryption service is told of the package file it opens.
struct BundleFileInfo {
    std::string packageName;  ///< the package
    std::string bundleName;   ///< the bundle the file holds
    std::string fileName;     ///< its file name
    std::string loadPath;     ///< where it is on disk (the cache or the application's own files)
    std::string fileCrc32;    ///< its CRC-32 as the manifest gives it
};

/// Opens package files (unscrambling them as they are read).
class IDecryptionServices {
public:
    virtual ~IDecryptionServices() = default;
    /// The file as a stream of its plain bytes, or why it cannot be opened.
    [[nodiscard]] virtual Result<std::unique_ptr<AssetStream>> LoadAssetBundle(const BundleFileInfo& fileInfo) = 0;
    /// Bytes read from the stream at a time.
    [[nodiscard]] virtual size_t GetManagedReadBufferSize() const = 0;
};

/// Says whether a package file is built into the application.
class IBuiltinQueryServices {
public:
    virtual ~IBuiltinQueryServices() = default;
    [[nodiscard]] virtual bool Query(const std::string& packageName, const std::string& fileName,
                                     const std::string& fileCRC) = 0;
};

/// Gives the server addresses of a package's remote files.
class IRemoteServices {
public:
    virtual ~IRemoteServices() = default;
    [[nodiscard]] virtual std::string GetRemoteMainURL(const std::string& fileName) = 0;
    [[nodiscard]] virtual std::string GetRemoteFallbackURL(const std::string& fileName) = 0;
};

/// What a host-mode package is initialised with.
struct HostPlayModeParameters {
    std::shared_ptr<IDecryptionServices> decryptionServices;      ///< required
    std::shared_ptr<IBuiltinQueryServices> builtinQueryServices;  ///< required
    std::shared_ptr<IRemoteServices> remoteServices;              ///< required in host mode
    std::string cacheRoot;    ///< where downloaded files and the active manifest are kept (one folder per package)
    std::string builtinRoot;  ///< where the application's own files of the package are
    bool allowPlainHttp =
        false;  ///< addresses may be http:// to this machine (the local update server); else https:// only
};

/// An operation that completes later on the main thread.
struct PackageOperation {
    bool done = false;       ///< it has completed
    bool succeeded = false;  ///< its status, once done
    std::string error;       ///< why it failed
    std::string version;     ///< a version request's answer
};

class HostPackage;

/// Downloads the active manifest's files that are neither cached nor built in, a number at a
/// time, each retried a number of times; a file is cached only once its size and MD5 match the
/// manifest, and is then noted as checked. Notifications come on the main thread.
class ResourceDownloader {
public:
    using ErrorCallback = std::function<void(const std::string& fileName, const std::string& error)>;
    using ProgressCallback = std::function<void(int32_t totalDownloadCount, int32_t currentDownloadCount,
                                                uint64_t totalDownloadBytes, uint64_t currentDownloadBytes)>;
    using OverCallback = std::function<void(bool isSucceed)>;
    using StartCallback = std::function<void(const std::string& fileName, uint64_t sizeBytes)>;

    ~ResourceDownloader();
    ResourceDownloader(const ResourceDownloader&) = delete;
    ResourceDownloader& operator=(const ResourceDownloader&) = delete;

    [[nodiscard]] int32_t TotalDownloadCount() const { return static_cast<int32_t>(files_.size()); }
    [[nodiscard]] uint64_t TotalDownloadBytes() const { return totalBytes_; }

    ErrorCallback OnDownloadErrorCallback;
    ProgressCallback OnDownloadProgressCallback;
    OverCallback OnDownloadOverCallback;
    StartCallback OnStartDownloadFileCallback;

    /// Starts the downloads (once); with nothing to download it is over at once.
    void BeginDownload();
    /// Stops what runs; no notification comes afterwards.
    void CancelDownload();
    [[nodiscard]] bool IsDone() const { return done_; }
    [[nodiscard]] bool Succeeded() const { return succeeded_; }
    /// Downloads running now.
    [[nodiscard]] size_t Running() const { return running_; }

private:
    friend class HostPackage;
    struct File {
        BundleInfo bundle;
        std::string cachePath;
        int attempts = 0;
        uint64_t received = 0;
    };

    ResourceDownloader(std::vector<File> files, std::shared_ptr<IRemoteServices> remote,
                       std::shared_ptr<detail::CacheChecks> checks, bool allowPlainHttp, int maxConcurrent, int retries,
                       double timeoutSeconds);
    void StartNext();
    void StartFile(size_t index);
    void FileDone(size_t index, const std::string& error);
    void Progress();
    void Finish(bool ok);

    std::vector<File> files_;
    std::shared_ptr<IRemoteServices> remote_;
    std::shared_ptr<detail::CacheChecks> checks_;  // the package's; null when it was not initialised
    bool allowPlainHttp_ = false;
    int maxConcurrent_ = 10;
    int retries_ = 10;
    double timeoutSeconds_ = 60;
    uint64_t totalBytes_ = 0;
    uint64_t doneBytes_ = 0;
    int32_t doneCount_ = 0;
    size_t next_ = 0;
    size_t running_ = 0;
    bool started_ = false;
    bool failed_ = false;
    bool done_ = false;
    bool succeeded_ = false;
    std::unique_ptr<HttpClient> http_;  // last: goes first, so no completion reaches a half-destroyed downloader
};

/// A package whose manifest and files come from a remote host and are kept in a cache folder.
/// Assets load from the cached (or built-in) bundle files through the decryption service.
class HostPackage final : public Package {
public:
    /// Largest version or manifest answer read.
    static constexpr size_t kMaxManifestBytes = size_t{16} << 20;

    /// An empty package of that name, not yet initialised.
    explicit HostPackage(std::string name);
    ~HostPackage() override;

    /// Takes the services and reads the manifest saved by an earlier update, when there is one.
    /// Completes in the next frame's queue; fails without the services or a cache folder.
    [[nodiscard]] std::shared_ptr<PackageOperation> InitializeAsync(HostPlayModeParameters parameters);
    /// The active manifest's version; empty before any.
    [[nodiscard]] const std::string& GetPackageVersion() const { return Manifest().version; }
    /// Asks the host for "{package}.version" (with "?t=" and the time, so no cache answers) at
    /// the main address, then the fallback one.
    [[nodiscard]] std::shared_ptr<PackageOperation> RequestPackageVersionAsync(bool appendTimeTicks = true,
                                                                               double timeoutSeconds = 60);
    /// Makes the manifest of `version` the active one: fetched as "{package}_{version}.manifest.json",
    /// activated and saved only once it parses, names this package and version and its names check.
    /// The version already active succeeds without a request.
    [[nodiscard]] std::shared_ptr<PackageOperation> UpdatePackageManifestAsync(const std::string& version,
                                                                               double timeoutSeconds = 60);
    /// A downloader of the active manifest's files that are neither cached nor built in.
    [[nodiscard]] std::unique_ptr<ResourceDownloader> CreateResourceDownloader(int maxConcurrent, int retries,
                                                                               double timeoutSeconds);
    /// Deletes the cached files the active manifest does not list.
    [[nodiscard]] std::shared_ptr<PackageOperation> ClearUnusedCacheFilesAsync();

    /// The folder this package's files are cached in ("" before initialisation).
    [[nodiscard]] const std::string& CacheFolder() const { return cacheFolder_; }
    /// Whether the cache holds the bundle's file: its listed size and MD5. A file is hashed once;
    /// the match is recorded beside the cache and trusted while the file keeps its size and write
    /// time, also on later starts.
    [[nodiscard]] bool IsCached(const BundleInfo& bundle) const;

protected:
    Result<std::string> ReadAsset(const std::string& location) override;

private:
    void Fetch(const std::string& fileName, double timeoutSeconds, bool appendTimeTicks,
               std::function<void(bool ok, std::string body, std::string error)> done);
    void Complete(const std::shared_ptr<PackageOperation>& op, bool ok, std::string error);
    [[nodiscard]] bool AddressAllowed(const std::string& url) const;

    HostPlayModeParameters parameters_;
    std::string cacheFolder_;
    // What is known of the cached files' bytes; shared with the downloaders, which note the files
    // they check. A cache of checks rather than of the package's state, so a const look-up adds to it.
    std::shared_ptr<detail::CacheChecks> checks_;
    bool initialised_ = false;
    std::unique_ptr<HttpClient> http_;
};

}  // namespace eng
