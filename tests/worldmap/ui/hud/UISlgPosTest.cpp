// The HUD's position widget, home arrow and coordinate jump against the local server: the camera's cell, the arrow
// towards the own city and its slide, and the jump fields' rule and send.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/PopupMessages.h"
#include "support/UiDriver.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "worldmap/ui/hud/HudFixture.h"
#include "worldmap/ui/hud/UISlgMapPosArrow.h"
#include "worldmap/ui/hud/UISlgMapPosJump.h"
#include "worldmap/ui/hud/UISlgPos.h"
#include "worldmap/view/SlgMapTemplate.h"

namespace wendle::test {
namespace {

using eng::test::UiDriver;

// Drives the HUD's position text, its home arrow and the jump dialog through the real widgets. A
// test places the camera with LoadMapAt or JumpPos, sets or removes the own city's cell in the
// player variable SLG_Point where it matters, and then runs fixed steps or calls Refresh, where
// the widgets read both. The variable holds a cell as one number, y * 500 + x, so (250, 260) is
// stored as 130250. The jump tests reuse this fixture and reach the dialog by pressing the
// position widget, so its fields start from the camera's cell.
constexpr int32_t ServerPos(int32_t x, int32_t y) { return y * 500 + x; }

class UISlgPosTest : public HudFixture {
protected:
    // The base set-up has to run first because it provides the HUD in which the arrow is looked
    // up. A failed ASSERT here keeps the test body from running, so the tests may use hud, _posCom
    // and arrow without checking them again.
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->_posCom, nullptr);
        arrow = hud->GameObject().GetComponentInChildren<UISlgMapPosArrow>();
        ASSERT_NE(arrow, nullptr);
    }
    /// The own city on grid cell (x, y).
    static void Home(int32_t x, int32_t y) {
        // x must stay between 0 and 499: 500 would pack to the same number as column 0 of the next
        // row.
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("SLG_Point", ServerPos(x, y), 0);
    }
    /// A few fixed physics steps.
    void Steps() { h.RunFor(0.1); }

    UISlgMapPosArrow* arrow = nullptr;
};

TEST_F(UISlgPosTest, TheWidgetShowsTheCameraCellAtTheFixedSteps) {
    Steps();
    EXPECT_EQ(hud->_posCom->_txtPosX->text(), "0") << "no map loaded: (0, 0)";
    LoadMapAt({250, 250});
    Steps();
    ASSERT_NE(hud->_posCom->_txtPosX, nullptr);
    EXPECT_EQ(hud->_posCom->_txtPosX->text(), "250");
    EXPECT_EQ(hud->_posCom->_txtPosY->text(), "250");
}

TEST_F(UISlgPosTest, TheArrowHidesWithinTenCellsAndShowsTheWholeDistanceBeyond) {
    LoadMapAt({250, 250});
    // The distance is exactly 10 here, so this pins the limit itself as still hidden.
    Home(250, 260);
    Steps();
    EXPECT_FALSE(Shown(arrow->_btnBackToHome.get())) << "10 cells away";
    // The offset (3, 10) gives sqrt(109), about 10.44. The arrow shows although the text says 10,
    // so the limit is compared with the unrounded distance and just the label is cut to whole
    // cells.
    Home(253, 260);
    Steps();
    EXPECT_TRUE(Shown(arrow->_btnBackToHome.get())) << "10.4 cells away";
    EXPECT_EQ(arrow->_txtDistance->text(), Localization::GetText("ui_slg_bookmark_5", 10));
}

