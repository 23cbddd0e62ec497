// Record mapper: JSON onto generated records and back, by the mapping rules of the server's and config JSON.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/NumberNarrowing.h"
#include "engine/json/RecordMapper.h"
#include "MapperTestRecords.gen.h"
#include "support/EngineHarness.h"

namespace eng::test {
namespace {

using eng::json::FromJson;
using eng::json::ToJson;

// Integers here sit at an end of their type's range, such as -128 for i8 and 2^64 - 1 for u64, so
// reading through a narrower or a signed type would change them. i32, f32 and named are left out
// of the JSON. Since s is fresh, the values expected of them are the constructor's own.
TEST(RecordMapperTest, ScalarsFillAndAbsentMembersKeepConstructorValues) {
    Scalars s;
    ASSERT_TRUE(FromJson(R"({"b":true,"i8":-128,"u8":255,"i16":-32768,"u16":65535,"u32":4294967295,
        "i64":-9223372036854775808,"u64":18446744073709551615,"f64":0.1,"text":"héllo","colour":7})",
                         s));
    EXPECT_TRUE(s.b);
    EXPECT_EQ(s.i8, -128);
    EXPECT_EQ(s.u8, 255);
    EXPECT_EQ(s.i16, -32768);
    EXPECT_EQ(s.u16, 65535);
    EXPECT_EQ(s.u32, 4294967295u);
    EXPECT_EQ(s.i64, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(s.u64, std::numeric_limits<uint64_t>::max());
    // An exact comparison is right here: the compiler's 0.1 and the parser's 0.1 must both be the
    // double nearest to the decimal text, so any difference is a rounding error in the read.
    EXPECT_EQ(s.f64, 0.1);
    EXPECT_EQ(s.text, "héllo");
    EXPECT_EQ(s.colour, Colour::Blue);
    // Members the JSON lacks keep what the constructor set.
    EXPECT_EQ(s.i32, 7);
    EXPECT_EQ(s.f32, 1.5f);
    EXPECT_EQ(s.named, "CN");
}

TEST(RecordMapperTest, Int64StaysExact) {
    Scalars s;
    ASSERT_TRUE(FromJson(R"({"i64":9007199254740993,"u64":9007199254740993})", s));
    EXPECT_EQ(s.i64, 9007199254740993LL);  // 2^53 + 1: lost by any double on the way
    EXPECT_EQ(s.u64, 9007199254740993ULL);
    // The comma in the searched text ends the number, so a value with further digits after these
    // would not match. It relies on u64 being written straight after i64.
    EXPECT_NE(ToJson(s).find("\"i64\":9007199254740993,"), std::string::npos);
}

TEST(RecordMapperTest, ExactNameWinsOverCaseInsensitiveMatchInEitherOrder) {
    // None of the expected numbers is 7, the value the constructor gives i32, so a case in which
    // no member filled the field cannot pass by chance.
    struct Case {
        const char* json;
        int32_t i32;
    };
    // An exact name beats a match by letter case wherever it stands, and among members that match
    // equally well the later one wins. In I32:2, i32:1, I32:3 the first 2 is taken for want of
    // better, the exact 1 replaces it, and the last 3 is then ignored.
    const Case cases[] = {
        {R"({"I32":5})", 5},          // no exact member: the one differing in case is taken
        {R"({"i32":1,"I32":2})", 1},  // exact first
        {R"({"I32":2,"i32":1})", 1},  // exact last
        {R"({"I32":2,"i32":1,"I32":3})", 1},
        {R"({"I32":2,"i_32":9})", 2},                 // a near miss is unknown, not a match
        {R"({"i32":1,"i32":4})", 4},                  // a later exact duplicate replaces the earlier
        {R"({"i32":1,"b":true,"u8":3,"I32":2})", 1},  // exact long before
    };
    for (const auto& c : cases) {
        // The record is made anew for each case because absent members keep their old value; a
        // shared one would carry the number from one case into the next.
        Scalars s;
        ASSERT_TRUE(FromJson(c.json, s)) << c.json;
        EXPECT_EQ(s.i32, c.i32) << c.json;
    }
}

TEST(RecordMapperTest, RowsInAnOrderOfTheirOwnMapAsInDeclarationOrder) {
    // The reader guesses each member's field from the orders the rows before used; rows that
    // change the order, switch between two (a member some rows leave out), differ in case or
    // carry unknown members still map by name alone.
    const char* json = R"({"list":[{"cost":[1],"name":"a","id":1},{"cost":[2],"name":"b","id":2},)"
                       R"({"name":"c","id":3,"cost":[3]},{"ID":9,"id":4,"name":"d"},{"id":5,"NAME":"e","extra":1},)"
                       R"({"cost":[6,6],"name":"f","id":6,"ID":7},{"Name":"x","name":"g","id":7},)"
                       R"({"id":8,"cost":[8],"name":"h"},{"id":9,"name":"i"},{"id":10,"cost":[10],"name":"j"},)"
                       R"({"id":11,"name":"k"},{"id":12,"COST":[1],"cost":[12,12],"name":"l"},{"id":13,"Cost":[1]}]})";
    // Rows is declared inside the loop, so the second pass fills an empty record and cannot pass
    // on values left by the first.
    for (int pass = 0; pass < 2; ++pass) {  // the second read starts from the order the first learned
        Rows rows;
        ASSERT_TRUE(FromJson(json, rows));
        struct Expected {
            int32_t id;
            const char* name;
            size_t costs;
        };
        // Row 4 has ID:9 before id:4 and keeps 4, the exact name. Row 5 takes its name from NAME,
        // as no exact member is there. Row 12 has COST with one element and then cost with two, so
        // two are expected. Row 13 gives no name and shows the constructor's text, row.
        const Expected expected[] = {{1, "a", 1},  {2, "b", 1},  {3, "c", 1},   {4, "d", 0}, {5, "e", 0},
                                     {6, "f", 2},  {7, "g", 0},  {8, "h", 1},   {9, "i", 0}, {10, "j", 1},
                                     {11, "k", 0}, {12, "l", 2}, {13, "row", 1}};
        // The size is asserted, not just expected, because the loop below indexes rows.list by the
        // expected count and would run off the end of a shorter list.
        ASSERT_EQ(rows.list.size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_EQ(rows.list[i].id, expected[i].id) << "row " << i << ", pass " << pass;
            EXPECT_EQ(rows.list[i].name, expected[i].name) << "row " << i << ", pass " << pass;
            EXPECT_EQ(rows.list[i].cost.size(), expected[i].costs) << "row " << i << ", pass " << pass;
        }
    }
}

// Inner declares both level and Level, so matching by letter case alone would be ambiguous. Exact
// names settle the first document in spite of its reversed order. LEVEL matches neither exactly
// and goes to one field only, which leaves the other at 0.
TEST(RecordMapperTest, FieldsDifferingOnlyInCaseEachTakeTheirOwnMember) {
    Bag::Inner in;
    ASSERT_TRUE(FromJson(R"({"Level":5,"level":3})", in));
    EXPECT_EQ(in.level, 3);
    EXPECT_EQ(in.Level, 5);
    Bag::Inner other;
    ASSERT_TRUE(FromJson(R"({"LEVEL":8})", other));
    EXPECT_EQ(other.level, 8);  // the first declared of the two
    EXPECT_EQ(other.Level, 0);
}

TEST(RecordMapperTest, UnknownMembersAndKeywordAndRenamedMembers) {
    Bag::Inner in;
    // The nested value of the unknown member has to be skipped as a whole, or its inner brackets
    // would upset the members after it. The fields class_ and spaced answer to the JSON names
    // class and spaced name. The C++ name spaced is therefore just another unknown member, and its
    // 9 must not replace the 4.
    ASSERT_TRUE(FromJson(R"({"unknown":{"deep":[1,2,{"x":null}]},"class":3,"spaced name":4,"spaced":9})", in));
    EXPECT_EQ(in.class_, 3);
    EXPECT_EQ(in.spaced, 4);
    // The writer uses the JSON names too, in declaration order, and leaves out the unknown members
    // that were read.
    EXPECT_EQ(ToJson(in), R"({"level":0,"Level":0,"class":3,"spaced name":4})");
}

TEST(RecordMapperTest, ContainersAndNestedRecords) {
    Bag bag;
    ASSERT_TRUE(FromJson(R"({"items":[{"id":1,"name":"a"},null,{"id":3}],"ids":[],"grid":[[1],[2,3]],
        "flags":[true,false],"byName":{"x":1,"y":2},"byColour":{"7":70,"1":10},
        "second":{"id":9,"extra":1},"nested":{"level":2}})",
                         bag));
    // Asserted before the indexing below. A null element still counts, so the list has three
    // places and id 3 stands at index 2.
    ASSERT_EQ(bag.items.size(), 3u);
    EXPECT_EQ(bag.items[0]->name, "a");
    EXPECT_EQ(bag.items[1], nullptr);
    EXPECT_EQ(bag.items[2]->id, 3);
    EXPECT_TRUE(bag.ids.empty());  // an array replaces the constructor's list
    EXPECT_EQ(bag.grid, (std::vector<std::vector<int32_t>>{{1}, {2, 3}}));
    EXPECT_EQ(bag.flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(bag.byName.At(1).first, "y");
    // Keys of an enum map are the enum's number as decimal text, so "7" is found under
    // Colour::Blue. It is also the first entry although 7 is greater than 1, because the map keeps
    // document order and does not sort.
    EXPECT_EQ(*bag.byColour.Find(Colour::Blue), 70);
    EXPECT_EQ(bag.byColour.At(0).first, Colour::Blue);
    ASSERT_NE(bag.second, nullptr);
    EXPECT_EQ(bag.second->id, 9);
    ASSERT_NE(bag.first, nullptr);  // "= new": made by the constructor, kept when absent
    EXPECT_EQ(bag.nested->level, 2);
    // The JSON has no names member, so this is the list the constructor made, in contrast to ids,
    // whose constructor list was replaced by an empty array.
    EXPECT_EQ(bag.names, (std::vector<std::string>{"a", "b"}));
}

