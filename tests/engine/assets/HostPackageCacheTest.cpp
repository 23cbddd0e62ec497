// The host-mode package's cache: a file counts as cached only when its bytes match the
// manifest's MD5, hashed once and then trusted from the stored record while it is unchanged.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/BundleCacheRecord.h"
#include "engine/assets/HostPackage.h"
#include "engine/assets/PackageManifest.h"
#include "engine/codec/Digest.h"
#include "engine/core/Result.h"
#include "engine/net/NetTestServers.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
constexpr const char* kPackage = "P";

// Opens package files as they are: the test's bundle files are not scrambled.
class PlainFiles final : public IDecryptionServices {
public:
    Result<std::unique_ptr<AssetStream>> LoadAssetBundle(const BundleFileInfo& info) override {
        auto bytes = Files::ReadRegular(info.loadPath);
        if (!bytes) {
            return Fail(bytes.error().text);
        }
        return std::unique_ptr<AssetStream>(std::make_unique<MemoryAssetStream>(std::move(*bytes)));
    }
    size_t GetManagedReadBufferSize() const override { return 256; }
};
class NothingBuiltIn final : public IBuiltinQueryServices {
public:
    bool Query(const std::string&, const std::string&, const std::string&) override { return false; }
};
class Served final : public IRemoteServices {
public:
    explicit Served(std::string root) : root_(std::move(root)) {}
    std::string GetRemoteMainURL(const std::string& f) override { return root_ + f; }
    std::string GetRemoteFallbackURL(const std::string& f) override { return root_ + f; }

private:
    std::string root_;
};

// One asset per bundle file, as the host serves them.
struct ServedBundle {
    std::string location;  // the asset's
    std::string asset;     // its bytes
    std::string bytes;     // the bundle file's
    BundleInfo info;       // as the manifest lists it
};

ServedBundle MakeBundle(int i) {
    ServedBundle b;
    b.location = "Assets/a" + std::to_string(i) + ".bin";
    b.asset = std::string(200 + i * 50, static_cast<char>('a' + i));
    b.bytes = BundleArchive::Write({{b.location, b.asset}}).value();
    b.info.name = "b" + std::to_string(i);
    b.info.assets = {b.location};
    b.info.fileName = codec::ToHex(codec::Sha1(codec::AsBytes(b.bytes))) + ".bundle";
    b.info.fileSize = b.bytes.size();
    b.info.fileMd5 = codec::ToHex(codec::Md5(codec::AsBytes(b.bytes)));
    b.info.fileCrc32 = std::to_string(codec::Crc32(codec::AsBytes(b.bytes)));
    return b;
}

// The same number of bytes, every one of them other.
std::string Other(const std::string& bytes) {
    std::string out = bytes;
    for (char& c : out) {
        c = static_cast<char>(c ^ 0x5a);
    }
    return out;
}

class HostPackageCacheTest : public ::testing::Test {
protected:
    HostPackageCacheTest() : bundles_{MakeBundle(0), MakeBundle(1)}, server_(Options()) {}

    test::HttpServerOptions Options() {
        std::map<std::string, std::string> files;
        for (const ServedBundle& b : bundles_) {
            files["/" + b.info.fileName] = b.bytes;
        }
        test::HttpServerOptions o;
        o.handler = [files](const test::HttpSeen& seen) {
            test::HttpReply r;
            if (auto it = files.find(seen.target); it != files.end()) {
                r.body = it->second;
            } else {
                r.status = 404;
            }
            return r;
        };
        return o;
    }
    // A cache folder of its own with the manifest an earlier update saved there.
    void NewCache(const std::string& name) {
        cacheRoot_ = h.sandbox() + "/" + name;
        PackageManifest m{kPackage, {}, "1"};
        for (const ServedBundle& b : bundles_) {
            m.bundles.push_back(b.info);
        }
        ASSERT_TRUE(Files::WriteAtomic(Folder() + "/" + PackageManifest::kFileName, m.ToJson()).ok());
        fs::create_directories(Folder() + "/bundles");
    }
    [[nodiscard]] std::string Folder() const { return cacheRoot_ + "/" + kPackage; }
    [[nodiscard]] std::string CacheFile(size_t i) const {
        return Folder() + "/bundles/" + bundles_.at(i).info.fileName;
    }
    void Put(size_t i, const std::string& bytes) const {
        std::ofstream(CacheFile(i), std::ios::binary | std::ios::trunc) << bytes;
    }
    // A start: a new package on the cache folder.
    std::unique_ptr<HostPackage> Start() {
        auto p = std::make_unique<HostPackage>(kPackage);
        HostPlayModeParameters params;
        params.decryptionServices = std::make_shared<PlainFiles>();
        params.builtinQueryServices = std::make_shared<NothingBuiltIn>();
        params.remoteServices = std::make_shared<Served>(server_.Url("/"));
        params.cacheRoot = cacheRoot_;
        params.allowPlainHttp = true;
        auto op = p->InitializeAsync(std::move(params));
        EXPECT_TRUE(op->done && op->succeeded) << op->error;
        return p;
    }
    // The file names the package's downloader lists; it then fetches them.
    std::vector<std::string> Download(HostPackage& p) {
        std::unique_ptr<ResourceDownloader> d = p.CreateResourceDownloader(2, 0, 10);
        std::vector<std::string> listed;
        d->OnStartDownloadFileCallback = [&](const std::string& f, uint64_t) { listed.push_back(f); };
        d->BeginDownload();
        EXPECT_TRUE(test::PumpUntil(
            h, [&] { return d->IsDone(); }, 2000));
        EXPECT_TRUE(d->Succeeded());
        EXPECT_EQ(static_cast<size_t>(d->TotalDownloadCount()), listed.size());
        return listed;
    }
    [[nodiscard]] std::string Load(HostPackage& p, size_t i) const {
        AssetHandle handle = p.LoadAssetSync(bundles_.at(i).location);
        AssetPtr asset = handle.AssetObject();
        return asset ? std::string(asset->Bytes()) : "failed: " + handle.LastError();
    }

