// The host-mode package: its remote version and manifest, the cache, the downloader.
#include "engine/assets/HostPackage.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/app/Files.h"
#include "engine/assets/BundleCacheRecord.h"
#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/Result.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// Runs a package whose bundle files are downloaded into a cache folder and checked against a
// manifest. Initialising prepares the folder, the check record and the saved manifest; only then
// do version and manifest requests, downloads and cache clearing do their work. A downloader takes
// the bundles that are neither cached nor built in, fetches each to a partial file and moves it
// into the cache once its size and MD5 agree. Package and downloader share one CacheChecks, so a
// file checked by one is not hashed again by the other.
constexpr const char* kBundleFolder = "bundles";
constexpr const char* kPartSuffix = ".part";

// Both the package's own requests and the downloader ask this before they send anything; an
// address that does not parse is refused.
bool AddressAllowedBy(const std::string& url, bool allowPlainHttp) {
    auto parsed = ParseUrl(url);
    if (!parsed) {
        return false;
    }
    // Plain http only to this machine (the local update server), and only when asked for.
    return parsed->scheme == "https" || (allowPlainHttp && parsed->scheme == "http" && parsed->IsLoopback());
}

// Cuts blanks from the end first and then skips those at the start: "\t1.4\r\n" becomes "1.4", and
// text of blanks alone becomes empty.
std::string Trim(std::string text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.back())) {
        text.pop_back();
    }
    size_t start = 0;
    while (start < text.size() && isSpace(text[start])) {
        ++start;
    }
    return text.substr(start);
}

// The client's own error text wins; without one the status is the reason, such as "status 404".
std::string ResponseError(const HttpResponse& r) {
    if (!r.error.empty()) {
        return r.timedOut ? "timed out: " + r.error : r.error;
    }
    return "status " + std::to_string(r.status);
}

void RemoveQuietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// Why the file at `path` is not the bundle's file; empty when it is.
std::string CheckDownloaded(const std::string& path, const BundleInfo& bundle) {
    // The read limit is one byte above the expected size; the exact comparison is made below,
    // before the costlier hash.
    auto bytes = Files::ReadRegular(path, static_cast<size_t>(bundle.fileSize) + 1);
    if (!bytes) {
        return bytes.error().text;
    }
    if (bytes->size() != bundle.fileSize) {
        return "size " + std::to_string(bytes->size()) + " instead of " + std::to_string(bundle.fileSize);
    }
    if (codec::ToHex(codec::Md5(codec::AsBytes(*bytes))) != bundle.fileMd5) {
        return "MD5 mismatch";
    }
    return {};
}

// The file at `path` as the record notes it, with the MD5 it must match; nothing when it is no
// regular file.
std::optional<CheckedBundleFile> StatOf(const std::string& path, const std::string& md5) {
    // symlink_status looks at the entry itself, so a link is turned down even when it points to a
    // regular file.
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec)) || ec) {
        return std::nullopt;
    }
    CheckedBundleFile file;
    file.size = fs::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    const fs::file_time_type written = fs::last_write_time(path, ec);
    if (ec) {
        return std::nullopt;
    }
    file.writeTime = static_cast<int64_t>(written.time_since_epoch().count());
    // This is the MD5 asked for, not one computed from the file. It makes comparisons with a noted
    // entry fail as soon as a manifest wants other bytes under the same name.
    file.md5 = md5;
    return file;
}

}  // namespace

namespace detail {

// What a package knows of its cached files' bytes: the stored record of the files that matched,
// and, for this run only, those that did not, so that a damaged file is not hashed again on
// every read either.
class CacheChecks {
public:
    explicit CacheChecks(std::string recordPath) : path_(std::move(recordPath)) {}

    // Reads the stored record; one that does not read is logged and dropped, so every file is
    // hashed once more.
    void Load(const std::string& package) {
        std::error_code ec;
        // No record is the normal state of a new cache, so it passes without a warning.
        if (!fs::exists(path_, ec)) {
            return;
        }
        auto text = Files::ReadRegular(path_, BundleCacheRecord::kMaxBytes);
        auto record = text ? BundleCacheRecord::Parse(*text) : Result<BundleCacheRecord>(Fail(text.error().text));
        if (record) {
            record_ = std::move(record).value();
        } else {
            Logger::Write(LogType::Warning, "HostPackage: the record of checked files of " + package +
                                                " is not usable, its files are checked again: " + record.error());
        }
    }

