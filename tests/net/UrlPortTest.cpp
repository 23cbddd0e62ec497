// Server addresses and the address helpers.
#include <gtest/gtest.h>

#include "engine/net/HostNames.h"
#include "net/NetworkUtil.h"
#include "net/UrlPort.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

TEST(UrlPortTest, TextFormValidityAndEquality) {
    // This form compiles only while the conversion from std::string is implicit. The whole text
    // becomes the Url and the 9001 inside it is not split off, so Port stays 0 and ToString adds
    // ":0" at the end.
    const UrlPort fromText = std::string("ws://10.0.0.5:9001/");
    EXPECT_EQ(fromText.Port, 0);
    EXPECT_EQ(fromText.ToString(), "ws://10.0.0.5:9001/:0");
    EXPECT_FALSE(fromText.IsValid());  // an address from a text carries no port

    // Validity needs both a non-empty host and a non-zero port; the second and third rows each
    // break just one of the two.
    struct Case {
        UrlPort addr;
        bool valid;
    };
    for (const Case& c : {Case{UrlPort("host", 80), true}, Case{UrlPort("", 80), false},
                          Case{UrlPort("host", 0), false}, Case{UrlPort::Empty, false}}) {
        EXPECT_EQ(c.addr.IsValid(), c.valid) << c.addr.ToString();
    }
    EXPECT_EQ(UrlPort("a", 1), UrlPort("a", 1));
    EXPECT_NE(UrlPort("a", 1), UrlPort("a", 2));
    EXPECT_NE(UrlPort("a", 1), UrlPort("b", 1));
    EXPECT_EQ(UrlPort::Empty, UrlPort());
    EXPECT_EQ(fromText.IpV6Address(), fromText.Url);
}

TEST(NetworkUtilTest, IsIPAdressLooksForADottedQuadBetweenWordBoundaries) {
    struct Case {
        const char* text;
        bool ip;
    };
    for (const Case& c : {Case{"192.168.1.1", true}, Case{"ws://10.0.0.5:9001/", true}, Case{"999.999.999.999", true},
                          Case{"1.2.3", false}, Case{"a1.2.3.4", false}, Case{"1234.1.1.1", false},
                          Case{"1.2.3.4567", false}, Case{"game.example.com", false}, Case{"", false}}) {
        EXPECT_EQ(NetworkUtil::IsIPAdress(c.text), c.ip) << c.text;
    }
}

TEST(NetworkUtilTest, AddressHelpers) {
    EXPECT_EQ(NetworkUtil::GetIpV6("host"), "host");
    EXPECT_EQ(NetworkUtil::FinalUrl("ws://host:1/"), "ws://host:1/");
    EXPECT_FALSE(NetworkUtil::GetIPV6Adress("").has_value());
    // Without IPv6 on the host even a numeric address gives no value, so the checks below would
    // fail there.
    if (!eng::OsSupportsIPv6()) {
        EXPECT_FALSE(NetworkUtil::GetIPV6Adress("127.0.0.1").has_value());
        return;
    }
    // Numeric names resolve to themselves without asking a name server.
    EXPECT_EQ(NetworkUtil::GetIPV6Adress("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(NetworkUtil::GetIPV6Adress("::1"), "::1");
}

TEST(HostNamesTest, ResolvingANameThatCannotExistGivesTheResolversReason) {
    // A name with an empty label is refused by the resolver itself, without a query.
    std::string why;
    EXPECT_FALSE(eng::ResolveHostAddresses("bad..name", &why).has_value());
    EXPECT_FALSE(why.empty());
    auto local = eng::ResolveHostAddresses("127.0.0.1");
    ASSERT_TRUE(local.has_value());
    // Exactly one entry is expected; the same address listed twice would fail.
    EXPECT_EQ(*local, std::vector<std::string>{"127.0.0.1"});
}

}  // namespace
}  // namespace wendle::test
