// The launcher's start sequence, its update stages and the hand-over, on a fake host.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/FileServer.h"
#include "devserver/server/HttpRoutes.h"
#include "devserver/server/Scenario.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gfx/Camera.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/schedule/Scheduler.h"
#include "launcher/AudioManager.h"
#include "launcher/BaseBoot.h"
#include "launcher/ResManager.h"
#include "launcher/UILaunch.h"
#include "launcher/UISystem.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "util/host/AppUtil.h"
#include "util/log/DebugLogger.h"

namespace wendle::test {

/// The game's boot as the tests register it: counts how often it was made.
class Boot : public eng::Component {
public:
    // Static, so the count survives from test to test; the fixture's constructor sets it back to
    // 0.
    static inline int made = 0;
    void Awake() override { ++made; }
};

namespace {

// Runs during static initialisation, before any test. The mark ties Boot to the game module's
// name, which is how the launcher's hand-over can find the type without knowing the class. The
// constant is never read; it exists for the effect of its initialiser.
[[maybe_unused]] const bool kRegistered = [] {
    eng::TypeRegistry& reg = eng::TypeRegistry::Global();
    reg.Register<Boot, eng::Component>();
    reg.Mark<Boot>(ResManager::GameModuleName);
    return true;
}();

/// One host event: its name and its data.
struct Event {
    std::string name;
    std::vector<std::string> data;
    // Frame number and real time are taken at the moment the host is called, so the tests can
    // check how far apart two events are.
    int64_t frame;
    double time;
    // Leaves out frame and time: two events are equal when they say the same, whenever they were
    // sent.
    bool operator==(const Event& o) const { return name == o.name && data == o.data; }
};

// Fixture that puts a fake host under the launcher and records every custom event sent to it. The
// scene is built from separate parts (package, UI root, sound manager, launcher), so a test can
// leave one out or add it late and see what the sequence does.
class LauncherStartTest : public ::testing::Test {
protected:
    LauncherStartTest() {
        // The host goes in before any launcher object exists, because the launcher sends its first
        // events and asks for its channel soon after it starts.
        eng::Host::Install(h.GetEngine(), host);
        host->OnCall("addCustomEvent", [this](const std::vector<eng::HostValue>& args) {
            // `at` and `std::get` throw when an argument is absent or of another type, so an event
            // of a different shape cannot slip into the list unnoticed.
            events.push_back({std::get<std::string>(args.at(0)), std::get<std::vector<std::string>>(args.at(1)),
                              h.GetEngine().GetClock().FrameCount(), h.GetEngine().GetClock().RealtimeSinceStartup()});
            return eng::HostResult::Ok();
        });
        host->Respond("reportError", eng::HostResult::Ok());
        // This channel counts as domestic, so tests that do not answer otherwise get the Chinese
        // texts.
        host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("huawei")));
        Boot::made = 0;
    }

    // Optional on purpose: without this package the launcher has to fall back to the base package,
    // which one test below checks.
    void MakeDefaultPackage() {
        eng::AssetSystem::Get().AddPackage(std::make_unique<eng::MemoryPackage>(ResManager::DefaultPackageName));
    }
    void MakeUISystem() {
        eng::SceneObject* ui = eng::SceneObject::Create("UISystem");
        // The camera child is created before the UISystem component is added, so it is already in
        // the hierarchy when the component comes to life.
        eng::SceneObject::Create("UICamera", ui)->AddComponent<eng::Camera>();
        ui->AddComponent<UISystem>();
    }
    void MakeAudioManager() { eng::SceneObject::Create("AudioManager")->AddComponent<AudioManager>(); }
    // The launcher with its version check sent to the local server, which answers "no update".
    BaseBoot* MakeBaseBoot() {
        // The server is started on the first call and kept for the rest of the test.
        if (!server) {
            server = std::make_unique<devserver::FileServer>(std::string());
            devserver::AddAnswerRoutes(*server, devserver::Scenario{}, "ws://127.0.0.1:4000/");
            EXPECT_TRUE(server->Start());
        }
        LauncherSettings settings;
        // Both addresses point to the same server, so the check reaches it whether the channel is
        // domestic or overseas. The other settings keep their defaults, which the start test
        // compares against.
        settings._httpUrl = settings._httpUrlOverseas = server->Url(devserver::kBeforeLoginPath);
        return eng::SceneObject::Create("BaseBoot")->AddComponent<BaseBoot>(std::move(settings));
    }
    // Stops the server before any member is destroyed, and does nothing in tests that never made
    // the launcher.
    ~LauncherStartTest() override {
        if (server) {
            server->Stop();
        }
    }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Event& e : events) {
            out.push_back(e.name);
        }
        return out;
    }
    // Returns the nth event of that name, counted from 0, or null. `nth--` is evaluated only when
    // the name matches, so other events do not use up the count: Find("apkUpdate", 1) skips one
    // apkUpdate and returns the second. The pointer refers into `events` and becomes invalid when
    // an event is added or the list is cleared.
    [[nodiscard]] const Event* Find(const std::string& name, int nth = 0) const {
        for (const Event& e : events) {
            if (e.name == name && nth-- == 0) {
                return &e;
            }
        }
        return nullptr;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    std::vector<Event> events;
    std::unique_ptr<devserver::FileServer> server;
};

