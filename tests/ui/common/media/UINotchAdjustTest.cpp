// The cut-out adjustment of rectangles: its orientations and modes, root-canvas units, the
// delayed and immediate refresh, and the revert on disabling.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Result.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"
#include "ui/common/media/UINotchAdjust.h"

namespace wendle {
namespace {

using eng::ScreenOrientation;
using Mode = UINotchAdjust::AdjustMode;

// Rows in the tables below pair one of these as the panel's `Orientation` with another as the
// screen's. The two landscape values are half a turn apart, as are the two portrait ones, so a
// pair from the same axis moves the cut-out to the opposite edge.
constexpr ScreenOrientation kPortrait = ScreenOrientation::Portrait;
constexpr ScreenOrientation kUpsideDown = ScreenOrientation::PortraitUpsideDown;
constexpr ScreenOrientation kLeft = ScreenOrientation::LandscapeLeft;
constexpr ScreenOrientation kRight = ScreenOrientation::LandscapeRight;
constexpr ScreenOrientation kAuto = ScreenOrientation::AutoRotation;

// 80 screen pixels on a 2400 x 1080 screen under a root canvas 1280 wide (576 high).
constexpr float kNotchUnits = 80.0f * 1280.0f / 2400.0f;

/// What a rectangle holds: size, anchored position and the four insets.
struct Layout {
    // The order matters: `Read` and the expected values in the tables fill this struct by
    // position, so a new member in the middle would shift every row without a compile error.
    float width, height, x, y, left, bottom, right, top;
};

// `OffsetMax` is negated so that all four insets count inwards: with stretched anchors, an upper
// right offset of -5 on x reads as a right inset of 5. The size and position values are passed
// through unchanged.
Layout Read(const eng::RectTransform& rt) {
    const eng::Vector2 size = rt.sizeDelta(), pos = rt.AnchoredPosition(), lo = rt.OffsetMin(), hi = rt.OffsetMax();
    return {size.x, size.y, pos.x, pos.y, lo.x, lo.y, -hi.x, -hi.y};
}

// Besides describing failures, this text is what the auto-rotation test compares, so two layouts
// that differ by less than the printed decimals count as equal there.
std::string Str(const Layout& l) {
    return "size " + std::to_string(l.width) + " x " + std::to_string(l.height) + ", pos (" + std::to_string(l.x) +
           ", " + std::to_string(l.y) + "), insets l " + std::to_string(l.left) + " b " + std::to_string(l.bottom) +
           " r " + std::to_string(l.right) + " t " + std::to_string(l.top);
}

// The tolerance is absolute, 0.001 units, because the expected values come from a fraction such as
// 42.666 and pass through float sums in the rectangle. A NaN on either side gives false.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// The order of calls is `Device`, then `Make`: the panel is parented to the canvas that `Device`
// creates, and enabling it can already read the screen and the host. Looping tests call
// `h.Restart()` before both, so `canvas` and `rt` are replaced before they are used again.
class UINotchAdjustTest : public ::testing::Test {
protected:
    /// A 2400 x 1080 phone turned to `o` whose host reports a cut-out of `notchPx` pixels (none
    /// for 0), with a root canvas 1280 units wide.
    void Device(ScreenOrientation o, float notchPx) {
        eng::Screen& screen = eng::Screen::Get();
        screen.width = screen.resolutionWidth = 2400;
        screen.height = screen.resolutionHeight = 1080;
        screen.orientation = o;
        // For 0 no fake host is installed at all, so those cases cover a device that reports no
        // cut-out instead of one that reports a height of zero.
        if (notchPx > 0) {
            auto host = std::make_shared<eng::FakeHost>();
            host->Respond("getNotchHeight", eng::HostResult::Ok(static_cast<double>(notchPx)));
            eng::Host::Install(h.GetEngine(), host);
        }
        canvas = eng::SceneObject::Create("Canvas");
        auto* c = canvas->AddComponent<eng::Canvas>();
        // The factor is 1.875 screen pixels to a unit, so the 80 pixel cut-out becomes 80 / 1.875
        // = 42.67 units, which is `kNotchUnits`.
        c->SetScaleFactor(2400.0f / 1280.0f);
        // Many tests read the panel straight after `Make` with no frame in between, so the root
        // rectangle is brought up to date here.
        c->UpdateRootRect();
    }

