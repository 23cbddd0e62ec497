// The application-update stage's version check against the local server's HTTP side: the
// address, the reply's outcomes, the CDN roots, the retries and the update offer.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/FileServer.h"
#include "devserver/server/HttpRoutes.h"
#include "devserver/server/Scenario.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "launcher/LauncherReport.h"
#include "launcher/ResManager.h"
#include "launcher/UIPopupBaseDialog.h"
#include "launcher/UISystem.h"
#include "launcher/VersionCheck.gen.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "support/UiDriver.h"
#include "ui/common/download/_DownloadHandler.h"
#include "ui/common/resources/ResUtility.h"
#include "util/io/UtilityFile.h"

namespace wendle::test {
namespace {

using devserver::FileServer;

// One report of the stage with the engine time at which it came; the tests measure retry waits as
// differences between these times. The time is the second field, which the braces in Start rely
// on.
struct State {
    eResUpdateState state;
    double time;
    uint64_t total = 0, current = 0;
};

// Serve puts the server's addresses into `settings`, Manager hands them to the launcher and Start
// records its reports in `states`. The text lines of the launcher's reporter go to `lines`, where
// Offer looks for the update offer. The download tests further down derive from this fixture and
// extend its SetUp.
class VersionCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("forceExit", eng::HostResult::Ok());
        // The reply has to be ready before the launcher first asks, because the channel is asked
        // once per process. A test that wants another one either sets it before its first Start or
        // calls Restart.
        Channel("huawei");
        SetLauncherReporter([this](const std::string& line) { lines.push_back(line); });
        MakeUISystem();
    }
    // The UI root the offer's pop-up opens under.
    static void MakeUISystem() {
        eng::SceneObject* ui = eng::SceneObject::Create("UISystem");
        eng::SceneObject::Create("UICamera", ui)->AddComponent<eng::Camera>();
        ui->AddComponent<UISystem>();
    }
    void TearDown() override {
        // The reporter is global and its function holds a pointer to this fixture. Left in place,
        // it would be called on a destroyed object by the next line reported.
        SetLauncherReporter(nullptr);
        if (server) {
            server->Stop();
        }
    }
    // A fresh process for another channel (the channel is asked once per process).
    void Restart(const std::string& channel) {
        // This discards the global state, so the host, the reporter and the UI root are set up
        // again below. The harness and the server stay as they are.
        eng::ResetGlobalState();
        eng::Host::Install(h.GetEngine(), host);
        host->ClearCalls();
        Channel(channel);
        SetLauncherReporter([this](const std::string& line) { lines.push_back(line); });
        // The old manager belongs to the scene that was just reset, so the pointer is dropped and
        // not used again; the next Manager() makes a new one.
        res = nullptr;
        states.clear();
        lines.clear();
        MakeUISystem();
    }
    void Channel(const std::string& id) {
        host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string(id)));
    }
    // The local server answering as the scenario says; the domestic and overseas addresses point
    // at it (the domestic one at a path without a route unless `domesticToo`).
    void Serve(const std::string& scenarioText = "{}", bool overseasOnly = false) {
        auto scenario = devserver::ParseScenario(scenarioText);
        ASSERT_TRUE(scenario.ok()) << scenario.error();
        if (server) {
            // Tests call Serve once per case in a loop. The previous server is stopped before its
            // replacement is made, and `settings` is then filled with the new server's addresses.
            server->Stop();
        }
        server = std::make_unique<FileServer>(std::string());
        devserver::AddAnswerRoutes(*server, *scenario, "ws://127.0.0.1:4000/");
        ASSERT_TRUE(server->Start());
        // With `overseasOnly` the domestic address has no route behind it, so a check that asked
        // the wrong host would get no usable reply and the stage would not finish.
        settings._httpUrl = server->Url(overseasOnly ? "/domestic" : devserver::kBeforeLoginPath);
        settings._httpUrlOverseas = server->Url(devserver::kBeforeLoginPath);
    }
    ResManager* Manager() {
        if (!res) {
            res = eng::SceneObject::Create("ResManager")->AddComponent<ResManager>();
        }
        // Applied on each call, also to a manager that already exists, so a case can change
        // `settings` and have it count from its next Start.
        res->ApplySettings(settings);
        return res;
    }
    void Start() {
        Manager()->ProcessApkUpdate([this](eResUpdateState s, uint64_t total, uint64_t current, const void*) {
            // The time is read inside the callback, so it is the moment of the report and not the
            // moment at which a test looks at it.
            states.push_back({s, h.GetEngine().GetClock().Time(), total, current});
        });
    }
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 3000, 0.003); }
    /// Answers the launcher's shown dialog as a player does: its first button (1), its second (2) or its close (99),
    /// pressed through the presser once the dialog shows.
    void Answer(int32_t button) {
        // The dialog object can exist while it is hidden, so the wait also asks for it to be
        // active. Clicking earlier would find nothing to press.
        ASSERT_TRUE(Pump([] {
            UIPopupBaseDialog* p = UIPopupBaseDialog::Instance();
            return p && p->GameObject().ActiveInHierarchy();
        }));
        // A value that is neither the first nor the second answer presses the close button; the
        // tests pass 99 for it.
        const char* name = button == UIPopupBaseDialog::AnswerFirst    ? "UI/UIPopupBaseDialog/btn0"
                           : button == UIPopupBaseDialog::AnswerSecond ? "UI/UIPopupBaseDialog/btn1"
                                                                       : "UI/UIPopupBaseDialog/btnClose";
        eng::test::UiDriver ui(h);
        ASSERT_TRUE(ui.Click(name)) << name;
    }
    [[nodiscard]] size_t Count(eResUpdateState s) const {
        size_t n = 0;
        for (const State& st : states) {
            n += st.state == s ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] std::vector<std::string> Queries() const {
        std::vector<std::string> out;
        for (const auto& r : server->RequestsOf(devserver::kBeforeLoginPath)) {
            // Path and query are joined as the server received them, so percent escapes are still
            // in place and the encoding itself can be checked.
            out.push_back(r.path + "?" + r.query);
        }
        return out;
    }
    [[nodiscard]] std::string Offer() const {
        // Returns the text of the first offer without its six-character prefix, or an empty string
        // when none was made. Because the first one wins, `lines` has to be cleared before a new
        // run, or the wait for an offer would end on the old one.
        for (const std::string& l : lines) {
            if (l.starts_with("offer ")) {
                return l.substr(6);
            }
        }
        return {};
    }
    static void Touch(const std::string& path, size_t bytes) {
        // The launcher may not have made its download folder yet, and opening the stream would not
        // create it.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    }

    // Declared first and so destroyed last, after the server, the host and the recorded reports.
    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    std::unique_ptr<FileServer> server;
    LauncherSettings settings;
    ResManager* res = nullptr;
    std::vector<State> states;
    std::vector<std::string> lines;
};

TEST(VersionCheckRecord, ANegativeSizeReadsAsZeroAndIsStoredSo) {
    CJsonVersionCheckData data;
    EXPECT_EQ(data.updateType, 0);
    EXPECT_EQ(data.enableRecharge, 1);
    // Reading through UpdateSize() also writes the corrected value back: -5 is returned as 0 and
    // the field is 0 from then on, while 10,485,760 passes through unchanged.
    data.updateSize = -5;
    EXPECT_EQ(data.UpdateSize(), 0);
    EXPECT_EQ(data.updateSize, 0);
    data.updateSize = 10'485'760;
    EXPECT_EQ(data.UpdateSize(), 10'485'760);
}

TEST(VersionCheckRecord, TheAddressEncodesItsValuesAndOnlyHttpsRootsAreTaken) {
    // Without encoding, the & in the channel would begin a new parameter and the = in the version
    // would blur the split between name and value. Here the space becomes %20, & becomes %26 and =
    // becomes %3D.
    EXPECT_EQ(ResManager::VersionCheckUrl("https://h/api/getBeforeLoginData", "a b&c", "android", "1.0=x"),
              "https://h/api/getBeforeLoginData?channel=a%20b%26c&os=android&version=1.0%3Dx");
    struct Case {
        const char* cdn;
        bool debug, taken;
    };
    for (const Case& c : {Case{"https://x", false, true}, Case{"ftp://x", true, false}, Case{"http://x", false, false},
                          Case{"http://x", true, false}, Case{"http://127.0.0.1:5", false, false},
                          Case{"http://127.0.0.1:5", true, true}, Case{"http://localhost/c", true, true},
                          Case{"httpsx://x", true, false}}) {
        SCOPED_TRACE(std::string(c.cdn) + (c.debug ? " debug" : ""));
        EXPECT_EQ(ResManager::AcceptableCdnRoot(c.cdn, c.debug), c.taken);
    }
}

TEST_F(VersionCheckTest, NoUpdateDeletesOldPackagesAndFinishesAfterChecking) {
    Channel("google");
    Serve("{}", /*overseasOnly=*/true);
    // Both files are created first so that their absence at the end proves a deletion.
    Touch(ResManager::LocalApkPath(), 10);
    Touch(ResManager::RepackedApkPath(), 10);
    Start();
    ASSERT_TRUE(Pump([this] { return Count(eResUpdateState::Finish) == 1; }));
    ASSERT_EQ(states.size(), 2u);
    // Two reports in all, so the other one is the Finish waited for above.
    EXPECT_EQ(states[0].state, eResUpdateState::Checking);
    EXPECT_EQ(Queries(), std::vector<std::string>{"/api/getBeforeLoginData?channel=google&os=android&version=1.0.0"})
        << "an overseas channel asks the overseas host";
    EXPECT_EQ(res->HttpUrl, settings._httpUrlOverseas);
    EXPECT_FALSE(std::filesystem::exists(ResManager::LocalApkPath()));
    EXPECT_FALSE(std::filesystem::exists(ResManager::RepackedApkPath()));
    ASSERT_NE(res->_versionCheckData, nullptr);
    EXPECT_EQ(res->_versionCheckData->version, "1.0.0");

    // A domestic channel with a query's own characters asks the domestic host, encoded.
    Restart("a b&c");
    Serve();
    Start();
    ASSERT_TRUE(Pump([this] { return Count(eResUpdateState::Finish) == 1; }));
    EXPECT_EQ(Queries(),
              std::vector<std::string>{"/api/getBeforeLoginData?channel=a%20b%26c&os=android&version=1.0.0"});
}

TEST_F(VersionCheckTest, OnlyAnHttpsCdnOrWithTheDebugSettingALoopbackOneReplacesBothRoots) {
    struct Case {
        const char* cdn;
        bool debug, taken;
    };
    // A refused root is not a failed check: the stage finishes in each case, and just the roots
    // tell the cases apart.
    for (const Case& c : {Case{"https://x", false, true}, Case{"ftp://x", false, false}, Case{"http://x", false, false},
                          Case{"http://127.0.0.1:9", false, false}, Case{"http://127.0.0.1:9", true, true}}) {
        SCOPED_TRACE(c.cdn);
        states.clear();
        // The two old roots differ, so the checks below can tell whether each one was kept in its
        // own place. An accepted root from the reply replaces both.
        settings._cdnDefault = "https://old-a";
        settings._cdnFallback = "https://old-b";
        settings._allowLoopbackHttpCdn = c.debug;
        Serve(std::string(R"({"beforeLogin":{"data":{"cdn":")") + c.cdn + R"("}}})");
        Start();
        ASSERT_TRUE(Pump([this] { return Count(eResUpdateState::Finish) == 1; }));
        EXPECT_EQ(res->DefaultCDNRoot, c.taken ? c.cdn : "https://old-a");
        EXPECT_EQ(res->FallbackCNDRoot, c.taken ? c.cdn : "https://old-b");
    }
}

TEST_F(VersionCheckTest, FailuresAndUnusableRepliesAskAgainTwoSecondsLater) {
    struct Case {
        const char* scenario;
        const char* why;
    };
    for (const Case& c :
         {Case{R"({"beforeLogin":{"status":500}})", "500"}, Case{R"({"beforeLogin":{"noData":true}})", "no data"},
          Case{R"({"beforeLogin":{"notJson":true}})", "not JSON"},
          Case{R"({"beforeLogin":{"data":{"updateType":7}}})", "unknown update type"},
          Case{R"({"beforeLogin":{"drop":true}})", "silence past the time-out"}}) {
        SCOPED_TRACE(c.why);
        states.clear();
        // Matters for the case that never answers: the check gives up after 0.3 s, and the
        // two-second wait starts from there. The other cases fail as soon as their reply is in.
        settings._versionTimeoutSeconds = 0.3;
        Serve(c.scenario);
        Start();
        ASSERT_TRUE(Pump([this] { return Count(eResUpdateState::Checking) >= 2; }));
        // Measured from one Checking report to the next, so it covers the failed attempt as well
        // as the wait. That is why it is a lower bound.
        EXPECT_GE(states[1].time - states[0].time, 2.0);
        EXPECT_EQ(Count(eResUpdateState::Finish), 0u);
        EXPECT_GE(server->RequestsOf(devserver::kBeforeLoginPath).size(), 1u);
    }
    // A refused connection asks again too, and a server that answers at last ends the stage.
    states.clear();
    Serve(R"({"beforeLogin":{"failFirst":1}})");
    const std::string closed = server->Url(devserver::kBeforeLoginPath);
    Start();
    ASSERT_TRUE(Pump([this] { return Count(eResUpdateState::Finish) == 1; }));
    // The first attempt fails and the second succeeds, so there is one Checking report for each.
    EXPECT_EQ(Count(eResUpdateState::Checking), 2u);
    // From here on nothing listens at the address, so the connection is refused at once instead of
    // timing out.
    server->Stop();
    states.clear();
    settings._httpUrl = closed;
    Start();
    ASSERT_TRUE(Pump([this] { return Count(eResUpdateState::Checking) >= 2; }));
    EXPECT_GE(states[1].time - states[0].time, 2.0);
}

TEST_F(VersionCheckTest, WithoutANetworkOnlyDisconnectIsReported) {
    Serve();
    eng::Application::Get().SetInternetReachability(eng::NetworkReachability::NotReachable);
    Start();
    // Longer than the two-second wait after a failed check, so a retry would have shown up as a
    // further report.
    h.RunFor(3.0);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].state, eResUpdateState::Disconnect);
    EXPECT_TRUE(server->RequestsOf(devserver::kBeforeLoginPath).empty());
    // Puts the network back, so that nothing after this point starts offline.
    eng::Application::Get().SetInternetReachability(eng::NetworkReachability::ReachableViaLocalArea);
}

