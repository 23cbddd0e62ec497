// The host utility bridge: fallbacks without a host, caching, commands that fail loudly.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/host/HostBridge.h"
#include "util/host/AppUtil.h"
#include "util/UtilStateFixture.h"

namespace {

using namespace wendle;
using eng::HostResult;

// Runs the host bridge against a fake host that is told its answers and records the calls it gets.
// Without a host, tests look at fallbacks and exceptions; with one, they compare class names,
// arguments and call counts, and the counts show which answers are cached. Cached answers last for
// one run of the app, so a test that needs a second start calls h.Restart() and then installs a
// new host, whose counts begin at zero. The test keeps the shared pointer so that answers can be
// set after the host is installed.
class AppUtilTest : public test::UtilStateTest {
protected:
    std::shared_ptr<eng::FakeHost> InstallHost() {
        auto host = std::make_shared<eng::FakeHost>();
        eng::Host::Install(h.GetEngine(), host);
        return host;
    }
};

TEST_F(AppUtilTest, WithoutAHostQueriesFallBackAndCommandsThrow) {
    EXPECT_EQ(AppUtil::JavaClass1(), nullptr);
    EXPECT_EQ(AppUtil::GetBuildChannelId(), "kq");
    EXPECT_TRUE(AppUtil::GetCdnUrls().empty());
    EXPECT_FALSE(AppUtil::CheckHasFileInApkFile("a.txt"));
    EXPECT_FALSE(AppUtil::CheckHasPermission(AppUtil::PermissionType::RECORD_AUDIO));
    EXPECT_FALSE(AppUtil::CheckPlatformPermission(AppUtil::PermissionType::READ_EXTERNAL_STORAGE));
    // The two level queries differ: this one falls back to 0 without a host, while
    // GetSystemApiLevel below throws.
    EXPECT_EQ(AppUtil::GetAndroidOSSdkCode(), 0);
    EXPECT_FALSE(AppUtil::CanUseWebView());
    EXPECT_EQ(AppUtil::GetAppVersion(), "1.0.0");
    EXPECT_THROW(AppUtil::ReportError("m", "s"), HostCallError);
    EXPECT_THROW(AppUtil::ForceExit(), HostCallError);
    EXPECT_THROW(AppUtil::InstallApk("x.apk"), HostCallError);
    EXPECT_THROW((void)AppUtil::GetBaseConfig(), HostCallError);
    EXPECT_THROW((void)AppUtil::GetSplashList(), HostCallError);
    EXPECT_THROW((void)AppUtil::GetRegionsFileName(), HostCallError);
    EXPECT_THROW((void)AppUtil::GetVersionCode(), HostCallError);
    EXPECT_THROW((void)AppUtil::GetSystemApiLevel(), HostCallError);
    EXPECT_THROW((void)AppUtil::GetBaseConfigValueByKey("c", "d"), HostCallError);
    // COUNT is no permission, so the argument itself is refused. The different exception type
    // separates a caller's mistake from a failed host call.
    EXPECT_THROW((void)AppUtil::CheckHasPermission(AppUtil::PermissionType::COUNT), std::invalid_argument);
}

TEST_F(AppUtilTest, CallsNameTheHostClassMethodAndArguments) {
    auto host = InstallHost();
    host->Respond("reportError", HostResult::Ok());
    host->Respond("ShowFeedBack", HostResult::Ok());
    host->Respond("checkHasPermission", HostResult::Ok(true));
    AppUtil::ReportError("msg", "stack");
    AppUtil::ShowFeedBack("text", "user-1", "api", "im", "en");
    EXPECT_TRUE(AppUtil::CheckHasPermission(AppUtil::PermissionType::WRITE_EXTERNAL_STORAGE));
    // Stops the test here if a call is missing, because the checks below index the list.
    ASSERT_EQ(host->Calls().size(), 3u);
    EXPECT_EQ(host->Calls()[0].className, "com.pellarin.hv.AppUtil");
    EXPECT_EQ(host->Calls()[0].args, (std::vector<eng::HostValue>{std::string("msg"), std::string("stack")}));
    // The order changes on the way: the language, last in the C++ call, becomes the host's second
    // argument.
    EXPECT_EQ(host->Calls()[1].args, (std::vector<eng::HostValue>{std::string("text"), std::string("en"),
                                                                  std::string("api"), std::string("im")}))
        << "the user id is not passed";
    // The enum value is turned into the full Android permission name before it is sent.
    EXPECT_EQ(host->Calls()[2].args,
              (std::vector<eng::HostValue>{std::string("android.permission.WRITE_EXTERNAL_STORAGE")}));
    EXPECT_FALSE(AppUtil::CheckHasFileInApkFile("")) << "no call for an empty path";
    EXPECT_EQ(host->CallCount("checkHasFileInApkFile"), 0u);
}

TEST_F(AppUtilTest, CachedAnswers) {
    auto host = InstallHost();
    host->Respond("GetBuildChannelId", HostResult::Ok(std::string("gp")));
    // The text is split at each semicolon and empty pieces are kept, so two in a row give three
    // entries with an empty one in the middle.
    host->Respond("GetCdnUrls", HostResult::Ok(std::string("http://a;;http://b")));
    host->Respond("getOSSdkCode", HostResult::Ok(int64_t{29}));
    host->Respond("getRegionsFileName", HostResult::Ok(std::string("regions.json")));
    // The second round must get the same answers with no further host call, which the counts after
    // the loop confirm.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(AppUtil::GetBuildChannelId(), "gp");
        EXPECT_EQ(AppUtil::GetCdnUrls(), (std::vector<std::string>{"http://a", "", "http://b"}));
        // Decided from the SDK code, so this is the call that asks for getOSSdkCode and then
        // reuses the answer.
        EXPECT_TRUE(AppUtil::CanUseWebView());
        EXPECT_EQ(AppUtil::GetRegionsFileName(), "regions.json");
    }
    for (const char* m : {"GetBuildChannelId", "GetCdnUrls", "getOSSdkCode", "getRegionsFileName"}) {
        EXPECT_EQ(host->CallCount(m), 1u) << m;
    }
}