TEST(RecordMapperTest, IntegerKeyedMapsKeepDocumentOrderAndRepeatedKeysKeepTheirPlace) {
    Bag bag;
    // Key 7 appears first and last. The second value replaces the first in its old place, so the
    // map has three entries, with 7 still at index 0 and now holding id 9.
    ASSERT_TRUE(FromJson(R"({"byId":{"7":{"id":1},"3":{"id":2},"-1":{"id":4},"7":{"id":9}},
        "byLong":{"9000000000":"big","1":"one"}})",
                         bag));
    ASSERT_EQ(bag.byId.size(), 3u);
    EXPECT_EQ(bag.byId.At(0).first, 7);
    EXPECT_EQ(bag.byId.At(0).second->id, 9);
    EXPECT_EQ(bag.byId.At(1).first, 3);
    EXPECT_EQ(bag.byId.At(2).first, -1);
    EXPECT_EQ(bag.byLong.At(0).first, 9000000000LL);
    // Written back with decimal member names in the same order.
    const std::string json = ToJson(bag);
    // The items were read without a name, and the writer puts null for an empty text, which is why
    // name is null here.
    EXPECT_NE(json.find(R"("byId":{"7":{"id":9,"name":null},"3":{"id":2,"name":null},"-1":{"id":4,"name":null}})"),
              std::string::npos);
    EXPECT_NE(json.find(R"("byLong":{"9000000000":"big","1":"one"})"), std::string::npos);
    // The widest keys are written whole, each quoted.
    Bag wide;
    // The two ends of the 64-bit range are the longest keys an integer map can write: 20
    // characters with the minus sign for the lowest, 19 for the highest. Space reserved for a key
    // must hold both, besides the quotes.
    wide.byLong[std::numeric_limits<int64_t>::min()] = "low";
    wide.byLong[std::numeric_limits<int64_t>::max()] = "high";
    EXPECT_NE(ToJson(wide).find(R"("byLong":{"-9223372036854775808":"low","9223372036854775807":"high"})"),
              std::string::npos);
}

TEST(RecordMapperTest, IntegerKeysOfEveryLengthReadAsTheirDecimalValue) {
    struct KeyCase {
        const char* name;
        bool kept;  // an entry under the key, else a warning and no entry
        // Kept as int64_t so that one number can be compared with the keys of both maps. It has no
        // meaning where kept is false.
        int64_t key;
    };
    // Lengths run from none to ten digits, with leading zeros that do not change the value. In
    // ASCII the slash comes just before 0 and the colon just after 9, so a digit test that is off
    // by one at either end would accept 12/4 or 1: as a number. 2147483647 is the last key byId
    // can take and 2147483648 the first it cannot.
    const KeyCase cases[] = {
        {"0", true, 0},
        {"7", true, 7},
        {"007", true, 7},
        {"42", true, 42},
        {"123", true, 123},
        {"9876", true, 9876},
        {"10203", true, 10203},
        {"900001", true, 900001},
        {"1234567", true, 1234567},
        {"12345678", true, 12345678},
        {"99999999", true, 99999999},
        {"00000000", true, 0},
        {"-1234567", true, -1234567},
        {"123456789", true, 123456789},
        {"2147483647", true, 2147483647},
        {"-12", true, -12},
        {"2147483648", false, 0},
        {"1234567x", false, 0},
        {"12/4", false, 0},
        {"1:", false, 0},
        {"x", false, 0},
        {"", false, 0},
        {"1 ", false, 0},
    };
    for (const auto& c : cases) {
        // The same name becomes a key of both maps in one document, so the narrower and the wider
        // key type are tested on the same text.
        const std::string json =
            std::string(R"({"byId":{")") + c.name + R"(":{"id":3}},"byLong":{")" + c.name + R"(":"v"}})";
        Bag bag;
        auto read = ReadRecord(json, Bag::Schema(), &bag);
        ASSERT_TRUE(read) << c.name << ": " << read.error();
        if (c.kept) {
            ASSERT_EQ(bag.byId.size(), 1u) << c.name;
            EXPECT_EQ(bag.byId.At(0).first, c.key) << c.name;
            ASSERT_EQ(bag.byLong.size(), 1u) << c.name;
            EXPECT_EQ(bag.byLong.At(0).first, c.key) << c.name;
            EXPECT_EQ(read->warningCount, 0u) << c.name;
        } else {
            EXPECT_TRUE(bag.byId.empty()) << c.name;
            // Only a lower bound holds for all the refused names. A text such as x is a key for
            // neither map, while 2147483648 is too large for byId but fits the 64-bit keys of
            // byLong, so the number of warnings differs. For the same reason byLong is not checked
            // in this branch.
            EXPECT_GE(read->warningCount, 1u) << c.name;
        }
    }
}

// Entry i has the key k(39 - i), so names count down while values count up, and neither sorting by
// name nor looking at values could hide a lost order. k30 is entry 9; its repetition at the end
// must change that entry to -1 and leave the size at 40.
TEST(RecordMapperTest, LargeMapsKeepOrderAndReplaceRepeatedKeysInPlace) {
    std::string json = R"({"byName":{)";
    for (int i = 0; i < 40; ++i) {
        json += "\"k" + std::to_string(39 - i) + "\":" + std::to_string(i) + ",";
    }
    // The loop leaves a comma after its last entry, which this closing piece needs. Without the
    // member here the text would not be valid JSON.
    json += R"("k30":-1}})";
    Bag bag;
    ASSERT_TRUE(FromJson(json, bag));
    ASSERT_EQ(bag.byName.size(), 40u);
    EXPECT_EQ(bag.byName.At(0).first, "k39");
    EXPECT_EQ(bag.byName.At(9).first, "k30");
    EXPECT_EQ(bag.byName.At(9).second, -1);
    EXPECT_EQ(*bag.byName.Find("k0"), 39);
}

// The keys run down in steps of 7 from 1000 to 307. 993 is entry 1, so the repeated 993 replaces
// the value there, while 5 is new and comes last with a null item. That makes 101 entries out of
// 102 members.
TEST(RecordMapperTest, LargeIntegerKeyedMapsReplaceRepeatedKeysInPlace) {
    std::string json = R"({"byId":{)";
    for (int i = 0; i < 100; ++i) {
        json += "\"" + std::to_string(1000 - i * 7) + "\":{\"id\":" + std::to_string(i) + "},";
    }
    json += R"("993":{"id":-1},"5":null}})";
    Bag bag;
    ASSERT_TRUE(FromJson(json, bag));
    ASSERT_EQ(bag.byId.size(), 101u);
    EXPECT_EQ(bag.byId.At(1).first, 993);
    EXPECT_EQ(bag.byId.At(1).second->id, -1);
    EXPECT_EQ(bag.byId.At(100).first, 5);
    EXPECT_EQ(bag.byId.At(100).second, nullptr);
    for (int i = 0; i < 100; ++i) {
        const auto* item = bag.byId.Find(1000 - i * 7);
        ASSERT_NE(item, nullptr) << i;
        // Entry 1 is the one replaced by the repeated key, so it holds -1, where every other entry
        // still holds its own index.
        EXPECT_EQ((*item)->id, i == 1 ? -1 : i);
    }
}

TEST(RecordMapperTest, MapsOfEverySizeWhereverTheyStandMapWholeAndAsTheTapeMapsThem) {
    // A map that runs to the end of the document, and maps of every size with members after them
    // (where the rest of the document says nothing of their size), in both walks.
    auto byId = [](int n) {
        // Keys count down from n while the ids count up from 0. For n = 3 this gives
        // {"3":{"id":0},"2":{"id":1},"1":{"id":2}}, so entry i must have key n - i and id i, which
        // the checks at the end of the loop use.
        std::string json = "{";
        for (int i = 0; i < n; ++i) {
            json += (i ? ",\"" : "\"") + std::to_string(n - i) + R"(":{"id":)" + std::to_string(i) + "}";
        }
        return json + "}";
    };
    auto byName = [](int n) {
        std::string json = "{";
        for (int i = 0; i < n; ++i) {
            json += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
        }
        return json + "}";
    };
    // The sizes lie on, just below and just above powers of two, where tables and buffers that
    // grow by doubling would change size, besides the empty map and two larger ones.
    for (const int n : {0, 1, 7, 8, 9, 31, 32, 33, 63, 64, 65, 127, 128, 129, 511, 512, 513, 2047, 2048, 2049, 3000}) {
        // The four documents put the map last, before other members, after another map, and last
        // behind a small record. The third uses n / 3 for byId, so that its two maps differ in
        // size.
        const std::string documents[] = {
            R"({"byId":)" + byId(n) + "}",
            R"({"byId":)" + byId(n) + R"(,"byName":)" + byName(n) + R"(,"ids":[4,5]})",
            R"({"byName":)" + byName(n) + R"(,"byId":)" + byId(n / 3) + R"(,"first":{"id":9}})",
            R"({"first":{"id":1},"byId":)" + byId(n) + "}",
        };
        for (const std::string& json : documents) {
            Bag direct;
            Bag tape;
            // The loop variable json does not hide the namespace of that name: C++ looks only for
            // namespaces and types in front of a double colon.
            json::ReadOptions overTape;
            overTape.walk = json::ReadWalk::Tape;
            auto read = json::ReadRecord(json, Bag::Schema(), &direct, json::ReadOptions{});
            auto reference = json::ReadRecord(json, Bag::Schema(), &tape, overTape);
            ASSERT_TRUE(read && reference) << n;
            // The bytes a read reports must not depend on the walk, or a limit on them would
            // accept a document in one walk and refuse it in the other. Only the first 40
            // characters of the document are printed, since the largest ones are long.
            EXPECT_EQ(read->bytes, reference->bytes) << json.substr(0, 40);
            EXPECT_EQ(ToJson(direct), ToJson(tape)) << json.substr(0, 40);
        }
        Bag bag;
        // The comparison above only shows that both walks agree. This third read checks the
        // entries against the values the two lambdas generated, so a mistake common to both walks
        // is caught as well.
        ASSERT_TRUE(FromJson(documents[1], bag));
        ASSERT_EQ(bag.byId.size(), static_cast<size_t>(n));
        ASSERT_EQ(bag.byName.size(), static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(bag.byId.At(static_cast<size_t>(i)).first, n - i);
            ASSERT_EQ(bag.byId.At(static_cast<size_t>(i)).second->id, i);
            ASSERT_EQ(*bag.byName.Find("k" + std::to_string(i)), i);
        }
        EXPECT_EQ(bag.ids, (std::vector<int32_t>{4, 5})) << "the members after the maps are read too";
    }
}