TEST_F(VersionCheckTest, TheOfferShowsThePackageSizeWithWhatAnEarlierAttemptLeft) {
    const std::string url = "https://pkg.example/a.apk";
    struct Case {
        const char* why;
        const char* address;  // of the earlier attempt; null: none
        int64_t size;
        const char* sizeText;
    };
    for (const Case& c : {Case{"same address", "https://pkg.example/a.apk", 10'485'760, "3.00/10.00MB"},
                          Case{"other address", "https://pkg.example/old.apk", 10'485'760, "10.00MB"},
                          Case{"negative size", nullptr, -1, "0.00MB"}}) {
        SCOPED_TRACE(c.why);
        states.clear();
        lines.clear();
        // Each case begins without the package, the partial file or any record an earlier case
        // left.
        std::filesystem::remove_all(std::filesystem::path(ResManager::LocalApkPath()).parent_path());
        if (c.address) {
            std::filesystem::create_directories(std::filesystem::path(ResManager::LocalApkPath()).parent_path());
            // Creating and disposing the handler leaves what an interrupted download of that
            // address leaves behind. The partial file is written after it, since a handler for a
            // changed address starts that file over.
            _DownloadHandler::Create(c.address, ResManager::LocalApkPath())->OnDispose();
            // 3,145,728 bytes are 3 x 1,048,576, shown as 3.00 of the 10.00 that 10,485,760 bytes
            // make.
            Touch(ResManager::LocalApkPath() + ".tempac", 3'145'728);
        }
        Serve(R"({"beforeLogin":{"data":{"updateType":2,"updateUrl":")" + url + R"(","updateSize":)" +
              std::to_string(c.size) + "}}}");
        Start();
        ASSERT_TRUE(Pump([this] { return !Offer().empty(); }));
        // The searched text begins right after the label and ends with the closing tag, so it
        // covers the whole size. "10.00MB" does not match an offer that shows "3.00/10.00MB".
        EXPECT_NE(Offer().find(std::string("安装包大小：") + c.sizeText + "</color>"), std::string::npos) << Offer();
        EXPECT_EQ(res->_apkSize, c.size < 0 ? 0u : static_cast<uint64_t>(c.size));
        EXPECT_EQ(res->_upgradeApkUrl, url);
        // One side is turned into a std::string because comparing two character pointers would
        // compare addresses and not text.
        if (c.address && std::string(c.address) != url) {
            EXPECT_EQ(std::filesystem::file_size(ResManager::LocalApkPath() + ".tempac"), 0u)
                << "another address starts the partial file over";
        }
    }
    // Declining the optional update goes on with the installed version.
    Answer(1);
    EXPECT_EQ(states.back().state, eResUpdateState::Finish);
    EXPECT_EQ(host->CallCount("forceExit"), 0u);
}

