// The equipment cells: the quality frame's clamp, the frame kept hidden once switched off, the star badge's tiers
// and an empty tier list, the level text, the slot's red dot from the free pieces of its part, and the shared item
// cell drawing a piece with this cell.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/ui/equipment/EquipmentUiFixture.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/HeroSpecialEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

// Checks how equipment cells draw quality, stars, level and marks, both through direct setters and
// through showing a whole piece. The fixture supplies one free and one worn piece, and the tests
// look them up by id and compare sprite names and texts. Later tests put the cell to use: in a
// slot object that pairs it with a red dot, and inside the shared item cell that finds it through
// the layout. Cells are often reused within a test, so each new draw must also remove what the
// last one left.
eng::SpritePtr NamedSprite(const std::string& name) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = name;
    return s;
}

// Piece 3001 has level 3 and star 12, which gives the "+3" text and a star badge. Piece 3002 has
// zero for both, so it exercises the empty text and the hidden badge.
class EquipmentCellsTest : public EquipmentUiTest {
protected:
    // 3001 a free Gold part 1 of suit 1, 3002 a part 2 worn by hero 77.
    EquipmentCellsTest() { GivePieces({Record(3001, 911, 3, 12, 0), Record(3002, 912, 0, 0, 77)}); }
};

TEST_F(EquipmentCellsTest, TheFrameClampsLowQualitiesAndDrawsFrame4AboveTheLast) {
    auto* cell = BuildOne<HeroEquipItem>("HeroEquipItem");
    auto* special = BuildOne<HeroSpecialEquipItem>("HeroSpecialEquipItem");
    ASSERT_TRUE(cell && special);
    // Qualities below 0 fall back to frame 00, and 5 is the last with a frame of its own. From 6
    // on the result is frame 04, not the nearest frame 05, so this is no plain clamp at the top.
    const std::vector<std::pair<int, std::string>> cases = {
        {-1, "pz_icon_00"}, {0, "pz_icon_00"}, {5, "pz_icon_05"}, {6, "pz_icon_04"}, {7, "pz_icon_04"}};
    for (const auto& [quality, frame] : cases) {
        SCOPED_TRACE(quality);
        cell->SetQuality(quality);
        special->SetQuality(quality);
        EXPECT_TRUE(Shown(cell->_imgQuality.get()));
        EXPECT_EQ(Sprite(cell->_imgQuality.get()), frame);
        EXPECT_EQ(Sprite(special->_imgQuality.get()), frame);
    }
    // The setting has to outlast the call: a later show sets the quality again and must not bring
    // the frame back.
    special->SetShowQuality(false);
    EXPECT_FALSE(Shown(special->_imgQuality.get()));
    const auto sp = HeroEquipMgr::Instance()->GetHeroSpecialEquip(6010);
    ASSERT_NE(sp, nullptr);
    special->Show(sp, true);
    EXPECT_FALSE(Shown(special->_imgQuality.get())) << "a later show keeps it hidden";
    // Here the frame is switched off before the first piece is shown, so the setting must hold
    // without an earlier draw of a piece.
    cell->SetShowQuality(false);
    cell->Show(Piece(3001));
    EXPECT_FALSE(Shown(cell->_imgQuality.get()));
}

TEST_F(EquipmentCellsTest, TheStarBadgeTakesItsTierAndHidesAtZero) {
    auto* cell = BuildOne<HeroEquipItem>("HeroEquipItem");
    ASSERT_NE(cell, nullptr);
    const eng::SpritePtr own = NamedSprite("own");
    // Gives the badge a known sprite, so that a call without tiers can be seen to leave it alone
    // instead of clearing it.
    cell->_imgStarBg->SetSprite(own);
    cell->SetStarInfo(12);
    EXPECT_EQ(cell->_imgStarBg->sprite(), own) << "no tiers: the badge keeps its sprite";
    EXPECT_EQ(TextOf(cell->_txtStar.get()), "T:hero_equip_text_55");
    cell->_starColor = {NamedSprite("tier0"), NamedSprite("tier1")};
    // With two tiers, stars 1 and 9 take the first and 10 starts the second. Star 45 is far past
    // the end of the list and stays on the last tier.
    const std::vector<std::pair<int, std::string>> cases = {{1, "tier0"}, {9, "tier0"}, {10, "tier1"}, {45, "tier1"}};
    for (const auto& [star, tier] : cases) {
        SCOPED_TRACE(star);
        cell->SetStarInfo(star);
        EXPECT_TRUE(Shown(cell->_imgStarBg.get()));
        // Stops the test before the name is read through a null sprite.
        ASSERT_NE(cell->_imgStarBg->sprite(), nullptr);
        EXPECT_EQ(cell->_imgStarBg->sprite()->name, tier);
    }
    cell->SetStarInfo(0);
    EXPECT_FALSE(Shown(cell->_imgStarBg.get()));
}

