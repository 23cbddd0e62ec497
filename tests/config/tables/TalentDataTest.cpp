// The talent view: level reads, names, and descriptions from the talent-id table and from placeholders.
#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TalentData.h"
#include "engine/assets/Asset.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

// Builds talent rows and checks the texts and numbers that a TalentData view reads from them at a
// given level. Row wraps one JSON object as entry 1 of a herotalent table, so the id inside the
// object, not the table key, selects text keys such as skilldesc_8001; it returns null when the
// mapping fails. The language text has to be in the fixture before the first Desc or DescAdd of a
// view, because a view keeps the text it has built until its level changes. Every test holds its
// own TextFixture, so its texts start empty.
std::shared_ptr<const JCHeroTalentData> Row(const std::string& json) {
    auto table = TableOf<JCHeroTalent>(R"({"herotalent":{"1":)" + json + "}}");
    return table ? *table->herotalent.Find(1) : nullptr;
}

TEST(TalentDataTest, ComparisonFormShowsTheNextLevelUntilTheLastEntry) {
    TextFixture f;
    f.texts["skilldesc_8001"] = "Damage +{0}%";
    // Levels count from 1: level 1 reads dpsRate[0], and 0.1 is shown as 10 with 15 from the next
    // entry beside it. Level 2 is already the last entry, so both forms agree, and level 7 reads
    // that same entry.
    auto row = Row(R"({"id":8001,"dpsRate":[0.1,0.15]})");
    struct Case {
        int32_t level;
        const char* desc;
        const char* descAdd;
    } cases[] = {
        {1, "Damage +10%", "Damage +10<color=#43E731>(15)</color>%"},
        {2, "Damage +15%", "Damage +15%"},
        {7, "Damage +15%", "Damage +15%"},
    };
    for (const auto& c : cases) {
        TalentData talent(row, c.level);
        EXPECT_EQ(talent.Desc(), c.desc) << c.level;
        EXPECT_EQ(talent.DescAdd(), c.descAdd) << c.level;
        // Desc is asked again after DescAdd, so a single stored text shared by both forms would
        // fail here.
        EXPECT_EQ(talent.Desc(), c.desc) << "each form keeps its own text";
    }
}

TEST(TalentDataTest, TheTalentIdTableChoosesTheArgumentsOfEachId) {
    TextFixture f;
    // The id decides which fields fill the placeholders and how they are scaled. Id 8003 gives
    // probability 0.25 as 25 but skillTime 2.5 unscaled, and the 100 of id 8009 comes from no
    // field of its row. Id 8012 rounds energy to whole numbers with ties to even, so 2.5 gives 2
    // and 3.5 gives 4. The two forms choose their arguments separately, so each has its own
    // expected text.
    struct Case {
        const char* json;
        const char* format;  // the language text, one placeholder per argument
        const char* desc;
        const char* descAdd;
    } cases[] = {
        {R"({"id":8003,"probability":[0.25,0.3],"skillTime":[2.5]})", "{0}|{1}", "25|2.5",
         "25<color=#43E731>(30)</color>|2.5"},
        {R"({"id":8004,"probability":[0.25],"dpsRate":[0.5,0.75]})", "{0}|{1}", "25|0.5",
         "25|50<color=#43E731>(75)</color>"},
        {R"({"id":8009,"probability":[0.125]})", "{0}|{1}", "12.5|100", "12.5|100"},
        {R"({"id":8012,"energy":[2.5,3.5]})", "{0}", "2", "2<color=#43E731>(4)</color>"},
        {R"({"id":9003,"extraInt":[3,4]})", "{0}", "3", "3<color=#43E731>(4)</color>"},
        {R"({"id":9001,"speedRate":[0.1],"skillTime":[1],"max":[5]})", "{0}|{1}|{2}", "10|1|5", "10|1|5"},
        {R"({"id":9008,"hpRate":[0.2],"effectValue":[3.9],"effect":7})", "{0}|{1}", "20|3", "{0}|{1}"},
    };
    for (const auto& c : cases) {
        auto row = Row(c.json);
        // Row gives null on a mapping failure, and the next line reads row->id, so the test must
        // stop here.
        ASSERT_TRUE(row);
        f.texts["skilldesc_" + std::to_string(row->id)] = c.format;
        EXPECT_EQ(TalentData(row, 1).Desc(), c.desc) << c.json;
        EXPECT_EQ(TalentData(row, 1).DescAdd(), c.descAdd) << c.json;
    }
}

