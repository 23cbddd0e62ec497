// The game module's own package update against the local server's file endpoint, serving a
// package packed by the engine's packer: its stages and their messages, the player's answers,
// and what an answer at the wrong moment does.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "app/PatchEventDefine.h"
#include "app/PatchOperation.h"
#include "app/ports/LauncherPort.h"
#include "devserver/server/FileServer.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/EventGroup.h"
#include "engine/assets/HostPackage.h"
#include "engine/assets/MessageDispatcher.h"
#include "engine/assets/OperationSystem.h"
#include "engine/assets/RemotePackageLayout.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "util/host/AppUtil.h"

namespace wendle::test {
namespace {

namespace fs = std::filesystem;
using namespace PatchEventDefine;
using namespace UserEventDefine;
// The same name goes into the packed manifest, the pack options and the operation, so the package
// the server holds is the one the update asks for.
constexpr const char* kPackage = "PatchPackage";

// The launcher's package services, as simple as the update needs: files are only fetched and
// checked, never opened, so the decryption service opens nothing.
class NoDecryption final : public eng::IDecryptionServices {
public:
    // Answers with a failure that carries the file name, so an update that did try to open a
    // bundle would get an error naming it instead of a null stream.
    eng::Result<std::unique_ptr<eng::AssetStream>> LoadAssetBundle(const eng::BundleFileInfo& info) override {
        return eng::Fail("not opened in this test: " + info.fileName);
    }
    size_t GetManagedReadBufferSize() const override { return 1024; }
};
class Builtin final : public eng::IBuiltinQueryServices {
public:
    // One answer for every file, whatever is asked. With true the downloader finds nothing to
    // fetch; with false each packed bundle that is not in the cache has to come from the server.
    explicit Builtin(bool all) : all_(all) {}
    bool Query(const std::string&, const std::string&, const std::string&) override { return all_; }

private:
    bool all_;
};
class Remote final : public eng::IRemoteServices {
public:
    // Both bases are joined to the file name with a slash of their own, so they are expected
    // without one at the end.
    Remote(std::string main, std::string fallback) : main_(std::move(main)), fallback_(std::move(fallback)) {}
    std::string GetRemoteMainURL(const std::string& f) override { return main_ + "/" + f; }
    std::string GetRemoteFallbackURL(const std::string& f) override { return fallback_ + "/" + f; }

private:
    std::string main_, fallback_;
};
class TestLauncher final : public LauncherPort {
public:
    // Copied into the query service at the moment it is made. A test must therefore set it before
    // Start(); a later change does not reach a service that already exists.
    bool allBuiltin = false;
    std::shared_ptr<eng::IDecryptionServices> MakeDecryptionServices() override {
        return std::make_shared<NoDecryption>();
    }
    std::shared_ptr<eng::IBuiltinQueryServices> MakeBuiltinQueryServices() override {
        return std::make_shared<Builtin>(allBuiltin);
    }
    std::shared_ptr<eng::IRemoteServices> MakeRemoteServices(const std::string& m, const std::string& f) override {
        return std::make_shared<Remote>(m, f);
    }
};

class PatchOperationTest : public ::testing::Test {
protected:
    // Prepares what the operation looks up while it runs: the dispatcher, the host component, the
    // launcher port and the settings. The server is left to the tests, since some serve a package,
    // one serves an empty folder and one needs none.
    void SetUp() override {
        eng::MessageDispatcher::Initialize();
        GameManager::Instance().Behaviour = eng::SceneObject::Create("Boot")->AddComponent<HostComponent>();
        LauncherPort::Install(launcher);
        served = h.sandbox() + "/served";
        // Settings() gives a reference reached through a static call, so these lines change what
        // the next operation reads. TearDown does not put the values back, and each test of this
        // fixture sets them again here.
        PatchSettings& settings = PatchOperation::Settings();
        settings.allowLoopbackHttp = true;
        settings.cacheRoot = h.sandbox() + "/cache";
        // Keeps just the class name. Three failures and FoundUpdateFiles go into messages, while
        // progress, failed files and stage texts have containers of their own; an empty messages
        // list therefore says nothing about those three.
        auto note = [this](const eng::IEventMessage& m) { messages.push_back(m.ClassName()); };
        listeners.AddListener<InitializeFailed>(note);
        listeners.AddListener<FoundUpdateFiles>([this](const eng::IEventMessage& m) {
            found = static_cast<const FoundUpdateFiles&>(m).TotalCount;
            messages.push_back(m.ClassName());
        });
        listeners.AddListener<PackageVersionUpdateFailed>(note);
        listeners.AddListener<PatchManifestUpdateFailed>(note);
        listeners.AddListener<DownloadProgressUpdate>([this](const eng::IEventMessage&) { ++progress; });
        listeners.AddListener<WebFileDownloadFailed>([this](const eng::IEventMessage& m) {
            failedFiles.push_back(static_cast<const WebFileDownloadFailed&>(m).FileName);
        });
        listeners.AddListener<PatchStatesChange>(
            [this](const eng::IEventMessage& m) { tips.push_back(static_cast<const PatchStatesChange&>(m).Tips); });
    }
    // The listeners capture this fixture, so they are removed before its members go away. The
    // server is null in a test that never called StartServer().
    void TearDown() override {
        listeners.RemoveAllListener();
        if (server) {
            server->Stop();
        }
    }
    struct HostComponent : eng::Component {};

