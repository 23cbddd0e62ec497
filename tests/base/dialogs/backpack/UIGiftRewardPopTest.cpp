// The gift reward pop-up: its item, hero-card and empty cells, the one flight of "get" and the close on its
// end, the close that stops the flight, and a list with nothing to fly.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/backpack/BackpackFixture.h"
#include "base/dialogs/backpack/UIGiftRewardItem.h"
#include "base/dialogs/backpack/UIGiftRewardPop.h"
#include "base/dialogs/UIMainPropMoveAnimation.h"
#include "config/items/ItemLookups.h"
#include "config/tables/JCHeroCard.gen.h"
#include "engine/scene/SceneObject.h"
#include "heroes/HeroMgr.h"
#include "player/items/PropData.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

using Anim = UIMainPropMoveAnimation;

// Builds one reward record. In these tests type 1 names an item and 81 a hero card by its config
// id, while 21 is a resource that gets no face. Quality and level matter for the card alone and
// stay 0 elsewhere.
JCItemData Reward(int32_t type, int32_t id, int64_t number, int32_t quality = 0, int32_t lev = 0) {
    JCItemData d;
    d.type = type;
    d.id = id;
    d.number = number;
    d.quality = quality;
    d.lev = lev;
    return d;
}

// Drives the pop-up and the flight animation together. The animation is a single shared instance
// that can outlive the pop-up, so the helpers ask the animation and the manager instead of a kept
// pointer.
class UIGiftRewardPopTest : public BackpackTest {
protected:
    UIGiftRewardPopTest() {
        // The table holds card 5001 and nothing else, which makes 5999 the card without a row in
        // the tests below.
        JCManager::Instance()->AddConfig<JCHeroCard>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "herocard.json",
            JCManager::EncodeAsset(R"({"herocard": {"5001": {"id": 5001, "group": 1}}})")));
        // Looks the row up once, so a broken table fails here and not as an empty cell later. It
        // is an EXPECT because a fatal gtest assertion cannot be used in a constructor.
        EXPECT_NE(HeroMgr::Instance()->GetHeroWeaponConfig(5001), nullptr);
        UIGiftRewardPop::RegisterClass();
        Anim::RegisterClass();
    }

    UIGiftRewardPop* OpenWith(std::vector<JCItemData> rewards) {
        // std::any gives its value back only under the exact stored type, so the payload has to be
        // a std::vector<JCItemData>, here and where a test replaces it.
        return Open<UIGiftRewardPop>(std::make_shared<UIContex>(std::any(std::move(rewards))));
    }
    // Null counts as not shown. ActiveSelf reads the object's own flag, so a hidden parent makes
    // no difference.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    /// The icons the flight made (its two templates left out).
    static size_t Flown() {
        Anim* a = Anim::instance();
        // With two icons in flight the object has four children, 4 - 2 = 2. The subtraction is
        // unsigned and needs both templates to be still there.
        return a ? a->GameObject().ChildCount() - 2 : 0;
    }
    // Closed means gone from the manager, not just hidden. The lookup is by type, so it works
    // after the pop-up's pointer has become stale.
    bool Closed() const { return mgr->Get<UIGiftRewardPop>() == nullptr; }
};

TEST_F(UIGiftRewardPopTest, ItemsAndCardsGetTheirFaceAndOtherKindsAnEmptyCell) {
    UIGiftRewardPop* pop = OpenWith(
        {Reward(1, 4106, 3), Reward(81, 5001, 2, 3, 4), Reward(21, 0, 100), Reward(81, 5999, 1), Reward(1, 4107, 7)});
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_FALSE(Shown(pop->goGiftRewardItem)) << "the template is no cell";
    // A reference, not a copy: the checks after the second showing read the same list again.
    const auto& cells = pop->ListItem();
    ASSERT_EQ(cells.size(), 5u);
    for (const auto& cell : cells) {
        EXPECT_TRUE(Shown(cell.get()));
        EXPECT_TRUE(cell->BaseData().has_value());
    }

    const auto* prop = std::any_cast<std::shared_ptr<PropData>>(&cells[0]->ShowData());
    ASSERT_NE(prop, nullptr);
    // A reward names an item type and a number but no owned stack, so the ID stays 0.
    EXPECT_EQ((*prop)->ID(), 0);
    EXPECT_EQ((*prop)->PropID(), 4106);
    EXPECT_EQ((*prop)->Count(), 3);
    ASSERT_NE(cells[0]->_propItem.get(), nullptr);

    const auto* card = std::any_cast<std::shared_ptr<HeroCardModel>>(&cells[1]->ShowData());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ((*card)->Count(), 2);
    EXPECT_EQ((*card)->Level(), 4);
    // Compares pointers: the card view has to hold the very model that the cell made, not an equal
    // one.
    EXPECT_EQ(cells[1]->_heroItem->ShowData(), *card);
    EXPECT_TRUE(Shown(cells[1]->_heroItem.get()));

    struct Case {
        size_t cell;
        const char* what;
    };
    for (const Case c : {Case{2, "a resource"}, Case{3, "a card without its row"}}) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(cells[c.cell]->ShowData().has_value());
        EXPECT_EQ(cells[c.cell]->GetMoveData(), nullptr) << "nothing to fly";
    }
    EXPECT_EQ(cells[3]->_heroItem->ShowData(), nullptr);
    EXPECT_EQ(UIPopupTips::tips(), "T:props4107_nameX7") << "each item's tip replaces the one before";

    const std::shared_ptr<PropMoveData> move = cells[1]->GetMoveData();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->type, EType::TYPE_HERO_CARD);
    EXPECT_NE(std::any_cast<std::shared_ptr<HeroCardModel>>(&move->showData), nullptr);
    // The flight starts where the cell stands, so the icon seems to leave its own cell.
    const eng::Vector3 at = cells[1]->transform().position();
    EXPECT_FLOAT_EQ(move->startPos.x, at.x);
    EXPECT_FLOAT_EQ(move->startPos.y, at.y);

    // A shorter list keeps the cells by position; the rest are emptied and hidden.
    pop->uicontext->customContex = std::vector<JCItemData>{Reward(1, 4106, 1)};
    // Showing again reads the new payload. Five cells stay while the data shrinks to one entry, so
    // cells 1 to 4 have to be cleared.
    pop->OnUIEnable();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_TRUE(Shown(cells[0].get()));
    EXPECT_EQ(pop->ListData().size(), 1u);
    for (size_t i = 1; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Shown(cells[i].get()));
        EXPECT_FALSE(cells[i]->BaseData().has_value());
        // Move data left in a hidden cell would send an old reward along with the next flight.
        EXPECT_EQ(cells[i]->GetMoveData(), nullptr);
    }
}

