// One member of a JSON text by text search: names ignoring case, quoted and bare values, ends, the event type.
#include <gtest/gtest.h>

#include "config/legacy/SimpleJsonParser.h"

namespace wendle::test {
namespace {

TEST(SimpleJsonParserTest, ExtractFieldFindsTheFirstMemberIgnoringCase) {
    struct Case {
        const char* json;
        const char* field;
        const char* want;
    } cases[] = {
        {R"({"EventType":5,"x":1})", "eventType", "5"},
        {R"({"eventType":12})", "eventType", "12"},
        {R"({"a": "hello world","a":"second"})", "a", "hello world"},
        {R"({"a":""})", "a", ""},
        {R"({"a":"open)", "a", ""},
        {R"({"a":   -3 ,"b":2})", "a", "-3"},
        {R"({"a":	7})", "a", "7"},
        {R"({"a":true })", "a", "true"},
        {R"({"a":[1,2]})", "a", "[1"},
        {R"({"a":12)", "a", ""},
        {R"({"a":)", "a", ""},
        {R"({"a":   )", "a", ""},
        {R"({"a" : 1})", "a", ""},
        {R"({"ab":1})", "a", ""},
        {R"({"b":1})", "a", ""},
        {"", "a", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SimpleJsonParser::ExtractFieldFromJson(c.json, c.field), c.want) << c.json;
    }
}

TEST(SimpleJsonParserTest, EventTypeReadsASignedIntegerOrMinusOne) {
    struct Case {
        const char* json;
        int32_t want;
    } cases[] = {
        {R"({"eventType":42,"data":{}})", 42},
        {R"({"EVENTTYPE":"-7"})", -7},
        {R"({"eventType":2147483647})", 2147483647},
        {R"({"eventType":-2147483648})", INT32_MIN},
        {R"({"eventType":""})", -1},
        {R"({"data":{"type":3}})", -1},
        {R"({"eventType":)", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SimpleJsonParser::ExtractEventTypeFromJson(c.json), c.want) << c.json;
    }
    for (const char* json : {R"({"eventType":abc})", R"({"eventType":1.5})", R"({"eventType":2147483648})",
                             R"({"eventType":"1 2"})", R"({"eventType":"-"})"}) {
        EXPECT_THROW((void)SimpleJsonParser::ExtractEventTypeFromJson(json), SimpleJsonFormatError) << json;
    }
}

}  // namespace
}  // namespace wendle::test
