// Document view: typed reads of each form, member look-up and walk in document order, refusals, and
// documents that outlive their text and each other.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/json/JsonDom.h"

namespace {

using eng::json::JsonDom;
using eng::json::JsonDomValue;

TEST(JsonDomTest, EachFormReadsOnlyAsItself) {
    auto doc = JsonDom::Parse(R"({"i":-12,"big":18446744073709551615,"d":1.5,"b":true,"t":"a\"b","n":null,
        "o":{"k":1},"a":[1]})");
    ASSERT_TRUE(doc) << doc.error();
    const JsonDomValue root = doc->Root();
    ASSERT_TRUE(root.IsObject());
    EXPECT_EQ(root.Member("i").Int64(), -12);
    EXPECT_EQ(root.Member("big").Int64(), std::nullopt);  // beyond 64 signed bits
    EXPECT_EQ(root.Member("d").Int64(), std::nullopt);    // a fraction is no integer
    EXPECT_EQ(root.Member("b").Bool(), true);
    EXPECT_EQ(root.Member("i").Bool(), std::nullopt);
    EXPECT_EQ(root.Member("t").Text(), "a\"b");
    EXPECT_EQ(root.Member("n").Text(), std::nullopt);
    EXPECT_TRUE(root.Member("o").IsObject());
    EXPECT_TRUE(root.Member("a").IsArray());
    EXPECT_EQ(root.Member("o").MemberCount(), 1u);
    EXPECT_EQ(root.Member("a").MemberCount(), 0u);

    const JsonDomValue missing = root.Member("nope");
    EXPECT_FALSE(missing.Exists());
    EXPECT_FALSE(missing.IsObject());
    EXPECT_EQ(missing.Int64(), std::nullopt);
    EXPECT_FALSE(missing.Member("k").Exists());
    EXPECT_FALSE(root.Member("i").Member("k").Exists());  // members only of objects

    // The inner-loop form reads exactly what Int64 reads, and leaves its target alone otherwise.
    for (const char* name : {"i", "big", "d", "b", "t", "n", "o", "a", "nope"}) {
        SCOPED_TRACE(name);
        int64_t v = 77;
        const bool read = root.Member(name).ReadInt64(v);
        EXPECT_EQ(read, root.Member(name).Int64().has_value());
        EXPECT_EQ(v, root.Member(name).Int64().value_or(77));
    }
}

TEST(JsonDomTest, MembersWalkInDocumentOrderAndTheFirstOfARepeatedNameIsFound) {
    auto doc = JsonDom::Parse(R"({"z":1,"a":2,"z":3})");
    ASSERT_TRUE(doc);
    std::vector<std::pair<std::string, int64_t>> seen;
    EXPECT_TRUE(doc->Root().ForEachMember([&](std::string_view name, const JsonDomValue& v) {
        seen.emplace_back(std::string(name), v.Int64().value_or(-1));
        return true;
    }));
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int64_t>>{{"z", 1}, {"a", 2}, {"z", 3}}));
    EXPECT_EQ(doc->Root().Member("z").Int64(), 1);

    int visits = 0;
    EXPECT_FALSE(doc->Root().ForEachMember([&](std::string_view, const JsonDomValue&) { return ++visits < 2; }));
    EXPECT_EQ(visits, 2);  // stopped when asked
    EXPECT_FALSE(doc->Root().Member("a").ForEachMember([](std::string_view, const JsonDomValue&) { return true; }));
}

TEST(JsonDomTest, WalksNestAndStepOverWholeValues) {
    auto doc = JsonDom::Parse(R"({"o":{"x":{"y":1},"w":[2,{"v":3}]},"e":{},"a":[1,[2]],"k":5})");
    ASSERT_TRUE(doc);
    std::vector<std::string> seen;
    EXPECT_TRUE(doc->Root().ForEachMember([&](std::string_view name, const JsonDomValue& v) {
        seen.emplace_back(name);
        // A walk inside a walk: the outer one goes on after the inner one's last member.
        return !v.IsObject() || v.ForEachMember([&](std::string_view inner, const JsonDomValue&) {
            seen.push_back(std::string(name) + "." + std::string(inner));
            return true;
        });
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"o", "o.x", "o.w", "e", "a", "k"}));
    int visits = 0;
    EXPECT_TRUE(doc->Root().Member("e").ForEachMember([&](std::string_view, const JsonDomValue&) { return ++visits; }));
    EXPECT_EQ(visits, 0) << "an empty object walks without a visit";
}

TEST(JsonDomTest, MalformedTextIsRefusedWithAReason) {
    for (const char* text : {"", "{", R"({"a":})", "[1,]", "nul"}) {
        auto doc = JsonDom::Parse(text);
        EXPECT_FALSE(doc) << text;
        if (!doc) {
            EXPECT_FALSE(doc.error().empty());
        }
    }
    EXPECT_FALSE(JsonDom().Root().Exists());
}

// Each document keeps its own parse: a second one read while the first lives (or after it went) does
// not change what the first shows, and texts do not point into the caller's buffer.
TEST(JsonDomTest, DocumentsStandOnTheirOwn) {
    std::string text = R"({"name":"first"})";
    auto first = JsonDom::Parse(text);
    ASSERT_TRUE(first);
    text.assign(text.size(), 'x');
    auto second = JsonDom::Parse(R"({"name":"second"})");
    ASSERT_TRUE(second);
    EXPECT_EQ(first->Root().Member("name").Text(), "first");
    EXPECT_EQ(second->Root().Member("name").Text(), "second");
    JsonDom moved = std::move(*first);
    EXPECT_EQ(moved.Root().Member("name").Text(), "first");
    second = eng::Fail(std::string("gone"));  // its parser goes back to the spare slot
    auto third = JsonDom::Parse(R"({"name":"third"})");
    ASSERT_TRUE(third);
    EXPECT_EQ(moved.Root().Member("name").Text(), "first");
    EXPECT_EQ(third->Root().Member("name").Text(), "third");
}

}  // namespace
