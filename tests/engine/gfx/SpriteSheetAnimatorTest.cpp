// Sprite-sheet animations: the set's look-ups, stepping frames on game time, jumps, and what the
// shown frame reports.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/gfx/SpriteSheetAnimator.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// An animation of `n` frames, frame i cut at (10 i, 0, 8 + i, 16) and drawn at offset (i, -i).
std::shared_ptr<SpriteSheetAnimation> Frames(std::string name, int n, float fps, SpriteLoopType loop) {
    auto a = std::make_shared<SpriteSheetAnimation>();
    a->name = std::move(name);
    a->framesPerSecond = fps;
    a->loopType = loop;
    // All frames are cut from one sheet. Widths grow with the index, so a rectangle also tells
    // which frame it came from; the longest run here, four frames, ends at x = 30 + 11 = 41,
    // inside the 256 pixels.
    TexturePtr sheet = Texture::Create(256, 64, "sheet");
    for (int i = 0; i < n; ++i) {
        const auto f = static_cast<float>(i);
        a->frames.push_back(Sprite::Create("f" + std::to_string(i), sheet, Rect{10 * f, 0, 8 + f, 16}));
        // Offsets pair with frames by index, so both lists grow together.
        a->offsets.push_back({f, -f});
    }
    return a;
}

// The order of the list matters, as the first animation becomes the set's default. Nothing plays
// yet when this returns. The scene object owns the component, so callers hold a plain pointer and
// build their EngineHarness first.
SpriteSheetAnimator* MakeAnimator(std::vector<std::shared_ptr<SpriteSheetAnimation>> animations) {
    auto set = std::make_shared<SpriteSheetAnimationSet>();
    for (auto& a : animations) {
        set->Add(std::move(a));
    }
    auto* anim = SceneObject::Create("Unit")->AddComponent<SpriteSheetAnimator>();
    anim->SetAnimationSet(set);
    return anim;
}

TEST(SpriteSheetAnimatorTest, TheSetFindsTheFirstOfANameAndItsFirstIsTheDefault) {
    SpriteSheetAnimationSet set;
    EXPECT_EQ(set.Default(), nullptr);
    auto walk = Frames("walk", 2, 10, SpriteLoopType::Loop);
    auto walkAgain = Frames("walk", 3, 10, SpriteLoopType::Loop);
    auto idle = Frames("idle", 1, 10, SpriteLoopType::Once);
    set.Add(walk);
    // A null is skipped, while a second "walk" is kept though Find cannot reach it by name: four
    // calls leave three animations.
    set.Add(nullptr);
    set.Add(walkAgain);
    set.Add(idle);
    EXPECT_EQ(set.Animations().size(), 3u);
    EXPECT_EQ(set.Default(), walk);
    EXPECT_EQ(set.Find("walk"), walk);
    EXPECT_EQ(set.Find("idle"), idle);
    EXPECT_EQ(set.Find("run"), nullptr);
}

