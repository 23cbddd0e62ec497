// The art rows' drawing readers and cached key, and the sound rows' choice of a name.
#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/items/ItemLookups.h"
#include "config/tables/JCArtEffect.gen.h"
#include "engine/core/RandomSource.h"
#include "support/EngineHarness.h"
#include "TableTestSupport.h"

namespace wendle::test {
namespace {

TEST(JCArtEffectTest, TheTablesAreEnteredUnderTheirRegistryNames) {
    // Set up ahead of the look-ups, which dereference their result without a check. A table that
    // isn't entered would crash here rather than fail with a message.
    eng::test::EngineHarness h;
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCArtEffect")->type, typeid(JCArtEffect));
    EXPECT_EQ(ConfigTableTypes::Find("Halvane.JCSound")->type, typeid(JCSound));
    EXPECT_EQ(JCArtEffect::kConfigKey, "art_resource");
    EXPECT_EQ(JCSound::kConfigKey, "sound");
}

TEST(JCArtEffectTest, ScalesAndFpsFallBackWhenNotPositive) {
    // Any value above 0 is kept, even 0.01. Zero and negative values become 1 for a scale and 10
    // for fps. The two scales fall back independently: the third case keeps 0.01 for x while -0.5
    // for y becomes 1. Only type 0 counts as a sequence of frames.
    struct Case {
        float scaleX, scaleY;
        int fps, type;
        float wantX, wantY;
        int wantFps;
        bool sequence;
    } cases[] = {
        {-1, 0, 0, 0, 1, 1, 10, true},
        {0.5f, 2, 24, 3, 0.5f, 2, 24, false},
        {0.01f, -0.5f, 1, 1, 0.01f, 1, 1, false},
        {3, 3, -4, 0, 3, 3, 10, true},
    };
    for (const auto& c : cases) {
        JCArtEffectData row;
        row.scaleX = c.scaleX;
        row.scaleY = c.scaleY;
        row.fps = c.fps;
        row.type = c.type;
        EXPECT_FLOAT_EQ(row.ScaleX(), c.wantX) << c.scaleX;
        EXPECT_FLOAT_EQ(row.ScaleY(), c.wantY) << c.scaleY;
        EXPECT_EQ(row.Fps(), c.wantFps) << c.fps;
        EXPECT_EQ(row.IsSequenceFrame(), c.sequence) << c.type;
    }
}

// Answers a fixed sheet for one key and notes what it was asked.
class SheetLookups : public ItemLookups {
public:
    int32_t GetEffectPlist(int32_t pathKey) override {
        asked = pathKey;
        // Any key other than sheetKey gets 0, the same answer a row gives when no sheet holds it.
        return pathKey == sheetKey ? 42 : 0;
    }
    int32_t sheetKey = 0;
    // Holds the latest key asked for, as each call overwrites it. -1 means that no call has come
    // yet.
    int32_t asked = -1;
};

TEST(JCArtEffectTest, ThePathKeyIsAskedOnceAndTheSheetFollowsIt) {
    eng::test::EngineHarness h;
    auto table = PackageTable<JCArtEffect>("art_resource");
    ASSERT_TRUE(table);
    JCArtEffectData* spark = table->GetResCfg(1);
    JCArtEffectData* smoke = table->GetResCfg(2);
    ASSERT_TRUE(spark && smoke);
    EXPECT_FALSE(table->GetResCfg(3));
    // Read before any lookups are installed. This 0 must not be remembered by the row, since the
    // same row has to answer 42 further down.
    EXPECT_EQ(spark->PList(), 0) << "no sheet holds it until the battle world answers";
    const int32_t key = spark->PathKey();
    EXPECT_GT(key, 0);
    EXPECT_EQ(spark->PathKey(), key);
    EXPECT_NE(smoke->PathKey(), key) << "another text, another key";
    // A row outside the table with the same path gets the same key, so keys belong to the text and
    // not to the row.
    JCArtEffectData same;
    same.path = spark->path;
    EXPECT_EQ(same.PathKey(), key) << "one key per text for the process";

    auto lookups = std::make_shared<SheetLookups>();
    // The key is set only now because it isn't known until PathKey has given it out. The test
    // keeps its own pointer to read asked afterwards.
    lookups->sheetKey = key;
    ItemLookups::Install(lookups);
    EXPECT_EQ(spark->PList(), 42);
    // Has to stay the last PList call, because the next line expects asked to hold the key of
    // smoke.
    EXPECT_EQ(smoke->PList(), 0);
    EXPECT_EQ(lookups->asked, smoke->PathKey());
}

TEST(JCArtEffectTest, GetSoundNamePicksFromTheListOfTheVoice) {
    // The column left shows whether a draw was taken. Each script holds one draw, so 1 means the
    // source wasn't touched. A list with a single name still takes a draw, whereas an empty or
    // absent list gives an empty name and takes none.
    struct Case {
        const char* what;
        EVoiceType vt;
        std::vector<int32_t> draws;  // scripted draws of the general source
        const char* want;
        size_t left;  // draws not taken
    } cases[] = {
        {"move takes the first, never drawing", EVoiceType::UnitMove, {1}, "move_a", 1},
        {"fire draws its index", EVoiceType::BulletFire, {1}, "fire_b", 0},
        {"fire draws index 0", EVoiceType::BulletFire, {0}, "fire_a", 0},
        {"a list of one", EVoiceType::BulletHit1, {0}, "hit_a", 0},
        {"an empty list", EVoiceType::BulletHit2, {0}, "", 1},
        {"an absent list", EVoiceType::BulletHit3, {0}, "", 1},
        {"create and select", EVoiceType::UnitCreateSelect, {0}, "sel_a", 0},
        {"dead", EVoiceType::UnitDead, {0}, "dead_a", 0},
        {"drop has no list", EVoiceType::UnitDrop, {0}, "", 1},
        {"an undefined kind", static_cast<EVoiceType>(77), {0}, "", 1},
    };
    for (const auto& c : cases) {
        // Harness and table are made anew for each case. The expected counts hold only if no draw
        // is left over from the case before.
        eng::test::EngineHarness h;
        auto table = PackageTable<JCSound>("sound");
        ASSERT_TRUE(table);
        const JCSoundData* row = table->sound.Find(1);
        ASSERT_TRUE(row);
        eng::RandomSource::Current().Script(c.draws);
        EXPECT_EQ(row->GetSoundName(c.vt), c.want) << c.what;
        EXPECT_EQ(eng::RandomSource::Current().ScriptedLeft(), c.left) << c.what;
    }
}

TEST(JCArtEffectTest, UnitMoveAlwaysAnswersTheFirstName) {
    eng::test::EngineHarness h;
    JCSoundData row;
    row.v0 = {"a", "b"};
    // Counts the draws so far. The same count after five calls shows that the choice doesn't draw
    // at all, which the equal names alone wouldn't prove.
    const uint64_t before = eng::RandomSource::Current().Draws();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(row.GetSoundName(EVoiceType::UnitMove), "a");
    }
    EXPECT_EQ(eng::RandomSource::Current().Draws(), before);
    row.v3 = {"x", "y", "z"};
    // These draws aren't scripted, so the loop only checks that the name comes from the list, not
    // that every name turns up.
    for (int i = 0; i < 20; ++i) {
        const std::string name = row.GetSoundName(EVoiceType::UnitAttack);
        EXPECT_TRUE(name == "x" || name == "y" || name == "z") << name;
    }
}

}  // namespace
}  // namespace wendle::test