    // Packs a package of `bundles` one-asset bundles as version "v2" and serves it.
    void Serve(int bundles) {
        const std::string source = h.sandbox() + "/source";
        fs::create_directories(source + "/Assets");
        std::string manifest = std::string(R"({"package":")") + kPackage + R"(","bundles":[)";
        for (int i = 0; i < bundles; ++i) {
            const std::string location = "Assets/a" + std::to_string(i) + ".bin";
            // The stream is a temporary and closes at the end of the statement, so the bytes are
            // on disk before the packer reads them. Sizes and letters differ by index: Serve(3)
            // writes 100 bytes of 'a', 137 of 'b' and 174 of 'c'.
            std::ofstream(source + "/" + location, std::ios::binary) << std::string(100 + i * 37, char('a' + i));
            // Builds the JSON by hand, with a comma before every entry but the first. For i = 1
            // the piece is ,{"name":"b1","assets":["Assets/a1.bin"]}, and the closing ]} is added
            // when the file is written.
            manifest += std::string(i ? "," : "") + R"({"name":"b)" + std::to_string(i) + R"(","assets":[")" +
                        location + R"("]})";
        }
        std::ofstream(source + "/manifest.json") << manifest + "]}";
        eng::RemotePackOptions options;
        options.package = kPackage;
        options.version = "v2";
        ASSERT_TRUE(eng::PackRemotePackage(source, Tree(), options).ok());
        StartServer();
    }
    // The folder on disk must mirror the path in GetHostServerURL(), or the requests miss the
    // packed files: on PC that is /CDN/PC/v1 below the served root. This v1 belongs to the address
    // and is separate from the package version "v2".
    [[nodiscard]] std::string Tree() const { return served + "/CDN" + AppUtil::CdnPlatformFolder() + "v1"; }
    void StartServer() {
        fs::create_directories(served);
        server = std::make_unique<devserver::FileServer>(served);
        ASSERT_TRUE(server->Start());
        // Set once the server has started, so the operation gets the address of a running server.
        // Start() has to come after this.
        PatchOperation::Settings().hostServerBase = server->Url("");
    }
    void Start() {
        // The fixture keeps its own shared pointer next to the one handed to the operation system,
        // so status and state can still be read after the operation has finished.
        op = std::make_shared<PatchOperation>(kPackage, "BuiltinBuildPipeline", 2);
        eng::OperationSystem::Get().StartOperation(op);
    }
    // Returns whether the condition came true. Callers assert the result, because what they check
    // next depends on it.
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 3000, 0.003); }
    bool WaitState(PatchState s) {
        return Pump([&] { return op->CurState() == s; });
    }
    // Counts exact class names. Tests use it both to wait for a message and to show that it was
    // not sent a second time.
    [[nodiscard]] size_t Count(const std::string& name) const {
        return static_cast<size_t>(std::count(messages.begin(), messages.end(), name));
    }

    // Declared first and so destroyed last: the server, the operation and the listeners are gone
    // before the engine harness and its sandbox are.
    eng::test::EngineHarness h;
    std::shared_ptr<TestLauncher> launcher = std::make_shared<TestLauncher>();
    std::string served;
    std::unique_ptr<devserver::FileServer> server;
    std::shared_ptr<PatchOperation> op;
    eng::EventGroup listeners;
    std::vector<std::string> messages;
    std::vector<std::string> tips;
    std::vector<std::string> failedFiles;
    // Starts at -1 so that a message reporting zero files could be told from no message at all.
    int found = -1;
    int progress = 0;
};

