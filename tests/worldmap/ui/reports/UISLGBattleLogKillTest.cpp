// The kill statistics pop-up: the hero rows' fold and pairing, the hero cards' level, stars and skill triggers,
// the explanation, the participant rows of both sides with their badge, figures and unit lines, the opening
// without a record, and folds after the dialog closed.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/WorldMapRecords.gen.h"
#include "support/ButtonPress.h"
#include "support/EchoTexts.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIPopItem.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogKill.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroInfoItem.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroItem.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitCom.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitItem.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitItem.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitTypeItem.h"
#include "worldmap/ui/WorldMapDialogs.h"

namespace wendle::test {
namespace {

// Level and star go in as given, so a test can pass values outside the range the cards show and
// see them held to it. The hero type is the same for all heroes, so the tests tell cards apart by
// owner, level, stars and triggers.
std::shared_ptr<ReportHeroKillData> Hero(const std::string& owner, int32_t level, int32_t star,
                                         std::vector<ReportHeroTriggerData> trigger = {}) {
    auto hero = std::make_shared<ReportHeroKillData>();
    hero->sourcesName = owner;
    hero->heroType = 5;
    hero->level = level;
    hero->star = star;
    hero->trigger = std::move(trigger);
    return hero;
}

// Without a `playerLevel` the row's `playerInfo` stays null, and that is what marks a participant
// as no player. The figures are fixed, so rows of different participants differ by name, badge and
// number of unit lines.
std::shared_ptr<ReportUnitKillData> Participant(const std::string& name, std::optional<int32_t> playerLevel,
                                                size_t lines) {
    auto row = std::make_shared<ReportUnitKillData>();
    row->name = name;
    if (playerLevel) {
        row->playerInfo = std::make_shared<SlgPlayerInfo>();
        row->playerInfo->lev = *playerLevel;
    }
    row->unitNum = 12345;
    row->killNum = 1000;
    row->hospitalUnitNum = 20;
    row->deadUnitNum = 3;
    // The values are troop count, then average level. Tanks have 1200 troops and should read
    // "Lv.3.57"; soldiers have a level but a count of 0, so they should get no cell.
    row->unitNumLevel = {{ESlgUnitType::Tank, {1200, 3.566f}}, {ESlgUnitType::Soldier, {0, 2}}};
    for (size_t i = 0; i < lines; ++i) {
        auto line = std::make_shared<ReportUnitKillNum>();
        // The kills count up from 1234, so the first two lines read "1,234" and "1,235": that
        // shows the digit grouping and the order of the lines at once.
        line->kill = 1234 + static_cast<int32_t>(i);
        line->alive = 5;
        row->allUnit.push_back(line);
    }
    return row;
}

// Counts its object's hide and show hooks, to tell a cell hidden and shown again from one left shown.
class Toggles : public eng::Component {
public:
    int enabled = 0;
    int disabled = 0;

protected:
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

class UISLGBattleLogKillTest : public FrameworkTest {
protected:
    // Both registrations run before a test body can open a dialog. The text dialog is needed as
    // well because the description button opens it.
    UISLGBattleLogKillTest() {
        RegisterWorldMapDialogs();
        UICommonTextDialog::RegisterClass();
    }

    /// Three own heroes and five enemy ones; one own participant (a player) and two enemy ones (a player and a
    /// creep camp).
    static std::shared_ptr<SlgReportKillData> Record() {
        auto kills = std::make_shared<ReportKillData>();
        // The first hero lies above both limits (level 250, 12 stars), the second below the lowest
        // level (0), and the third is within range. Having fewer own heroes than enemy ones forces
        // rows whose own side has no hero.
        kills->selfHeroSkillData = {Hero("Me", 250, 12, {{41, 3}, {42, 0}}), Hero("Me", 0, 2), Hero("Me", 7, 5)};
        for (int i = 0; i < 5; ++i) {
            kills->targetHeroSkillData.push_back(Hero("Ann", 9, 1));
        }
        kills->selfUnitKillData = {Participant("Me", 31, 2)};
        // Ann is a player without unit lines and the camp a non-player with one, so the missing
        // badge and the missing lines are tested on different rows. The tests index these rows in
        // this order.
        kills->targetUnitKillData = {Participant("Ann", 12, 0), Participant("Camp", std::nullopt, 1)};
        // When this result is passed on as a `std::any`, it is held under exactly this shared
        // pointer type. An `any_cast` to another type, even a related one, would not find it.
        return std::make_shared<SlgReportKillData>(kills);
    }

