// The program's before-login address taken from the game server's address.
#include <string>

#include <gtest/gtest.h>

#include "LoginTranscript.h"

namespace wendle::app {
namespace {

// The scheme is mapped, ws to http and wss to https, while host and port carry over and the path
// is replaced: "/x" in the second case is gone from the result. A missing port stays missing, and
// an IPv6 host keeps its brackets. Any other input here, even a plain http address, gives an empty
// string.
TEST(LoginTranscript, TheBeforeLoginAddressIsTheGameServersHostAndPort) {
    struct Case {
        const char* server;
        const char* address;
    };
    for (const Case& c : {Case{"ws://127.0.0.1:9001/", "http://127.0.0.1:9001/api/getBeforeLoginData"},
                          Case{"wss://game.example:8443/x", "https://game.example:8443/api/getBeforeLoginData"},
                          Case{"ws://h/", "http://h/api/getBeforeLoginData"},
                          Case{"ws://[::1]:5/", "http://[::1]:5/api/getBeforeLoginData"}, Case{"http://h:1/", ""},
                          Case{"not an address", ""}}) {
        SCOPED_TRACE(c.server);
        EXPECT_EQ(BeforeLoginAddressOf(c.server), c.address);
    }
}

TEST(LoginTranscript, TheHostsLoginContentIsThatOfItsLastDoLoginAnswer) {
    struct Case {
        const char* script;
        const char* content;
    };
    // The answer's "arg" is JSON text inside a JSON string, so it is read separately from the
    // script. That is why "not json" still passes the parse check below and only then yields empty
    // content.
    for (const Case& c : {
             Case{"{}", R"({"uid":"headless"})"},
             Case{R"({"answers": {"doLogin": {"none": true, "then": [{"callback": "OnLogin",
                  "arg": "{\"msg\":\"success\",\"content\":\"abc\"}"}]}}})",
                  "abc"},
             Case{R"({"answers": {"doLogin": {"none": true, "then": [{"callback": "OnLogin",
                  "arg": "{\"msg\":\"failed\",\"content\":\"abc\"}"}]}}})",
                  ""},
             Case{R"({"answers": {"doLogin": {"none": true, "then": [{"callback": "OnLogin", "arg": "not json"}]}}})",
                  ""},
         }) {
        SCOPED_TRACE(c.script);
        auto script = HostScript::Parse(c.script);
        // Ends the test on a failed parse, before the script is dereferenced.
        ASSERT_TRUE(script) << script.error();
        EXPECT_EQ(HostLoginContent("google", *script), c.content);
    }
}

}  // namespace
}  // namespace wendle::app