TEST(RecordMapperTest, ListsAndMapsOfEveryLengthInTurnMapWholeAndAsTheTapeMapsThem) {
    // Lists of records, of lists and of texts, and small maps, each longer or shorter than the
    // one before it in its place (the direct walk sizes a list as the last one there was), in one
    // document: each holds its own elements, in both walks and every storage, counting the same
    // bytes, and a bound one byte short of them fails the read.
    const std::vector<int> lengths = {0, 1, 4, 3, 3, 9, 2, 33, 5, 0, 17, 16, 1, 70, 2};
    // Builds one row whose names, grid, steps and byLevel have n elements each. For n = 2, names
    // is ["0","1"], grid is [[0],[1,1]], and steps and byLevel have times 0 and 1. With n = 0 all
    // four are written empty, not left out.
    auto row = [](int id, int n) {
        std::string names, grid, steps, byLevel;
        for (int k = 0; k < n; ++k) {
            const std::string v = std::to_string(k);
            names += (k ? ",\"" : "\"") + v + "\"";
            // Inner lists have two elements, or one where k is a multiple of 3: [0], [1,1], [1,2],
            // [3]. The last element is k in both forms, so the check on grid.back().back() can
            // expect n - 1 for any length.
            grid += std::string(k ? "," : "") + "[" + std::string(k % 3 ? "1," : "") + v + "]";
            steps += std::string(k ? "," : "") + R"({"time":)" + v + R"(,"costs":[)" + v + "]}";
            byLevel += (k ? ",\"" : "\"") + v + R"(":{"time":)" + v + "}";
        }
        return R"({"id":)" + std::to_string(id) + R"(,"names":[)" + names + R"(],"grid":[)" + grid + R"(],"steps":[)" +
               steps + R"(],"byLevel":{)" + byLevel + "}}";
    };
    std::string rows, list;
    // rows takes the lengths forwards and list takes them backwards, so a field meets two
    // different sequences of growing and shrinking lists in one document. Ids start at 1 and serve
    // as the keys of rows.
    for (size_t i = 0; i < lengths.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        rows += (i ? ",\"" : "\"") + std::to_string(id) + "\":" + row(id, lengths[i]);
        list += (i ? "," : "") + row(id, lengths[lengths.size() - 1 - i]);
    }
    // The same list text is used twice, for records held by value in list and for records held by
    // pointer in shared.
    const std::string json = R"({"rows":{)" + rows + R"(},"list":[)" + list + R"(],"shared":[)" + list + "]}";
    for (const json::RecordStorage storage :
         {json::RecordStorage::Separate, json::RecordStorage::Together, json::RecordStorage::Lists}) {
        json::ReadOptions options;
        options.storage = storage;
        // Copied after the storage was set, so the two reads differ in their walk only and their
        // byte counts can be compared.
        json::ReadOptions overTape = options;
        overTape.walk = json::ReadWalk::Tape;
        ArenaTable direct, tape;
        auto read = json::ReadRecord(json, ArenaTable::Schema(), &direct, options);
        auto reference = json::ReadRecord(json, ArenaTable::Schema(), &tape, overTape);
        ASSERT_TRUE(read && reference);
        EXPECT_EQ(read->bytes, reference->bytes);
        EXPECT_EQ(ToJson(direct), ToJson(tape));
        ASSERT_EQ(direct.rows.size(), lengths.size());
        ASSERT_EQ(direct.list.size(), lengths.size());
        ASSERT_EQ(direct.shared.size(), lengths.size());
        for (size_t i = 0; i < lengths.size(); ++i) {
            const ArenaRow& byId = direct.rows.At(i).second;
            const ArenaRow& listed = direct.list[i];
            const int reversed = lengths[lengths.size() - 1 - i];
            // Pairs the three forms of a row, as a map value, a list element and a shared record,
            // with the length expected of each. The vector holds plain pointers into direct, which
            // outlives it.
            const std::vector<std::pair<const ArenaRow*, int>> held = {
                {&byId, lengths[i]}, {&listed, reversed}, {direct.shared[i].get(), reversed}};
            for (const auto& [r, n] : held) {
                const auto size = static_cast<size_t>(n);
                ASSERT_EQ(r->names.size(), size) << i;
                ASSERT_EQ(r->grid.size(), size) << i;
                ASSERT_EQ(r->steps.size(), size) << i;
                ASSERT_EQ(r->byLevel.size(), size) << i;
                // An empty container has no last element: calling back() on it is undefined, and
                // size - 1 would wrap round to the largest size_t.
                if (n > 0) {
                    EXPECT_EQ(r->names.back(), std::to_string(n - 1));
                    EXPECT_EQ(r->grid.back().back(), n - 1);
                    EXPECT_EQ(r->steps.back().time, n - 1);
                    EXPECT_EQ(r->steps.back().costs, (std::vector<int64_t>{n - 1}));
                    EXPECT_EQ(r->byLevel.At(size - 1).second.time, n - 1);
                }
            }
        }
        // The limit is inclusive. With maxBytes equal to the bytes counted before, the read
        // succeeds and reports the same count; with one byte less it fails. Both are tried in each
        // walk and storage, because a walk that counted late or differently could still give the
        // right total in an unlimited read.
        for (const json::ReadWalk walk : {json::ReadWalk::Direct, json::ReadWalk::Tape}) {
            json::ReadOptions bounded = options;
            bounded.walk = walk;
            bounded.limits.maxBytes = reference->bytes;
            ArenaTable exact, over;
            auto fits = json::ReadRecord(json, ArenaTable::Schema(), &exact, bounded);
            ASSERT_TRUE(fits);
            EXPECT_EQ(fits->bytes, reference->bytes);
            bounded.limits.maxBytes = reference->bytes - 1;
            EXPECT_FALSE(json::ReadRecord(json, ArenaTable::Schema(), &over, bounded));
        }
    }
    // Lists of one place nested in each other's elements, of other lengths at every level.
    std::function<std::string(int, int)> tree = [&](int depth, int seed) {
        std::string children;
        // The number of children varies from 0 to 5 with seed and depth. tree(4, 1) has (7 + 4) %
        // 6 = 5 children with seeds 2 to 6, and at depth 3 these have 5, 0, 1, 2 and 3 children in
        // turn. Depth 0 has none, which ends the recursion.
        const int n = depth == 0 ? 0 : (seed * 7 + depth) % 6;
        for (int k = 0; k < n; ++k) {
            children += (k ? "," : "") + tree(depth - 1, seed + k + 1);
        }
        return R"({"value":)" + std::to_string(seed) + R"(,"children":[)" + children + "]}";
    };
    const std::string nested = tree(4, 1);
    TreeNode direct, tape;
    json::ReadOptions overTape;
    overTape.walk = json::ReadWalk::Tape;
    auto read = json::ReadRecord(nested, TreeNode::Schema(), &direct, json::ReadOptions{});
    auto reference = json::ReadRecord(nested, TreeNode::Schema(), &tape, overTape);
    ASSERT_TRUE(read && reference);
    EXPECT_EQ(read->bytes, reference->bytes);
    EXPECT_EQ(ToJson(direct), ToJson(tape));
    // Counts a node and all those below it. The pointers are followed without a null test, which
    // holds because tree writes only objects into children.
    std::function<size_t(const TreeNode&)> nodes = [&](const TreeNode& node) {
        size_t n = 1;
        for (const auto& child : node.children) {
            n += nodes(*child);
        }
        return n;
    };
    size_t values = 0;
    // Each node writes the name "value" once, so counting that name in the text gives the number
    // of nodes without going through the mapper.
    for (size_t at = nested.find("\"value\""); at != std::string::npos; at = nested.find("\"value\"", at + 1)) {
        ++values;
    }
    // Makes sure that the tree really branches. With a formula that gave few or no children the
    // counts would still agree, but would prove little.
    EXPECT_GT(values, 20u);
    EXPECT_EQ(nodes(direct), values);
}

TEST(RecordMapperTest, WipingTheReadBuffersIsSafeAfterPlainReadsOfLargerDocuments) {
    // A read over the tape, then a plain read of a larger document, which the walk over the
    // parser's tokens maps in new parser buffers without building a tape in them: the wipe must
    // not take what those buffers held before for a tape.
    for (const size_t n : {size_t{100}, size_t{3000}, size_t{40000}}) {
        Bag warned;
        // The number 5 is taken as the text "5" without a warning, so the mismatch in this
        // document is ids, which expects an array and gets a text.
        ASSERT_TRUE(FromJson(R"({"names":["secret",5],"ids":"x"})", warned));  // a warning: over the tape
        EXPECT_EQ(warned.names, (std::vector<std::string>{"secret", "5"}));
        std::string json = R"({"names":["a\tb"],"ids":[)";
        for (size_t i = 0; i < n; ++i) {
            json += (i ? "," : "") + std::to_string(i);
        }
        json += "]}";
        // Memory of the size of the larger tape (a word per byte of text, a few more), left
        // looking like a tape of texts far outside any buffer, for the new tape to reuse.
        const size_t words = (json.size() + 3 + 63) / 64 * 64;
        // words is the length of the text plus 3, rounded up to a multiple of 64. For n = 100 the
        // text has 316 bytes, and (316 + 66) / 64 * 64 gives 320 words.
        auto junk = std::make_unique<uint64_t[]>(words);
        junk[0] = 16;
        for (size_t i = 1; i < words; ++i) {
            // The shift binds tighter than the bitwise or, so the quote character lands in the top
            // byte and the large number in the bits below it.
            junk[i] = uint64_t{'"'} << 56 | 0xFFFFFFFFFFull;
        }
        ASSERT_EQ(junk[words - 1] >> 56, uint64_t{'"'});
        // The block has to be freed before the read, as only then can the allocator hand the same
        // memory to the parser. Nothing guarantees that it does; the test only makes it likely.
        junk.reset();
        Bag plain;
        auto read = FromJson(json, plain);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->warningCount, 0u);
        ASSERT_EQ(plain.ids.size(), n);
        EXPECT_EQ(plain.names, (std::vector<std::string>{"a\tb"}));
        json::WipeReadBuffers();
        json::WipeReadBuffers();  // a second wipe finds nothing more to do
        Bag again;
        // Reads the same text after the wipes, to show that wiping clears the buffers without
        // leaving them unusable for later reads.
        ASSERT_TRUE(FromJson(json, again));
        EXPECT_EQ(again.ids, plain.ids) << "the buffers read on as before";
    }
}

