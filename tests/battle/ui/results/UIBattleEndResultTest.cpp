// The battle result screen: its stars and backgrounds, its reward and loss cells, the defence and campaign forms,
// the two end events, the rebuild on a second showing and the way home; and the six forms of its cell.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/ui/results/BattleGetResItem.h"
#include "battle/ui/results/ResultsFixture.h"
#include "battle/ui/results/UIBattleEndResult.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/BattleLogRecords.gen.h"
#include "player/TriggerPlotMgr.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/shared/UICommonBreakLv.h"

namespace wendle::test {
namespace {

using Mode = EBattleGroupType;
using Result = CJsonBattleResult;

JCItemData Item(int32_t type, int32_t id, int64_t number) {
    JCItemData d;
    d.type = type;
    d.id = id;
    d.number = number;
    return d;
}

class UIBattleEndResultTest : public ResultsTest {
protected:
    // The grey shader is registered before a screen opens, because the grey material that Grey
    // compares against is made for it.
    UIBattleEndResultTest() { eng::UiAssets::Current()->RegisterShader(UIUtils::kGrayShader); }

    // Does not close a screen that is already open, so tests that show several results dispose the
    // screen between them. A null result is allowed and opens the screen without one.
    UIBattleEndResult* Show(std::shared_ptr<Result> result) {
        UIBattleEndResult* ui = OpenByName<UIBattleEndResult>("UIBattleEndResult", std::move(result));
        EXPECT_NE(ui, nullptr);
        return ui;
    }
    // An image counts as grey when it uses the shared grey material itself. A missing object or
    // image counts as not grey.
    static bool Grey(const eng::SceneObject* o) {
        const auto* img = o ? o->GetComponent<eng::Image>() : nullptr;
        return img && img->material() == UIUtils::UIGreyMat();
    }
    /// The count labels of the cells under `parent`, in order.
    static std::vector<std::string> Counts(const UIBattleEndResult& ui, const eng::SceneObject* parent) {
        std::vector<std::string> out;
        // Goes through the screen's flat cell list and keeps the cells below the given parent at
        // whatever depth. The order is that of the list, not of the children.
        for (const auto& cell : ui.ResItems()) {
            if (cell && Under(&cell->GameObject(), parent)) {
                out.push_back(TextOf(cell->resCount.get()));
            }
        }
        return out;
    }
    // Tests that need a loss start from this result and change the winner afterwards.
    static std::shared_ptr<Result> Won(int star = 0) {
        auto r = std::make_shared<Result>();
        r->winner = kSelf;
        r->star = static_cast<uint8_t>(star);
        return r;
    }
};

TEST_F(UIBattleEndResultTest, StarsLightInTheirCrossedOrderAndALossGreysTheBackgrounds) {
    Prepare(Mode::BattleGroupHonor);
    struct Case {
        int star;
        bool won;
        std::vector<bool> lit;  // "goStar2", "goStar1", "goStar3"
    };
    // One star lights goStar2, the second adds goStar1 and the third goStar3. A count of 9 lights
    // the three there are. The lost case with two stars shows that the outcome greys the
    // backgrounds and leaves the stars alone.
    for (const Case& c :
         {Case{0, true, {false, false, false}}, Case{1, true, {true, false, false}}, Case{2, true, {true, true, false}},
          Case{3, true, {true, true, true}}, Case{2, false, {true, true, false}}, Case{9, true, {true, true, true}}}) {
        SCOPED_TRACE(::testing::Message() << c.star << (c.won ? " won" : " lost"));
        auto result = Won(c.star);
        result->winner = c.won ? kSelf : kEnemy;
        result->destoryPercentage = 64;
        UIBattleEndResult* ui = Show(result);
        ASSERT_NE(ui, nullptr);
        // Checked with ASSERT, because the lines below index the first three entries.
        ASSERT_EQ(ui->_goStars.size(), 3u);
        EXPECT_EQ(ui->_goStars[0]->name(), "goStar2");
        EXPECT_EQ(ui->_goStars[1]->name(), "goStar1");
        EXPECT_EQ(ui->_goStars[2]->name(), "goStar3");
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(!Grey(ui->_goStars[i]), c.lit[i]) << ui->_goStars[i]->name();
        }
        EXPECT_EQ(Grey(ui->_goStarsBg1), !c.won);
        EXPECT_EQ(Grey(ui->_goStarsBg2), !c.won);
        EXPECT_EQ(TextOf(ui->_textBattlePercent), "64%");
        EXPECT_TRUE(Shown(ui->_textBattlePercent));
        // Closes this case's screen, so the next pass opens one of its own.
        ui->Dispose();
    }
}

TEST_F(UIBattleEndResultTest, RewardCellsComeInTheirOrderWithBonusHonourAndExperienceForms) {
    Prepare(Mode::BattleGroupHonor);
    struct Case {
        const char* name;
        bool won;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*fill)(Result&);
        std::vector<std::string> counts;
        std::vector<std::string> sprites;
    };
    // Honour changes its sign on a loss, so 30 becomes -30. Negating INT32_MIN would give
    // 2147483648, one more than an int32_t holds, so 2147483647 is expected. An empty sprite list
    // means that the sprites are not compared.
    const std::vector<Case> cases = {
        {"honour won", true, [](Result& r) { r.honor = 30; }, {"30"}, {"junqing"}},
        {"honour lost", false, [](Result& r) { r.honor = 30; }, {"-30"}, {"junqing"}},
        {"lowest honour lost saturates", false, [](Result& r) { r.honor = INT32_MIN; }, {"2147483647"}, {"junqing"}},
        {"experience", true, [](Result& r) { r.heroExp = 1200; }, {"1200"}, {"ccbpng_hero_exp"}},
        {"experience with bonus",
         true,
         [](Result& r) {
             // The bonus is not added to the base here: 1200 and 300 appear side by side, the
             // bonus as a coloured +300.
             r.heroExp = 1200;
             r.heroAddExp = 300;
         },
         {"1200<color=#00FF66>+300</color>"},
         {"ccbpng_hero_exp"}},
        {
            "resource with bonus",
            true,
            [](Result& r) {
                // Resources do add their bonus: 500 and the first entry of the same type, 100,
                // give 600. The entry of type 22 does not match, and the second one of type 21,
                // 900, is left out.
                r.resource = {Item(21, 0, 500)};
                r.resourceEx = {Item(22, 0, 7), Item(21, 0, 100), Item(21, 0, 900)};
            },
            {"<color=#00FF66>600</color>"},
            {},
        },
        {"resource alone", true, [](Result& r) { r.resource = {Item(21, 0, 500)}; }, {"500"}, {}},
        {"zero amounts",
         true,
         [](Result& r) {
             // Neither a resource nor a reward with number 0 gets a cell.
             r.resource = {Item(21, 0, 0)};
             r.rewards = {Item(1, 4106, 0)};
         },
         {},
         {}},
        {"all kinds in order",
         true,
         [](Result& r) {
             // The fields are filled in the reverse of the expected order, which is resource,
             // reward, honour, experience, coupon score. The numbers differ, so a swapped pair
             // would show.
             r.couponScore = 12;
             r.heroExp = 5;
             r.honor = 3;
             r.rewards = {Item(1, 4106, 2)};
             r.resource = {Item(22, 0, 40)};
         },
         {"40", "2", "3", "5", "12"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Won();
        result->winner = c.won ? kSelf : kEnemy;
        c.fill(*result);
        UIBattleEndResult* ui = Show(result);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(Counts(*ui, ui->_goResGroup), c.counts);
        // Bounded by both lists, so a missing cell is reported by the comparison of the counts
        // above and not by an index past the end.
        for (size_t i = 0; i < c.sprites.size() && i < ui->ResItems().size(); ++i) {
            EXPECT_EQ(SpriteOf(ui->ResItems()[i]->imageIcon.get()), c.sprites[i]);
        }
        ui->Dispose();
    }
}

TEST_F(UIBattleEndResultTest, LossesCountUnitsPerTypeInFirstSeenOrderAndEachHeroOnce) {
    for (int64_t id = 1; id <= 7; ++id) {
        AddUnit(*attacker, id, id % 2 == 0 && id <= 4 ? 305 : 301);  // 301: 1, 3, 5, 6, 7; 305: 2, 4
    }
    AddHero(*attacker, 11, 6001, 250);
    AddHero(*attacker, 12, 6005, 200);
    AddUnit(*defender, 21, 305);
    AddHero(*defender, 31, 7777, 3);  // no config row: the type names the sprite
    Prepare(Mode::BattleGroupHonor);
    auto result = Won(1);
    // Unit 99 is in no record and adds nothing: units 1, 3, 5, 6 and 7 make five of type 301,
    // units 2 and 4 make two of type 305.
    result->attackerDeadUnits = {1, 2, 3, 4, 5, 6, 7, 99};
    // Hero 11 is listed twice and gets one cell; hero 98 is unknown and gets none.
    result->attackerDeadHeroes = {11, 12, 11, 98};
    result->defenserDeadUnits = {21};
    result->defenserDeadHeroes = {31};
    UIBattleEndResult* ui = Show(result);
    ASSERT_NE(ui, nullptr);
    // Units come before heroes. The level label stops at 200, so the heroes at level 250 and level
    // 200 both read Lv200, and the badge tells them apart.
    EXPECT_EQ(Counts(*ui, ui->_goSelfCostSoldierScroll), (std::vector<std::string>{"5", "2", "Lv200", "Lv200"}));
    EXPECT_EQ(Counts(*ui, ui->_goEnemyCostSoldierScroll), (std::vector<std::string>{"1", "Lv3"}));
    // The list holds the attacker's four cells first and the defender's two after them, so index 5
    // is the hero of type 7777.
    const auto& cells = ui->ResItems();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0]->GameObject().transform().parent(), &ui->_goSelfCostSoldierScroll->GetChild(0)->transform())
        << "under the scroll view's first child";
    EXPECT_EQ(SpriteOf(cells[0]->imageIcon.get()), "3010");
    EXPECT_EQ(SpriteOf(cells[1]->imageIcon.get()), "3050");
    EXPECT_EQ(SpriteOf(cells[2]->imageIcon.get()), "6101");
    EXPECT_EQ(SpriteOf(cells[5]->imageIcon.get()), "7777");
    EXPECT_FALSE(Shown(cells[0]->_imgBreak.get())) << "units have no badge";
    ASSERT_NE(cells[2]->_imgBreak.get(), nullptr);
    EXPECT_TRUE(Shown(cells[2]->_imgBreak.get())) << "level 250 shows the levels beyond 200";
    EXPECT_FALSE(Shown(cells[3]->_imgBreak.get())) << "level 200 has no badge";
}

