// The replay end screen: the attacker's entries from the recorded placements, the defender's ground units and
// stationed heroes, the losses, the sort, the honour texts, the two buttons, and no screen for a replay in which
// nothing was placed.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/ui/results/ReplayUnitItem.h"
#include "battle/ui/results/ResultsFixture.h"
#include "battle/ui/results/UIReplayEnd.h"
#include "battle/world/BattleWorld.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "net/records/BattleLogRecords.gen.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/shared/UICommonBreakLv.h"

namespace wendle::test {
namespace {

using Mode = EBattleGroupType;
using Result = CJsonBattleResult;
using Op = CEvent::BattleEvt::CommonOperationEvent;

// Drives the replay end screen from a playback world whose record holds the placed counts by
// config id. Replay() must run before Show(), because the screen takes the attacker's entries from
// that world and does not stay open without one. The players' units and heroes come from the
// results fixture and supply levels, the defender's entries and the owners of the lost ids. The
// tests read the entry lists for order and type, and the cells for the texts shown.
class UIReplayEndTest : public ResultsTest {
protected:
    // The world is reached through a global instance, so it is destroyed here to keep one test's
    // placements out of the next.
    ~UIReplayEndTest() override { BattleWorld::Destroy(); }

    /// A replay world whose record placed `counts` (config id, number), between the fixture's two records.
    void Replay(std::vector<std::pair<int32_t, int32_t>> counts) {
        Prepare(Mode::Playback);
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = Mode::Playback;
        info->subMode = Mode::BattleGroupHonor;
        info->playbackInput = std::make_shared<PlaybackInput>();
        // The record is keyed by config id, so a repeated id would keep its last number and not
        // add up.
        for (const auto& [id, n] : counts) {
            info->playbackInput->placeUnitCounts.InsertOrAssign(id, n);
        }
        BattleWorld::Create(info);
        // A failure here leaves this helper alone; ASSERT does not end the calling test.
        ASSERT_NE(BattleWorld::Instance(), nullptr);
    }
    // A null result is allowed: the screen then opens without being filled, which the badge test
    // uses.
    UIReplayEnd* Show(std::shared_ptr<Result> result) {
        return OpenByName<UIReplayEnd>("UIReplayEnd", std::move(result));
    }
    static std::vector<int32_t> Ids(const std::vector<UnitPlaceData>& entries) {
        std::vector<int32_t> out;
        for (const UnitPlaceData& e : entries) {
            out.push_back(e.cfgId);
        }
        return out;
    }
    /// The texts of the cells under `parent`: level or count, then losses.
    static std::vector<std::string> Cells(const UIReplayEnd& ui, const eng::SceneObject* parent) {
        std::vector<std::string> out;
        // The screen keeps the attacker's and the defender's cells in one list, so the parent
        // transform tells the sides apart. A cell for 12 placed and 5 lost reads "X.12 X5".
        for (const ReplayUnitItem* cell : ui.Cells()) {
            if (cell->GameObject().transform().parent() == &parent->transform()) {
                out.push_back(TextOf(cell->txtLv.get()) + " " + TextOf(cell->txtDead.get()));
            }
        }
        return out;
    }
};

TEST_F(UIReplayEndTest, TheAttackersPlacementsListHeroesAirAndGroundUnitsInTheirOrders) {
    AddHero(*attacker, 11, 6005, 230);
    AddHero(*attacker, 12, 6001, 7);
    // The record names 6001 before 6005 and 301 before 305, while the expected list has both pairs
    // the other way round, so copying the record's order would fail.
    Replay({{6001, 1}, {6005, 1}, {310, 4}, {320, 2}, {301, 3}, {305, 12}, {999, 5}});
    UIReplayEnd* ui = Show(std::make_shared<Result>());
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->IsSetResult());
    EXPECT_EQ(Ids(ui->AttackEntries()), (std::vector<int32_t>{6005, 6001, 310, 320, 305, 301})) << "999: no row";
    const std::vector<UnitPlaceData> entries = ui->AttackEntries();
    EXPECT_EQ(entries[0].type, UnitPlaceData::PlaceType::Hero);
    // The attacker's entry carries 1 and not the fixture's hero id 11, unlike a defender's entry,
    // which carries the real instance id.
    EXPECT_EQ(entries[0].heroInstanceId, 1);
    EXPECT_EQ(entries[2].type, UnitPlaceData::PlaceType::UnitAir);
    // An aircraft entry has the population 0, while the ground unit 305 below has 4.
    EXPECT_EQ(entries[2].population, 0);
    EXPECT_EQ(entries[4].type, UnitPlaceData::PlaceType::UnitLand);
    EXPECT_EQ(entries[4].population, 4);
    // Level 230 is written as "Lv.200"; the part above 200 is left to the badge. Heroes show a
    // level and units a count, and no losses were recorded, so each cell ends in X0.
    EXPECT_EQ(Cells(*ui, ui->_goContentAtk),
              (std::vector<std::string>{"Lv.200 X0", "Lv.7 X0", "X.4 X0", "X.2 X0", "X.12 X0", "X.3 X0"}));
    const std::vector<ReplayUnitItem*> cells = ui->Cells();
    // Guards the indexing below. The list may also hold the defender's cells, hence at least six
    // and not exactly six.
    ASSERT_GE(cells.size(), 6u);
    ASSERT_NE(cells[0]->_imgBreak.get(), nullptr);
    EXPECT_TRUE(Shown(cells[0]->_imgBreak.get())) << "level 230 shows the badge";
    EXPECT_FALSE(Shown(cells[1]->_imgBreak.get()));
    EXPECT_FALSE(Shown(cells[2]->_imgBreak.get()));
}

TEST_F(UIReplayEndTest, TheBadgeOfAHeroAbove200ShowsTheLevelsBeyond) {
    AddHero(*attacker, 11, 6005, 230);
    Replay({{6005, 1}});
    UIReplayEnd* ui = Show(nullptr);  // no result: nothing is filled yet
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->IsSetResult());
    // The label is added to the template's badge before Init makes the first cell, so that the
    // cell built from the template has it too.
    eng::SceneObject::Create("txtBreakLv", &ui->_goUnitItem->_imgBreak->GameObject())->AddComponent<eng::Text>();
    // Putting the result into the open screen's context and calling Init again fills the screen
    // without reopening it.
    ui->uicontext->customContex = std::make_shared<Result>();
    ui->Init();
    ASSERT_EQ(ui->Cells().size(), 1u);
    const ReplayUnitItem* cell = ui->Cells()[0];
    EXPECT_EQ(TextOf(cell->txtLv.get()), "Lv.200");
    // 230 - 200 = 30, the levels beyond the cap.
    EXPECT_EQ(TextOf(cell->_imgBreak->GameObject().FindChild("txtBreakLv")), "30");
}

