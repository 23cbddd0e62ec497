// The asset-package update stage against the local server's file endpoint, serving a CDN tree
// packed by the tool's packer: initialisation, version, manifest, download, the size question,
// the retries and what is never cached.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/FileServer.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/HostPackage.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/assets/PackageManifest.h"
#include "engine/assets/RemotePackageLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "engine/gfx/Camera.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "launcher/ResManager.h"
#include "launcher/UIPopupBaseDialog.h"
#include "launcher/UISystem.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "util/io/UtilityFile.h"

namespace wendle::test {
namespace {

namespace fs = std::filesystem;
using devserver::FileServer;
using S = eResUpdateState;

// Bytes that differ from one to the next, so a misplaced block shows.
std::string Noise(size_t size, uint32_t seed) {
    // Unsigned arithmetic wraps at 2^32, so the sequence depends on the seed alone: the same size
    // and seed give the same bytes on each run, and a test can compare what it loads with what it
    // packed.
    std::string out(size, '\0');
    for (char& c : out) {
        seed = seed * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after very short
        // periods.
        c = static_cast<char>(seed >> 24);
    }
    return out;
}

// Swaps the served file in one step, so the server never sends half of the old and new bytes.
void Replace(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The
    // rename below therefore moves a complete file, and since both names lie in one folder it
    // replaces the old file in a single step.
    std::ofstream(path + ".new", std::ios::binary) << bytes;
    fs::rename(path + ".new", path);
}

std::string Read(const std::string& path) {
    // A file that cannot be opened reads as an empty string: the two iterators are equal from the
    // start.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A test builds its tree with Source and Pack, starts the server with Serve and runs the stage
// with Start, in that order. Serve writes the CDN roots into `settings` and Start hands `settings`
// to the manager, so a test that wants other roots sets them between the two calls.
class ResUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("forceExit", eng::HostResult::Ok());
        host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("huawei")));
        eng::SceneObject* ui = eng::SceneObject::Create("UISystem");
        eng::SceneObject::Create("UICamera", ui)->AddComponent<eng::Camera>();
        ui->AddComponent<UISystem>();
        served = h.sandbox() + "/served";
        source = h.sandbox() + "/source";
        // The served folder exists even when a test packs nothing, so Serve can start on an empty
        // tree.
        fs::create_directories(served);
        // The local server speaks plain HTTP on this machine, which the manager refuses as a root
        // without this setting. The test of plain HTTP roots turns it off to show that.
        settings._allowLoopbackHttpCdn = true;
        settings._packageCacheRoot = h.sandbox() + "/cache";
    }
    void TearDown() override {
        // A test that fails before it reaches Serve has no server to stop.
        if (server) {
            server->Stop();
        }
    }
    // The package folder the CDN tree is packed from: `bundles` bundles of one asset each.
    void Source(const std::vector<size_t>& sizes) {
        // The folder is built from nothing on each call, and `assets` is emptied with it, so that
        // index i stays the bytes of Assets/a<i>.bin and of bundle b<i>.
        fs::remove_all(source);
        fs::create_directories(source + "/Assets");
        assets.clear();
        std::string manifest = R"({"package":"DefaultPackage","bundles":[)";
        for (size_t i = 0; i < sizes.size(); ++i) {
            const std::string location = "Assets/a" + std::to_string(i) + ".bin";
            // The seed changes with the index, so files of equal size still differ in content; the
            // test with 14 files of 100 bytes relies on that.
            assets.push_back(Noise(sizes[i], static_cast<uint32_t>(i + 7)));
            std::ofstream(source + "/" + location, std::ios::binary) << assets.back();
            // For two sizes the text becomes
            // {"package":"DefaultPackage","bundles":[{"name":"b0","assets":["Assets/a0.bin"]},{"name":"b1","assets":["Assets/a1.bin"]}]}.
            // The comma goes before each entry but the first.
            manifest += std::string(i ? "," : "") + R"({"name":"b)" + std::to_string(i) + R"(","assets":[")" +
                        location + R"("]})";
        }
        std::ofstream(source + "/manifest.json") << manifest + "]}";
    }
    // The CDN folder of the client's platform and application version, as the server sees it.
    [[nodiscard]] static std::string Dir() {
        // A platform other than Android maps to the PC folder. On Android the result is
        // /CDN/Android/v1.0.0; the version part is fixed here and has to match the application
        // version the harness reports.
        return std::string("/CDN/") + (eng::Application::Get().platform() == "Android" ? "Android" : "PC") + "/v1.0.0";
    }
    // The same folder on disk: a file written to Tree() + "/x" is requested from the server as
    // Dir() + "/x".
    [[nodiscard]] std::string Tree() const { return served + Dir(); }
    // Packing another version goes into the same tree, beside the earlier one. The ASSERT macros
    // need a function that returns void, and a failure leaves this helper but not the test that
    // called it.
    void Pack(const std::string& version) {
        eng::RemotePackOptions options;
        options.package = ResManager::DefaultPackageName;
        options.version = version;
        ASSERT_TRUE(eng::PackRemotePackage(source, Tree(), options).ok());
    }
    // The bundle file names of the packed version.
    [[nodiscard]] std::vector<std::string> PackedFiles(const std::string& version) const {
        // The names are read from the packed manifest on disk, so they are known before the client
        // has run. A manifest that does not parse gives an empty list, and a caller's at(0) then
        // throws.
        auto manifest = eng::PackageManifest::Parse(Read(Tree() + "/DefaultPackage_" + version + ".manifest.json"));
        std::vector<std::string> out;
        if (manifest) {
            for (const auto& b : manifest->bundles) {
                out.push_back(b.fileName);
            }
        }
        return out;
    }
    void Serve() {
        server = std::make_unique<FileServer>(served);
        ASSERT_TRUE(server->Start());
        // Both roots are the same address by default, so a request that fails on the main root has
        // no other server to go to. The address is taken after Start, when the server is running.
        settings._cdnDefault = settings._cdnFallback = server->Url("");
    }
    void Start() {
        // The manager is made once per test and InitPlayMode runs once with it. A second Start
        // thus runs the stage again on a manager that already has its package, which the tests of
        // a second run and of a new version need.
        if (!res) {
            res = eng::SceneObject::Create("ResManager")->AddComponent<ResManager>();
            res->InitPlayMode();
        }
        // Settings are handed over on each call, so a change made between two runs counts from the
        // next Start.
        res->ApplySettings(settings);
        res->ProcessResUpdate(ResManager::DefaultPackageName,
                              [this](S s, uint64_t total, uint64_t current, const void*) {
                                  // Reports are added to what earlier runs left. A test clears
                                  // `states` before a second Start, or an old Finish would satisfy
                                  // its wait at once.
                                  states.push_back({s, total, current});
                              });
    }
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 3000, 0.003); }
    [[nodiscard]] size_t Count(S s) const {
        size_t n = 0;
        for (const auto& st : states) {
            n += st.state == s ? 1 : 0;
        }
        return n;
    }
    // The path is compared without its query, so a suffix still matches a request that carries
    // parameters. The server must exist: call this after Serve.
    [[nodiscard]] size_t RequestsEndingIn(const std::string& suffix) const {
        size_t n = 0;
        for (const auto& r : server->Requests()) {
            n += r.path.ends_with(suffix) ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] eng::HostPackage* Package() const {
        // The cast gives null both when no package of that name is registered and when the
        // registered one is of another kind, such as a MemoryPackage.
        return dynamic_cast<eng::HostPackage*>(eng::AssetSystem::Get().GetPackage(ResManager::DefaultPackageName));
    }
    [[nodiscard]] std::vector<std::string> CachedFiles() const {
        std::vector<std::string> out;
        std::error_code ec;
        // With the error code a missing folder gives an empty range instead of an exception, so
        // "nothing cached" reads the same whether or not the folder was ever made.
        for (const auto& e : fs::directory_iterator(settings._packageCacheRoot + "/DefaultPackage/bundles", ec)) {
            // Only finished files count: a download in flight has another name.
            if (e.path().extension() == ".bundle" || e.path().extension() == ".bin") {
                out.push_back(e.path().filename().string());
            }
        }
        // A directory is listed in no fixed order; sorting lets the tests compare the whole list.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The name comes from the manifest the package holds now. After an update the same index can
    // give another name, so a test that needs the old one takes it before the second Start.
    [[nodiscard]] std::string FileOf(size_t bundle) const { return Package()->Manifest().bundles.at(bundle).fileName; }
    [[nodiscard]] std::string Load(const std::string& location) const {
        auto handle = Package()->LoadAssetSync(location);
        eng::AssetPtr asset = handle.AssetObject();
        // A failed load returns its error text, so a failing comparison prints the reason. The
        // bytes are copied into the string while the handle is still alive.
        return asset ? std::string(asset->Bytes()) : "failed: " + handle.LastError();
    }

    struct Reported {
        S state;
        uint64_t total, current;
    };
    // Declared first, so it is destroyed last: members go in reverse order, and the server and the
    // host are gone before the engine is.
    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    std::unique_ptr<FileServer> server;
    LauncherSettings settings;
    ResManager* res = nullptr;
    std::vector<Reported> states;
    // The bytes expected from Load, by bundle index. A test that overwrites a source file by hand
    // updates its entry here too.
    std::vector<std::string> assets;
    std::string served, source;
};

TEST(ResUpdateSize, TheSizeShownAndWhetherItAsks) {
    struct Case {
        uint64_t bytes;
        const char* cn;
        bool asks;
    };
    // Below 1024 bytes the text shows 0.1, and from 1024 bytes up to 1 MiB it shows 1. Larger
    // sizes are whole MiB rounded down: 5,242,879 bytes is one byte short of 5 x 1,048,576 and
    // shows 4, while 38,797,312 is exactly 37.
    for (const Case& c : {Case{500, "0.1", false}, Case{1023, "0.1", false}, Case{1024, "1", false},
                          Case{1'048'575, "1", false}, Case{1'048'576, "1", false}, Case{5'242'879, "4", false},
                          Case{5'242'880, "5", true}, Case{38'797'312, "37", true}}) {
        SCOPED_TRACE(c.bytes);
        const double mb = ResManager::ResDownloadSizeMB(c.bytes);
        EXPECT_EQ(ResManager::ResDownloadSizeText(mb, true), std::string("需要更新的资源文件大小为：") + c.cn + "MB！");
        // The question is decided on the rounded value that is also shown, and the limit itself
        // asks: 5,242,880 bytes gives 5 and asks, one byte less gives 4 and does not.
        EXPECT_EQ(mb >= ResManager::kResAskSizeMB, c.asks);
    }
    EXPECT_EQ(ResManager::ResDownloadSizeText(5, false),
              "The size of the resource file that needs to be updated is: 5MB!");
}

TEST_F(ResUpdateTest, NoNetworkReportsOnlyDisconnectAndAsksNothing) {
    Serve();
    eng::Application::Get().SetInternetReachability(eng::NetworkReachability::NotReachable);
    Start();
    // Without these frames the empty request list below would prove little, since a request
    // started by mistake would have had no time to reach the server.
    h.RunFrames(10);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].state, S::Disconnect);
    EXPECT_EQ(Package(), nullptr) << "no package is made";
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(ResUpdateTest, AFreshPackageDownloadsItsFilesAndASecondRunFetchesNothing) {
    // 73,500 bytes together, far below the size that opens the question, so the download starts
    // without an answer.
    Source({500, 3000, 70'000});
    Pack("7");
    Serve();
    Start();
    ASSERT_TRUE(Pump([this] { return Count(S::Finish) == 1; }));
    EXPECT_EQ(res->_packageVersion, "7");
    EXPECT_GE(Count(S::Downloading), 1u);
    // Keeps the latest progress report. The pointer into `states` stays valid because no frame
    // runs, and so nothing is appended, before it is used.
    const Reported* last = nullptr;
    for (const auto& st : states) {
        last = st.state == S::Downloading ? &st : last;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->current, last->total);
    // The counts are unsigned, so the sum is zero just when each of them is.
    EXPECT_EQ(Count(S::ResVerFailed) + Count(S::ResMFFailed) + Count(S::ResInitFailed), 0u);
    EXPECT_EQ(UIPopupBaseDialog::Instance(), nullptr) << "below 5 MB nothing is asked";
    EXPECT_EQ(CachedFiles().size(), 3u);
    for (size_t i = 0; i < assets.size(); ++i) {
        EXPECT_EQ(Load("Assets/a" + std::to_string(i) + ".bin"), assets[i]) << "asset " << i;
    }
    const auto versionRequests = server->RequestsOf(Dir() + "/DefaultPackage.version");
    ASSERT_EQ(versionRequests.size(), 1u);
    EXPECT_EQ(versionRequests[0].query.rfind("t=", 0), 0u) << "the version request is never answered from a cache";

    // The same version again: the manifest step ends the stage; nothing is downloaded or cleared.
    const size_t bundleRequests = RequestsEndingIn(".bundle");
    const size_t manifestRequests = RequestsEndingIn(".manifest.json");
    // A file no manifest names, with an extension CachedFiles counts. A clearing step would have a
    // reason to remove it, so the count of 3 + 1 = 4 below shows that no clearing ran.
    std::ofstream(settings._packageCacheRoot + "/DefaultPackage/bundles/stray.bin") << "x";
    states.clear();
    Start();
    ASSERT_TRUE(Pump([this] { return Count(S::Finish) == 1; }));
    EXPECT_EQ(states.size(), 1u);
    EXPECT_EQ(RequestsEndingIn(".bundle"), bundleRequests);
    EXPECT_EQ(RequestsEndingIn(".manifest.json"), manifestRequests) << "the active version is not fetched again";
    EXPECT_EQ(CachedFiles().size(), 4u) << "a current package clears nothing";
}

TEST_F(ResUpdateTest, ANewVersionFetchesOnlyChangedFilesAndClearsTheOldOnes) {
    Source({500, 3000});
    Pack("1");
    Serve();
    Start();
    ASSERT_TRUE(Pump([this] { return Count(S::Finish) == 1; }));
    // Taken while version 1 is active; after the second Start FileOf reads the manifest of version
    // 2.
    const std::string kept = FileOf(0);
    // Version 2 changes the second bundle only.
    std::ofstream(source + "/Assets/a1.bin", std::ios::binary) << "changed";
    assets[1] = "changed";
    Pack("2");
    const size_t before = RequestsEndingIn(".bundle");
    states.clear();
    Start();
    ASSERT_TRUE(Pump([this] { return Count(S::Finish) == 1; }));
    EXPECT_EQ(RequestsEndingIn(".bundle"), before + 1);
    // The names are not known in advance, so min and max put the two expected ones in the order
    // CachedFiles returns. The exact list also shows that the unchanged bundle kept its name and
    // its file.
    EXPECT_EQ(CachedFiles(), (std::vector<std::string>{std::min(kept, FileOf(1)), std::max(kept, FileOf(1))}))
        << "the old file of the second bundle is cleared";
    EXPECT_EQ(Load("Assets/a1.bin"), "changed");
}

TEST_F(ResUpdateTest, FailedStepsReportTheirStateAndRetryTwoSecondsLater) {
    Source({500});
    Pack("3");
    Serve();
    // Each of the two paths answers its first request with status 500 and the next one normally.
    devserver::FileFault once;
    once.status = 500;
    once.times = 1;
    server->SetFault(Dir() + "/DefaultPackage.version", once);
    server->SetFault(Dir() + "/DefaultPackage_3.manifest.json", once);
    Start();
    ASSERT_TRUE(Pump([this] { return Count(S::Finish) == 1; }));
    std::vector<S> order;
    for (const auto& st : states) {
        // How many progress reports come depends on how the bytes arrive, so they are left out of
        // the order that is compared.
        if (st.state != S::Downloading) {
            order.push_back(st.state);
        }
    }
    EXPECT_EQ(order, (std::vector<S>{S::ResVerFailed, S::ResMFFailed, S::Finish}));
    // The main and the fallback address are one here: each failed step asked once, its retry once more.
    EXPECT_EQ(server->RequestsOf(Dir() + "/DefaultPackage.version").size(), 2u)
        << "a manifest failure does not ask for the version again";
    EXPECT_EQ(server->RequestsOf(Dir() + "/DefaultPackage_3.manifest.json").size(), 2u);
    // Two failures, each followed by its own wait: the engine clock cannot be below two retry
    // intervals by now.
    EXPECT_GE(h.GetEngine().GetClock().Time(), 2 * ResManager::kResRetrySeconds);
}

TEST_F(ResUpdateTest, AFailedInitialisationReportsAndRetries) {
    Source({500});
    Pack("3");
    Serve();
    // A file where the cache folder should be: the package cannot be initialised until it goes.
    settings._packageCacheRoot = h.sandbox() + "/blocked";
    std::ofstream(settings._packageCacheRoot) << "not a folder";
    Start();
    // The second report is the retry running into the same obstacle. Once the file is removed, the
    // next retry can create the folder and the stage goes on by itself.
    ASSERT_TRUE(Pump([this] { return Count(S::ResInitFailed) == 2; }));
    fs::remove(settings._packageCacheRoot);
    ASSERT_TRUE(Pump([this] { return Count(S::Finish) == 1; }));
    EXPECT_EQ(Count(S::ResVerFailed), 0u);
}

TEST_F(ResUpdateTest, AFileOfWrongSizeOrHashIsNeverCachedAndTheDownloadRunsAgain) {
    Source({3000});
    Pack("4");
    Serve();
    const std::string file = Tree() + "/" + PackedFiles("4").at(0);
    const std::string good = Read(file);
    // Same size, one byte changed: the MD5 differs.
    std::string bad = good;
    // Flipping the lowest bit changes the byte whatever its value was and leaves the length as it
    // is, so the size check passes and the refusal has to come from the hash. The cast undoes the
    // promotion to int.
    bad[100] = static_cast<char>(bad[100] ^ 1);
    Replace(file, bad);
    Start();
    // Eleven requests are one full round of attempts for a single file, as the next test pins down
    // exactly.
    ASSERT_TRUE(Pump([this] { return RequestsEndingIn(".bundle") >= 11; }));
    EXPECT_TRUE(CachedFiles().empty());
    // Then a longer file: refused by its size.
    Replace(file, good + "tail");
    // Counted after the swap, so the three further requests waited for below belong to the longer
    // file.
    const size_t seen = RequestsEndingIn(".bundle");
    ASSERT_TRUE(Pump([&] { return RequestsEndingIn(".bundle") >= seen + 3; }));
    EXPECT_TRUE(CachedFiles().empty());
    EXPECT_EQ(Count(S::Finish), 0u);
    // The right file: the next round caches it and the stage ends.
    Replace(file, good);
    ASSERT_TRUE(Pump([this] { return Count(S::Finish) == 1; }));
    EXPECT_EQ(CachedFiles(), std::vector<std::string>{FileOf(0)});
    EXPECT_EQ(Load("Assets/a0.bin"), assets[0]);
}

TEST_F(ResUpdateTest, ANewStageDropsTheRetryAFailedDownloadArranged) {
    Source({3000});
    Pack("11");
    Serve();
    const std::string file = Tree() + "/" + PackedFiles("11").at(0);
    Replace(file, Read(file) + "tail");
    // The capture begins before the stage does, so no failure line is missed in the count.
    eng::test::LogCapture log;
    Start();
    // The server's count runs ahead of the client's: wait for the client to have taken the last
    // failure (one error line per attempt), which arranges the retry.
    ASSERT_TRUE(Pump([&log] {
        size_t failures = 0;
        for (const auto& [type, line] : log.Messages()) {
            failures += line.find("OnDownloadError:") != std::string::npos ? 1 : 0;
        }
        // An exact match works because the count rests at 11 while the retry waits.
        return failures == 11;
    }));
    ASSERT_EQ(RequestsEndingIn(".bundle"), 11u);
    // The download has failed and its retry waits: a stage started now without a network ends there.
    eng::Application::Get().SetInternetReachability(eng::NetworkReachability::NotReachable);
    states.clear();
    Start();
    // Three intervals are longer than the one wait the failed round arranged. A retry that
    // survived the new stage would have sent a twelfth request by then and added to the reports.
    h.RunFor(3 * ResManager::kResRetrySeconds);
    EXPECT_EQ(RequestsEndingIn(".bundle"), 11u);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].state, S::Disconnect);
}

