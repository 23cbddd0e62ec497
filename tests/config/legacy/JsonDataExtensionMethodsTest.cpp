// JSON text and tree nodes into value trees: the kinds per value, null members, non-containers, rejected text.
#include <gtest/gtest.h>

#include "config/legacy/JsonDataExtensionMethods.h"

namespace wendle::test {
namespace {

// Turns JSON text into value trees and checks the kind and text of each node. Scalars are tested
// as members of an object, because a scalar at the top level gives no tree. The later tests cover
// nesting and order, then separate valid JSON that is no container, which gives null, from
// malformed text, which throws JsonDataError.
TEST(JsonDataExtensionMethodsTest, ValuesGetTheirKinds) {
    // The kind depends on the value: whole numbers above 0 that fit int32_t become UInteger, 0 and
    // negative ones Integer, and those outside that range LongLong. 2147483647 is the last
    // UInteger and 2147483648 the first LongLong. "1.0" stays a Double.
    struct Case {
        const char* json;
        DATA_TYPE kind;
        const char* text;  // getString of the stored node
    } cases[] = {
        {"1", DATA_TYPE::Type_UInteger, "1"},
        {"2147483647", DATA_TYPE::Type_UInteger, "2147483647"},
        {"0", DATA_TYPE::Type_Integer, "0"},
        {"-2", DATA_TYPE::Type_Integer, "-2"},
        {"-2147483648", DATA_TYPE::Type_Integer, "-2147483648"},
        {"2147483648", DATA_TYPE::TYPE_LongLong, "2147483648"},
        {"-2147483649", DATA_TYPE::TYPE_LongLong, "-2147483649"},
        {"9223372036854775807", DATA_TYPE::TYPE_LongLong, "9223372036854775807"},
        {"1.5", DATA_TYPE::Type_Double, "1.50000"},
        {"1.0", DATA_TYPE::Type_Double, "1.00000"},
        {"true", DATA_TYPE::Type_Boolean, "true"},
        {"false", DATA_TYPE::Type_Boolean, "false"},
        {"\"x\\\"y\"", DATA_TYPE::Type_String, "x\"y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto tree = JsonDataExtensionMethods::ToData(std::string("{\"v\":") + c.json + "}");
        ASSERT_NE(tree, nullptr);
        const Data* v = tree->getItem("v");
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getType(), c.kind);
        EXPECT_EQ(v->getString(), c.text);
    }
}

TEST(JsonDataExtensionMethodsTest, ArraysAndObjectsNestInOrderWithoutNulls) {
    const auto array = JsonDataExtensionMethods::ToData("[1, 0, -2]");
    ASSERT_NE(array, nullptr);
    ASSERT_TRUE(array->isArray());
    ASSERT_EQ(array->count(), 3);
    EXPECT_EQ(array->getItem(0)->getType(), DATA_TYPE::Type_UInteger);
    EXPECT_EQ(array->getItem(1)->getType(), DATA_TYPE::Type_Integer);
    EXPECT_EQ(array->getItem(2)->getType(), DATA_TYPE::Type_Integer);
    EXPECT_EQ(array->getInteger(2), -2);

    // Nulls are dropped from arrays as well as objects, so entries after one move up: "t" goes
    // from index 2 to 1.
    const auto tree = JsonDataExtensionMethods::ToData(R"({"z":1,"gone":null,"a":{"b":[true,null,"t"]},"m":[]})");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getType(), DATA_TYPE::Type_Dictionary);
    EXPECT_FALSE(tree->hasProperty("gone"));
    std::vector<std::string> keys;
    ASSERT_TRUE(tree->getKeys(keys));
    // "z" before "a" shows that keys keep the order of the text and are not sorted.
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(tree->toString(), R"({"z":1,"a":{"b":[true,"t"]},"m":[]})");
}

TEST(JsonDataExtensionMethodsTest, NonContainersGiveNullAndRejectedTextRaises) {
    for (const char* json : {"\"text\"", "12", "-1.5", "true", "null"}) {
        EXPECT_EQ(JsonDataExtensionMethods::ToData(json), nullptr) << json;
    }
    // The last case holds two complete arrays: text left over after the first value is an error
    // too.
    for (const char* json : {"", "{", "[1,]", "{\"a\" 1}", "nul", "[1] [2]"}) {
        EXPECT_THROW((void)JsonDataExtensionMethods::ToData(json), JsonDataError) << json;
    }
}

}  // namespace
}  // namespace wendle::test
