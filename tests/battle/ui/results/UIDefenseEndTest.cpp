// The defence end screen: all three stars by the outcome whatever the star count, the home button and title of each
// outcome, the five reward kinds with the honour's sign, the attacker's losses grouped by kind, and the recycled
// cells of a second showing.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/ui/results/BattleGetResItem.h"
#include "battle/ui/results/ResultsFixture.h"
#include "battle/ui/results/UIDefenseEnd.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "net/records/BattleLogRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/common/widgets/UIUtils.h"

namespace wendle::test {
namespace {

using Mode = EBattleGroupType;
using Result = CJsonBattleResult;

// Drives the defence end screen through a fixture that opens it by name the first time and refills
// the open instance after that, so later passes of a loop also test the refill. Each test prepares
// a defence battle, builds a result record, shows it and reads the widgets back by their link
// names. The reward and loss lists are read as the texts of the active cells, in child order. The
// results fixture supplies the two players, and a fake dialogs port holds back the cloud
// transition until the test finishes it.
class UIDefenseEndTest : public ResultsTest {
protected:
    // The gray shader is registered under the key UIUtils itself uses, before a test body can open
    // the screen, because the star checks compare materials with UIUtils::UIGreyMat().
    UIDefenseEndTest() { eng::UiAssets::Current()->RegisterShader(UIUtils::kGrayShader); }

    // May return null: EXPECT_NE records the failure but lets the function go on, since an ASSERT
    // cannot be used where a value is returned.
    UIDefenseEnd* Show(std::shared_ptr<Result> result) {
        if (UIDefenseEnd* open = UIDefenseEnd::Instance()) {
            open->InitWiew(*result);  // kept by the manager: a new showing refills it
            return open;
        }
        UIDefenseEnd* ui = OpenByName<UIDefenseEnd>("UIDefenseEnd", std::move(result));
        EXPECT_NE(ui, nullptr);
        return ui;
    }
    // Needs an open screen, as the instance is dereferenced directly. The result is null when the
    // screen's object carries no UILink.
    static eng::SceneObject* Widget(const char* name) {
        auto* link = UIDefenseEnd::Instance()->GameObject().GetComponent<UILink>();
        return link ? link->Get(name) : nullptr;
    }
    // Compares by identity with the shared grey material. A missing object or one without an Image
    // reads as not grey, so it is the loss case, which expects true, that also proves the image is
    // there.
    static bool Grey(const eng::SceneObject* o) {
        const auto* img = o ? o->GetComponent<eng::Image>() : nullptr;
        return img && img->material() == UIUtils::UIGreyMat();
    }
    /// The active cells under `parent`, in order.
    static std::vector<BattleGetResItem*> Cells(eng::SceneObject* parent) {
        std::vector<BattleGetResItem*> out;
        for (size_t i = 0; parent && i < parent->ChildCount(); ++i) {
            eng::SceneObject* o = parent->GetChild(i);
            // Inactive children and children without the cell component are passed over, so a list
            // counts what the player sees and not what is merely parented there.
            if (auto* cell = o && o->ActiveSelf() ? o->GetComponent<BattleGetResItem>() : nullptr) {
                out.push_back(cell);
            }
        }
        return out;
    }
    static std::vector<std::string> Counts(eng::SceneObject* parent) {
        std::vector<std::string> out;
        for (BattleGetResItem* cell : Cells(parent)) {
            out.push_back(TextOf(cell->resCount.get()));
        }
        return out;
    }
    // The loss cells sit under the scroll's first child, not under the scroll object itself.
    static eng::SceneObject* Losses() { return Widget("goEnemyCostSoilderScroll")->GetChild(0); }
    // The winner alone makes the outcome here; the star count is set independently so that the two
    // can contradict each other.
    static std::shared_ptr<Result> Outcome(bool won, int star = 0) {
        auto r = std::make_shared<Result>();
        r->winner = won ? kSelf : kEnemy;
        r->star = static_cast<uint8_t>(star);
        return r;
    }