TEST_F(LauncherStartTest, TheStartRunsEveryStageInOrderAndHandsOverToTheRegisteredBoot) {
    MakeDefaultPackage();
    eng::SceneObject* bootObject = eng::SceneObject::Create("Boot");
    MakeUISystem();
    MakeAudioManager();
    MakeBaseBoot();
    // The version check has to get its answer from the local server, so the wait goes through
    // PumpUntil rather than a plain count of frames.
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [] { return Boot::made > 0; }, 600, 0.01));
    // Order and number of events both count. apkUpdate comes twice because its stage first reports
    // checking (1) and then finished (3); the resource stage reports just its end (3).
    EXPECT_EQ(Names(), (std::vector<std::string>{"baseStart", "assetInitFinish", "startLoadFinish", "startApkResUpdate",
                                                 "apkUpdate_start", "apkUpdate", "apkUpdate", "resUpdate_start",
                                                 "resUpdate", "switchToBoot"}));
    EXPECT_EQ(Find("apkUpdate")->data, (std::vector<std::string>{"stage", "1"}));
    EXPECT_EQ(Find("apkUpdate", 1)->data, (std::vector<std::string>{"stage", "3"}));
    EXPECT_EQ(Find("resUpdate")->data, (std::vector<std::string>{"stage", "3"}));
    // The built-in package opens in the call: the asset-system start is over in the frame the sequence starts, and
    // the screen follows its layout's load.
    EXPECT_EQ(Find("assetInitFinish")->frame, Find("baseStart")->frame);
    // One frame lies between the start and the loaded screen, while the step before it takes none.
    // An additional wait in the sequence would show up here.
    EXPECT_EQ(Find("startLoadFinish")->frame, Find("baseStart")->frame + 1);
    EXPECT_EQ(eng::Application::Get().sleepTimeout, 300);
    // The hand-over adds the registered component to the existing scene object named "Boot"; it
    // does not create an object of its own.
    EXPECT_EQ(bootObject->GetComponent<Boot>() != nullptr, true);
    EXPECT_EQ(eng::AssetSystem::Get().DefaultPackage()->Name(), ResManager::DefaultPackageName);

    ResManager* res = ResManager::Instance();
    ASSERT_NE(res, nullptr);
    // The resource manager and the scheduler hang below the boot object, so they belong to the
    // same hierarchy as the game's boot.
    EXPECT_EQ(res->GameObject().transform().parent(), &bootObject->transform());
    ASSERT_TRUE(Scheduler::HasInstance());
    EXPECT_EQ(Scheduler::Instance()->GameObject().transform().parent(), &bootObject->transform());
    const LauncherSettings defaults;
    EXPECT_EQ(res->HttpUrl, server->Url(devserver::kBeforeLoginPath));
    EXPECT_EQ(res->DefaultCDNRoot, defaults._cdnDefault);
    EXPECT_EQ(res->FallbackCNDRoot, defaults._cdnFallback);
    // The download settings receive the default root as well, so file downloads and the resource
    // manager start from the same address.
    EXPECT_EQ(HVFile::GetFileDownloadSettings().CDNBase, defaults._cdnDefault);
    EXPECT_EQ(res->_playMode, ResPlayMode::HostPlayMode);

    // The screen: its version, and the resource stage's last text.
    UILaunch* screen = UILaunch::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GameObject().name(), "UILaunch");
    ASSERT_NE(screen->txtVersion, nullptr);
    EXPECT_EQ(screen->txtVersion->text(), "v" + AppUtil::GetAppVersionFull());
    EXPECT_EQ(screen->txtTips->text(), "资源初始化，请稍后。");
    // Exactly one of the two objects is shown; the domestic channel answered by the host selects
    // goCN.
    EXPECT_TRUE(screen->goCN->ActiveSelf());
    EXPECT_FALSE(screen->goOV->ActiveSelf());
}

