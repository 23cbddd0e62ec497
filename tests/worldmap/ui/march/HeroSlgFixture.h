// Shared set-up of the tests of a hero's world-map page and its world-map skill upgrade: the tables of one hero
// with seven world-map bonuses and three world-map skills, the feedable heroes and fragments, and the local server.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroPack.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/app/Files.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/items/PropMgr.h"
#include "support/LocalServerLogin.h"
#include "support/TestPaths.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "worldmap/ui/march/UIHeroDetailsSlg.h"
#include "worldmap/ui/march/UIHeroSkillSlgUp.h"

namespace wendle::test::hero_slg {

// 1001 (quality 4) has the world-map skill groups 50 (four levels), 51 (four levels) and 52 (two levels); 2002 is a
// Blue hero worth 100 experience, its fragments 50 each.
inline constexpr const char* kHeroes = R"({"hero": {
    "1001": {"id": 1001, "quality": 4, "group": 6, "skill": 101, "slg_skill_group": [50, 51, 52],
             "starCosts": [{},{},{},{},{},{},{},{},{},{}]},
    "2002": {"id": 2002, "quality": 2, "group": 6, "skill": 102, "starCosts": [{},{},{}]}}})";
inline constexpr const char* kSkills = R"({"skill": [{"id": 101, "level": 1}, {"id": 102, "level": 1}]})";
inline constexpr const char* kPack = R"({"exp": {"eatExp": {"2": [100], "p2": [50]}}})";
inline constexpr const char* kProps = R"({"prop": {"11002": {"id": 11002, "type": 1, "heroId": 2002, "quality": 2}}})";
// Skill place 3 opens at six stars; the level bonuses from level 10, the star bonuses never here.
inline constexpr const char* kNormal = R"({"normal": {"slgHeroBuffLev": 10, "slgHeroBuffStar": 99,
    "slgheroskillunlock": [1, 1, 6]}})";
// Seven level bonuses 11 to 17 with the display orders 5, 1, 7, 3, 1, 6, 2.
inline constexpr const char* kSlgHero = R"({"slg_hero": {"1001": {"id": 1001, "type": 1,
    "effect_lv": {"11": [110], "12": [120], "13": [130], "14": [140], "15": [150], "16": [160], "17": [170]},
    "effect_star": {}}}})";
inline constexpr const char* kEffects = R"({"slg_effect": {
    "a": {"ID": "a", "NumId": 11, "ParamType": "num", "des": "eff_11", "order": 5},
    "b": {"ID": "b", "NumId": 12, "ParamType": "num", "des": "eff_12", "order": 1},
    "c": {"ID": "c", "NumId": 13, "ParamType": "num", "des": "eff_13", "order": 7},
    "d": {"ID": "d", "NumId": 14, "ParamType": "num", "des": "eff_14", "order": 3},
    "e": {"ID": "e", "NumId": 15, "ParamType": "num", "des": "eff_15", "order": 1},
    "f": {"ID": "f", "NumId": 16, "ParamType": "num", "des": "eff_16", "order": 6},
    "g": {"ID": "g", "NumId": 17, "ParamType": "num", "des": "eff_17", "order": 2}}})";
inline constexpr const char* kSlgSkills = R"({"skill_slg": {
    "501": {"id": 501, "group": 50, "level": 1, "extraData": {"icon": "slg_skill_501"}},
    "502": {"id": 502, "group": 50, "level": 2, "extraData": {"icon": "slg_skill_502"}},
    "503": {"id": 503, "group": 50, "level": 3}, "504": {"id": 504, "group": 50, "level": 4},
    "511": {"id": 511, "group": 51, "level": 1}, "512": {"id": 512, "group": 51, "level": 2},
    "513": {"id": 513, "group": 51, "level": 3}, "514": {"id": 514, "group": 51, "level": 4},
    "521": {"id": 521, "group": 52, "level": 1, "extraData": {"icon": "../../Secret/key"}},
    "522": {"id": 522, "group": 52, "level": 2}}})";
// Levels of quality 4 need 100, 200, 300 and 400: cumulative 0, 100, 300 and 600 at levels 1 to 4.
inline constexpr const char* kCosts = R"({"slg_skill_cost": [{"id": 1, "lv": 1, "color": 4, "cost_exp": 100},
    {"id": 2, "lv": 2, "color": 4, "cost_exp": 200}, {"id": 3, "lv": 3, "color": 4, "cost_exp": 300},
    {"id": 4, "lv": 4, "color": 4, "cost_exp": 400}]})";

/// The scenario: 6001 (1001, five stars) has skill 1 at level 2 with 150 experience, skill 2 at its top level and
/// skill 3 locked; 6002 to 6004 are Blue heroes, stack 72 holds nine fragments of 2002.
class HeroSlgTest : public HeroUiTest {
protected:
    static constexpr int64_t kHero = 6001;

    HeroSlgTest() {
        HeroItemLookups::Install();
        UIHeroDetailsSlg::RegisterClass();
        UIHeroSkillSlgUp::RegisterClass();
        AddTable<JCHero>(kHeroes);
        AddTable<JCSkill>(kSkills);
        AddTable<JCHeroPack>(kPack);
        AddTable<JCProp>(kProps);
        AddTable<JCNormal>(kNormal);
        AddTable<JCSlgHero>(kSlgHero);
        AddTable<JCSlgEffect>(kEffects);
        AddTable<JCSlgSkill>(kSlgSkills);
        AddTable<JCSlgSkillExp>(kCosts);
    }
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-skillslgup.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    static std::shared_ptr<UIHeroBagItemData> Record(int64_t hero) {
        return std::make_shared<UIHeroBagItemData>(hero, true);
    }
    /// The page in its authored layout under the canvas; null (with a failure) when it cannot be built.
    UIHeroDetailsSlg* BuildPage() {
        const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/worldmap/UIHeroDetailsSlg.json");
        if (!bytes) {
            ADD_FAILURE() << "no page layout";
            return nullptr;
        }
        auto tree = eng::ParseLayout(*bytes);
        if (!tree) {
            ADD_FAILURE() << tree.error();
            return nullptr;
        }
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(*tree, canvas, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        auto* page = root ? root->GetComponent<UIHeroDetailsSlg>() : nullptr;
        EXPECT_NE(page, nullptr);
        return page;
    }
    /// The sprite folder given to `img` ("" when none).
    static std::string SpriteRoot(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->DefaultRoot() : "";
    }
    static float Fill(const eng::Image* bar) { return bar ? bar->transform().localScale().x : -1.0F; }

    LocalServerLogin net{h};
};

}  // namespace wendle::test::hero_slg
