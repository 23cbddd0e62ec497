// The engine's presser and the tests' wrapper over it: presses reach a button that is free and are
// refused, with what would take them, on one that another widget covers.
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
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

}  // namespace
}  // namespace eng