TEST_F(AppUtilTest, FallbacksAreCachedButAZeroSdkCodeIsAskedAgain) {
    auto host = InstallHost();
    // The host has no answer set for this method. The fallback is stored like a real answer, so an
    // answer that came later in the same run would not be seen.
    EXPECT_EQ(AppUtil::GetBuildChannelId(), "kq");
    EXPECT_EQ(AppUtil::GetBuildChannelId(), "kq");
    EXPECT_EQ(host->CallCount("GetBuildChannelId"), 1u);
    // Zero stands for "not known yet" and is not stored, so each call asks the host again until it
    // gives another value.
    EXPECT_EQ(AppUtil::GetAndroidOSSdkCode(), 0);
    EXPECT_EQ(AppUtil::GetAndroidOSSdkCode(), 0);
    EXPECT_EQ(host->CallCount("getOSSdkCode"), 2u);
    host->Respond("getRegionsFileName", HostResult::Ok());  // no text at all
    EXPECT_EQ(AppUtil::GetRegionsFileName(), "");
    EXPECT_EQ(AppUtil::GetRegionsFileName(), "");
    EXPECT_EQ(host->CallCount("getRegionsFileName"), 1u) << "a missing answer ends the asking";
}

TEST_F(AppUtilTest, NotchHeightOnlyForScreensWiderThanTwoToOne) {
    auto host = InstallHost();
    host->Respond("getNotchHeight", HostResult::Ok(80.0));
    // Exactly 2:1 is not wide enough: the result is 0 and the host is not even asked.
    eng::Screen::Get().width = 2160;
    eng::Screen::Get().height = 1080;
    EXPECT_EQ(AppUtil::GetNotchHeight(), 0.0f);
    EXPECT_EQ(host->CallCount("getNotchHeight"), 0u);
    // A new run of the app, on a wider screen.
    h.Restart();
    host = InstallHost();
    host->Respond("getNotchHeight", HostResult::Ok(80.0));
    auto& screen = eng::Screen::Get();
    screen.width = 2400;
    screen.height = 1080;
    // The host's height refers to the full resolution width, while the result is in screen units:
    // 80 x 2400 / 3200 = 60.
    screen.resolutionWidth = 3200;
    EXPECT_FLOAT_EQ(AppUtil::GetNotchHeight(), 80.0f * 2400.0f / 3200.0f);
    EXPECT_FLOAT_EQ(AppUtil::GetNotchHeight(), 60.0f);
    // Two reads made one call. Only the second run is counted, because this host is a new object.
    EXPECT_EQ(host->CallCount("getNotchHeight"), 1u);
}

