// The server text table against the local server's HTTP side: one request at a time, the refresh
// interval and the force mark, the accepted and rejected replies, the retries and the look-up.
#include <fstream>
#include <functional>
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
#include "foundation/design/LocalizationBridge.h"
#include "net/records/LanguageRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

using devserver::FileServer;

// Answers with one fixed address, so the manager asks the local test server and nothing else.
class FixedLauncher final : public LauncherPort {
public:
    // In the initialiser the outer name is the member and the inner one the parameter, so the
    // argument is moved into the field.
    explicit FixedLauncher(std::string url) : url(std::move(url)) {}
    std::string HttpUrl() override { return url; }
    std::string url;
};

class LangMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Texts come back as their own keys, and the current language is English with the code
        // "en", which is the column the table look-ups below read.
        LocalizationBridge::Install([](std::string_view key, bool) { return std::string(key); },
                                    [] { return std::string("English"); }, [] { return std::string("en"); });
    }
    void TearDown() override {
        eng::ResetGlobalState();  // the manager goes before the server it may still wait on
        if (server) {
            server->Stop();
        }
    }
    // Can be called again within a test: the old server is stopped and a new one takes its place,
    // with a new request list. Requests() therefore counts from zero after each call. A failed
    // ASSERT leaves only this helper, not the test.
    void Serve(const std::string& scenarioText) {
        auto scenario = devserver::ParseScenario(scenarioText);
        ASSERT_TRUE(scenario.ok()) << scenario.error();
        if (server) {
            server->Stop();
        }
        server = std::make_unique<FileServer>(std::string());
        devserver::AddAnswerRoutes(*server, *scenario, "ws://127.0.0.1:4000/");
        ASSERT_TRUE(server->Start());
        // The launcher gets the before-login address, and the manager derives the languages
        // address from it, so both paths must be on this server.
        LauncherPort::Install(std::make_shared<FixedLauncher>(server->Url(devserver::kBeforeLoginPath)));
    }
    size_t Requests() const { return server->RequestsOf(devserver::kLanguagesPath).size(); }
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 3000, 0.003); }
    LangMgr& Mgr() { return *LangMgr::Instance(); }
    // Makes the manager, steps to its first check and waits until that request ended.
    void FirstRefresh() {
        ASSERT_NE(LangMgr::Instance(), nullptr);
        h.RunFor(5);
        // Waiting for the count alone would return while the reply is still under way; Updating()
        // turns false only when the request has ended.
        ASSERT_TRUE(Pump([&] { return Requests() == 1 && !Mgr().Updating(); }));
    }
    void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }

    eng::test::EngineHarness h;
    std::unique_ptr<FileServer> server;
};

TEST(LangMgrUrl, EveryBeforeLoginNameIsReplaced) {
    EXPECT_EQ(LangMgr::LanguagesUrl("https://h/api/getBeforeLoginData"), "https://h/api/languages");
    // The name is replaced wherever it stands, in the host part as well as in the path, and the
    // query is kept.
    EXPECT_EQ(LangMgr::LanguagesUrl("https://getBeforeLoginData/getBeforeLoginData?x"),
              "https://languages/languages?x");
    EXPECT_EQ(LangMgr::LanguagesUrl(""), "");
}

TEST_F(LangMgrTest, WithoutATableTheChecksKeepOneRequestUnderWayWithoutCacheOrKeepAlive) {
    // The dropped request gets no answer, so it stays under way for the rest of the test.
    Serve(R"({"languages":{"drop":true}})");
    ASSERT_NE(LangMgr::Instance(), nullptr);
    // 4.9 s and then 0.2 s more bracket the 5 s mark: no request at 4.9, one by 5.1.
    h.RunFor(4.9);
    EXPECT_EQ(Requests(), 0u) << "the first check comes 5 s after the creation";
    h.RunFor(0.2);
    ASSERT_TRUE(Pump([&] { return Requests() == 1; }));
    // Neither this call nor the checks during the next 20 s may start a second request while the
    // first is open.
    Mgr().UpdateLangs();
    h.RunFor(20);
    EXPECT_TRUE(Mgr().Updating());
    const auto requests = server->RequestsOf(devserver::kLanguagesPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query, "");
    EXPECT_EQ(requests[0].connection, "close");
    EXPECT_EQ(requests[0].cacheControl, "no-cache");
}

TEST_F(LangMgrTest, AVersionedTableHoldsTheNextRefreshForTheIntervalUnlessForced) {
    // "k" has a text in the current language, while "z" has one only in another, so a key can be
    // in the table and still give no text.
    Serve(R"({"languages":{"data":{"version":"3","data":{"k":{"en":"K","ar":"A"},"z":{"zh-Hans":"Z"}}}}})");
    FirstRefresh();
    EXPECT_EQ(Mgr().Langs().Version(), "3");
    std::string text;
    EXPECT_TRUE(Mgr().Langs().GetText("Arabic", "k", text)) << "the current language decides";
    EXPECT_EQ(text, "K");
    EXPECT_FALSE(Mgr().Langs().GetText("English", "z", text)) << "no text in the current language";
    // The failed look-up empties the output, which still held "K" from the call before, so a
    // caller never sees a stale text.
    EXPECT_EQ(text, "");
    EXPECT_FALSE(Mgr().Langs().GetText("English", "missing", text));

    Mgr().UpdateLangs();
    // 280 s stay inside the 300 s interval. The coarser step of 0.25 s keeps the number of frames
    // low.
    h.RunFor(280, 0.25);
    EXPECT_EQ(Requests(), 1u) << "within 300 s neither a call nor a check asks";
    // The mark passes over the interval once. The next 299 s bring no further request, so it is
    // used up by the request it caused and the interval starts again from there.
    Mgr().SetForceUpdate(true);
    ASSERT_TRUE(Pump([&] { return Requests() == 2 && !Mgr().Updating(); })) << "forced, it asks at once";
    h.RunFor(299, 0.25);
    EXPECT_EQ(Requests(), 2u);
    // 299 s and 6 s make 305 s since the forced refresh, enough for the interval to run out and
    // for a check to fall after it.
    h.RunFor(6, 0.25);
    EXPECT_TRUE(Pump([&] { return Requests() == 3; })) << "after 300 s the next check asks";
}

