// The game property store: loading lines, twins, format errors, shoot points, pivots and alliance-city kinds.
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/ConfigExtends.h"
#include "config/ConfigTestSupport.h"
#include "config/items/ItemLookups.h"
#include "config/legacy/Config.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/GamePropText.h"
#include "config/legacy/LocalFile.h"
#include "engine/core/GlobalState.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Gives each test its own engine harness and debug switch for as long as it runs. The tests build
// lines with PropLine and PropState, feed them to Config and look the records up by id. Config is
// used through static calls and keeps its records from one load to the next, so a test that needs
// an empty store partway calls ResetGlobalState. The harness is declared first, so it is built
// before the switch and destroyed after it.
class ConfigTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    DebugSwitchOn debug;
};

// A unit line with loop length, radii and shoot point set.
PropLine Unit(int id, int loop, int rx, int ry, int sx, int sy) {
    // The field numbers do not follow the argument order: rx goes to field 14 and ry to 13, sx to
    // 15 and sy to 4.
    PropLine l(id);
    l.Set(10, std::to_string(loop)).Set(14, std::to_string(rx)).Set(13, std::to_string(ry));
    l.Set(15, std::to_string(sx)).Set(4, std::to_string(sy));
    return l;
}

TEST_F(ConfigTest, LinesMakeRecordsTwinsAndRefillThem) {
    // Ids 0 and -1 are passed over without a check of their parts: the short -1 line and the bare
    // 0 raise no format error here, though a line such as 5$a does.
    const std::string text =
        PropLine(7).Set(2, "3").Text() + "\n" + PropLine(0).Text() + "\n-1$anything\n0\n" + PropLine(12).Text() + "\n";
    Config::Setup(text);
    ASSERT_NE(Config::GetItem(7), nullptr);
    const auto twin = Config::GetItem(154);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->id, 154);
    EXPECT_EQ(twin->m_data.nId, 154);
    EXPECT_EQ(twin->sizeX, 3);
    EXPECT_EQ(twin->m_data.strName, "name7");
    EXPECT_NE(twin->getState("static"), Config::GetItem(7)->getState("static")) << "the twin has its own states";
    EXPECT_NE(Config::GetItem(159), nullptr) << "12 is the base kind of 159";
    EXPECT_EQ(Config::GetItem(0), nullptr);
    EXPECT_EQ(Config::GetItem(-1), nullptr);
    // Two lines make four records: 7 with its twin 154, and 12 with its twin 159.
    EXPECT_EQ(Config::Items().size(), 4u);
    ASSERT_NE(Config::GameProp(), nullptr);
    // Six matches the five lines plus the empty piece after the closing newline, so passed-over
    // lines count too.
    EXPECT_EQ(Config::GameProp()->size(), 6u);

    // A later line of 154 refills the twin in place; loading again refills, keeping the records.
    const auto seven = Config::GetItem(7);
    seven->hp = {5};
    Config::ReadGameProp(text + PropLine(154).Set(2, "9").Text());
    EXPECT_EQ(Config::GetItem(154), twin);
    EXPECT_EQ(twin->sizeX, 9);
    EXPECT_EQ(Config::GetItem(7), seven);
    EXPECT_EQ(seven->hp, (std::vector<int32_t>{5})) << "statistics fields stay";
    EXPECT_EQ(Config::Items().size(), 4u);

    PropLine city(160);
    Config::ReadGameProp(city.Text());
    EXPECT_EQ(Config::GetItem(160)->id, 160) << "160 makes no twin over itself";
}

TEST_F(ConfigTest, NEverywhereGivesEmptyTextsAndZeros) {
    PropLine line(30);
    line.a.fill("N");
    PropState s("static");
    s.f.fill("N");
    // Field 6 is the name that getState looks up, so it has to be put back after the fill.
    s.Set(6, "static");
    line.states = {s};
    Config::ReadGameProp(line.Text());
    const auto item = Config::GetItem(30);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_data.strName, "");
    EXPECT_EQ(item->m_data.strClass, "");
    EXPECT_EQ(item->m_data.strCategory, "");
    EXPECT_EQ(item->m_data.nSizeX, 0);
    EXPECT_EQ(item->loopLength, 0);
    const auto st = item->getState("static");
    ASSERT_NE(st, nullptr);
    // The folder prefix is there even when the image text is empty, and nY below comes out as
    // 2048, so neither is a plain copy of its field.
    EXPECT_EQ(st->strImagePath, "images/");
    EXPECT_EQ(st->strInit, "");
    EXPECT_EQ(st->nY, 2048);
}

