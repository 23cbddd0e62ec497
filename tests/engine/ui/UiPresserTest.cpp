// The engine's presser and the tests' wrapper over it: presses reach a button that is free and are
// refused, with what would take them, on one that another widget covers.
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressPassThrough.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPresser.h"
#include "support/UiDriver.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

class UiPresserTest : public test::UiFixture, public ::testing::Test {
protected:
    UiPresserTest() {
        free = MakeButton("btnFree", {200, 300});
        covered = MakeButton("btnCovered", {600, 300});
        (void)MakeImage("imgCover", nullptr, {600, 300}, {120, 120});  // later sibling: drawn on top
        h.Frame();
    }

    Button* MakeButton(const char* name, Vector2 centre) {
        Image* image = MakeImage(name, nullptr, centre, {100, 60});
        Button* button = image->GameObject().AddComponent<Button>();
        button->onClick.AddListener([this, name] { clicks += std::string(name) + ";"; });
        return button;
    }

    static SceneObject& GameObjectOf(const char* path) { return *SceneObject::Find(path); }

    Button* free = nullptr;
    Button* covered = nullptr;
    std::string clicks;
};

TEST_F(UiPresserTest, PressesAFreeButtonAndRefusesACoveredOneWithWhatCoversIt) {
    int frames = 0;
    UiPresser presser(
        [this, &frames] {
            ++frames;
            h.Frame();
        },
        [this](double s) { h.RunFor(s); });
    struct Case {
        const char* path;
        bool pressed;
        const char* clicks;
        const char* covering;
    };
    for (const Case& c : {Case{"btnFree", true, "btnFree;", ""}, Case{"btnCovered", false, "", "Canvas/imgCover"},
                          Case{"btnMissing", false, "", ""}}) {
        SCOPED_TRACE(c.path);
        clicks.clear();
        frames = 0;
        const PressResult result = presser.Click(c.path);
        EXPECT_EQ(result.ok(), c.pressed);
        EXPECT_EQ(clicks, c.clicks);
        if (c.pressed) {
            EXPECT_EQ(frames, 2);  // down, then up
            continue;
        }
        // A refused press injects nothing and runs no frame.
        EXPECT_EQ(frames, 0);
        EXPECT_EQ(result.error().covered, c.covering);
        EXPECT_EQ(result.error().path, c.path);
        EXPECT_NE(result.error().Message().find(c.path), std::string::npos);
    }
}

/// A mask's component that hands a press on the mask to `to`.
class PassesTo : public Component, public PressPassThrough {
public:
    SceneObject* to = nullptr;
    [[nodiscard]] SceneObject* PassedTo(Vector2) const override { return to; }
};

// A pop-up's mask over the screen takes a press only to hand it on: a widget under it is reached where the mask
// passes the press to it, and still covered where the mask passes it elsewhere or nowhere.
TEST_F(UiPresserTest, AWidgetUnderAMaskThatPassesPressesOnIsReachedOnlyWhereTheMaskPassesToIt) {
    auto* mask = GameObjectOf("Canvas/imgCover").AddComponent<PassesTo>();
    for (SceneObject* to : {&covered->GameObject(), &free->GameObject(), static_cast<SceneObject*>(nullptr)}) {
        SCOPED_TRACE(to ? to->name() : std::string("nowhere"));
        mask->to = to;
        const auto reach = UiPresser::ReachPoint("btnCovered");
        EXPECT_EQ(reach.ok(), to == &covered->GameObject());
        if (!reach) {
            EXPECT_EQ(reach.error().covered, "Canvas/imgCover");
        }
        // A tap at a point (a map's ground under the mask) is handed on alike.
        clicks.clear();
        UiPresser presser([this] { h.Frame(); }, nullptr);
        EXPECT_EQ(presser.Tap(UiPresser::Centre(covered->GameObject()), covered->GameObject()).ok(),
                  to == &covered->GameObject());
    }
}

// A tap at a point (a map's ground under a finger) goes in only where it reaches its target first.
TEST_F(UiPresserTest, ATapAtAPointReachesItsTargetOrIsRefusedWithWhatWouldTakeIt) {
    int frames = 0;
    UiPresser presser(
        [this, &frames] {
            ++frames;
            h.Frame();
        },
        nullptr);
    struct Case {
        const char* what;
        Vector2 at;
        const SceneObject* target;
        const char* clicks;
        const char* covering;  // when refused
    };
    for (const Case& c : {Case{"off the centre, on the target", {230, 315}, &free->GameObject(), "btnFree;", ""},
                          Case{"under a cover", {600, 300}, &covered->GameObject(), nullptr, "Canvas/imgCover"},
                          Case{"where nothing takes it", {1000, 800}, &free->GameObject(), nullptr, ""}}) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        frames = 0;
        const PressResult result = presser.Tap(c.at, *c.target);
        EXPECT_EQ(result.ok(), c.clicks != nullptr);
        if (result.ok()) {
            EXPECT_EQ(clicks, c.clicks);
            EXPECT_EQ(frames, 2);  // down, then up
            continue;
        }
        EXPECT_EQ(clicks, "");
        EXPECT_EQ(frames, 0) << "a refused tap injects nothing";
        EXPECT_EQ(result.error().covered, c.covering);
        EXPECT_EQ(result.error().at, c.at);
        EXPECT_EQ(result.error().path, c.target->Path());
    }
}

TEST_F(UiPresserTest, TheTestsWrapperGivesThePressersPressesAndFailsTheTestOnARefusal) {
    test::UiDriver ui(h);
    EXPECT_TRUE(ui.Click("btnFree"));
    EXPECT_EQ(clicks, "btnFree;");
    clicks.clear();
    bool pressed = true;
    EXPECT_NONFATAL_FAILURE(pressed = ui.Click("btnCovered"), "the press would hit 'Canvas/imgCover'");
    EXPECT_FALSE(pressed);
    EXPECT_EQ(clicks, "");
}

