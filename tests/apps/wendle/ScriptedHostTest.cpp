// The client program's stand-in host: delayed callbacks and the call lines without texts.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScriptedHost.h"
#include "support/EngineHarness.h"

namespace wendle::app {
namespace {

TEST(ScriptedHostTest, ACallbackArrivesTheGivenNumberOfFramesLater) {
    eng::test::EngineHarness h;
    auto host = std::make_shared<ScriptedHost>(h.GetEngine(), false);
    eng::Host::Install(h.GetEngine(), host);
    std::vector<std::pair<std::string, int>> got;
    int frame = 0;
    host->SetReceiver([&](const std::string& name, const std::string&) { got.emplace_back(name, frame); });
    auto script = HostScript::Parse(R"({"answers": {"doLogin": {"none": true,
        "then": [{"callback": "OnLogin", "frames": 2}]}}, "callbacks": [{"callback": "OnXHToken", "frames": 3}]})");
    ASSERT_TRUE(script);
    host->Apply(*script);
    EXPECT_TRUE(host->CallStatic("currentActivity", "doLogin", {}).ok);
    for (frame = 1; frame <= 5; ++frame) {
        h.Frame();
    }
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"OnLogin", 2}, {"OnXHToken", 3}}));
}

TEST(ScriptedHostTest, ACallLineShowsNumbersAndFlagsButNoTexts) {
    EXPECT_EQ(ScriptedHost::Describe("doLogin", {int64_t{0}, false}), "doLogin(0,false)");
    EXPECT_EQ(ScriptedHost::Describe("doPay", {std::string("{\"secret\":1}")}), "doPay(<text>)");
    EXPECT_EQ(ScriptedHost::Describe("addCustomEvent", {std::string("e"), std::vector<std::string>{"a"}}),
              "addCustomEvent(<text>,<texts>)");
    EXPECT_EQ(ScriptedHost::Describe("getImei", {}), "getImei()");
}

}  // namespace
}  // namespace wendle::app