TEST(RecordMapperTest, ListsOfEveryElementFormFillAndReplace) {
    Lists l;
    // One record covers the element types a list can have. Three values are chosen for their
    // edges: 1e300 is beyond a float and becomes infinity, 18446744073709551615 has no exact
    // double and rounds to 2^64, and the null among the texts becomes an empty text in its place.
    ASSERT_TRUE(FromJson(R"({"bytes":[0,255],"shorts":[-32768,32767],"longs":[9007199254740993,-1],
        "ulongs":[18446744073709551615,0],"floats":[1.5,2,1e300],"doubles":[0.1,-3,18446744073709551615],
        "colours":[7,1],"texts":["a",null,"b"],"maps":[{"x":1,"y":2},{}]})",
                         l));
    EXPECT_EQ(l.bytes, (std::vector<uint8_t>{0, 255}));
    EXPECT_EQ(l.shorts, (std::vector<int16_t>{-32768, 32767}));
    EXPECT_EQ(l.longs, (std::vector<int64_t>{9007199254740993LL, -1}));
    EXPECT_EQ(l.ulongs, (std::vector<uint64_t>{std::numeric_limits<uint64_t>::max(), 0}));
    ASSERT_EQ(l.floats.size(), 3u);
    EXPECT_EQ(l.floats[0], 1.5f);
    EXPECT_EQ(l.floats[1], 2.0f);
    EXPECT_TRUE(std::isinf(l.floats[2]));
    EXPECT_EQ(l.doubles, (std::vector<double>{0.1, -3.0, 18446744073709551615.0}));
    EXPECT_EQ(l.colours, (std::vector<Colour>{Colour::Blue, Colour::Red}));
    EXPECT_EQ(l.texts, (std::vector<std::string>{"a", "", "b"}));
    ASSERT_EQ(l.maps.size(), 2u);
    EXPECT_EQ(l.maps[0].At(1).first, "y");
    EXPECT_TRUE(l.maps[1].empty());
    // A second document replaces each list it names, whatever was there.
    ASSERT_TRUE(FromJson(R"({"texts":["z"],"longs":[],"maps":null})", l));
    EXPECT_EQ(l.texts, (std::vector<std::string>{"z"}));
    EXPECT_TRUE(l.longs.empty());
    EXPECT_TRUE(l.maps.empty());
    EXPECT_EQ(l.bytes.size(), 2u);
}

TEST(OrderedMapTest, InsertionOrderSurvivesGrowthAndRemoval) {
    eng::OrderedMap<int, int> map;
    for (int i = 0; i < 100; ++i) {
        map[1000 - i * 7] = i;
    }
    // 1000 - 50 * 7 is 650, the key of entry 50, so this replaces a value and adds nothing.
    map.InsertOrAssign(1000 - 50 * 7, -50);
    EXPECT_TRUE(map.Remove(1000));
    EXPECT_FALSE(map.Remove(1000));
    ASSERT_EQ(map.size(), 99u);
    EXPECT_EQ(map.At(0).first, 993);
    // Removing the first entry moves the others up by one without changing their order. The entry
    // with key 650, once at index 50, is now at 49 and holds the value assigned above.
    EXPECT_EQ(map.At(49).second, -50);
    // Starts at 1 because key 1000 has been removed. The other 99 keys must still be found, so the
    // lookup has to follow entries whose index changed.
    for (int i = 1; i < 100; ++i) {
        ASSERT_NE(map.Find(1000 - i * 7), nullptr) << i;
    }
    EXPECT_EQ(map.Find(1), nullptr);
    int out = 0;
    EXPECT_TRUE(map.TryGetValue(993, out));
    EXPECT_EQ(out, 1);
}

TEST(RecordMapperTest, NullsClearReferencesAndTextsButNotNumbers) {
    Bag bag;
    // The constructor gives ids the elements 1, 2 and 3 and makes an item for first, so an empty
    // list and a null pointer here come from the nulls in the JSON and are not just initial
    // values.
    ASSERT_TRUE(FromJson(R"({"items":null,"ids":null,"first":null,"byLong":null})", bag));
    EXPECT_TRUE(bag.items.empty());
    EXPECT_TRUE(bag.ids.empty());
    EXPECT_EQ(bag.first, nullptr);
    EXPECT_TRUE(bag.byLong.empty());
    Scalars s;
    ASSERT_TRUE(FromJson(R"({"named":null})", s));
    EXPECT_EQ(s.named, "");
    // A number has no null: the field keeps its value, with a warning.
    auto read = FromJson(R"({"i32":null})", s);
    ASSERT_TRUE(read);
    EXPECT_EQ(s.i32, 7);
    EXPECT_EQ(read->warnings, std::vector<std::string>{"Scalars.i32: expected an integer"});
}

// One member per case, followed by a member that must still be read. `written` is what the
// record writes back for that member: the converted value, or the constructor's value it kept.
struct MemberCase {
    const char* member;   // one JSON member
    const char* written;  // that field as ToJson writes it afterwards
    // Looked for as a part of the whole written record, so it must include the member name to be
    // sure of matching the right field.
    const char* warning;  // the one warning, or "" for a lossless conversion
};

TEST(RecordMapperTest, LosslessFormsConvertAndEveryOtherMismatchKeepsTheConstructorValue) {
    // The edges come from the spacing of doubles. The largest double below 2^64 is
    // 18446744073709549568, which u64 can hold. 9.2233720368547758e18 rounds to 2^63, one more
    // than i64 can hold, while -2^63 just fits. A negative text for u8 is refused as no integer,
    // but a negative number is refused as out of range.
    const MemberCase cases[] = {
        // integral numbers and decimal texts into integers
        {R"("i32":1.0)", R"("i32":1)", ""},
        {R"("i32":-3e2)", R"("i32":-300)", ""},
        {R"("i32":"5")", R"("i32":5)", ""},
        {R"("i32":"-12")", R"("i32":-12)", ""},
        {R"("i32":"007")", R"("i32":7)", ""},
        {R"("u8":"255")", R"("u8":255)", ""},
        {R"("i64":"-9223372036854775808")", R"("i64":-9223372036854775808)", ""},
        {R"("u64":1.8446744073709550e19)", R"("u64":18446744073709549568)", ""},
        {R"("i64":-9.223372036854775808e18)", R"("i64":-9223372036854775808)", ""},
        {R"("colour":"7")", R"("colour":7)", ""},
        {R"("colour":1.0)", R"("colour":1)", ""},
        // numbers into texts, as written
        {R"("named":12345)", R"("named":"12345")", ""},
        {R"("named":1.50)", R"("named":"1.50")", ""},
        {R"("named":-0)", R"("named":"-0")", ""},
        {R"("named":1E+2)", R"("named":"1E+2")", ""},
        {R"("named":3.14159265358979323846264338327950288)", R"("named":"3.14159265358979323846264338327950288")", ""},
        // everything else: the constructor's value stays, with a warning naming the member
        {R"("i32":1.2345)", R"("i32":7)", "Scalars.i32: expected an integer"},
        {R"("i32":"12345.0")", R"("i32":7)", "Scalars.i32: expected an integer"},
        {R"("i32":" 12345")", R"("i32":7)", "Scalars.i32: expected an integer"},
        {R"("i32":"+12345")", R"("i32":7)", "Scalars.i32: expected an integer"},
        {R"("i32":"12345x")", R"("i32":7)", "Scalars.i32: expected an integer"},
        {R"("i32":"")", R"("i32":7)", "Scalars.i32: expected an integer"},
        {R"("i32":2123456789012)", R"("i32":7)", "Scalars.i32: integer out of range"},
        {R"("i32":"2123456789012")", R"("i32":7)", "Scalars.i32: integer out of range"},
        {R"("i32":2.12345e12)", R"("i32":7)", "Scalars.i32: integer out of range"},
        {R"("i32":1e300)", R"("i32":7)", "Scalars.i32: integer out of range"},
        {R"("i32":null)", R"("i32":7)", "Scalars.i32: expected an integer"},
        {R"("i32":true)", R"("i32":7)", "Scalars.i32: expected an integer"},
        {R"("i32":[12345])", R"("i32":7)", "Scalars.i32: expected an integer"},
        {R"("i8":123450)", R"("i8":0)", "Scalars.i8: integer out of range"},
        {R"("u8":-12345)", R"("u8":0)", "Scalars.u8: integer out of range"},
        {R"("u8":"-12345")", R"("u8":0)", "Scalars.u8: expected an integer"},
        {R"("u64":-12345.0)", R"("u64":0)", "Scalars.u64: integer out of range"},
        {R"("i64":9223372036854775808)", R"("i64":0)", "Scalars.i64: integer out of range"},
        {R"("i64":9.2233720368547758e18)", R"("i64":0)", "Scalars.i64: integer out of range"},
        {R"("b":1)", R"("b":false)", "Scalars.b: expected true or false"},
        {R"("b":"true")", R"("b":false)", "Scalars.b: expected true or false"},
        {R"("f32":"1.2345")", R"("f32":1.5)", "Scalars.f32: expected a number"},
        {R"("f64":{})", R"("f64":0.0)", "Scalars.f64: expected a number"},
        {R"("named":true)", R"("named":"CN")", "Scalars.named: expected a text"},
        {R"("named":["12345"])", R"("named":"CN")", "Scalars.named: expected a text"},
        {R"("colour":"Blue")", R"("colour":2)", "Scalars.colour: expected an integer"},
    };
    for (const auto& c : cases) {
        const std::string json = std::string("{") + c.member + R"(,"u16":9})";
        Scalars s;
        // Made inside the loop and before the read, so its counts cover this one read and not the
        // warnings of earlier cases.
        eng::test::LogCapture log;
        auto read = FromJson(json, s);
        ASSERT_TRUE(read) << json << ": " << read.error();
        EXPECT_NE(ToJson(s).find(c.written), std::string::npos) << json << " -> " << ToJson(s);
        EXPECT_EQ(s.u16, 9) << json << ": the members after it are read";
        // Tests the first character: an empty warning starts with the terminating zero, which
        // marks a conversion that must succeed silently.
        if (*c.warning) {
            EXPECT_EQ(read->warningCount, 1u) << json;
            EXPECT_EQ(read->warnings, std::vector<std::string>{c.warning}) << json;
            EXPECT_EQ(log.Count(eng::LogType::Warning), 1u) << json;
            EXPECT_TRUE(log.Contains(c.warning)) << json;
        } else {
            EXPECT_EQ(read->warningCount, 0u) << json;
            EXPECT_EQ(log.Count(eng::LogType::Warning), 0u) << json;
        }
        // Many of the refused values contain the digits 12345, such as 2123456789012 or " 12345",
        // so that a message quoting the value would be found here. Messages may name the member
        // and the form expected, but not the content of the document.
        for (const auto& [type, text] : log.Messages()) {
            EXPECT_EQ(text.find("12345"), std::string::npos) << "a value reached the log: " << text;
        }
    }
}