TEST_F(UIGiftRewardPopTest, ADoubleGetFliesOnceAndThePopUpClosesOnTheFlightsEnd) {
    UIGiftRewardPop* pop = OpenWith({Reward(1, 4106, 3), Reward(81, 5001, 2, 3, 4), Reward(21, 0, 100)});
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(ui.Click("UIGiftRewardPop/btnGet"));
    EXPECT_TRUE(pop->IsGot());
    for (const auto& cell : pop->ListItem()) {
        EXPECT_FALSE(Shown(cell.get()));
    }
    EXPECT_FALSE(Closed()) << "closed only by the flight";
    // The flight starts some steps after the press, so its instance has to be waited for.
    ASSERT_TRUE(Until([&] { return Anim::instance() != nullptr; }));
    ASSERT_FALSE(Closed());
    ASSERT_TRUE(ui.Click("UIGiftRewardPop/btnGet"));  // the second press, while the icons fly
    // Three rewards give two icons, since the resource has no move data. A second press that
    // counted would make four.
    EXPECT_EQ(Flown(), 2u) << "the item and the card, once";
    EXPECT_FLOAT_EQ(Anim::GapTime(), UIGiftRewardPop::kGapTime);
    EXPECT_FALSE(Closed());
    ASSERT_TRUE(Until([&] { return Closed(); }));
    EXPECT_EQ(Anim::QueuedCount(), 0u) << "closed after the last launch";
    // Checked again after the close, so icons launched late by the second press would show up
    // here.
    EXPECT_EQ(Flown(), 2u);
}

TEST_F(UIGiftRewardPopTest, CloseDuringTheFlightStopsItFirst) {
    // Five icons leave one after another, so some are still queued when the first is on its way;
    // that is the moment the close has to handle.
    std::vector<JCItemData> five(5, Reward(1, 4106, 1));
    UIGiftRewardPop* pop = OpenWith(five);
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(ui.Click("UIGiftRewardPop/btnGet"));
    ASSERT_TRUE(Until([&] { return Anim::instance() != nullptr && Anim::QueuedCount() > 0; }));
    ASSERT_TRUE(ui.Click("UIGiftRewardPop/btnClose"));
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Anim::QueuedCount(), 0u) << "the waiting icons stopped";
    Run(2);  // the end callback is gone with the stop
    EXPECT_EQ(Anim::QueuedCount(), 0u);

    // A pop-up closed some other way mid-flight is left alone by the flight's end.
    pop = OpenWith(five);
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(ui.Click("UIGiftRewardPop/btnGet"));
    ASSERT_TRUE(Until([&] { return Anim::QueuedCount() > 0; }));
    // Disposing directly goes past the close button, so nothing stops the queue and it runs empty
    // by itself. The end callback then finds no pop-up, and the pointer is not used again.
    pop->Dispose();
    ASSERT_TRUE(Until([&] { return Anim::QueuedCount() == 0; }));
    Run(0.5);  // past the flight's end callback
    EXPECT_TRUE(Closed());
    EXPECT_NE(Anim::instance(), nullptr) << "the flight itself stays";
}

TEST_F(UIGiftRewardPopTest, AGetWithNothingToFlyClosesAtOnce) {
    UIGiftRewardPop* pop = OpenWith({Reward(21, 0, 100), Reward(81, 5999, 1)});
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(ui.Click("UIGiftRewardPop/btnGet"));
    // Neither reward has move data, so no flight end will come to close the pop-up; the press has
    // to do it, and one step is enough.
    Run(kDt);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Anim::instance(), nullptr) << "no flight";
}

TEST_F(UIGiftRewardPopTest, WithoutRewardsTheShowingKeepsWhatItHad) {
    UIGiftRewardPop* pop = OpenWith({Reward(1, 4106, 3)});
    ASSERT_NE(pop, nullptr);
    // The press sets the got state, which gives the empty showing below something that it could
    // wrongly reset.
    ASSERT_TRUE(ui.Click("UIGiftRewardPop/btnGet"));
    EXPECT_TRUE(pop->IsGot());
    pop->uicontext->customContex.reset();
    pop->OnUIEnable();
    EXPECT_TRUE(pop->IsGot()) << "no payload: nothing happens";
    EXPECT_EQ(pop->ListData().size(), 1u);
}

}  // namespace
}  // namespace wendle::test
