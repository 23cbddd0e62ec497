// The hall main screen: its open instance and the hall window it reopens each time it is shown.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStates.h"
#include "app/HallState.h"
#include "hall/UIHallMain.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

class UIHallMainTest : public FrameworkTest {
protected:
    UIHallMainTest() {
        UIHallMain::RegisterClass();
        online_ = CreateOnlineSubFsm();
        online_->EnterState(HallState::Name());  // the default dialogs open nothing for the hall main view
        DialogsPort::Install(dialogs_);
    }
    ~UIHallMainTest() override { DialogsPort::Install(nullptr); }

    std::shared_ptr<FakeDialogs> dialogs_ = std::make_shared<FakeDialogs>();
    std::unique_ptr<StackFsm> online_;
};

TEST_F(UIHallMainTest, EachShowingReopensTheHallsRememberedWindowAndTheInstanceGoesWithTheScreen) {
    EXPECT_EQ(UIHallMain::Instance(), nullptr);
    HallState::Instance()->SetOpenWindow(static_cast<int32_t>(UIHallMain::EMainOpenWindow::HeroBattleGround));
    UIHallMain* screen = Open<UIHallMain>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(UIHallMain::Instance(), screen);
    EXPECT_EQ(screen->ShowCount(), 1);
    ASSERT_EQ(dialogs_->Of("open").size(), 1u);
    EXPECT_EQ(dialogs_->Of("open")[0].texts, std::vector<std::string>{"UINewHeroBattle"});
    EXPECT_EQ(HallState::Instance()->CurOpenWindow(), 0) << "the window opens once";

    screen->Dispose();
    EXPECT_EQ(UIHallMain::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