TEST(RecordMapperTest, AMismatchDeepInsideNamesItsPathAndTheRestOfTheRecordIsRead) {
    // A wrong element keeps its place with an empty value, so ids [4,true,6] becomes [4,0,6] and
    // later elements do not move. A map value of the wrong form also keeps its entry, but a key
    // that is no integer drops the entry. Paths show list positions as [1], while a map entry
    // appears as {} without its key.
    const MemberCase cases[] = {
        {R"("items":[{"id":1},{"id":"x","name":"b"}])", R"("items":[{"id":1,"name":null},{"id":0,"name":"b"}])",
         "Bag.items[1].id: expected an integer"},
        {R"("items":[{"id":1},5,null])", R"("items":[{"id":1,"name":null},null,null])",
         "Bag.items[1]: expected an object"},
        {R"("items":{})", R"("items":null)", "Bag.items: expected an array"},
        {R"("ids":"1,2")", R"("ids":[1,2,3])", "Bag.ids: expected an array"},
        {R"("ids":[1.0,"2",3])", R"("ids":[1,2,3])", ""},
        {R"("ids":[4,true,6])", R"("ids":[4,0,6])", "Bag.ids[1]: expected an integer"},
        {R"("grid":[[1],[2,"x"]])", R"("grid":[[1],[2,0]])", "Bag.grid[1][1]: expected an integer"},
        {R"("flags":[true,0,true])", R"("flags":[true,false,true])", "Bag.flags[1]: expected true or false"},
        {R"("byId":{"5":{"name":true},"6":{"id":6}})", R"("byId":{"5":{"id":0,"name":null},"6":{"id":6,"name":null}})",
         "Bag.byId{}.name: expected a text"},
        {R"("byId":{"five":{"id":5},"6":{"id":6}})", R"("byId":{"6":{"id":6,"name":null}})",
         "Bag.byId{}: map key is not a decimal integer in range"},
        {R"("byId":{" 5":{}})", R"("byId":null)", "Bag.byId{}: map key is not a decimal integer in range"},
        {R"("byId":[])", R"("byId":null)", "Bag.byId: expected an object"},
        {R"("byName":{"a":"1","b":{}})", R"("byName":{"a":1,"b":0})", "Bag.byName{}: expected an integer"},
        {R"("first":5)", R"("first":{"id":0,"name":null})", "Bag.first: expected an object"},
        {R"("second":[])", R"("second":null)", "Bag.second: expected an object"},
        {R"("nested":{"level":true,"Level":4})", R"("nested":{"level":0,"Level":4,"class":0,"spaced name":0})",
         "Bag.nested.level: expected an integer"},
        {R"("names":[1,"b",2.50])", R"("names":["1","b","2.50"])", ""},
        {R"("names":["a",{},"c"])", R"("names":["a","","c"])", "Bag.names[1]: expected a text"},
    };
    for (const auto& c : cases) {
        // The case stands between an unknown member and byLong. The unknown one must add no
        // warning and no path of its own, and byLong shows that reading goes on at the right place
        // after a mismatch.
        const std::string json = std::string(R"({"unknown":[1,{"x":2.5}],)") + c.member + R"(,"byLong":{"1":"one"}})";
        Bag bag;
        eng::test::LogCapture log;
        auto read = FromJson(json, bag);
        ASSERT_TRUE(read) << json << ": " << read.error();
        EXPECT_NE(ToJson(bag).find(c.written), std::string::npos) << json << " -> " << ToJson(bag);
        ASSERT_EQ(bag.byLong.size(), 1u) << json << ": the members after it are read";
        EXPECT_EQ(bag.byLong.At(0).second, "one") << json;
        const std::vector<std::string> expected =
            *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{};
        EXPECT_EQ(read->warnings, expected) << json;
        EXPECT_EQ(log.Count(eng::LogType::Warning), expected.size()) << json;
    }
    Lists lists;
    // Several mismatches in one document must be reported in document order. The number 1.0 among
    // the texts and the quoted 18446744073709551615 are lossless conversions and add nothing to
    // the list. -1 is no value for an unsigned element, so that place holds 0.
    auto read = FromJson(R"({"bytes":[1,256,2],"floats":[1,"x"],"maps":[{},{"x":"y"}],"texts":["a",1.0,{}],
        "ulongs":[-1,"18446744073709551615"],"colours":{}})",
                         lists);
    ASSERT_TRUE(read);
    EXPECT_EQ(lists.bytes, (std::vector<uint8_t>{1, 0, 2}));
    EXPECT_EQ(lists.floats, (std::vector<float>{1, 0}));
    EXPECT_EQ(lists.texts, (std::vector<std::string>{"a", "1.0", ""}));
    EXPECT_EQ(lists.ulongs, (std::vector<uint64_t>{0, std::numeric_limits<uint64_t>::max()}));
    EXPECT_EQ(read->warnings, (std::vector<std::string>{
                                  "Lists.bytes[1]: integer out of range",
                                  "Lists.floats[1]: expected a number",
                                  "Lists.maps[1]{}: expected an integer",
                                  "Lists.texts[2]: expected a text",
                                  "Lists.ulongs[0]: integer out of range",
                                  "Lists.colours: expected an array",
                              }));
}

TEST(RecordMapperTest, OnlyTextThatIsNoJsonObjectFailsTheRead) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"([1,2])", "Scalars: expected an object"},
        {R"("i32")", "Scalars: expected an object"},
        {R"({"i32":1)", "Scalars: malformed JSON ("},
        {R"({"i32":12345,})", "Scalars: malformed JSON ("},
        {"", "Scalars: malformed JSON ("},
    };
    for (const auto& c : cases) {
        Scalars s;
        auto read = FromJson(c.json, s);
        EXPECT_FALSE(read) << c.json;
        // rfind with position 0 can match only at the start, so this compares a prefix. What the
        // parser says after the bracket is left open.
        EXPECT_EQ(read.error().rfind(c.error, 0), 0u) << c.json << " -> " << read.error();
        EXPECT_EQ(read.error().find("12345"), std::string::npos) << "the JSON's values never reach the message";
    }
    // An empty view may have no storage at all: refused the same way, its null never handed on.
    Scalars s;
    // A default string_view has a null data pointer and length 0, unlike the empty literal in the
    // table, which points at a terminating zero.
    auto none = FromJson(std::string_view(), s);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().rfind("Scalars: malformed JSON (", 0), 0u) << none.error();
}

// Text that is no JSON fails wherever the fault is: in a member that fills a field, in one that
// fills none, deep in a list or map, or after the root object.
TEST(RecordMapperTest, MalformedTextFailsWhereverTheFaultIs) {
    // Faults inside unknown members count as well: skipping a value does not excuse its syntax, so
    // 01 or tru fails the read though no field wants it. The text with the raw control character
    // is split into two literals because a hex escape takes all the hex digits that follow, and
    // \x01b would be the single character 0x1b.
    const char* cases[] = {
        R"({"items":[{"id":1,"name":"a"},{"id":2,"name":"b"}],"grid":[[1,2],[3,]]})",
        R"({"items":[{"id":1,"name":"a"}],"unknown":{"x":[1,2,,3]}})",
        R"({"unknown":[01]})",
        R"({"unknown":tru})",
        R"({"unknown":"a\qb"})",
        R"({"ids":[1,2 3]})",
        R"({"ids":[1,2],})",
        R"({"ids":[-]})",
        R"({"ids":[1.]})",
        R"({"ids":[1e]})",
        R"({"ids":[12x]})",
        R"({"byId":{"1":{"id":1}"2":{"id":2}}})",
        R"({"byId":{"1" {"id":1}}})",
        R"({"first":{"id":1,"name":"a"}} {})",
        R"({"first":{"id":1,"name":"a"}}])",
        R"({"names":["a","b"]],"ids":[1]})",
        "{\"names\":[\"a\x01"
        "b\"]}",
        R"({"flags":[true,fals]})",
        R"({"nested":{"level":1,"class":nul}})",
    };
    for (const char* json : cases) {
        Bag bag;
        auto read = FromJson(json, bag);
        ASSERT_FALSE(read) << json;
        EXPECT_EQ(read.error().rfind("Bag: malformed JSON (", 0), 0u) << json << " -> " << read.error();
    }
}