TEST_F(PatchOperationTest, WithNothingToFetchTheFlowEndsAfterTheDownloaderWithoutClearingTheCache) {
    Serve(2);
    launcher->allBuiltin = true;  // every file ships with the application
    // The capture begins before the operation does, so it also covers the lines of the early
    // stages.
    eng::test::LogCapture log;
    Start();
    ASSERT_TRUE(Pump([&] { return op->IsDone(); }));
    EXPECT_EQ(op->Status(), eng::EOperationStatus::Succeed);
    EXPECT_EQ(op->CurState(), PatchState::Done);
    EXPECT_EQ(op->PackageVersion(), "v2");
    EXPECT_TRUE(messages.empty()) << "no failure and no files found";
    // Four texts stand for stages 1 to 4. The texts of stages 5 and 6 are missing because the flow
    // goes from the downloader straight to its end.
    EXPECT_EQ(tips, (std::vector<std::string>{"初始化资源包......", "获取最新的资源版本......", "更新资源清单......",
                                              "创建补丁下载器......"}));
    EXPECT_TRUE(log.Contains("**********4.创建文件下载器检测更新完成[没有文件需要下载]"));
    EXPECT_FALSE(log.Contains("**********6.清理未使用缓存完成"));
    EXPECT_TRUE(log.Contains("**********Last.补丁流程结束，准备开始游戏"));
}

TEST_F(PatchOperationTest, FilesFoundWaitForThePlayerThenDownloadAndClearTheCache) {
    Serve(3);
    Start();
    ASSERT_TRUE(Pump([&] { return Count("FoundUpdateFiles") == 1; }));
    // The launcher says that no file is built in and nothing has been cached yet, so all three
    // bundles are counted.
    EXPECT_EQ(found, 3);
    h.RunFrames(60);
    EXPECT_EQ(op->CurState(), PatchState::CreatePackageDownloader) << "nothing happens until the player agrees";
    EXPECT_TRUE(op->IsPathing());
    eng::test::LogCapture log;
    // The answer is sent after FoundUpdateFiles has arrived, when stage 4 is waiting for it. Sent
    // earlier, it would be dropped like the one in the test of answers during a running stage.
    UserBeginDownloadWebFiles::SendEventMessage();
    ASSERT_TRUE(Pump([&] { return op->IsDone(); }));
    EXPECT_EQ(op->Status(), eng::EOperationStatus::Succeed);
    EXPECT_GT(progress, 0);
    EXPECT_TRUE(failedFiles.empty());
    EXPECT_EQ(tips.back(), "清理未使用的缓存文件......");
    EXPECT_EQ(tips.size(), 6u) << "one text per stage, 1 to 6";
    EXPECT_TRUE(log.Contains("**********5.下载文件完成"));
    EXPECT_TRUE(log.Contains("**********6.清理未使用缓存完成"));
    // IsCached() and Manifest() are reached through HostPackage, hence the cast. It gives null for
    // any other package type, so the pointer is checked before use.
    auto* package = dynamic_cast<eng::HostPackage*>(eng::AssetSystem::Get().GetPackage(kPackage));
    ASSERT_NE(package, nullptr);
    for (const auto& bundle : package->Manifest().bundles) {
        EXPECT_TRUE(package->IsCached(bundle)) << bundle.fileName;
    }

    // Done: the listeners are gone, and answers change nothing.
    UserTryInitialize::SendEventMessage();
    // A few frames give an answer that was wrongly accepted the time to move the state.
    h.RunFrames(3);
    EXPECT_EQ(op->CurState(), PatchState::Done);
}