TEST(TalentDataTest, PlaceholderTalentsReplaceEveryOccurrenceOfEachPlaceholder) {
    TextFixture f;
    f.texts["skilldesc_9101"] = "hp {4} and {4}, dps {0}, time {2}, none {1}{99}, effect {12}";
    // dpsRate, hpRate and skillTime all have a second entry, so a missing comparison on {4} comes
    // from the placeholder and not from missing data. The effectValue 3.7 is cut to 3 under effect
    // 12, while {1} and {99} turn into empty text.
    auto row = Row(R"({"id":9101,"dpsRate":[0.2,0.3],"hpRate":[0.12,0.5],"skillTime":[3.5,4],"effectValue":[3.7],
        "effect":12})");
    TalentData talent(row, 1);
    EXPECT_EQ(talent.Desc(), "hp 12 and 12, dps 20, time 3.5, none , effect 3");
    EXPECT_EQ(talent.DescAdd(),
              "hp 12 and 12, dps 20<color=#43E731>(30)</color>, time 3.5<color=#43E731>(4)</color>, none , effect 3")
        << "only {0} and {2} compare with the next level";
    // The format changes under a live view, so getting the old text back proves that it was kept
    // and not merely rebuilt alike.
    f.texts["skilldesc_9101"] = "changed {0}";
    EXPECT_EQ(talent.Desc(), "hp 12 and 12, dps 20, time 3.5, none , effect 3") << "kept";
    talent.SetLevel(1);
    EXPECT_EQ(talent.Desc(), "hp 12 and 12, dps 20, time 3.5, none , effect 3") << "the same level keeps the text";
    // Level 2 drops the kept text; the new one takes the changed format and dpsRate[1], 0.3, which
    // gives 30.
    talent.SetLevel(2);
    EXPECT_EQ(talent.Desc(), "changed 30") << "another level builds it again";
    // An id below 9100 outside the table takes the placeholder text for its plain form.
    f.texts["skilldesc_8100"] = "a {6}";
    TalentData other(Row(R"({"id":8100,"probability":[0.5]})"), 1);
    EXPECT_EQ(other.Desc(), "a 50");
}

TEST(TalentDataTest, EffectValueTextAndTheLevelReads) {
    TextFixture f;
    // Effect and type together choose between a whole number and a percentage. Whole numbers are
    // cut toward zero, so -3.7 gives -3 and not -4. Type 107 gives a whole number with effect 0,
    // but with effect 1 the value 0.5 is still a percentage, 50.
    struct Case {
        int32_t effect, type;
        float value;
        const char* text;
    } cases[] = {
        {12, 0, 3.7f, "3"},  {7, 0, -3.7f, "-3"},  {14, 0, 9.99f, "9"},    {1, 0, 0.1234f, "12.34"},
        {0, 107, 2.5f, "2"}, {1, 107, 0.5f, "50"}, {1, 0, 0.125f, "12.5"},
    };
    for (const auto& c : cases) {
        auto row = std::make_shared<JCHeroTalentData>();
        row->effect = c.effect;
        row->type = c.type;
        row->effectValue = {c.value};
        EXPECT_EQ(TalentData(row, 1).EffectValue(false), c.text) << c.effect << "/" << c.type << "/" << c.value;
    }
    auto row = Row(R"({"id":8001,"dpsRate":[0.125,0.135],"energy":[2.5],"max":[0.3],"extraInt":[4]})");
    TalentData talent(row, 1);
    // The flag selects the entry: false reads the current level, true the next one. These are
    // exact comparisons, and 0.135 has no exact binary form, so the scaling must not leave a small
    // error behind in 13.5.
    EXPECT_EQ(talent.DpsRate(false), 12.5);
    EXPECT_EQ(talent.DpsRate(true), 13.5);
    EXPECT_EQ(talent.Energy(false), 2.0) << "ties to even";
    // Max is not scaled. The float 0.3 widened to double differs from the double 0.3, hence the
    // cast in the expectation.
    EXPECT_EQ(talent.Max(false), static_cast<double>(0.3f));
    EXPECT_EQ(talent.ExtraInt(true), 4) << "past the end reads the last entry";
    EXPECT_EQ(talent.SpeedRate(false), 0.0) << "no array";
    EXPECT_EQ(talent.Id(), 8001);
    EXPECT_EQ(talent.paramIndex(), 0);
    EXPECT_EQ(talent.Icon(), "8001");
    EXPECT_EQ(TalentData::IconRoot(), "Assets/ArtResources/Textures/Atlas/Talent/");
    EXPECT_EQ(TalentData::GetMaxSkillLevel(), 5);
}

