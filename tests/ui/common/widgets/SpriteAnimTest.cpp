// The frame animation: frames in order at its loop time, a ratio set from outside, disabling,
// empty frames, unset targets, and its layout fields.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "ui/common/widgets/SpriteAnim.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle::test {
namespace {

// Runs a SpriteAnim by fixed time steps or by ratios set by hand, and checks which frame its image
// and its sprite renderer show. Tests build the animation on an inactive object, adjust its
// fields, then activate it and step frames. The shown index follows from the ratio times the
// number of frames, so most expectations can be worked out from the steps taken. The last test
// builds the widget from layout data instead.
constexpr double kStep = 0.125;  // a quarter of a loop of 0.5 s

// img and renderer belong to the latest Make, so after a second Make in one test ExpectShows looks
// at the new object.
class SpriteAnimTest : public WidgetTest {
protected:
    SpriteAnimTest() {
        for (int i = 0; i < 4; ++i) {
            // Widths are 10, 20, 30 and 40 with half that as height, so the native size differs
            // from frame to frame and a stale size is noticed.
            const float w = 10.0f * static_cast<float>(i + 1);
            frames.push_back(eng::Sprite::Create("frame" + std::to_string(i), nullptr, {0, 0, w, w / 2}));
        }
    }
    /// An inactive object with an image, a sprite renderer and an animation of `sprites` on both.
    SpriteAnim* Make(std::vector<eng::SpritePtr> sprites, float animTime = 0.5f) {
        eng::SceneObject* o = &MakeRect("anim", nullptr, {1, 1})->GameObject();
        // Activation is left to the test, so the animation wakes with its sprites, targets and
        // loop time already set.
        o->SetActive(false);
        img = o->AddComponent<eng::Image>();
        renderer = eng::SceneObject::Create("world", o)->AddComponent<eng::SpriteRenderer>();
        auto* a = o->AddComponent<SpriteAnim>();
        a->Sprites = std::move(sprites);
        a->image = img;
        a->spriteRenderer = renderer;
        a->AnimTime = animTime;
        return a;
    }
    /// Both targets show frame `i`, the image at its native size.
    void ExpectShows(int i, const std::string& what) const {
        const eng::SpritePtr& s = frames[static_cast<size_t>(i)];
        EXPECT_EQ(img->sprite(), s) << what;
        EXPECT_EQ(renderer->sprite, s) << what;
        EXPECT_TRUE(img->enabled()) << what;
        EXPECT_FLOAT_EQ(img->rectTransform()->sizeDelta().x, s->rect.width) << what << ": native size";
        EXPECT_FLOAT_EQ(img->rectTransform()->sizeDelta().y, s->rect.height) << what;
    }