    /// A stretched panel of the canvas (or of the scene root) with a known layout, its
    /// adjustment set up while the panel is inactive and then enabled.
    UINotchAdjust* Make(ScreenOrientation orientation, Mode mode, float orgVal, bool delay = false,
                        bool underCanvas = true) {
        eng::SceneObject* panel = eng::SceneObject::Create("panel", underCanvas ? canvas : nullptr);
        // The panel stays inactive until all fields are set. Otherwise the adjustment would be
        // enabled on adding and could refresh with its default orientation and mode.
        panel->SetActive(false);
        rt = panel->AddComponent<eng::RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        // The four starting numbers -7, -9, 3 and 4 all differ, so a table row can tell a value
        // that was left alone from one that was written, and one axis from the other.
        rt->SetSizeDelta({-7, -9});
        rt->SetAnchoredPosition({3, 4});
        auto* n = panel->AddComponent<UINotchAdjust>();
        n->Orientation = orientation;
        n->Mode = mode;
        n->OrgVal = orgVal;
        // `delay` is false unless a test asks for it, which lets the refresh happen inside
        // `SetActive(true)` below and the result be read at once.
        n->DelayRefresh = delay;
        panel->SetActive(true);
        return n;
    }

    eng::test::EngineHarness h;
    eng::SceneObject* canvas = nullptr;
    eng::RectTransform* rt = nullptr;
};

TEST_F(UINotchAdjustTest, AutoRotationLeavesTheRectangleInEveryMode) {
    // A cut-out is present on purpose: without one, a refresh that wrongly took part in
    // auto-rotation would have less to show.
    Device(kLeft, 80);
    for (Mode mode : {Mode::Size, Mode::Pos, Mode::StretchSize}) {
        UINotchAdjust* n = Make(kAuto, mode, 50);
        // This reading is taken after enabling, so the comparison covers the three explicit calls
        // that follow.
        const Layout before = Read(*rt);
        n->Refresh();
        n->Revert();
        n->OnOrientationChange();
        const Layout after = Read(*rt);
        EXPECT_EQ(Str(after), Str(before)) << "mode " << static_cast<int>(mode);
    }
}

TEST_F(UINotchAdjustTest, WithoutACutOutEveryModeWritesThePlainLayoutValue) {
    struct Case {
        ScreenOrientation orientation, screen;
        Mode mode;
        // A pointer to member lets each row name the value it checks. `StretchSize` writes two
        // insets on one axis and needs both fields, while the other modes write one value.
        float Layout::*field1;
        float Layout::*field2;  // the other value the mode writes (or the first again)
    };
    for (const Case& c : std::vector<Case>{
             {kLeft, kLeft, Mode::Size, &Layout::width, &Layout::width},
             {kLeft, kLeft, Mode::Pos, &Layout::x, &Layout::x},
             {kLeft, kLeft, Mode::StretchSize, &Layout::left, &Layout::right},
             {kRight, kRight, Mode::StretchSize, &Layout::left, &Layout::right},
             {kPortrait, kPortrait, Mode::Size, &Layout::height, &Layout::height},
             {kPortrait, kPortrait, Mode::Pos, &Layout::y, &Layout::y},
             {kUpsideDown, kUpsideDown, Mode::StretchSize, &Layout::bottom, &Layout::top},
         }) {
        // Each row starts from a restarted engine, so neither the host nor the panel of the
        // previous row can influence it.
        h.Restart();
        Device(c.screen, 0);
        // The value 30 matches none of the starting numbers, so reading it back proves that the
        // mode wrote the plain value even with nothing to add.
        Make(c.orientation, c.mode, 30);
        const Layout l = Read(*rt);
        EXPECT_FLOAT_EQ(l.*c.field1, 30) << Str(l);
        EXPECT_FLOAT_EQ(l.*c.field2, 30) << Str(l);
    }
}

// The rows fix three rules. `StretchSize` follows the screen: it writes both insets of the
// screen's own axis and adds the cut-out on the side where it now lies. `Size` follows the panel's
// orientation and grows when the screen matches it. `Pos` moves the panel away from the cut-out,
// so the sign depends on the orientation: plus for left and upside down, minus for right and
// portrait.
TEST_F(UINotchAdjustTest, TheCutOutIsAddedOnItsSideInRootCanvasUnits) {
    struct Case {
        ScreenOrientation orientation, screen;
        Mode mode;
        float orgVal;
        Layout want;  // NaN: left as it was
        const char* what;
    };
    // NaN serves as the marker because no real layout value equals it, whereas 0 and negative
    // numbers are valid expectations here.
    const float keep = std::nanf("");
    const float u = kNotchUnits;
    // With u = 42.67, `Size` at 100 gives a width of 142.67 and keeps the height of -9. `Pos` at
    // 10 gives x = 52.67 on the left and 10 - 42.67 = -32.67 on the right. `StretchSize` at 5 on a
    // screen turned left gives insets of 47.67 and 5.
    for (const Case& c : std::vector<Case>{
             {kLeft, kLeft, Mode::StretchSize, 0, {keep, keep, keep, keep, u, keep, 0, keep}, "inset on the left"},
             {kLeft,
              kRight,
              Mode::StretchSize,
              0,
              {keep, keep, keep, keep, 0, keep, u, keep},
              "turned over: the inset moves to the right"},
             {kRight,
              kLeft,
              Mode::StretchSize,
              5,
              {keep, keep, keep, keep, 5 + u, keep, 5, keep},
              "laid out for the right, turned left"},
             {kPortrait,
              kPortrait,
              Mode::StretchSize,
              2,
              {keep, keep, keep, keep, keep, 2, keep, 2 + u},
              "portrait: the top inset"},
             {kPortrait,
              kUpsideDown,
              Mode::StretchSize,
              2,
              {keep, keep, keep, keep, keep, 2 + u, keep, 2},
              "upside down: the bottom inset"},
             {kPortrait,
              kLeft,
              Mode::StretchSize,
              2,
              {keep, keep, keep, keep, 2, keep, 2, keep},
              "another axis: no cut-out, the landscape insets written"},
             {kLeft, kLeft, Mode::Size, 100, {100 + u, -9, keep, keep, keep, keep, keep, keep}, "the width grows"},
             {kLeft,
              kRight,
              Mode::Size,
              100,
              {100, -9, keep, keep, keep, keep, keep, keep},
              "turned over: the plain width"},
             {kLeft,
              kPortrait,
              Mode::Size,
              100,
              {100, -9, keep, keep, keep, keep, keep, keep},
              "a portrait screen: the plain width"},
             {kPortrait,
              kPortrait,
              Mode::Size,
              100,
              {-7, 100 + u, keep, keep, keep, keep, keep, keep},
              "portrait: the height grows"},
             {kLeft, kLeft, Mode::Pos, 10, {keep, keep, 10 + u, 4, keep, keep, keep, keep}, "moved right"},
             {kLeft,
              kRight,
              Mode::Pos,
              10,
              {keep, keep, 10, 4, keep, keep, keep, keep},
              "turned over: the plain position"},
             {kRight, kRight, Mode::Pos, 10, {keep, keep, 10 - u, 4, keep, keep, keep, keep}, "moved left"},
             {kPortrait, kPortrait, Mode::Pos, 10, {keep, keep, 3, 10 - u, keep, keep, keep, keep}, "moved down"},
             {kUpsideDown, kUpsideDown, Mode::Pos, 10, {keep, keep, 3, 10 + u, keep, keep, keep, keep}, "moved up"},
         }) {
        h.Restart();
        Device(c.screen, 80);
        Make(c.orientation, c.mode, c.orgVal);
        const Layout got = Read(*rt);
        const float Layout::*fields[] = {&Layout::width, &Layout::height, &Layout::x,     &Layout::y,
                                         &Layout::left,  &Layout::bottom, &Layout::right, &Layout::top};
        // Walking the members by pointer keeps the failure text per row. A NaN expectation is
        // skipped and not compared, so a row checks just the values it spells out.
        for (const float Layout::*f : fields) {
            if (!std::isnan(c.want.*f)) {
                EXPECT_TRUE(Near(got.*f, c.want.*f)) << c.what << ": " << Str(got);
            }
        }
    }
}

TEST_F(UINotchAdjustTest, WithoutACanvasTheCutOutStaysInScreenPixels) {
    Device(kLeft, 80);
    // The last argument puts the panel at the scene root, where there is no canvas factor to
    // divide by: 10 + 80 = 90.
    UINotchAdjust* n = Make(kLeft, Mode::Pos, 10, false, false);
    EXPECT_FLOAT_EQ(n->NotchHeightFor(kLeft), 80);
    EXPECT_FLOAT_EQ(Read(*rt).x, 90);
    n->Scale = 0.5f;
    n->Refresh();
    // The refresh starts again from `OrgVal` and does not add to the current position: 10 + 80 *
    // 0.5 = 50, where accumulating would give 130.
    EXPECT_FLOAT_EQ(Read(*rt).x, 50) << "Scale multiplies the cut-out";
}

TEST_F(UINotchAdjustTest, ATurnOfTheScreenRefreshesWhileEnabled) {
    Device(kLeft, 80);
    UINotchAdjust* n = Make(kLeft, Mode::StretchSize, 0);
    ASSERT_TRUE(Near(Read(*rt).left, kNotchUnits));
    eng::Screen::Get().orientation = kRight;
    // The turn is noticed while a frame runs, so setting the orientation alone would not move the
    // insets yet.
    h.Frame();
    EXPECT_TRUE(Near(Read(*rt).left, 0)) << Str(Read(*rt));
    EXPECT_TRUE(Near(Read(*rt).right, kNotchUnits)) << Str(Read(*rt));
    eng::Screen::Get().orientation = kLeft;
    h.Frame();
    EXPECT_TRUE(Near(Read(*rt).left, kNotchUnits)) << Str(Read(*rt));

    // Disabled, it no longer follows.
    n->SetEnabled(false);
    eng::Screen::Get().orientation = kRight;
    h.Frame();
    // The screen now lies to the right, but the insets still hold the values of the last left
    // turn, which shows both that the turn was ignored and that disabling did not revert them.
    EXPECT_TRUE(Near(Read(*rt).left, kNotchUnits)) << Str(Read(*rt));
    EXPECT_TRUE(Near(Read(*rt).right, 0)) << Str(Read(*rt));
}

TEST_F(UINotchAdjustTest, ADelayedRefreshWaitsForTheEndOfTheEnablingFrame) {
    struct Case {
        bool delay, playing, atOnce;
    };
    for (const Case c : {Case{true, true, false}, Case{false, true, true}, Case{true, false, true}}) {
        h.Restart();
        // The play state is set after the restart and before `Make`, since enabling decides
        // whether to wait. The third row shows that a delay has no effect while the application is
        // not playing.
        eng::Application::Get().SetPlaying(c.playing);
        Device(kLeft, 80);
        Make(kLeft, Mode::Pos, 10, c.delay);
        // Comparing the two booleans checks both directions: the delayed row must not have moved
        // yet, and the other two must have.
        EXPECT_EQ(Near(Read(*rt).x, 10 + kNotchUnits), c.atOnce)
            << "delay " << c.delay << ", playing " << c.playing << ": " << Str(Read(*rt));
        // One frame is enough for the delayed row, and the other rows must keep their value
        // through it.
        h.Frame();
        EXPECT_TRUE(Near(Read(*rt).x, 10 + kNotchUnits)) << "after the frame: " << Str(Read(*rt));
    }
}

TEST_F(UINotchAdjustTest, DisablingRevertsOnlyWhenAsked) {
    for (bool reset : {true, false}) {
        h.Restart();
        Device(kLeft, 80);
        UINotchAdjust* n = Make(kLeft, Mode::StretchSize, 6);
        // The flag can be set after enabling because it matters when the component is disabled.
        n->ResetOnDisable = reset;
        const float bottom = Read(*rt).bottom;
        ASSERT_TRUE(Near(Read(*rt).left, 6 + kNotchUnits));
        // Deactivating the object disables its component as well, so this takes the same path as a
        // panel being closed.
        n->GameObject().SetActive(false);
        // With the flag the left inset returns to 6; without it the inset stays at 48.67. The
        // right inset is 6 in both cases, as the cut-out never lay on that side.
        EXPECT_EQ(Near(Read(*rt).left, 6), reset) << Str(Read(*rt));
        EXPECT_TRUE(Near(Read(*rt).right, 6)) << Str(Read(*rt));
        EXPECT_TRUE(Near(Read(*rt).bottom, bottom)) << "the other axis stays: " << Str(Read(*rt));
    }
}

TEST_F(UINotchAdjustTest, LayoutsSetTheFields) {
    const std::string json = R"({"name": "root", "children": [
        {"name": "a", "components": [{"type": "UINotchAdjust", "fields": {"Orientation": 4, "Mode": "StretchSize",
            "OrgVal": 12, "Scale": 0.5, "DelayRefresh": false, "ResetOnDisable": true}}]},
        {"name": "b", "components": [{"type": "UINotchAdjust", "fields": {"Orientation": "Portrait", "Mode": 1}}]},
        {"name": "c", "components": [{"type": "UINotchAdjust", "fields": {"Orientation": 0}}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    eng::test::LogCapture log;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    // The refused value is reported as a problem and does not stop the build, so `c` still exists
    // and keeps auto-rotation as its orientation.
    EXPECT_EQ(problems.size(), 1u) << "orientation 0 is refused: " << ::testing::PrintToString(problems);
    auto* a = root->FindChild("a")->GetComponent<UINotchAdjust>();
    // Enum fields accept either a number or a name: 4 is read as landscape right here, while `b`
    // gives its orientation by name and its mode as 1.
    EXPECT_EQ(a->Orientation, kRight);
    EXPECT_EQ(a->Mode, Mode::StretchSize);
    EXPECT_EQ(a->OrgVal, 12);
    EXPECT_EQ(a->Scale, 0.5f);
    EXPECT_FALSE(a->DelayRefresh);
    EXPECT_TRUE(a->ResetOnDisable);
    auto* b = root->FindChild("b")->GetComponent<UINotchAdjust>();
    EXPECT_EQ(b->Orientation, kPortrait);
    EXPECT_EQ(b->Mode, Mode::Pos);
    // `b` leaves this field out, so the check pins the default. It is also why `Make` sets the
    // field explicitly.
    EXPECT_TRUE(b->DelayRefresh);
    EXPECT_EQ(root->FindChild("c")->GetComponent<UINotchAdjust>()->Orientation, kAuto);
}

}  // namespace
}  // namespace wendle
