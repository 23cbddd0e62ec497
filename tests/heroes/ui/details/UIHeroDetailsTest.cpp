// The own-hero details dialog: the break-through header, the locked equipment slots, the exclusive piece's stars,
// the upgrade button's table of outcomes, the tab rule, the talent switch refreshing only the talent panel, and
// the close opening the roster except on the world map.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/ui/details/HeroDetailsFixture.h"
#include "heroes/ui/details/UIHeroDetails.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"
#include "heroes/ui/panels/UIHeroDetailMedalCom.h"
#include "heroes/ui/panels/UIHeroDetailSkillCom.h"
#include "heroes/ui/panels/UIHeroDetailTalentCom.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/shared/RedDotCom.h"

namespace wendle::test {
namespace {

// Opens the dialog for heroes chosen by level and star, since these two values decide the header,
// the slots and where the upgrade button leads. Outcomes are read from the widgets, from the tip
// text or from the recorded dialog calls. Show may close an earlier dialog, and a close can itself
// open the roster, so a test that checks opened dialogs clears the calls after Show and before its
// click.
class UIHeroDetailsTest : public HeroDetailsTest {
protected:
    // Wraps the hero in a context, with args for further opening parameters such as the wished
    // tab. An open dialog is closed and a frame run first, so that each call starts from a newly
    // opened one.
    UIHeroDetails* Show(int64_t hero, std::vector<std::any> args = {}) {
        auto ctx = std::make_shared<UIContex>(1, std::any(Own(hero)));
        ctx->args = std::move(args);
        if (UIHeroDetails* open = mgr->Get<UIHeroDetails>(); open && open->IsShow()) {
            open->Close();
            h.Frame();
        }
        return Open<UIHeroDetails>(ctx);
    }
};

TEST_F(UIHeroDetailsTest, ABrokenThroughHeroShowsItsBreakNameWithoutLevelOrExperienceBar) {
    // Level 205 is past 200, so the header shows break level 5 in place of level and experience.
    UIHeroDetails* dlg = Show(5003);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->Hero(), nullptr);
    EXPECT_FALSE(Shown(dlg->txtHeroLv.get()));
    EXPECT_TRUE(Shown(dlg->txtBreakLv.get()));
    EXPECT_EQ(TextOf(dlg->txtBreakLv.get()), "Break 5");
    EXPECT_FALSE(Shown(dlg->sliderExp.get()));
    EXPECT_EQ(Sprite(dlg->btnUpgrade.get()), "ui_yxtx_icon01");
    EXPECT_EQ(dlg->HeroStars().size(), 10U) << "min(star 11, ten stars)";