TEST_F(ResUpdateTest, AManifestWithAnUnsafeNameIsRefused) {
    Source({500});
    Pack("5");
    const std::string path = Tree() + "/DefaultPackage_5.manifest.json";
    std::string text = Read(path);
    // The searched text is 8 characters long, so `at` points at the first character of the first
    // file name.
    const size_t at = text.find("\"file\":\"") + 8;
    text.replace(at, 40, "../../../../../../../../../../../../evil.");
    // A plain write is enough here because the server has not started yet; a file already being
    // served goes through Replace.
    std::ofstream(path, std::ios::binary) << text;
    Serve();
    Start();
    // Waiting for the second failure shows that the retry refuses the manifest as well, not just
    // the first attempt.
    ASSERT_TRUE(Pump([this] { return Count(S::ResMFFailed) == 2; }));
    EXPECT_EQ(RequestsEndingIn(".bundle"), 0u);
    EXPECT_TRUE(Package()->Manifest().bundles.empty()) << "the refused manifest is not activated";
    EXPECT_FALSE(fs::exists(settings._packageCacheRoot + "/DefaultPackage/manifest.json"));
}

TEST_F(ResUpdateTest, FiveMegabytesAskFirstExitEndsTheProgramAndUpdateDownloads) {
    // The two sizes add up to 5,242,880 bytes, the smallest total that asks. Neither file reaches
    // it alone, so the question has to be based on the sum.
    Source({5'242'880 - 200, 200});
    Pack("6");
    Serve();
    Start();
    auto asked = [] {
        UIPopupBaseDialog* p = UIPopupBaseDialog::Instance();
        // The dialog and its text field may not exist yet while frames are pumped, hence the null
        // checks before the text is read.
        return p && p->_txtContent && p->_txtContent->text() == "需要更新的资源文件大小为：5MB！";
    };
    ASSERT_TRUE(Pump(asked));
    EXPECT_EQ(UIPopupBaseDialog::Instance()->_txtTitle->text(), "更新资源");
    h.RunFrames(5);
    EXPECT_EQ(RequestsEndingIn(".bundle"), 0u) << "nothing downloads before the answer";
    // The answers go straight to the handler. The exit is a recorded call on the fake host, so the
    // test runs on and can try all three answers one after another; closing the dialog counts as
    // declining.
    res->OnDownloadResConfirm(UIPopupBaseDialog::AnswerFirst);
    EXPECT_EQ(host->CallCount("forceExit"), 1u);
    res->OnDownloadResConfirm(UIPopupBaseDialog::AnswerClose);
    EXPECT_EQ(host->CallCount("forceExit"), 2u);
    res->OnDownloadResConfirm(UIPopupBaseDialog::AnswerSecond);
    ASSERT_TRUE(Pump([this] { return Count(S::Finish) == 1; }));
    EXPECT_EQ(CachedFiles().size(), 2u);
    EXPECT_EQ(Load("Assets/a0.bin"), assets[0]);
}