    // Whether the file at `path` holds the bundle's bytes. A file recorded as it is now is
    // trusted without hashing; another is hashed and the answer noted. Its size and write time
    // are read before the hash, so a change made while hashing shows at the next look.
    bool Matches(const std::string& path, const BundleInfo& bundle) {
        const std::optional<CheckedBundleFile> now = StatOf(path, bundle.fileMd5);
        // A missing file or a wrong size is answered without hashing, and neither the record nor
        // the noted mismatches change.
        if (!now || now->size != bundle.fileSize) {
            return false;
        }
        if (record_.Holds(bundle.fileName, *now)) {
            return true;
        }
        // A known mismatch holds only while size, write time and wanted MD5 are all the same. Once
        // the file is rewritten or the manifest asks for another MD5, the entry differs and the
        // file is hashed again.
        if (auto it = mismatched_.find(bundle.fileName); it != mismatched_.end() && it->second == *now) {
            return false;
        }
        auto md5 = codec::Md5OfFile(path);
        if (md5 && codec::ToHex(*md5) == bundle.fileMd5) {
            mismatched_.erase(bundle.fileName);
            // The call stands left of `||` so that it runs even when `changed_` is already true.
            // If Add refuses because the record is full, the file still counts as matching, but it
            // is hashed again at the next look.
            changed_ = record_.Add(bundle.fileName, *now) || changed_;
            return true;
        }
        Logger::Write(LogType::Warning,
                      "HostPackage: the cached file " + bundle.fileName +
                          (md5 ? std::string(" does not match its MD5") : " cannot be read: " + md5.error()) +
                          "; it is downloaded again");
        // A file that cannot be read is handled like one with wrong bytes: it leaves the stored
        // record and is noted as a mismatch for this run.
        changed_ = record_.Remove(bundle.fileName) || changed_;
        mismatched_[bundle.fileName] = *now;
        return false;
    }

    // Notes a file just moved into the cache after its bytes were checked.
    void Checked(const std::string& path, const BundleInfo& bundle) {
        mismatched_.erase(bundle.fileName);
        if (const std::optional<CheckedBundleFile> now = StatOf(path, bundle.fileMd5)) {
            changed_ = record_.Add(bundle.fileName, *now) || changed_;
        }
    }

    // Forgets the recorded files that `keep` does not name.
    void KeepOnly(const std::set<std::string>& keep) {
        for (auto it = record_.Files().begin(); it != record_.Files().end();) {
            // Removing an entry ends the life of its key and of iterators to it. The name is
            // therefore copied and the iterator moved on before Remove is called; other iterators
            // of a map stay valid.
            const std::string name = (it++)->first;
            if (!keep.count(name)) {
                changed_ = record_.Remove(name) || changed_;
            }
        }
    }

    // Writes the record when it changed, atomically, so a crash leaves the old one or the new.
    void Save() {
        if (!changed_) {
            return;
        }
        changed_ = false;  // a failure is logged once; the next change tries again
        if (Status saved = Files::WriteAtomic(path_, record_.ToText()); !saved) {
            Logger::Write(LogType::Warning, "HostPackage: cannot save the record of checked files: " + saved.error());
        }
    }

private:
    std::string path_;
    BundleCacheRecord record_;
    // Keyed by bundle file name. Save does not write these, so a damaged file is hashed once more
    // in the next run.
    std::map<std::string, CheckedBundleFile> mismatched_;
    // Set when the record gains, replaces or loses an entry, so that Save can skip the write
    // otherwise.
    bool changed_ = false;
};

}  // namespace detail

// Starts with a manifest that holds nothing but the package name; InitializeAsync or
// UpdatePackageManifestAsync puts a full one in its place.
HostPackage::HostPackage(std::string name) : Package(PackageManifest{std::move(name), {}, {}}) {}