    // Installed while the fixture is constructed, so the fake port is in place before the test
    // body opens the screen.
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

TEST_F(UIDefenseEndTest, TheOutcomeLightsOrGreysAllThreeStarsWhateverTheStarCount) {
    Prepare(Mode::BattleGroupPolishDefense);
    struct Case {
        bool won;
        int star;
    };
    // The pairs contradict each other on purpose: a win with 0 stars must light all three, and a
    // loss with 3 must grey all three. The last case also refills a screen that was lit, so the
    // grey has to be applied anew.
    for (const Case& c : {Case{true, 1}, Case{true, 0}, Case{false, 3}}) {
        SCOPED_TRACE(std::to_string(c.won) + " " + std::to_string(c.star));
        auto result = Outcome(c.won, c.star);
        result->destoryPercentage = 42;
        UIDefenseEnd* ui = Show(result);
        ASSERT_EQ(ui->Stars().size(), 3u);
        // The list order is not the order of the names: index 0 is goStar2 and index 1 is goStar1.
        EXPECT_EQ(ui->Stars()[0]->name(), "goStar2");
        EXPECT_EQ(ui->Stars()[1]->name(), "goStar1");
        for (const auto& star : ui->Stars()) {
            EXPECT_EQ(Grey(star.get()), !c.won) << star->name();
        }
        EXPECT_EQ(Grey(Widget("goStarsBG1")), !c.won);
        EXPECT_EQ(Grey(Widget("goStarsBG2")), !c.won);
        EXPECT_EQ(Shown(Widget("btnGoHome")), c.won);
        EXPECT_EQ(Shown(Widget("btnGoHomeDefault")), !c.won);
        EXPECT_EQ(TextOf(Widget("txtTitle")), texts.Text(c.won ? "battle_won_title" : "battle_lost_title"));
        EXPECT_EQ(TextOf(Widget("txtBreakPer")), "42%");
    }
}

TEST_F(UIDefenseEndTest, TheFiveRewardKindsComeInOrderWithTheHonourNegativeOnALoss) {
    Prepare(Mode::BattleGroupPolishDefense);
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        auto result = Outcome(won);
        JCItemData gold;
        gold.type = 1;
        gold.number = 300;
        JCItemData none = gold;
        none.number = 0;  // nothing taken: no cell
        // Two resources go in but one cell is expected from them, "300", because the second has
        // the number 0.
        result->resource = {gold, none};
        JCItemData medal;
        medal.type = 61;
        medal.number = 2;
        result->rewards = {medal};
        // The same 30 reads "30" on the win and "-30" on the loss; the record itself holds no
        // sign.
        result->honor = 30;
        // Experience and its bonus share one cell: 50 and 5 give "50" followed by a coloured "+5".
        result->heroExp = 50;
        result->heroAddExp = 5;
        result->couponScore = 7;
        if (UIDefenseEnd* open = UIDefenseEnd::Instance()) {
            open->Dispose();  // fresh cells, in the order they were taken
        }
        Show(result);
        EXPECT_EQ(Counts(Widget("goResGroup")),
                  (std::vector<std::string>{"300", "2", won ? "30" : "-30", "50<color=#00FF66>+5</color>", "7"}));
    }
}

TEST_F(UIDefenseEndTest, TheLowestHonourOfALossSaturatesInsteadOfOverflowing) {
    Prepare(Mode::BattleGroupPolishDefense);
    auto result = Outcome(false);
    // A loss negates the honour, and -(-2147483648) does not fit in 32 bits, so the cell must show
    // 2147483647. The other rewards stay at their defaults, which leaves this cell alone in the
    // group.
    result->honor = std::numeric_limits<int32_t>::min();
    Show(result);
    EXPECT_EQ(Counts(Widget("goResGroup")), (std::vector<std::string>{"2147483647"}));
}

TEST_F(UIDefenseEndTest, TheAttackersLossesAreGroupedByKindAndASecondShowingRecyclesTheCells) {
    // Units 1 to 4 are of kind 301 and 5 to 7 of kind 305, so the losses below must come out as 4
    // and 3.
    for (int64_t id = 1; id <= 4; ++id) {
        AddUnit(*attacker, id, 301);
    }
    for (int64_t id = 5; id <= 7; ++id) {
        AddUnit(*attacker, id, 305);
    }
    AddHero(*attacker, 41, 6001, 37);
    AddUnit(*defender, 90, 301);
    Prepare(Mode::BattleGroupPolishDefense);
    auto result = Outcome(false);
    // The two kinds alternate in the list, so grouping that merged only neighbouring ids would
    // give more than two unit cells.
    result->attackerDeadUnits = {1, 5, 2, 6, 3, 7, 4, 999};  // 999: not the attacker's
    // The hero is listed twice but must give a single cell, labelled with his level instead of a
    // count.
    result->attackerDeadHeroes = {41, 41};
    result->defenserDeadUnits = {90};  // the defender's own losses are not shown
    Show(result);
    // The cell pointers are kept so that the second showing can be compared by identity.
    const std::vector<BattleGetResItem*> first = Cells(Losses());
    EXPECT_EQ(Counts(Losses()), (std::vector<std::string>{"4", "3", "Lv37"}));
    // The same record is changed and shown again; the screen is still open, so this takes the
    // refill path.
    result->attackerDeadUnits = {5};
    result->attackerDeadHeroes = {};
    Show(result);
    EXPECT_EQ(Counts(Losses()), (std::vector<std::string>{"1"}));
    ASSERT_EQ(Cells(Losses()).size(), 1u);
    EXPECT_NE(std::find(first.begin(), first.end(), Cells(Losses())[0]), first.end()) << "a recycled cell";
}

TEST_F(UIDefenseEndTest, BothHomeButtonsLeaveThroughTheClouds) {
    Prepare(Mode::BattleGroupPolishDefense);
    eng::test::UiDriver ui(h);
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        // The fake port lives through both passes, so its calls are cleared to let each pass
        // expect exactly one transition.
        dialogs->calls.clear();
        Show(Outcome(won));
        eng::test::LogCapture log;
        ASSERT_TRUE(ui.Click(won ? "UIDefenseEnd/btnGoHome" : "UIDefenseEnd/btnGoHomeDefault"));
        ASSERT_EQ(dialogs->Of("clouds").size(), 1u);
        // The click alone must not leave. The log line may appear only after the transition's done
        // callback has run.
        EXPECT_FALSE(log.Contains("leaving refused"));
        dialogs->Of("clouds")[0].done();
        EXPECT_TRUE(log.Contains("leaving refused")) << "the battle session was asked to leave";
        EXPECT_NE(UIDefenseEnd::Instance(), nullptr) << "the screen does not close itself";
    }
}

}  // namespace
}  // namespace wendle::test
