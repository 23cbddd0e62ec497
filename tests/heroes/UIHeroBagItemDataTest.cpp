// Hero-bag cells over a login through the in-process local server: placeholder cells, hero and
// material-hero cells, fragment and material prop cells, and the values they cache.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/buildings/BuildingMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroRows.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {
namespace {

// 1023 a hero, 1099 a material hero (its skill is the material skill).
inline constexpr const char* kBagHeroRows = R"({"hero": {
    "1023": {"id": 1023, "model": 23, "quality": 3, "group": 6, "skill": 101, "starCosts": [{}], "repairTime": [10]},
    "1099": {"id": 1099, "model": 99, "quality": 2, "group": 6, "skill": 7901, "starCosts": [{}], "repairTime": [10]}}})";
// 17023 a fragment of 1023, 17024 an item of 1024, which composes from one.
inline constexpr const char* kBagPropRows = R"({"prop": {
    "17023": {"id": 17023, "heroId": 1023, "quality": 4}, "17024": {"id": 17024, "heroId": 1024, "quality": 2}}})";
inline constexpr const char* kBagBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]}}})";

class UIHeroBagItemDataTest : public ::testing::Test {
protected:
    // The rows go in before the login, and the managers are plugged between the server's start and
    // the login, so that they are there when the login reply arrives. A failed ASSERT here ends
    // SetUp, and GoogleTest then skips the test body.
    void SetUp() override {
        AddRows<JCHero>("hero.json", kBagHeroRows);
        AddRows<JCProp>("prop.json", kBagPropRows);
        AddRows<JCBuilding>("building.json", kBagBuildingRows);
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("medals.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        // How many fragments compose a hero: 50 for 1023, one for 1024, unknown for any other.
        // This number decides whether a prop cell is a piece (35 of 50) or material (composes from
        // one). The lambda captures nothing, so it may outlive the fixture.
        PropData::InstallHeroComposedCost([](int32_t hero) -> std::optional<int64_t> {
            if (hero == 1023) {
                return 50;
            }
            return hero == 1024 ? std::optional<int64_t>(1) : std::nullopt;
        });
    }

    eng::test::EngineHarness h;
    // Built from h, so it must stay declared after it; members are destroyed in reverse order,
    // which takes the login down before the engine.
    LocalServerLogin net{h};
};

TEST_F(UIHeroBagItemDataTest, PlaceholderCells) {
    struct Case {
        int64_t id;
        bool isNull, isExtand, isNotEmpty;
    };
    // Ids below 1 stand for cells without content: -1 sets only isExtand, -2 only isNull and 0
    // neither, yet none of the three counts as not empty.
    const Case cases[] = {{-1, false, true, false}, {-2, true, false, false}, {0, false, false, false}};
    for (const Case& c : cases) {
        UIHeroBagItemData cell(c.id, false);
        EXPECT_EQ(cell.isNull(), c.isNull) << c.id;
        EXPECT_EQ(cell.isExtand(), c.isExtand) << c.id;
        EXPECT_EQ(cell.isNotEmpty(), c.isNotEmpty) << c.id;
        EXPECT_EQ(cell.Quality(), 1) << "an id below 1 has quality 1";
    }
}

TEST_F(UIHeroBagItemDataTest, HeroAndMaterialHeroCells) {
    // The flag says which kind of id is passed: true for a hero record, false for an item record.
    // 3003 is the record's id in the scenario, not a config id such as 1023.
    UIHeroBagItemData hero(3003, true);
    EXPECT_TRUE(hero.IsHero());
    EXPECT_FALSE(hero.IsPiece());
    EXPECT_FALSE(hero.IsPower());
    EXPECT_EQ(hero.HeroSortValue(), 1);
    EXPECT_EQ(hero.FightSortValue(), 1) << "it stands in a building";
    EXPECT_EQ(hero.Level(), 7);
    // Quality and star are compared with the manager's hero, which shows that the cell reads them
    // from that object.
    EXPECT_EQ(hero.Quality(), HeroMgr::Instance()->GetHeroData(3003)->Quality());
    EXPECT_EQ(hero.GetStar(), HeroMgr::Instance()->GetHeroData(3003)->Star());
    EXPECT_EQ(UIHeroBagItemData(3001, true).FightSortValue(), 0);

    // A material hero is still a hero record, so it sorts with the heroes (HeroSortValue 1), but
    // it answers as material: IsHero is false and the level shown is 0.
    UIHeroBagItemData material(3002, true);
    EXPECT_FALSE(material.IsHero());
    EXPECT_TRUE(material.IsPower());
    EXPECT_FALSE(material.IsPiece());
    EXPECT_TRUE(material.IsMaterial());
    EXPECT_EQ(material.Level(), 0);
    EXPECT_EQ(material.HeroSortValue(), 1);

    // No hero has this id. The cell can still be built, and it answers null, 0 or false instead of
    // failing.
    UIHeroBagItemData gone(4242, true);
    EXPECT_EQ(gone.GetHeroData(), nullptr);
    EXPECT_EQ(gone.FightSortValue(), 0);
    EXPECT_FALSE(gone.IsHero());
    EXPECT_FALSE(gone.IsCanRankUp());
}

TEST_F(UIHeroBagItemDataTest, FragmentAndMaterialPropCells) {
    // 61 is the id of an item record, a stack of 35. For a piece, Level gives the size of the
    // stack. The quality is that of prop row 17023, which is 4, and not that of hero 1023, which
    // is 3.
    UIHeroBagItemData fragment(61, false);
    EXPECT_TRUE(fragment.IsPatch());
    EXPECT_TRUE(fragment.IsPiece()) << "35 of the 50 that compose a hero";
    EXPECT_FALSE(fragment.IsPower());
    EXPECT_FALSE(fragment.IsHero());
    EXPECT_EQ(fragment.Level(), 35);
    EXPECT_EQ(fragment.GetStar(), 1);
    EXPECT_EQ(fragment.Quality(), 4);
    EXPECT_EQ(fragment.PropCount(), 35);
    EXPECT_EQ(fragment.HeroSortValue(), 0);
    ASSERT_NE(fragment.GetHeroData(), nullptr) << "a template of the fragment's hero";
    EXPECT_EQ(fragment.GetHeroData()->HeroID(), 1023);
    // The template belongs to no owned hero, so it has the config id 1023 but the record id 0.
    EXPECT_EQ(fragment.GetHeroData()->ID(), 0);
    EXPECT_EQ(fragment.GetHeroData(), fragment.GetHeroData()) << "built once";
    EXPECT_FALSE(fragment.IsCanRankUp());

    // One item is enough to compose the hero, so there is no progress to show: the cell counts as
    // material and its level is 0, not the stack size.
    UIHeroBagItemData single(62, false);
    EXPECT_FALSE(single.IsPiece()) << "composes from one";
    EXPECT_TRUE(single.IsPower());
    EXPECT_EQ(single.Level(), 0);

    UIHeroBagItemData gone(4242, false);
    EXPECT_FALSE(gone.IsPiece());
    EXPECT_TRUE(gone.IsPower()) << "a prop that is gone counts as material";
    EXPECT_EQ(gone.PropCount(), 0);
}

TEST_F(UIHeroBagItemDataTest, TheValuesAreReadOnce) {
    // Two cells over the same stack. Only the first has its level read before the push, so any
    // difference afterwards comes from that early read.
    UIHeroBagItemData fragment(61, false);
    UIHeroBagItemData fresh(61, false);
    // This read is what fixes the first cell's level at 35; without it the last check would see
    // 60.
    ASSERT_EQ(fragment.Level(), 35);
    // An item push changes the stack to 60.
    auto props = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>>();
    // The pushed record keeps id 61 and type 17023, so it updates the existing stack instead of
    // adding another.
    auto p = std::make_shared<CJsonProps>();
    p->id = 61;
    p->base_id = 10001;
    p->type = 17023;
    p->count = 60;
    props->InsertOrAssign(61, p);
    CEventManager::FireEvent(EventSender(), CEvent::PropsUpdate(props, nullptr));
    // Checks that the push has reached the item data; otherwise the old level below would prove
    // nothing about caching.
    ASSERT_EQ(fresh.PropCount(), 60);
    EXPECT_EQ(fresh.Level(), 60) << "a cell read after the push";
    EXPECT_EQ(fragment.Level(), 35) << "kept for the cell's life";
}

}  // namespace
}  // namespace wendle::test
