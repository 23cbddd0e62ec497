// The prop, drop and source tables as the test package holds them, and the readers of their extra texts.
#include <gtest/gtest.h>

#include "config/ConfigFormatError.h"
#include "config/ConfigTableTypes.h"
#include "config/items/JCDrop.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/items/JCSource.gen.h"
#include "config/JCBase.h"
#include "engine/app/Files.h"
#include "ItemTestSupport.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

// Reads a table straight from the test data into its type, without the registry or the manager. A
// file that can't be read gives null, so callers assert the result before they use it.
template <class T>
std::shared_ptr<T> TestTable(const char* name) {
    auto text = eng::Files::ReadAll(std::string(eng::test::SourceDir()) + "/testdata/config/" + name + ".json");
    return text ? JCBase::ToObject<T>(*text) : nullptr;
}

std::shared_ptr<JCPropDataEx> Extra(std::string bagtab, std::string shortDes) {
    auto ex = std::make_shared<JCPropDataEx>();
    ex->bagtab = std::move(bagtab);
    ex->shortDes = std::move(shortDes);
    return ex;
}

TEST(JCPropTest, TheItemTablesAreEnteredUnderTheirRegistryNames) {
    eng::test::EngineHarness h;  // a fresh class table, made from the game's registration
    // The registry name is matched as a whole: JCDrop is entered without the "Halvane." prefix
    // that the other two carry, so a prefix can't be added by rule. Comparing the type index shows
    // that the name leads to the right class and not merely to some entry.
    struct Case {
        const char* name;
        std::type_index type;
    } cases[] = {
        {"Halvane.JCProp", typeid(JCProp)},
        {"JCDrop", typeid(JCDrop)},
        {"Halvane.JCSource", typeid(JCSource)},
    };
    for (const auto& c : cases) {
        const ConfigTableType* type = ConfigTableTypes::Find(c.name);
        ASSERT_TRUE(type) << c.name;
        EXPECT_EQ(type->type, c.type) << c.name;
    }
    // The key is also the name of the table's root member and of its test file, as with {"drop":
    // ...} and drop.json.
    EXPECT_EQ(JCProp::kConfigKey, "prop");
    EXPECT_EQ(JCDrop::kConfigKey, "drop");
    EXPECT_EQ(JCSource::kConfigKey, "source");
}

TEST(JCPropTest, TheTestTableMapsEveryMember) {
    auto table = TestTable<JCProp>("prop");
    ASSERT_TRUE(table);
    // The exact row count makes a row lost while reading show up, which look-ups of a few chosen
    // ids would miss. It has to change along with the test table.
    ASSERT_EQ(table->prop.size(), 48u);
    const JCPropData* row = table->prop.Find(10001);
    ASSERT_TRUE(row);
    // The extra data holds bagtab as text, and the accessor turns "2" into the number 2.
    EXPECT_EQ(row->bagtab(), 2);
    EXPECT_EQ(row->shortDes(), "props10001_short");
    ASSERT_EQ(row->rewards.size(), 1u);
    // Rewards are a list of lists of item records, so the first index picks the group and the
    // second the entry in it.
    EXPECT_EQ(row->rewards[0][0].number, 500);
    EXPECT_EQ(row->sources, (std::vector<int32_t>{1, 2}));
    const JCPropData* speedUp = table->prop.Find(10002);
    ASSERT_TRUE(speedUp);
    EXPECT_EQ(speedUp->extraData, nullptr);
    EXPECT_EQ(speedUp->bagtab(), 0);
    // Find gives a pointer that is null for an absent key, so it is asserted before the next line
    // reads through it.
    ASSERT_TRUE(speedUp->use_effect2.Find(1));
    EXPECT_EQ(*speedUp->use_effect2.Find(1), 7);
    // Credit gives an amount for kind 61 and 0 for kinds such as 1 and 60, so 20 here checks the
    // entry's kind along with its number.
    EXPECT_EQ(table->prop.Find(11001)->daily_reward[0][0].Credit(), 20);
}

