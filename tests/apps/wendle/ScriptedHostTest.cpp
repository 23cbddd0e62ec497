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
    // The receiver holds frame by reference, so each callback is stamped with the frame that is
    // running when it arrives.
    host->SetReceiver([&](const std::string& name, const std::string&) { got.emplace_back(name, frame); });
    // The two delays have different starting points: the one under "callbacks" counts from Apply,
    // the one under "then" from the doLogin call. Both happen here before frame 1, so OnLogin is
    // due in frame 2 and OnXHToken in frame 3.
    auto script = HostScript::Parse(R"({"answers": {"doLogin": {"none": true,
        "then": [{"callback": "OnLogin", "frames": 2}]}}, "callbacks": [{"callback": "OnXHToken", "frames": 3}]})");
    ASSERT_TRUE(script);
    host->Apply(*script);
    EXPECT_TRUE(host->CallStatic("currentActivity", "doLogin", {}).ok);
    // Frames 4 and 5 run past the last delay, so a callback sent twice would show up as an extra
    // entry.
    for (frame = 1; frame <= 5; ++frame) {
        h.Frame();
    }
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"OnLogin", 2}, {"OnXHToken", 3}}));
}

// The stand-in store tells of the order it was handed when, and only when, the outcome it sends the game is a
// success, as it sends it.
TEST(ScriptedHostTest, TheStoreTellsOfAPaidOrderWithItsSuccessOnlyAndWhenItReachesTheGame) {
    struct Case {
        const char* callback;
        const char* arg;
        bool paid;
    };
    // OnPay is judged by the "msg" in its argument, while OnPaySuccess counts by its name alone,
    // with an empty argument. Text that is not JSON, or a "msg" that is a list holding "success",
    // is no success.
    const Case cases[] = {{"OnPay", R"({"msg":"success"})", true},
                          {"OnPaySuccess", "", true},
                          {"OnPay", R"({"msg":"cancel"})", false},
                          {"OnPay", R"({"msg":"failed"})", false},
                          {"OnPay", "not json", false},
                          {"OnPayCancel", "", false},
                          {"OnPay", R"({"msg":["success"]})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.callback) + " " + c.arg);
        eng::test::EngineHarness h;
        auto host = std::make_shared<ScriptedHost>(h.GetEngine(), false);
        eng::Host::Install(h.GetEngine(), host);
        std::vector<std::string> paid;
        bool received = false;
        // The store's listener has to run before the game's receiver; received is still false at
        // that moment only if that order is kept.
        host->OnStorePaid([&](const std::string& order) {
            EXPECT_FALSE(received) << "told with the outcome, not after it";
            paid.push_back(order);
        });
        host->SetReceiver([&](const std::string&, const std::string&) { received = true; });
        HostScript script;
        // The call itself is answered Ok at once, and the outcome follows 3 frames later. An Ok
        // from doPay therefore does not yet mean that the order is paid.
        script.answers.push_back({"doPay", eng::HostResult::Ok(), {{c.callback, c.arg, 3}}});
        host->Apply(script);
        EXPECT_TRUE(host->CallStatic("currentActivity", "doPay", {std::string(R"({"orderId":"O-1"})")}).ok);
        h.Frame();
        EXPECT_TRUE(paid.empty()) << "not before the store answers";
        // With the frame above this makes five, enough to pass the delay of 3 and to catch a
        // second telling.
        for (int frame = 0; frame < 4; ++frame) {
            h.Frame();
        }
        EXPECT_TRUE(received);
        // The order is handed on exactly as the text doPay was called with, and once.
        EXPECT_EQ(paid, c.paid ? std::vector<std::string>{R"({"orderId":"O-1"})"} : std::vector<std::string>{});
    }
}

// Arguments are shown by their type: integers and flags by value, a string as <text> and a list of
// strings as <texts>. An order or token passed as a string thus stays out of the printed line,
// while the number and places of the arguments can still be read.
TEST(ScriptedHostTest, ACallLineShowsNumbersAndFlagsButNoTexts) {
    EXPECT_EQ(ScriptedHost::Describe("doLogin", {int64_t{0}, false}), "doLogin(0,false)");
    EXPECT_EQ(ScriptedHost::Describe("doPay", {std::string("{\"secret\":1}")}), "doPay(<text>)");
    EXPECT_EQ(ScriptedHost::Describe("addCustomEvent", {std::string("e"), std::vector<std::string>{"a"}}),
              "addCustomEvent(<text>,<texts>)");
    EXPECT_EQ(ScriptedHost::Describe("getImei", {}), "getImei()");
}

}  // namespace
}  // namespace wendle::app