TEST_F(ConfigTest, CarriageReturnsReadLikeLineFeeds) {
    const std::string lf = PropLine(1).Text() + "\n" + PropLine(2).Text();
    const std::string crlf = PropLine(1).Text() + "\r\n" + PropLine(2).Text() + "\r\n";
    Config::ReadGameProp(crlf);
    const std::string first = Config::GetItem(2)->getState("static")->strName;
    // Without the reset the second load would meet the records of the first, and a line it failed
    // to read could go unnoticed. The name was copied into a string beforehand, so it outlives the
    // reset.
    eng::ResetGlobalState();
    Config::ReadGameProp(lf);
    EXPECT_EQ(Config::GetItem(2)->getState("static")->strName, first);
    EXPECT_EQ(first, "static");
}

TEST_F(ConfigTest, AFormatErrorNamesItsLineAndKeepsTheRecordsBefore) {
    PropLine bigNoStatic(7100);
    bigNoStatic.states = {PropState("walk")};
    const std::string good = PropLine(1).Text() + "\n";
    struct Case {
        const char* what;
        std::string badLine;
    } cases[] = {
        {"an empty line", ""},
        {"no number id", "x1$a$b"},
        {"two parts", "5$a"},
        {"an empty states part", "5$" + PropLine(5).Attributes() + "$"},
        {"a word in a number", PropLine(5).Set(3, "three").Text()},
        {"a large item without static", bigNoStatic.Text()},
    };
    for (const auto& c : cases) {
        // Record 1 of the case before would satisfy the check below, so each case starts with an
        // empty store.
        eng::ResetGlobalState();
        try {
            Config::Setup(good + c.badLine + "\n" + PropLine(3).Text());
            ADD_FAILURE() << c.what << ": no error";
        } catch (const GamePropFormatError& e) {
            // Lines are counted from 1: the good line is 1 and the bad one 2.
            EXPECT_EQ(e.Line(), 2u) << c.what;
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << c.what;
        }
        EXPECT_NE(Config::GetItem(1), nullptr) << c.what;
        // Reading stops at the bad line, so record 3 behind it is not made. The bad line must not
        // leave a half-filled record under its own id either, which is 5 or 7100 in the cases that
        // have one.
        EXPECT_EQ(Config::GetItem(3), nullptr) << c.what;
        EXPECT_EQ(Config::GetItem(5), nullptr) << c.what;
        EXPECT_EQ(Config::GetItem(7100), nullptr) << c.what;
    }
    // A bad line for an existing record leaves it as it was.
    eng::ResetGlobalState();
    Config::ReadGameProp(PropLine(1).Set(2, "4").Text());
    // The size 8 is readable here and only the states part is empty. The size staying at 4 shows
    // that a line has to parse as a whole before its record is touched.
    EXPECT_THROW(Config::ReadGameProp("1$" + PropLine(1).Set(2, "8").Attributes() + "$"), GamePropFormatError);
    EXPECT_EQ(Config::GetItem(1)->sizeX, 4);
    EXPECT_EQ(Config::GetItem(1)->getState("static")->strName, "static");
}

TEST_F(ConfigTest, AnEmptyTextReadsThePackagedFileAndNothingElse) {
    // Nothing is installed yet to supply the file, so the load ends without records and without an
    // error.
    Config::ReadGameProp("");
    EXPECT_TRUE(Config::Items().empty());
    EXPECT_EQ(Config::GameProp(), nullptr);

    // Answers for a single path; a load that asked for another one would get nothing and record 11
    // would be missing.
    struct Packaged : ItemLookups {
        std::string bytes;
        std::optional<std::vector<uint8_t>> ReadAssestBytes(std::string_view path) override {
            if (path != "config/game.prop.regrouped") {
                return std::nullopt;
            }
            return std::vector<uint8_t>(bytes.begin(), bytes.end());
        }
    };
    auto packaged = std::make_shared<Packaged>();
    // The lookup serves the form that Protect writes, not the plain line, so the load has to undo
    // it before it can read record 11.
    auto made = LocalFile::Protect(PropLine(11).Text(), true);
    ASSERT_TRUE(made);
    packaged->bytes = *made;
    ItemLookups::Install(packaged);
    Config::ReadGameProp("");
    EXPECT_NE(Config::GetItem(11), nullptr);
}

