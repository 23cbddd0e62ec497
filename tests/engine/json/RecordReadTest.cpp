// Record mapper reads in parts: the same record, report and failures as one whole read, wherever it stops.
#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "engine/json/RecordRead.h"
#include "MapperTestRecords.gen.h"
#include "support/EngineHarness.h"

namespace eng::test {
namespace {

using eng::json::ReadBuffers;
using eng::json::RecordRead;
using eng::json::ToJson;

/// Text with the reader's padding after it, kept alive for a read.
struct Padded {
    explicit Padded(std::string_view json) : buffer(std::string(json) + std::string(eng::json::kReadPadding, '\0')) {}
    [[nodiscard]] std::string_view Text() const {
        return std::string_view(buffer.data(), buffer.size() - eng::json::kReadPadding);
    }
    std::string buffer;
};

/// Reads `json` onto a fresh T in parts, pausing at every `every`-th stop; the answer and the
/// number of times it paused.
template <class T>
struct InParts {
    T record;
    eng::Result<bool> result = false;
    eng::json::ReadReport report;
    int pauses = 0;

    InParts(std::string_view json, int every) {
        Padded text(json);
        ReadBuffers buffers;
        RecordRead read(buffers, text.Text(), T::Schema(), &record);
        int stops = 0;
        for (int guard = 0; guard < 10000; ++guard) {
            result = read.Continue([&] { return ++stops % every == 0; });
            if (!result || *result) {
                break;
            }
            ++pauses;
        }
        if (result && *result) {
            report = read.Report();
        }
    }
};

TEST(RecordReadTest, AReadInPartsGivesWhatOneWholeReadGives) {
    const char* docs[] = {
        R"({"items":[{"id":1,"name":"a"},null,{"id":"x"},5],"ids":[1,"2",true],"grid":[[1],[2,3]],)"
        R"("flags":[true,0],"byId":{"7":{"id":1},"3":{"id":2},"x":{},"7":{"id":9}},"byName":{"a":1,"b":{}},)"
        R"("first":null,"second":{"id":4},"names":["a",1.50],"nested":{"LEVEL":3,"level":4}})",
        R"({"one":{"id":1,"cost":[1]},"list":[{"id":2},null,3],"byId":{"3":{"id":3},"4":null},"shared":[null,{"id":4}]})",
        R"({"id":3,"ids":[1,"x"],"byName":{"a":1},"rows":[{"id":2,"item":{"id":5}}],"item":{"id":6},"note":7})",
        R"({"unknown":[1,{"x":2}],"I32":2,"i32":1,"I32":3,"named":12.50,"u8":300})",
        "{}",
    };
    for (const char* doc : docs) {
        for (int every : {1, 2, 3, 1000}) {
            Bag bagWhole;
            auto whole = eng::json::FromJson(doc, bagWhole);
            ASSERT_TRUE(whole) << doc;
            InParts<Bag> bag(doc, every);
            ASSERT_TRUE(bag.result) << doc << ": " << bag.result.error();
            EXPECT_TRUE(*bag.result) << doc;
            EXPECT_EQ(ToJson(bag.record), ToJson(bagWhole)) << doc << " every " << every;
            EXPECT_EQ(bag.report.warnings, whole->warnings) << doc << " every " << every;
            EXPECT_EQ(bag.report.warningCount, whole->warningCount) << doc;

            Rows rowsWhole;
            ASSERT_TRUE(eng::json::FromJson(doc, rowsWhole)) << doc;
            InParts<Rows> rows(doc, every);
            ASSERT_TRUE(rows.result) << doc;
            EXPECT_EQ(ToJson(rows.record), ToJson(rowsWhole)) << doc << " every " << every;

            Unit unitWhole;
            ASSERT_TRUE(eng::json::FromJson(doc, unitWhole)) << doc;
            InParts<Unit> unit(doc, every);
            ASSERT_TRUE(unit.result) << doc;
            EXPECT_EQ(ToJson(unit.record), ToJson(unitWhole)) << doc << " every " << every;
        }
    }
}

TEST(RecordReadTest, ItStopsBetweenTheElementsOfTheRootRecordsListsAndMaps) {
    // The three parts of the parse (tokens, the tape's room, the tape) are stops; then each
    // element of the three lists and maps is one, and so is the end of each member.
    const char* doc = R"({"items":[{"id":1},{"id":2},{"id":3},{"id":4}],"byId":{"1":{},"2":{},"3":{}},"ids":[7]})";
    InParts<Bag> bag(doc, 1);
    ASSERT_TRUE(bag.result);
    EXPECT_EQ(bag.pauses, 3 + (4 + 1) + (3 + 1) + (1 + 1));
    ASSERT_EQ(bag.record.items.size(), 4u);
    EXPECT_EQ(bag.record.items[3]->id, 4);
    EXPECT_EQ(bag.record.byId.size(), 3u);
    // A nullable list of the root record is made, then filled in parts too.
    InParts<Unit> unit(R"({"ids":[1,2,3]})", 1);
    ASSERT_TRUE(unit.result);
    EXPECT_EQ(unit.pauses, 3 + 3 + 1);
    ASSERT_TRUE(unit.record.ids);
    EXPECT_EQ(*unit.record.ids, (std::vector<int64_t>{1, 2, 3}));
}

TEST(RecordReadTest, TheStopsAfterTheTwoPartsOfTheParseAskTheirOwnPause) {
    // A pause for the mapping that never stops and one for the parse that always does: the read
    // stops after finding the tokens, after readying the tape's room and after building the
    // tape, then maps the whole document.
    Padded text(R"({"items":[{"id":1},{"id":2}],"ids":[7,8]})");
    ReadBuffers buffers;
    Bag bag;
    RecordRead read(buffers, text.Text(), Bag::Schema(), &bag);
    int mapStops = 0;
    int parseStops = 0;
    eng::Result<bool> result = false;
    int pauses = 0;
    for (int guard = 0; guard < 100; ++guard) {
        result = read.Continue([&] { return ++mapStops < 0; }, [&] { return ++parseStops > 0; });
        if (!result || *result) {
            break;
        }
        ++pauses;
        EXPECT_TRUE(bag.items.empty()) << "nothing is mapped before the parse is done";
    }
    ASSERT_TRUE(result);
    EXPECT_TRUE(*result);
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(parseStops, 3);
    EXPECT_EQ(mapStops, (2 + 1) + (2 + 1));
    ASSERT_EQ(bag.items.size(), 2u);
    EXPECT_EQ(bag.items[1]->id, 2);

    // Text the parser finds tokens in but builds no tape from fails after the first two stops.
    Padded broken(R"({"items" [1]})");
    Bag other;
    RecordRead failing(buffers, broken.Text(), Bag::Schema(), &other);
    for (int n = 0; n < 2; ++n) {
        auto first = failing.Continue([] { return false; }, [] { return true; });
        ASSERT_TRUE(first) << first.error();
        EXPECT_FALSE(*first);
    }
    auto second = failing.Continue([] { return false; }, [] { return true; });
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().rfind("Bag: malformed JSON (", 0), 0u) << second.error();
}

TEST(RecordReadTest, TheTapesRoomIsReadiedInStepsOnlyWhereTheBuffersHaveNotHeldItBefore) {
    // A list of 700,000 numbers: 1.4 million tokens, more than one step of the room's work.
    std::string json = R"({"ids":[)";
    for (int i = 0; i < 700000; ++i) {
        json += i ? ",7" : "7";
    }
    json += "]}";
    Padded text(json);
    ReadBuffers buffers;
    // The stops the parse made for reading `json` onto a fresh record with `buffers`.
    auto parseStops = [&] {
        Unit unit;
        RecordRead read(buffers, text.Text(), Unit::Schema(), &unit);
        int stops = 0;
        eng::Result<bool> result = false;
        for (int guard = 0; guard < 1000 && result && !*result; ++guard) {
            result = read.Continue([] { return false; }, [&] { return ++stops > 0; });
        }
        EXPECT_TRUE(result && *result);
        EXPECT_TRUE(unit.ids && unit.ids->size() == 700000u && unit.ids->back() == 7);
        return stops;
    };
    const int first = parseStops();
    EXPECT_GT(first, 3) << "the room of a tape larger than the buffers held takes steps";
    const int again = parseStops();
    EXPECT_LT(again, first) << "room touched before is not touched again";
    EXPECT_GE(again, 3);
}

TEST(RecordReadTest, FailuresAreThoseOfAWholeReadAndAnEndedReadAnswersTheSame) {
    struct Case {
        const char* json;
        const char* error;  // how the message starts
    } cases[] = {
        {R"([1,2])", "Bag: expected an object"},
        {R"({"items":[1,)", "Bag: malformed JSON ("},
        {"", "Bag: malformed JSON ("},
    };
    for (const Case& c : cases) {
        Padded text(c.json);
        ReadBuffers buffers;
        Bag bag;
        RecordRead read(buffers, text.Text(), Bag::Schema(), &bag);
        for (int n = 0; n < 2; ++n) {
            auto result = read.Continue([] { return false; });
            ASSERT_FALSE(result) << c.json;
            EXPECT_EQ(result.error().rfind(c.error, 0), 0u) << c.json << " -> " << result.error();
        }
    }
    Padded text(R"({"ids":[1]})");
    ReadBuffers buffers;
    Bag bag;
    RecordRead read(buffers, text.Text(), Bag::Schema(), &bag);
    ASSERT_TRUE(read.Continue([] { return false; }));
    auto again = read.Continue([] { return true; });
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again) << "a finished read stays finished";
}

TEST(RecordReadTest, OtherReadsMayRunWhileAReadInPartsIsPaused) {
    Padded text(R"({"items":[{"id":1,"name":"x"},{"id":2}],"byLong":{"5":"five"}})");
    ReadBuffers buffers;
    Bag bag;
    RecordRead read(buffers, text.Text(), Bag::Schema(), &bag);
    int reads = 0;
    for (int guard = 0; guard < 100; ++guard) {
        auto result = read.Continue([] { return true; });
        ASSERT_TRUE(result);
        if (*result) {
            break;
        }
        // A whole read on the thread's own buffers, between two parts.
        Scalars other;
        ASSERT_TRUE(eng::json::FromJson(R"({"i32":1,"text":"y"})", other));
        ++reads;
    }
    EXPECT_GT(reads, 0);
    ASSERT_EQ(bag.items.size(), 2u);
    EXPECT_EQ(bag.items[0]->name, "x");
    EXPECT_EQ(bag.byLong.At(0).second, "five");
}

}  // namespace
}  // namespace eng::test
