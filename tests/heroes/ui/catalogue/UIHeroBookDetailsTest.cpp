// The hero book details: the preview at the highest normal star whatever the player's copy, ownership from the
// opener, the fragment and its count, the medal panel's two conditions, the jump to the strongest copy and the
// two ways of closing.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHero.gen.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/HeroAttrText.h"
#include "heroes/ui/attributes/UIHeroAttrCom2.h"
#include "heroes/ui/attributes/UIHeroAttrItem.h"
#include "heroes/ui/catalogue/CatalogueFixture.h"
#include "heroes/ui/catalogue/UIHeroBookDetails.h"
#include "heroes/ui/panels/UIHeroPieceMedal.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

class UIHeroBookDetailsTest : public CatalogueTest {
protected:
    /// The book's entry of hero type `type`, with its ownership as the book sets it.
    static std::shared_ptr<HeroData> BookHero(int32_t type) {
        for (const auto& hero : HeroMgr::Instance()->GetAllCanShowHeros()) {
            if (hero->HeroID() == type) {
                return hero;
            }
        }
        return nullptr;
    }
    /// A hero of type `type` never marked as owned, as the honor page's preview gives it.
    static std::shared_ptr<HeroData> PreviewHero(int32_t type) {
        return std::make_shared<HeroData>(0, HeroMgr::Instance()->GetHeroConfig(type),
                                          CJsonHero::CreateDefaultData(type));
    }
    UIHeroBookDetails* OpenDetails(const std::shared_ptr<HeroData>& hero) {
        return Open<UIHeroBookDetails>(std::make_shared<UIContex>(hero));
    }
};

TEST_F(UIHeroBookDetailsTest, TheAttributesShowTheHighestNormalStarAtItsLevelCapWhateverThePlayersCopy) {
    StartOn();
    UIHeroBookDetails* details = OpenDetails(BookHero(4002));
    ASSERT_NE(details, nullptr);
    ASSERT_NE(details->goAttribute, nullptr);
    // Eight stars: level 160, ten health points a level; the player's copies are at levels 80 and 120.
    std::shared_ptr<HeroData> max = PreviewHero(4002)->GetMaxHeroData();
    ASSERT_EQ(max->Star(), 8);
    ASSERT_EQ(max->Level(), 160);
    ASSERT_EQ(max->Health(), 1600);
    EXPECT_EQ(TextOf(details->goAttribute->hp->txtAttrValue.get()), hero_attr_text::Whole(1600));
    EXPECT_TRUE(Shown(details->goOwn));
    EXPECT_FALSE(Shown(details->goNot));
    EXPECT_EQ(TextOf(details->txtHeroName), max->Name());
}

TEST_F(UIHeroBookDetailsTest, TheHeroButtonOpensTheOwnedCopyWithTheHighestLevel) {
    StartOn();
    ASSERT_NE(OpenDetails(BookHero(4002)), nullptr);
    ASSERT_TRUE(ui.Click("UIHeroBookDetails/btnHero"));
    ASSERT_EQ(Opened(), (std::vector<std::string>{"UIHeroDetails"}));
    const FakeDialogs::Call* open = Last("open");
    ASSERT_TRUE(open && open->context);
    const auto* entry = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&open->context->customContex);
    ASSERT_TRUE(entry && *entry);
    EXPECT_EQ((*entry)->id, 7002) << "the level-120 copy, not the level-80 one";
    EXPECT_TRUE((*entry)->isHero);
}

TEST_F(UIHeroBookDetailsTest, AHeroNotOwnedShowsItsFragmentWithTheCountThatComposesIt) {
    StartOn();
    struct Case {
        const char* what;
        std::shared_ptr<HeroData> hero;
        bool fragment;
        const char* count;
    };
    const std::vector<Case> cases = {
        {"not owned", BookHero(4001), true, "40"},
        {"the honor preview of an owned type", PreviewHero(4002), true, "30"},
        {"no fragment item", BookHero(3003), false, ""},
    };
    for (const Case& c : cases) {
        UIHeroBookDetails* details = OpenDetails(c.hero);
        ASSERT_NE(details, nullptr) << c.what;
        EXPECT_FALSE(Shown(details->goOwn)) << c.what;
        EXPECT_TRUE(Shown(details->goNot)) << c.what;
        ASSERT_NE(details->goIcon, nullptr);
        EXPECT_EQ(Shown(details->goIcon), c.fragment) << c.what;
        if (c.fragment) {
            EXPECT_EQ(TextOf(details->goIcon->_txtCount.get()), c.count) << c.what;
        }
        // Nothing for a type the player does not own; the preview's type is owned, so it still jumps.
        const size_t before = Opened().size();
        ASSERT_TRUE(ui.Click("UIHeroBookDetails/btnHero"));
        EXPECT_EQ(Opened().size(), before + (c.hero->HeroID() == 4002 ? 1 : 0)) << c.what;
        ASSERT_TRUE(ui.Click("UIHeroBookDetails/btnClose"));
        h.Frame();
        EXPECT_EQ(mgr->Get<UIHeroBookDetails>(), nullptr) << "closing disposes: " << c.what;
    }
}

TEST_F(UIHeroBookDetailsTest, TheMedalPanelShowsOnlyForAHeroWithABoundMedal) {
    StartOn();
    for (const auto& [type, shown] : {std::pair{4002, true}, std::pair{4006, false}}) {
        UIHeroBookDetails* details = OpenDetails(BookHero(type));
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(Shown(details->goPanelMedal), shown) << type;
        details->Dispose();
        h.Frame();
    }
}

TEST_F(UIHeroBookDetailsTest, TheMedalPanelIsHiddenWhileMedalsAreLocked) {
    StartOn(false);
    UIHeroBookDetails* details = OpenDetails(BookHero(4002));
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(Shown(details->goPanelMedal));
}

TEST_F(UIHeroBookDetailsTest, ReturnOnlyHidesTheDialog) {
    StartOn();
    UIHeroBookDetails* details = OpenDetails(BookHero(4006));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(ui.Click("UIHeroBookDetails/btnReturn"));
    h.Frame();
    EXPECT_EQ(mgr->Get<UIHeroBookDetails>(), details);
    EXPECT_FALSE(details->disposed());
}

}  // namespace
}  // namespace wendle::test