// Without a version the table is used, but it does not start the interval, so the next request
// comes with a check a few seconds later and not after 300 s.
TEST_F(LangMgrTest, AnEmptyVersionIsAcceptedAndTheNextCheckAsksAgain) {
    Serve(R"({"languages":{"data":{"version":"","data":{"k":{"en":"K"}}}}})");
    FirstRefresh();
    std::string text;
    // The language name passed in is empty and the text is still found, because the current
    // language is what counts.
    EXPECT_TRUE(Mgr().Langs().GetText("", "k", text));
    EXPECT_EQ(Mgr().Langs().Version(), "");
    h.RunFor(5);
    EXPECT_TRUE(Pump([&] { return Requests() == 2; }));
}

TEST_F(LangMgrTest, ATableWithoutItsTextsIsRejectedButCountsAsARefresh) {
    Serve(R"({"languages":{"data":{"version":"4","data":{"k":{"en":"K"}}}}})");
    FirstRefresh();
    // This reply has a version but no texts. The new server starts its count at zero, so the one
    // request waited for below is the forced one.
    Serve(R"({"languages":{"replaceData":true,"data":{"version":"5"}}})");
    Mgr().SetForceUpdate(true);
    ASSERT_TRUE(Pump([&] { return Requests() == 1 && !Mgr().Updating(); }));
    EXPECT_EQ(Mgr().Langs().Version(), "4") << "the previous table stays";
}

TEST_F(LangMgrTest, RepliesThatCannotBeReadEndTheRequestAndWaitForTheInterval) {
    DebugOn();
    for (const char* scenario : {R"({"languages":{"noData":true}})", R"({"languages":{"notJson":true}})"}) {
        SCOPED_TRACE(scenario);
        // Each round needs a new manager with no refresh behind it. The reset clears global state,
        // so the localization functions and the debug switch are set again after it.
        eng::ResetGlobalState();
        LocalizationBridge::Install([](std::string_view key, bool) { return std::string(key); },
                                    [] { return std::string("English"); }, [] { return std::string("en"); });
        DebugOn();
        Serve(scenario);
        eng::test::LogCapture log;
        FirstRefresh();
        EXPECT_TRUE(log.Contains("server texts: unusable reply"));
        // 60 s cover many checks. An unreadable reply holds them back as an accepted table does,
        // unlike a failed connection, which is tried again after two seconds.
        h.RunFor(60, 0.25);
        EXPECT_EQ(Requests(), 1u) << "no retry and no check within the interval";
        Mgr().SetForceUpdate(true);
        EXPECT_TRUE(Pump([&] { return Requests() == 2; })) << "the manager is not wedged";
    }
}

TEST_F(LangMgrTest, FailedRequestsRetryAfterTwoSecondsUntilOneIsAccepted) {
    DebugOn();
    // With this short limit the dropped request ends as a time-out. Left at its usual value, the
    // request would stay open, as in the test of the dropped request above.
    LangMgrSettings::Current().timeoutSeconds = 0.3;
    Serve(R"({"languages":{"drop":true}})");
    eng::test::LogCapture log;
    ASSERT_NE(LangMgr::Instance(), nullptr);
    h.RunFor(5);
    ASSERT_TRUE(Pump([&] { return log.Contains("--Connect Time Out--!"); }));
    // Taken from the engine's clock as soon as the time-out is logged, so the wait measured below
    // is engine time and not wall time.
    const double failedAt = h.GetEngine().GetClock().Time();
    // 1.9 s is just short of the two-second pause, so the count must still be 1 here.
    h.RunFor(1.9);
    EXPECT_EQ(Requests(), 1u);
    ASSERT_TRUE(Pump([&] { return Requests() == 2; }));
    // The clock sums its frames' steps: two seconds of it may read a hair under 2.
    EXPECT_GE(h.GetEngine().GetClock().Time() - failedAt, 2.0 - 1e-9);

    // A server error retries the same way, until the server answers.
    eng::ResetGlobalState();
    LocalizationBridge::Install([](std::string_view key, bool) { return std::string(key); },
                                [] { return std::string("English"); }, [] { return std::string("en"); });
    // The first two requests fail and the third is answered, which makes three requests in all
    // before the manager is idle with a table.
    Serve(R"({"languages":{"failFirst":2}})");
    ASSERT_NE(LangMgr::Instance(), nullptr);
    h.RunFor(5);
    EXPECT_TRUE(Pump([&] { return Requests() == 3 && !Mgr().Updating(); }));
    EXPECT_EQ(Mgr().Langs().Version(), "1");
}

}  // namespace
}  // namespace wendle::test