TEST_F(EquipmentCellsTest, TheLevelTextIsEmptyBelowOneAndAPieceShowsItsOwn) {
    auto* cell = BuildOne<HeroEquipItem>("HeroEquipItem");
    ASSERT_NE(cell, nullptr);
    cell->SetLevel(0);
    EXPECT_EQ(TextOf(cell->_txtLevel.get()), "");
    cell->SetLevel(3);
    EXPECT_EQ(TextOf(cell->_txtLevel.get()), "+3");
    // Level 0 must replace the "+3" left by the direct call above, not just skip the text.
    cell->Show(Piece(3002));
    EXPECT_EQ(TextOf(cell->_txtLevel.get()), "");
    EXPECT_FALSE(Shown(cell->_imgStarBg.get()));
    cell->Show(Piece(3001));
    EXPECT_EQ(TextOf(cell->_txtLevel.get()), "+3");
    EXPECT_EQ(Sprite(cell->_imgQuality.get()), "pz_icon_04");
    ASSERT_NE(cell->EquipData(), nullptr);
    EXPECT_EQ(cell->EquipData()->ID, 3001);
    cell->SetUpEnable(true);
    // Enabling the mark only permits it; the piece decides whether it shows. Comparing with
    // IsCanUp keeps the check valid whichever way the piece answers.
    EXPECT_EQ(Shown(cell->_toggleUp.get()), Piece(3001)->IsCanUp());
    // An empty pointer clears the cell's piece, so enabling the mark afterwards must not use the
    // one shown before.
    cell->Show(std::shared_ptr<HeroEquipData>());
    cell->SetUpEnable(true);
    EXPECT_FALSE(Shown(cell->_toggleUp.get())) << "no piece, no mark";
}

TEST_F(EquipmentCellsTest, AClickGoesToTheHandlerAndWithoutOneToTheDescription) {
    auto* cell = BuildOne<HeroEquipItem>("HeroEquipItem");
    ASSERT_NE(cell, nullptr);
    cell->Show(Piece(3001));
    std::vector<int64_t> clicked;
    cell->SetCallback(
        HeroEquipItem::Action([&](const std::shared_ptr<HeroEquipData>& p) { clicked.push_back(p->ID); }));
    ASSERT_TRUE(ui.Click("RootHeroEquipItem/HeroEquipItem/_btnClick"));
    EXPECT_EQ(clicked, std::vector<int64_t>{3001});
    // An empty action removes the handler. The description is switched off too, so the next click
    // has neither target, and the count staying at 1 shows that the old handler is gone.
    cell->SetCallback(HeroEquipItem::Action());
    cell->SetDescEnable(false);
    ASSERT_TRUE(ui.Click("RootHeroEquipItem/HeroEquipItem/_btnClick"));
    EXPECT_EQ(clicked.size(), 1U);
}

TEST_F(EquipmentCellsTest, AnEmptySlotShowsItsRedDotOnlyWhileAFreePieceOfItsPartExists) {
    auto* cell = BuildOne<HeroEquipItem>("HeroEquipItem");
    auto* red = BuildOne<RedDotCom>("RedDotCom");
    ASSERT_TRUE(cell && red);
    UIHeroEquipPartData slot;
    slot.equipItem = cell;
    slot.redDotCom = red;
    struct Case {
        int32_t part;
        bool filled;
        bool dot;
    };
    // Part 1 has the free piece 3001, so its empty slot gets a dot, but not once the slot is
    // filled. The only piece of part 2 is worn by hero 77, and part 3 has no piece at all.
    for (const Case& c : {Case{1, false, true}, Case{2, false, false}, Case{1, true, false}, Case{3, false, false}}) {
        SCOPED_TRACE(c.part);
        // Set before Reset or SetShow, since the search for free pieces goes by the part.
        slot.part = c.part;
        if (c.filled) {
            slot.SetShow(Piece(3001), false);
            EXPECT_TRUE(Shown(cell));
            EXPECT_FALSE(Shown(cell->_toggleUp.get()));
        } else {
            slot.Reset();
            EXPECT_FALSE(Shown(cell));
        }
        // A dot counts only if its object is visible and its number is above zero.
        EXPECT_EQ(Shown(&red->GameObject()) && red->redNum > 0, c.dot);
    }
    slot.part = 1;
    slot.Reset();
    // Part 1 was just reset and would carry a dot, as in the first case; this call brings the
    // number to 0 although the free piece still exists.
    slot.SetRedDotEnable();
    EXPECT_EQ(red->redNum, 0);
}

TEST_F(EquipmentCellsTest, TheSharedItemCellDrawsAPieceWithThisCell) {
    eng::WidgetRow itemRow{"Item", eng::WidgetKind::Registered, "UIPropItem"};
    // Links the item cell's field to the object named "Equip" in the same layout, which is how it
    // reaches the equipment cell.
    itemRow.values = {{"_heroEquip", eng::LayoutValue::String("Equip")}};
    eng::SceneObject* root = Build("RootItem", {itemRow, {"Equip", eng::WidgetKind::Registered, "HeroEquipItem"}});
    ASSERT_NE(root, nullptr);
    auto* item = root->FindChild("Item")->GetComponent<UIPropItem>();
    ASSERT_NE(item, nullptr);
    const auto model = HeroItemLookups::EquipModel(*Piece(3001));
    HeroEquipItemView* view = item->ShowHeroEquip(model, nullptr);
    // The item cell returns only the view interface, so the cast proves which class stands behind
    // it.
    auto* cell = dynamic_cast<HeroEquipItem*>(view);
    ASSERT_NE(cell, nullptr) << "the layout's \"HeroEquipItem\" is this cell";
    ASSERT_NE(cell->ShowData(), nullptr);
    EXPECT_EQ(cell->ShowData()->ID, 3001);
    EXPECT_EQ(TextOf(cell->_txtLevel.get()), "+3");
}

}  // namespace
}  // namespace wendle::test