// Numbers land as the parser reads them (correctly rounded), in every form a document may write
// them, and texts as they are once their escapes are undone.
TEST(RecordMapperTest, NumbersAndEscapedTextsReadExactly) {
    const char* numbers[] = {"0",
                             "-0",
                             "0.1",
                             "1.25",
                             "-0.5",
                             "3.141592653589793",
                             "123456.789012345",
                             "1e2",
                             "-2.5E-3",
                             "1e22",
                             "1e-300",
                             "0.30000000000000004",
                             "9007199254740993",
                             "-0.0",
                             "4.35",
                             "1.7976931348623157e308",
                             "2.2250738585072014e-308"};
    for (const char* number : numbers) {
        Lists lists;
        // The number is written twice in doubles, so it is once ended by a comma and once by a
        // closing bracket.
        const std::string json =
            std::string(R"({"doubles":[)") + number + "," + number + R"(],"floats":[)" + number + "]}";
        auto read = FromJson(json, lists);
        ASSERT_TRUE(read) << json;
        EXPECT_EQ(read->warningCount, 0u) << json;
        const double expected = std::strtod(number, nullptr);
        ASSERT_EQ(lists.doubles.size(), 2u) << json;
        // An integer is an integer to the parser: "-0" is zero, not negative zero.
        const bool integral = std::string_view(number).find_first_of(".eE") == std::string_view::npos;
        // For a text without a point or exponent the expected value goes through a 64-bit integer.
        // "-0" then gives plus zero, where strtod gives minus zero, and 9007199254740993 rounds to
        // 9007199254740992 when it becomes a double.
        const double want = integral ? static_cast<double>(std::strtoll(number, nullptr, 10)) : expected;
        // Compares the bits, because == treats 0.0 and -0.0 as equal and would not notice a lost
        // sign.
        EXPECT_EQ(std::memcmp(&lists.doubles[0], &want, sizeof want), 0) << json << " read " << lists.doubles[0];
        ASSERT_EQ(lists.floats.size(), 1u) << json;
        // The expected float is narrowed from the double by the same function and not by a plain
        // cast: 1.7976931348623157e308 is beyond the range of a float, and casting such a value is
        // undefined in C++.
        EXPECT_EQ(lists.floats[0], eng::json::detail::NarrowFloat(want)) << json;
    }
    Lists lists;
    auto read =
        FromJson(R"({"texts":["a\"b","tab\there","\\","sl\/ash","line\nend", "\u00e9t\u00e9", 12.50, -3]})", lists);
    ASSERT_TRUE(read);
    EXPECT_EQ(lists.texts,
              (std::vector<std::string>{"a\"b", "tab\there", "\\", "sl/ash", "line\nend", "été", "12.50", "-3"}));
}

// Integers of every length up to past what 64 bits hold, with and without a sign or a leading
// zero, before each thing that may end a number, into fields of every width and into a list:
// the direct walk reads each as the tape does (or leaves it to the tape), to the same record.
TEST(RecordMapperTest, IntegersOfEveryLengthReadAsTheTapeReadsThem) {
    const std::string digits = "98765432109876543210";
    std::vector<std::string> numbers;
    for (size_t n = 1; n <= digits.size(); ++n) {
        const std::string tail = digits.substr(digits.size() - n);
        // For each length n there are four forms: the last n digits, all nines, a power of ten,
        // and a leading zero. For n = 3 these are 210, 999, 100 and 021. The zero form is one
        // digit too long, so it is cut to n digits below.
        for (const std::string& body : {tail, std::string(n, '9'), "1" + std::string(n - 1, '0'), "0" + tail}) {
            numbers.push_back(body.substr(0, n));
            numbers.push_back("-" + body.substr(0, n));
        }
    }
    for (const std::string& number : numbers) {
        // The documents end the number with a comma, a space, a line feed, a closing brace and a
        // closing bracket, as a reader that takes several digits at a time must stop correctly at
        // any of them.
        const std::string documents[] = {
            R"({"i64":)" + number + R"(,"i32":)" + number + R"(,"u64":)" + number + "}",
            R"({"i64":)" + number + R"( ,"u32":)" + number + "\n}",
            R"({"i16":)" + number + R"(})",
            R"({"longs":[)" + number + "," + number + R"(],"ulongs":[)" + number + "]}",
        };
        // Documents 0 to 2 are read into Scalars and the last into Lists, so an added document
        // must be placed with this split in mind.
        for (size_t d = 0; d < 4; ++d) {
            json::ReadOptions overTape;
            overTape.walk = json::ReadWalk::Tape;
            std::string direct;
            std::string tape;
            size_t warnings[2] = {};
            bool read[2] = {};
            for (int walk = 0; walk < 2; ++walk) {
                const json::ReadOptions options = walk == 0 ? json::ReadOptions{} : overTape;
                if (d < 3) {
                    Scalars s;
                    auto r = json::ReadRecord(documents[d], Scalars::Schema(), &s, options);
                    read[walk] = r.ok();
                    // The warning count exists only in a successful result, so a failed read is
                    // recorded as 0.
                    warnings[walk] = r ? r->warningCount : 0;
                    (walk == 0 ? direct : tape) = ToJson(s);
                } else {
                    Lists l;
                    auto r = json::ReadRecord(documents[d], Lists::Schema(), &l, options);
                    read[walk] = r.ok();
                    warnings[walk] = r ? r->warningCount : 0;
                    (walk == 0 ? direct : tape) = ToJson(l);
                }
            }
            // Only agreement is tested here, as many of these numbers do not fit their field or,
            // like 021, are not valid JSON. The record is written out even if the read failed, so
            // both walks must also leave the same values behind after a failure.
            EXPECT_EQ(read[0], read[1]) << documents[d];
            EXPECT_EQ(warnings[0], warnings[1]) << documents[d];
            EXPECT_EQ(direct, tape) << documents[d];
        }
    }
    Scalars s;
    // Fixed expected values, since the loop above would not notice a mistake made by both walks
    // alike. The numbers have 15, 8 and 10 digits and fit their fields.
    ASSERT_TRUE(FromJson(R"({"i64":-123456789012345,"u64":98765432,"i32":1700000000,"u32":4000000000})", s));
    EXPECT_EQ(s.i64, -123456789012345LL);
    EXPECT_EQ(s.u64, 98765432u);
    EXPECT_EQ(s.i32, 1700000000);
    EXPECT_EQ(s.u32, 4000000000u);
}

// Texts of every short length with an escape at each place, or none, followed by a text holding
// a backslash: only a backslash inside a text is one of its escapes.
TEST(RecordMapperTest, ShortTextsUndoTheirOwnEscapesOnly) {
    // For n = 3 and at = 1 the raw text is a, backslash, n, c, and the text wanted is a, line
    // feed, c. The raw form is one character longer whenever it has an escape. At most 18 letters
    // are used, so a + i stays within the alphabet.
    for (size_t n = 0; n <= 18; ++n) {
        for (size_t at = 0; at <= n; ++at) {  // `at == n`: no escape
            std::string raw;
            std::string want;
            for (size_t i = 0; i < n; ++i) {
                raw += i == at ? std::string("\\n") : std::string(1, static_cast<char>('a' + i));
                want += i == at ? '\n' : static_cast<char>('a' + i);
            }
            // The same raw text is used once more as the name of an unknown member, so escapes in
            // names are passed over too, and for n = 0 the name is empty. The second text has a
            // backslash of its own, close behind the first.
            const std::string json = R"({"texts":[")" + raw + R"(","\t"],")" + raw + R"(":1})";
            Lists lists;
            const auto read = FromJson(json, lists);
            ASSERT_TRUE(read) << json;
            EXPECT_EQ(read->warningCount, 0u) << json;
            EXPECT_EQ(lists.texts, (std::vector<std::string>{want, "\t"})) << json;
        }
    }
}

// A list of numbers holds exactly the elements of the last array its member had, whatever the
// list held before and however long the arrays are.
TEST(RecordMapperTest, ListsOfNumbersHoldExactlyTheirLastArray) {
    Lists lists;
    // Five elements are put in beforehand, so that an array of one must shrink the list and not
    // just overwrite its first place.
    lists.doubles = {9, 9, 9, 9, 9};
    // The repeated members cover a list that gets shorter (longs, from three to one), one that
    // grows (shorts, from two to four) and one that was emptied first (floats). Arrays of the same
    // member are not joined together.
    ASSERT_TRUE(FromJson(R"({"longs":[1,2,3],"doubles":[0.5],"longs":[4],"floats":[],"floats":[2.5,-1],)"
                         R"("shorts":[1,2],"shorts":[3,4,5,6],"colours":[2,1]})",
                         lists));
    EXPECT_EQ(lists.longs, (std::vector<int64_t>{4}));
    EXPECT_EQ(lists.doubles, (std::vector<double>{0.5}));
    EXPECT_EQ(lists.floats, (std::vector<float>{2.5f, -1.0f}));
    EXPECT_EQ(lists.shorts, (std::vector<int16_t>{3, 4, 5, 6}));
    EXPECT_EQ(lists.colours, (std::vector<Colour>{Colour::Green, Colour::Red}));
}

TEST(RecordMapperTest, ManyMismatchesAreAllCountedButTheLogAndReportStayBounded) {
    // Going past the limit by 50 leaves a clear difference between the number of warnings counted
    // and the number kept.
    const size_t bad = eng::json::kMaxReportedWarnings + 50;
    std::string json = R"({"items":[)";
    for (size_t i = 0; i < bad; ++i) {
        json += R"({"id":"x"},)";
    }
    // The last item is correct and closes the array after the loop's trailing comma. Its id 3
    // shows that mapping goes on after warnings are no longer kept.
    json += R"({"id":3}]})";
    Bag bag;
    eng::test::LogCapture log;
    auto read = FromJson(json, bag);
    ASSERT_TRUE(read);
    ASSERT_EQ(bag.items.size(), bad + 1);
    EXPECT_EQ(bag.items.back()->id, 3);
    EXPECT_EQ(read->warningCount, bad);
    ASSERT_EQ(read->warnings.size(), eng::json::kMaxReportedWarnings);
    EXPECT_EQ(read->warnings[42], "Bag.items[42].id: expected an integer");
    // The one extra message is the summary, which gives the number of warnings that were not
    // logged one by one.
    EXPECT_EQ(log.Count(eng::LogType::Warning), eng::json::kMaxLoggedWarnings + 1);
    EXPECT_TRUE(log.Contains(std::to_string(bad - eng::json::kMaxLoggedWarnings) + " more members"));
}