HostPackage::~HostPackage() = default;

bool HostPackage::AddressAllowed(const std::string& url) const {
    return AddressAllowedBy(url, parameters_.allowPlainHttp);
}

void HostPackage::Complete(const std::shared_ptr<PackageOperation>& op, bool ok, std::string error) {
    op->succeeded = ok;
    op->error = std::move(error);
    op->done = true;
}

// Does all its work before it returns, so the operation handed back is already done, whether it
// succeeded or failed.
std::shared_ptr<PackageOperation> HostPackage::InitializeAsync(HostPlayModeParameters parameters) {
    auto op = std::make_shared<PackageOperation>();
    // Later methods call these three services without testing them for null, so they are required
    // here, before `initialised_` can become true.
    if (!parameters.decryptionServices || !parameters.builtinQueryServices || !parameters.remoteServices) {
        Complete(op, false, "the package " + Name() + " needs the decryption, built-in and remote services");
        return op;
    }
    // The package name becomes a folder name under the cache root, so it has to pass the location
    // check before the two are joined.
    if (parameters.cacheRoot.empty() || !IsSafeAssetLocation(Name())) {
        Complete(op, false, "the package " + Name() + " has no cache folder");
        return op;
    }
    Engine* engine = Engine::Current();
    if (!engine) {
        Complete(op, false, std::string("no engine to download with"));
        return op;
    }
    parameters_ = std::move(parameters);
    cacheFolder_ = parameters_.cacheRoot + "/" + Name();
    std::error_code ec;
    fs::create_directories(cacheFolder_ + "/" + kBundleFolder, ec);
    if (ec) {
        Complete(op, false, "cannot make the cache folder " + cacheFolder_ + ": " + ec.message());
        return op;
    }
    if (!http_) {
        http_ = std::make_unique<HttpClient>(*engine);
    }
    // The checks are loaded before the package counts as initialised, so the first cache look-up
    // can already use the stored record.
    checks_ = std::make_shared<detail::CacheChecks>(cacheFolder_ + "/" + BundleCacheRecord::kFileName);
    checks_->Load(Name());
    initialised_ = true;
    // A manifest saved by an earlier update makes the cached files loadable before any request.
    const std::string saved = cacheFolder_ + "/" + PackageManifest::kFileName;
    if (fs::exists(saved, ec)) {
        auto text = Files::ReadRegular(saved, kMaxManifestBytes);
        auto manifest = text ? PackageManifest::Parse(*text) : Result<PackageManifest>(Fail(text.error().text));
        // A saved manifest that cannot be used only costs a warning. Initialising still succeeds,
        // and the package keeps its present manifest until an update replaces it.
        if (manifest && manifest->package == Name()) {
            ReplaceManifest(std::move(manifest).value());
        } else {
            Logger::Write(LogType::Warning, "HostPackage: the saved manifest of " + Name() + " is not usable: " +
                                                (manifest ? std::string("another package") : manifest.error()));
        }
    }
    Complete(op, true, {});
    return op;
}