TEST_F(ResUpdateTest, AtMostTenFilesDownloadAtOnce) {
    Source(std::vector<size_t>(14, 100));
    Pack("8");
    Serve();
    // Every file answers late, so the downloads pile up to the limit.
    for (const std::string& f : PackedFiles("8")) {
        devserver::FileFault slow;
        slow.delaySeconds = 0.3;
        // The faults are in place before Start, so even the first download is slow.
        server->SetFault(Dir() + "/" + f, slow);
    }
    Start();
    size_t most = 0;
    ASSERT_TRUE(Pump([&] {
        // Sampled on each check of the condition, so `most` is the highest number of connections
        // seen during the whole download.
        most = std::max(most, server->OpenConnections());
        return Count(S::Finish) == 1;
    }));
    EXPECT_LE(most, 10u);
    // Shows that downloads really overlap; one file at a time would also satisfy the upper limit.
    EXPECT_GE(most, 2u);
    EXPECT_EQ(CachedFiles().size(), 14u);
}

TEST_F(ResUpdateTest, QuittingStopsTheDownload) {
    Source({500, 500});
    Pack("10");
    Serve();
    for (const std::string& f : PackedFiles("10")) {
        devserver::FileFault slow;
        slow.delaySeconds = 0.2;
        server->SetFault(Dir() + "/" + f, slow);
    }
    Start();
    // Two open connections with no bundle request listed yet: both answers are still being held
    // back, so the quit lands in the middle of the downloads.
    ASSERT_TRUE(Pump([this] { return RequestsEndingIn(".bundle") == 0 && server->OpenConnections() == 2; }));
    res->OnApplicationQuit();
    h.RunFrames(60);
    ASSERT_TRUE(Pump([this] { return server->OpenConnections() == 0; }));
    // A few frames more, so that a late callback would still be seen by the checks below.
    h.RunFrames(10);
    EXPECT_EQ(Count(S::Finish), 0u);
    EXPECT_EQ(Count(S::Downloading), 0u);
    EXPECT_TRUE(CachedFiles().empty());
}

