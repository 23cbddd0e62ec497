// The before-login request against the local server's HTTP side: the address, the stored reply,
// the gate-server rules, the payment switch and the outcomes of bad replies and failed transfers.
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BeforeLoginRequest.h"
#include "app/NoticeMgr.h"
#include "app/ports/LauncherPort.h"
#include "devserver/server/FileServer.h"
#include "devserver/server/HttpRoutes.h"
#include "devserver/server/Scenario.h"
#include "engine/core/Result.h"
#include "engine/host/HostBridge.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/records/AccountRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

using devserver::FileServer;
using devserver::Scenario;

// Gives the request under test one fixed address. The test, not a real launcher, decides which
// server is asked, so it has to be installed before the request starts.
class FixedLauncher final : public LauncherPort {
public:
    explicit FixedLauncher(std::string url) : url(std::move(url)) {}
    std::string HttpUrl() override { return url; }
    std::string url;
};

// A test calls Serve to start a server and point the launcher at it, then RunOnce to drive one
// request to its outcome. Effects are read back from NoticeMgr, the fakes and the server's own
// list of received requests.
class BeforeLoginRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google")));
        // The text lookup returns the key itself, so a text that went through it can still be
        // compared by its key. The last function's "en" is what the query carries as language.
        LocalizationBridge::Install([](std::string_view key, bool) { return std::string(key); },
                                    [] { return std::string("English"); }, [] { return std::string("en"); });
    }
    void TearDown() override {
        // The server stays null in a test that never calls Serve, such as the one without any gate
        // server.
        if (server) {
            server->Stop();
        }
    }
    // The local server's HTTP side answering as the scenario text says, and the launcher set to it.
    void Serve(const std::string& scenarioText = "{}") {
        auto scenario = devserver::ParseScenario(scenarioText);
        // ASSERT_TRUE leaves the function with a bare return, so this helper has to return void. A
        // scenario text that does not parse stops here, before *scenario is read.
        ASSERT_TRUE(scenario.ok()) << scenario.error();
        // A second Serve in the same test replaces the server object, so the list of received
        // requests starts over while NoticeMgr keeps what earlier replies stored.
        server = std::make_unique<FileServer>(std::string());
        devserver::AddAnswerRoutes(*server, *scenario, "ws://127.0.0.1:4000/");
        ASSERT_TRUE(server->Start());
        LauncherPort::Install(std::make_shared<FixedLauncher>(server->Url(devserver::kBeforeLoginPath)));
    }
    // Starts a request and steps frames until it reported an outcome (a retry counts as Failed).
    std::optional<BeforeLoginOutcome> RunOnce(BeforeLoginSettings settings = {}) {
        std::optional<BeforeLoginOutcome> outcome;
        request = std::make_unique<BeforeLoginRequest>(
            BeforeLoginCallbacks{
                [&] { outcome = BeforeLoginOutcome::Usable; }, [&] { outcome = BeforeLoginOutcome::NoData; },
                [&] { outcome = BeforeLoginOutcome::Unparsable; }, [&] { outcome = BeforeLoginOutcome::Failed; }},
            settings);
        request->Start();
        // EXPECT rather than ASSERT, because this function returns a value. If the frames run out,
        // the outcome stays empty and the caller's comparison fails as well.
        EXPECT_TRUE(Pump([&] { return outcome.has_value(); }));
        // The callbacks hold a reference to the local outcome, so the request has to be gone
        // before this function returns.
        request.reset();
        return outcome;
    }
    // Steps frames until `pred` holds; the short network wait keeps the 2 s retry waits quick.
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 3000, 0.003); }
    // Joins path and query again, so a test can compare the whole address line as the current
    // server received it.
    std::vector<std::string> Queries() const {
        std::vector<std::string> out;
        for (const auto& r : server->RequestsOf(devserver::kBeforeLoginPath)) {
            out.push_back(r.path + "?" + r.query);
        }
        return out;
    }
    void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }

    // Members are built in the order written: the engine exists before the fakes install
    // themselves, and it is destroyed after them.
    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::unique_ptr<FileServer> server;
    // Declared last and so destroyed first: a request that a test leaves running goes before the
    // server and the fakes it may still refer to.
    std::unique_ptr<BeforeLoginRequest> request;
};

