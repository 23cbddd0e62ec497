// The exclusive-equipment dialog against the local server: the level-0 face and its refusals, activation onto the
// new record, the step counter and the level or star button, the weekly allowance checked first, the top levels,
// the world-map group, and the skill choice.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/TalentData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/ui/equipment/EquipmentUiFixture.h"
#include "heroes/ui/equipment/UIHeroEquipSpecial.h"
#include "heroes/ui/equipment/UIHeroEquipSpecialSkillItem.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "ui/framework/UIContex.h"

namespace wendle::test {
namespace {

// Both skills of piece 70001 have rows.
constexpr const char* kTalents =
    R"({"herotalent": {"8001": {"id": 8001}, "9101": {"id": 9101}, "9102": {"id": 9102}}})";

// Each test opens the dialog through Show, which pushes a record and reopens the dialog on it,
// then presses buttons and reads what comes back: widget state, the tip, or the requests counted
// in net. The talent rows are handed to the base constructor as a callback, so the tests share
// them instead of adding their own.
class UIHeroEquipSpecialTest : public EquipmentServerTest {
protected:
    UIHeroEquipSpecialTest() : EquipmentServerTest([] { AddRows<JCHeroTalent>("herotalent.json", kTalents); }) {}
    /// The exclusive piece of type 6010 at `level` with skill `idx` chosen, as the push gives it, then the dialog
    /// on it.
    UIHeroEquipSpecial* Show(int32_t level, int32_t idx = 0) {
        auto record = Record(6010, 0, level, 0, 0);
        // Without this mark the record would go in like the ordinary pieces of the other tests,
        // which leave the field alone. The piece is then fetched by hero type 6010, the same
        // number the record has as its id.
        record->equip_type = 2;
        record->skill_idx = idx;
        Push(record);
        auto piece = HeroEquipMgr::Instance()->GetHeroSpecialEquip(6010);
        // An open dialog is disposed and a frame run first, so a second Show builds a new dialog
        // on the new record. Pointers from the earlier Show are stale after this, which is why
        // tests that call it twice assign dlg again.
        if (UIHeroEquipSpecial* open = mgr->Get<UIHeroEquipSpecial>()) {
            open->Dispose();
            h.Frame();
        }
        return Open<UIHeroEquipSpecial>(std::make_shared<UIContex>(std::any(piece)));
    }
    // Stores a fresh variable holding a single entry, the used count under key 6. Tests call it
    // before Show, so that the dialog opens with the count already in place.
    static void SetWeekUsed(int32_t used) {
        auto week = std::make_shared<CJsonVar>();
        week->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        week->values->InsertOrAssign(6, used);
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("g_week", week);
    }
    std::string TipAfter(const std::function<void()>& act) {
        // A tip left from an earlier step is hidden first, or its text could be taken for the
        // result of this action. The frame afterwards lets the dialog raise its tip before it is
        // read.
        HideTip();
        act();
        h.Frame();
        return Tip();
    }
};

TEST_F(UIHeroEquipSpecialTest, ANotActivatedPieceShowsItsActivationAndRefusesSkillsAndLowHeroes) {
    UIHeroEquipSpecial* dlg = Show(0);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(dlg->_txtUnactive.get()));
    EXPECT_TRUE(Shown(dlg->goActive.get()));
    EXPECT_FALSE(Shown(dlg->goUp.get()));
    EXPECT_EQ(TextOf(dlg->txtActiveCnt.get()), "1/1") << "one of item 13001 held and needed";
    ASSERT_GE(dlg->SkillRows().size(), 2U);
    EXPECT_EQ(TipAfter([&] { EXPECT_TRUE(Press(ui, dlg->SkillRows()[1]->btnSelect)); }), "T:equip_activate_18");