TEST(JCPropTest, BagtabAndShortDesReadTheExtraTexts) {
    // A missing extra record and an empty text both read as 0, so a caller can't tell them apart.
    // Blanks around a number are accepted, as " -3 " shows.
    struct Case {
        std::shared_ptr<JCPropDataEx> extra;
        int32_t bagtab;
        const char* shortDes;
    } cases[] = {
        {nullptr, 0, ""},
        {Extra("", ""), 0, ""},
        {Extra("12", "k"), 12, "k"},
        {Extra(" -3 ", ""), -3, ""},
    };
    for (const auto& c : cases) {
        JCPropData row;
        row.extraData = c.extra;
        EXPECT_EQ(row.bagtab(), c.bagtab);
        EXPECT_EQ(row.shortDes(), c.shortDes);
    }
    // A text that is there but is no 32-bit integer raises an error and doesn't fall back to 0:
    // letters, a fraction, and 99999999999, which is above 2147483647.
    for (const char* bad : {"x", "1.5", "99999999999"}) {
        JCPropData row;
        row.id = 77;
        row.extraData = Extra(bad, "");
        try {
            (void)row.bagtab();
            // Reached when nothing was thrown. The try block is used so that the table, row and
            // member carried by the error can be checked, which tell whoever edits the table where
            // the bad text stands.
            ADD_FAILURE() << bad << " parsed";
        } catch (const ConfigFormatError& e) {
            EXPECT_EQ(e.Table(), "prop");
            EXPECT_EQ(e.Row(), "77");
            EXPECT_EQ(e.Member(), "extraData.bagtab");
        }
    }
}

TEST(JCDropTest, GetDropDataGivesTheFirstRowOfAnIdInMemberOrder) {
    // Member "b" stands before "a" in the text and both have id 4. A container sorted by key would
    // find "a" first and answer "second", so "first" proves that the order of the text is kept.
    // The look-up goes by the id inside the row and not by the member name.
    auto table = JCBase::ToObject<JCDrop>(
        R"({"drop": {"b": {"id": 4, "desc": "first"}, "a": {"id": 4, "desc": "second"}, "c": {"id": 5}}})");
    ASSERT_TRUE(table);
    struct Case {
        // Id 5 has a row without a desc, which reads as an empty text, while id 6 has no row and
        // gives null.
        int32_t id;
        const char* desc;  // null: no row
    } cases[] = {{4, "first"}, {5, ""}, {6, nullptr}};
    for (const auto& c : cases) {
        const JCDropData* row = table->GetDropData(c.id);
        if (!c.desc) {
            EXPECT_EQ(row, nullptr) << c.id;
            continue;
        }
        ASSERT_TRUE(row) << c.id;
        EXPECT_EQ(row->desc, c.desc) << c.id;
    }
    auto pools = TestTable<JCDrop>("drop");
    ASSERT_TRUE(pools);
    const JCDropData* two = pools->GetDropData(2);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->pool.size(), 2u);
    EXPECT_EQ(two->number, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(two->pool[1][1].weight, 50);
    EXPECT_EQ(pools->GetDropData(1)->pool[0][1].ids, nullptr) << "a pool entry without ids has none";
}

TEST(JCSourceTest, AccessorsReadTheExtraTextsAndParseTheNumbers) {
    ItemFixture f;
    auto table = TestTable<JCSource>("source");
    ASSERT_TRUE(table);
    const JCSourceData* row = table->GetSourceInfo(2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name(), "<source_2_name>");
    // One name asks for one text. Asserting the count first also keeps the index on the next line
    // in range.
    ASSERT_EQ(f.shown.size(), 1u);
    EXPECT_TRUE(f.shown[0]) << "the key shows through in debug mode";
    EXPECT_EQ(row->order(), 2);
    EXPECT_EQ(row->gotoType(), 1);
    EXPECT_EQ(row->funcID(), 10020);
    EXPECT_EQ(row->uiName(), "UIBattleCenter");
    EXPECT_EQ(row->uiResName(), "");
    EXPECT_EQ(row->uiOpenParam(), "");
    EXPECT_EQ(table->GetSourceInfo(3), nullptr);

    // A row with no extra record answers every accessor tried here with an empty text or 0, so
    // callers need no null check of their own.
    JCSourceData bare;
    EXPECT_EQ(bare.name(), "");
    EXPECT_EQ(bare.order(), 0);
    EXPECT_EQ(bare.funcID(), 0);
    EXPECT_EQ(bare.uiName(), "");
    JCSourceData bad;
    bad.id = 9;
    bad.extraData = std::make_shared<JCSourceDataEx>();
    bad.extraData->order = "first";
    bad.extraData->gotoType = "";
    // Each accessor parses its own text when it is called. The bad order text in the same row
    // therefore doesn't disturb gotoType, and the error comes up when order is asked for.
    EXPECT_EQ(bad.gotoType(), 0) << "an absent text is 0";
    try {
        (void)bad.order();
        ADD_FAILURE() << "a text that is no integer parsed";
    } catch (const ConfigFormatError& e) {
        // The message is put together from table, row, member and reason, in that order.
        EXPECT_EQ(std::string(e.what()), "source row 9: extraData.order: not a 32-bit decimal integer");
    }
}

}  // namespace
}  // namespace wendle::test