TEST(BeforeLoginUrl, QueryValuesArePercentEncodedAndOnlyHttpsOrLoopbackHttpIsUsed) {
    // Left as it is, the & in "a&b" would end the channel value and begin another parameter. It
    // becomes %26 and the blank in "1.0 b" becomes %20, while the dot and the hyphen stay.
    EXPECT_EQ(BeforeLoginUrl("https://h/api/getBeforeLoginData", "a&b", "android", "1.0 b", "zh-Hans"),
              "https://h/api/getBeforeLoginData?channel=a%26b&os=android&version=1.0%20b&language=zh-Hans");
    struct Case {
        const char* url;
        bool allowPlain, ok;
    };
    for (const Case& c :
         {Case{"https://example.com/x", false, true}, Case{"http://127.0.0.1:5/x", false, true},
          Case{"http://localhost/x", false, true}, Case{"http://example.com/x", false, false},
          Case{"http://example.com/x", true, true}, Case{"ws://127.0.0.1/x", true, false}, Case{"", true, false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CheckServiceUrl(c.url, c.allowPlain).ok(), c.ok);
    }
}

TEST_F(BeforeLoginRequestTest, TheRequestCarriesTheClientsFactsAndStoresTheReply) {
    Serve();
    EXPECT_EQ(RunOnce(), BeforeLoginOutcome::Usable);
    EXPECT_EQ(Queries(),
              std::vector<std::string>{"/api/getBeforeLoginData?channel=google&os=android&version=1.0.0&language=en"});
    NoticeMgr* notices = NoticeMgr::Instance();
    ASSERT_TRUE(notices->GetBeforeLoginData() && notices->GetBeforeLoginData()->data);
    EXPECT_EQ(notices->GetBeforeLoginData()->data->version, "1.0.0");
    // The one gate server is the socket address that Serve handed to AddAnswerRoutes.
    ASSERT_EQ(notices->GetGateServerInfos().size(), 1u);
    EXPECT_EQ(notices->GetGateServer(), "ws://127.0.0.1:4000/");
    // Comparing the whole list also proves that the switch was set once for this reply, not only
    // that it ended up on.
    EXPECT_EQ(charge->tagOpenPay, std::vector<bool>{true});

    // A channel with a query's own characters arrives as one value.
    host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("a&b")));
    // The reset clears the installed global objects, so host, payment fake, launcher and
    // localization are installed again below. The server belongs to the fixture and keeps running
    // with its recorded requests.
    eng::ResetGlobalState();
    eng::Host::Install(h.GetEngine(), host);
    charge = FakeChargeMgr::Install();
    LauncherPort::Install(std::make_shared<FixedLauncher>(server->Url(devserver::kBeforeLoginPath)));
    LocalizationBridge::Install([](std::string_view key, bool) { return std::string(key); },
                                [] { return std::string("English"); }, [] { return std::string("en"); });
    EXPECT_EQ(RunOnce(), BeforeLoginOutcome::Usable);
    EXPECT_EQ(Queries().back(), "/api/getBeforeLoginData?channel=a%26b&os=android&version=1.0.0&language=en");
}

TEST_F(BeforeLoginRequestTest, GateServersKeepTheirChoiceAcrossAReplyWithoutAny) {
    Serve(R"({"beforeLogin":{"data":{"servers":[{"name":"A","url":"ws://a/"},{"name":"B","url":"wss://b/"},
                                                {"name":"X","url":"http://x"}]}}})");
    EXPECT_EQ(RunOnce(), BeforeLoginOutcome::Usable);
    NoticeMgr* notices = NoticeMgr::Instance();
    ASSERT_EQ(notices->GetGateServerInfos().size(), 2u) << "the http:// gate server is dropped";
    EXPECT_EQ(notices->GetGateServer(), "ws://a/");
    notices->SetGateServer("");
    EXPECT_EQ(notices->GetGateServer(), "ws://a/") << "an empty choice is ignored";
    // Choosing B, which is not the default, lets the checks after the next reply tell a kept
    // choice from a fall back to the first entry.
    notices->SetGateServer("wss://b/");

    Serve(R"({"beforeLogin":{"data":{"servers":[]}}})");
    EXPECT_EQ(RunOnce(), BeforeLoginOutcome::Usable);
    EXPECT_EQ(notices->GetGateServerInfos().size(), 2u);
    EXPECT_EQ(notices->GetGateServer(), "wss://b/");
}

TEST_F(BeforeLoginRequestTest, WithoutAnyGateServerTheAddressIsEmptyAndTheErrorLogged) {
    DebugOn();
    eng::test::LogCapture log;
    EXPECT_EQ(NoticeMgr::Instance()->GetGateServer(), "");
    EXPECT_TRUE(log.Contains("-没有可用的Gate地址！-"));
}