TEST_F(LauncherStartTest, TheSequenceWaitsForTheUIRootAndTheSoundManager) {
    MakeDefaultPackage();
    eng::SceneObject::Create("Boot");
    MakeBaseBoot();
    // The resource manager serves as the sign that the sequence has begun. Three frames pass after
    // each part, so a start that does not wait for the other one would be noticed.
    h.RunFrames(3);
    EXPECT_FALSE(ResManager::HasInstance());
    MakeUISystem();
    h.RunFrames(3);
    EXPECT_FALSE(ResManager::HasInstance());
    MakeAudioManager();
    ASSERT_TRUE(h.RunUntil([] { return ResManager::HasInstance(); }, 3));
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [] { return Boot::made > 0; }, 600, 0.01));
}

TEST_F(LauncherStartTest, BasePackageIsTheDefaultEvenWhenItCannotBeOpened) {
    // Capturing starts before the launcher is built, since the message is written while the
    // packages are being set up.
    eng::test::LogCapture log;
    MakeUISystem();
    MakeAudioManager();
    MakeBaseBoot();
    ASSERT_TRUE(h.RunUntil([this] { return Find("assetInitFinish") != nullptr; }, 10));
    ASSERT_NE(eng::AssetSystem::Get().DefaultPackage(), nullptr);
    // The package is made the default although opening it failed, so code that asks for the
    // default package gets an object and not null. The sequence also goes on: assetInitFinish is
    // still sent.
    EXPECT_EQ(eng::AssetSystem::Get().DefaultPackage()->Name(), ResManager::BasePackageName);
    EXPECT_TRUE(log.Contains("BasePackage did not open"));
}

TEST_F(LauncherStartTest, TheStagesStartOneFrameAfterTheScreenStarts) {
    MakeDefaultPackage();
    MakeUISystem();
    MakeAudioManager();
    MakeBaseBoot();
    // The steps are counted in single frames: the screen exists, one frame later it has started,
    // and one more frame later the stages begin. Running several frames at once would hide that
    // order.
    ASSERT_TRUE(h.RunUntil([] { return UILaunch::Instance() != nullptr; }, 20));
    h.Frame();  // the screen starts
    EXPECT_EQ(Find("startApkResUpdate"), nullptr);
    h.Frame();
    EXPECT_NE(Find("startApkResUpdate"), nullptr);
    // Without the scene object "Boot" the hand-over adds nothing.
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [this] { return Find("switchToBoot") != nullptr; }, 600, 0.01));
    // Two further frames leave room for a late hand-over before the count is checked. The
    // switchToBoot event is sent even though there is no object to receive the component.
    h.RunFrames(2);
    EXPECT_EQ(Boot::made, 0);
}

TEST_F(LauncherStartTest, AnExceptionInTheLogIsReportedToTheHost) {
    // The launcher alone is enough: it listens to the log as soon as it exists, without waiting
    // for the UI root or the sound manager.
    MakeBaseBoot();
    eng::test::LogCapture log;
    eng::Logger::Write(eng::LogType::Exception, "boom: null reference");
    ASSERT_EQ(host->CallCount("reportError"), 1u);
    // The two lines written along with the report have type Error, and errors are not reported, as
    // the check further down shows. The report therefore does not trigger itself again.
    EXPECT_EQ(log.Count(eng::LogType::Error), 2u);  // condition and stack, while normal logging is on
    for (const auto& call : host->Calls()) {
        if (call.method == "reportError") {
            EXPECT_EQ(call.className, AppUtil::AndroidClassName);
            // The host gets the message first and the stack second. The stack's text is not fixed,
            // so it is merely required to have content.
            EXPECT_EQ(std::get<std::string>(call.args.at(0)), "boom: null reference");
            EXPECT_FALSE(std::get<std::string>(call.args.at(1)).empty());
        }
    }
    eng::Logger::Write(eng::LogType::Error, "only an error");
    EXPECT_EQ(host->CallCount("reportError"), 1u);

    // With normal logging off the report still goes to the host, without the two lines.
    DebugLogger::SetEnableNormalLog(false);
    log.Clear();
    eng::Logger::Write(eng::LogType::Exception, "second");
    EXPECT_EQ(host->CallCount("reportError"), 2u);
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
    // A host whose report fails is noted, never thrown back into the log.
    host->Respond("reportError", eng::HostResult::Fail("gone"));
    // The listener runs inside the logger's own call, so an exception leaving it would hit whoever
    // wrote the log line.
    EXPECT_NO_THROW(eng::Logger::Write(eng::LogType::Exception, "third"));
}