// A list that lost a row at the end of the last frame moves the next row up in this one: the press waits for that,
// or the finger would go down on the row and come up where it no longer is.
TEST_F(UiPresserTest, APressWaitsForAListToLayItselfOutAgain) {
    RectTransform* list = MakeRect("list", nullptr, {400, 200}, {200, 300});
    list->GameObject().AddComponent<VerticalLayoutGroup>()->SetSpacing(20);
    Image* gone = MakeImage("rowGone", &list->GameObject(), {0, 0}, {200, 60});
    Button* kept = MakeImage("rowKept", &list->GameObject(), {0, 0}, {200, 60})->GameObject().AddComponent<Button>();
    kept->onClick.AddListener([this] { clicks += "rowKept;"; });
    h.Frame();
    Destroy(&gone->GameObject());
    h.Frame();  // the row goes at the frame's end; the list lays out again in the next
    int frames = 0;
    UiPresser presser(
        [this, &frames] {
            ++frames;
            h.Frame();
        },
        [this](double s) { h.RunFor(s); });
    ASSERT_TRUE(presser.Click("list/rowKept").ok());
    EXPECT_EQ(clicks, "rowKept;");
    EXPECT_EQ(frames, 3);  // one to lay out, then down and up
}

TEST_F(UiPresserTest, AHoldLastsItsSecondsOnTheGivenClockAndADragEndsWhereItMoved) {
    double held = 0;
    UiPresser presser([this] { h.Frame(); },
                      [&held, this](double s) {
                          held += s;
                          h.RunFor(s);
                      });
    ASSERT_TRUE(presser.Hold("btnFree", 0.5));
    EXPECT_DOUBLE_EQ(held, 0.5);
    EXPECT_EQ(clicks, "btnFree;");
    clicks.clear();
    // Dragged off the button, the release is not a click.
    ASSERT_TRUE(presser.Drag("btnFree", {0, 200}, 4));
    EXPECT_EQ(clicks, "");
}

// A device takes no touch off its screen: the presser refuses a widget whose centre lies there, naming the point, and
// the ray cast reports no hit there even where a graphic reaches.
TEST_F(UiPresserTest, APressOffTheScreenIsRefusedAndTheRayCastHitsNothingThere) {
    MakeButton("btnBelow", {100, -430});
    MakeButton("btnRight", {850, 300});                            // half on the 800 x 600 screen, its centre off it
    (void)MakeImage("imgWide", nullptr, {400, -50}, {1200, 200});  // reaches from below the screen onto it
    h.Frame();
    UiPresser presser([this] { h.Frame(); }, [this](double s) { h.RunFor(s); });
    struct Case {
        const char* path;
        const char* message;
    };
    for (const Case& c : {Case{"btnBelow", "'btnBelow' at (100, -430) is off the screen"},
                          Case{"btnRight", "'btnRight' at (850, 300) is off the screen"}}) {
        const PressResult result = presser.Click(c.path);
        ASSERT_FALSE(result.ok()) << c.path;
        EXPECT_EQ(result.error().reason, PressRefusal::kOffScreen) << c.path;
        EXPECT_EQ(result.error().Message(), c.message);
    }
    // A tap at a point (a map's ground under the finger) is refused off the screen as a press is.
    const PressResult tap = presser.Tap({850, 300}, GameObjectOf("btnRight"));
    ASSERT_FALSE(tap.ok());
    EXPECT_EQ(tap.error().reason, PressRefusal::kOffScreen);
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(UiPresser::HitAt({400, -50}), nullptr) << "the image reaches there, but no touch does";
    EXPECT_EQ(UiPresser::HitAt({400, 25}), &GameObjectOf("imgWide"));
    EXPECT_EQ(UiPresser::HitAt({820, 300}), nullptr);
}

// A list's viewport clips its rows whether or not a mask sits on it: a row outside it is refused, naming the
// viewport, until the list is scrolled to it.
TEST_F(UiPresserTest, ARowOutsideItsListsViewportIsRefusedWithoutAMaskAndReachedOnceScrolledTo) {
    RectTransform* view = MakeRect("list", nullptr, {400, 300}, {200, 140});
    (void)view->GameObject().AddComponent<Image>();  // the list takes drags where it shows
    auto* scroll = view->GameObject().AddComponent<ScrollRect>();
    // Rows at 475, 405, ... 125 down a content as tall as all six; the viewport shows 230 to 370.
    RectTransform* content = MakeRect("Content", &view->GameObject(), {400, 300}, {200, 420});
    scroll->SetContent(content);
    scroll->horizontal = false;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "row" + std::to_string(i);
        Button* row = MakeImage(name, &content->GameObject(), {400, 475.0f - 70.0f * static_cast<float>(i)}, {200, 60})
                          ->GameObject()
                          .AddComponent<Button>();
        row->onClick.AddListener([this, i] { clicks += "row" + std::to_string(i) + ";"; });
    }
    h.Frame();
    auto far = UiPresser::ReachPoint("list/Content/row5");
    ASSERT_FALSE(far);
    EXPECT_EQ(far.error().outside, "Canvas/list");
    EXPECT_TRUE(UiPresser::ReachPoint("list/Content/row2"));
    UiPresser presser([this] { h.Frame(); }, [this](double s) { h.RunFor(s); });
    ASSERT_TRUE(presser.ScrollTo("list/Content/row5").ok());
    ASSERT_TRUE(presser.Click("list/Content/row5").ok());
    EXPECT_EQ(clicks, "row5;");
}

}  // namespace
}  // namespace eng
