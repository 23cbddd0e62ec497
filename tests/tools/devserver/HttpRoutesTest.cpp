// The local server's answer routes: the built-in bodies, the scenario's replacements and its refusals.
#include <string>

#include <gtest/gtest.h>

#include "devserver/server/HttpRoutes.h"
#include "devserver/server/Scenario.h"
#include "engine/core/Result.h"

namespace wendle::devserver {
namespace {

// Parses the scenario and returns one route's script; any member other than "beforeLogin" selects
// languages. If parsing fails the expectation reports the error and an empty script comes back, so
// the calling test goes on to its comparison.
HttpRouteScript Script(const std::string& member, const std::string& scenarioText) {
    auto scenario = ParseScenario(scenarioText);
    EXPECT_TRUE(scenario.ok()) << (scenario.ok() ? "" : scenario.error());
    if (!scenario) {
        return {};
    }
    return member == "beforeLogin" ? scenario->beforeLogin : scenario->languages;
}

TEST(HttpRoutes, TheBodiesAreTheBuiltInOnesWithTheScenariosPartsApplied) {
    struct Case {
        const char* member;
        const char* scenario;
        const char* body;
    };
    // Bodies are compared as exact text, so member order counts. A member of data that the
    // scenario names keeps its place with the new value (enableRecharge goes from 1 to 0), and a
    // new one such as extra goes at the end. replaceData drops the built-in members in favour of
    // the scenario's, and noData leaves data out altogether.
    for (const Case& c : {
             Case{"beforeLogin", "{}",
                  R"({"code":0,"msg":"ok","data":{"version":"1.0.0","updateType":0,"updateUrl":"","updateSize":0,)"
                  R"("updateMd5":"","resource":"","enableRecharge":1,"cdn":"","servers":[{"name":"Local",)"
                  R"("url":"ws://127.0.0.1:9/"}],"announce":[]}})"},
             Case{"beforeLogin", R"({"beforeLogin":{"data":{"enableRecharge":0,"extra":true}}})",
                  R"({"code":0,"msg":"ok","data":{"version":"1.0.0","updateType":0,"updateUrl":"","updateSize":0,)"
                  R"("updateMd5":"","resource":"","enableRecharge":0,"cdn":"","servers":[{"name":"Local",)"
                  R"("url":"ws://127.0.0.1:9/"}],"announce":[],"extra":true}})"},
             Case{"beforeLogin", R"({"beforeLogin":{"replaceData":true,"data":{"servers":[]}}})",
                  R"({"code":0,"msg":"ok","data":{"servers":[]}})"},
             Case{"beforeLogin", R"({"beforeLogin":{"noData":true}})", R"({"code":0,"msg":"ok"})"},
             Case{"languages", "{}", R"({"code":0,"msg":"ok","data":{"version":"1","data":{}}})"},
             Case{"languages", R"({"languages":{"data":{"version":"3","data":{"k":{"en":"K"}}}}})",
                  R"({"code":0,"msg":"ok","data":{"version":"3","data":{"k":{"en":"K"}}}})"},
         }) {
        SCOPED_TRACE(c.scenario);
        const HttpRouteScript script = Script(c.member, c.scenario);
        // member is a C string; making it a std::string compares the characters and not the
        // pointers. The address passed in is what the built-in server entry shows as its url.
        const std::string body = std::string(c.member) == "beforeLogin" ? BeforeLoginBody(script, "ws://127.0.0.1:9/")
                                                                        : LanguagesBody(script);
        EXPECT_EQ(body, c.body);
    }
}

TEST(HttpRoutes, AWrongRouteMemberIsRefusedByName) {
    struct Case {
        const char* scenario;
        const char* why;
    };
    // The numbers lie just outside their ranges: 99 is below 100 and -1 below 0. Each expected
    // text starts with the dotted path of the member at fault.
    for (const Case& c : {Case{R"({"beforeLogin":[]})", "beforeLogin: must be an object"},
                          Case{R"({"beforeLogin":{"status":99}})", "beforeLogin.status: must be from 100 to 599"},
                          Case{R"({"languages":{"data":[]}})", "languages.data: must be an object"},
                          Case{R"({"languages":{"dorp":true}})", "languages.dorp: unknown member"},
                          Case{R"({"beforeLogin":{"failFirst":-1}})", "beforeLogin.failFirst: must be from 0"}}) {
        SCOPED_TRACE(c.scenario);
        auto scenario = ParseScenario(c.scenario);
        // Must hold before error() is read, since a scenario that parsed has no error to look at.
        ASSERT_FALSE(scenario.ok());
        // Searches for a part of the message, so the text around it, such as the upper bound for
        // failFirst, is left open.
        EXPECT_NE(scenario.error().find(c.why), std::string::npos) << scenario.error();
    }
}

}  // namespace
}  // namespace wendle::devserver
