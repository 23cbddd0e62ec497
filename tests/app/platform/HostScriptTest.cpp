// Reading a stand-in host's script and scripting the engine's fake host with it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/platform/HostScript.h"

namespace wendle::test {
namespace {

TEST(HostScriptTest, AScriptGivesEachMethodItsAnswerAndFollowUps) {
    // One script with every kind of answer: bool, int, fail, none and text. A "then" list hangs
    // follow-ups on a method, while the outer "callbacks" list belongs to no method.
    auto script = HostScript::Parse(R"({"answers": {"doExit": {"bool": true}, "n": {"int": 4},
        "getImei": {"fail": "no phone"}, "doLogin": {"none": true,
        "then": [{"callback": "OnLogin", "arg": "{}", "frames": 2}, {"callback": "OnXHToken"}]},
        "getCountryCode": {"text": "FR"}}, "callbacks": [{"callback": "OnFXToken", "arg": "f", "frames": 5}]})");
    ASSERT_TRUE(script) << script.error();
    eng::FakeHost host;
    std::vector<std::pair<std::string, int>> sent;
    // The script does not deliver follow-ups itself; it hands them to this function, which here
    // only notes the name and the frame delay.
    script->ApplyTo(host, [&](const HostScript::Callback& cb) { sent.emplace_back(cb.name, cb.frames); });
    EXPECT_TRUE(host.CallStatic("a", "doExit", {}).Bool());
    EXPECT_EQ(host.CallStatic("a", "n", {}).Int(), 4);
    eng::HostResult imei = host.CallStatic("a", "getImei", {});
    EXPECT_FALSE(imei.ok);
    EXPECT_EQ(imei.error, "no phone");
    EXPECT_EQ(host.CallStatic("a", "getCountryCode", {}).Text(), "FR");
    EXPECT_TRUE(sent.empty()) << "follow-ups go out only when their method is called";
    EXPECT_TRUE(host.CallStatic("a", "doLogin", {}).ok);
    // Follow-ups keep the order of the script, and one without "frames" gets 1, as OnXHToken does.
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, int>>{{"OnLogin", 2}, {"OnXHToken", 1}}));
    // The outer callbacks are only kept in the script: applying it to the host sent none of them,
    // so running them is left to the caller.
    ASSERT_EQ(script->callbacks.size(), 1u);
    EXPECT_EQ(script->callbacks[0].arg, "f");
    EXPECT_EQ(script->callbacks[0].frames, 5);
}

TEST(HostScriptTest, ALaterScriptWinsOverTheDefaults) {
    HostScript s = HostScript::Defaults("tov");
    auto mine = HostScript::Parse(R"({"answers": {"doExit": {"bool": true}}})");
    ASSERT_TRUE(mine);
    // Order counts: the appended answers come after the defaults and replace them method by
    // method. Only doExit is given here, so the default channel and configuration below still
    // answer.
    s.Append(*mine);
    eng::FakeHost host;
    int follow = 0;
    s.ApplyTo(host, [&](const HostScript::Callback&) { ++follow; });
    EXPECT_EQ(host.CallStatic("a", "doGetDownloadChannelId", {}).Text(), "tov");
    EXPECT_EQ(host.CallStatic("a", "doGetChannelConfig", {}).Text(), R"({"login":"0"})");
    EXPECT_TRUE(host.CallStatic("a", "doExit", {}).Bool());
    (void)host.CallStatic("a", "doPay", {});
    // The calls before doPay brought no follow-up, so the single one counted comes from the
    // default answer to doPay.
    EXPECT_EQ(follow, 1) << "doPay is answered by OnPay";
}

TEST(HostScriptTest, MalformedScriptsAreRefusedWithAReason) {
    // Each text breaks one rule: the root and "answers" must be objects, unknown keys are refused,
    // an answer needs exactly one kind with the right type, "then" must be a list, and a callback
    // needs a name, a text argument and frames that are neither 0 nor 36001.
    for (const char* text : {"", "[1]", "{\"answers\": []}", "{\"other\": 1}", R"({"answers": {"m": {}}})",
                             R"({"answers": {"m": {"text": 1}}})", R"({"answers": {"m": {"text": "a", "bool": true}}})",
                             R"({"answers": {"m": {"none": true, "then": {}}}})", R"({"callbacks": [{"arg": "a"}]})",
                             R"({"callbacks": [{"callback": "A", "frames": 0}]})",
                             R"({"callbacks": [{"callback": "A", "frames": 36001}]})",
                             R"({"callbacks": [{"callback": "A", "arg": 3}]})"}) {
        // Puts the script's text into each failure message, since all the cases share the same
        // checks.
        SCOPED_TRACE(text);
        auto s = HostScript::Parse(text);
        ASSERT_FALSE(s);
        EXPECT_FALSE(s.error().empty());
    }
}

}  // namespace
}  // namespace wendle::test