TEST_F(VersionCheckTest, AForcedUpdateDeclinedOrClosedExitsAndTheStorePageOpensOnGoogle) {
    // The first button and the close button have to act alike when the update is forced: one exit
    // each and no Finish.
    for (int answer : {1, 99}) {
        SCOPED_TRACE(answer);
        // Starts the call count again, so the exit of the first pass is not counted in the second.
        host->ClearCalls();
        lines.clear();
        states.clear();
        Serve(R"({"beforeLogin":{"data":{"updateType":1,"updateUrl":"https://pkg.example/a.apk"}}})");
        Start();
        ASSERT_TRUE(Pump([this] { return !Offer().empty(); }));
        // Looking for the text at position 0 alone makes this a test of how the offer begins; the
        // package size may follow it.
        EXPECT_EQ(Offer().rfind("需要下载新版本才能继续游戏！", 0), 0u) << Offer();
        Answer(answer);
        EXPECT_EQ(host->CallCount("forceExit"), 1u);
        EXPECT_EQ(Count(eResUpdateState::Finish), 0u);
    }
    // On "google" the offer has no size and OK opens the store page, then exits.
    Restart("google");
    Serve(R"({"beforeLogin":{"data":{"updateType":2,"updateUrl":"https://store.example/app"}}})");
    Start();
    ASSERT_TRUE(Pump([this] { return !Offer().empty(); }));
    // Compared as a whole, unlike the forced offer above, because equality also shows that no size
    // was appended.
    EXPECT_EQ(Offer(), "有新版本哦，是否考虑下载新版本呢？");
    // The reported line and the dialog are two separate outputs. The offer can already be in
    // `lines` while the dialog is not up yet, so its text gets a wait of its own.
    ASSERT_TRUE(Pump([] {
        UIPopupBaseDialog* p = UIPopupBaseDialog::Instance();
        return p && p->_txtContent && p->_txtContent->text() == "有新版本哦，是否考虑下载新版本呢？";
    }));
    EXPECT_EQ(UIPopupBaseDialog::Instance()->_txtTitle->text(), "更新提示");
    res->TagCN = false;
    EXPECT_EQ(ResManager::UpgradeText(2, false, false, ""),
              "There is a new version oh, is it considered to download the new version?");
    Answer(2);
    ASSERT_FALSE(eng::Application::Get().OpenedUrls().empty());
    EXPECT_EQ(eng::Application::Get().OpenedUrls().back(), "https://store.example/app");
    EXPECT_EQ(host->CallCount("forceExit"), 1u);
}

}  // namespace
}  // namespace wendle::test