TEST(RecordMapperTest, ValueRecordsAreFilledInPlaceNeverNullAndStartAgainFromTheirConstructor) {
    // Each case reads its JSON over a Rows filled once before, then writes the result.
    struct Case {
        const char* name;
        const char* json;
        const char* written;  // the whole record afterwards
        size_t warnings;
    };
    // Fills one, list, byId and shared beforehand, so it can be seen whether a case keeps,
    // replaces or resets what was there.
    const char* prior = R"({"one":{"id":1,"name":"a","cost":[1]},"list":[{"id":2}],"byId":{"3":{"id":3,"name":"c"}},
        "shared":[{"id":4}]})";
    // A record held by value cannot be null. When its JSON is an object or null it is first set
    // back to its constructor's values, so {"cost":[5,6]} gives id 0 and the name row, not the
    // earlier 1 and a. A value of another form leaves the record as it was. Only shared, which
    // holds pointers, can have a null element.
    const Case cases[] = {
        {"absent members keep the rows", "{}",
         R"({"one":{"id":1,"name":"a","cost":[1],"item":null},"list":[{"id":2,"name":"row","cost":null,"item":null}],)"
         R"("byId":{"3":{"id":3,"name":"c","cost":null,"item":null}},"shared":[{"id":4,"name":"row","cost":null,"item":null}]})",
         0},
        {"a member starts again from its constructor", R"({"one":{"cost":[5,6]}})",
         R"({"one":{"id":0,"name":"row","cost":[5,6],"item":null},)", 0},
        {"null gives the constructor values, never a null", R"({"one":null,"list":null,"byId":null,"shared":null})",
         R"({"one":{"id":0,"name":"row","cost":null,"item":null},"list":null,"byId":null,"shared":null})", 0},
        {"list elements are new rows, a null element stays one",
         R"({"list":[{"id":7,"item":{"id":8}},null,{"name":"z"}]})",
         R"("list":[{"id":7,"name":"row","cost":null,"item":{"id":8,"name":null}},{"id":0,"name":"row","cost":null,"item":null},)"
         R"({"id":0,"name":"z","cost":null,"item":null}],)",
         0},
        {"a repeated key keeps its place and starts again",
         R"({"byId":{"5":{"id":5,"name":"x"},"6":{"id":6},"5":{"id":9}}})",
         R"("byId":{"5":{"id":9,"name":"row","cost":null,"item":null},"6":{"id":6,"name":"row","cost":null,"item":null}},)",
         0},
        {"a map value of null is a new row", R"({"byId":{"5":null}})",
         R"("byId":{"5":{"id":0,"name":"row","cost":null,"item":null}},)", 0},
        {"rows asked for shared can be null", R"({"shared":[null,{"id":2}]})",
         R"("shared":[null,{"id":2,"name":"row","cost":null,"item":null}]})", 0},
        {"a row of the wrong form keeps its values", R"({"one":5,"list":[3]})",
         R"({"one":{"id":1,"name":"a","cost":[1],"item":null},"list":[{"id":0,"name":"row","cost":null,"item":null}],)",
         2},
    };
    for (const Case& c : cases) {
        Rows rows;
        ASSERT_TRUE(FromJson(prior, rows)) << c.name;
        LogCapture log;
        auto read = FromJson(c.json, rows);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->warningCount, c.warnings) << c.name;
        // Searched for as a substring, so a case may give just the beginning or the part of the
        // record that it is about.
        EXPECT_NE(ToJson(rows).find(c.written), std::string::npos) << c.name << ": " << ToJson(rows);
    }
}

TEST(RecordMapperTest, NullableListsAndMapsKeepNullApartFromEmpty) {
    struct Case {
        const char* name;
        const char* json;
        const char* written;  // the two members afterwards
        size_t warnings;
    };
    // Each case reads over a record whose members were filled before.
    const char* prior = R"({"ids":[1,2],"byName":{"a":1}})";
    // Unit holds these members through pointers, so the writer can tell null from [] and {}. The
    // wrong forms swap an object and an array, which gives one warning for each of the two
    // members.
    const Case cases[] = {
        {"absent members keep their lists", "{}", R"("ids":[1,2],"byName":{"a":1})", 0},
        {"null is null", R"({"ids":null,"byName":null})", R"("ids":null,"byName":null)", 0},
        {"empty is empty, not null", R"({"ids":[],"byName":{}})", R"("ids":[],"byName":{})", 0},
        {"values replace the lists", R"({"ids":[7],"byName":{"b":2}})", R"("ids":[7],"byName":{"b":2})", 0},
        {"a value of the wrong form keeps the member", R"({"ids":{"x":1},"byName":[1]})",
         R"("ids":[1,2],"byName":{"a":1})", 2},
    };
    for (const Case& c : cases) {
        Unit u;
        ASSERT_TRUE(FromJson(prior, u)) << c.name;
        LogCapture log;
        auto read = FromJson(c.json, u);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->warningCount, c.warnings) << c.name;
        EXPECT_NE(ToJson(u).find(c.written), std::string::npos) << c.name << ": " << ToJson(u);
    }
    Unit fresh;
    EXPECT_EQ(fresh.ids, nullptr);
    // A wrong element deep inside names its path through the nullable list.
    LogCapture log;
    // Reading into a member that is still null has to create its list first; the path in the
    // warning is the same as for a plain list.
    auto read = FromJson(R"({"ids":[1,"x"]})", fresh);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->warnings.size(), 1u);
    EXPECT_EQ(read->warnings[0], "Unit.ids[1]: expected an integer");
}

TEST(RecordMapperTest, NullableTextsKeepAbsentApartFromEmpty) {
    struct Case {
        const char* name;
        const char* json;
        const char* note;  // the text afterwards, or null for none
        size_t warnings;
    };
    // Each case reads over a record whose text was set before.
    const Case cases[] = {
        {"absent keeps the text", "{}", "old", 0},
        {"null is none", R"({"note":null})", nullptr, 0},
        {"empty is there and empty", R"({"note":""})", "", 0},
        {"a number is its JSON text", R"({"note":12})", "12", 0},
        {"a value of the wrong form keeps the text", R"({"note":[1]})", "old", 1},
    };
    for (const Case& c : cases) {
        Unit u;
        ASSERT_TRUE(FromJson(R"({"note":"old"})", u)) << c.name;
        LogCapture log;
        auto read = FromJson(c.json, u);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->warningCount, c.warnings) << c.name;
        // A null note in the table stands for no text at all, and an empty one for a text of
        // length 0. They must be told apart before u.note is followed.
        if (c.note) {
            ASSERT_TRUE(u.note) << c.name;
            EXPECT_EQ(*u.note, c.note) << c.name;
            EXPECT_NE(ToJson(u).find(std::string("\"note\":\"") + c.note + "\""), std::string::npos) << c.name;
        } else {
            EXPECT_EQ(u.note, nullptr) << c.name;
            EXPECT_NE(ToJson(u).find(R"("note":null)"), std::string::npos) << c.name;
        }
    }
    EXPECT_EQ(Unit().note, nullptr);
    Unit u;
    ASSERT_TRUE(FromJson(R"({"note":"a"})", u));
    Unit copy = u.DeepClone();
    *copy.note = "b";
    EXPECT_EQ(*u.note, "a") << "a deep copy has its own text";
}

TEST(RecordMapperTest, ObjectMembersKeepAnyValueAndWriteItBackAsReceived) {
    // Each value lands in `extra`, in a map value and in a list element, and is written back as it came.
    const char* values[] = {
        "1",
        "-9223372036854775808",
        "18446744073709551615",
        "1.5",
        R"("text")",
        "true",
        "false",
        "[]",
        "{}",
        R"({"b":[1,{"c":null}],"a":"x"})",  // member order kept, nested nulls kept
    };
    for (const char* v : values) {
        // The members stand in the order in which the record writes them and without any spaces,
        // so the whole output can be compared with the document itself.
        const std::string doc =
            std::string(R"({"id":7,"extra":)") + v + R"(,"byPlayer":{"12":)" + v + R"(},"many":[)" + v + "]}";
        Loose l;
        LogCapture log;
        auto read = FromJson(doc, l);
        ASSERT_TRUE(read) << v;
        EXPECT_EQ(read->warningCount, 0u) << v;
        EXPECT_EQ(l.extra.ToString(), v);
        ASSERT_EQ(l.byPlayer.size(), 1u) << v;
        EXPECT_EQ(l.byPlayer.At(0).first, 12);
        EXPECT_EQ(l.byPlayer.At(0).second.ToString(), v);
        ASSERT_EQ(l.many.size(), 1u) << v;
        EXPECT_EQ(l.many[0].ToString(), v);
        EXPECT_EQ(ToJson(l), doc) << "written back as received";
    }
}

TEST(RecordMapperTest, ObjectMembersAreNullWhenAbsentOrNullAndCopiesShareTheirValue) {
    Loose fresh;
    EXPECT_TRUE(fresh.extra.IsNull());
    EXPECT_EQ(ToJson(fresh), R"({"id":0,"extra":null,"byPlayer":null,"many":null})");

    Loose l;
    ASSERT_TRUE(FromJson(R"({"extra":{"k":1},"byPlayer":{"3":null}})", l));
    EXPECT_EQ(l.extra.ToString(), R"({"k":1})");
    ASSERT_EQ(l.byPlayer.size(), 1u);
    EXPECT_TRUE(l.byPlayer.At(0).second.IsNull()) << "a null value is kept as null";
    // An empty document names no member, so extra survives it; the read after it names extra with
    // null and clears it.
    ASSERT_TRUE(FromJson("{}", l));
    EXPECT_EQ(l.extra.ToString(), R"({"k":1})") << "an absent member keeps what it held";
    ASSERT_TRUE(FromJson(R"({"extra":null})", l));
    EXPECT_TRUE(l.extra.IsNull()) << "null makes it null again";

    ASSERT_TRUE(FromJson(R"({"extra":[1,2]})", l));
    const Loose copy = l.DeepClone();
    EXPECT_EQ(copy.extra, l.extra);
    EXPECT_EQ(copy.extra.Tree(), l.extra.Tree()) << "the unchanging tree is shared, not copied";
}

