// The fusion page: the main weapon and the experience other cells would give, select-all by
// level steps, the refusals, the bar spans, and the fusion request with its messages.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCUnit.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/weapons/UIWeaponCenterHC.h"
#include "hall/weapons/UIWeaponItem.h"
#include "hall/weapons/WeaponCenterFixture.h"
#include "hall/weapons/WeaponWidgets.h"
#include "net/records/BaseRecords.gen.h"
#include "support/ListRows.h"

namespace wendle::test {
namespace {

// The scenario's weapons in list order: 3 (q5), 4 (q4), 5 (q3, level 5, 1000 points),
// 1 (q3, equipped), 2 (q2, 0 points), then 6..14 (q1, 100 points each).
constexpr int64_t kMain = 5;

// The fixture opens the center on tab 2 and offers helpers that act through the list as a player
// does. Selected() reads the weapon data instead of the cells, so weapons scrolled out of view are
// counted too.
class UIWeaponCenterHCTest : public WeaponCenterTest {
protected:
    void SetUp() override {
        WeaponCenterTest::SetUp();
        UIContex ctx(2, {});
        ASSERT_NE(OpenCenter(&ctx), nullptr);
        page = PageAs<UIWeaponCenterHC>(2);
        ASSERT_NE(page, nullptr);
    }
    /// The cell of weapon `id`, brought into the list's viewport as a player would; null (a failure) when none shows.
    UIWeaponHCItem* Cell(int64_t id) {
        // A cell may hold no weapon, so Data() is tested before its id is read. The tests ask for
        // a cell anew each time instead of keeping the pointer, because every call may scroll the
        // list.
        return ScrollToRow<UIWeaponHCItem>(
            ui, page->Svf(), [id](const UIWeaponHCItem& cell) { return cell.Data() && cell.Data()->WeaponId() == id; });
    }
    /// Presses the card of weapon `id`'s cell through the presser.
    void Press(int64_t id) {
        UIWeaponHCItem* cell = Cell(id);
        // A fatal assertion in a helper returns from the helper alone. The test body goes on, so a
        // failed press is usually followed by further failures.
        ASSERT_NE(cell, nullptr) << id;
        ASSERT_TRUE(PressShown(ui, cell->weapon->btnCard->GameObject())) << id;
    }
    std::vector<int64_t> Selected() const {
        std::vector<int64_t> out;
        for (const auto& w : page->OwnWeapons()) {
            if (w->TagSelect()) {
                out.push_back(w->WeaponId());
            }
        }
        return out;
    }
    float Width(const eng::Ref<eng::Image>& img) const {
        return img->GameObject().GetComponent<eng::RectTransform>()->sizeDelta().x;
    }