TEST_F(PatchOperationTest, AFailedVersionRequestWaitsForTheAnswerAndRunsTheStageAgainWithItsWait) {
    StartServer();  // serves nothing: the version file is missing
    Start();
    ASSERT_TRUE(Pump([&] { return Count("PackageVersionUpdateFailed") == 1; }));
    EXPECT_EQ(op->CurState(), PatchState::UpdatePackageVersion);
    h.RunFrames(30);
    EXPECT_EQ(Count("PackageVersionUpdateFailed"), 1u) << "no retry without an answer";
    UserTryUpdatePackageVersion::SendEventMessage();
    h.RunFrames(2);
    EXPECT_EQ(tips.back(), "获取最新的资源版本......") << "stage 2 starts again";
    // Stays below the half second of the stage's wait, so a second failure at this point would
    // mean that the repeated stage skipped its wait.
    h.RunFor(0.4);
    EXPECT_EQ(Count("PackageVersionUpdateFailed"), 1u) << "the stage waits 0.5 s before asking";
    // The second failure shows that the answer led to a new request and not just to a new text.
    ASSERT_TRUE(Pump([&] { return Count("PackageVersionUpdateFailed") == 2; }));
}

TEST_F(PatchOperationTest, AnAnswerWhileAStageRunsIsDroppedAndAFailedFileIsReportedByName) {
    Serve(2);
    Start();
    // Two frames are enough to finish stage 1 and enter the wait of stage 2. More time could carry
    // the flow on to a stage that does accept an answer.
    h.RunFrames(2);
    eng::test::LogCapture log;
    UserTryInitialize::SendEventMessage();  // stage 2 is waiting its half second
    EXPECT_TRUE(log.Contains("patch: answer UserTryInitialize while no stage waits for one; dropped"));
    ASSERT_TRUE(Pump([&] { return Count("FoundUpdateFiles") == 1; }));
    EXPECT_EQ(std::count(tips.begin(), tips.end(), "初始化资源包......"), 1) << "the dropped answer started nothing";

    // One bundle file goes missing from the server before the download.
    auto* package = dynamic_cast<eng::HostPackage*>(eng::AssetSystem::Get().GetPackage(kPackage));
    ASSERT_NE(package, nullptr);
    // The name comes from the manifest the client has already loaded, so this step must follow
    // FoundUpdateFiles.
    const std::string lost = package->Manifest().bundles.at(0).fileName;
    // Removed after the downloader has listed its files: the bundle is still wanted, but its
    // request fails. Removing it from the manifest as well would leave nothing to fail.
    fs::remove(Tree() + "/" + lost);
    UserBeginDownloadWebFiles::SendEventMessage();
    // Looks for the lost name anywhere in the list, so the check does not depend on how many
    // failures are reported or in which order.
    ASSERT_TRUE(Pump([&] { return std::find(failedFiles.begin(), failedFiles.end(), lost) != failedFiles.end(); }));
    h.RunFrames(30);
    EXPECT_FALSE(op->IsDone()) << "a failed download waits for the player";
    EXPECT_EQ(op->CurState(), PatchState::DownloadPackageFiles);
}

TEST(PatchOperationAddressTest, TheServerAddressNamesThePlatformFolder) {
    for (const auto& [platform, folder] : std::vector<std::pair<std::string, std::string>>{
             {"PC", "/PC/"}, {"Android", "/Android/"}, {"IPhonePlayer", "/IPhone/"}, {"WebGL", "/WebGL/"}}) {
        eng::EngineConfig config;
        config.platform = platform;
        eng::test::EngineHarness h(config);
        PatchOperation::Settings().hostServerBase = "https://cdn.test";
        EXPECT_EQ(PatchOperation::GetHostServerURL(), "https://cdn.test/CDN" + folder + "v1") << platform;
    }
}

TEST_F(PatchOperationTest, AnAnswerOfAnUnknownClassRaisesWithItsName) {
    PatchOperation patch(kPackage, "", 2);
    try {
        // FoundUpdateFiles is a message the operation sends, not an answer it takes. The handler
        // is called directly on an operation that was never started, so the exception comes
        // straight back to the test.
        patch.OnHandleEventMessage(FoundUpdateFiles{});
        FAIL() << "an unknown answer class must raise";
    } catch (const PatchNotImplementedError& e) {
        EXPECT_STREQ(e.what(), "FoundUpdateFiles");
    }
}

}  // namespace
}  // namespace wendle::test