TEST_F(UIBattleEndResultTest, LossListsLongerThanTheColumnScrollsGetTheirFirstCellsAndOneLineEach) {
    // 150 dead unit kinds and 150 dead heroes in the server's record of the attacker.
    auto result = Won(1);
    // Unit types run from 1001 to 1150, so each unit is a kind of its own. The hero ids are moved
    // up by 10000 and stay clear of the unit ids.
    for (int64_t id = 1; id <= 150; ++id) {
        AddUnit(*attacker, id, 1000 + static_cast<int32_t>(id));
        AddHero(*attacker, 10'000 + id, 6001, 10);
        result->attackerDeadUnits.push_back(id);
        result->attackerDeadHeroes.push_back(10'000 + id);
    }
    Prepare(Mode::BattleGroupHonor);
    // Has to exist before the screen opens, because the cells are built and the lists are cut
    // during the opening.
    eng::test::LogCapture logs;
    UIBattleEndResult* ui = Show(result);
    ASSERT_NE(ui, nullptr);
    const std::vector<std::string> counts = Counts(*ui, ui->_goSelfCostSoldierScroll);
    ASSERT_EQ(counts.size(), 200u) << "a hundred unit kinds and a hundred heroes";
    // Index 99 is the last unit cell and index 100 the first hero cell, so the limit of 100
    // applies to units and heroes separately.
    EXPECT_EQ(counts[99], "1");
    EXPECT_EQ(counts[100], "Lv10");
    // Unit 100 has type 1100, for which there is no config row, so the sprite is named after the
    // type.
    EXPECT_EQ(SpriteOf(ui->ResItems()[99]->imageIcon.get()), "1100") << "the hundredth kind";
    std::vector<std::string> lines;
    for (const auto& [type, text] : logs.Messages()) {
        // The search from position 0 accepts the prefix at the very start of the text, which keeps
        // warnings from other sources out of the comparison.
        if (type == eng::LogType::Warning && text.rfind("UIBattleEndResult:", 0) == 0) {
            lines.push_back(text);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "UIBattleEndResult: the server listed 150 unit kinds; the screen shows 100, 50 dropped",
                         "UIBattleEndResult: the server listed 150 heroes; the screen shows 100, 50 dropped"}));
}

TEST_F(UIBattleEndResultTest, TheBadgeOfAHeroAbove200ShowsTheLevelsBeyond) {
    AddHero(*attacker, 11, 6001, 250);
    Prepare(Mode::BattleGroupHonor);
    // Opens the screen without a result, so no cells are built yet and the template can still be
    // changed.
    UIBattleEndResult* ui = Show(nullptr);
    ASSERT_NE(ui, nullptr);
    // The synthesised badge has no label of its own: the template gets the one an authored cell carries.
    eng::SceneObject* badge = &ui->_goSoldierItem->_imgBreak->GameObject();
    eng::SceneObject* label = eng::SceneObject::Create("txtBreakLv", badge);
    label->AddComponent<eng::Text>();
    auto result = Won();
    result->attackerDeadHeroes = {11};
    // Puts the result where the open screen looks for it and runs the enabling step by hand. The
    // cells are then copied from the changed template, which a second opening would not guarantee.
    ui->uicontext->customContex = result;
    ui->OnUIEnable();
    ASSERT_EQ(ui->ResItems().size(), 1u);
    const BattleGetResItem* cell = ui->ResItems()[0].get();
    EXPECT_EQ(TextOf(cell->resCount.get()), "Lv200");
    // 250 minus 200 leaves 50 for the badge, while the count label stays at Lv200.
    EXPECT_EQ(TextOf(cell->_imgBreak->GameObject().FindChild("txtBreakLv")), "50");
}

TEST_F(UIBattleEndResultTest, InADefenceModeTheAttackersLossesGoToTheOtherColumnAndThePercentageHides) {
    AddUnit(*attacker, 1, 301);
    AddUnit(*defender, 2, 305);
    // In this mode the logged-in player's losses are expected from the defender's list, so the two
    // columns trade places compared with an honour battle.
    Prepare(Mode::CampaignDefense, 7);
    auto result = Won();
    result->attackerDeadUnits = {1};
    // The same unit id listed twice counts as two. Unlike heroes, units are counted per entry in
    // the list.
    result->defenserDeadUnits = {2, 2};
    UIBattleEndResult* ui = Show(result);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Counts(*ui, ui->_goEnemyCostSoldierScroll), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Counts(*ui, ui->_goSelfCostSoldierScroll), (std::vector<std::string>{"2"}));
    EXPECT_FALSE(Shown(ui->_textBattlePercent));
}