TEST_F(ResUpdateTest, TheFallbackRootServesWhatTheMainOneDoesNot) {
    Source({500, 600});
    Pack("9");
    Serve();
    // Set after Serve, which points both roots at the server. Nothing is stored under this path,
    // so the main root fails while the fallback works.
    settings._cdnDefault = server->Url("/gone");
    Start();
    ASSERT_TRUE(Pump([this] { return Count(S::Finish) == 1; }));
    EXPECT_EQ(server->RequestsOf("/gone" + Dir() + "/DefaultPackage.version").size(), 1u);
    EXPECT_EQ(server->RequestsOf(Dir() + "/DefaultPackage.version").size(), 1u);
    EXPECT_EQ(CachedFiles().size(), 2u);
    // One root failing is not a failed step: the other one answers in the same attempt, without a
    // report or a wait.
    EXPECT_EQ(Count(S::ResVerFailed), 0u);
}

TEST_F(ResUpdateTest, APlainHttpRootIsRefusedWithoutTheDebugSettingAndToAnotherMachine) {
    Source({500});
    Pack("9");
    Serve();
    settings._allowLoopbackHttpCdn = false;
    Start();
    ASSERT_TRUE(Pump([this] { return Count(S::ResVerFailed) == 1; }));
    EXPECT_TRUE(server->Requests().empty());
    // With the setting, still only to this machine.
    settings._allowLoopbackHttpCdn = true;
    // Names under .invalid are reserved and do not resolve, so no real machine could be contacted
    // even if the root were accepted.
    settings._cdnDefault = settings._cdnFallback = "http://cdn.example.invalid";
    states.clear();
    Start();
    ASSERT_TRUE(Pump([this] { return Count(S::ResVerFailed) == 1; }));
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(ResUpdateTest, AProgramPackageOfTheSameNameIsLeftAsItIs) {
    // Registered before Start, so the manager finds the name taken. The stage then reports Finish
    // without asking the server for anything.
    eng::AssetSystem::Get().AddPackage(std::make_unique<eng::MemoryPackage>(ResManager::DefaultPackageName));
    Serve();
    Start();
    ASSERT_TRUE(Pump([this] { return Count(S::Finish) == 1; }));
    EXPECT_TRUE(server->Requests().empty());
}

}  // namespace
}  // namespace wendle::test