    // Level 50 is below 200, so the same widgets swap: level text and bar are back, the break name
    // is gone and the button carries the other icon.
    dlg = Show(5001);
    EXPECT_TRUE(Shown(dlg->txtHeroLv.get()));
    EXPECT_EQ(TextOf(dlg->txtHeroLv.get()), "Lv.50/200");
    EXPECT_FALSE(Shown(dlg->txtBreakLv.get()));
    EXPECT_TRUE(Shown(dlg->sliderExp.get()));
    EXPECT_EQ(Sprite(dlg->btnUpgrade.get()), "yxjt_icon_shengji");
}

TEST_F(UIHeroDetailsTest, BelowTheEquipmentLevelEverySlotIsLockedWithoutBadgeAndSaysSo) {
    // Hero 5006 is at level 30 and equipment opens at 40. Hero 5001 below, at 50, is past the
    // limit.
    UIHeroDetails* dlg = Show(5006);
    ASSERT_NE(dlg, nullptr);
    for (int32_t part = 1; part <= 4; ++part) {
        SCOPED_TRACE(part);
        // The pair holds two objects of which one shows at a time: the first for an open slot, the
        // second for a locked one.
        const auto lock = dlg->EquipPartLock(part);
        EXPECT_FALSE(Shown(lock[0]));
        EXPECT_TRUE(Shown(lock[1]));
        ASSERT_NE(dlg->EquipPart(part), nullptr);
        EXPECT_EQ(dlg->EquipPart(part)->redDotCom->redNum, 0);
    }
    ASSERT_TRUE(ui.Click("goEquip2"));
    EXPECT_TRUE(h.RunUntil([] { return Tip() == "T:func_unlock_tip"; }, 10));
    EXPECT_TRUE(Opened().empty());

    dlg = Show(5001);
    EXPECT_TRUE(Shown(dlg->EquipPartLock(1)[0]));
    EXPECT_FALSE(Shown(dlg->EquipPartLock(1)[1]));
    HideTip();
    ASSERT_TRUE(ui.Click("goEquip3"));
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIHeroEquipStrengthen"});
    // The clicked slot's number is handed on as the tab, so goEquip3 has to arrive as 3 and not as
    // a zero-based 2.
    EXPECT_EQ(Last("open")->context->tabIndex, 3);
}

TEST_F(UIHeroDetailsTest, TheExclusivePieceShowsFiveOrTenStarsLitByItsStar) {
    struct Case {
        int32_t level;
        size_t images;
        int lit;
    };
    // Level 56 shows ten images with five lit, level 12 five images with one lit, and level 1 five
    // images with none lit.
    for (const Case& c : {Case{56, 10, 5}, Case{12, 5, 1}, Case{1, 5, 0}}) {
        SCOPED_TRACE(c.level);
        GiveSpecial(c.level);
        UIHeroDetails* dlg = Show(6001);
        ASSERT_NE(dlg, nullptr);
        auto on = std::make_shared<eng::Sprite>();
        on->name = "ico_level_star_on";
        auto off = std::make_shared<eng::Sprite>();
        off->name = "ico_level_star_off";
        // The first sprite is the lit star and the second the unlit one. The dialog has already
        // drawn its stars in Show, so InitSpecialEquip must run again to draw them from these two.
        dlg->sprites = {on, off};
        dlg->InitSpecialEquip();
        EXPECT_TRUE(Shown(dlg->goSpStars.get()));
        size_t shown = 0;
        int lit = 0;
        for (const auto& img : dlg->SpecialStars()) {
            // Hidden images are skipped, because the list may hold more stars than the piece
            // shows.
            if (Shown(img.get())) {
                ++shown;
                lit += img->sprite() == on ? 1 : 0;
            }
        }
        EXPECT_EQ(shown, c.images);
        EXPECT_EQ(lit, c.lit);
    }
    // Level 0 means that the piece is owned but not activated: the star row goes, while the
    // exclusive group stays.
    GiveSpecial(0);
    UIHeroDetails* dlg = Show(6001);
    EXPECT_FALSE(Shown(dlg->goSpStars.get())) << "a piece not activated shows no star row";
    EXPECT_TRUE(Shown(dlg->goSpEquip.get()));
}

// One hero for each outcome of the button. In a case either tip or dialog is set and the other is
// null, and the null decides which branch checks the result.
TEST_F(UIHeroDetailsTest, TheUpgradeButtonFollowsItsTableOfCases) {
    struct Case {
        const char* what;
        int64_t hero;
        const char* tip;
        const char* dialog;
    };
    // Hero 5005 would need 99 heroes for break star 1, far more than the fixture gives. 5008 is at
    // 210 with star 11 and can still reach star 12; 5009 at 220 with star 12 cannot go further.
    // 5003 at 205 is under its cap of 210 and breaks a level. 5007 is held at 40 by star 2, while
    // 5001 with star 10 has room to level.
    const std::vector<Case> cases = {
        {"level 200 training without the heroes to consume", 5005, "T:hero_breaklevel_03", nullptr},
        {"break star cap with a higher break star", 5008, nullptr, "UIHeroRankUpBreak"},
        {"the last break star's cap", 5009, "T:hero_training_27", nullptr},
        {"a level break-through", 5003, nullptr, "UIHeroBreakDialog"},
        {"below 200 at the star's cap", 5007, "T:herosys_14", nullptr},
        {"below 200 otherwise", 5001, nullptr, "UIHeroLevelUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIHeroDetails* dlg = Show(c.hero);
        ASSERT_NE(dlg, nullptr);
        // Both resets must come after Show: closing the dialog of the case before can open the
        // roster, which would otherwise count as an outcome of this press.
        HideTip();
        dialogs->calls.clear();
        ASSERT_TRUE(Press(ui, dlg->btnUpgrade));
        if (c.tip) {
            EXPECT_TRUE(h.RunUntil([&] { return Tip() == c.tip; }, 10)) << Tip();
            EXPECT_TRUE(Opened().empty());
        } else {
            EXPECT_EQ(Opened(), std::vector<std::string>{c.dialog});
        }
    }
}

TEST_F(UIHeroDetailsTest, TheWorldMapTabNeedsItsFeatureAndTheHerosAttributes) {
    // The argument asks for tab 1, the world map. Feature 10074 has no row in the function table,
    // so the dialog has to fall back to tab 0.
    UIHeroDetails* dlg = Show(5003, {std::any(int32_t{1})});
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->CurShowIndex(), 0) << "10074 is locked";
    EXPECT_FALSE(Shown(dlg->goTab->GameObject().parent())) << "the tab bar hidden";
    EXPECT_TRUE(Shown(dlg->goNormal.get()));
    EXPECT_FALSE(Shown(dlg->goSlg.get()));
}

TEST_F(UIHeroDetailsTest, ASwitchedTalentRefreshesOnlyTheTalentPanel) {
    UIHeroDetails* dlg = Show(5001);
    ASSERT_NE(dlg, nullptr);
    UIHeroDetailTalentCom* talent = dlg->TalentPanel();
    UIHeroDetailSkillCom* skill = dlg->SkillPanel();
    ASSERT_TRUE(talent && skill);
    // Marker texts stand in for old content: a panel that refreshes overwrites its marker, one
    // that is left alone keeps it. The events are fired by hand, without a real talent change
    // behind them.
    talent->_txtTalentDesc->SetText("stale");
    skill->_txtSkillName->SetText("stale");
    CEventManager::FireEvent(EventSender(), CEvent::HeroSwitchTalent{});
    EXPECT_NE(TextOf(talent->_txtTalentDesc.get()), "stale");
    EXPECT_EQ(TextOf(skill->_txtSkillName.get()), "stale");
    // The skill panel still holds its marker from before the first event, so its change can only
    // come from this one.
    CEventManager::FireEvent(EventSender(), CEvent::HeroUnlockSpareTalent{});
    EXPECT_NE(TextOf(skill->_txtSkillName.get()), "stale") << "the unlock refreshes the whole content";
}

TEST_F(UIHeroDetailsTest, CloseOpensTheRosterExceptOnTheWorldMap) {
    UIHeroDetails* dlg = Show(5001);
    ASSERT_NE(dlg, nullptr);
    // Cleared after Show, so that the roster in the list below comes from the close button.
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIHeroAltarDialog"});
    EXPECT_FALSE(dlg->IsShow());
    // The state is read when the dialog closes, so the same click on the same hero now opens
    // nothing.
    HallState::CreateInstance()->CurState = EMainState::SlgMap;
    dlg = Show(5001);
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnClose"));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(UIHeroDetailsTest, AMedalHeroUsesTheMedalArrangement) {
    // Hero 5001 is of type 1001, which has medal 101. The test gives no medal record, so having
    // the medal in the tables is enough for this arrangement; 5006 of type 1002 has none and gets
    // panels B and C.
    UIHeroDetails* dlg = Show(5001);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->HaveMedal());
    EXPECT_TRUE(Shown(dlg->goPanelD.get()) && Shown(dlg->goPanelE.get()) && Shown(dlg->goPanelF.get()));
    EXPECT_FALSE(Shown(dlg->goPanelB.get()) || Shown(dlg->goPanelC.get()));
    dlg = Show(5006);
    EXPECT_FALSE(dlg->HaveMedal());
    EXPECT_TRUE(Shown(dlg->goPanelB.get()) && Shown(dlg->goPanelC.get()));
}

}  // namespace
}  // namespace wendle::test