// At 10 frames a second and steps of 1/60 s, one animation frame lasts 6 engine frames. So 18
// engine frames move on by 3, and from start 2 that gives 5, which wraps in four frames to 1. At
// time scale 0.5, 12 engine frames are 0.1 s of game time, one step.
TEST(SpriteSheetAnimatorTest, FramesMoveOnWithGameTimeAndEndAsTheLoopTypeSays) {
    struct Case {
        const char* what;
        SpriteLoopType loop;
        float fps;
        int start;         // frame played from
        int frames;        // 60 fps frames run
        double timeScale;  // of the engine
        int shown;         // frame shown after them
        // A single run still counts as playing when its last frame appears at 18 engine frames; it
        // has stopped by 60. A rate of 0 holds the frame but does not stop play.
        bool playing;      // still playing
    } cases[] = {
        {"not yet a frame's time", SpriteLoopType::Loop, 10, 0, 5, 1, 0, true},
        {"a frame's time", SpriteLoopType::Loop, 10, 0, 6, 1, 1, true},
        {"three frames' time", SpriteLoopType::Loop, 10, 0, 18, 1, 3, true},
        {"a loop wraps to the first frame", SpriteLoopType::Loop, 10, 0, 24, 1, 0, true},
        {"a loop wraps from a later start", SpriteLoopType::Loop, 10, 2, 18, 1, 1, true},
        {"a single run reaches its last frame", SpriteLoopType::Once, 10, 0, 18, 1, 3, true},
        {"and stays there, stopped", SpriteLoopType::Once, 10, 0, 60, 1, 3, false},
        {"game time, not real time", SpriteLoopType::Loop, 10, 0, 12, 0.5, 1, true},
        {"a rate of 0 stands", SpriteLoopType::Loop, 0, 1, 60, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh engine, so a changed time scale or an earlier animator cannot
        // leak into the next.
        test::EngineHarness h;
        h.GetEngine().GetClock().SetTimeScale(c.timeScale);
        SpriteSheetAnimator* anim = MakeAnimator({Frames("walk", 4, c.fps, c.loop)});
        ASSERT_TRUE(anim->Play("walk", c.start));
        h.RunFrames(c.frames, 1.0 / 60);
        EXPECT_EQ(anim->CurrentFrameIndex(), c.shown);
        EXPECT_EQ(anim->IsPlaying(), c.playing);
    }
}

TEST(SpriteSheetAnimatorTest, PlaysAndJumpsOnlyToWhatItHas) {
    test::EngineHarness h;
    test::LogCapture log;
    SpriteSheetAnimator* anim =
        MakeAnimator({Frames("idle", 2, 10, SpriteLoopType::Loop), Frames("walk", 4, 10, SpriteLoopType::Loop)});
    EXPECT_EQ(anim->Current(), nullptr);
    EXPECT_FALSE(anim->IsPlaying());

    ASSERT_TRUE(anim->SetFrame(1)) << "a jump before any play shows the default animation";
    EXPECT_EQ(anim->Current()->name, "idle");
    EXPECT_FALSE(anim->IsPlaying());
    h.RunFrames(30);
    EXPECT_EQ(anim->CurrentFrameIndex(), 1) << "a jump does not start it";

    // Four refusals, each with one warning and no change to the animation or frame shown: an
    // unknown name, frame 4 of a walk whose frames run 0 to 3, then one index past each end of
    // idle.
    EXPECT_FALSE(anim->Play("run"));
    EXPECT_FALSE(anim->Play("walk", 4));
    EXPECT_FALSE(anim->SetFrame(2)) << "idle has two frames";
    EXPECT_FALSE(anim->SetFrame(-1));
    EXPECT_EQ(anim->Current()->name, "idle");
    EXPECT_EQ(anim->CurrentFrameIndex(), 1);
    EXPECT_EQ(log.Count(LogType::Warning), 4u);

    ASSERT_TRUE(anim->Play("walk", 1));
    h.RunFrames(6);
    EXPECT_EQ(anim->CurrentFrameIndex(), 2);
    ASSERT_TRUE(anim->SetFrame(0)) << "a jump while playing goes on from there";
    h.RunFrames(6);
    EXPECT_EQ(anim->CurrentFrameIndex(), 1);
    // Stop freezes the frame and does not rewind it, so 30 more engine frames still show 1.
    anim->Stop();
    h.RunFrames(30);
    EXPECT_EQ(anim->CurrentFrameIndex(), 1);

    ASSERT_TRUE(anim->PlayDefault());
    EXPECT_EQ(anim->Current()->name, "idle");
    EXPECT_EQ(anim->CurrentFrameIndex(), 0);

    // Taking the set away also drops the current animation, so later calls have nothing to fall
    // back on and return false.
    anim->SetAnimationSet(nullptr);
    EXPECT_EQ(anim->Current(), nullptr);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(anim->PlayDefault());
    EXPECT_FALSE(anim->SetFrame(0));
}

TEST(SpriteSheetAnimatorTest, TheShownFrameGivesItsPictureRectangleOffsetAndBox) {
    test::EngineHarness h;
    auto walk = Frames("walk", 3, 10, SpriteLoopType::Loop);
    // The animator shares this animation through its pointer, so the gaps made here are what it
    // meets at frame 2.
    walk->frames[2] = nullptr;  // a frame whose picture did not load
    walk->offsets.resize(2);    // and has no offset
    SpriteSheetAnimator* anim = MakeAnimator({walk});
    // Before anything is shown, the queries answer with empty values, so callers need not check
    // Current first, except that the sprite is null.
    EXPECT_EQ(anim->CurrentSprite(), nullptr);
    EXPECT_EQ(anim->CurrentFrameRect(), Rect{});
    EXPECT_EQ(anim->CurrentOffset(), Vector2{});

    ASSERT_TRUE(anim->SetFrame(1));
    EXPECT_EQ(anim->CurrentSprite()->name, "f1");
    EXPECT_EQ(anim->CurrentFrameRect(), (Rect{10, 0, 9, 16}));
    EXPECT_EQ(anim->CurrentOffset(), (Vector2{1, -1}));
    // The box is in scene units at 100 pixels each: the 9 by 16 pixel frame becomes 0.09 by 0.16,
    // and the offset (1, -1) moves its centre to (0.01, -0.01).
    const Bounds b = anim->LocalBounds();
    EXPECT_NEAR(b.center.x, 0.01f, 1e-6f) << "centred on the pivot, moved by the offset";
    EXPECT_NEAR(b.center.y, -0.01f, 1e-6f);
    EXPECT_NEAR(b.size().x, 0.09f, 1e-6f);
    EXPECT_NEAR(b.size().y, 0.16f, 1e-6f);

    // The jump succeeds because the index is within the frame list, even though the entry is null;
    // the missing sprite and offset then read as empty, and the box has no size.
    ASSERT_TRUE(anim->SetFrame(2));
    EXPECT_EQ(anim->CurrentSprite(), nullptr);
    EXPECT_EQ(anim->CurrentFrameRect(), Rect{});
    EXPECT_EQ(anim->CurrentOffset(), Vector2{});
    EXPECT_EQ(anim->LocalBounds().size(), Vector3{});

    anim->SetSortingOrder(5);
    EXPECT_EQ(anim->SortingOrder(), 5);
}

}  // namespace
}  // namespace eng