TEST(RecordMapperTest, GetterMembersAreWrittenAndIgnoredOnReadingClientMembersNeither) {
    Unit u;
    u._order = 9;
    // The queue is made empty rather than left null, so an element taken from the JSON would be
    // seen in it.
    u._queue = std::make_shared<std::vector<std::shared_ptr<Item>>>();
    // Turned is computed from angle, here 41 + 1, so neither spelling of it in the JSON has a
    // field to fill, and the 5 and 6 are dropped.
    ASSERT_TRUE(FromJson(R"({"angle":41,"Turned":5,"turned":6,"_order":3,"_queue":[{"id":1}]})", u));
    EXPECT_EQ(u.angle, 41);
    EXPECT_EQ(u.Turned(), 42) << "the getter computes from the record";
    EXPECT_EQ(u._order, 9) << "a client-side member is never read";
    EXPECT_TRUE(u._queue->empty());
    const std::string json = ToJson(u);
    EXPECT_NE(json.find(R"("Turned":42)"), std::string::npos) << json;
    EXPECT_EQ(json.find("_order"), std::string::npos) << json;
    EXPECT_EQ(json.find("_queue"), std::string::npos) << json;
    EXPECT_EQ(Unit()._order, -1);
}

TEST(RecordMapperTest, DeepCloneCopiesEveryMemberAndSharesNothing) {
    Unit u;
    ASSERT_TRUE(
        FromJson(R"({"id":3,"ids":[1],"byName":{"a":1},"rows":[{"id":2,"item":{"id":5}}],"item":{"id":6}})", u));
    u._order = 4;
    u._queue = std::make_shared<std::vector<std::shared_ptr<Item>>>(1, std::make_shared<Item>());
    Unit copy = u.DeepClone();
    // The JSON leaves out _order and _queue, so equal texts say nothing about them, and they are
    // checked separately.
    EXPECT_EQ(ToJson(copy), ToJson(u));
    EXPECT_EQ(copy._order, 4) << "client-side members are copied too";
    // Changing anything the copy holds leaves the original alone.
    copy.ids->push_back(2);
    (*copy.byName)["b"] = 2;
    copy.rows[0].item->id = 50;
    copy.item->id = 60;
    (*copy._queue)[0]->id = 70;
    // The copy was changed at every level: a list, a map, a pointer within a row, a pointer member
    // and an element of the queue. The original must still have one id, one name and the item ids
    // 5, 6 and 0.
    EXPECT_EQ(u.ids->size(), 1u);
    EXPECT_EQ(u.byName->size(), 1u);
    EXPECT_EQ(u.rows[0].item->id, 5);
    EXPECT_EQ(u.item->id, 6);
    EXPECT_EQ((*u._queue)[0]->id, 0);
    // A plain copy shares the nullable lists, as holders of the same list expect.
    Unit shallow = u;
    // The pointer itself is copied here, so u sees the new element too and has two. The deep copy
    // made earlier has its own list and is not touched.
    shallow.ids->push_back(9);
    EXPECT_EQ(u.ids->size(), 2u);
    // Null stays null in a deep copy.
    EXPECT_EQ(Unit().DeepClone().ids, nullptr);
}

TEST(RecordMapperTest, FloatsNarrowWithoutUndefinedBehaviour) {
    Scalars s;
    ASSERT_TRUE(FromJson(R"({"f32":1e300,"f64":12})", s));
    EXPECT_TRUE(std::isinf(s.f32));
    EXPECT_EQ(s.f64, 12.0);
}

TEST(RecordMapperTest, WritesEveryFieldInOrderWithNullsForEmptyMembersWithoutDefaults) {
    Scalars s;
    s.f32 = 3.0f;
    // An empty text, list or map is written as null, as with text and grid, whereas byLong comes
    // out as {} in a fresh record. Floating-point zero and three keep their .0, which tells them
    // from integers in the output.
    EXPECT_EQ(ToJson(s),
              R"({"b":false,"i8":0,"u8":0,"i16":0,"u16":0,"i32":7,"u32":0,"i64":0,"u64":0,"f32":3.0,"f64":0.0,)"
              R"("text":null,"named":"CN","colour":2})");
    Bag bag;
    EXPECT_EQ(ToJson(bag),
              R"({"items":null,"ids":[1,2,3],"grid":null,"flags":null,"byId":null,"byLong":{},"byName":null,)"
              R"("byColour":null,"first":{"id":0,"name":null},"second":null,"names":["a","b"],"nested":null})");
}

TEST(RecordMapperTest, WriteThenReadGivesTheSameValues) {
    Bag bag;
    // The record includes what a round trip could easily lose: a null element, an empty inner
    // list, characters that need escapes, and map keys that are not in sorted order.
    bag.items = {std::make_shared<Item>(), nullptr};
    bag.items[0]->id = -5;
    bag.items[0]->name = "quote \" and \\ and \n";
    bag.grid = {{}, {1, 2}};
    bag.flags = {false, true, true};
    bag.byId[12] = std::make_shared<Item>();
    bag.byName["z"] = 1;
    bag.byName["a"] = 2;
    bag.byColour[Colour::Red] = 5;
    bag.nested = std::make_shared<Bag::Inner>();
    bag.nested->Level = 6;
    const std::string first = ToJson(bag);
    Bag back;
    ASSERT_TRUE(FromJson(first, back));
    // Equal texts alone would miss a fault that the writer makes both times, so a name and the
    // order of a map are also compared in the records themselves.
    EXPECT_EQ(ToJson(back), first);
    EXPECT_EQ(back.items[0]->name, bag.items[0]->name);
    EXPECT_EQ(back.byName.At(0).first, "z");
}

TEST(RecordMapperTest, AValueJsonCannotHoldFailsTheWriteAndNamesTheField) {
    Scalars s;
    s.f64 = std::numeric_limits<double>::quiet_NaN();
    // The string starts with content, so finding it empty proves that a failed write clears it and
    // leaves neither the old text nor half a record.
    std::string out = "stale";
    const eng::Status written = eng::json::WriteRecord(Scalars::Schema(), &s, out);
    EXPECT_FALSE(written);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(written.error(), "Scalars: f64: value cannot be written as JSON");
    EXPECT_EQ(ToJson(s), "");
}

TEST(RecordMapperTest, DerivedRecordsMapInheritedFieldsAndReportTheirOwnTable) {
    // The inherited legs is matched without regard to letter case, just like a member the record
    // declares itself.
    auto parsed = eng::json::ParseRecord<Dog>(R"({"breed":"collie","Legs":3})");
    ASSERT_TRUE(parsed) << parsed.error();
    std::shared_ptr<Dog> dog = std::move(parsed).value();
    ASSERT_NE(dog, nullptr);
    EXPECT_FALSE(eng::json::ParseRecord<Dog>("[]")) << "no record from a document that is no object";
    EXPECT_EQ(dog->legs, 3);
    const Animal& animal = *dog;
    // Called through a reference to the base, so the name Dog shows that the schema follows the
    // object's real type. The write below then includes breed and not only the fields of Animal.
    EXPECT_EQ(animal.GetSchema().name, "Dog");
    EXPECT_EQ(animal.Sound(), "woof");
    std::string out;
    ASSERT_TRUE(eng::json::WriteRecord(animal.GetSchema(), &animal, out));
    EXPECT_EQ(out, R"({"legs":3,"breed":"collie"})");
}

TEST(RecordMapperTest, RecursiveRecordsAndPaddedInput) {
    std::string text = R"({"value":1,"children":[{"value":2,"children":[{"value":3}]}]})";
    const size_t size = text.size();
    // The buffer is longer than the document by kReadPadding bytes, while the view passed to the
    // read ends at the old size. The size is taken before resize, as afterwards it would include
    // the padding.
    text.resize(size + eng::json::kReadPadding, ' ');
    TreeNode root;
    ASSERT_TRUE(eng::json::ReadRecordPadded(std::string_view(text.data(), size), TreeNode::Schema(), &root));
    ASSERT_EQ(root.children.size(), 1u);
    ASSERT_EQ(root.children[0]->children.size(), 1u);
    EXPECT_EQ(root.children[0]->children[0]->value, 3);
}

TEST(RecordMapperTest, ASecondJsonNameFillsTheMemberAndIsNeverWritten) {
    // Both label and _label fill the same field and rank equally, so with both present the later
    // one in the document decides, in either order.
    struct Case {
        const char* json;
        const char* label;
    } cases[] = {
        {R"({"label":"a","count":1})", "a"},
        {R"({"_label":"a"})", "a"},
        {R"({"_label":"a","label":"b"})", "b"},  // document order: the later one stays, as a setter would
        {R"({"label":"b","_label":"a"})", "a"},
        {R"({"LABEL":"c"})", "c"},  // letter case is ignored as for any member
        {R"({"count":2})", ""},
    };
    for (const auto& c : cases) {
        Renamed r;
        ASSERT_TRUE(FromJson(c.json, r)) << c.json;
        EXPECT_EQ(r._label, c.label) << c.json;
    }
    Renamed r;
    r._label = "k";
    EXPECT_EQ(ToJson(r), R"({"_label":"k","count":0})");
}

TEST(RecordMapperTest, NameTableFindsEveryFieldAndNothingElse) {
    // The field order relied on below is level, Level, class, spaced name, so index 3 is the
    // renamed member. Reordering the record's fields would break that check.
    const auto& info = Bag::Inner::Schema();
    for (uint32_t i = 0; i < info.fieldCount; ++i) {
        // Starts with the opposite of the expected result, as does the flag after the loop, so the
        // test fails if Find leaves it unset.
        bool exact = false;
        EXPECT_EQ(info.Find(info.fields[i].name, exact), &info.fields[i]);
        EXPECT_TRUE(exact);
    }
    bool exact = true;
    EXPECT_EQ(info.Find("SPACED NAME", exact), &info.fields[3]);
    EXPECT_FALSE(exact);
    EXPECT_EQ(info.Find("", exact), nullptr);
    // A known name with one more letter must not match, so the lookup has to compare the length as
    // well as the first characters.
    EXPECT_EQ(info.Find("levels", exact), nullptr);
}

}  // namespace
}  // namespace eng::test