    // An empty `record` opens the dialog with nothing to show. The wait gives up at its limit
    // without failing the test, so callers check the returned pointer before they use it.
    UISLGBattleLogKill* OpenKill(std::any record) {
        mgr->OpenUI<UISLGBattleLogKill>(std::make_shared<UIContex>(std::move(record)));
        h.RunUntil([] { return UISLGBattleLogKill::Instance() && UISLGBattleLogKill::Instance()->IsShow(); }, 20);
        return UISLGBattleLogKill::Instance();
    }
    static float ArrowZ(const UISLGBattleLogKillHeroCom& heroes) {
        // The fallback -1 matches neither the folded angle 0 nor the unfolded 270, so a missing
        // arrow fails the checks instead of passing as folded.
        return heroes.Arrow() ? heroes.Arrow()->LocalEulerAngles().z : -1.0f;
    }
    // Counts rows by their own active flag instead of taking the size of the list, because a
    // folded list may still hold hidden rows.
    static size_t ShownRows(const UISLGBattleLogKillHeroCom& heroes) {
        size_t n = 0;
        for (const auto& row : heroes.Rows()) {
            n += row && row->GameObject().ActiveSelf() ? 1 : 0;
        }
        return n;
    }
    // The marker keeps a missing widget apart from one whose text is empty.
    static std::string Text(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string("<none>"); }
    // A null pointer counts as not shown, and just the object's own flag is read: a widget that is
    // active under a hidden parent still counts as shown.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