TEST_F(UIBattleEndResultTest, CampaignRowsUpTo999ShowTheScoreLineWithTheBossSwappingItsArguments) {
    struct Case {
        Mode mode;
        int64_t battleId;
        bool shown;
        std::string text;
        bool share;
    };
    // The line needs both a campaign mode and a row up to 999: row 7 shows it, row 1000 is past
    // the limit, 55 has no row, and the honour mode hides it even for row 7. The share button
    // appears for AlliancePK alone among these.
    for (const Case& c :
         {Case{Mode::CampaignPVE, 7, true, "[campaign_text_204]", false},
          Case{Mode::CampaignPVE, 1000, false, "", false}, Case{Mode::CampaignPVE, 55, false, "", false},
          Case{Mode::BattleGroupHonor, 7, false, "", false}, Case{Mode::AlliancePK, 7, false, "", true}}) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " row " << c.battleId);
        Prepare(c.mode, c.battleId);
        UIBattleEndResult* ui = Show(Won());
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(Shown(ui->_txtCampaignScoreDisplay), c.shown);
        EXPECT_EQ(Shown(ui->_btnShare), c.share);
        ui->Dispose();
    }
    // Replaces the echoed key with a real pattern, so the order in which the two arguments are
    // filled in becomes visible.
    texts.texts["campaign_text_204"] = "{0} of {1}";
    // With the arguments first and second, the multi defence reads "first of second" and the boss
    // battle "second of first".
    for (Mode mode : {Mode::CampaignDefenseMulti, Mode::CampaignBoss}) {
        Prepare(mode, 7);
        auto result = Won();
        result->args = {"first", "second"};
        UIBattleEndResult* ui = Show(result);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(TextOf(ui->_txtCampaignScoreDisplay),
                  mode == Mode::CampaignBoss ? "second of first" : "first of second");
        ui->Dispose();
    }
}

