// Record mapper: JSON onto generated records and back, by the mapping rules of the server's and config JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MapperTestRecords.gen.h"
#include "engine/json/RecordMapper.h"
#include "support/EngineHarness.h"

namespace eng::test {
namespace {

using eng::json::FromJson;
using eng::json::ToJson;

// The integers sit on a limit of their type, such as -128 for i8 and 255 for u8, so reading one
// through a narrower type or the wrong sign would fail or change its value. The JSON leaves out
// i32, f32 and named.
TEST(RecordMapperTest, ScalarsFillAndAbsentMembersKeepConstructorValues) {
    Scalars s;
    ASSERT_TRUE(FromJson(R"({"b":true,"i8":-128,"u8":255,"i16":-32768,"u16":65535,"u32":4294967295,
        "i64":-9223372036854775808,"u64":18446744073709551615,"f64":0.1,"text":"héllo","colour":7})", s));
    EXPECT_TRUE(s.b);
    EXPECT_EQ(s.i8, -128);
    EXPECT_EQ(s.u8, 255);
    EXPECT_EQ(s.i16, -32768);
    EXPECT_EQ(s.u16, 65535);
    EXPECT_EQ(s.u32, 4294967295u);
    EXPECT_EQ(s.i64, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(s.u64, std::numeric_limits<uint64_t>::max());
    // Exact comparison is right here: the mapper and the C++ literal must both arrive at the
    // double nearest to 0.1.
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
    // The comma in the searched text pins the end of the number, so extra digits or an exponent
    // would not match. It can be relied on because i64 is not the last field written.
    EXPECT_NE(ToJson(s).find("\"i64\":9007199254740993,"), std::string::npos);
}

// An exact name beats a near match before it and after it, and among exact duplicates the last one
// wins. For I32:2, i32:1, I32:3 the result is therefore 1, although the 3 comes last.
TEST(RecordMapperTest, ExactNameWinsOverCaseInsensitiveMatchInEitherOrder) {
    struct Case {
        const char* json;
        int32_t i32;
    };
    const Case cases[] = {
        {R"({"I32":5})", 5},           // no exact member: the one differing in case is taken
        {R"({"i32":1,"I32":2})", 1},   // exact first
        {R"({"I32":2,"i32":1})", 1},   // exact last
        {R"({"I32":2,"i32":1,"I32":3})", 1},
        {R"({"I32":2,"i_32":9})", 2},  // a near miss is unknown, not a match
        {R"({"i32":1,"i32":4})", 4},   // a later exact duplicate replaces the earlier
        {R"({"i32":1,"b":true,"u8":3,"I32":2})", 1},  // exact long before
    };
    for (const auto& c : cases) {
        // The constructor sets i32 to 7, which no case expects, so a member that is wrongly
        // ignored shows up as 7.
        Scalars s;
        ASSERT_TRUE(FromJson(c.json, s)) << c.json;
        EXPECT_EQ(s.i32, c.i32) << c.json;
    }
}

// Inner has both level and Level, so a lookup that folded case first would send both members to
// one field. A member that matches neither exactly fills just one of them, and the other keeps its
// 0.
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
    // The C++ member spaced has the JSON name "spaced name", so the 9 under "spaced" counts as
    // unknown and the 4 stands. An unknown member is skipped together with everything nested in
    // it.
    ASSERT_TRUE(FromJson(R"({"unknown":{"deep":[1,2,{"x":null}]},"class":3,"spaced name":4,"spaced":9})", in));
    EXPECT_EQ(in.class_, 3);
    EXPECT_EQ(in.spaced, 4);
    EXPECT_EQ(ToJson(in), R"({"level":0,"Level":0,"class":3,"spaced name":4})");
}

TEST(RecordMapperTest, ContainersAndNestedRecords) {
    Bag bag;
    ASSERT_TRUE(FromJson(R"({"items":[{"id":1,"name":"a"},null,{"id":3}],"ids":[],"grid":[[1],[2,3]],
        "flags":[true,false],"byName":{"x":1,"y":2},"byColour":{"7":70,"1":10},
        "second":{"id":9,"extra":1},"nested":{"level":2}})", bag));
    // ASSERT ends the test here on a wrong size; EXPECT would carry on and index past the end of
    // the list.
    ASSERT_EQ(bag.items.size(), 3u);
    EXPECT_EQ(bag.items[0]->name, "a");
    // A null element keeps its slot as a null pointer, so the record with id 3 stays at index 2.
    EXPECT_EQ(bag.items[1], nullptr);
    EXPECT_EQ(bag.items[2]->id, 3);
    EXPECT_TRUE(bag.ids.empty());  // an array replaces the constructor's list
    EXPECT_EQ(bag.grid, (std::vector<std::vector<int32_t>>{{1}, {2, 3}}));
    EXPECT_EQ(bag.flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(bag.byName.At(1).first, "y");
    // JSON member names are texts, so an enum key is given as its decimal value: "7" becomes
    // Colour::Blue. Find returns a pointer to the value, or null when the key is absent.
    EXPECT_EQ(*bag.byColour.Find(Colour::Blue), 70);
    EXPECT_EQ(bag.byColour.At(0).first, Colour::Blue);
    ASSERT_NE(bag.second, nullptr);
    EXPECT_EQ(bag.second->id, 9);
    ASSERT_NE(bag.first, nullptr);  // "= new": made by the constructor, kept when absent
    EXPECT_EQ(bag.nested->level, 2);
    EXPECT_EQ(bag.names, (std::vector<std::string>{"a", "b"}));
}

TEST(RecordMapperTest, IntegerKeyedMapsKeepDocumentOrderAndRepeatedKeysKeepTheirPlace) {
    Bag bag;
    ASSERT_TRUE(FromJson(R"({"byId":{"7":{"id":1},"3":{"id":2},"-1":{"id":4},"7":{"id":9}},
        "byLong":{"9000000000":"big","1":"one"}})", bag));
    // Four members give three entries, because the second "7" replaces the value of the first. The
    // entry stays at index 0 with id 9 rather than moving to the end.
    ASSERT_EQ(bag.byId.size(), 3u);
    EXPECT_EQ(bag.byId.At(0).first, 7);
    EXPECT_EQ(bag.byId.At(0).second->id, 9);
    EXPECT_EQ(bag.byId.At(1).first, 3);
    EXPECT_EQ(bag.byId.At(2).first, -1);
    // This key does not fit in 32 bits, so it shows that the name is converted at the full width
    // of the map's key type.
    EXPECT_EQ(bag.byLong.At(0).first, 9000000000LL);
    // Written back with decimal member names in the same order.
    const std::string json = ToJson(bag);
    EXPECT_NE(json.find(R"("byId":{"7":{"id":9,"name":null},"3":{"id":2,"name":null},"-1":{"id":4,"name":null}})"),
              std::string::npos);
    EXPECT_NE(json.find(R"("byLong":{"9000000000":"big","1":"one"})"), std::string::npos);
}

TEST(RecordMapperTest, LargeMapsKeepOrderAndReplaceRepeatedKeysInPlace) {
    std::string json = R"({"byName":{)";
    for (int i = 0; i < 40; ++i) {
        // Names count down while values count up, from k39 with 0 to k0 with 39, so insertion
        // order differs from sorted order. Each entry ends in a comma, which the member appended
        // after the loop relies on.
        json += "\"k" + std::to_string(39 - i) + "\":" + std::to_string(i) + ",";
    }
    json += R"("k30":-1}})";
    Bag bag;
    ASSERT_TRUE(FromJson(json, bag));
    ASSERT_EQ(bag.byName.size(), 40u);
    EXPECT_EQ(bag.byName.At(0).first, "k39");
    // k30 was added when i was 9, so it belongs at index 9. Its repeat at the end of the document
    // changes only the value, and the size stays 40.
    EXPECT_EQ(bag.byName.At(9).first, "k30");
    EXPECT_EQ(bag.byName.At(9).second, -1);
    EXPECT_EQ(*bag.byName.Find("k0"), 39);
}

TEST(RecordMapperTest, LargeIntegerKeyedMapsReplaceRepeatedKeysInPlace) {
    std::string json = R"({"byId":{)";
    for (int i = 0; i < 100; ++i) {
        // Keys run down from 1000 in steps of 7 to 307. The 993 appended later repeats the key of
        // i = 1, while 5 is new and becomes entry 101, at index 100, with a null record.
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
        // Find returns a pointer to the stored value, which is itself a pointer to the record,
        // hence the double dereference below. Looking up each key also shows that none was lost
        // while the map grew.
        const auto* item = bag.byId.Find(1000 - i * 7);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ((*item)->id, i == 1 ? -1 : i);
    }
}

TEST(RecordMapperTest, ListsOfEveryElementFormFillAndReplace) {
    Lists l;
    ASSERT_TRUE(FromJson(R"({"bytes":[0,255],"shorts":[-32768,32767],"longs":[9007199254740993,-1],
        "ulongs":[18446744073709551615,0],"floats":[1.5,2,1e300],"doubles":[0.1,-3,18446744073709551615],
        "colours":[7,1],"texts":["a",null,"b"],"maps":[{"x":1,"y":2},{}]})", l));
    EXPECT_EQ(l.bytes, (std::vector<uint8_t>{0, 255}));
    EXPECT_EQ(l.shorts, (std::vector<int16_t>{-32768, 32767}));
    EXPECT_EQ(l.longs, (std::vector<int64_t>{9007199254740993LL, -1}));
    EXPECT_EQ(l.ulongs, (std::vector<uint64_t>{std::numeric_limits<uint64_t>::max(), 0}));
    ASSERT_EQ(l.floats.size(), 3u);
    EXPECT_EQ(l.floats[0], 1.5f);
    EXPECT_EQ(l.floats[1], 2.0f);
    // A number beyond float's range becomes infinity and the mapping succeeds, whereas an integer
    // out of range fails it.
    EXPECT_TRUE(std::isinf(l.floats[2]));
    // A double cannot hold 18446744073709551615 exactly. The JSON number and the C++ literal both
    // round to 2^64, so they compare equal.
    EXPECT_EQ(l.doubles, (std::vector<double>{0.1, -3.0, 18446744073709551615.0}));
    EXPECT_EQ(l.colours, (std::vector<Colour>{Colour::Blue, Colour::Red}));
    // A text has no null state here, so a null element becomes an empty string and still takes its
    // place in the list.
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

    struct Case {
        const char* json;
        const char* error;
    };
    // Positions in the error path count from 0, so the 256 in [1,256] is reported at bytes[1]. A
    // map entry appears as {} without its key, as in maps[1]{}.
    const Case failures[] = {
        {R"({"bytes":[1,256]})", "Lists: bytes[1]: integer out of range"},
        {R"({"shorts":[1,-32769]})", "Lists: shorts[1]: integer out of range"},
        {R"({"ulongs":[-1]})", "Lists: ulongs[0]: integer out of range"},
        {R"({"longs":[1.5]})", "Lists: longs[0]: expected an integer"},
        {R"({"floats":[1,"x"]})", "Lists: floats[1]: expected a number"},
        {R"({"doubles":[true]})", "Lists: doubles[0]: expected a number"},
        {R"({"texts":["a",1]})", "Lists: texts[1]: expected a text"},
        {R"({"maps":[{},{"x":"y"}]})", "Lists: maps[1]{}: expected an integer"},
        {R"({"colours":{}})", "Lists: colours: expected an array"},
    };
    for (const auto& c : failures) {
        Lists fresh;
        std::string error;
        EXPECT_FALSE(FromJson(c.json, fresh, &error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(OrderedMapTest, InsertionOrderSurvivesGrowthAndRemoval) {
    eng::OrderedMap<int, int> map;
    for (int i = 0; i < 100; ++i) {
        map[1000 - i * 7] = i;
    }
    // The key is 650, already stored when i was 50, so this overwrites the value and adds no
    // entry.
    map.InsertOrAssign(1000 - 50 * 7, -50);
    EXPECT_TRUE(map.Remove(1000));
    EXPECT_FALSE(map.Remove(1000));
    ASSERT_EQ(map.size(), 99u);
    // Removing 1000, the first entry, moves the others up by one without reordering them: 993 goes
    // from index 1 to 0, and 650 from index 50 to 49.
    EXPECT_EQ(map.At(0).first, 993);
    EXPECT_EQ(map.At(49).second, -50);
    for (int i = 1; i < 100; ++i) {
        ASSERT_NE(map.Find(1000 - i * 7), nullptr) << i;
    }
    // Stored keys stop at 307, so 1 was never inserted and Find reports that with null.
    EXPECT_EQ(map.Find(1), nullptr);
    int out = 0;
    EXPECT_TRUE(map.TryGetValue(993, out));
    EXPECT_EQ(out, 1);
}

// An explicit null differs from an absent member: it empties ids and drops first, both of which
// the constructor fills. Numbers have no empty state, so null is an error for them.
TEST(RecordMapperTest, NullsClearReferencesAndTextsButNotNumbers) {
    Bag bag;
    ASSERT_TRUE(FromJson(R"({"items":null,"ids":null,"first":null,"byLong":null})", bag));
    EXPECT_TRUE(bag.items.empty());
    EXPECT_TRUE(bag.ids.empty());
    EXPECT_EQ(bag.first, nullptr);
    EXPECT_TRUE(bag.byLong.empty());
    Scalars s;
    ASSERT_TRUE(FromJson(R"({"named":null})", s));
    EXPECT_EQ(s.named, "");
    std::string error;
    EXPECT_FALSE(FromJson(R"({"i32":null})", s, &error));
    EXPECT_EQ(error, "Scalars: i32: expected an integer");
}

TEST(RecordMapperTest, ValuesThatDoNotConvertFailTheWholeMappingWithTheirPath) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The out-of-range cases go just one past a limit, such as 128 for i8 or -1 for an unsigned
    // field. Nothing is coerced between kinds either: 1 is no boolean, and a quoted number is no
    // integer.
    const Case cases[] = {
        {R"({"i8":128})", "Scalars: i8: integer out of range"},
        {R"({"u8":-1})", "Scalars: u8: integer out of range"},
        {R"({"i32":2147483648})", "Scalars: i32: integer out of range"},
        {R"({"i64":9223372036854775808})", "Scalars: i64: integer out of range"},
        {R"({"u64":-1})", "Scalars: u64: integer out of range"},
        {R"({"i32":1.5})", "Scalars: i32: expected an integer"},
        {R"({"i32":"12345"})", "Scalars: i32: expected an integer"},
        {R"({"b":1})", "Scalars: b: expected true or false"},
        {R"({"text":12345})", "Scalars: text: expected a text"},
        {R"({"f64":"x"})", "Scalars: f64: expected a number"},
        {R"([1,2])", "Scalars: expected an object"},
        {R"({"i32":1)", "Scalars: malformed JSON (The JSON document has an improper structure: missing or superfluous commas, braces, missing keys, etc.)"},
    };
    for (const auto& c : cases) {
        Scalars s;
        std::string error;
        EXPECT_FALSE(FromJson(c.json, s, &error)) << c.json;
        // Only the start of the message is compared, so more detail may follow it. Two of the
        // cases carry the value 12345, which gives the next check something to find if a message
        // ever quoted its input.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.json << " -> " << error;
        EXPECT_EQ(error.find("12345"), std::string::npos) << "the JSON's values never reach the message";
    }
    // Paths join field names with dots and list positions in brackets. Map keys must be plain
    // decimal numbers, so " 5" with its leading space is refused and not trimmed.
    const Case nested[] = {
        {R"({"items":[{"id":1},{"id":"x"}]})", "Bag: items[1].id: expected an integer"},
        {R"({"byId":{"5":{"name":7}}})", "Bag: byId{}.name: expected a text"},
        {R"({"byId":{"five":{}}})", "Bag: byId{}: map key is not a decimal integer in range"},
        {R"({"byId":{" 5":{}}})", "Bag: byId{}: map key is not a decimal integer in range"},
        {R"({"grid":[[1],[2,"3"]]})", "Bag: grid[1][1]: expected an integer"},
        {R"({"flags":[true,0]})", "Bag: flags[1]: expected true or false"},
        {R"({"items":{}})", "Bag: items: expected an array"},
        {R"({"second":[]})", "Bag: second: expected an object"},
        {R"({"nested":{"level":true}})", "Bag: nested.level: expected an integer"},
    };
    for (const auto& c : nested) {
        Bag bag;
        std::string error;
        EXPECT_FALSE(FromJson(c.json, bag, &error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(RecordMapperTest, FloatsNarrowWithoutUndefinedBehaviour) {
    Scalars s;
    // 1e300 is far above the largest float, about 3.4e38, where a plain C++ cast has no defined
    // result; infinity is the required answer. The 12 shows that a double also accepts a number
    // written without a fraction.
    ASSERT_TRUE(FromJson(R"({"f32":1e300,"f64":12})", s));
    EXPECT_TRUE(std::isinf(s.f32));
    EXPECT_EQ(s.f64, 12.0);
}

TEST(RecordMapperTest, WritesEveryFieldInOrderWithNullsForEmptyMembersWithoutDefaults) {
    Scalars s;
    // A whole number shows that floating-point fields keep their fraction when written, as 3.0 and
    // not 3.
    s.f32 = 3.0f;
    EXPECT_EQ(ToJson(s),
              R"({"b":false,"i8":0,"u8":0,"i16":0,"u16":0,"i32":7,"u32":0,"i64":0,"u64":0,"f32":3.0,"f64":0.0,)"
              R"("text":null,"named":"CN","colour":2})");
    Bag bag;
    // Empty members are written as null, except byLong, which comes out as {}. Code that compares
    // the written text depends on this difference.
    EXPECT_EQ(ToJson(bag),
              R"({"items":null,"ids":[1,2,3],"grid":null,"flags":null,"byId":null,"byLong":{},"byName":null,)"
              R"("byColour":null,"first":{"id":0,"name":null},"second":null,"names":["a","b"],"nested":null})");
}

TEST(RecordMapperTest, WriteThenReadGivesTheSameValues) {
    Bag bag;
    bag.items = {std::make_shared<Item>(), nullptr};
    bag.items[0]->id = -5;
    bag.items[0]->name = "quote \" and \\ and \n";
    bag.grid = {{}, {1, 2}};
    bag.flags = {false, true, true};
    bag.byId[12] = std::make_shared<Item>();
    // Inserting z before a makes the order visible: a map that sorted its keys would write a
    // first.
    bag.byName["z"] = 1;
    bag.byName["a"] = 2;
    bag.byColour[Colour::Red] = 5;
    bag.nested = std::make_shared<Bag::Inner>();
    bag.nested->Level = 6;
    const std::string first = ToJson(bag);
    Bag back;
    ASSERT_TRUE(FromJson(first, back));
    // The written texts are compared, not the objects, because shared pointers compare by address
    // and the records read back are new ones.
    EXPECT_EQ(ToJson(back), first);
    EXPECT_EQ(back.items[0]->name, bag.items[0]->name);
    EXPECT_EQ(back.byName.At(0).first, "z");
}

TEST(RecordMapperTest, AValueJsonCannotHoldFailsTheWriteAndNamesTheField) {
    Scalars s;
    s.f64 = std::numeric_limits<double>::quiet_NaN();
    // The old content must be gone after the failure, so a caller that ignores the result cannot
    // mistake stale or half-written text for output.
    std::string out = "stale";
    std::string error;
    EXPECT_FALSE(eng::json::WriteRecord(Scalars::Schema(), &s, out, &error));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(error, "Scalars: f64: value cannot be written as JSON");
    // ToJson has no error result; an empty string is how its caller learns of a failure.
    EXPECT_EQ(ToJson(s), "");
}

TEST(RecordMapperTest, DerivedRecordsMapInheritedFieldsAndReportTheirOwnTable) {
    auto dog = eng::json::ParseRecord<Dog>(R"({"breed":"collie","Legs":3})");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->legs, 3);
    const Animal& animal = *dog;
    // The static type here is Animal, yet the table is Dog's, so a record held by its base can be
    // written without losing breed. Inherited fields come first in the output.
    EXPECT_EQ(animal.GetSchema().name, "Dog");
    EXPECT_EQ(animal.Sound(), "woof");
    std::string out;
    ASSERT_TRUE(eng::json::WriteRecord(animal.GetSchema(), &animal, out));
    EXPECT_EQ(out, R"({"legs":3,"breed":"collie"})");
}

TEST(RecordMapperTest, RecursiveRecordsAndPaddedInput) {
    std::string text = R"({"value":1,"children":[{"value":2,"children":[{"value":3}]}]})";
    const size_t size = text.size();
    // The reader wants kReadPadding more bytes in the buffer after the document. The size is taken
    // before the buffer grows, so the view passed below covers the JSON alone.
    text.resize(size + eng::json::kReadPadding, ' ');
    TreeNode root;
    ASSERT_TRUE(eng::json::ReadRecordPadded(std::string_view(text.data(), size), TreeNode::Schema(), &root));
    ASSERT_EQ(root.children.size(), 1u);
    ASSERT_EQ(root.children[0]->children.size(), 1u);
    EXPECT_EQ(root.children[0]->children[0]->value, 3);
}

TEST(RecordMapperTest, NameTableFindsEveryFieldAndNothingElse) {
    const auto& info = Bag::Inner::Schema();
    // Level and level both occur in this table, so comparing addresses proves that each name finds
    // its own entry and not its neighbour.
    for (uint32_t i = 0; i < info.fieldCount; ++i) {
        bool exact = false;
        EXPECT_EQ(info.Find(info.fields[i].name, exact), &info.fields[i]);
        EXPECT_TRUE(exact);
    }
    // Starting from true means the check below passes only if Find itself sets the flag to false
    // for a match that differs in case.
    bool exact = true;
    EXPECT_EQ(info.Find("SPACED NAME", exact), &info.fields[3]);
    EXPECT_FALSE(exact);
    EXPECT_EQ(info.Find("", exact), nullptr);
    // A name that merely begins with a known one, here level, is no match.
    EXPECT_EQ(info.Find("levels", exact), nullptr);
}

}  // namespace
}  // namespace eng::test