TEST_F(UISlgPosTest, TheArrowTurnsTowardsTheCityAndTheButtonSlidesToTheEdgeInATenthOfASecond) {
    LoadMapAt({250, 250});
    const eng::Rect own = arrow->GameObject().GetComponent<eng::RectTransform>()->rect();
    EXPECT_EQ(arrow->_moveSize.x, own.width / 2);
    EXPECT_EQ(arrow->_moveSize.y, own.height / 2);
    Home(250, 300);
    // Refresh is called directly so that Move() is the slide begun by this very call, before any
    // step has moved the button or replaced the slide.
    arrow->Refresh();
    ASSERT_NE(arrow->Move(), nullptr);
    EXPECT_NEAR(arrow->_goArrow->LocalEulerAngles().z, 45.0F, 0.01F) << "straight along y: up and to the left";
    EXPECT_FLOAT_EQ(arrow->Move()->Duration(), 0.1F);
    // The slide's end (-x, +y) and the arrow's turn of 45 degrees describe the same direction; a
    // change to one of them needs the matching change to the other.
    EXPECT_EQ(arrow->Move()->endValue(), (eng::Vector3{-arrow->_moveSize.x, arrow->_moveSize.y, 0}));
    // Every fixed step restarts the slide from where the button got to, towards the same corner.
    h.RunFor(0.5);
    // A restarted slide begins again from the current place with its full duration, so the button
    // closes in on the corner without a set moment of arrival. The test therefore asks just for
    // more than half the way on both axes.
    const eng::Vector3 at = arrow->_rectHome->LocalPosition();
    EXPECT_LT(at.x, -arrow->_moveSize.x / 2);
    EXPECT_GT(at.y, arrow->_moveSize.y / 2);
    EXPECT_EQ(arrow->Move()->endValue(), (eng::Vector3{-arrow->_moveSize.x, arrow->_moveSize.y, 0}));
    EXPECT_EQ(arrow->_cameraPos, (eng::Vector3{250, 250, 0}));
}

TEST_F(UISlgPosTest, EachStepStopsThePreviousSlide) {
    LoadMapAt({250, 250});
    Home(250, 300);
    arrow->Refresh();
    // This handle is kept across the second Refresh. It turns false once its slide is stopped,
    // while Move() already hands out the new one.
    eng::Ref<eng::Tweener<eng::Vector3>> first = arrow->Move();
    ASSERT_TRUE(first);
    arrow->Refresh();
    EXPECT_FALSE(first) << "the first slide is stopped";
    EXPECT_TRUE(arrow->Move());
}

TEST_F(UISlgPosTest, WithoutTheCityVariableHomeIsTheMapsCorner) {
    LoadMapAt({250, 250});
    SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar("SLG_Point");
    Steps();
    EXPECT_EQ(SlgMapTileMgr::Instance()->GetMyPos(), (eng::Vector2Int{0, 0}));
    EXPECT_TRUE(Shown(arrow->_btnBackToHome.get()));
    // With home at (0, 0) the distance is hypot(250, 250), about 353.55, and the label takes the
    // floor, 353.
    EXPECT_EQ(arrow->_txtDistance->text(),
              Localization::GetText("ui_slg_bookmark_5", static_cast<int32_t>(std::floor(std::hypot(250.0, 250.0)))));
}

TEST_F(UISlgPosTest, TheArrowsButtonTakesTheCameraBackToTheOwnCity) {
    TileSelectionController* tiles = InstantiateBoundSlgMap();
    ASSERT_NE(tiles, nullptr);
    // Cell (100, 100) lies about 212 cells from the city at (250, 250), well past the limit of 10,
    // so the button is there to be pressed. Home is not called: the city stays where the fixture's
    // login put it.
    SlgMapTileMgr::Instance()->JumpPos(eng::Vector2Int{100, 100});
    Steps();
    ASSERT_TRUE(Shown(arrow->_btnBackToHome.get()));
    const eng::Vector2Int away = SlgMapTileMgr::Instance()->CameraLookPos();
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("_btnBackToHome"));
    const eng::Vector2Int back = SlgMapTileMgr::Instance()->CameraLookPos();
    EXPECT_NE(back, away);
    // The sum of both offsets may be 1, so (251, 250) passes and (251, 251) fails; this leaves
    // room for rounding the camera's position to a cell.
    EXPECT_LE(std::abs(back.x - 250) + std::abs(back.y - 250), 1) << "on the own city's cell (250, 250)";
}

// ---- the jump