TEST_F(BeforeLoginRequestTest, ThePaymentSwitchFollowsEnableRechargeWhichDefaultsToOn) {
    struct Case {
        const char* scenario;
        bool open;
    };
    // 0 turns payment off and 3 counts as on. The middle case sends data that holds only a
    // version, so the switch takes its default.
    for (const Case& c : {Case{R"({"beforeLogin":{"data":{"enableRecharge":0}}})", false},
                          Case{R"({"beforeLogin":{"replaceData":true,"data":{"version":"2"}}})", true},
                          Case{R"({"beforeLogin":{"data":{"enableRecharge":3}}})", true}}) {
        SCOPED_TRACE(c.scenario);
        // Cleared for each case, so the list compared below holds this run's calls alone.
        charge->tagOpenPay.clear();
        Serve(c.scenario);
        EXPECT_EQ(RunOnce(), BeforeLoginOutcome::Usable);
        EXPECT_EQ(charge->tagOpenPay, std::vector<bool>{c.open});
    }
}

TEST_F(BeforeLoginRequestTest, BadRepliesEndTheRunAndFailedTransfersRetryAfterTwoSeconds) {
    DebugOn();
    struct Case {
        const char* scenario;
        BeforeLoginOutcome outcome;
        const char* logged;  // a line the run logs; null: none asked for
    };
    // The first two replies end the run with an outcome of their own. Status 500 and the dropped
    // connection both count as failed transfers and take the retry path.
    for (const Case& c :
         {Case{R"({"beforeLogin":{"noData":true}})", BeforeLoginOutcome::NoData, nullptr},
          Case{R"({"beforeLogin":{"notJson":true}})", BeforeLoginOutcome::Unparsable, "<html>not json</html>"},
          Case{R"({"beforeLogin":{"status":500}})", BeforeLoginOutcome::Failed, "status 500"},
          Case{R"({"beforeLogin":{"drop":true}})", BeforeLoginOutcome::Failed, "trying again"}}) {
        SCOPED_TRACE(c.scenario);
        dialogs->calls.clear();
        Serve(c.scenario);
        // A new capture for each case, so a line logged by an earlier case cannot satisfy this
        // one.
        eng::test::LogCapture log;
        BeforeLoginSettings settings;
        settings.timeoutSeconds = 0.3;  // the dropped reply's transfer ends this soon
        const double before = h.GetEngine().GetClock().Time();
        EXPECT_EQ(RunOnce(settings), c.outcome);
        if (c.outcome == BeforeLoginOutcome::Failed) {
            // Failed is reported when the wait is over, not when the transfer breaks, so the time
            // RunOnce took includes the full wait.
            EXPECT_GE(h.GetEngine().GetClock().Time() - before, 2.0) << "the retry waits 2 s of game time";
        }
        EXPECT_TRUE(!c.logged || log.Contains(c.logged));
        const bool tipped = !dialogs->calls.empty() && dialogs->calls[0].kind == "tips" &&
                            dialogs->calls[0].texts == std::vector<std::string>{"system_tips_26"};
        // Compared as equal, not just checked as true, so the other three cases also prove that
        // they do not open with this tip.
        EXPECT_EQ(tipped, c.outcome == BeforeLoginOutcome::NoData);
    }
    // A refused connection is a failed transfer too.
    const std::string closed = server->Url(devserver::kBeforeLoginPath);
    server->Stop();
    LauncherPort::Install(std::make_shared<FixedLauncher>(closed));
    EXPECT_EQ(RunOnce(), BeforeLoginOutcome::Failed);
}

TEST_F(BeforeLoginRequestTest, TheFirstFailuresRetryUntilTheServerAnswers) {
    Serve(R"({"beforeLogin":{"failFirst":2}})");
    int usable = 0;
    int retries = 0;
    // RunOnce would drop the request at its first outcome. Here one object has to live through its
    // failures, because the failure callback starts that same object again.
    request = std::make_unique<BeforeLoginRequest>(BeforeLoginCallbacks{[&] { ++usable; },
                                                                        {},
                                                                        {},
                                                                        [&] {
                                                                            ++retries;
                                                                            request->Start();  // the stage starts again
                                                                        }});
    request->Start();
    EXPECT_TRUE(Pump([&] { return usable == 1; }));
    EXPECT_EQ(retries, 2);
    // Two failed requests and the one that was answered make three.
    EXPECT_EQ(server->RequestsOf(devserver::kBeforeLoginPath).size(), 3u);
}

}  // namespace
}  // namespace wendle::test