TEST_F(AppUtilTest, BaseConfigLoadsOnceFromAJsonObject) {
    auto host = InstallHost();
    // Valid JSON, but an array. It is not kept, so each look-up returns the caller's default and
    // asks again.
    host->Respond("getBaseConfig", HostResult::Ok(std::string("[1,2]")));
    EXPECT_EQ(AppUtil::GetBaseConfigValueByKey("c", "def"), "def");
    EXPECT_EQ(AppUtil::GetBaseConfigValueByKey("c", "def"), "def");
    EXPECT_EQ(host->CallCount("getBaseConfig"), 2u) << "not an object: asked again";
    // From the first look-up on, the object is kept: this third call serves all the look-ups
    // below. The number 5 comes back as text, and a key that is absent gives the caller's default.
    host->Respond("getBaseConfig", HostResult::Ok(std::string(R"({"c":"DE","isEmulator":"1","n":5})")));
    EXPECT_EQ(AppUtil::GetBaseConfigValueByKey(AppUtil::BaseConfigKeys::Country, "x"), "DE");
    EXPECT_EQ(AppUtil::GetBaseConfigValueByKey(AppUtil::BaseConfigKeys::IsEmu, "0"), "1");
    EXPECT_EQ(AppUtil::GetBaseConfigValueByKey("n", ""), "5");
    EXPECT_EQ(AppUtil::GetBaseConfigValueByKey("privacyUrl", "none"), "none");
    EXPECT_EQ(host->CallCount("getBaseConfig"), 3u);

    // A new run of the app, in which a value is set before the first look-up.
    h.Restart();
    host = InstallHost();
    host->Respond("getBaseConfig", HostResult::Ok(std::string(R"({"c":"DE"})")));
    // Setting the value first means the host's "DE" is never read. The update with an empty key
    // after it is ignored.
    AppUtil::UpdateBaseConfig("c", "FR");
    AppUtil::UpdateBaseConfig("", "ignored");
    EXPECT_EQ(AppUtil::GetBaseConfigValueByKey("c", ""), "FR");
    EXPECT_EQ(host->CallCount("getBaseConfig"), 0u) << "a set value stops the load";
}

TEST_F(AppUtilTest, UrlsAndTimeStamps) {
    // The separator depends on the address: "&" when it already has a question mark, otherwise
    // "?". The stamp has 18 digits and needs a 64-bit integer.
    EXPECT_EQ(AppUtil::TimeStampedUrl("https://x/p?a=1", 638000000000000000),
              "https://x/p?a=1&openUrlTs=638000000000000000");
    EXPECT_EQ(AppUtil::TimeStampedUrl("https://x/p", 5), "https://x/p?openUrlTs=5");
    AppUtil::OpenUrl("", 0);
    AppUtil::OpenUrl("https://privacy/", 1);
    AppUtil::OpenUrlFromBrowser("https://update/", false);
    AppUtil::OpenUrlFromBrowser("https://update/?v=2", true);
    const auto& opened = eng::Application::Get().OpenedUrls();
    // Four calls but three entries, because an empty address opens nothing.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://privacy/");
    EXPECT_EQ(opened[1], "https://update/");
    // Only the start is compared, as the stamp is taken at the time of the call. A find from
    // position 0 that returns 0 means "begins with".
    EXPECT_EQ(opened[2].rfind("https://update/?v=2&openUrlTs=", 0), 0u);
}

TEST_F(AppUtilTest, UsedMemoryFromStatm) {
    // The second field is a count of pages, taken as 4096 bytes each: 678 x 4096 = 2777088. Spaces
    // and tabs both separate fields, and a second field that is missing or not a number gives 0.
    EXPECT_EQ(AppUtil::ParseUsedMemory("12345 678 90 1 0 2 0\n"), 678 * 4096);
    EXPECT_EQ(AppUtil::ParseUsedMemory("  12\t678\n"), 678 * 4096);
    EXPECT_EQ(AppUtil::ParseUsedMemory("12345"), 0);
    EXPECT_EQ(AppUtil::ParseUsedMemory(""), 0);
    EXPECT_EQ(AppUtil::ParseUsedMemory("1 x 2"), 0);
    // Measures the running test process, so no exact value can be expected.
    EXPECT_GT(AppUtil::GetUsedMemory(), 0);
}

TEST_F(AppUtilTest, ActivityAndSystemQueries) {
    auto host = InstallHost();
    host->Respond("getPackageInfo", HostResult::Ok(int64_t{321}));
    host->Respond("checkAppInstalled", HostResult::Ok(true));
    host->Respond("SDK_INT", HostResult::Ok(int64_t{33}));
    EXPECT_EQ(AppUtil::GetVersionCode(), 321);
    EXPECT_TRUE(AppUtil::GetAndroidApkIsInstalled("com.other"));
    EXPECT_EQ(AppUtil::GetSystemApiLevel(), 33);
    EXPECT_EQ(AppUtil::GetSystemApiLevel(), 33);
    EXPECT_EQ(host->CallCount("SDK_INT"), 1u);
    // The version code is asked of the activity class, not of the AppUtil class that the other
    // calls name.
    EXPECT_EQ(host->Calls()[0].className, AppUtil::ActivityClassName);
}

}  // namespace