class UISlgMapPosJumpTest : public UISlgPosTest {
protected:
    /// Presses the position widget and waits for the jump dialog.
    UISlgMapPosJump* OpenJump() {
        // EXPECT is used because ASSERT cannot return from a method with a result. When the dialog
        // fails to appear the wait runs out and null is returned, so callers must check the
        // pointer.
        UiDriver ui(h);
        EXPECT_TRUE(ui.Click("btnPos"));
        h.RunUntil([] { return UISlgMapPosJump::Instance() != nullptr; }, 10);
        return UISlgMapPosJump::Instance();
    }
};

TEST_F(UISlgMapPosJumpTest, TheFieldsOpenOnTheCameraCell) {
    LoadMapAt({250, 250});
    h.Frame();
    UISlgMapPosJump* jump = OpenJump();
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(dialogs->opened.back(), "UISlgMapPosJump");
    EXPECT_EQ(jump->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    EXPECT_EQ(jump->_inputX->text(), "250");
    EXPECT_EQ(jump->_inputY->text(), "250");
    EXPECT_EQ(jump->ShowPos(), (eng::Vector2Int{250, 250}));
}

TEST_F(UISlgMapPosJumpTest, TypedTextIsCappedAt999ClearedToZeroAndNonNumbersChangeNothing) {
    LoadMapAt({250, 250});
    h.Frame();
    UISlgMapPosJump* jump = OpenJump();
    ASSERT_NE(jump, nullptr);
    struct Case {
        const char* typed;
        const char* shown;
        int32_t x;
    };
    // The order matters, because the cases share one dialog and the cell carries over. "abc"
    // expects 0 since the cleared field before it left 0 behind; placed after "1500" it would have
    // to expect 999.
    const Case cases[] = {
        {"1500", "999", 999},  // capped
        {"", "0", 0},          // cleared
        {"abc", "abc", 0},     // not a number: the cell stays
        {"-5", "-5", -5},      // no lower limit
        {"42", "42", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        jump->_inputX->SetText(c.typed);
        EXPECT_EQ(jump->_inputX->text(), c.shown);
        EXPECT_EQ(jump->ShowPos().x, c.x);
        EXPECT_EQ(jump->ShowPos().y, 250);
    }
    // x is still 42 from the last case, which shows that the two fields change their own
    // coordinate alone.
    jump->_inputY->SetText("1234");
    EXPECT_EQ(jump->ShowPos(), (eng::Vector2Int{42, 999}));
}

TEST_F(UISlgMapPosJumpTest, TheCloseButtonsAndTheMaskDisposeTheDialog) {
    for (const char* close : {"btnClose", "btnCancel", "imgMask"}) {
        SCOPED_TRACE(close);
        ASSERT_NE(OpenJump(), nullptr);
        UiDriver ui(h);
        ASSERT_TRUE(ui.Click(close));
        // The instance must be gone right after the click. Otherwise the next pass's OpenJump
        // would be content with the old dialog and prove nothing about opening it again.
        EXPECT_EQ(UISlgMapPosJump::Instance(), nullptr);
        h.Frame();
    }
}

TEST_F(UISlgMapPosJumpTest, SendingACellOffTheMapIsRefusedByTheMapAndDisposesTheDialog) {
    ASSERT_NE(InstantiateBoundSlgMap(), nullptr);
    h.Frame();
    UISlgMapPosJump* jump = OpenJump();
    ASSERT_NE(jump, nullptr);
    // 700 is below the dialog's cap of 999, so it stays as typed and reaches the map, which then
    // turns it down.
    jump->_inputX->SetText("700");
    jump->_inputY->SetText("10");
    EXPECT_EQ(jump->ShowPos(), (eng::Vector2Int{700, 10})) << "the dialog checks only the upper limit";
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("btnSend"));
    EXPECT_EQ(UISlgMapPosJump::Instance(), nullptr);
    size_t refused = 0;
    // Both the text and the style must match, and the count must be exactly one, so a message
    // shown twice fails as well.
    for (const auto& item : PopupMessages()) {
        refused += item.first == "目标位置无效" && item.second == EMessageTipsStyle::IDLE ? 1 : 0;
    }
    EXPECT_EQ(refused, 1u);
}

}  // namespace
}  // namespace wendle::test
