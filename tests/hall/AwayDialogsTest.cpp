// The dialogs of the visit and level-editing states: registered by name, each reached through its instance while
// open, and the routines that open them ending only once they exist.
#include <memory>

#include <gtest/gtest.h>

#include "hall/AwayDialogs.h"
#include "hall/UILevelEditing.h"
#include "hall/UIVisitPlayer.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

class AwayDialogsTest : public FrameworkTest {
protected:
    AwayDialogsTest() { RegisterAwayDialogs(); }
};

TEST_F(AwayDialogsTest, EachDialogIsFoundByItsNameAndItsInstanceIsTheOpenOne) {
    OpensAndGoes<UIVisitPlayer>("UIVisitPlayer", CUILayer::MAIN_FACE);
    OpensAndGoes<UILevelEditing>("UILevelEditing", CUILayer::MAIN_WINDOW);
}

TEST_F(AwayDialogsTest, TheLevelEditorRoutineEndsOnceTheEditorExistsWithTheLevel) {
    auto level = std::make_shared<CJsonPlayer>();
    auto ended = std::make_shared<bool>(false);
    RunRoutine(UILevelEditing::ShowUI(level), ended);
    h.RunUntil([&] { return *ended || UILevelEditing::Instance() != nullptr; }, 20);
    ASSERT_NE(UILevelEditing::Instance(), nullptr);
    h.RunUntil([&] { return *ended; }, 2);
    ASSERT_TRUE(*ended);
    const auto* held =
        std::any_cast<std::shared_ptr<CJsonPlayer>>(&UILevelEditing::Instance()->uicontext->customContex);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->get(), level.get());
}

TEST_F(AwayDialogsTest, TheVisitRoutineEndsOnlyAFrameAfterTheHeaderWasSeen) {
    auto player = std::make_shared<CJsonPlayer>();
    auto ended = std::make_shared<bool>(false);
    RunRoutine(UIVisitPlayer::ShowVisitPlayer(player), ended);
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
    auto b = std::make_shared<bool>(false);
    auto c = std::make_shared<bool>(false);
    RunRoutine(UILevelEditing::ShowUI(nullptr), b);
    RunRoutine(UIVisitPlayer::ShowVisitPlayer(nullptr), c);
    h.RunUntil([&] { return *b && *c; }, 3);
    EXPECT_TRUE(*b && *c) << "nothing can open, so nothing is awaited";
}

}  // namespace
}  // namespace wendle::test