TEST(TalentDataTest, NamesAndAViewWithoutARow) {
    TextFixture f;
    f.texts["skillname_8001"] = "Fury";
    auto row = Row(R"({"id":8001})");
    // The level picks the colour, and levels 0 and 6 fall back to the white of level 1.
    struct Case {
        int32_t level;
        const char* name;
    } cases[] = {
        {1, "<color=#FFFFFF>Fury</color>"}, {2, "<color=#5AFB31>Fury</color>"}, {3, "<color=#00A6DE>Fury</color>"},
        {5, "<color=#FFEB00>Fury</color>"}, {6, "<color=#FFFFFF>Fury</color>"}, {0, "<color=#FFFFFF>Fury</color>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TalentData(row, c.level).QualityName(), c.name) << c.level;
    }
    // A view may hold no row at all: its reads must then answer zero or empty text without
    // touching the pointer.
    TalentData none(nullptr, 1);
    EXPECT_EQ(none.Id(), 0);
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(none.Desc(), "");
    EXPECT_EQ(none.DescAdd(), "");
    EXPECT_EQ(none.DpsRate(false), 0.0);
    EXPECT_EQ(none.EffectValue(false), "");
}

TEST(TalentDataTest, ExtraValueBuffShowsTheDurationOfTheBuffRow) {
    TextFixture f;
    JCManager* mgr = JCManager::Instance();
    const ConfigTableType* type = ConfigTableTypes::Find("Halvane.JCBuff");
    ASSERT_TRUE(type);
    auto asset =
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "buff.json",
                                           JCManager::EncodeAsset(R"({"buff":{"501":{"id":501,"duration":6.5}}})"));
    // The buff table has to be in the registry before any duration is read, since the talent row
    // carries just the buff's id.
    ASSERT_TRUE(mgr->AddConfig(asset, *type));
    struct Case {
        float value;
        // The float is cut to a buff id, so 501.9 still finds row 501, while 502 has no row and
        // gives 0. The values of 1e20 either way lie outside int32_t, where a plain cast would be
        // undefined, and must give 0 as well.
        float duration;
    } cases[] = {{501.0f, 6.5f}, {501.9f, 6.5f}, {502.0f, 0.0f}, {1e20f, 0.0f}, {-1e20f, 0.0f}};
    for (const auto& c : cases) {
        auto row = std::make_shared<JCHeroTalentData>();
        row->effectValue = {c.value};
        EXPECT_EQ(TalentData(row, 1).ExtraValueBuff(false), c.duration) << c.value;
    }
    f.texts["skilldesc_9007"] = "lasts {0}s";
    // Id 9007 sends effectValue through the buff lookup, so the text shows 6.5 from row 501 and
    // not 501 itself.
    auto row = Row(R"({"id":9007,"effectValue":[501]})");
    EXPECT_EQ(TalentData(row, 1).Desc(), "lasts 6.5s");
}

}  // namespace
}  // namespace wendle::test
