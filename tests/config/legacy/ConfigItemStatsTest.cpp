// The item statistics readers: scales, bools, entries, line rules, fingerprints, templates and the tree form.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "config/legacy/Config.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/JsonDataExtensionMethods.h"
#include "config/legacy/Language.h"
#include "support/EngineHarness.h"
#include "util/io/UtilityCodec.h"

namespace wendle::test {
namespace {

// One statistics line, "N" in every field unless set.
class StatsLine {
public:
    // Builds a line that reads without error as it stands: the id goes in field 1 and the category
    // in field 16, counted from 0. The field count has to be above 16. Tests pass 105 for the
    // shortest accepted line and 104 for one that is too short.
    explicit StatsLine(int id, const char* category = "building", size_t fields = 109) : f_(fields, "N") {
        f_[1] = std::to_string(id);
        f_[16] = category;
    }
    // The checked access throws for a field the line doesn't have, so setting field 105 on a
    // 105-field line fails loudly. Returning the object lets calls be chained on a temporary.
    StatsLine& Set(size_t n, std::string v) {
        f_.at(n) = std::move(v);
        return *this;
    }
    // Joins the fields with "#" between them and none at either end, so splitting the text gives
    // back the same number of fields.
    [[nodiscard]] std::string Text() const {
        std::string out;
        for (size_t i = 0; i < f_.size(); ++i) {
            out += (i ? "#" : "") + f_[i];
        }
        return out;
    }
    // The views point into this object's own strings and are valid only as long as it lives. Calls
    // on a temporary, as in the tests below, work because it lives until the end of the full
    // expression, but the result must not be stored past that.
    [[nodiscard]] std::vector<std::string_view> Fields() const { return {f_.begin(), f_.end()}; }

private:
    std::vector<std::string> f_;
};

// Each test gets its own fixture, and the harness resets the global state, so records and language
// texts from one test don't reach the next. Within one test they do stay, which several tests
// below rely on.
class ConfigItemStatsTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the debug switch is set with
    // the harness already up and is gone before the harness is.
    eng::test::EngineHarness h;
    DebugSwitchOn debug;
};

TEST_F(ConfigItemStatsTest, ListValuesScaleInSinglePrecisionAndTruncate) {
    // In single precision 0.53 times 100 is just under 53 and is cut to 52, and 1.05 gives 104 the
    // same way. Rounding would give 53 and 105 and change the game's numbers. A lone "N" or an
    // empty text adds nothing, but an "N" inside a list counts as 0, so "1,N" gives 1 and 0.
    struct Case {
        const char* text;
        int32_t multiplier;
        std::vector<int32_t> want;
    } cases[] = {
        {"0.53", 100, {52}},     {"1.05", 100, {104}}, {"2", 1, {2}}, {"1,-2,3", 1, {1, -2, 3}}, {"-0.5", 100, {-50}},
        {"0.0015", 1000, {1}},   {"N", 1, {}},         {"", 100, {}}, {" 7 ", 1, {7}},           {"1,N", 1, {1, 0}},
        {"2.5e2", 100, {25000}},
    };
    for (const Case& c : cases) {
        // The list starts with a 9 to show that reading appends and doesn't clear what is there.
        // Reading a line twice therefore doubles its lists.
        std::vector<int32_t> list{9};
        Config::ReadArrayData(list, c.text, c.multiplier, false);
        std::vector<int32_t> want{9};
        want.insert(want.end(), c.want.begin(), c.want.end());
        EXPECT_EQ(list, want) << c.text << " x" << c.multiplier;
    }
    // With multiplier 1 an entry has to be an integer, so "2.5" fails although decimals are fine
    // in scaled lists. An empty entry fails too, and so do results beyond 32 bits: 1e10 times
    // 1000, and 3000000000 as it stands.
    for (const Case& bad : std::vector<Case>{
             {"2.5", 1, {}}, {"1,,2", 1, {}}, {"x", 100, {}}, {"1e10", 1000, {}}, {"3000000000", 1, {}}}) {
        std::vector<int32_t> list{9};
        EXPECT_THROW(Config::ReadArrayData(list, bad.text, bad.multiplier, false), GamePropFormatError) << bad.text;
        EXPECT_EQ(list, std::vector<int32_t>{9}) << "nothing appended: " << bad.text;
    }
    // With the last argument true, values already in the list are skipped, except 0. From {0, 5}
    // and "5,0,6,6" the 5 is dropped, the 0 is added again, the first 6 is added and the second
    // dropped.
    std::vector<int32_t> distinct{0, 5};
    Config::ReadArrayData(distinct, "5,0,6,6", 1, true);
    EXPECT_EQ(distinct, (std::vector<int32_t>{0, 5, 0, 6}));

    // In the nested form ";" parts the groups and "," the entries, and each entry is scaled and
    // cut as in the flat form.
    std::vector<std::vector<int32_t>> groups;
    Config::ReadArrayData(groups, "0.001,0.002;0.5", 1000);
    EXPECT_EQ(groups, (std::vector<std::vector<int32_t>>{{1, 2}, {500}}));
}

TEST_F(ConfigItemStatsTest, FieldsFillTheRecordByTheTable) {
    // The numbers passed to Set are field positions, and each value is chosen so that a field read
    // from the wrong place shows in the checks. Fields not set stay "N".
    const std::string line = StatsLine(5)
                                 .Set(2, "10,20")
                                 .Set(3, "4")
                                 .Set(7, "defense")
                                 .Set(11, "60,1+2;3,10,20,30,x,7+8,9!N")
                                 .Set(17, "1")
                                 .Set(18, "3")
                                 .Set(20, "100,200")
                                 .Set(22, "1,2,3,4,5!6,7,8,9,10")
                                 .Set(32, "0.25")
                                 .Set(37, "N")
                                 .Set(43, "0.5,1.5")
                                 .Set(49, "x")
                                 .Set(59, "2")
                                 .Set(62, "-3.9")
                                 .Set(69, "5,N,1,2,3")
                                 .Set(72, "0.015")
                                 .Set(83, "10,20,30,40,50,0.53")
                                 .Set(99, "0.001;0.002,0.003")
                                 .Text();
    Config::ParseConfigsString(line, true);
    const auto item = Config::GetItem(5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->cycleTime, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(item->group, 4);
    EXPECT_EQ(item->type, "defense");
    EXPECT_EQ(item->ability, "") << "N is the empty text";
    ASSERT_EQ(item->costsList.size(), 2u) << "an N cost entry still appends a record";
    // In a cost field "!" parts the records and "," the parts of one record. Part 0 is the time,
    // and part 1 is re, with ";" between groups and "+" between numbers. Parts 2, 3 and 4 are r2,
    // r1 and r5, with r2 ahead of r1. Part 5 is not read as a number, so its "x" does no harm.
    // Part 6 is the items and part 7 is r14.
    EXPECT_EQ(item->costsList[0].time, 60);
    EXPECT_EQ(item->costsList[0].re, (std::vector<std::vector<int32_t>>{{1, 2}, {3}}));
    EXPECT_EQ(item->costsList[0].r2, 10);
    EXPECT_EQ(item->costsList[0].r1, 20);
    EXPECT_EQ(item->costsList[0].r5, 30);
    EXPECT_EQ(item->costsList[0].items, (std::vector<std::vector<int32_t>>{{7, 8}}));
    EXPECT_EQ(item->costsList[0].r14, 9);
    EXPECT_EQ(item->costsList[1].time, 0);
    EXPECT_TRUE(item->costsList[1].re.empty());
    // The upgrade cost comes from the five-part text "5,N,1,2,3", so this shorter form is
    // accepted, and "N" in place of re leaves it empty.
    EXPECT_EQ(item->upgrade.time, 5);
    EXPECT_TRUE(item->upgrade.re.empty());
    EXPECT_TRUE(item->upgrade.items.empty()) << "part 6 only with more than 6 parts";
    EXPECT_TRUE(item->blocked);
    EXPECT_FALSE(item->canTargetAir) << "a non-integer leaves the bool";
    EXPECT_FALSE(item->suicide);
    // Any number but 0 turns heal on, here 2. Unlike canTargetAir, heal does not put up with a
    // text that is no number: the format error test uses "yes" for it.
    EXPECT_TRUE(item->heal);
    EXPECT_EQ(item->storage, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(item->storageAir, (std::vector<int32_t>{3}));
    // Stats records are parted by "!" and need all five numbers. The second one is 6 to 10, with
    // rate taken from the first place and splash from the last.
    ASSERT_EQ(item->statsList.size(), 2u);
    EXPECT_EQ(item->statsList[1].rate, 6);
    EXPECT_EQ(item->statsList[1].splash, 10);
    EXPECT_FLOAT_EQ(item->turningSlowdown, 0.25f);
    EXPECT_EQ(item->strengths, (std::vector<float>{0.5f, 1.5f}));
    // A real number in this integer field is cut toward zero, so -3.9 gives -3 and not -4.
    EXPECT_EQ(item->armorType3, -3);
    // Here the scale is 1000. The product of 0.015 rounds to exactly 15 in single precision, so
    // unlike 0.53 times 100 it loses nothing to the cut.
    EXPECT_EQ(item->cardAddition, (std::vector<int32_t>{15}));
    ASSERT_EQ(item->heroStarList.size(), 1u);
    EXPECT_EQ(item->heroStarList[0].needCoin, 10);
    EXPECT_EQ(item->heroStarList[0].range, 50);
    // The sixth part of a star record is scaled by 100, so 0.53 becomes 52, while the five before
    // it are taken as they are.
    EXPECT_EQ(item->heroStarList[0].speed, 52);
    EXPECT_EQ(item->heroCardAddition, (std::vector<std::vector<int32_t>>{{1}, {2, 3}}));
    EXPECT_EQ(item->name, "building5_name");
    EXPECT_EQ(item->description, "building5_description");
    // The second argument of ParseConfigsString ends up in isPlus: true here, and false after the
    // second reading below.
    EXPECT_TRUE(item->isPlus);
    EXPECT_TRUE(item->unitMd5.empty());

    // The four optional bools keep their value for "N"; heal and suicide turn false.
    Config::ParseConfigsString(StatsLine(5).Text(), false);
    // The second reading fills the record that is already there, so the pointer taken earlier
    // shows the new values. Code holding a record sees it change under a reload.
    EXPECT_TRUE(item->blocked);
    EXPECT_FALSE(item->heal);
    EXPECT_FALSE(item->isPlus);
}

TEST_F(ConfigItemStatsTest, LineRulesSkipStopAndLateFields) {
    const std::string full = StatsLine(1).Set(105, "4").Set(106, "5").Set(107, "6").Set(108, "7,8").Text();
    const std::string s105 = StatsLine(2, "building", 105).Text();
    // The text mixes a full line, a line of 105 fields, a "store" line and a closing line without
    // any "#". That last line raises no error, although "abc#def" does in the format error test.
    Config::ParseConfigsString(
        full + "\n" + s105 + "\n" + StatsLine(3).Set(7, "store").Text() + "\n" + "flags and more\n", false);
    ASSERT_NE(Config::GetItem(1), nullptr);
    // Field 107 is the skillCD and field 108 the list of object ids.
    EXPECT_EQ(Config::GetItem(1)->skillCD, 6);
    EXPECT_EQ(Config::GetItem(1)->objectIds, (std::vector<int32_t>{7, 8}));
    const auto two = Config::GetItem(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(Config::GetItem(3), nullptr) << "a line holding \"store\" is skipped";

    // A 105-field line leaves the four late fields as they were.
    two->skillCD = 11;
    two->skillTrigger = 12;
    two->perEnergeAddByHit = 13;
    two->objectIds = {14};
    Config::ReadDataToItem(*two, StatsLine(2, "building", 105).Fields());
    EXPECT_EQ(two->skillCD, 11);
    EXPECT_EQ(two->skillTrigger, 12);
    EXPECT_EQ(two->perEnergeAddByHit, 13);
    EXPECT_EQ(two->objectIds, std::vector<int32_t>{14});

    // Id 0 stops the reading before good lines.
    Config::ParseConfigsString(StatsLine(0).Text() + "\n" + StatsLine(4).Text(), false);
    // Id 0 is a quiet end and not an error: nothing is thrown, and the good line after it isn't
    // read.
    EXPECT_EQ(Config::GetItem(4), nullptr);
}

TEST_F(ConfigItemStatsTest, FormatErrorsStopAtTheirLineAndKeepEarlierRecords) {
    struct Case {
        std::string line;
        const char* what;
    } cases[] = {
        {StatsLine(21).Set(2, "2.5").Text(), "a real in a x1 list"},
        {StatsLine(21).Set(3, "x").Text(), "a text in an int field"},
        {StatsLine(21, "building", 104).Text(), "a short line"},
        {StatsLine(21).Set(22, "1,2,3").Text(), "a short stats entry"},
        {StatsLine(21).Set(70, "1,2").Text(), "a short cost entry"},
        {StatsLine(21).Set(59, "yes").Text(), "a text in heal"},
        {"abc#def", "a text id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Record 20 outlives each round of the loop and its line appends one cycle time, so the
        // check compares with the size before. In the first round there is no record yet and the
        // size counts as 0.
        const auto earlier = Config::GetItem(20);
        const size_t before = earlier ? earlier->cycleTime.size() : 0;
        try {
            Config::ParseConfigsString(StatsLine(20).Set(2, "1").Text() + "\n" + c.line + "\n" + StatsLine(22).Text(),
                                       false);
            ADD_FAILURE() << "no format error";
        } catch (const GamePropFormatError& e) {
            EXPECT_EQ(e.Line(), 2u);
        }
        ASSERT_NE(Config::GetItem(20), nullptr);
        EXPECT_EQ(Config::GetItem(20)->cycleTime.size(), before + 1);
        EXPECT_EQ(Config::GetItem(21), nullptr);
        EXPECT_EQ(Config::GetItem(22), nullptr);
    }
    // A record that exists is left as it was by a line of it that does not read.
    const auto twenty = Config::GetItem(20);
    // A copy is needed because the pointer leads to the live record. Field 2 of the next line
    // reads well before field 3 fails, so the 5 must not be left behind in the record.
    const std::vector<int32_t> cycle = twenty->cycleTime;
    EXPECT_THROW(Config::ParseConfigsString(StatsLine(20).Set(2, "5").Set(3, "x").Text(), false), GamePropFormatError);
    EXPECT_EQ(twenty->cycleTime, cycle);
}

TEST_F(ConfigItemStatsTest, ProductionTimeTakesOneValueOrAList) {
    struct Case {
        const char* field;
        std::vector<int32_t> want;
    } cases[] = {{"30", {30}}, {"30,40", {30, 40}}, {"N", {}}, {"", {}}};
    for (const Case& c : cases) {
        // A new record is used for each case because lists are appended to; with a shared one the
        // later cases would also hold the earlier values.
        Item item;
        Config::ReadDataToItem(item, StatsLine(7).Set(53, c.field).Fields());
        EXPECT_EQ(item.productionTime, c.want) << c.field;
    }
}

TEST_F(ConfigItemStatsTest, UnitsGetNamesAndOneFingerprintPerDamage) {
    // Language texts come as quoted rows under a heading row. The name is given under unit10 and
    // the description under unit310, so each can be found by just one of the two keys tried for
    // unit 310.
    Language::ReadLanguageText(
        "\"type\",\"key\",\"en\"\n\"string\",\"unit10_name\",\"Rifle\"\n\"string\",\"unit310_description\",\"Long\"\n"
        "\"string\",\"unit7_name\",\"Guard\"\n");
    const std::string line = StatsLine(310, "unit")
                                 .Set(3, "2")
                                 .Set(14, "500")
                                 .Set(20, "3")
                                 .Set(23, "10,11")
                                 .Set(25, "4,5")
                                 .Set(26, "6")
                                 .Set(28, "7")
                                 .Set(55, "1.5")
                                 .Set(56, "8")
                                 .Text();
    Config::ParseConfigsString(line, false);
    const auto unit = Config::GetItem(310);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->name, "Rifle") << "id minus 300 outside groups 6 to 9";
    EXPECT_EQ(unit->description, "Long") << "then the id itself";
    // For a unit, field 20 gives the single number storageConsume.
    EXPECT_EQ(unit->storageConsume, 3);
    // A fingerprint joins damage, hp, field 25, field 28, field 26, field 56 and the scaled speed
    // with "-", so field 28 goes before 26. For the second damage, field 25 gives its second
    // value, 5, while lists with one value give it again, such as hp 500. The speed 1.5 goes in as
    // 150.
    const std::vector<std::string> prints{Utility::GetMd5("10-500-4-7-6-8-150"), Utility::GetMd5("11-500-5-7-6-8-150")};
    EXPECT_EQ(unit->unitMd5, prints);

    // The same line again doubles every list and the fingerprints.
    Config::ParseConfigsString(line, false);
    // Four damages go with four fingerprints. Working through the whole doubled list and adding
    // the result to the old two would give six.
    EXPECT_EQ(unit->damage, (std::vector<int32_t>{10, 11, 10, 11}));
    EXPECT_EQ(unit->hp, (std::vector<int32_t>{500, 500}));
    EXPECT_EQ(unit->maxSpeed, (std::vector<int32_t>{150, 150}));
    EXPECT_EQ(unit->unitMd5, (std::vector<std::string>{prints[0], prints[1], prints[0], prints[1]}));

    Config::ParseConfigsString(StatsLine(7, "unit").Set(3, "7").Text(), false);
    EXPECT_EQ(Config::GetItem(7)->name, "Guard") << "the id itself in groups 6 to 9";

    Config::ParseConfigsString(StatsLine(805, "mine").Text(), false);
    // Mines take 800 off the id, so 805 gives mine5. The text form stores the key itself as the
    // name and doesn't look the text up.
    EXPECT_EQ(Config::GetItem(805)->name, "mine5_name");
    EXPECT_EQ(Config::GetItem(805)->description, "mine5_description");
}

TEST_F(ConfigItemStatsTest, NameKeysOfExtremeIdsAreComputedWithoutOverflow) {
    // The ids come from the file: the offsets of the unit and mine keys are taken in 64 bits,
    // so the lowest id gives a key below it instead of wrapping round to a high one.
    Language::ReadLanguageText(
        "\"type\",\"key\",\"en\"\n\"string\",\"unit-2147483948_name\",\"Far unit\"\n"
        "\"string\",\"mine-2147484448_name\",\"Far mine\"\n\"string\",\"unit2147483347_name\",\"Top\"\n");
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The offsets are 300 for units and 800 for mines. The lowest id, -2147483648, gives
    // -2147483948 and -2147484448, both outside 32 bits, while the highest gives 2147483347 and
    // 2147482847. Where no text exists, the tree form leaves the name empty but the text form of a
    // mine or building keeps the key.
    struct Case {
        int32_t id;
        const char* category;
        const char* textName;  // the text form: units looked up, mines given their key
        const char* treeName;  // the tree form: both looked up
    } cases[] = {
        {kMin, "unit", "Far unit", "Far unit"},
        {kMin, "mine", "mine-2147484448_name", "Far mine"},
        {kMax, "unit", "Top", "Top"},
        {kMax, "mine", "mine2147482847_name", ""},
        {kMin + 1, "building", "building-2147483647_name", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.category);
        Item fromText;
        // Group 2 is outside groups 6 to 9, so the unit cases do take the offset of 300.
        Config::ReadDataToItem(fromText, StatsLine(c.id, c.category).Set(3, "2").Fields());
        EXPECT_EQ(fromText.id, c.id);
        EXPECT_EQ(fromText.name, c.textName);
        Item fromTree;
        const auto tree = JsonDataExtensionMethods::ToData(R"({"id":)" + std::to_string(c.id) + R"(,"category":")" +
                                                           c.category + R"(","group":2})");
        ASSERT_NE(tree, nullptr);
        Config::ReadDataToItem(fromTree, *tree);
        EXPECT_EQ(fromTree.id, c.id);
        EXPECT_EQ(fromTree.name, c.treeName);
    }
}

TEST_F(ConfigItemStatsTest, NewIdsStartFromTheirTemplatesWithOwnLists) {
    // Each template carries its own id in clipSize and hp, so the values found in a new record
    // tell which template it came from.
    for (int id : {604, 601, 6999, 6998, 12}) {
        auto t = std::make_shared<Item>();
        t->id = id;
        t->clipSize = id;
        t->hp = {id};
        Config::AddItem(id, t);
    }
    // The records are made in one reading, after the templates are in place. Ids 658 and 659 stand
    // side by side but take different templates, 604 and 601, while 170 and 900 find none and
    // start empty.
    Config::ParseConfigsString(StatsLine(658).Set(14, "1").Text() + "\n" + StatsLine(659).Set(14, "2").Text() + "\n" +
                                   StatsLine(6500, "unit").Set(14, "3").Text() + "\n" +
                                   StatsLine(650, "unit").Set(14, "4").Text() + "\n" +
                                   StatsLine(159).Set(14, "5").Text() + "\n" + StatsLine(170).Set(14, "6").Text() +
                                   "\n" + StatsLine(900).Set(14, "7").Text(),
                               false);
    struct Case {
        int id;
        int from;  // clipSize of the template, 0 for none
        std::vector<int32_t> hp;
    } cases[] = {
        {658, 604, {604, 1}}, {659, 601, {601, 2}}, {6500, 6999, {6999, 3}}, {650, 6998, {6998, 4}},
        {159, 12, {12, 5}},   {170, 0, {6}},        {900, 0, {7}},
    };
    for (const Case& c : cases) {
        const auto item = Config::GetItem(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        // The copied id must be replaced in both places, the record and its m_data, or the new
        // record would still answer with the id of its template.
        EXPECT_EQ(item->id, c.id);
        EXPECT_EQ(item->m_data.nId, c.id);
        EXPECT_EQ(item->clipSize, 0) << "the line's N replaces the template's scalar: " << c.id;
        // The line's value is appended to the copied list, so 658 holds 604 from the template and
        // then 1 from its own line.
        EXPECT_EQ(item->hp, c.hp) << c.id;
    }
    for (int id : {604, 601, 6999, 6998, 12}) {
        // Sharing lists between a template and its records would let every new line add to the
        // template, and later records would start with values of earlier ones.
        EXPECT_EQ(Config::GetItem(id)->hp, std::vector<int32_t>{id}) << "the template keeps its lists: " << id;
    }
}

TEST_F(ConfigItemStatsTest, TreesFillTheSameFieldsByKey) {
    // The texts include a trap: "Wrong" stands under unit320, the key made from the id without the
    // offset, and must not be picked up below.
    Language::ReadLanguageText(
        "\"type\",\"key\",\"en\"\n\"string\",\"building5_name\",\"Wall\"\n\"string\",\"mine3_name\",\"Ore\"\n"
        "\"string\",\"unit10_name\",\"Rifle\"\n\"string\",\"unit320_name\",\"Wrong\"\n");
    const auto tree = JsonDataExtensionMethods::ToData(R"({
        "id": 5, "category": "building", "group": 2, "storage": [1, 2], "storageAir": [3],
        "hp": [10, 20], "maxSpeed": [0.53, 1.05], "add": [0.015], "damage_3": [4],
        "productionTime": 30, "blocked": true, "armorType1": 2.9, "effectid": 77,
        "costs": [{"time": 5, "r1": 1, "re": [[1, 2], [3]], "items": [[7]]}, {}],
        "stats": [{"damage": 9, "splash": 1}], "starCosts": [{"coin": 3, "speed": 0.53}],
        "heroAdd": [[0.001, 0.002], [0.003]], "cost": {"r14": 8}, "objectId": [6],
        "skillCD": 4, "strengths": "not a list"})");
    ASSERT_NE(tree, nullptr);
    Item item;
    Config::ReadDataToItem(item, *tree);
    EXPECT_EQ(item.storage, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(item.storageAir, (std::vector<int32_t>{3}));
    EXPECT_EQ(item.hp, (std::vector<int32_t>{10, 20}));
    // The tree form scales as the text form does, so 0.53 and 1.05 again give 52 and 104. Both
    // ways of loading have to agree, or the same unit would differ by its source.
    EXPECT_EQ(item.maxSpeed, (std::vector<int32_t>{52, 104}));
    EXPECT_EQ(item.cardAddition, (std::vector<int32_t>{15}));
    EXPECT_EQ(item.damage_3, std::vector<int32_t>{4});
    // A bare number where a list is expected becomes a list of one.
    EXPECT_EQ(item.productionTime, std::vector<int32_t>{30});
    EXPECT_TRUE(item.blocked);
    EXPECT_EQ(item.armorType1, 2);
    EXPECT_EQ(item.effectid, 77);
    // The empty object still adds a cost record, as an "N" entry does in the text form, so the
    // positions of later records are kept.
    ASSERT_EQ(item.costsList.size(), 2u);
    EXPECT_EQ(item.costsList[0].time, 5);
    EXPECT_EQ(item.costsList[0].re, (std::vector<std::vector<int32_t>>{{1, 2}, {3}}));
    EXPECT_EQ(item.costsList[0].items, (std::vector<std::vector<int32_t>>{{7}}));
    ASSERT_EQ(item.statsList.size(), 1u);
    EXPECT_EQ(item.statsList[0].damage, 9);
    ASSERT_EQ(item.heroStarList.size(), 1u);
    EXPECT_EQ(item.heroStarList[0].needCoin, 3);
    EXPECT_EQ(item.heroStarList[0].speed, 52);
    EXPECT_EQ(item.heroCardAddition, (std::vector<std::vector<int32_t>>{{1, 2}, {3}}));
    EXPECT_EQ(item.cost.r14, 8);
    EXPECT_EQ(item.objectIds, std::vector<int32_t>{6});
    EXPECT_EQ(item.skillCD, 4);
    // A value of the wrong kind is passed over without an error and leaves the list empty.
    EXPECT_TRUE(item.strengths.empty());
    EXPECT_EQ(item.name, "Wall") << "the tree form looks building names up";
    EXPECT_TRUE(item.unitMd5.empty());

    struct NameCase {
        const char* json;
        const char* name;
    } names[] = {
        {R"({"id": 803, "category": "mine"})", "Ore"},
        {R"({"id": 320, "category": "unit", "group": 2, "storage": 4})", ""},  // no second attempt
        {R"({"id": 10, "category": "unit", "group": 7})", "Rifle"},
    };
    for (const NameCase& c : names) {
        Item other;
        Config::ReadDataToItem(other, *JsonDataExtensionMethods::ToData(c.json));
        EXPECT_EQ(other.name, c.name) << c.json;
    }
}

}  // namespace
}  // namespace wendle::test