TEST_F(UIReplayEndTest, LossesCountAgainstTheirEntriesAndTheDefenderListsGroundUnitsAndStationedHeroesOnly) {
    for (int64_t id = 1; id <= 12; ++id) {
        AddUnit(*attacker, id, 305);
    }
    AddHero(*attacker, 40, 6001, 3);
    for (int64_t id = 21; id <= 23; ++id) {
        AddUnit(*defender, id, 301);
    }
    AddUnit(*defender, 24, 310);
    AddUnit(*defender, 25, 320);
    // The last argument makes the difference: 77 stations the hero and lists him, while 0 below
    // keeps hero 32 out of the defence.
    AddHero(*defender, 31, 6005, 9, 77);  // stationed
    AddHero(*defender, 32, 6001, 9, 0);   // not stationed
    Replay({{305, 12}, {6001, 1}});
    auto result = std::make_shared<Result>();
    // Five of the twelve units of kind 305 are lost, which gives "X.12 X5". The id 404 belongs to
    // no unit and must change no count.
    result->attackerDeadUnits = {1, 2, 3, 4, 5, 404};
    result->attackerDeadHeroes = {40};
    // Unit 21 is a ground unit and counts against 301. Units 24 and 25 are aircraft, which have no
    // entry on the defender's side, so their losses show nowhere.
    result->defenserDeadUnits = {21, 24, 25};
    // Hero 32 is lost as well but has no entry, so only hero 31 shows a loss.
    result->defenserDeadHeroes = {31, 32};
    UIReplayEnd* ui = Show(result);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Cells(*ui, ui->_goContentAtk), (std::vector<std::string>{"Lv.3 X1", "X.12 X5"}));
    EXPECT_EQ(Ids(ui->DefenceEntries()), (std::vector<int32_t>{6005, 301})) << "no aircraft, no idle hero";
    EXPECT_EQ(Cells(*ui, ui->_goContentDef), (std::vector<std::string>{"Lv.9 X1", "X.3 X1"}));
    EXPECT_EQ(ui->DefenceEntries()[0].heroInstanceId, 31);
}