TEST_F(UIBattleEndResultTest, ShowingFiresThePlotTriggerThenTheBattleEndAndInterruptsTheFightTutorial) {
    Prepare(Mode::BattleGroupHonor);
    GuideMgr::Instance()->SetIsGuideFight(true);
    // Starts listening after the battle is prepared, so the recorded events come from showing the
    // screen.
    EventTap<CEvent::TriggerPlotEvent, CEvent::BattleEndEvent, CEvent::GuideInterrupt> tap;
    UIBattleEndResult* ui = Show(Won(2));
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(tap.Names(), (Names{"TriggerPlotEvent", "BattleEndEvent", "GuideInterrupt"}));
    const auto plots = tap.Of<CEvent::TriggerPlotEvent>();
    ASSERT_EQ(plots.size(), 1u);
    EXPECT_EQ(plots[0].plotType, ETriggerPlotType::Battle);
    ASSERT_NE(plots[0].triggerValue, nullptr);
    EXPECT_EQ(*plots[0].triggerValue, (std::vector<int32_t>{1, 0, 2, 1})) << "no battle world: no defender id";
    const auto ends = tap.Of<CEvent::BattleEndEvent>();
    ASSERT_EQ(ends.size(), 1u);
    // The second value follows the outcome: 1 for this win, 0 for the loss shown further down.
    EXPECT_EQ(*ends[0].triggerValue, (std::vector<int32_t>{1, 1}));
    ui->Dispose();

    // Without clearing, the events of the first showing would still be counted and index 0 would
    // be the old one.
    tap.Clear();
    auto lost = Won();
    lost->winner = kEnemy;
    Show(lost)->Dispose();
    ASSERT_EQ(tap.Of<CEvent::BattleEndEvent>().size(), 1u);
    EXPECT_EQ(*tap.Of<CEvent::BattleEndEvent>()[0].triggerValue, (std::vector<int32_t>{1, 0}));

    tap.Clear();
    Show(nullptr);
    EXPECT_EQ(tap.Names(), (Names{"GuideInterrupt"})) << "without a result only the tutorial is interrupted";
}

