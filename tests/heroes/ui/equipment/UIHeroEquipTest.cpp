// The hero equipment dialog against the local server: take-off-all in part order with its message (and nothing
// for a hero that wears nothing), one-tap wear and the slots redrawn by the replies, the exclusive lamps and its
// grey rule, the summed attribute rows, and the ways on to strengthening.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/equipment/EquipmentUiFixture.h"
#include "heroes/ui/equipment/HeroSpecialEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquip.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIContex.h"

namespace wendle::test {
namespace {

// Tests open the dialog for a hero with Show, click its buttons and compare the worn ids, the
// messages, the requests and the recorded openings. A pushed record or a changed hero is not
// relied on to redraw the dialog, so tests that change one afterwards call ShowContent themselves.
class UIHeroEquipTest : public EquipmentServerTest {
protected:
    UIHeroEquip* Show(int64_t hero) {
        auto ctx = std::make_shared<UIContex>();
        ctx->args.emplace_back(HeroMgr::Instance()->GetHeroData(hero));
        UIHeroEquip* dlg = Open<UIHeroEquip>(std::move(ctx));
        if (dlg) {
            // The lamp images are replaced by two named sprites, lit first and unlit second, so a
            // test can tell them apart by name. The first drawing ran without them, which is why
            // ShowContent is called again.
            dlg->sprites = {Named("ico_level_star_on"), Named("ico_level_star_off")};
            dlg->ShowContent();
        }
        return dlg;
    }
    static eng::SpritePtr Named(const std::string& name) {
        auto s = std::make_shared<eng::Sprite>();
        s->name = name;
        return s;
    }
    // Gives one id per slot in part order, with 0 for an empty slot, so index 2 stands for part 3.
    static std::vector<int64_t> Worn(const UIHeroEquip& dlg) {
        std::vector<int64_t> out;
        for (const auto& [part, slot] : dlg.Slots()) {
            out.push_back(slot->equipData ? slot->equipData->ID : 0);
        }
        return out;
    }
    /// The exclusive piece of type 6010 at `level` (eleven levels a star), as the equipment push gives it.
    static void SetExclusive(int32_t level) {
        // This changes the record alone; a dialog that is already open must be redrawn with
        // ShowContent before its lamps are read.
        auto record = Record(6010, 0, level, 0, 0);
        record->equip_type = 2;
        Push(record);
    }
};

TEST_F(UIHeroEquipTest, TakeOffAllSendsEachWornPieceInPartOrderThenItsMessage) {
    UIHeroEquip* dlg = Show(1001);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Worn(*dlg), (std::vector<int64_t>{2001, 0, 2003, 0}));
    ASSERT_TRUE(ui.Click("btnUnload"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"T:hero_equip_text_60/1004"}) << "shown as the requests leave";
    // Two sent requests do not mean two replies. Part 3 is the last to be taken off, so waiting
    // for its slot to empty as well makes sure that the replies have been applied before the slots
    // are compared.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.unEquipItem") == 2U && Worn(*dlg)[2] == 0; }));
    EXPECT_EQ(net.Body("game.unEquipItem", 0), R"({"hero_id":1001,"id":2001})");
    EXPECT_EQ(net.Body("game.unEquipItem", 1), R"({"hero_id":1001,"id":2003})");
    EXPECT_EQ(Worn(*dlg), (std::vector<int64_t>{0, 0, 0, 0})) << "the replies redraw the slots";

    // Clears the message of the first click, or the final check for no messages would find it.
    UIPopupMessage::Clear(true);
    ASSERT_TRUE(ui.Click("btnUnload"));
    h.Frame();
    // The count runs on from the first click, so it stays at 2 when the second sends nothing.
    EXPECT_EQ(net.Sent("game.unEquipItem"), 2U) << "nothing worn: nothing sent";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UIHeroEquipTest, OneTapWearSendsTheBetterFreePiecesAndOnceBestSendsNothing) {
    UIHeroEquip* dlg = Show(1001);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnWear"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"T:hero_equip_text_57/1004"});
    // Parts 1 and 3 keep 2001 and 2003. The empty parts 2 and 4 get 2102 and 2004, which explains
    // the two requests checked below and their order.
    ASSERT_TRUE(net.Pump([&] { return Worn(*dlg) == std::vector<int64_t>{2001, 2102, 2003, 2004}; }));
    EXPECT_EQ(net.Body("game.equipItem", 0), R"({"hero_id":1001,"id":2102})");
    EXPECT_EQ(net.Body("game.equipItem", 1), R"({"hero_id":1001,"id":2004})");

    UIPopupMessage::Clear(true);
    ASSERT_TRUE(ui.Click("btnWear"));
    h.Frame();
    EXPECT_EQ(net.Sent("game.equipItem"), 2U) << "every part holds its best";
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UIHeroEquipTest, TheExclusiveLampsFollowTheStarAndTheLevel) {
    UIHeroEquip* dlg = Show(1001);
    ASSERT_NE(dlg, nullptr);
    struct Case {
        int32_t level;
        size_t lamps, lit;
    };
    // Levels 45 and 56 are stars 4 and 5.
    for (const Case& c : {Case{45, 5, 4}, Case{56, 10, 5}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.level);
        SetExclusive(c.level);
        dlg->ShowContent();
        EXPECT_EQ(Shown(dlg->_goSpStars.get()), c.level > 0);
        size_t shown = 0;
        size_t lit = 0;
        for (const auto& lamp : dlg->Lamps()) {
            // Lamps out of use stay in the list but hidden, so they are skipped before their
            // sprite is looked at.
            if (Shown(lamp.get())) {
                ++shown;
                lit += lamp->sprite() && lamp->sprite()->name == "ico_level_star_on" ? 1 : 0;
            }
        }
        // At level 0 the whole group is hidden, so the state of the lamps inside it says nothing
        // and is not compared.
        if (c.level > 0) {
            EXPECT_EQ(shown, c.lamps);
            EXPECT_EQ(lit, c.lit);
        }
    }
}

TEST_F(UIHeroEquipTest, ALockedExclusivePieceIsGreyAndTipsUntilAHeroOfItsTypeReachesTheLimit) {
    SetExclusive(0);
    // Replaces the heroes before the dialog opens, leaving one of type 6010 a level short of the
    // limit of 40.
    GiveHeroes({{1001, 6010, 39, 1, 30}});
    UIHeroEquip* dlg = Show(1001);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->_spEquipGray, nullptr);
    EXPECT_TRUE(dlg->_spEquipGray->IsGray());
    ASSERT_TRUE(Press(ui, dlg->_specialEquip->_btnClick));
    h.Frame();
    EXPECT_EQ(Tip(), "T:equip_activate_16");
    // The tip takes the place of the dialog: a locked piece must not open anything.
    EXPECT_TRUE(Opened().empty());