TEST_F(UIReplayEndTest, TheWinnerShowsTheHonourAndTheLoserItsNegation) {
    struct Case {
        int32_t honor;
        int64_t winner;
        std::string atk;
        std::string def;
    };
    // With 25 and the enemy as winner, the attacker reads "-25" and the defender "25". Zero must
    // not become "-0". The lowest value stays as it is for the winner, while its negation for the
    // loser stops at 2147483647.
    for (const Case& c : {Case{25, kSelf, "25", "-25"}, Case{25, kEnemy, "-25", "25"}, Case{0, kSelf, "0", "0"},
                          Case{0, kEnemy, "0", "0"}, Case{INT32_MIN, kSelf, "-2147483648", "2147483647"}}) {
        SCOPED_TRACE(::testing::Message() << c.honor << " won by " << c.winner);
        Replay({{301, 1}});
        auto result = std::make_shared<Result>();
        result->honor = c.honor;
        result->winner = c.winner;
        UIReplayEnd* ui = Show(result);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(TextOf(ui->_txtResHorAtk), c.atk);
        EXPECT_EQ(TextOf(ui->_txtResHorDef), c.def);
        // Screen and world are both taken down, so the next case builds them anew from its own
        // record.
        ui->Dispose();
        BattleWorld::Destroy();
    }
}

TEST_F(UIReplayEndTest, ShowingAgainRecyclesTheCellsIntoThePool) {
    Replay({{301, 1}, {305, 2}});
    UIReplayEnd* ui = Show(std::make_shared<Result>());
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->Cells().size(), 2u);
    // The pointer is kept to recognise the cell by identity after the refill.
    const ReplayUnitItem* first = ui->Cells()[0];
    ui->Init();
    ASSERT_EQ(ui->Cells().size(), 2u) << "the first showing's cells went back to the pool";
    // Either place is accepted, because the test does not fix the order in which the pool hands
    // cells out.
    EXPECT_TRUE(ui->Cells()[0] == first || ui->Cells()[1] == first) << "and came out again";
}

TEST_F(UIReplayEndTest, BackFiresTheExitThenTheLeaveAndReplayFiresTheReplay) {
    Replay({{301, 1}});
    UIReplayEnd* ui = Show(std::make_shared<Result>());
    ASSERT_NE(ui, nullptr);
    EventTap<Op, CEvent::ExitBattleFromSelf> tap;
    eng::test::UiDriver driver(h);
    ASSERT_TRUE(driver.Click("btnBack"));
    // The order counts: the common operation is fired first and the exit event second.
    EXPECT_EQ(tap.Names(), (Names{"CommonOperationEvent", "ExitBattleFromSelf"}));
    ASSERT_EQ(tap.Of<Op>().size(), 1u);
    EXPECT_EQ(tap.Of<Op>()[0].type, Op::eType::ExitToCity);
    // Cleared so that the size check after the second click counts the replay button's events
    // alone.
    tap.Clear();
    ASSERT_TRUE(driver.Click("btnReplay"));
    ASSERT_EQ(tap.Of<Op>().size(), 1u);
    EXPECT_EQ(tap.Size(), 1u);
    const Op replay = tap.Of<Op>()[0];
    EXPECT_EQ(replay.type, Op::eType::Replayback);
    // The other fields must keep plain values, so that a listener reads nothing more than the
    // type.
    EXPECT_EQ(replay.intValue, 0);
    EXPECT_FALSE(replay.boolValue);
    EXPECT_EQ(replay.vectorValue, eng::Vector2(0, 0));
}

TEST_F(UIReplayEndTest, AReplayWithoutPlacementsOrWithoutAWorldHasNoEndScreen) {
    Replay({});
    // Opened straight through the manager, since here the expected outcome is that no screen
    // remains.
    mgr->OpenUI("UIReplayEnd", std::make_shared<UIContex>(std::any(std::make_shared<Result>())), false);
    // The frames give the screen time to load and dispose of itself before its absence is checked.
    h.RunFrames(10);
    EXPECT_EQ(UIReplayEnd::Instance(), nullptr);
    EXPECT_EQ(mgr->Get("UIReplayEnd"), nullptr) << "disposed at once";
    // The second half repeats the opening with no world at all, where there is no record to read
    // placements from.
    BattleWorld::Destroy();
    mgr->OpenUI("UIReplayEnd", std::make_shared<UIContex>(std::any(std::make_shared<Result>())), false);
    h.RunFrames(10);
    EXPECT_EQ(UIReplayEnd::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