TEST_F(UIBattleEndResultTest, ASecondShowingDestroysTheFirstCellsAndNoResultLeavesTheScreenAsItWas) {
    Prepare(Mode::BattleGroupHonor);
    auto first = Won();
    // Honour and hero experience give one cell each, so the first showing has two.
    first->honor = 5;
    first->heroExp = 6;
    UIBattleEndResult* ui = Show(first);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->ResItems().size(), 2u);
    // A Ref turns false once its object is destroyed, so it can still be tested after the cell is
    // gone, where a plain pointer could not.
    const eng::Ref<BattleGetResItem> old = ui->ResItems()[0];
    const size_t children = ui->_goResGroup->ChildCount();

    auto second = Won();
    second->couponScore = 9;
    ui->uicontext->customContex = second;
    ui->OnUIEnable();
    EXPECT_FALSE(old) << "destroyed at once";
    // Two cells go and one comes, so the group has one child less. Old cells that were still
    // waiting for their destruction would raise the count instead.
    EXPECT_EQ(ui->_goResGroup->ChildCount(), children - 1);
    EXPECT_EQ(Counts(*ui, ui->_goResGroup), (std::vector<std::string>{"9"}));

    // An empty any stands for a missing result. The screen then keeps its cells instead of
    // clearing them.
    ui->uicontext->customContex = std::any();
    ui->OnUIEnable();
    EXPECT_EQ(Counts(*ui, ui->_goResGroup), (std::vector<std::string>{"9"})) << "kept as it was";

    const eng::Ref<BattleGetResItem> last = ui->ResItems()[0];
    ui->Dispose();
    // Runs two frames before looking at the cell, so that a destruction put off to the end of a
    // frame has taken place.
    h.RunFrames(2);
    EXPECT_FALSE(last) << "destruction takes the cells along";
}

