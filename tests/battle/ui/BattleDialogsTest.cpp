// The battle screens: registered by name, each reached through its instance while open, the result screens keeping
// the result they were opened with, and the routines that open the deploy screens ending only once they exist.
#include <memory>

#include <gtest/gtest.h>

#include "battle/ui/BattleDialogs.h"
#include "battle/ui/deploy/UIBattleDeploy.h"
#include "battle/ui/deploy/UIHeroBattleGround.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "battle/ui/hud/UIBattleDefense.h"
#include "battle/ui/hud/UIBattleReplay.h"
#include "battle/ui/results/UIBattleEndResult.h"
#include "battle/ui/results/UIDefenseEnd.h"
#include "battle/ui/results/UIHeroArenaResult.h"
#include "battle/ui/results/UIReplayEnd.h"
#include "battle/world/BattleWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

class BattleDialogsTest : public FrameworkTest {
protected:
    // Opening by name depends on this registration, so it is done before any test body runs.
    BattleDialogsTest() { RegisterBattleDialogs(); }
    // Runs for the tests that never created a world as well.
    ~BattleDialogsTest() override { BattleWorld::Destroy(); }

    /// A replay whose record placed a unit: the replay end screen closes at once without one.
    static void ReplayWithAPlacement() {
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = EBattleGroupType::Playback;
        info->playbackInput = std::make_shared<PlaybackInput>();
        info->playbackInput->placeUnitCounts.InsertOrAssign(301, 1);
        BattleWorld::Create(info);
    }
};

TEST_F(BattleDialogsTest, EachDialogIsFoundByItsNameAndItsInstanceIsTheOpenOne) {
    // Needed for the replay end screen in the list below, which would not stay open without a
    // placed unit.
    ReplayWithAPlacement();
    OpensAndGoes<UIBattleControl>("UIBattleControl", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIBattleReplay>("UIBattleReplay", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIBattleDefense>("UIBattleDefense", CUILayer::MAIN_WINDOW);
    // The only screen in this list that opens on the MAIN_FACE layer.
    OpensAndGoes<UIBattleEndResult>("UIBattleEndResult", CUILayer::MAIN_FACE);
    OpensAndGoes<UIHeroArenaResult>("UIHeroArenaResult", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIReplayEnd>("UIReplayEnd", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIDefenseEnd>("UIDefenseEnd", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIHeroBattleGround>("UIHeroBattleGround", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIBattleDeploy>("UIBattleDeploy", CUILayer::MAIN_WINDOW);
}

TEST_F(BattleDialogsTest, EachResultScreenKeepsTheResultItWasOpenedWith) {
    ReplayWithAPlacement();
    // The screen type appears only in the lambda's body, so it cannot be deduced from the
    // argument. That is why the calls below spell out the call operator with its template
    // argument.
    const auto check = [this]<class T>(const char* name) {
        SCOPED_TRACE(name);
        auto result = std::make_shared<CJsonBattleResult>();
        T* ui = OpenByName<T>(name, result);
        // A failed ASSERT returns from the lambda only, so the remaining screens are still
        // checked; the trace above says which one failed.
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->uicontext, nullptr);
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
        // must match exactly: the context has to hold this very shared pointer type.
        const auto* held = std::any_cast<std::shared_ptr<CJsonBattleResult>>(&ui->uicontext->customContex);
        ASSERT_NE(held, nullptr);
        // Compares addresses: the screen must hold the same result object, not an equal copy.
        EXPECT_EQ(held->get(), result.get());
        // Closes the screen before the next one is opened.
        ui->Dispose();
    };
    check.template operator()<UIBattleEndResult>("UIBattleEndResult");
    check.template operator()<UIHeroArenaResult>("UIHeroArenaResult");
    check.template operator()<UIReplayEnd>("UIReplayEnd");
    check.template operator()<UIDefenseEnd>("UIDefenseEnd");
}

TEST_F(BattleDialogsTest, TheBattleControlScreenIsNoMainFace) {
    UIBattleControl* control = OpenByName<UIBattleControl>("UIBattleControl");
    ASSERT_NE(control, nullptr);
    // It opens on the main window layer all the same; the flag is a separate matter from the
    // layer.
    EXPECT_FALSE(control->IsMainFace);
}

TEST_F(BattleDialogsTest, TheHeroArenaRoutineEndsOnceTheScreenExistsWithItsKind) {
    // Shared, so the flag stays valid for the routine even if a failed assertion ends the test
    // before the routine does.
    auto ended = std::make_shared<bool>(false);
    RunRoutine(UIHeroBattleGround::OpenUI(EHeroBattleGroundType::ReadyBattle), ended);
    // Stops as soon as the routine has ended and gives up after 20 rounds. The assertion that
    // follows tells the two apart.
    h.RunUntil([&] { return *ended; }, 20);
    ASSERT_TRUE(*ended);
    UIHeroBattleGround* ui = UIHeroBattleGround::Instance();
    ASSERT_NE(ui, nullptr);
    // The kind is stored as the enum itself; had it been put in as an int, this cast would give
    // null.
    const auto* type = std::any_cast<EHeroBattleGroundType>(&ui->uicontext->customContex);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(*type, EHeroBattleGroundType::ReadyBattle);
    auto* link = ui->GameObject().GetComponent<UILink>();
    ASSERT_NE(link, nullptr);
    ASSERT_NE(link->Get("goBtnClose"), nullptr);
    // Both sides are read from the open screen, so the check holds wherever the layout puts the
    // button.
    EXPECT_EQ(ui->GetCloseButtonPos(), link->Get("goBtnClose")->transform().position()) << "the close button's";
}

TEST_F(BattleDialogsTest, TheDeployRoutineEndsOnceTheDialogExistsWithThePlayer) {
    auto player = std::make_shared<CJsonPlayer>();
    auto ended = std::make_shared<bool>(false);
    RunRoutine(UIBattleDeploy::ShowBattleDeploy(player), ended);
    h.RunUntil([&] { return *ended; }, 20);
    ASSERT_TRUE(*ended);
    ASSERT_NE(UIBattleDeploy::Instance(), nullptr);
    // The instance is available as soon as the routine ends, with no further step: ending and
    // existing are checked at the same moment.
    const auto* held =
        std::any_cast<std::shared_ptr<CJsonPlayer>>(&UIBattleDeploy::Instance()->uicontext->customContex);
    ASSERT_NE(held, nullptr);
    // The dialog must share the caller's player record rather than work on a copy.
    EXPECT_EQ(held->get(), player.get());
}

TEST_F(BattleDialogsTest, WithoutADialogManagerTheHeroArenaRoutineEndsAtOnce) {
    Global::ui_mgr() = nullptr;
    // Confirms that clearing the global really leaves no current manager; otherwise the test would
    // run the ordinary opening.
    ASSERT_EQ(CUIManager::Current(), nullptr);
    auto ended = std::make_shared<bool>(false);
    RunRoutine(UIHeroBattleGround::OpenUI(EHeroBattleGroundType::Deploy), ended);
    // Only 3 rounds instead of 20: a routine that kept waiting for a screen would still be running
    // when they are used up.
    h.RunUntil([&] { return *ended; }, 3);
    EXPECT_TRUE(*ended) << "nothing can open, so nothing is awaited";
}

}  // namespace
}  // namespace wendle::test