TEST_F(ConfigTest, ShootPointsLieOnTheEllipseAndAreCached) {
    Config::ReadGameProp(Unit(20, 4, 10, 5, 0, 0).Text() + "\n" + Unit(21, 8, 10, 10, 100, 50).Text() + "\n" +
                         Unit(22, 4, 0, 5, 0, 0).Text() + "\n" + Unit(23, 0, 5, 5, 0, 0).Text() + "\n" +
                         Unit(24, 100000, 5, 5, 0, 0).Text());
    const auto& points = Config::GetUnitShootPosition(20);
    // Four points mean steps of 90 degrees down from -45. With radii 10 and 5 the first lies at
    // 7.07 and 3.54, stored as 7 and 3; -7.07 becomes -7, so the fraction is dropped toward zero.
    const std::vector<eng::Vector2> expected = {{7, 3}, {-7, 3}, {-7, -3}, {7, -3}};
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(points[i].x, expected[i].x) << i;
        EXPECT_EQ(points[i].y, expected[i].y) << i;
    }
    EXPECT_EQ(&Config::GetUnitShootPosition(20), &points) << "the cached list itself";
    const auto& eight = Config::GetUnitShootPosition(21);
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_EQ(eight[0].x, 107);  // -45 degrees
    EXPECT_EQ(eight[0].y, 57);
    // The centre is added before the fraction is dropped: 100 - 7.07 = 92.93 gives 92, while
    // cutting the offset first would give 93.
    EXPECT_EQ(eight[2].x, 92);  // -135 degrees
    EXPECT_EQ(eight[2].y, 57);
    // A zero radius, a zero loop length and a loop length of 100000 each give an empty list
    // instead of an error.
    for (int id : {22, 23, 24}) {
        EXPECT_TRUE(Config::GetUnitShootPosition(id).empty()) << id;
    }
    try {
        (void)Config::GetUnitShootPosition(999);
        ADD_FAILURE() << "no error";
    } catch (const GamePropError& e) {
        EXPECT_STREQ(e.what(), "can not get shoot position, config is null. unit type 999");
    }
}

TEST_F(ConfigTest, LargeItemsDoubleTheirShootGeometry) {
    PropState st("static");
    st.Set(2, "6").Set(4, "-5").Set(1, "20");  // offsets (6, -5), frame height 20
    // Ids 7000 and 6999 stand on either side of the limit for large items and carry the same
    // values, so a difference between them comes from the id alone.
    PropLine big = Unit(7000, 4, 10, 5, 3, 4);
    big.states = {st};
    PropLine small = Unit(6999, 4, 10, 5, 3, 4);
    small.states = {st};
    Config::ReadGameProp(big.Text() + "\n" + small.Text());
    const auto b = Config::GetItem(7000);
    EXPECT_EQ(b->radiusX, 20);
    EXPECT_EQ(b->radiusY, 10);
    EXPECT_EQ(b->shootX, 6);
    EXPECT_EQ(b->shootY, 8);
    EXPECT_EQ(b->m_data.nRadiusX, 10) << "the art record keeps the line's values";
    const auto bs = b->getState("static");
    EXPECT_EQ(bs->shootOffsetX, 12);
    EXPECT_EQ(bs->shootOffsetY, -10);
    EXPECT_EQ(bs->ShootOffsetY(), -10);
    const auto s = Config::GetItem(6999);
    EXPECT_EQ(s->radiusX, 10);
    EXPECT_EQ(s->shootX, 3);
    // A small item keeps 0 in the field, while the method of nearly the same name still answers
    // with the line's 6.
    EXPECT_EQ(s->getState("static")->shootOffsetX, 0);
    EXPECT_EQ(s->getState("static")->ShootOffsetX(), 6);
    // Loading again doubles the line's values again, not the doubled ones.
    Config::ReadGameProp(big.Text());
    EXPECT_EQ(Config::GetItem(7000)->radiusX, 20);

    // The frame height is cleared on a copy, not on the stored 7000. Without a height the reset
    // must neither throw nor leave an offset.
    Item noFrame = b->DeepCopy();
    noFrame.getState("static")->nFrameH = 0;
    EXPECT_NO_THROW(ConfigExtends::ResetShootPoint(noFrame));
    EXPECT_EQ(noFrame.getState("static")->shootOffsetY, 0);
}