TEST_F(UIBattleEndResultTest, HomeClosesTheCloudsAndLeavesTheBattleAfter035Seconds) {
    Prepare(Mode::BattleGroupHonor);
    UIBattleEndResult* ui = Show(Won());
    ASSERT_NE(ui, nullptr);
    eng::test::LogCapture logs;
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(driver.Click("btnGoHome"));
    // Looks for the session's refusal in the log, the visible sign that the screen asked to leave.
    const auto leftAt = [&] {
        for (const auto& [type, text] : logs.Messages()) {
            if (text.find("leaving refused") != std::string::npos) {
                return true;  // the session asked to exit (and refused: the phase is not over here)
            }
        }
        return false;
    };
    // 0.25 seconds is short of the 0.35 after which the battle is left, so nothing is logged yet
    // and the screen is still open.
    h.RunFor(0.25);
    EXPECT_FALSE(leftAt());
    EXPECT_NE(UIBattleEndResult::Instance(), nullptr);
    // Runs on until the request is seen, with a bound, so a request that does not come fails the
    // check below instead of looping forever.
    h.RunUntil([&] { return leftAt(); }, 60);
    EXPECT_TRUE(leftAt());
    EXPECT_EQ(UIBattleEndResult::Instance(), nullptr) << "disposed right after";
}

// The cell's forms, on a copy of a synthesised cell.
TEST_F(UIBattleEndResultTest, TheCellWritesEachOfItsFormsAndSetsTheSpriteUnderItsRoot) {
    Prepare(Mode::BattleGroupHonor);
    // Without a result the screen has no cells of its own, but its templates are there to be
    // copied.
    UIBattleEndResult* ui = Show(nullptr);
    ASSERT_NE(ui, nullptr);
    BattleGetResItem* cell = eng::Instantiate(*ui->_goResItem, &ui->_goResGroup->transform());
    ASSERT_NE(cell, nullptr);
    // Reads the folder root that the last InitView gave the image helper, so each form can be
    // checked for its sprite and its root.
    const auto root = [&] {
        auto* helper = cell->imageIcon->GameObject().GetComponent<ImageRefHelper>();
        return helper ? helper->DefaultRoot() : std::string();
    };
    // The type of the last argument picks the overload, so the number is written as an explicit
    // int32_t.
    cell->InitView("a", "R/", int32_t{-4});
    EXPECT_EQ(TextOf(cell->resCount.get()), "-4");
    EXPECT_EQ(SpriteOf(cell->imageIcon.get()), "a");
    EXPECT_EQ(root(), "R/");
    // Text goes into the label unchanged, angle brackets included.
    cell->InitView("b", "S/", std::string("x<y>"));
    EXPECT_EQ(TextOf(cell->resCount.get()), "x<y>");
    // Five billion does not fit into 32 bits, so this shows that the wide form is not cut down.
    cell->InitView("c", "T/", int64_t{5000000000});
    EXPECT_EQ(TextOf(cell->resCount.get()), "5000000000");
    cell->InitView(Item(21, 0, 7));
    EXPECT_EQ(TextOf(cell->resCount.get()), "7");
    // The bonus list holds type 22 only and the item is of type 21, so nothing is added and the
    // number stays plain.
    cell->InitView(Item(21, 0, 7), {Item(22, 0, 1)});
    EXPECT_EQ(TextOf(cell->resCount.get()), "7");
    // With true the first number is a unit type and the second a count. Row 305 gives the sprite
    // 3050, and the root is the one for units.
    cell->InitView(305, 12, true);
    EXPECT_EQ(TextOf(cell->resCount.get()), "12");
    EXPECT_EQ(SpriteOf(cell->imageIcon.get()), "3050");
    EXPECT_EQ(root(), BattleGetResItem::kUnitIconRoot);
    // With false the same two numbers mean a hero type and a level: 17 is written as Lv17, and row
    // 6005 gives the sprite 6105 under the hero root.
    cell->InitView(6005, 17, false);
    EXPECT_EQ(TextOf(cell->resCount.get()), "Lv17");
    EXPECT_EQ(SpriteOf(cell->imageIcon.get()), "6105");
    EXPECT_EQ(root(), BattleGetResItem::kHeroIconRoot);
}

}  // namespace
}  // namespace wendle::test