    test::EngineHarness h;
    std::vector<ServedBundle> bundles_;
    test::TestHttpServer server_;
    std::string cacheRoot_;
};

TEST_F(HostPackageCacheTest, OnlyAFileWithTheManifestsBytesCountsAsCached) {
    struct Case {
        const char* what;
        std::string (*cached)(const std::string& served);  // what the cache holds of bundle 0; null: nothing
        bool listed;                                       // the downloader fetches it
    };
    const Case cases[] = {
        {"nothing", nullptr, true},
        {"the served bytes", [](const std::string& s) { return s; }, false},
        {"other bytes of the same size", [](const std::string& s) { return Other(s); }, true},
        {"one byte other", [](const std::string& s) { return std::string(s).replace(s.size() - 1, 1, "!"); }, true},
        {"a shorter file", [](const std::string& s) { return s.substr(1); }, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewCache("cache" + std::to_string(n++));
        Put(1, bundles_[1].bytes);  // bundle 1 is cached as served
        if (c.cached) {
            Put(0, c.cached(bundles_[0].bytes));
        }
        auto p = Start();
        EXPECT_EQ(p->IsCached(bundles_[0].info), !c.listed);
        EXPECT_EQ(Download(*p),
                  c.listed ? std::vector<std::string>{bundles_[0].info.fileName} : std::vector<std::string>{});
        EXPECT_TRUE(p->IsCached(bundles_[0].info));
        EXPECT_EQ(Load(*p, 0), bundles_[0].asset) << "the load gets the served bytes";
        EXPECT_EQ(Load(*p, 1), bundles_[1].asset);
    }
}

TEST_F(HostPackageCacheTest, ACheckedFileIsTrustedOnTheNextStartWhileItsSizeAndTimeStay) {
    NewCache("cache");
    Put(0, bundles_[0].bytes);  // hashed at the first start
    {
        auto p = Start();
        EXPECT_EQ(Download(*p), std::vector<std::string>{bundles_[1].info.fileName}) << "checked as it arrives";
    }
    auto record = BundleCacheRecord::Parse(Files::ReadRegular(Folder() + "/" + BundleCacheRecord::kFileName).value());
    ASSERT_TRUE(record.ok()) << record.error();
    EXPECT_EQ(record->Files().size(), 2u);

    // Both files get other bytes of the same size, with their write times put back: a start that
    // hashed them would see it; one that trusts the record does not look.
    std::vector<fs::file_time_type> times;
    for (size_t i = 0; i < bundles_.size(); ++i) {
        times.push_back(fs::last_write_time(CacheFile(i)));
        Put(i, Other(bundles_[i].bytes));
        fs::last_write_time(CacheFile(i), times[i]);
    }
    {
        auto p = Start();
        EXPECT_TRUE(Download(*p).empty()) << "no file is hashed again";
    }
    // A write time that moved: that file is hashed, found other and fetched again.
    fs::last_write_time(CacheFile(0), times[0] + std::chrono::seconds(1));
    auto p = Start();
    EXPECT_EQ(Download(*p), std::vector<std::string>{bundles_[0].info.fileName});
    EXPECT_EQ(Load(*p, 0), bundles_[0].asset);
}

TEST_F(HostPackageCacheTest, ABrokenRecordIsDroppedAndTheFilesAreCheckedAgain) {
    NewCache("cache");
    Put(0, bundles_[0].bytes);
    Put(1, Other(bundles_[1].bytes));
    std::ofstream(Folder() + "/" + BundleCacheRecord::kFileName) << bundles_[1].info.fileName << " not a record\n";
    test::LogCapture log;
    auto p = Start();
    EXPECT_TRUE(log.Contains("is not usable"));
    EXPECT_EQ(Download(*p), std::vector<std::string>{bundles_[1].info.fileName});
    EXPECT_EQ(Load(*p, 1), bundles_[1].asset);
    auto record = BundleCacheRecord::Parse(Files::ReadRegular(Folder() + "/" + BundleCacheRecord::kFileName).value());
    ASSERT_TRUE(record.ok()) << "written anew";
    EXPECT_EQ(record->Files().size(), 2u);
}

}  // namespace
}  // namespace eng
