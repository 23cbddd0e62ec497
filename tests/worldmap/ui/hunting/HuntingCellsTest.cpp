// The hunting screens' small cells: the ranking head's row with its rank colours and badges, and the world-map hero
// cell's stars.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "worldmap/ui/hunting/UISlgHeroItem.h"
#include "worldmap/ui/hunting/UISlgHuntingItem.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

using K = eng::WidgetKind;

// Fills two small cells directly with data and reads back their texts, colours and sprites,
// without a server request in the tests themselves. Both tests refill one and the same cell
// several times, because a fill must also undo what the previous one left behind. The ranking row
// gets its player through an untyped reference and has to check the type itself, while the hero
// cell keeps a pool of stars that it shows or hides.
class HuntingCellsTest : public WorldMapUiTest {};

std::shared_ptr<CJsonPlayerBase> Player(const std::string& name, int32_t score, int32_t rank) {
    auto p = std::make_shared<CJsonPlayerBase>();
    p->name = name;
    p->score = score;
    p->rank = rank;
    return p;
}

TEST_F(HuntingCellsTest, ARankingRowColoursAllItsTextsByRankAndShowsTheTopBadges) {
    eng::SceneObject* root = Build("Row", {{"cell", K::Registered, "UISlgHuntingItem"}});
    ASSERT_NE(root, nullptr);
    auto* row = root->FindChild("cell")->GetComponent<UISlgHuntingItem>();
    ASSERT_NE(row, nullptr);
    struct Case {
        int32_t rank;  // from 0, as the server sends it
        std::string shown;
        eng::Color colour;
        std::string badge;  // "" when hidden
    };
    // The shown rank is the sent rank plus one, so 0 reads "1". Rank 3 is the first one without a
    // colour or badge of its own.
    const std::vector<Case> cases{{0, "1", HuntingRankStyle::kFirst, "rank_1"},
                                  {1, "2", HuntingRankStyle::kSecond, "rank_2"},
                                  {2, "3", HuntingRankStyle::kThird, "rank_3"},
                                  {3, "4", eng::Color::White(), ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // The row is not rebuilt between cases. The last case therefore also proves that the badge
        // and colour of rank 2 are taken away again.
        row->SetFillParam(AnyRef(Player("P", 900, c.rank)), c.rank);
        EXPECT_EQ(row->Index(), c.rank);
        EXPECT_EQ(TextOf(row->_txtRank.get()), c.shown);
        EXPECT_EQ(TextOf(row->_txtName.get()), "P");
        EXPECT_EQ(TextOf(row->_txtPoint.get()), "900");
        for (const eng::Text* t : {row->_txtRank.get(), row->_txtName.get(), row->_txtPoint.get()}) {
            EXPECT_EQ(t->color(), c.colour);
        }
        EXPECT_EQ(Shown(row->_imgTop.get()), !c.badge.empty());
        if (!c.badge.empty()) {
            EXPECT_EQ(Sprite(row->_imgTop.get()), c.badge);
            EXPECT_EQ(SpriteRoot(row->_imgTop.get()), HuntingRankStyle::kBadgeRoot);
        }
    }
    // Anything but a player is ignored.
    row->SetFillParam(AnyRef(std::make_shared<int32_t>(5)), 9);
    // The index is still 3 from the last case, not 9, so a fill with the wrong type leaves even
    // the index alone.
    EXPECT_EQ(row->Index(), 3);
}

TEST_F(HuntingCellsTest, AHeroCellDrawsAtMostTenStarsAndReusesThem) {
    // Parents are listed before their children. The star image under goHero is the template beside
    // which the cell puts its own stars.
    eng::SceneObject* root = Build("Hero", {{"imgBgQua", K::Img, {}},
                                            {"imgBgQua/imgHeroIcon", K::Img, {}},
                                            {"goHero", K::Go, {}},
                                            {"goHero/imgType", K::Img, {}},
                                            {"goHero/txtHeroLv", K::Txt, {}},
                                            {"goHero/imgStar0", K::Img, {}}});
    ASSERT_NE(root, nullptr);
    auto* cell = root->AddComponent<UISlgHeroItem>();
    SlgHeroData hero;
    hero.heroType = 1;
    hero.level = 12;
    // A huge count shows that the limit of ten applies before stars are made; without it the cell
    // would create a million objects.
    hero.star = 1'000'000;
    cell->SetInfo(hero);
    EXPECT_EQ(TextOf(root->FindChild("goHero/txtHeroLv")->GetComponent<eng::Text>()), "12");
    ASSERT_EQ(cell->Stars().size(), 10U);
    for (const auto& star : cell->Stars()) {
        EXPECT_TRUE(Shown(star.get()));
        EXPECT_EQ(star->parent(), root->FindChild("goHero")) << "beside the template";
    }
    hero.star = 3;
    cell->SetInfo(hero);
    // Going from 10 to 3 hides seven stars and keeps them in the list, so the size of Stars() is
    // not the number on show.
    ASSERT_EQ(cell->Stars().size(), 10U) << "no new stars";
    int shown = 0;
    // Visible stars have to be counted one by one for that reason.
    for (const auto& star : cell->Stars()) {
        shown += Shown(star.get()) ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);
}

}  // namespace
}  // namespace wendle::test