TEST_F(LauncherStartTest, ADisconnectedStageStartsAgainTwoSecondsAfterEachReport) {
    MakeDefaultPackage();
    eng::SceneObject::Create("Boot");
    eng::Application::Get().SetInternetReachability(eng::NetworkReachability::NotReachable);
    MakeUISystem();
    MakeAudioManager();
    MakeBaseBoot();
    // Waits for the second start and only then restores the network. That start has already failed
    // by this point, so the third is the first one to succeed.
    ASSERT_TRUE(h.RunUntil([this] { return Find("apkUpdate_start", 1) != nullptr; }, 400));
    eng::Application::Get().SetInternetReachability(eng::NetworkReachability::ReachableViaLocalArea);
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [] { return Boot::made > 0; }, 600, 0.01));
    std::vector<const Event*> starts, reports;
    // The pointers into `events` stay valid because nothing is added to the list while they are in
    // use.
    for (const Event& e : events) {
        if (e.name == "apkUpdate_start") {
            starts.push_back(&e);
        } else if (e.name == "apkUpdate") {
            reports.push_back(&e);
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    // With the network back the version check runs: `Checking`, then the server's "no update".
    ASSERT_EQ(reports.size(), 4u);
    // Each start without a network gives one report with stage 9 and ends there, without a
    // checking report before it.
    EXPECT_EQ(reports[0]->data, (std::vector<std::string>{"stage", "9"}));
    EXPECT_EQ(reports[1]->data, (std::vector<std::string>{"stage", "9"}));
    EXPECT_EQ(reports[2]->data, (std::vector<std::string>{"stage", "1"}));
    EXPECT_EQ(reports[3]->data, (std::vector<std::string>{"stage", "3"}));
    // Pairs each restart with the report before it: starts[1] with reports[0], starts[2] with
    // reports[1]. The two seconds run from the report, not from the previous start, with two
    // frames of tolerance.
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(starts[i]->time - reports[i - 1]->time, 2.0, 2 * eng::test::EngineHarness::kFrame) << i;
    }
    EXPECT_EQ(UILaunch::Instance()->txtTips->text(), "资源初始化，请稍后。");
}