// Tries the main address and then, if that is refused or fails and the fallback differs, the
// fallback. Each path ends in one call of `done`, which comes before Fetch returns when both
// addresses are refused.
void HostPackage::Fetch(const std::string& fileName, double timeoutSeconds, bool appendTimeTicks,
                        std::function<void(bool ok, std::string body, std::string error)> done) {
    // Both addresses are asked for up front and copied into the attempt, so they outlive this
    // call.
    const std::string urls[2] = {parameters_.remoteServices->GetRemoteMainURL(fileName),
                                 parameters_.remoteServices->GetRemoteFallbackURL(fileName)};
    std::string suffix;
    if (appendTimeTicks) {
        const auto ticks =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        suffix = "?t=" + std::to_string(ticks);
    }
    auto attempt = std::make_shared<std::function<void(int, std::string)>>();
    // The attempt holds itself only through the request's completion, which the client drops
    // when it is cancelled or destroyed.
    std::weak_ptr<std::function<void(int, std::string)>> weak = attempt;
    *attempt = [this, urls, suffix, timeoutSeconds, done, weak](int which, std::string firstError) {
        const std::string& url = urls[which];
        if (!AddressAllowed(url)) {
            Logger::Write(LogType::Error, "HostPackage: refusing the address " + PeerText(url, 120));
            std::string why = "the address is not allowed";
            if (which == 0 && urls[1] != urls[0]) {
                (*weak.lock())(1, why);
            } else {
                done(false, {}, firstError.empty() ? why : firstError);
            }
            return;
        }
        HttpRequest request;
        // The address is checked without the time suffix, which is added only for the request
        // itself.
        request.url = url + suffix;
        request.timeoutSeconds = timeoutSeconds;
        // The body is kept in memory, so it is capped. InitializeAsync reads the saved manifest
        // with the same limit, so a manifest accepted here is not too large to be loaded at the
        // next start.
        request.maxMemoryBytes = kMaxManifestBytes;
        request.noCache = true;
        // Fetch drops its own reference when it returns. From then on this one, held by the
        // completion, keeps the attempt alive for a fallback call.
        auto self = weak.lock();
        http_->Get(std::move(request), [self, which, urls, done, firstError](HttpResponse r) {
            if (r.Ok()) {
                done(true, std::move(r.body), {});
                return;
            }
            const std::string why = ResponseError(r);
            if (which == 0 && urls[1] != urls[0]) {
                (*self)(1, why);
                return;
            }
            // When both addresses fail, both reasons are kept, as in "status 404; fallback: status
            // 500". With equal addresses there is no second try and the single reason stands
            // alone.
            done(false, {}, firstError.empty() || which == 0 ? why : firstError + "; fallback: " + why);
        });
    };
    (*attempt)(0, {});
}

// Only reports the version in the operation; the manifest stays as it is until the caller passes
// that version to UpdatePackageManifestAsync.
std::shared_ptr<PackageOperation> HostPackage::RequestPackageVersionAsync(bool appendTimeTicks, double timeoutSeconds) {
    auto op = std::make_shared<PackageOperation>();
    if (!initialised_) {
        Complete(op, false, "the package " + Name() + " is not initialised");
        return op;
    }
    Fetch(Name() + ".version", timeoutSeconds, appendTimeTicks,
          [this, op](bool ok, std::string body, std::string error) {
              if (!ok) {
                  Complete(op, false, std::move(error));
                  return;
              }
              std::string version = Trim(std::move(body));
              // The answer comes from the server and later becomes part of a file name in a
              // request, so text that does not have the form of a version is refused here.
              if (!IsSafePackageVersion(version)) {
                  Complete(op, false, "the version answer is no version: " + PeerText(version, 80));
                  return;
              }
              op->version = std::move(version);
              Complete(op, true, {});
          });
    return op;
}

std::shared_ptr<PackageOperation> HostPackage::UpdatePackageManifestAsync(const std::string& version,
                                                                          double timeoutSeconds) {
    auto op = std::make_shared<PackageOperation>();
    if (!initialised_) {
        Complete(op, false, "the package " + Name() + " is not initialised");
        return op;
    }
    // The version is checked before it is built into the name of the requested file.
    if (!IsSafePackageVersion(version)) {
        Complete(op, false, "not a version: " + PeerText(version, 80));
        return op;
    }
    // The manifest in use already has this version, so the operation ends well without any
    // request.
    if (version == Manifest().version) {
        Complete(op, true, {});
        return op;
    }
    Fetch(Name() + "_" + version + ".manifest.json", timeoutSeconds, false,
          [this, op, version](bool ok, std::string body, std::string error) {
              if (!ok) {
                  Complete(op, false, std::move(error));
                  return;
              }
              auto manifest = PackageManifest::Parse(body);
              if (!manifest) {
                  Complete(op, false, "the manifest of version " + version + " is refused: " + manifest.error());
                  return;
              }
              // The body must describe what was asked for; otherwise an answer stored under the
              // wrong name would replace this package's manifest.
              if (manifest->package != Name() || manifest->version != version) {
                  Complete(op, false, "the manifest of version " + version + " names another package or version");
                  return;
              }
              // Cached files are found and downloaded by file name, so a bundle without one could
              // never be fetched. The whole manifest is refused while the old one is still in use.
              for (const BundleInfo& b : manifest->bundles) {
                  if (b.fileName.empty()) {
                      Complete(op, false, "the manifest of version " + version + " has a bundle without a file");
                      return;
                  }
              }
              // The manifest is saved before it replaces the one in memory. If the write fails,
              // the package goes on with the old manifest.
              if (Status saved = Files::WriteAtomic(cacheFolder_ + "/" + PackageManifest::kFileName, body); !saved) {
                  Complete(op, false, "cannot save the manifest: " + saved.error());
                  return;
              }
              ReplaceManifest(std::move(manifest).value());
              Complete(op, true, {});
          });
    return op;
}

