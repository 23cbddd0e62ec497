// Record mapper: the bounds on what one read may grow into, and the check of a member's integer form.
#include <string>

#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "MapperTestRecords.gen.h"
#include "support/EngineHarness.h"

namespace eng::test {
namespace {

using eng::json::ReadLimits;
using eng::json::ReadOptions;
using eng::json::ReadRecord;

ReadOptions Bounded(size_t maxElements, size_t maxBytes) {
    ReadOptions options;
    options.limits.maxElements = maxElements;
    options.limits.maxBytes = maxBytes;
    return options;
}

TEST(ReadLimitsTest, TheElementBoundCountsWhatTheParserFindsAndFailsBeforeAnythingIsMapped) {
    // `{ "ids" : [ 1 , 2 , 3 ] }`: eleven elements.
    const std::string json = R"({"ids":[1,2,3]})";
    Bag bag;
    auto fits = ReadRecord(json, Bag::Schema(), &bag, Bounded(11, ReadLimits::kNoLimit));
    ASSERT_TRUE(fits) << fits.error();
    EXPECT_EQ(fits->elements, 11u);
    EXPECT_EQ(bag.ids, (std::vector<int32_t>{1, 2, 3}));

    Bag untouched;
    auto past = ReadRecord(json, Bag::Schema(), &untouched, Bounded(10, ReadLimits::kNoLimit));
    ASSERT_FALSE(past);
    EXPECT_EQ(past.error(), "Bag: 11 elements, more than the 10 a read may hold");
    EXPECT_EQ(untouched.ids, (std::vector<int32_t>{1, 2, 3})) << "the constructor's, not the text's";
    // Whitespace is no element; every member name, bracket, comma and colon is.
    EXPECT_TRUE(ReadRecord(" {  \"ids\" :\n[ 1 ,2, 3 ] } ", Bag::Schema(), &bag, Bounded(11, ReadLimits::kNoLimit)));
    EXPECT_FALSE(ReadRecord(R"({"ids":[1,2,3],"x":0})", Bag::Schema(), &bag, Bounded(11, ReadLimits::kNoLimit)));
}

TEST(ReadLimitsTest, TheByteBoundCountsTheRecordsListsMapsAndTextsAReadMakes) {
    struct Case {
        const char* what;
        std::string json;
    };
    std::string many = R"({"items":[)";
    std::string byId = R"({"byId":{)";
    std::string ids = R"({"ids":[)";
    for (int i = 0; i < 100; ++i) {
        many += std::string(i ? "," : "") + R"({"id":1})";
        byId += std::string(i ? ",\"" : "\"") + std::to_string(i) + R"(":{})";
        ids += (i ? "," : "") + std::to_string(i);
    }
    const Case cases[] = {
        {"records in a list", many + "]}"},
        {"records in a map", byId + "}}"},
        {"a list of numbers", ids + "]}"},
        {"a long text", R"({"names":[")" + std::string(5000, 't') + R"("]})"},
        {"a nested record and a text",
         R"({"nested":{"level":1},"items":[{"id":1,"name":")" + std::string(300, 'n') + R"("}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bag whole;
        auto unbounded = ReadRecord(c.json, Bag::Schema(), &whole, ReadOptions{});
        ASSERT_TRUE(unbounded) << unbounded.error();
        const size_t made = unbounded->bytes;
        ASSERT_GT(made, 0u);
        Bag exact;
        auto fits = ReadRecord(c.json, Bag::Schema(), &exact, Bounded(ReadLimits::kNoLimit, made));
        ASSERT_TRUE(fits) << fits.error();
        EXPECT_EQ(fits->bytes, made);
        EXPECT_EQ(eng::json::ToJson(exact), eng::json::ToJson(whole)) << "the same record within the bound";
        Bag short_;
        auto past = ReadRecord(c.json, Bag::Schema(), &short_, Bounded(ReadLimits::kNoLimit, made - 1));
        ASSERT_FALSE(past);
        EXPECT_EQ(past.error(), "Bag: maps to more than the " + std::to_string(made - 1) + " bytes a read may make");
    }
}

TEST(ReadLimitsTest, MoreOfTheSameCostsMoreAndAHostileShapeStopsEarly) {
    // Each empty record of a map costs its record and its entry: a few bytes of text become far
    // more once mapped, which the bound stops while it is being made.
    auto text = [](int n) {
        std::string json = R"({"byId":{)";
        for (int i = 0; i < n; ++i) {
            json += std::string(i ? ",\"" : "\"") + std::to_string(i) + R"(":{})";
        }
        return json + "}}";
    };
    Bag a, b;
    auto ten = ReadRecord(text(10), Bag::Schema(), &a, ReadOptions{});
    auto thousand = ReadRecord(text(1000), Bag::Schema(), &b, ReadOptions{});
    ASSERT_TRUE(ten && thousand);
    EXPECT_GT(thousand->bytes, ten->bytes * 50);
    EXPECT_GT(thousand->bytes, text(1000).size()) << "mapped, it is larger than its text";
    Bag stopped;
    auto past = ReadRecord(text(1000), Bag::Schema(), &stopped, Bounded(ReadLimits::kNoLimit, ten->bytes));
    ASSERT_FALSE(past);
    EXPECT_LT(stopped.byId.size(), 20u) << "it stopped making records at the bound";
}

TEST(ReadLimitsTest, TheCheckedIntegerMustBeThereAsAnIntegerOfItsFieldsRange) {
    struct Case {
        const char* json;
        const char* check;  // empty: an integer of the field's range
        int32_t mapped;     // what the mapping made of it all the same
    };
    const Case cases[] = {
        {R"({"i32":5})", "", 5},
        {R"({"i32":-2147483648})", "", -2147483648},
        {R"({"I32":6})", "", 6},  // as the mapping reads it: no exact member, one differing in case
        {R"({"I32":6,"i32":"x"})", "i32 is not an integer", 6},  // the exact member is the one checked
        {R"({"i32":"x","i32":3})", "", 3},                       // the later member is the one read
        {R"({})", "i32 is missing", 7},
        {R"({"u8":1})", "i32 is missing", 7},
        {R"({"i32":null})", "i32 is not an integer", 7},
        {R"({"i32":"5"})", "i32 is not an integer", 5},  // converted, yet no integer of the text
        {R"({"i32":5.0})", "i32 is not an integer", 5},
        {R"({"i32":0.5})", "i32 is not an integer", 7},
        {R"({"i32":[5]})", "i32 is not an integer", 7},
        {R"({"i32":{}})", "i32 is not an integer", 7},
        {R"({"i32":true})", "i32 is not an integer", 7},
        {R"({"i32":2147483648})", "i32 is out of range", 7},
        {R"({"i32":-9223372036854775808})", "i32 is out of range", 7},
        {R"({"i32":18446744073709551615})", "i32 is out of range", 7},
    };
    // The walk straight over the parser's tokens checks a plain document itself; the tape checks the rest.
    for (const eng::json::ReadWalk walk : {eng::json::ReadWalk::Direct, eng::json::ReadWalk::Tape}) {
        for (const Case& c : cases) {
            Scalars s;
            ReadOptions options;
            options.checkInteger = "i32";
            options.walk = walk;
            auto read = ReadRecord(c.json, Scalars::Schema(), &s, options);
            ASSERT_TRUE(read) << c.json;
            EXPECT_EQ(read->integerCheck, c.check) << c.json;
            EXPECT_EQ(s.i32, c.mapped) << c.json << ": the check changes nothing of the mapping";
        }
    }
    // A checked member that is no integer field, or that no field has, is the tape's to tell.
    for (const eng::json::ReadWalk walk : {eng::json::ReadWalk::Direct, eng::json::ReadWalk::Tape}) {
        Scalars s;
        ReadOptions options;
        options.walk = walk;
        options.checkInteger = "text";
        auto text = ReadRecord(R"({"text":5,"i32":1})", Scalars::Schema(), &s, options);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->integerCheck, "text is out of range") << "a text field holds no integer";
        options.checkInteger = "nothing";
        auto none = ReadRecord(R"({"nothing":5})", Scalars::Schema(), &s, options);
        ASSERT_TRUE(none);
        EXPECT_EQ(none->integerCheck, "has no member nothing");
    }
    // Without a check the report says nothing.
    Scalars s;
    auto plain = ReadRecord(R"({"i32":null})", Scalars::Schema(), &s, ReadOptions{});
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->integerCheck.empty());
}

}  // namespace
}  // namespace eng::test
