// The dialogs of the states away from the own base: registered by name, each reached through its instance while
// open, and the routines that open them ending only once they exist.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "hall/AwayDialogs.h"
#include "hall/UIAllianceCityMain.h"
#include "hall/UIBattleControl.h"
#include "hall/UIBattleDefense.h"
#include "hall/UIBattleDeploy.h"
#include "hall/UIBattleEndResult.h"
#include "hall/UIBattleReplay.h"
#include "hall/UIDefenseEnd.h"
#include "hall/UIHeroArenaResult.h"
#include "hall/UIHeroBattleGround.h"
#include "hall/UILevelEditing.h"
#include "hall/UIReplayEnd.h"
#include "hall/UISlgMain.h"
#include "hall/UIVisitPlayer.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

class AwayDialogsTest : public FrameworkTest {
protected:
    AwayDialogsTest() { RegisterAwayDialogs(); }

    /// Opens the dialog registered as `name` by that name, as the states do, with `payload` as its context's
    /// payload; steps frames until `T::Instance` is set (at most 10).
    template <class T>
    T* OpenByName(const char* name, std::any payload = {}) {
        mgr->OpenUI(name, std::make_shared<UIContex>(std::move(payload)), false);
        h.RunUntil([] { return T::Instance() != nullptr; }, 10);
        return T::Instance();
    }

    /// Opens T by its registered name: its instance is the open dialog, on `layer`, until it is disposed.
    template <class T>
    void OpensAndGoes(const char* name, const CUILayer& layer) {
        SCOPED_TRACE(name);
        ASSERT_NE(DialogRegistry::Find(name), nullptr);
        EXPECT_EQ(T::Instance(), nullptr);
        T* ui = OpenByName<T>(name);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(mgr->Get(name), ui);
        EXPECT_EQ(ui->GetLayer(), &layer);
        ui->Dispose();
        EXPECT_EQ(T::Instance(), nullptr);
    }

    /// Runs `routine` on the routine engine; `*ended` turns true when it has run to its end.
    void Run(eng::Routine routine, std::shared_ptr<bool> ended) {
        Global::coroutine()->Execute([](eng::Routine r, std::shared_ptr<bool> flag) -> eng::Routine {
            co_await std::move(r);
            *flag = true;
        }(std::move(routine), std::move(ended)));
    }
};