// A look-up may hash the file and change the shared checks, but it does not write them to disk.
// Callers call Save afterwards, which lets a loop over many bundles write the record once.
bool HostPackage::IsCached(const BundleInfo& bundle) const {
    if (cacheFolder_.empty() || bundle.fileName.empty() || !checks_) {
        return false;
    }
    // The size alone would trust a damaged file, or another manifest's file of that name and
    // size, for ever: the bytes must match the manifest's MD5 (hashed once, then recorded).
    return checks_->Matches(cacheFolder_ + "/" + kBundleFolder + "/" + bundle.fileName, bundle);
}

// Before initialisation the file list stays empty. Afterwards each bundle is tested in turn, and
// files not yet recorded are hashed during this call, so the first one on a large cache can take
// long.
std::unique_ptr<ResourceDownloader> HostPackage::CreateResourceDownloader(int maxConcurrent, int retries,
                                                                          double timeoutSeconds) {
    std::vector<ResourceDownloader::File> files;
    if (initialised_) {
        for (const BundleInfo& b : Manifest().bundles) {
            // The cache is asked first; the built-in files are queried only for a bundle that is
            // not cached.
            if (IsCached(b) || parameters_.builtinQueryServices->Query(Name(), b.fileName, b.fileCrc32)) {
                continue;
            }
            files.push_back(ResourceDownloader::File{b, cacheFolder_ + "/" + kBundleFolder + "/" + b.fileName});
        }
        checks_->Save();  // once for every file hashed above
    }
    return std::unique_ptr<ResourceDownloader>(new ResourceDownloader(std::move(files), parameters_.remoteServices,
                                                                      checks_, parameters_.allowPlainHttp,
                                                                      maxConcurrent, retries, timeoutSeconds));
}

std::shared_ptr<PackageOperation> HostPackage::ClearUnusedCacheFilesAsync() {
    auto op = std::make_shared<PackageOperation>();
    if (!initialised_) {
        Complete(op, false, "the package " + Name() + " is not initialised");
        return op;
    }
    std::set<std::string> used;
    for (const BundleInfo& b : Manifest().bundles) {
        used.insert(b.fileName);
    }
    std::error_code ec;
    size_t removed = 0;
    for (const auto& entry : fs::directory_iterator(cacheFolder_ + "/" + kBundleFolder, ec)) {
        const std::string name = entry.path().filename().string();
        // Names are compared in full, so a leftover "a.bundle.part" is removed even when
        // "a.bundle" is in use.
        if (!used.count(name)) {
            // Each removal has its own error code, so one that fails neither ends the loop nor
            // overwrites the listing's error, which is reported below.
            std::error_code rm;
            fs::remove(entry.path(), rm);
            removed += rm ? 0 : 1;
        }
    }
    // The record is cut to the manifest's files even when the folder could not be listed. A file
    // that stayed on disk is simply hashed again if a later manifest needs it.
    checks_->KeepOnly(used);
    checks_->Save();
    if (ec) {
        Complete(op, false, "cannot list the cache of " + Name() + ": " + ec.message());
        return op;
    }
    (void)removed;
    Complete(op, true, {});
    return op;
}