    // The item is still held here, so this refusal can come only from the hero's level, 39. At 40
    // the next click passes that check, and with the item count set to 0 it meets the item refusal
    // instead.
    GiveHeroes({{1001, 6010, 39, 1, 30}});
    EXPECT_EQ(TipAfter([&] { EXPECT_TRUE(ui.Click(dlg->GameObject(), "btnActive")); }), "T:equip_activate_13");
    GiveHeroes({{1001, 6010, 40, 1, 30}});
    SetOwnedItems(43, 13001, 0);
    EXPECT_EQ(TipAfter([&] { EXPECT_TRUE(ui.Click(dlg->GameObject(), "btnActive")); }), "T:equip_activate_12");
    // The count covers the whole test, so it proves that neither refused click reached the server.
    EXPECT_EQ(net.Sent("game.equipSpActivate"), 0U);
}

TEST_F(UIHeroEquipSpecialTest, ActivationSendsTheHeroTypeAndThePushMovesTheDialogOntoTheRecord) {
    UIHeroEquipSpecial* dlg = Show(0);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnActive"));
    // Waits for the reply to be applied, not just for the request to leave. The checks below would
    // otherwise still see the activation face of level 0.
    ASSERT_TRUE(net.Pump([&] { return dlg->ShowData() && dlg->ShowData()->Level() == 1; }));
    EXPECT_EQ(net.Body("game.equipSpActivate"), R"({"id":6010})");
    EXPECT_FALSE(Shown(dlg->goActive.get()));
    EXPECT_TRUE(Shown(dlg->goUp.get()));
    EXPECT_EQ(TextOf(dlg->txtJDLabel.get()), "T:equip_activate_07");
}

TEST_F(UIHeroEquipSpecialTest, TheStepCounterAndButtonFollowTheLevelWithinItsStar) {
    struct Case {
        int32_t level;
        int32_t lit;    ///< step marks on
        bool star;      ///< the star button instead of the level button
        int32_t stars;  ///< star images shown
    };
    // A star spans eleven levels: (level - 1) / 11 gives the stars and the remainder gives the lit
    // marks. Level 11 leaves 10, so the marks are full and the star button shows; level 12 gives
    // one star and remainder 0, and level 23 gives two stars and remainder 0.
    for (const Case& c : {Case{1, 0, false, 0}, Case{11, 10, true, 0}, Case{12, 0, false, 1}, Case{23, 0, false, 2}}) {
        SCOPED_TRACE(c.level);
        UIHeroEquipSpecial* dlg = Show(c.level);
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(Shown(dlg->goUp.get()));
        ASSERT_EQ(dlg->Stages().size(), 10U);
        int32_t lit = 0;
        for (const auto& mark : dlg->Stages()) {
            // The ten marks stay in the list whatever the level, so lit ones are told apart by
            // colour, while the stars below are counted by visibility.
            lit += mark->color() == UIHeroEquipSpecial::_colorOn ? 1 : 0;
        }
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(Shown(dlg->btnStar.get()), c.star);
        EXPECT_EQ(Shown(dlg->btnLevel.get()), !c.star);
        int32_t stars = 0;
        for (const auto& s : dlg->Stars()) {
            stars += Shown(s.get()) ? 1 : 0;
        }
        EXPECT_EQ(stars, c.stars);
        // The gain descriptions show before a star step.
        const auto talents = dlg->ShowData()->Talents();
        ASSERT_TRUE(talents && !talents->empty());
        ASSERT_FALSE(dlg->SkillRows().empty());
        // The expected text is read from the piece's own talent data, so the test checks which of
        // the two descriptions is chosen and not its wording.
        const std::string expected = c.star ? (*talents)[0]->DescAdd() : (*talents)[0]->Desc();
        EXPECT_EQ(TextOf(dlg->SkillRows()[0]->txtDes.get()), expected);
    }
}

TEST_F(UIHeroEquipSpecialTest, WithNoWeeklyStepLeftBothButtonsRefuseFirst) {
    SetWeekUsed(5);
    UIHeroEquipSpecial* dlg = Show(121);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Shown(dlg->goUp.get())) << "the top level shows no upgrade";
    // The upgrade group is hidden at level 121, so DoUpgrade is called directly, once as a level
    // step and once as a star step. Level 121 would be refused as well, so getting the weekly tip
    // shows which check runs first.
    for (const bool star : {false, true}) {
        EXPECT_EQ(TipAfter([&] { dlg->DoUpgrade(star); }), "T:equip_activate_17") << "before the level check";
    }
    dlg = Show(3);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->txtRemainTimes.get()), "T:equip_activate_15");
    EXPECT_EQ(net.Sent("game.equipSpUpgradeStar"), 0U);

    // With 2 used the weekly check lets the step through, which leaves the level limit as the
    // reason that nothing is sent at 121.
    SetWeekUsed(2);
    dlg = Show(121);
    ASSERT_NE(dlg, nullptr);
    dlg->DoUpgrade(false);
    h.Frame();
    EXPECT_EQ(net.Sent("game.equipSpUpgradeStar"), 0U) << "above 120 nothing goes";
    // The counterpart to the refusals: the same call at level 12 does send and brings the piece to
    // 13, so the zero counts above are real refusals and not a call that never works.
    dlg = Show(12);
    ASSERT_NE(dlg, nullptr);
    dlg->DoUpgrade(false);
    ASSERT_TRUE(net.Pump([&] { return dlg->ShowData()->Level() == 13; }));
    EXPECT_EQ(net.Body("game.equipSpUpgradeStar"), R"({"id":6010})");
}

TEST_F(UIHeroEquipSpecialTest, TheWorldMapGroupHidesWhileTheUnitModelIsClosed) {
    // The hidden group below means something only under this condition, so the test stops here if
    // the scenario ever opens the unit model.
    ASSERT_FALSE(SlgUnitMgr::Instance()->IsSlgUnitModelOpen()) << "the scenario has no base centre";
    UIHeroEquipSpecial* dlg = Show(12);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Shown(dlg->_goSlgAttr.get()));
}

TEST_F(UIHeroEquipSpecialTest, ClickingTheActiveSkillSendsNothingAndAnotherSwitches) {
    UIHeroEquipSpecial* dlg = Show(12, 0);
    ASSERT_NE(dlg, nullptr);
    ASSERT_GE(dlg->SkillRows().size(), 2U);
    ASSERT_TRUE(Press(ui, dlg->SkillRows()[0]->btnSelect));
    h.Frame();
    EXPECT_EQ(net.Sent("game.equipSpSwitchSkill"), 0U);
    ASSERT_TRUE(Press(ui, dlg->SkillRows()[1]->btnSelect));
    // Waiting for exactly one request also covers the first press, since a late request from it
    // would push the count past 1.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.equipSpSwitchSkill") == 1U; }));
    EXPECT_EQ(net.Body("game.equipSpSwitchSkill"), R"({"id":6010,"idx":1})");
}

}  // namespace
}  // namespace wendle::test