TEST_F(AwayDialogsTest, EachDialogIsFoundByItsNameAndItsInstanceIsTheOpenOne) {
    OpensAndGoes<UIBattleControl>("UIBattleControl", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIBattleReplay>("UIBattleReplay", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIBattleDefense>("UIBattleDefense", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIBattleEndResult>("UIBattleEndResult", CUILayer::MAIN_FACE);
    OpensAndGoes<UIHeroArenaResult>("UIHeroArenaResult", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIReplayEnd>("UIReplayEnd", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIDefenseEnd>("UIDefenseEnd", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIHeroBattleGround>("UIHeroBattleGround", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UIBattleDeploy>("UIBattleDeploy", CUILayer::MAIN_WINDOW);
    OpensAndGoes<UISlgMain>("UISlgMain", CUILayer::MAIN_FACE);
    OpensAndGoes<UIAllianceCityMain>("UIAllianceCityMain", CUILayer::MAIN_FACE);
    OpensAndGoes<UIVisitPlayer>("UIVisitPlayer", CUILayer::MAIN_FACE);
    OpensAndGoes<UILevelEditing>("UILevelEditing", CUILayer::MAIN_WINDOW);
}

TEST_F(AwayDialogsTest, EachResultScreenKeepsTheResultItWasOpenedWith) {
    const auto check = [this]<class T>(const char* name) {
        SCOPED_TRACE(name);
        auto result = std::make_shared<CJsonBattleResult>();
        T* ui = OpenByName<T>(name, result);
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->uicontext, nullptr);
        const auto* held = std::any_cast<std::shared_ptr<CJsonBattleResult>>(&ui->uicontext->customContex);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->get(), result.get());
        ui->Dispose();
    };
    check.template operator()<UIBattleEndResult>("UIBattleEndResult");
    check.template operator()<UIHeroArenaResult>("UIHeroArenaResult");
    check.template operator()<UIReplayEnd>("UIReplayEnd");
    check.template operator()<UIDefenseEnd>("UIDefenseEnd");
}

TEST_F(AwayDialogsTest, TheWorldMapFaceIsAMainFaceAndTheBattleScreensAreNot) {
    UISlgMain* slg = OpenByName<UISlgMain>("UISlgMain");
    ASSERT_NE(slg, nullptr);
    EXPECT_TRUE(slg->IsMainFace);
    UIBattleControl* control = OpenByName<UIBattleControl>("UIBattleControl");
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->IsMainFace);
}

TEST_F(AwayDialogsTest, TheHeroArenaRoutineEndsOnceTheScreenExistsWithItsKind) {
    auto ended = std::make_shared<bool>(false);
    Run(UIHeroBattleGround::OpenUI(EHeroBattleGroundType::ReadyBattle), ended);
    h.RunUntil([&] { return *ended; }, 20);
    ASSERT_TRUE(*ended);
    UIHeroBattleGround* ui = UIHeroBattleGround::Instance();
    ASSERT_NE(ui, nullptr);
    const auto* type = std::any_cast<EHeroBattleGroundType>(&ui->uicontext->customContex);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(*type, EHeroBattleGroundType::ReadyBattle);
    EXPECT_EQ(ui->GetCloseButtonPos(), eng::Vector3{}) << "no close button yet";
}

TEST_F(AwayDialogsTest, TheLevelEditorRoutineEndsOnceTheEditorExistsWithTheLevel) {
    auto level = std::make_shared<CJsonPlayer>();
    auto ended = std::make_shared<bool>(false);
    Run(UILevelEditing::ShowUI(level), ended);
    h.RunUntil([&] { return *ended || UILevelEditing::Instance() != nullptr; }, 20);
    ASSERT_NE(UILevelEditing::Instance(), nullptr);
    h.RunUntil([&] { return *ended; }, 2);
    ASSERT_TRUE(*ended);
    const auto* held =
        std::any_cast<std::shared_ptr<CJsonPlayer>>(&UILevelEditing::Instance()->uicontext->customContex);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->get(), level.get());
}

TEST_F(AwayDialogsTest, TheDeployRoutineEndsOnceTheDialogExistsWithThePlayer) {
    auto player = std::make_shared<CJsonPlayer>();
    auto ended = std::make_shared<bool>(false);
    Run(UIBattleDeploy::ShowBattleDeploy(player), ended);
    h.RunUntil([&] { return *ended; }, 20);
    ASSERT_TRUE(*ended);
    ASSERT_NE(UIBattleDeploy::Instance(), nullptr);
    const auto* held =
        std::any_cast<std::shared_ptr<CJsonPlayer>>(&UIBattleDeploy::Instance()->uicontext->customContex);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->get(), player.get());
}

TEST_F(AwayDialogsTest, TheVisitRoutineEndsOnlyAFrameAfterTheHeaderWasSeen) {
    auto player = std::make_shared<CJsonPlayer>();
    auto ended = std::make_shared<bool>(false);
    Run(UIVisitPlayer::ShowVisitPlayer(player), ended);
    int seenAt = -1;
    int endedAt = -1;
    for (int frame = 1; frame <= 30 && endedAt < 0; ++frame) {
        h.Frame(0.02);
        if (seenAt < 0 && UIVisitPlayer::Instance()) {
            seenAt = frame;
        }
        if (*ended) {
            endedAt = frame;
        }
    }
    ASSERT_GT(seenAt, 0);
    ASSERT_GT(endedAt, 0);
    // The header appears during a frame after the routine's test in it; the routine sees it the next frame and
    // ends one frame after that.
    EXPECT_EQ(endedAt, seenAt + 2) << "the routine ends one frame after it saw the header";
    const auto* held = std::any_cast<std::shared_ptr<CJsonPlayer>>(&UIVisitPlayer::Instance()->uicontext->customContex);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->get(), player.get());
}

TEST_F(AwayDialogsTest, WithoutADialogManagerTheOpeningRoutinesEndAtOnce) {
    Global::ui_mgr() = nullptr;
    ASSERT_EQ(CUIManager::Current(), nullptr);
    auto a = std::make_shared<bool>(false);
    auto b = std::make_shared<bool>(false);
    auto c = std::make_shared<bool>(false);
    Run(UIHeroBattleGround::OpenUI(EHeroBattleGroundType::Deploy), a);
    Run(UILevelEditing::ShowUI(nullptr), b);
    Run(UIVisitPlayer::ShowVisitPlayer(nullptr), c);
    h.RunUntil([&] { return *a && *b && *c; }, 3);
    EXPECT_TRUE(*a && *b && *c) << "nothing can open, so nothing is awaited";
}

}  // namespace
}  // namespace wendle::test