// Goes from location to bundle, to the file that holds it, to a stream, to the archive's index and
// finally to the entry's bytes. A cached copy is preferred to a built-in one, and nothing is
// downloaded here: a bundle in neither place is an error.
Result<std::string> HostPackage::ReadAsset(const std::string& location) {
    const BundleInfo* bundle = BundleOf(location);
    if (!bundle || bundle->fileName.empty() || !initialised_) {
        return Fail("no file holds " + location);
    }
    BundleFileInfo info{Name(), bundle->name, bundle->fileName, {}, bundle->fileCrc32};
    const bool cached = IsCached(*bundle);
    checks_->Save();  // a file hashed just now is not hashed again on the next start
    if (cached) {
        info.loadPath = cacheFolder_ + "/" + kBundleFolder + "/" + bundle->fileName;
    } else if (parameters_.builtinQueryServices->Query(Name(), bundle->fileName, bundle->fileCrc32) &&
               !parameters_.builtinRoot.empty()) {
        info.loadPath = parameters_.builtinRoot + "/" + bundle->fileName;
    } else {
        return Fail("the file of bundle " + bundle->name + " is not downloaded");
    }
    // The stream serves both the archive's index and the entry's bytes, so it has to stay open
    // until ReadEntry returns.
    auto stream = parameters_.decryptionServices->LoadAssetBundle(info);
    if (!stream) {
        return Fail(stream.error());
    }
    auto archive = BundleArchive::Open(**stream);
    if (!archive) {
        return Fail("bundle " + bundle->name + ": " + archive.error());
    }
    const BundleIndexEntry* entry = archive->Find(location);
    if (!entry) {
        return Fail("bundle " + bundle->name + " does not hold " + location);
    }
    return BundleArchive::ReadEntry(**stream, *entry, parameters_.decryptionServices->GetManagedReadBufferSize());
}

// ---- the downloader ----

ResourceDownloader::ResourceDownloader(std::vector<File> files, std::shared_ptr<IRemoteServices> remote,
                                       std::shared_ptr<detail::CacheChecks> checks, bool allowPlainHttp,
                                       int maxConcurrent, int retries, double timeoutSeconds)
    : files_(std::move(files)),
      remote_(std::move(remote)),
      checks_(std::move(checks)),
      allowPlainHttp_(allowPlainHttp),
      maxConcurrent_(std::max(1, maxConcurrent)),
      retries_(std::max(0, retries)),
      timeoutSeconds_(timeoutSeconds) {
    // This fixed total is what Progress reports against; it covers files still waiting as well as
    // those under way.
    for (const File& f : files_) {
        totalBytes_ += f.bundle.fileSize;
    }
}

ResourceDownloader::~ResourceDownloader() = default;

// Works once; later calls return at once. With no files, or with no engine or remote services, it
// finishes before returning, so the over callback has to be set before this call.
void ResourceDownloader::BeginDownload() {
    if (started_) {
        return;
    }
    started_ = true;
    if (files_.empty()) {
        Finish(true);
        return;
    }
    Engine* engine = Engine::Current();
    if (!engine || !remote_) {
        Finish(false);
        return;
    }
    http_ = std::make_unique<HttpClient>(*engine);
    StartNext();
}

// Dropping the client drops its pending completions, which would have lowered `running_`, so the
// count is reset by hand. The download then counts as done and failed, and the over callback is
// not called.
void ResourceDownloader::CancelDownload() {
    http_.reset();
    running_ = 0;
    if (checks_) {
        checks_->Save();  // the files that did arrive are not hashed again
    }
    if (!done_) {
        done_ = true;
        succeeded_ = false;
    }
}

void ResourceDownloader::StartNext() {
    // The constructor keeps `maxConcurrent_` at 1 or more; with 0 no file would start and the end
    // condition below would never be met.
    while (!failed_ && running_ < static_cast<size_t>(maxConcurrent_) && next_ < files_.size()) {
        StartFile(next_++);
    }
    // After a failure no new file starts, but those under way may still finish and enter the
    // cache. The last of them to end brings `running_` to 0 and reports the result.
    if (running_ == 0 && (failed_ || next_ >= files_.size())) {
        Finish(!failed_);
    }
}