TEST_F(LauncherStartTest, EachStateShowsItsTextInBothLanguages) {
    MakeDefaultPackage();
    MakeUISystem();
    MakeAudioManager();
    MakeBaseBoot();
    // Both stages over, so a state shown now starts no other stage in its place.
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [this] { return Find("switchToBoot") != nullptr; }, 600, 0.01));
    UILaunch* screen = UILaunch::Instance();
    ResManager* res = ResManager::Instance();
    using S = eResUpdateState;
    // `apk` selects the stage whose handler is called. A null text means that this stage has no
    // text for the state, so what was on the screen must remain.
    struct Case {
        bool apk;
        S state;
        const char* cn;
        const char* en;
    };
    const std::vector<Case> cases = {
        {true, S::Free, "准备更新", "Preparing to update"},
        {false, S::Free, "准备更新", "Preparing to update"},
        {true, S::Checking, "正在检测更新....", "Detecting update ...."},
        {false, S::Checking, "正在检测更新....", "Detecting update ...."},
        {true, S::CheckTimeOut, "更新检测超时", "Update detection timeout"},
        {false, S::CheckTimeOut, "更新检测超时", "Update detection timeout"},
        {true, S::CheckApk, "安装包校验中...", "Package validation in progress..."},
        {true, S::CheckApkSuccess, "安装包校验成功！", "The package validation was successful!"},
        {true, S::CheckApkFailed, "安装包校验失败！", "Package validation failed!"},
        {true, S::InstallApk, "安装该更新包！", "Installing this update package!"},
        {true, S::Disconnect, "网络异常，请检查网络！", "Network abnormality, please check the network!"},
        {false, S::Disconnect, "网络异常，请检查网络！", "Network abnormality, please check the network!"},
        {false, S::Finish, "资源初始化，请稍后。", "Resource initialization, please wait."},
        {true, S::Finish, "", ""},
        {false, S::CheckApk, nullptr, nullptr},  // no row: the text stays
        {false, S::ResInitFailed, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        for (bool cn : {true, false}) {
            // The language is read when the text is shown, so switching TagCN between two calls is
            // enough and the screen need not be rebuilt.
            res->TagCN = cn;
            // A known text is put in first, so that "left unchanged" can be told apart from "set
            // to the same text as in the case before".
            screen->_ShowTips("before");
            events.clear();
            (screen->*(c.apk ? &UILaunch::OnApkUpdate : &UILaunch::OnResUpdate))(c.state, 0, 0);
            const char* want = cn ? c.cn : c.en;
            EXPECT_EQ(screen->txtTips->text(), want ? want : "before") << static_cast<int>(c.state) << " cn " << cn;
            ASSERT_FALSE(events.empty());
            // The event is sent even for states without a text, and it carries the state's number
            // as a string.
            EXPECT_EQ(events[0].name, c.apk ? "apkUpdate" : "resUpdate");
            EXPECT_EQ(events[0].data, (std::vector<std::string>{"stage", std::to_string(static_cast<int>(c.state))}));
        }
    }

    // A running download only moves the progress text, with no host event.
    struct Progress {
        bool apk;
        bool cn;
        uint64_t total, current;
        const char* text;
    };
    // The percentage is cut off, not rounded: 999 of 1000 is 99.9 and shows 99, so 100 appears
    // only once all of it is there, as with 200 of 200. A total of 0 leaves the text as it was,
    // since no share can be worked out.
    for (const Progress& p :
         {Progress{true, false, 1000, 999, "Installer download in progress (99%)"},
          Progress{true, true, 1000, 999, "安装包下载中(99%)"},
          Progress{false, false, 200, 50, "Resource pack download in progress (25%)"},
          Progress{false, true, 200, 200, "资源包下载中(100%)"}, Progress{true, false, 0, 999, "before"}}) {
        res->TagCN = p.cn;
        screen->_ShowTips("before");
        events.clear();
        (screen->*(p.apk ? &UILaunch::OnApkUpdate : &UILaunch::OnResUpdate))(S::Downloading, p.total, p.current);
        EXPECT_EQ(screen->txtTips->text(), p.text);
        // Progress can change very often, so unlike the other states it is kept from the host.
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(LauncherStartTest, TheChannelDecidesTheLanguageAndTheCDNFolder) {
    struct Case {
        const char* channel;
        eng::SystemLanguage lang;
        bool tagCN;
    };
    // On an overseas channel the system language decides, and all three Chinese settings count as
    // Chinese. On the domestic channel the texts are Chinese even when the system is set to
    // Japanese.
    for (const Case& c :
         {Case{"google", eng::SystemLanguage::Japanese, false},
          Case{"google", eng::SystemLanguage::ChineseSimplified, true},
          Case{"googleru", eng::SystemLanguage::ChineseTraditional, true},
          Case{"iosglobal", eng::SystemLanguage::Chinese, true}, Case{"huawei", eng::SystemLanguage::Japanese, true}}) {
        // The reset comes first so that the resource manager can be created afresh for each case.
        // Channel and system language are set after it and before InitLanguage, which works from
        // both.
        eng::ResetGlobalState();
        host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string(c.channel)));
        eng::Application::Get().systemLanguage = c.lang;
        ResManager::CreateInstance();
        ResManager* res = ResManager::Instance();
        res->InitLanguage();
        EXPECT_EQ(res->TagCN, c.tagCN) << c.channel;
    }

    eng::ResetGlobalState();
    host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google")));
    ResManager::CreateInstance();
    ResManager* res = ResManager::Instance();
    res->SetCDNRoots("https://a.example", "https://b.example");
    // `false` selects the second root, the fallback. The path is then the overseas folder OVCDN,
    // the platform and "v" with the full version.
    EXPECT_EQ(res->GetHostServerURL(false), "https://b.example/OVCDN/Android/v" + AppUtil::GetAppVersionFull());
    // SetCDNRoots also passes the first root on to the download settings, so the two do not drift
    // apart when the roots change.
    EXPECT_EQ(HVFile::GetFileDownloadSettings().CDNBase, "https://a.example");
}

// Not part of the fixture, because the platform has to be in the configuration before the engine
// is built, and the fixture builds its engine with the default one.
TEST(LauncherPlatformTest, OnPCADomesticChannelReadsTheDefaultRootsCDNFolder) {
    eng::EngineConfig config;
    config.platform = "PC";
    eng::test::EngineHarness h(config);
    auto host = std::make_shared<eng::FakeHost>();
    // The channel carries a suffix after a comma and must still be recognised as domestic.
    host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("huawei,ad1")));
    eng::Host::Install(h.GetEngine(), host);
    ResManager::CreateInstance();
    ResManager* res = ResManager::Instance();
    res->SetCDNRoots("https://a.example", "https://b.example");
    EXPECT_FALSE(ResManager::IsOverseas());
    // `true` selects the first root. A domestic channel uses the folder CDN instead of OVCDN, and
    // the platform part follows the configured "PC".
    EXPECT_EQ(res->GetHostServerURL(true), "https://a.example/CDN/PC/v" + AppUtil::GetAppVersionFull());
}

}  // namespace
}  // namespace wendle::test