    HideTip();
    GiveHeroes({{1001, 6010, 40, 1, 30}});
    // The grey state is worked out while drawing, so the dialog is redrawn after the hero reaches
    // 40.
    dlg->ShowContent();
    EXPECT_FALSE(dlg->_spEquipGray->IsGray());
    ASSERT_TRUE(Press(ui, dlg->_specialEquip->_btnClick));
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIHeroEquipSpecial"});
}

TEST_F(UIHeroEquipTest, WornAttributesOfOneEffectShowAsOneSummedRow) {
    UIHeroEquip* dlg = Show(1001);
    ASSERT_NE(dlg, nullptr);
    // 2001 and 2003 both raise effects 1 (main), 2 and 3; 2001 also effect 1 through ability 203.
    std::vector<std::string> titles;
    for (const auto& row : dlg->AttrRows()) {
        if (Shown(row.get())) {
            titles.push_back(TextOf(row->Get<eng::Text>("txtAttrTitle")));
        }
    }
    ASSERT_EQ(titles.size(), 3U) << "one row per effect";
    // Builds the expected text from the two pieces: it copies the entry of 2001 for the effect,
    // adds the value of 2003 and formats the sum the way the data class does. The copy keeps the
    // addition out of the map.
    const auto sum = [](int32_t effect) {
        const auto a = HeroEquipMgr::Instance()->GetHeroEquipData(2001)->GetAllAttr();
        const auto b = HeroEquipMgr::Instance()->GetHeroEquipData(2003)->GetAllAttr();
        HeroEquipAttrData total = *a.Find(effect);
        total.value += b.Find(effect)->value;
        return total.abilityValueStr();
    };
    // Rows are ordered by effect id, so effect 1 is at index 0 and effect 3 at index 2.
    const auto& rows = dlg->AttrRows();
    for (int32_t effect = 1; effect <= 3; ++effect) {
        SCOPED_TRACE(effect);
        EXPECT_EQ(TextOf(rows[static_cast<size_t>(effect - 1)]->Get<eng::Text>("txtAttrValue")), sum(effect))
            << "by effect id";
    }

    UIHeroEquip* other = Show(1003);
    // Unlike the exclusive dialog's Show, this one leaves an open dialog in place, so dlg is still
    // valid and can be read for the second hero.
    ASSERT_EQ(other, dlg) << "one dialog, shown again for another hero";
    for (const auto& row : dlg->AttrRows()) {
        EXPECT_FALSE(Shown(row.get())) << "nothing worn: no rows";
    }
}

TEST_F(UIHeroEquipTest, AnEmptySlotAndPlayOpenStrengtheningOnTheirPart) {
    UIHeroEquip* dlg = Show(1001);
    ASSERT_NE(dlg, nullptr);
    // Part 2 of hero 1001 is empty, so the click on its slot leads to strengthening with tab 2.
    // The play button carries no part of its own and gives tab 1.
    ASSERT_TRUE(ui.Click("goEquip2"));
    ASSERT_TRUE(ui.Click("btnPlay"));
    ASSERT_EQ(Opened(), (std::vector<std::string>{"UIHeroEquipStrengthen", "UIHeroEquipStrengthen"}));
    std::vector<int32_t> parts;
    for (const FakeDialogs::Call& c : dialogs->calls) {
        if (c.kind == "open" && c.context) {
            parts.push_back(c.context->tabIndex);
            const auto* hero = std::any_cast<std::shared_ptr<HeroData>>(&c.context->customContex);
            // The hero must be stored as exactly this shared pointer type, or the cast gives null.
            ASSERT_NE(hero, nullptr);
            EXPECT_EQ((*hero)->ID(), 1001);
        }
    }
    EXPECT_EQ(parts, (std::vector<int32_t>{2, 1}));
}

TEST_F(UIHeroEquipTest, AnOpeningWithoutAHeroShowsNothing) {
    auto ctx = std::make_shared<UIContex>();
    // An argument is present but of the wrong type, which tests the type check and not just a
    // missing argument. Show cannot be used for this, since it passes hero data.
    ctx->args.emplace_back(std::string("not a hero"));
    UIHeroEquip* dlg = Open<UIHeroEquip>(std::move(ctx));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Hero(), nullptr);
    // The four slots still exist and read as empty, so the dialog can be open without a hero.
    EXPECT_EQ(Worn(*dlg), (std::vector<int64_t>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace wendle::test
