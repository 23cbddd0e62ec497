// The server texts inside the text service: a key the table has in the current language answers
// from it; any other falls through to the built-in language table.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/platform/LangMgr.h"
#include "app/ports/LauncherPort.h"
#include "devserver/server/FileServer.h"
#include "devserver/server/HttpRoutes.h"
#include "devserver/server/Scenario.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Result.h"
#include "support/NetPump.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle::test {
namespace {

// Points the manager at the test's own server, whatever address the launcher would give.
class FixedLauncher final : public LauncherPort {
public:
    explicit FixedLauncher(std::string url) : url(std::move(url)) {}
    std::string HttpUrl() override { return url; }
    std::string url;
};

class LangMgrTextsTest : public UiCommonTest {
protected:
    void TearDown() override {
        // The manager goes first, as it may still have a request open on the server that is
        // stopped next.
        eng::ResetGlobalState();
        server.Stop();
    }
    devserver::FileServer server{std::string()};
};

TEST_F(LangMgrTextsTest, AKeyWithoutTheCurrentLanguageFallsThroughToTheBuiltInText) {
    // The built-in table has all three keys, so each look-up below has a text to fall back on.
    AddPackage({{TableLocation("English"), TableAsset("k=built-in k\nz=built-in z\nb=built-in b\n")}});
    Localization::SetCfgLanguages("english");
    SetDeviceLanguage(LanguageType::English);
    Load();
    // The three keys make the three cases: "k" has the current language, "z" has only another one,
    // and "b" is not in the server table at all.
    auto scenario = devserver::ParseScenario(
        R"({"languages":{"data":{"version":"2","data":{"k":{"en":"server k"},"z":{"ar":"Z"}}}}})");
    ASSERT_TRUE(scenario.ok()) << scenario.error();
    devserver::AddAnswerRoutes(server, *scenario, "ws://127.0.0.1:4000/");
    ASSERT_TRUE(server.Start());
    LauncherPort::Install(std::make_shared<FixedLauncher>(server.Url(devserver::kBeforeLoginPath)));

    LangMgr* mgr = LangMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    // Asks at once and does not wait for the manager's first timed check.
    mgr->UpdateLangs();
    // The version changes to "2" only when the reply has been accepted, so the look-ups below
    // cannot run against an empty table.
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return mgr->Langs().Version() == "2"; }, 1000, 0.003));
    EXPECT_EQ(Localization::GetText("k"), "server k");
    EXPECT_EQ(Localization::GetText("z"), "built-in z") << "no text in the current language";
    EXPECT_EQ(Localization::GetText("b"), "built-in b");
    // Only the manager goes, the text service stays. It must then answer "k" from its own table
    // and not ask a source that no longer exists.
    LangMgr::DestroyInstance();
    EXPECT_EQ(Localization::GetText("k"), "built-in k") << "the source goes with the manager";
}

}  // namespace
}  // namespace wendle::test
