// The launcher's host bridge: the channel answers, the channel configuration, events and messages,
// and the device ids.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/LocalSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/host/HostBridge.h"
#include "launcher/PlatformBridge2.h"
#include "support/EngineHarness.h"
#include "util/host/AppUtil.h"

namespace wendle::test {
namespace {

// Runs PlatformBridge2 against a fake host that gives scripted answers and records calls, so tests
// can check both what is made of an answer and how often the host was asked. The channel, the
// channel configuration and the device id are fetched once and then kept for the process; the
// table tests therefore reset global state before each case. Events and messages are not kept but
// go to the host on each call. The web device id needs no host: it is drawn at random and stored
// in the local settings, so it outlives a restart.
class PlatformBridge2Test : public ::testing::Test {
protected:
    // Both members are built before this body runs, so host is already set although it is declared
    // below. The fixture keeps its own share of it to script answers and read the calls.
    PlatformBridge2Test() { eng::Host::Install(h.GetEngine(), host); }

    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
};

TEST_F(PlatformBridge2Test, TheDownloadChannelAnswerSplitsIntoChannelAndAdvertisingId) {
    struct Case {
        const char* what;
        std::optional<eng::HostResult> answer;  // none: the host throws
        std::string channel, ad;
        bool newBattle;
    };
    // Only an answer of exactly two parts is split: "google,nb7" gives google and nb7, while
    // "a,b,c" stays whole with an empty advertising id. The new battle tag is set when that id
    // contains "nb" anywhere, as in "xnbx". A failed, empty or throwing call falls back to "tov".
    const std::vector<Case> cases = {
        {"two parts", eng::HostResult::Ok(std::string("google,nb7")), "google", "nb7", true},
        {"three parts", eng::HostResult::Ok(std::string("a,b,c")), "a,b,c", "", false},
        {"no comma", eng::HostResult::Ok(std::string("huawei")), "huawei", "", false},
        {"nb inside", eng::HostResult::Ok(std::string("vivo,xnbx")), "vivo", "xnbx", true},
        {"a failed call", eng::HostResult::Fail("no such method"), "tov", "", false},
        {"nothing", eng::HostResult::Ok(), "tov", "", false},
        {"a throwing host", std::nullopt, "tov", "", false},
    };
    for (const Case& c : cases) {
        eng::ResetGlobalState();  // the answer is cached for the process
        // Each case replaces the handler of the one before. The captured c refers to an element of
        // cases, which outlives the loop, so the handler left installed at the end stays valid.
        host->OnCall("doGetDownloadChannelId", [&c](const std::vector<eng::HostValue>&) -> eng::HostResult {
            if (!c.answer) {
                // The bridge has to catch this itself, since the getters below are expected to
                // return the fallback and not to throw.
                throw std::runtime_error("activity gone");
            }
            return *c.answer;
        });
        EXPECT_EQ(PlatformBridge2::GetDownloadChannel(), c.channel) << c.what;
        EXPECT_EQ(PlatformBridge2::ADChannel(), c.ad) << c.what;
        EXPECT_EQ(PlatformBridge2::TagNewBattle(), c.newBattle) << c.what;
        EXPECT_EQ(PlatformBridge2::Instance()->GetChannel(), c.channel) << c.what;
    }
    // The last case ended in the fallback after a throw. No further host call is made, so "tov" is
    // kept just like a real answer.
    host->ClearCalls();
    (void)PlatformBridge2::GetDownloadChannel();
    EXPECT_EQ(host->CallCount("doGetDownloadChannelId"), 0u);
}

TEST_F(PlatformBridge2Test, TheChannelConfigurationIsAskedOnceAndReadByKey) {
    struct Case {
        const char* what;
        eng::HostResult answer;
        std::string key, value;
    };
    // Values come back as text whatever their JSON type, so the number 3 reads as "3". A missing
    // key, broken JSON, an array or a failed call all give the caller's default "d".
    const std::vector<Case> cases = {
        {"a text member", eng::HostResult::Ok(std::string(R"({"login":"0","n":3})")), "login", "0"},
        {"a number member as text", eng::HostResult::Ok(std::string(R"({"login":"0","n":3})")), "n", "3"},
        {"a missing key", eng::HostResult::Ok(std::string(R"({"login":"0"})")), "k", "d"},
        {"text that does not parse", eng::HostResult::Ok(std::string("{k:")), "k", "d"},
        {"not an object", eng::HostResult::Ok(std::string(R"(["k"])")), "k", "d"},
        {"a failed call", eng::HostResult::Fail("no"), "k", "d"},
    };
    for (const Case& c : cases) {
        eng::ResetGlobalState();
        host->Respond("doGetChannelConfig", c.answer);
        // Clears the record so that the count below covers this case alone.
        host->ClearCalls();
        EXPECT_EQ(PlatformBridge2::GetChannelConfig(c.key, "d"), c.value) << c.what;
        // The second lookup must not reach the host. The count of 1 also holds for the failed and
        // unparsable answers, so an unusable configuration is not asked for again.
        EXPECT_EQ(PlatformBridge2::GetChannelConfig(c.key, "d"), c.value) << c.what;
        EXPECT_EQ(host->CallCount("doGetChannelConfig"), 1u) << c.what;
    }
}

TEST_F(PlatformBridge2Test, EventsAndMessagesReachTheActivity) {
    host->Respond("addCustomEvent", eng::HostResult::Ok());
    host->Respond("sendMessage", eng::HostResult::Ok());
    PlatformBridge2::SetEvent("baseStart");
    PlatformBridge2::SetEvent("apkUpdate", "stage", 3);
    // Extra arguments are taken as name and value pairs, with numbers turned into text. The third
    // one here has no partner, so only "a" and "1" are sent.
    PlatformBridge2::SetEvent("odd", "a", 1, "dropped");
    PlatformBridge2::SendPlatformMessage(R"({"k":1})");
    const auto& calls = host->Calls();
    // An assertion, because the indexed reads below would run past the end of a shorter list.
    ASSERT_EQ(calls.size(), 4u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.className, AppUtil::ActivityClassName);
    }
    EXPECT_EQ(calls[0].method, "addCustomEvent");
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), "baseStart");
    // An event without details still passes a second argument, an empty list.
    EXPECT_TRUE(std::get<std::vector<std::string>>(calls[0].args[1]).empty());
    EXPECT_EQ(std::get<std::vector<std::string>>(calls[1].args[1]), (std::vector<std::string>{"stage", "3"}));
    EXPECT_EQ(std::get<std::vector<std::string>>(calls[2].args[1]), (std::vector<std::string>{"a", "1"}));
    EXPECT_EQ(calls[3].method, "sendMessage");
    EXPECT_EQ(std::get<std::string>(calls[3].args[0]), R"({"k":1})");

    // A host that refuses analytics stops no start-up step: one warning per event name.
    host->Respond("addCustomEvent", eng::HostResult::Fail("broken"));
    eng::test::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(PlatformBridge2::SetEvent("x"));
        EXPECT_NO_THROW(PlatformBridge2::SetEvent("y", "stage", i));
    }
    // Three events from the first part plus two names in three rounds make 9. Only the repeated
    // warning is held back; the host is still called each time.
    EXPECT_EQ(host->CallCount("addCustomEvent"), 9u);
    for (const char* name : {"x", "y"}) {
        size_t warnings = 0;
        for (const auto& [type, line] : log.Messages()) {
            // The comparison adds 1 for each matching line, so the sum is the number of warnings
            // for that name.
            warnings += type == eng::LogType::Warning &&
                        line.find(std::string("analytics event ") + name + " not reported") != std::string::npos;
        }
        EXPECT_EQ(warnings, 1u) << name;
    }
}

