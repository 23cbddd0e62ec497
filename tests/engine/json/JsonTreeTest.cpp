// The mutable JSON tree: parse keeps member order, edits, writing, failures, conversions.
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "engine/json/JsonTreeConvert.h"
#include "support/EngineHarness.h"

namespace {

using eng::json::FromJsonText;
using eng::json::JsonTree;
using eng::json::ToJsonText;

TEST(JsonTreeTest, ParseKeepsOrderAndWritesBackTheSameText) {
    const std::string text = R"({"z":1,"a":[true,null,-5,18446744073709551615,1.5,"s\"q"],"m":{"y":{},"b":[]}})";
    auto tree = JsonTree::Parse(text);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->ToString(), text);
    EXPECT_STREQ(tree->Root().MemberBegin()->name.GetString(), "z");
    EXPECT_EQ(tree->Root()["a"][3].GetUint64(), 18446744073709551615ull);
}

TEST(JsonTreeTest, EditsAndCopies) {
    auto tree = JsonTree::Parse(R"({"hp":10})");
    ASSERT_TRUE(tree);
    tree->Root()["hp"].SetInt(11);
    tree->Root().AddMember("name", JsonTree::Value("Ann", tree->GetAllocator()), tree->GetAllocator());
    JsonTree copy = *tree;
    tree->Root()["hp"].SetInt(0);
    EXPECT_EQ(copy.ToString(), R"({"hp":11,"name":"Ann"})");
    EXPECT_EQ(tree->ToString(), R"({"hp":0,"name":"Ann"})");
}

TEST(JsonTreeTest, MalformedTextIsRefusedWithAReason) {
    for (const char* bad : {"", "{", R"({"a":})", "[1,2", "nul", "{\"a\":1}x"}) {
        auto tree = JsonTree::Parse(bad);
        EXPECT_FALSE(tree) << bad;
        EXPECT_FALSE(tree.error().empty()) << bad;
    }
    std::string deep(5000, '[');
    EXPECT_FALSE(JsonTree::Parse(deep + std::string(5000, ']'))) << "nesting is bounded";
}

TEST(JsonTreeTest, NonFiniteNumberFailsTheWriteInsteadOfWritingHalf) {
    eng::test::LogCapture logs;
    JsonTree tree;
    tree.Root().SetArray();
    tree.Root().PushBack(JsonTree::Value(1), tree.GetAllocator());
    tree.Root().PushBack(JsonTree::Value(std::nan("")), tree.GetAllocator());
    std::string out = "x";
    EXPECT_FALSE(JsonTree::TryWrite(tree.Root(), out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(tree.ToString(), "");
    EXPECT_TRUE(logs.Contains("not finite"));
}

struct Hero {
    int level = 1;
    std::string name;
    std::vector<int> skills;
    std::optional<double> bonus;
    void WriteJson(JsonTree::Value& out, JsonTree::Allocator& a) const {
        out.SetObject();
        eng::json::WriteField(out, "level", level, a);
        eng::json::WriteField(out, "name", name, a);
        eng::json::WriteField(out, "skills", skills, a);
        eng::json::WriteField(out, "bonus", bonus, a);
    }
    void ReadJson(const JsonTree::Value& in) {
        eng::json::ReadField(in, "level", level);
        eng::json::ReadField(in, "name", name);
        eng::json::ReadField(in, "skills", skills);
        eng::json::ReadField(in, "bonus", bonus);
    }
};

TEST(JsonTreeConvertTest, ValuesRoundTripAndWrongShapesAreRefused) {
    Hero h{5, "Bo", {1, 2}, 0.5};
    const std::string text = ToJsonText(h);
    EXPECT_EQ(text, R"({"level":5,"name":"Bo","skills":[1,2],"bonus":0.5})");
    Hero back;
    ASSERT_TRUE(FromJsonText(text, back));
    EXPECT_EQ(back.level, 5);
    EXPECT_EQ(back.skills, (std::vector<int>{1, 2}));
    EXPECT_EQ(back.bonus, 0.5);

    Hero partial;
    partial.name = "keep";
    ASSERT_TRUE(FromJsonText(R"({"level":"high","skills":[1,"x"]})", partial));
    EXPECT_EQ(partial.level, 1) << "a member of the wrong shape is left alone";
    EXPECT_TRUE(partial.skills.empty());
    EXPECT_EQ(partial.name, "keep") << "absent members keep their values";

    struct Case {
        const char* text;
        bool fits;
    };
    for (const Case& c :
         {Case{"127", true}, Case{"128", false}, Case{"-129", false}, Case{"1.5", false}, Case{"\"1\"", false}}) {
        int8_t v = 0;
        EXPECT_EQ(FromJsonText(c.text, v), c.fits) << c.text;
    }
    std::map<std::string, int> m;
    ASSERT_TRUE(FromJsonText(R"({"b":2,"a":1})", m));
    EXPECT_EQ(m.at("b"), 2);
    EXPECT_EQ(ToJsonText(m), R"({"a":1,"b":2})");
}

TEST(JsonTreeConvertTest, FloatsBeyondTheirRangeNarrowToAnInfinityOfTheirSign) {
    auto tree = JsonTree::Parse(R"({"speed":1e300,"drag":-1e300,"steps":[1e300,2.5]})");
    ASSERT_TRUE(tree);
    float speed = 0;
    float drag = 0;
    std::vector<float> steps;
    ASSERT_TRUE(eng::json::ReadField(tree->Root(), "speed", speed));
    ASSERT_TRUE(eng::json::ReadField(tree->Root(), "drag", drag));
    ASSERT_TRUE(eng::json::ReadField(tree->Root(), "steps", steps));
    EXPECT_EQ(speed, std::numeric_limits<float>::infinity());
    EXPECT_EQ(drag, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(steps, (std::vector<float>{std::numeric_limits<float>::infinity(), 2.5f}));
    double wide = 0;
    ASSERT_TRUE(FromJsonText("1e300", wide));
    EXPECT_EQ(wide, 1e300) << "a double keeps what a float cannot hold";
}

}  // namespace