void ResourceDownloader::StartFile(size_t index) {
    File& f = files_[index];
    // A retry comes through here again with `attempts` above 0, so the start is announced once per
    // file.
    if (f.attempts == 0 && OnStartDownloadFileCallback) {
        OnStartDownloadFileCallback(f.bundle.fileName, f.bundle.fileSize);
    }
    // Attempts alternate between the main and the fallback address.
    const std::string url = f.attempts % 2 == 0 ? remote_->GetRemoteMainURL(f.bundle.fileName)
                                                : remote_->GetRemoteFallbackURL(f.bundle.fileName);
    ++f.attempts;
    // Each increment is matched by one decrement, on refusal or on completion, made before
    // FileDone is called. FileDone may start the next file and must find the slot free.
    ++running_;
    f.received = 0;
    if (!AddressAllowedBy(url, allowPlainHttp_)) {
        Logger::Write(LogType::Error, "HostPackage: refusing the address " + PeerText(url, 120));
        --running_;
        FileDone(index, "the address is not allowed");
        return;
    }
    const std::string part = f.cachePath + kPartSuffix;
    // Each attempt starts from nothing; what an earlier one left behind is not resumed.
    RemoveQuietly(part);
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds_;
    request.outputFile = part;
    request.maxFileBytes = f.bundle.fileSize;
    request.progress = [this, index](uint64_t received, uint64_t) {
        files_[index].received = std::min(received, files_[index].bundle.fileSize);
        Progress();
    };
    http_->Get(std::move(request), [this, index, part](HttpResponse r) {
        --running_;
        std::string error = r.Ok() ? CheckDownloaded(part, files_[index].bundle) : ResponseError(r);
        if (error.empty()) {
            std::error_code ec;
            // The partial file lies beside its target, so the move stays within one folder. The
            // final name appears only after the check, and a failed attempt leaves no new file
            // under it.
            fs::rename(part, files_[index].cachePath, ec);
            if (ec) {
                error = "cannot move the file into the cache: " + ec.message();
            } else if (checks_) {
                checks_->Checked(files_[index].cachePath, files_[index].bundle);
            }
        }
        if (!error.empty()) {
            RemoveQuietly(part);
        }
        FileDone(index, error);
    });
}

void ResourceDownloader::FileDone(size_t index, const std::string& error) {
    File& f = files_[index];
    if (error.empty()) {
        // The whole size moves to `doneBytes_`, so the running count has to drop to 0 or Progress
        // would add the file twice.
        f.received = 0;
        doneBytes_ += f.bundle.fileSize;
        ++doneCount_;
        Progress();
        StartNext();
        return;
    }
    if (OnDownloadErrorCallback) {
        OnDownloadErrorCallback(f.bundle.fileName, error);
    }
    // `attempts` already counts the try that just failed. With `retries_` at 2, failures 1 and 2
    // start another try (fallback, then main), and the third gives up as 3 <= 2 is false. Once
    // another file has failed for good, no more retries are made.
    if (f.attempts <= retries_ && !failed_) {
        StartFile(index);
        return;
    }
    failed_ = true;
    StartNext();
}

void ResourceDownloader::Progress() {
    if (!OnDownloadProgressCallback) {
        return;
    }
    // Finished files count with their full size and the others with what has arrived so far. A
    // retry sets its file back to 0, so the reported sum can go down.
    uint64_t current = doneBytes_;
    for (const File& f : files_) {
        current += f.received;
    }
    OnDownloadProgressCallback(TotalDownloadCount(), doneCount_, totalBytes_, std::min(current, totalBytes_));
}

void ResourceDownloader::Finish(bool ok) {
    // Refused addresses run StartFile, FileDone and StartNext inside one another, so several
    // levels of StartNext may reach the end; this lets only the first report it.
    if (done_) {
        return;
    }
    done_ = true;
    succeeded_ = ok;
    // The state is set and the record saved before the callback runs, so the callback sees a
    // finished download.
    if (checks_) {
        checks_->Save();
    }
    if (OnDownloadOverCallback) {
        OnDownloadOverCallback(ok);
    }
}

}  // namespace eng