TEST_F(ConfigTest, PivotsAndAllianceCityKindsFollowTheirTables) {
    // The rows 599/600 and 699/700 mark the two ends of a range that is moved to the centre. The
    // rows from 7006 up show single ids that go to the left middle, to the centre, or stay as they
    // are.
    struct Pivot {
        int32_t id;
        float x, y;  // the pivot after the check, from (0.25, 0.75)
    } pivots[] = {
        {7903, 0.25f, 0.75f}, {700, 0.25f, 0.75f}, {699, 0.5f, 0.5f},  {600, 0.5f, 0.5f},  {599, 0.25f, 0.75f},
        {7901, 0.0f, 0.5f},   {7908, 0.0f, 0.5f},  {7904, 0.5f, 0.5f}, {7006, 0.5f, 0.5f}, {7103, 0.5f, 0.5f},
    };
    for (const auto& p : pivots) {
        // The check writes into the pivot it is given, so each row needs a fresh one.
        eng::Vector2 pivot{0.25f, 0.75f};
        Config::CheckAnchorPoint(p.id, pivot);
        EXPECT_EQ(pivot.x, p.x) << p.id;
        EXPECT_EQ(pivot.y, p.y) << p.id;
    }
    const std::map<int32_t, int32_t> twins = {{14, 151}, {28, 152}, {11, 153}, {7, 154},  {44, 155},
                                              {31, 156}, {29, 157}, {43, 158}, {12, 159}, {160, 160}};
    for (const auto& [base, city] : twins) {
        EXPECT_EQ(Config::GetUnionCityItemTypeByBuildingType(base), city) << base;
        EXPECT_EQ(Config::GetUnionCityItemType(city), base) << city;
    }
    // Zero means that there is no partner. 151 is a city kind itself and therefore has no twin of
    // its own.
    for (int32_t other : {10, 300, 0, -7, 151}) {
        EXPECT_EQ(Config::GetUnionCityItemTypeByBuildingType(other), 0) << other;
    }
    // 7 is a base and not a city kind; 150 and 161 lie just outside the kinds 151 to 160.
    for (int32_t other : {7, 150, 161, 200}) {
        EXPECT_EQ(Config::GetUnionCityItemType(other), 0) << other;
    }
}

TEST_F(ConfigTest, CopiesLevelsAndCategoryLookUps) {
    Config::ReadGameProp(PropLine(40).Text() + "\n" + PropLine(41).Text() + "\n" + PropLine(42).Text());
    const auto a = Config::GetItem(40);
    // Three upgrade times give level 3 below; 41, which gets none, and the unknown id 99 both give
    // 0.
    a->upgradeTime = {1, 2, 3};
    a->category = "building";
    a->group = 2;
    // 41 gets neither category nor group, so it is the record that the look-up has to leave out.
    Config::GetItem(42)->category = "building";
    Config::GetItem(42)->group = 2;
    EXPECT_EQ(Config::GetMAX_UNIT_LEVEL(40), 3);
    EXPECT_EQ(Config::GetMAX_UNIT_LEVEL(41), 0);
    EXPECT_EQ(Config::GetMAX_UNIT_LEVEL(99), 0);
    const auto found = Config::GetItemsByCategoryGroup(2, Item::CATEGORY_BUILDING);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->id, 40);
    EXPECT_EQ(found[1]->id, 42);
    EXPECT_TRUE(Config::GetItemsByCategoryGroup(1, "building").empty());

    // GetItem hands out the stored record, this call a copy. The states must be copied along with
    // it: if they were shared, the nX of 5 would show up in the stored item.
    const auto copy = Config::GetItemFromGameProp(40);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, a);
    copy->upgradeTime.push_back(4);
    copy->getState("static")->nX = 5;
    EXPECT_EQ(a->upgradeTime.size(), 3u);
    EXPECT_EQ(a->getState("static")->nX, 0);
    EXPECT_EQ(Config::GetItemFromGameProp(99), nullptr);
}

}  // namespace
}  // namespace wendle::test
