// The member value of any JSON form: parse, null, text and equality.
#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "engine/json/JsonValue.h"

namespace {

using eng::json::JsonTree;
using eng::json::JsonValue;

TEST(JsonValueTest, ParseKeepsTheValueAndNullIsTheNullValue) {
    struct Case {
        const char* text;
        bool null;
        const char* written;
    };
    const Case cases[] = {
        {"null", true, "null"},
        {" 5 ", false, "5"},
        {R"({"z":1,"a":[null,"s"]})", false, R"({"z":1,"a":[null,"s"]})"},
        {"[]", false, "[]"},
    };
    for (const Case& c : cases) {
        auto v = JsonValue::Parse(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->IsNull(), c.null) << c.text;
        EXPECT_EQ(v->Tree() == nullptr, c.null) << c.text;
        EXPECT_EQ(v->ToString(), c.written) << c.text;
    }
    EXPECT_TRUE(JsonValue().IsNull());
    EXPECT_EQ(JsonValue().ToString(), "null");
    EXPECT_FALSE(JsonValue::Parse("{\"a\":")) << "malformed text fails";
}

TEST(JsonValueTest, EqualValuesHoldTheSameJsonInTheSameOrder) {
    auto a = JsonValue::Parse(R"({"a":1,"b":2})");
    auto same = JsonValue::Parse(R"({ "a": 1, "b": 2 })");
    auto reordered = JsonValue::Parse(R"({"b":2,"a":1})");
    ASSERT_TRUE(a && same && reordered);
    EXPECT_EQ(*a, *same);
    EXPECT_FALSE(*a == *reordered);
    EXPECT_FALSE(*a == JsonValue());
    EXPECT_EQ(JsonValue(), JsonValue(JsonTree())) << "a tree whose root is null is the null value";
}

}  // namespace
