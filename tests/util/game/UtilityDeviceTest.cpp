// Device queries and host calls: the cached identifier, the fixed answers, the clipboard and the
// keyboard height.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/host/HostBridge.h"
#include "SceneTreeFixture.h"
#include "util/game/UtilityDevice.h"
#include "util/host/AppUtil.h"

namespace wendle {
namespace {

namespace U = Utility;
using eng::HostResult;

// Checks the device helpers against a real engine and a fake host that replays scripted answers
// and records each call. Tests begin without a host, so the hostless path can be checked before
// InstallHost is called. The clipboard only warns when there is no host, whereas the keyboard
// height throws HostCallError.
class UtilityDeviceTest : public test::SceneTreeTest {
protected:
    // The host is shared with the engine, so the test can go on scripting answers and reading
    // calls through the returned pointer.
    std::shared_ptr<eng::FakeHost> InstallHost() {
        auto host = std::make_shared<eng::FakeHost>();
        eng::Host::Install(h.GetEngine(), host);
        return host;
    }
};

TEST_F(UtilityDeviceTest, TheDeviceIdentifierIsReadOnceAndTheFixedAnswersHold) {
    // This has to come before the first read, since that read fixes the identifier for later
    // calls.
    eng::SystemInfo::Get().SetDeviceUniqueIdentifier("device-1");
    EXPECT_EQ(U::DeviceUniqueId(), "device-1");
    eng::SystemInfo::Get().SetDeviceUniqueIdentifier("device-2");
    EXPECT_EQ(U::DeviceUniqueId(), "device-1") << "kept from the first read";
    EXPECT_EQ(U::TelephonyMCC(), "");
    EXPECT_EQ(U::TelephonyMNC(), "");
    EXPECT_FALSE(U::IsForceChineseMainland());
    EXPECT_EQ(U::CurDeviceType(), 1);
}

TEST_F(UtilityDeviceTest, TheClipboardGoesThroughTheHostUtilityClass) {
    eng::test::LogCapture log;
    U::CopyStringToClipboard("no host yet");
    EXPECT_EQ(log.Count(eng::LogType::Warning), 1u);
    EXPECT_FALSE(log.Contains("no host yet")) << "the text is never logged";
    auto host = InstallHost();
    host->Respond("CopyTextToClipboard", HostResult::Ok());
    U::CopyStringToClipboard("");
    U::CopyStringToClipboard("invite 中文");
    // One recorded call covers both copies, so the empty text was dropped before reaching the
    // host.
    ASSERT_EQ(host->Calls().size(), 1u) << "an empty text is not copied";
    EXPECT_EQ(host->Calls()[0].className, AppUtil::AndroidClassName);
    EXPECT_EQ(host->Calls()[0].method, "CopyTextToClipboard");
    EXPECT_EQ(host->Calls()[0].args, (std::vector<eng::HostValue>{std::string("invite 中文")}));
}

TEST_F(UtilityDeviceTest, TheKeyboardIsWhatTheVisibleFrameLeavesOfTheScreen) {
    eng::Screen::Get().height = 1920;
    EXPECT_THROW((void)U::GetKeyboardHeight(), HostCallError) << "no host";
    auto host = InstallHost();
    EXPECT_THROW((void)U::GetKeyboardHeight(), HostCallError) << "the host lacks the method";
    host->Respond("getWindowVisibleDisplayFrame", HostResult::Ok(int64_t{1500}));
    // The height is the screen height minus the visible frame: 1920 - 1500 = 420.
    EXPECT_EQ(U::GetKeyboardHeight(), 420);
    EXPECT_EQ(host->Calls().back().className, AppUtil::ActivityClassName);
    EXPECT_EQ(host->Calls().back().args, (std::vector<eng::HostValue>{std::string("android.graphics.Rect")}));
    // A floating-point answer is refused rather than rounded.
    host->Respond("getWindowVisibleDisplayFrame", HostResult::Ok(1500.5));
    EXPECT_THROW((void)U::GetKeyboardHeight(), HostCallError) << "an answer that is no frame height";
    // 1920 + 9,000,000,000 is far above INT32_MAX, so the result is clamped instead of wrapping to
    // a meaningless height.
    host->Respond("getWindowVisibleDisplayFrame", HostResult::Ok(int64_t{-9'000'000'000}));
    EXPECT_EQ(U::GetKeyboardHeight(), INT32_MAX) << "kept within 32 bits";
}

}  // namespace
}  // namespace wendle
