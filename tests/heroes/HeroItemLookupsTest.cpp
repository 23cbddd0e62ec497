// The installed item look-ups answer unit templates and unit rows from the unit manager, and
// weapon templates from the weapon centre.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "heroes/HeroItemLookups.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// The unit row goes into JCManager before Install() and before the first look-up, so both look-ups
// run with the table present. Row 301 exists and 399 does not, which gives each look-up one hit
// and one miss.
TEST(HeroItemLookupsTest, UnitTemplatesAndRowsComeFromTheUnitTable) {
    eng::test::EngineHarness h;
    JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "unit.json",
        JCManager::EncodeAsset(R"({"unit": {"301": {"id": 301, "model": 12, "group": 1}}})")));
    HeroItemLookups::Install();
    ItemLookups& lookups = ItemLookups::Current();
    const auto unit = lookups.GetOnceUnitData(301);
    ASSERT_NE(unit, nullptr);
    // The number in the icon name is the row's model, 12, not its id, 301.
    EXPECT_EQ(unit->Icon(), "uniticon_12");
    EXPECT_EQ(unit->IconRoot(), "Assets/ArtResources/Textures/Icons/Unit/");
    EXPECT_EQ(lookups.GetOnceUnitData(399), nullptr) << "no row";
    EXPECT_EQ(lookups.GetUnitConfigId(301), 301);
    // A missing row gives an empty optional here, where the template look-up above gives a null
    // pointer.
    EXPECT_EQ(lookups.GetUnitConfigId(399), std::nullopt);
}

TEST(HeroItemLookupsTest, WeaponTemplatesComeFromTheWeaponTable) {
    eng::test::EngineHarness h;
    JCManager::Instance()->AddConfig<JCWeapon>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "weapon.json",
        JCManager::EncodeAsset(R"({"weapon": {"4009": {"id": 4009, "group": 2, "ability": 21,
                                   "add": {"3": [2.9, 4.5]}}}})")));
    HeroItemLookups::Install();
    ItemLookups& lookups = ItemLookups::Current();
    const auto weapon = lookups.GetOnceWeaponData(4009);
    ASSERT_NE(weapon, nullptr);
    // Unlike the unit icon, this name ends in the row's own id, 4009; the weapon row carries no
    // model field.
    EXPECT_EQ(weapon->Icon(), "wuqizhongxin_tu4009");
    EXPECT_EQ(weapon->IconRoot(), "Assets/ArtResources/Textures/Atlas/Weapon/");
    EXPECT_EQ(lookups.GetOnceWeaponData(4010), nullptr) << "no row";
}

}  // namespace
}  // namespace wendle::test