    std::vector<eng::SpritePtr> frames;
    eng::Image* img = nullptr;
    eng::SpriteRenderer* renderer = nullptr;
};

TEST_F(SpriteAnimTest, FourFramesOverHalfASecondShowAnEighthOfASecondEachInALoop) {
    SpriteAnim* a = Make(frames);
    a->GameObject().SetActive(true);
    // Each step adds 0.125 / 0.5 = 0.25 to the ratio, which is one frame of four. The fourth step
    // reaches 1 and wraps to 0, so frame 0 comes round again.
    const int expected[] = {0, 1, 2, 3, 0, 1, 2};
    for (size_t i = 0; i < std::size(expected); ++i) {
        if (i > 0) {
            h.Frame(kStep);
        }
        ExpectShows(expected[i], "frame " + std::to_string(i));
        EXPECT_EQ(a->CurIdx(), expected[i]);
    }
    EXPECT_GE(a->Ratio(), 0);
    EXPECT_LT(a->Ratio(), 1);
}

TEST_F(SpriteAnimTest, WithoutALoopTimeTheRatioIsSetFromOutside) {
    struct Case {
        float ratio;
        int shown;
    };
    // Zero and a negative loop time both stop the clock from moving the ratio.
    for (float animTime : {0.0f, -1.0f}) {
        SpriteAnim* a = Make(frames, animTime);
        a->GameObject().SetActive(true);
        // With four frames 0.8 gives 3.2 and so frame 3, and 0.25 gives exactly 1. A ratio of 5 is
        // held to the last frame and -2 to the first.
        for (const Case c : {Case{0.8f, 3}, Case{0.25f, 1}, Case{5, 3}, Case{-2, 0}, Case{0.5f, 2}}) {
            a->SetRatio(c.ratio);
            ExpectShows(c.shown, "ratio " + std::to_string(c.ratio));
            h.RunFrames(3, kStep);
            ExpectShows(c.shown, "frames leave ratio " + std::to_string(c.ratio));
            // Just the index is limited: the ratio reads back as written, even 5 or -2.
            EXPECT_FLOAT_EQ(a->Ratio(), c.ratio);
        }
        // img and renderer point into this object, so they may not be used until the next Make
        // sets them again.
        eng::DestroyImmediate(&a->GameObject());
    }
}

TEST_F(SpriteAnimTest, DisablingShowsTheFirstFrameAndEnablingGoesOn) {
    SpriteAnim* a = Make(frames);
    a->GameObject().SetActive(true);
    h.RunFrames(2, kStep);
    ExpectShows(2, "running");
    a->SetEnabled(false);
    EXPECT_FALSE(a->enabled());
    EXPECT_EQ(img->sprite(), frames[0]) << "the image shows the first frame";
    EXPECT_EQ(renderer->sprite, frames[2]) << "the renderer is left as it was";
    h.RunFrames(3, kStep);
    EXPECT_EQ(img->sprite(), frames[0]) << "no frames while disabled";
    a->SetEnabled(false);
    EXPECT_EQ(img->sprite(), frames[0]);
    a->SetEnabled(true);
    EXPECT_TRUE(a->enabled());
    // The ratio is still 0.5, yet writing the same value has to draw again, because disabling put
    // frame 0 on the image without touching the ratio.
    a->SetRatio(a->Ratio());
    ExpectShows(2, "the ratio's frame again, not the first one left on the image");
    h.Frame(kStep);
    ExpectShows(3, "going on from where the ratio stood");
}

TEST_F(SpriteAnimTest, AnEmptyFrameHidesTheImageAndUnsetTargetsAreSkipped) {
    SpriteAnim* a = Make({frames[0], nullptr});
    a->GameObject().SetActive(true);
    // Two frames share the 0.5 s loop, so each lasts two steps: after 0.25 s the ratio is 0.5 and
    // index 1, the null sprite, is due. Two more steps wrap to index 0.
    h.Frame(kStep);
    h.Frame(kStep);
    EXPECT_FALSE(img->enabled()) << "an empty frame";
    EXPECT_EQ(renderer->sprite, nullptr);
    h.Frame(kStep);
    h.Frame(kStep);
    EXPECT_TRUE(img->enabled());
    EXPECT_EQ(img->sprite(), frames[0]);

    SpriteAnim* bare = Make(frames);
    bare->image = nullptr;
    // Unlike image, spriteRenderer was set and its target is then destroyed, so the animation has
    // to notice a target that is gone as well as one never set.
    eng::DestroyImmediate(renderer);
    bare->GameObject().SetActive(true);
    h.RunFrames(2, kStep);
    EXPECT_EQ(bare->CurIdx(), 2) << "runs with neither target";
    // Disabling normally puts the first frame on the image, so this path must cope without one
    // too.
    bare->SetEnabled(false);

    SpriteAnim* none = Make({});
    none->GameObject().SetActive(true);
    h.RunFrames(2, kStep);
    EXPECT_EQ(none->CurIdx(), -1) << "no frames: nothing shown";
}

TEST_F(SpriteAnimTest, TheLayoutSetsTheFramesByNameAndTheTargetsByPath) {
    std::map<std::string, eng::SpritePtr> byName;
    for (const eng::SpritePtr& s : frames) {
        byName[s->name] = s;
    }
    // The lambda holds its own copy of the map, so it does not depend on the local one.
    eng::UiAssets::Current()->SetSpriteResolver([byName](std::string_view n) -> eng::SpritePtr {
        auto it = byName.find(std::string(n));
        return it == byName.end() ? nullptr : it->second;
    });
    eng::LayoutNode tree = Layout("Dlg", std::vector<std::string>{"imgAnim"});
    // One known name, one empty value and one unknown name. All three must take a slot, since the
    // ratio picks a frame by its position in the list.
    tree.children[0].components.push_back(
        {"SpriteAnim",
         {{"Sprites", eng::LayoutValue::List({eng::LayoutValue::String("frame1"), eng::LayoutValue{},
                                              eng::LayoutValue::String("missing")})},
          {"image", eng::LayoutValue::String("imgAnim")},
          {"AnimTime", eng::LayoutValue::Number(0)}},
         {}});
    eng::SceneObject* root = Build(tree);
    ASSERT_TRUE(root);
    auto* a = root->FindChild("imgAnim")->GetComponent<SpriteAnim>();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->Sprites.size(), 3u) << "every entry keeps its place";
    EXPECT_EQ(a->Sprites[0], frames[1]);
    EXPECT_EQ(a->Sprites[1], nullptr);
    EXPECT_EQ(a->Sprites[2], nullptr) << "an unknown name is left empty";
    EXPECT_EQ(a->image.get(), root->FindChild("imgAnim")->GetComponent<eng::Image>());
    EXPECT_FALSE(a->spriteRenderer) << "optional";
    EXPECT_FLOAT_EQ(a->AnimTime, 0);
    EXPECT_EQ(a->image->sprite(), frames[1]) << "the first frame shows once built";
}

}  // namespace
}  // namespace wendle::test
