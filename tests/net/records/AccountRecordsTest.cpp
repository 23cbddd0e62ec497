// The account, server, notice and payment records: their readers and the members they map.
#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/records/AccountRecords.gen.h"

namespace wendle::test {
namespace {

using eng::json::FromJson;
using eng::json::ToJson;

// Account, server, notice and product records are parsed from short JSON texts, and their reader
// methods are checked against the settings inside. A notice keeps its settings as strings in
// extraData; its readers turn them into numbers or flags and store the result in the underscore
// members, so the first call fixes the answer. Other checks cover constructor values that outlast
// a missing member and ids too large for a double.
TEST(AccountRecordsTest, NoticeSettingsGiveOrderTopClassifyAndBanner) {
    struct Case {
        const char* extra;  // the "extraData" member
        // A top notice gets 1000000 added: order 5 becomes 1000005. Missing, unreadable and
        // negative orders count as 0. The sum 2147483000 + 1000000 = 2148483000 passes the 32-bit
        // limit and comes out 4294967296 lower, as -2146484296.
        int32_t order;
        // Only "1" makes a notice top; "7" does not and adds nothing to the order.
        bool top;
        // Missing and negative settings give 1, but text that is no number, such as "x", gives 0.
        int32_t classify;
        const char* img;
    } cases[] = {
        {R"({"order":"5","isTop":"1"})", 1000005, true, 1, ""},
        {R"({"order":"5","isTop":"0"})", 5, false, 1, ""},
        {R"({"isTop":"1"})", 1000000, true, 1, ""},
        {R"({})", 0, false, 1, ""},
        {R"({"order":"abc","classify":"x"})", 0, false, 0, ""},
        {R"({"order":"-4","classify":"-2","isTop":"7"})", 0, false, 1, ""},
        {R"({"classify":"3","img":"http://a/b.png"})", 0, false, 3, "http://a/b.png"},
        {R"({"order":"2147483000","isTop":"1"})", -2146484296, true, 1, ""},  // wraps as 32 bits
        {"null", 0, false, 1, ""},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh notice, because the readers would otherwise answer from the
        // values kept for the previous one.
        CJsonAnnounce notice;
        ASSERT_TRUE(FromJson(std::string(R"({"id":1,"extraData":)") + c.extra + "}", notice)) << c.extra;
        EXPECT_EQ(notice.OrderValue(), c.order) << c.extra;
        EXPECT_EQ(notice.IsTop(), c.top) << c.extra;
        EXPECT_EQ(notice.Classify(), c.classify) << c.extra;
        EXPECT_EQ(notice.TopImageUrl(), c.img) << c.extra;
    }
}

TEST(AccountRecordsTest, NoticeReadersKeepWhatTheyFoundAndClientCachesStayOutOfTheJson) {
    CJsonAnnounce notice;
    // -1 marks a value that has not been worked out yet.
    EXPECT_EQ(notice._orderValue, -1);
    EXPECT_EQ(notice._ClassifyValue, -1);
    EXPECT_EQ(notice._topValue, -1);
    EXPECT_EQ(notice._topImageUrl, "");
    ASSERT_TRUE(FromJson(R"({"extraData":{"order":"5","classify":"2","img":"a"},"_orderValue":9})", notice));
    EXPECT_EQ(notice._orderValue, -1) << "a client-side cache is never read";
    EXPECT_EQ(notice.OrderValue(), 5);
    EXPECT_EQ(notice.Classify(), 2);
    EXPECT_EQ(notice.TopImageUrl(), "a");
    (*notice.extraData)["order"] = "6";
    (*notice.extraData)["classify"] = "4";
    (*notice.extraData)["img"] = "b";
    // Changes to extraData after the first read go unnoticed, so the settings must be complete
    // before any reader is called.
    EXPECT_EQ(notice.OrderValue(), 5) << "kept";
    EXPECT_EQ(notice.Classify(), 2) << "kept";
    EXPECT_EQ(notice.TopImageUrl(), "a") << "kept";
    const std::string json = ToJson(notice);
    EXPECT_EQ(json.find("_orderValue"), std::string::npos) << json;
    EXPECT_EQ(json.find("_topImageUrl"), std::string::npos) << json;
    // IsDisplayed is written even when false, unlike the caches.
    EXPECT_NE(json.find(R"("IsDisplayed":false)"), std::string::npos) << json;
}

TEST(AccountRecordsTest, ServersProductsAndTheBeforeLoginData) {
    CJsonServer server;
    server.code = "s1";
    server.name = "Alpha";
    EXPECT_EQ(server.ServerCodeName(), "s1.Alpha");

    struct Case {
        const char* json;
        const char* icon;
    } cases[] = {
        {R"({"product_id":3})", "none"},
        {R"({"extraData":null})", "none"},
        {R"({"extraData":{"other":"x"}})", "none"},
        {R"({"extraData":{"icon":"gem_1"}})", "gem_1"},
    };
    for (const auto& c : cases) {
        CJsonChargeItem item;
        ASSERT_TRUE(FromJson(c.json, item)) << c.json;
        // The fallback is returned alike for a missing extraData, a null one and one without the
        // key.
        EXPECT_EQ(item.GetExtraStr("icon", "none"), c.icon) << c.json;
    }
    CJsonChargeItem item;
    ASSERT_TRUE(FromJson(R"({"awards":[{"type":61,"number":60}],"quota_rule":[1,2]})", item));
    ASSERT_EQ(item.awards.size(), 1u);
    EXPECT_EQ(item.awards[0].Credit(), 60);

    const CJsonBeforeLoginData fresh;
    EXPECT_EQ(fresh.enableRecharge, 1);
    EXPECT_EQ(fresh.resource, "");
    EXPECT_NE(ToJson(fresh).find(R"("resource":"")"), std::string::npos) << "a constructor value is written as text";
    CJsonBeforeLogin reply;
    ASSERT_TRUE(FromJson(R"({"code":0,"data":{"version":"1.0","servers":[{"name":"g","url":"ws://h"}],
        "announce":[{"id":4,"channel":["c"]}]}})",
                         reply));
    ASSERT_TRUE(reply.data);
    EXPECT_EQ(reply.data->enableRecharge, 1) << "absent: the constructor value stays";
    ASSERT_EQ(reply.data->servers.size(), 1u);
    EXPECT_EQ(reply.data->servers[0]->url, "ws://h");
    ASSERT_EQ(reply.data->announce.size(), 1u);
    // This notice came without extraData, and its class is still the default 1.
    EXPECT_EQ(reply.data->announce[0]->Classify(), 1);

    CJsonAccount account;
    ASSERT_TRUE(
        FromJson(R"({"player_id":9007199254740993,"played_servers":{"3":{"name":"p","block_expire":5}}})", account));
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a reader going through one would
    // give an id ending in 992.
    EXPECT_EQ(account.player_id, 9007199254740993LL);
    // JSON keys are text, so "3" must have been turned into the number 3 for this lookup to
    // succeed.
    ASSERT_TRUE(account.played_servers.Find(3));
    EXPECT_EQ((*account.played_servers.Find(3))->block_expire, 5);
}

}  // namespace
}  // namespace wendle::test