    EchoTexts texts;  ///< every key's text is the key
};

TEST_F(UISLGBattleLogKillTest, TheHeroRowsFoldAndThreeClicksEndFoldedAtRotationZero) {
    UISLGBattleLogKill* ui = OpenKill(Record());
    ASSERT_NE(ui, nullptr);
    // Compares addresses, so the dialog must be on this very layer object and not on one with
    // equal settings.
    EXPECT_EQ(ui->GetLayer(), &CUILayer::FREE_UI);
    UISLGBattleLogKillHeroCom* heroes = ui->HeroCom();
    ASSERT_NE(heroes, nullptr);
    EXPECT_FALSE(heroes->IsShowHero()) << "every opening starts folded";
    EXPECT_EQ(ShownRows(*heroes), 0u);
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(driver.Click("goHeroKill/btnShow"));
    EXPECT_TRUE(heroes->IsShowHero());
    // A rotation of -90 degrees is read back as 270, the same turn counted from 0 upwards.
    EXPECT_FLOAT_EQ(ArrowZ(*heroes), 270.0f) << "(0, 0, -90) unfolded";
    EXPECT_EQ(ShownRows(*heroes), 5u);
    // The list is unfolded here, so these three clicks fold, unfold and fold it again. An odd
    // number is needed to end in the opposite state.
    ASSERT_TRUE(driver.Click("goHeroKill/btnShow"));
    ASSERT_TRUE(driver.Click("goHeroKill/btnShow"));
    ASSERT_TRUE(driver.Click("goHeroKill/btnShow"));
    EXPECT_FALSE(heroes->IsShowHero());
    // The tolerance leaves room for rounding around zero; a reading just under 360 would not pass.
    EXPECT_NEAR(ArrowZ(*heroes), 0.0f, 1e-3);
    EXPECT_EQ(ShownRows(*heroes), 0u);
}

TEST_F(UISLGBattleLogKillTest, ThreeOwnAndFiveEnemyHeroesGiveFiveRowsTheLastTwoWithAnEmptyOwnCard) {
    UISLGBattleLogKill* ui = OpenKill(Record());
    ASSERT_NE(ui, nullptr);
    UISLGBattleLogKillHeroCom* heroes = ui->HeroCom();
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(driver.Click("goHeroKill/btnShow"));
    // The row count follows the longer side: the larger of 3 and 5.
    ASSERT_EQ(heroes->Rows().size(), 5u);
    for (size_t r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        UISLGBattleLogKillHeroItem* row = heroes->Rows()[r].get();
        ASSERT_NE(row, nullptr);
        UISLGBattleLogKillHeroInfoItem* own = row->_selfHero.get();
        UISLGBattleLogKillHeroInfoItem* enemy = row->_targetHero.get();
        ASSERT_TRUE(own && enemy);
        // Rows 0 to 2 have an own hero. In rows 3 and 4 the own card object still exists, as
        // asserted above, but its name, level, icon and trigger caption are hidden.
        EXPECT_EQ(Shown(own->_txtName.get()), r < 3);
        EXPECT_EQ(Shown(own->_txtLevel.get()), r < 3);
        EXPECT_EQ(Shown(own->_imgHeroIcon.get()), r < 3);
        EXPECT_EQ(Shown(own->_goTxtTrigger.get()), r < 3);
        EXPECT_TRUE(Shown(enemy->_txtName.get()));
        EXPECT_EQ(Text(enemy->_txtName), "Ann");
    }
    // Levels are held to 1..200 and stars to 10; the first hero's two skills show their trigger counts.
    UISLGBattleLogKillHeroInfoItem* first = heroes->Rows()[0]->_selfHero.get();
    EXPECT_EQ(Text(first->_txtLevel), "Lv.200");
    EXPECT_EQ(Text(heroes->Rows()[1]->_selfHero->_txtLevel), "Lv.1");
    size_t lit = 0;
    // Counts the lit stars instead of the star objects, so the hero's 12 stars must come out as 10
    // lit.
    for (const auto& star : first->HeroStars()) {
        lit += Shown(star.get()) ? 1 : 0;
    }
    EXPECT_EQ(lit, 10u);
    // Both triggers get a skill cell, including the one that fired 0 times: a zero count is shown
    // as "0", not left out.
    ASSERT_EQ(first->Skills().size(), 2u);
    EXPECT_EQ(Text(first->Skills()[0]->_txtTriggerNum), "3");
    EXPECT_EQ(Text(first->Skills()[1]->_txtTriggerNum), "0");
    // A skill without configuration does nothing when pressed.
    EXPECT_EQ(first->Skills()[0]->Skill(), nullptr);
    ASSERT_TRUE(PressShown(driver, first->Skills()[0]->_imgSkill->GameObject()));
    // A tip that opened a frame late would otherwise be missed by the check that none exists.
    h.RunFrames(2);
    EXPECT_TRUE(UIPopItem::ShowData().empty()) << "no tip without a configuration";
}

TEST_F(UISLGBattleLogKillTest, TheDescriptionButtonOpensTheTextDialogWithTheTwoTexts) {
    UISLGBattleLogKill* ui = OpenKill(Record());
    ASSERT_NE(ui, nullptr);
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(driver.Click("goHeroKill/btnDesc"));
    // The click need not create the dialog in the same frame, so the test runs the engine until
    // the manager knows it.
    ASSERT_TRUE(h.RunUntil([this] { return mgr->Get<UICommonTextDialog>() != nullptr; }, 20));
    UICommonTextDialog* text = mgr->Get<UICommonTextDialog>();
    ASSERT_TRUE(text->_showParam);
    // The text source echoes keys, so the title and description can be compared with the keys
    // themselves.
    EXPECT_EQ(text->_showParam->title, "ui_slg_log_41");
    EXPECT_EQ(text->_showParam->desc, "ui_slg_log_42");
}

TEST_F(UISLGBattleLogKillTest, WithoutARecordBothPartsAreHidden) {
    // The dialog must still open with an empty value: the test expects a live instance whose two
    // parts are hidden, not a refused opening.
    UISLGBattleLogKill* ui = OpenKill(std::any());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->ShowData(), nullptr);
    EXPECT_FALSE(Shown(ui->HeroCom()));
    EXPECT_FALSE(Shown(ui->UnitCom()));
}

TEST_F(UISLGBattleLogKillTest, TheParticipantRowsShowBothSidesWithTheBadgeOnlyForPlayers) {
    UISLGBattleLogKill* ui = OpenKill(Record());
    ASSERT_NE(ui, nullptr);
    UISLGBattleLogKillUnitCom* units = ui->UnitCom();
    ASSERT_EQ(units->SelfRows().size(), 1u);
    ASSERT_EQ(units->TargetRows().size(), 2u);
    UISLGBattleLogKillUnitItem* me = units->SelfRows()[0].get();
    UISLGBattleLogKillUnitItem* camp = units->TargetRows()[1].get();
    ASSERT_TRUE(me && camp);
    EXPECT_EQ(Text(me->_txtName), "Me");
    EXPECT_TRUE(Shown(me->_goLevel.get()));
    EXPECT_EQ(Text(me->_txtLevel), "31");
    EXPECT_EQ(Text(me->_txtAllUnit), "12,345");
    EXPECT_EQ(Text(me->_txtKill), "1,000");
    EXPECT_EQ(Text(me->_txtHeavy), "20");
    EXPECT_EQ(Text(me->_txtDead), "3");
    EXPECT_FALSE(Shown(camp->_goLevel.get())) << "a non-player participant has no level badge";
    EXPECT_EQ(Text(camp->_txtName), "Camp");

    // Folded: no troops by type, no caption, no lines. Unfolded: the two lines in "N0" and the one troop type with
    // troops, its average level to two decimals.
    EXPECT_FALSE(me->IsShowInfo());
    EXPECT_FALSE(Shown(me->_goUnitInfo.get()));
    eng::test::UiDriver driver(h);
    // The first press unfolds the row, since rows start folded; the second one further down folds
    // it again.
    ASSERT_TRUE(Press(driver, me->_btnShow));
    EXPECT_TRUE(Shown(me->_goUnitInfo.get()));
    EXPECT_TRUE(Shown(me->_goUnitItemTitle.get()));
    ASSERT_EQ(me->Lines().size(), 2u);
    EXPECT_EQ(Text(me->Lines()[0]->_txtKill), "1,234");
    EXPECT_EQ(Text(me->Lines()[1]->_txtKill), "1,235");
    EXPECT_NEAR(me->_goShowState->LocalEulerAngles().z, 270.0f, 1e-3);
    // There are three type cells but two types in the record. Tanks take the first; soldiers, with
    // 0 troops, are skipped and do not leave a gap, so the second stays hidden.
    const auto& types = me->_goUnitInfo->_allUnitTypeItems;
    ASSERT_EQ(types.size(), 3u);
    EXPECT_TRUE(Shown(types[0].get()));
    EXPECT_FALSE(Shown(types[1].get())) << "a type without troops takes no cell";
    EXPECT_EQ(Text(types[0]->_txtLevel), "Lv.3.57");
    ASSERT_TRUE(Press(driver, me->_btnShow));
    // The line cells are expected to remain in the list after the fold, merely hidden, which is
    // why index 0 is still read here.
    EXPECT_FALSE(Shown(me->Lines()[0].get()));

    // A participant without unit lines unfolds into the troops by type and the caption only.
    UISLGBattleLogKillUnitItem* ann = units->TargetRows()[0].get();
    ASSERT_TRUE(Press(driver, ann->_btnShow));
    EXPECT_TRUE(Shown(ann->_goUnitInfo.get()));
    EXPECT_TRUE(Shown(ann->_goUnitItemTitle.get()));
    EXPECT_TRUE(ann->Lines().empty());
}

TEST_F(UISLGBattleLogKillTest, TheTroopCellsLeaveATypeShownAgainShownAndHideThoseNoTypeTakes) {
    UISLGBattleLogKill* ui = OpenKill(Record());
    ASSERT_NE(ui, nullptr);
    UISLGBattleLogKillUnitItem* me = ui->UnitCom()->SelfRows()[0].get();
    ASSERT_NE(me, nullptr);
    eng::test::UiDriver driver(h);
    // Unfolding first puts the tanks into the first cell, so that cell is already shown when the
    // counters are attached.
    ASSERT_TRUE(Press(driver, me->_btnShow));
    UISLGBattleLogUnitItem* info = me->_goUnitInfo.get();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->_allUnitTypeItems.size(), 3u);
    std::vector<Toggles*> hooks;
    for (const auto& cell : info->_allUnitTypeItems) {
        ASSERT_NE(cell, nullptr);
        // Attached to a shown cell, the counter starts at 1/0 because its enable hook runs at
        // once. On the hidden cells it stays at 0/0 until they are first shown.
        hooks.push_back(cell->GameObject().AddComponent<Toggles>());
    }
    // Each cell as "level enabled/disabled" while shown, "-" while hidden.
    auto states = [&] {
        std::vector<std::string> out;
        for (size_t i = 0; i < hooks.size(); ++i) {
            const UISLGBattleLogUnitTypeItem* cell = info->_allUnitTypeItems[i].get();
            out.push_back(Shown(cell) ? Text(cell->_txtLevel) + " " + std::to_string(hooks[i]->enabled) + "/" +
                                            std::to_string(hooks[i]->disabled)
                                      : "-");
        }
        return out;
    };
    using Types = std::map<ESlgUnitType, std::vector<float>>;
    struct Case {
        Types types;
        std::vector<std::string> states;
    };
    // The cases build on one another and must keep their order, since the counters are never
    // reset. The second cell goes from 1/0 to 1/1 while hidden, printed as "-", and then to 2/1
    // when shown again.
    const Case cases[] = {
        // Two types: the first cell, shown before, takes tanks without being hidden; the second is shown.
        {{{ESlgUnitType::Tank, {10, 2}}, {ESlgUnitType::Soldier, {5, 4}}}, {"Lv.2 1/0", "Lv.4 1/0", "-"}},
        // One type (the other without troops): the second cell hidden, the first left shown.
        {{{ESlgUnitType::Tank, {0, 2}}, {ESlgUnitType::Soldier, {5, 6}}}, {"Lv.6 1/0", "-", "-"}},
        // Two again: the second cell shown once more.
        {{{ESlgUnitType::Tank, {10, 3}}, {ESlgUnitType::Soldier, {5, 7}}}, {"Lv.3 1/0", "Lv.7 2/1", "-"}},
        // None: every cell hidden.
        {{}, {"-", "-", "-"}},
    };
    for (const Case& c : cases) {
        // Calls the troop display directly, so between cases no fold of the row hides cells and
        // adds to the counts.
        info->Show(c.types);
        EXPECT_EQ(states(), c.states);
    }
}

TEST_F(UISLGBattleLogKillTest, AFoldAfterTheDialogClosedReachesNothing) {
    UISLGBattleLogKill* ui = OpenKill(Record());
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(UISLGBattleLogKill::Content(), nullptr);
    // Held as a `Ref` because disposing the dialog may destroy the row. The reference can then be
    // asked whether the row still exists, where a plain pointer would dangle.
    eng::Ref<UISLGBattleLogKillUnitItem> row = ui->UnitCom()->SelfRows()[0].get();
    ui->Dispose();
    // The content must be gone as soon as `Dispose` returns, while the instance itself may take
    // some frames more, as the wait at the end allows.
    EXPECT_EQ(UISLGBattleLogKill::Content(), nullptr);
    // A static call that can arrive with no content left; it has to return without touching a
    // layout.
    UISLGBattleLogKill::RebuildLayout();
    if (UISLGBattleLogKillUnitItem* left = row.get()) {
        left->ShowInfo();
    }
    h.RunUntil([] { return UISLGBattleLogKill::Instance() == nullptr; }, 10);
    EXPECT_EQ(UISLGBattleLogKill::Instance(), nullptr);
}

// The value 2.125 is exact in binary and therefore a true tie: half to even gives 2.12, where
// rounding half up would give 2.13. Trailing zeros are dropped, so 3.0 reads "Lv.3" and 2.5 reads
// "Lv.2.5".
TEST_F(UISLGBattleLogKillTest, TheAverageLevelRoundsToTwoDecimalsHalfToEven) {
    EXPECT_EQ(UISLGBattleLogUnitTypeItem::LevelText(3.566f), "Lv.3.57");
    EXPECT_EQ(UISLGBattleLogUnitTypeItem::LevelText(3.0f), "Lv.3");
    EXPECT_EQ(UISLGBattleLogUnitTypeItem::LevelText(2.125f), "Lv.2.12");
    EXPECT_EQ(UISLGBattleLogUnitTypeItem::LevelText(2.5f), "Lv.2.5");
}

}  // namespace
}  // namespace wendle::test