TEST_F(PlatformBridge2Test, TheDeviceIdIsAskedOnceAndNeverLogged) {
    host->Respond("getImei", eng::HostResult::Ok(std::string("IMEI-SECRET-42")));
    // The capture starts before the first request, the one that reaches the host and could log the
    // answer.
    eng::test::LogCapture log;
    EXPECT_EQ(PlatformBridge2::Instance()->GetDeviceID(), "IMEI-SECRET-42");
    EXPECT_EQ(PlatformBridge2::Instance()->GetDeviceID(), "IMEI-SECRET-42");
    EXPECT_EQ(host->CallCount("getImei"), 1u);
    // Finding this line proves that the capture works, which gives the missing id in the next
    // check its meaning.
    EXPECT_TRUE(log.Contains("getDeviceId..."));
    EXPECT_FALSE(log.Contains("IMEI-SECRET-42"));
}

TEST_F(PlatformBridge2Test, TheWebDeviceIdIsMadeOnceFromTheAlphabetAndKept) {
    PlatformBridge2* bridge = PlatformBridge2::Instance();
    const std::string id = bridge->_GetWebDeviceId();
    ASSERT_EQ(id.size(), 32u);
    for (char ch : id) {
        EXPECT_NE(PlatformBridge2::WebDeviceIdAlphabet.find(ch), std::string_view::npos) << ch;
    }
    EXPECT_EQ(bridge->_GetWebDeviceId(), id);
    EXPECT_EQ(eng::LocalSettings::Get().GetString(PlatformBridge2::WebDeviceIdKey), id);
    h.Restart();  // saved at once: a new run reads it back
    // The bridge is fetched anew, because the pointer taken before the restart belongs to the
    // previous run.
    EXPECT_EQ(PlatformBridge2::Instance()->_GetWebDeviceId(), id);

    // Uniform over the whole alphabet: a few thousand draws reach every character.
    const std::string many = PlatformBridge2::_RandomWebDeviceId(4000);
    // With 62 characters, 4000 draws give each about 64 hits on average, so a missing one points
    // to a character that cannot be drawn and not to bad luck.
    EXPECT_EQ(std::set<char>(many.begin(), many.end()).size(), 62u);
    // Two ids of 32 characters could match by chance only once in 62 to the power of 32, so equal
    // results would mean the generator starts from the same state on each call.
    EXPECT_NE(PlatformBridge2::_RandomWebDeviceId(32), PlatformBridge2::_RandomWebDeviceId(32));
}

}  // namespace
}  // namespace wendle::test
