// The look-up interface's own answers: the hero rows come from the hero tables until a hero
// manager installs its answers.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/app/Files.h"
#include "engine/assets/Asset.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"

namespace wendle {
namespace {

// Loads the test package's source table `key` into the manager as the loader would.
void Load(const std::string& key, const char* className) {
    // A fatal assertion returns from this helper and not from the test that called it, so after a
    // failed load the test runs on and stops at its own row check.
    auto text = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/config/" + key + ".json");
    ASSERT_TRUE(text) << key;
    const ConfigTableType* type = ConfigTableTypes::Find(className);
    ASSERT_TRUE(type) << className;
    // The asset path joins folder, key and extension, so key "hero" gives the folder followed by
    // "hero.json". The text goes through EncodeAsset first because AddConfig is handed the asset
    // form of a table and not plain JSON.
    auto asset = std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + key + ".json",
                                                    JCManager::EncodeAsset(*text));
    ASSERT_TRUE(JCManager::Instance()->AddConfig(asset, *type)) << key;
}

TEST(ItemLookupsTest, HeroRowsComeFromTheHeroTablesOnceLoaded) {
    eng::test::EngineHarness h;
    ItemLookups base;
    EXPECT_FALSE(base.GetHeroConfig(6001)) << "no table yet";
    EXPECT_EQ(base.GetHeroRepairTime(6001, 2), 0);
    // With no table loaded the skill level falls back to 1, not 0. The same arguments give 3 once
    // the tables are in.
    EXPECT_EQ(base.GetHeroSkillLevel(2, 30), 1);

    Load("hero", "Halvane.JCHero");
    Load("hero_pack", "Halvane.JCHeroPack");
    const auto row = base.GetHeroConfig(6001);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->quality, 2);
    EXPECT_TRUE(row->name);
    EXPECT_FALSE(base.GetHeroConfig(999)) << "no such row";
    // Levels outside the row's range take the nearest end: 0 answers 60 like level 1, and 9
    // answers 180. INT64_MAX checks that the level is compared in 64 bits, since cut to 32 bits it
    // would be -1 and fall to the low end. An unknown hero gives 0 and raises no error.
    struct Case {
        int32_t hero;
        int64_t level, repair;
    } cases[] = {{6001, 1, 60}, {6001, 2, 120}, {6001, 9, 180}, {6001, 0, 60}, {6001, INT64_MAX, 180}, {999, 2, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(base.GetHeroRepairTime(c.hero, c.level), c.repair) << c.hero << " at " << c.level;
    }
    EXPECT_EQ(base.GetHeroSkillLevel(2, 9), 1);
    EXPECT_EQ(base.GetHeroSkillLevel(2, 30), 3);
    EXPECT_EQ(base.GetHeroSkillLevel(2, 60), 4);
}

}  // namespace
}  // namespace wendle