namespace wendle::test {
namespace {

// The installer download against the local server's file endpoint: resume, restart, stall,
// the MD5 check and the hand-over to the installer.
class ApkDownloadTest : public VersionCheckTest {
protected:
    void SetUp() override {
        // The base goes first: it installs the host and the UI root. The lines after it add to
        // that.
        VersionCheckTest::SetUp();
        // Both installer calls succeed, so a test can tell from the call counts which of the two
        // was chosen.
        host->Respond("InstallAPK", eng::HostResult::Ok());
        host->Respond("InstallAPK2", eng::HostResult::Ok());
        served = Utility::PersistentDataPath() + "/served";
        std::filesystem::remove_all(served);
        // A package or partial file left by another test would change the first request from a
        // full download into a resume, or skip the download altogether.
        std::filesystem::remove_all(std::filesystem::path(ResManager::LocalApkPath()).parent_path());
        std::filesystem::create_directories(served + "/apks");
        // 2.5 MiB that differ from byte to byte, so a misplaced resume shows.
        package.resize(2'621'440);
        uint32_t x = 12345;
        for (char& c : package) {
            x = x * 1103515245u + 12345u;
            c = static_cast<char>(x >> 24);
        }
        std::ofstream(served + "/apks/new.apk", std::ios::binary) << package;
        // The checksum is computed from the file as it is on disk. The stream above is a temporary
        // and is closed by then, so the whole package is counted.
        md5 = ResUtility::md5file(served + "/apks/new.apk");
        settings._allowLoopbackHttpCdn = true;
    }
    // Serves the package beside the version route and answers with an update that names it.
    void ServePackage(const std::string& md5Text, int updateType = 2) {
        auto scenario = devserver::ParseScenario("{}");
        ASSERT_TRUE(scenario.ok());
        // Does not stop an earlier server, so a test that calls this in a loop stops and resets
        // its own at the end of each pass.
        server = std::make_unique<FileServer>(served);
        // The server has to run before the reply is put together, because the reply contains the
        // server's own address for the package.
        ASSERT_TRUE(server->Start());
        const std::string body = std::string(R"({"beforeLogin":{"data":{"updateType":)") + std::to_string(updateType) +
                                 R"(,"updateUrl":")" + server->Url("/apks/new.apk") + R"(","updateSize":)" +
                                 std::to_string(package.size()) + R"(,"updateMd5":")" + md5Text + R"("}}})";
        auto withUpdate = devserver::ParseScenario(body);
        ASSERT_TRUE(withUpdate.ok()) << withUpdate.error();
        // For the same reason the routes are added to a server that is already running, whereas
        // the base's Serve adds them before it starts.
        devserver::AddAnswerRoutes(*server, *withUpdate, "ws://127.0.0.1:4000/");
        // Both addresses are the same, so the version check works for a domestic and for an
        // overseas channel.
        settings._httpUrl = settings._httpUrlOverseas = server->Url(devserver::kBeforeLoginPath);
    }
    // Through the offer to the download (OK).
    void Accept() {
        Start();
        // An offer still in `lines` from an earlier run would end this wait at once, so a test
        // that gets here a second time clears them first.
        ASSERT_TRUE(Pump([this] { return !Offer().empty(); }));
        Answer(2);
    }
    [[nodiscard]] std::vector<std::string> Ranges() const {
        std::vector<std::string> out;
        for (const auto& r : server->RequestsOf("/apks/new.apk")) {
            // The Range header of each request for the package, in order of arrival. A first
            // attempt asks for "bytes=0-", a resumed one names the length it already has.
            out.push_back(r.range);
        }
        return out;
    }
    [[nodiscard]] double TimeOf(eResUpdateState s) const {
        for (const State& st : states) {
            if (st.state == s) {
                return st.time;
            }
        }
        // Below any time the engine clock reports, so an ordering check fails when the state that
        // should come later was not reported at all.
        return -1;
    }
    // A fault for the next request only.
    static devserver::FileFault Once(const std::function<void(devserver::FileFault&)>& set) {
        devserver::FileFault fault;
        // Set before the caller's function runs, which can therefore still choose another number.
        fault.times = 1;
        set(fault);
        return fault;
    }
    [[nodiscard]] static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string served;
    std::string package;
    std::string md5;
};

TEST_F(ApkDownloadTest, ACutDownloadResumesFiveSecondsLaterAndAGoodPackageIsInstalled) {
    ServePackage(md5);
    // The connection ends after 1 MiB of the 2.5 MiB. What arrived is kept, so the second request
    // begins at byte 1,048,576.
    server->SetFault("/apks/new.apk", Once([](devserver::FileFault& f) { f.cutAfter = 1'048'576; }));
    Accept();
    ASSERT_TRUE(Pump([this] { return Count(eResUpdateState::InstallApk) == 1; }));
    EXPECT_EQ(Ranges(), (std::vector<std::string>{"bytes=0-", "bytes=1048576-"}));
    EXPECT_EQ(Read(ResManager::LocalApkPath()), package);
    const State* last = nullptr;
    for (const State& st : states) {
        last = st.state == eResUpdateState::Downloading ? &st : last;
    }
    ASSERT_NE(last, nullptr);
    // The total after a resume is the size of the whole package and not of the part that was left
    // to fetch.
    EXPECT_EQ(last->total, package.size());
    EXPECT_EQ(last->current, package.size());
    // TimeOf gives the first report of a state, here from before the cut. The distance to CheckApk
    // therefore contains the five-second wait between the attempts.
    EXPECT_LT(TimeOf(eResUpdateState::Downloading), TimeOf(eResUpdateState::CheckApk));
    EXPECT_LT(TimeOf(eResUpdateState::CheckApk), TimeOf(eResUpdateState::CheckApkSuccess));
    EXPECT_GE(TimeOf(eResUpdateState::CheckApk) - TimeOf(eResUpdateState::Downloading), 5.0)
        << "the second attempt starts 5 s after the cut";
    // The exit follows the hand-over to the installer and does not come together with it, so it is
    // waited for separately; the last check puts at least five seconds between the two.
    ASSERT_TRUE(Pump([this] { return host->CallCount("forceExit") == 1; }));
    EXPECT_EQ(host->CallCount("InstallAPK"), 1u);
    EXPECT_EQ(host->CallCount("InstallAPK2"), 0u);
    ASSERT_FALSE(eng::Application::Get().OpenedUrls().empty());
    EXPECT_EQ(eng::Application::Get().OpenedUrls().back(), ResManager::LocalApkPath());
    EXPECT_GE(h.GetEngine().GetClock().Time() - TimeOf(eResUpdateState::InstallApk), 5.0);
}

TEST_F(ApkDownloadTest, AWholeFileAnswerToTheRangeStartsOverAndAStallTriesAgain) {
    // "huawei" is the channel SetUp chose, so listing it sends the package to the second
    // installer.
    settings._installApk2Channels = {"huawei"};
    // Kept short for the request further down that gets no answer, which the client gives up after
    // this time.
    settings._apkStallSeconds = 1;
    ServePackage(md5);
    server->SetFault("/apks/new.apk", Once([](devserver::FileFault& f) { f.cutAfter = 700'000; }));
    Accept();
    // The next attempt asks for the rest and gets the whole file: it starts over.
    ASSERT_TRUE(Pump([this] { return server->RequestsOf("/apks/new.apk").size() == 1; }));
    server->SetFault("/apks/new.apk", Once([](devserver::FileFault& f) { f.ignoreRange = true; }));
    ASSERT_TRUE(Pump([this] { return Count(eResUpdateState::InstallApk) == 1; }));
    EXPECT_EQ(Ranges(), (std::vector<std::string>{"bytes=0-", "bytes=700000-"}));
    // Adding the whole answer to what was already there would give 700,000 + 2,621,440 = 3,321,440
    // bytes. Equality with the package shows that the partial file was dropped first.
    EXPECT_EQ(Read(ResManager::LocalApkPath()), package);
    EXPECT_EQ(host->CallCount("InstallAPK2"), 1u) << "a listed channel's package goes to the second installer";

    // A request that never answers is given up after the stall time and asked again.
    states.clear();
    host->ClearCalls();
    // With the finished package still on disk there would be nothing to download.
    std::filesystem::remove(ResManager::LocalApkPath());
    server->SetFault("/apks/new.apk", Once([](devserver::FileFault& f) { f.noAnswer = true; }));
    res->RetryDownloadApk();
    ASSERT_TRUE(Pump([this] { return Count(eResUpdateState::InstallApk) == 1; }));
    // The server keeps its list: two requests from the first part, the one left without an answer
    // and its repeat.
    EXPECT_EQ(server->RequestsOf("/apks/new.apk").size(), 4u);
    EXPECT_EQ(Read(ResManager::LocalApkPath()), package);
}

TEST_F(ApkDownloadTest, AWrongOrEmptyMd5DeletesThePackageAndAsksToDownloadAgain) {
    // A reply with a wrong checksum and one without any are treated alike: neither package may
    // reach the installer.
    for (const std::string& bad : {std::string("00000000000000000000000000000000"), std::string()}) {
        SCOPED_TRACE(bad);
        states.clear();
        lines.clear();
        ServePackage(bad);
        Accept();
        ASSERT_TRUE(Pump([this] { return Count(eResUpdateState::CheckApkFailed) == 1; }));
        EXPECT_FALSE(std::filesystem::exists(ResManager::LocalApkPath()));
        EXPECT_EQ(Count(eResUpdateState::InstallApk), 0u);
        EXPECT_EQ(host->CallCount("InstallAPK"), 0u);
        // The dialog opens after the failed check has been reported, so its text is waited for and
        // not read at once.
        ASSERT_TRUE(Pump([] {
            UIPopupBaseDialog* p = UIPopupBaseDialog::Instance();
            return p && p->_txtContent && p->_txtContent->text() == "安装包校验失败，需要重新下载，是否下载？";
        }));
        // OK offers the download anew.
        lines.clear();
        Answer(2);
        ASSERT_TRUE(Pump([this] { return !Offer().empty(); }));
        // Declining the optional update ends the stage, so the next pass starts with no dialog
        // waiting and no download running.
        Answer(1);
        EXPECT_EQ(states.back().state, eResUpdateState::Finish);
        server->Stop();
        // ServePackage makes a new server on the next call, also after the loop, and TearDown
        // skips a null pointer.
        server.reset();
    }
    // A package left on disk that does not match the reply is never installed.
    Touch(ResManager::LocalApkPath(), 100);
    states.clear();
    lines.clear();
    // This time the reply carries the right checksum, so it is the 100-byte file on disk that
    // fails the comparison. It is deleted and the usual offer follows.
    ServePackage(md5);
    Start();
    ASSERT_TRUE(Pump([this] { return !Offer().empty(); }));
    EXPECT_FALSE(std::filesystem::exists(ResManager::LocalApkPath()));
    EXPECT_EQ(host->CallCount("InstallAPK"), 0u);
}

TEST_F(ApkDownloadTest, APackageOnDiskThatMatchesTheReplyIsInstalledWithoutAnOffer) {
    std::filesystem::create_directories(std::filesystem::path(ResManager::LocalApkPath()).parent_path());
    std::ofstream(ResManager::LocalApkPath(), std::ios::binary) << package;
    // The update is a forced one, and a matching package on disk still goes straight to the
    // installer.
    ServePackage(md5, 1);
    Start();
    // The exit is the last step of the installation, so once it is counted the checks below see
    // the finished run.
    ASSERT_TRUE(Pump([this] { return host->CallCount("forceExit") == 1; }));
    EXPECT_EQ(host->CallCount("InstallAPK"), 1u);
    EXPECT_TRUE(Offer().empty());
    // The package came from disk alone: the version route was asked, the file was not.
    EXPECT_TRUE(server->RequestsOf("/apks/new.apk").empty());
}

}  // namespace
}  // namespace wendle::test