    UIWeaponCenterHC* page = nullptr;
};

TEST_F(UIWeaponCenterHCTest, TheMainWeaponIsGreyedAndEveryOtherCellShowsTheExperienceItWouldGive) {
    EXPECT_FALSE(weapons::Shown(page->GoBase())) << "no main weapon: no panel";
    Press(kMain);
    // Compares pointers: the main weapon is the owned object itself, not a copy with the same id.
    ASSERT_EQ(weapons->MainWeapon(), weapons->GetOwnedWeapon(kMain));
    EXPECT_TRUE(weapons::Shown(page->GoBase()));
    EXPECT_TRUE(Cell(kMain)->IsGray());
    // The main weapon's cell keeps its name, while the other cells swap theirs for the experience
    // they hold: 100 points give "+100" and 0 points still give "+0".
    EXPECT_EQ(Cell(kMain)->weapon->txtNameLv->text(), weapons->GetOwnedWeapon(kMain)->Name());
    EXPECT_FALSE(Cell(6)->IsGray());
    EXPECT_EQ(Cell(6)->weapon->txtNameLv->text(), "+100");
    EXPECT_EQ(Cell(2)->weapon->txtNameLv->text(), "+0");
    // 1000 points at quality 3 are level 5, so the panel compares the values of levels 5 and 6.
    EXPECT_EQ(page->TxtCurAttr()->text(), "Cur:" + weapons->GetOwnedWeapon(kMain)->GetShowAttrStr(5));
    EXPECT_EQ(page->TxtNextAttr()->text(), "Up:" + weapons->GetOwnedWeapon(kMain)->GetShowAttrStr(6));

    Press(kMain);  // the main weapon's own cell clears it
    EXPECT_EQ(weapons->MainWeapon(), nullptr);
    EXPECT_FALSE(Cell(kMain)->IsGray());
    EXPECT_EQ(Cell(6)->weapon->txtNameLv->text(), weapons->GetOwnedWeapon(6)->Name());
}

TEST_F(UIWeaponCenterHCTest, SelectAllFromLevelFiveTargetsSixSevenEightThenStaysAtTenAndNeverTakesHighQualities) {
    ASSERT_TRUE(ui.Click("btnSelectAll"));
    EXPECT_EQ(Tip(), "T:wc_tip10") << "no main weapon";
    Press(kMain);
    std::vector<int32_t> targets;
    // Seven presses are two more than the five steps from level 5 to level 10, which shows that
    // the target stays at the top.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(ui.Click("btnSelectAll"));
        targets.push_back(page->TmpTargetLv());
        // Level 6 starts at 1500 points and the main weapon has 1000, so 500 are needed. Taken
        // from the end of the list, 14 down to 10 give 5 x 100 and the selection stops there.
        if (i == 0) {
            EXPECT_EQ(Selected(), (std::vector<int64_t>{10, 11, 12, 13, 14})) << "from the end, up to 500 missing";
            EXPECT_EQ(weapons->TmpTotalExp(), 500);
            EXPECT_EQ(page->TxtBarAdd()->text(), "+500");
        }
    }
    // The target rises with each press, whether or not the materials can reach it: level 7 already
    // needs 1100 more points, and the eligible weapons hold 900 together.
    EXPECT_EQ(targets, (std::vector<int32_t>{6, 7, 8, 9, 10, 10, 10}));
    EXPECT_EQ(Selected(), (std::vector<int64_t>{2, 6, 7, 8, 9, 10, 11, 12, 13, 14}))
        << "neither the equipped weapon nor qualities above 3";
    // Nine weapons of 100 points plus weapon 2, which is taken although it adds 0.
    EXPECT_EQ(weapons->TmpTotalExp(), 900);
}

TEST_F(UIWeaponCenterHCTest, EquippedHigherQualityAndPastTheTopMaterialIsRefusedAndDeselectingStaysAllowed) {
    Press(kMain);
    // Weapon 1 has the main weapon's quality, so being equipped is the reason for this refusal.
    // Weapon 3 below is quality 5 against 3 and gets a different tip.
    Press(1);
    EXPECT_EQ(Tip(), "T:wc_tip2");
    Press(3);
    EXPECT_EQ(Tip(), "T:wc_tip3");
    EXPECT_TRUE(Selected().empty()) << "a refused press changes nothing";

    Press(6);
    EXPECT_EQ(Selected(), std::vector<int64_t>{6});
    EXPECT_TRUE(weapons::Shown(Cell(6)->imgSelect.get()));
    // Sets the total by hand, since the real materials are too few: 1000 + 3500 = 4500, where
    // level 10 starts. Weapon 6 is still the one selected.
    weapons->SetTmpTotalExp(3500);  // the selection now reaches level 10
    Press(7);
    EXPECT_EQ(Tip(), "T:system_tips_53");
    EXPECT_EQ(Selected(), std::vector<int64_t>{6});
    // The limit is checked for adding alone, otherwise a full selection could not be reduced.
    // Deselecting takes the weapon's own 100 off the running total, 3500 to 3400, and does not sum
    // the selection again.
    Press(6);
    EXPECT_TRUE(Selected().empty()) << "deselecting is accepted";
    EXPECT_EQ(weapons->TmpTotalExp(), 3400);
    EXPECT_TRUE(weapons::Shown(Cell(1)->imgLock.get()));
}

TEST_F(UIWeaponCenterHCTest, TheBarSpansTheLevelReachedAndExactlyTenSpansNineToTen) {
    Press(kMain);
    const float w = page->ImgBarBlack()->GameObject().GetComponent<eng::RectTransform>()->rect().width;
    // With a width of 0 every expected fill would be 0 as well, and the checks below would pass
    // without proving anything.
    ASSERT_GT(w, 0);
    struct Case {
        int32_t add;
        std::string attr;
        float fill;
        std::string target;  ///< "" when hidden
    };
    // The main weapon stands at 1000 points, the start of level 5. Adding 250 fills half of the
    // 500 up to level 6. Adding 500 reaches 1500, so the bar starts again at 0 of the 600 up to
    // level 7. Adding 3500 reaches 4500, the end of the span from 3600. Adding 9000 gives 10000 -
    // 3600 = 6400 of 900: the text shows the excess while the bar stops at full.
    const Case cases[] = {{0, "0/500", 0, ""},
                          {250, "250/500", 0.5f, ""},
                          {500, "0/600", 0, "Lv6"},
                          {3500, "900/900", 1, "Lv10"},
                          {9000, "6400/900", 1, "Lv10"}};
    for (const Case& c : cases) {
        // Setting the total is enough to bring the bar up to date; no Refresh() is called here.
        weapons->SetTmpTotalExp(c.add);
        EXPECT_EQ(page->TxtAttr()->text(), c.attr) << c.add;
        EXPECT_FLOAT_EQ(Width(page->ImgBarDark()), w * c.fill) << c.add;
        EXPECT_FLOAT_EQ(Width(page->ImgBarLight()), w * c.fill) << c.add;
        // The target label shows once the added experience lifts the weapon above its present
        // level.
        EXPECT_EQ(weapons::Shown(&page->TxtTargetLv()->GameObject()), !c.target.empty()) << c.add;
        if (!c.target.empty()) {
            EXPECT_EQ(page->TxtTargetLv()->text(), c.target);
        }
    }
}

TEST_F(UIWeaponCenterHCTest, BelowLevelOneTheNeedIsNothingSoTheBarStartsFromNoExperience) {
    // A level table whose first threshold is not 0: reading its row for level 0 would take 50.
    auto cfg = std::make_shared<JCWeaponData>(*weapons->GetWeaponConfig(4101));
    // The row goes in first, then _expTable is cleared and UpdateAttr() run, all before the weapon
    // is built from cfg. The check for 50 below confirms that the new row is in use.
    cfg->exp.InsertOrAssign(3, std::vector<int32_t>{50, 150, 300});
    cfg->_expTable = nullptr;
    cfg->UpdateAttr();
    auto record = std::make_shared<CJsonWeapon>();
    record->id = 99;
    record->quality = 3;
    // 20 points are below the first threshold of 50, which leaves the weapon under level 1.
    record->points = 20;
    auto w = std::make_shared<WeaponData>(99, cfg, record);
    ASSERT_EQ(w->GetLevelNeedExp(0, 3), 50) << "the table's clamped read";
    // NeedExp() answers 0 for any level below 1 instead of asking the table. With the table's 50
    // as the start, the bar would show 20 - 50 = -30 of 50 - 50 = 0.
    EXPECT_EQ(UIWeaponCenterHC::NeedExp(*w, 0), 0);
    EXPECT_EQ(UIWeaponCenterHC::NeedExp(*w, -2), 0);
    EXPECT_EQ(UIWeaponCenterHC::NeedExp(*w, 2), 150);
    weapons->SetMainWeapon(w);
    EXPECT_EQ(page->TxtAttr()->text(), "20/50") << "20 of the 50 up to level 1";
}

TEST_F(UIWeaponCenterHCTest, FusingWithoutMaterialSendsNothingAndAFusionShowsTheMessageInTheQualitysStyle) {
    ASSERT_TRUE(ui.Click("btnHC"));
    EXPECT_EQ(Tip(), "T:wc_tip10");
    Press(kMain);
    ASSERT_TRUE(ui.Click("btnHC"));
    // A few frames give a request time to go out, so that a count of 0 means something.
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("game.upgradeWeapon"), 0u) << "no material";

    // Pressed in the order 7, 6 on purpose: the request lists 6 before 7, so it is gathered from
    // the list and not from the order of presses.
    Press(7);
    Press(6);
    ASSERT_TRUE(ui.Click("btnHC"));
    ASSERT_TRUE(Pump([] { return !PopupMessages().empty(); }));
    EXPECT_EQ(net.Body("game.upgradeWeapon"), R"({"id":5,"materials":[6,7]})") << "in list order";
    // The two materials hold 100 points each, yet the message says +500, so its figure is not the
    // page's own total. WEAPON_B goes with the main weapon's quality 3.
    EXPECT_EQ(PopupMessages().front(),
              std::make_pair(weapons->GetOwnedWeapon(kMain)->Name() + " +500", EMessageTipsStyle::WEAPON_B));
    // After a fusion the next select-all has to start from the new level, so the target, the
    // selection and the total are all cleared.
    EXPECT_EQ(page->TmpTargetLv(), 0);
    EXPECT_TRUE(Selected().empty()) << "the list is rebuilt";
    EXPECT_EQ(weapons->TmpTotalExp(), 0);
}

}  // namespace
}  // namespace wendle::test
