// Tweens: eases, timing, loops, control, kills, sequences, targets, shortcuts and shakes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

TEST(EaseTest, CurvesAtTheirMiddleAndEnds) {
    struct Case {
        Ease ease;
        float half;
    };
    const std::vector<Case> cases = {
        {Ease::Linear, 0.5f},        {Ease::OutQuad, 0.75f},    {Ease::Unset, 0.75f},       {Ease::OutCubic, 0.875f},
        {Ease::OutBack, 1.0876975f}, {Ease::OutExpo, 0.96875f}, {Ease::InOutBack, 0.5f},    {Ease::InQuad, 0.25f},
        {Ease::InCubic, 0.125f},     {Ease::InOutSine, 0.5f},   {Ease::OutQuint, 0.96875f}, {Ease::InOutCirc, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-6) << static_cast<int>(c.ease);
    }
    for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1) << e;  // exactly, expo included
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 2), 1) << e;
    }
    EXPECT_LT(EaseValue(Ease::OutExpo, 0.999f), 1);
}

class TweenTest : public ::testing::Test {
protected:
    Tweener<float>& FloatTween(float end, float duration) {
        return TweenManager::Get().To<float>([this] { return value_; }, [this](const float& v) { value_ = v; }, end,
                                             duration);
    }
    test::EngineHarness h_;
    float value_ = 0;
};

/// Starts a tween of its owner's value in its first Update.
class Starter : public Component {
public:
    float* value = nullptr;
    float seenInFrame = -1;
    void Update() override {
        if (seenInFrame < 0) {
            TweenManager::Get()
                .To<float>([this] { return *value; }, [this](const float& v) { *value = v; }, 1, 1)
                .SetEase(Ease::Linear);
            seenInFrame = 0;
        }
    }
};

TEST_F(TweenTest, ATweenMadeInAFrameAdvancesFromTheNext) {
    SceneObject* o = SceneObject::Create("o");
    auto* s = o->AddComponent<Starter>();
    s->value = &value_;
    h_.Frame(0.25);
    EXPECT_EQ(value_, 0);  // made in this frame's Update: not advanced in its Tweens phase
    h_.Frame(0.25);
    EXPECT_FLOAT_EQ(value_, 0.25f);
    h_.Frame(1);
    EXPECT_FLOAT_EQ(value_, 1);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);  // killed on completion by default
}

// The per-frame callback is asked for through a kept flag: every way its slot changes, from
// outside and from inside the callback itself, reaches the frames that follow.
TEST_F(TweenTest, ThePerFrameCallbackFollowsEveryChangeOfItsSlot) {
    struct Case {
        const char* what;
        // What the callback does to its own tween in the first frame (null: nothing), and what
        // is set from outside after that frame (nothing when `outside` is false).
        std::function<void(Tween&, std::string&)> inside;
        bool outside;
        std::function<void(Tween&, std::string&)> fromOutside;
        const char* heard;  // what the callbacks recorded over four frames
    };
    const std::vector<Case> cases = {
        {"kept", nullptr, false, nullptr, "aaaa"},
        {"cleared from inside: put back, it goes on", [](Tween& t, std::string&) { t.OnUpdate(nullptr); }, false,
         nullptr, "aaaa"},
        {"replaced from inside", [](Tween& t, std::string& heard) { t.OnUpdate([&heard] { heard += 'b'; }); }, false,
         nullptr, "abbb"},
        {"cleared from outside", nullptr, true, [](Tween& t, std::string&) { t.OnUpdate(nullptr); }, "aa"},
        {"set again from outside", nullptr, true,
         [](Tween& t, std::string& heard) { t.OnUpdate([&heard] { heard += 'c'; }); }, "aacc"},
    };
    for (const Case& c : cases) {
        std::string heard;
        bool first = true;
        Tween* tween = &FloatTween(1, 10).SetEase(Ease::Linear);
        tween->OnUpdate([&, tween] {
            heard += 'a';
            if (first && c.inside) {
                first = false;
                c.inside(*tween, heard);
            }
        });
        h_.Frame(0.1f);  // made between frames: advanced from the next one on
        h_.Frame(0.1f);
        if (c.outside) {
            c.fromOutside(*tween, heard);
        }
        h_.Frame(0.1f);
        h_.Frame(0.1f);
        EXPECT_EQ(heard, c.heard) << c.what;
        tween->Kill();
    }
}

TEST_F(TweenTest, KillsAndCompletion) {
    struct Case {
        const char* what;
        int action;  // 0 run out, 1 kill, 2 kill with complete, 3 complete
        float value;
        int completes, kills;
    };
    const std::vector<Case> cases = {
        {"runs to its end", 0, 10, 1, 1},
        {"killed: no completion", 1, 2.5f, 0, 1},
        {"killed with completion", 2, 10, 1, 1},
        {"completed", 3, 10, 1, 1},
    };
    for (const auto& c : cases) {
        value_ = 0;
        int completes = 0, kills = 0;
        Ref<Tween> tw =
            &FloatTween(10, 1).SetEase(Ease::Linear).OnComplete([&completes] { ++completes; }).OnKill([&kills] {
                ++kills;
            });
        h_.Frame(0.25);
        if (c.action == 1) {
            tw->Kill();
        } else if (c.action == 2) {
            tw->Kill(true);
        } else if (c.action == 3) {
            tw->Complete();
        }
        h_.RunFor(2);
        EXPECT_FLOAT_EQ(value_, c.value) << c.what;
        EXPECT_EQ(completes, c.completes) << c.what;
        EXPECT_EQ(kills, c.kills) << c.what;
        EXPECT_FALSE(tw.IsAlive()) << c.what;
    }
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    struct Case {
        const char* what;
        int loops;
        LoopType type;
        float at1_5, atEnd;
        int steps;
    };
    const std::vector<Case> cases = {
        {"yo-yo of 2 ends where it began", 2, LoopType::Yoyo, 5, 0, 2},
        {"yo-yo of 3 ends at the end", 3, LoopType::Yoyo, 5, 10, 3},
        {"restart of 2 ends at the end", 2, LoopType::Restart, 5, 10, 2},
    };
    for (const auto& c : cases) {
        value_ = 0;
        int steps = 0;
        FloatTween(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&steps] { ++steps; });
        h_.Frame(1.5f);
        EXPECT_FLOAT_EQ(value_, c.at1_5) << c.what;
        h_.RunFor(5);
        EXPECT_FLOAT_EQ(value_, c.atEnd) << c.what;
        EXPECT_EQ(steps, c.steps) << c.what;
    }
    value_ = 0;
    Ref<Tween> endless = &FloatTween(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    h_.RunFor(100.25f, 0.25f);
    EXPECT_TRUE(endless.IsAlive());
    EXPECT_NEAR(value_, 2.5f, 1e-3);  // the 101st loop runs forwards again
}

TEST_F(TweenTest, EachPointInTimeWritesTheBlendOfItsPlaceInTheLoop) {
    struct Case {
        const char* what;
        float duration;
        int loops;
        LoopType type;
    };
    const std::vector<Case> cases = {
        {"one loop", 0.7f, 1, LoopType::Restart},
        {"two restarting loops", 0.7f, 2, LoopType::Restart},
        {"three yo-yo loops", 1.3f, 3, LoopType::Yoyo},
        {"endless restarts", 0.3f, -1, LoopType::Restart},
    };
    for (const auto& c : cases) {
        const float d = c.duration;
        const std::vector<float> times = {
            0, d * 0.25f, std::nextafter(d, 0.0f), d, d * 1.5f, std::nextafter(2 * d, 0.0f), 2 * d, d * 2.75f};
        for (const float t : times) {
            value_ = 0;
            Tween& tw = FloatTween(10, d).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
            tw.Goto(t);
            // The blend by the definition: the loop is the whole number of durations in the time
            // (up to the last loop's end), the share what is left of it, turned in a yo-yo's odd loops.
            const float full = c.loops < 0 ? INFINITY : d * static_cast<float>(c.loops);
            const float at = std::min(t, full);
            float share = 1;
            int loop = c.loops - 1;
            if (at < full) {
                loop = static_cast<int>(std::floor(static_cast<double>(at) / d));
                share = (at - static_cast<float>(loop) * d) / d;
            }
            if (c.type == LoopType::Yoyo && loop % 2 == 1) {
                share = 1 - share;
            }
            EXPECT_EQ(value_, 0 + (10 - 0) * share) << c.what << " at " << t;
            tw.Kill();
        }
    }
}

// Inside its first loop a tween keeps the time it is given and has completed no loop, whatever
// its loops; times outside it (before the start, not a number, the loop's end and after) are
// clamped and counted as before.
TEST_F(TweenTest, TheFirstLoopKeepsItsTimeAndTheRestIsClampedAndCounted) {
    struct Case {
        float t;
        int loops;
        float elapsed;
        int completed;
        bool complete;
        float value;
    };
    const float d = 0.7f;
    const float nan = std::nanf("");
    const float below = std::nextafter(d, 0.0f);
    const std::vector<Case> cases = {
        {0, 1, 0, 0, false, 0},
        {d * 0.5f, 1, d * 0.5f, 0, false, 10 * ((d * 0.5f) / d)},
        {below, 3, below, 0, false, 10 * (below / d)},
        {below, -1, below, 0, false, 10 * (below / d)},
        {-1, 1, 0, 0, false, 0},
        {-1, -1, 0, 0, false, 0},
        {nan, 2, 0, 0, false, 0},
        {d, 1, d, 1, true, 10},
        {d, 3, d, 1, false, 0},
        {5 * d, 2, 2 * d, 2, true, 10},
    };
    for (const Case& c : cases) {
        value_ = 0;
        Tween& tw = FloatTween(10, d).SetEase(Ease::Linear).SetLoops(c.loops).SetAutoKill(false);
        tw.Goto(c.t);
        EXPECT_EQ(tw.Elapsed(), c.elapsed) << c.t << " of " << c.loops;
        EXPECT_EQ(tw.CompletedLoops(), c.completed) << c.t << " of " << c.loops;
        EXPECT_EQ(tw.IsComplete(), c.complete) << c.t << " of " << c.loops;
        EXPECT_EQ(value_, c.value) << c.t << " of " << c.loops;
        tw.Kill();
    }
    // A zero-length tween ends at once, at its end.
    value_ = 0;
    Tween& zero = FloatTween(10, 0).SetAutoKill(false);
    zero.Goto(0);
    EXPECT_TRUE(zero.IsComplete());
    EXPECT_EQ(value_, 10);
}

// A frame moves a playing tween to its time plus the frame's: the same writes, state and callbacks,
// in the same order, as a jump to that time, whatever the loops, the ease and the callbacks do.
TEST_F(TweenTest, AFrameDoesWhatAJumpToItsTimeDoes) {
    struct Case {
        const char* what;
        Ease ease;
        int loops;
        LoopType type;
        bool onUpdate;
        // What the write does to its own tween at its given write (0: nothing).
        int actAt;
        std::function<void(Tween&, std::string&)> act;
    };
    const std::vector<double> steps = {0.1, 0.25, 0.3, 0.2, 0.5, 0.9, 0.4, 0.7};
    const std::vector<Case> cases = {
        {"linear, once", Ease::Linear, 1, LoopType::Restart, false, 0, nullptr},
        {"curved, with a per-frame callback", Ease::OutQuad, 1, LoopType::Restart, true, 0, nullptr},
        {"three loops there and back", Ease::InOutSine, 3, LoopType::Yoyo, true, 0, nullptr},
        {"endless", Ease::Linear, -1, LoopType::Restart, false, 0, nullptr},
        {"the write sets the per-frame callback", Ease::Linear, 1, LoopType::Restart, false, 2,
         [](Tween& t, std::string& log) { t.OnUpdate([&log] { log += "u'"; }); }},
        {"the write clears the per-frame callback", Ease::Linear, 2, LoopType::Restart, true, 3,
         [](Tween& t, std::string&) { t.OnUpdate(nullptr); }},
        {"the write kills its tween", Ease::Linear, 1, LoopType::Restart, true, 3,
         [](Tween& t, std::string&) { t.Kill(); }},
        {"the write completes its tween", Ease::OutQuad, 2, LoopType::Restart, true, 2,
         [](Tween& t, std::string&) { t.Complete(); }},
        {"the write jumps into a later loop", Ease::Linear, 3, LoopType::Restart, false, 2,
         [](Tween& t, std::string&) { t.Goto(2.5f, t.IsPlaying()); }},  // each side keeps playing or held
    };
    for (const Case& c : cases) {
        // `framed` plays through the frames; `jumped` is held paused and sent to the same time.
        struct Side {
            std::string log;
            int writes = 0;
            Tween* tween = nullptr;
        } framed, jumped;
        auto make = [&](Side& side) {
            Tweener<float>& tw = TweenManager::Get().To<float>([] { return 0.0f; },
                                                               [&side, &c](const float& v) {
                                                                   side.log += "w" + std::to_string(v) + " ";
                                                                   if (++side.writes == c.actAt && c.act) {
                                                                       c.act(*side.tween, side.log);
                                                                   }
                                                               },
                                                               10, 1);
            tw.SetEase(c.ease).SetLoops(c.loops, c.type);
            if (c.onUpdate) {
                tw.OnUpdate([&side] { side.log += "u "; });
            }
            tw.OnStepComplete([&side] { side.log += "s "; });
            tw.OnComplete([&side] { side.log += "c "; });
            side.tween = &tw;
            return Ref<Tween>(&tw);
        };
        const Ref<Tween> a = make(framed);
        const Ref<Tween> b = make(jumped);
        b->Pause();
        auto state = [](const Ref<Tween>& t) {
            return t ? std::to_string(t->Elapsed()) + " loops " + std::to_string(t->CompletedLoops()) +
                           (t->IsComplete() ? " complete" : "")
                     : std::string("killed");
        };
        int frames = 0;
        for (double dt : steps) {
            if (!a || !a->IsPlaying()) {
                break;
            }
            const float to = b->Elapsed() + static_cast<float>(dt);
            h_.Frame(dt);
            if (b) {
                b->Goto(to);
            }
            ++frames;
            ASSERT_EQ(framed.log, jumped.log) << c.what << ", frame " << frames;
            ASSERT_EQ(state(a), state(b)) << c.what << ", frame " << frames;
        }
        EXPECT_GE(framed.writes, 2) << c.what;
        if (a) {
            a->Kill();
        }
        if (b) {
            b->Kill();
        }
    }
}

TEST_F(TweenTest, DelayUnscaledTimeAndControl) {
    Ref<Tween> tw = &FloatTween(1, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
    h_.Frame(0.5f);
    EXPECT_EQ(value_, 0);
    h_.Frame(0.25f);
    EXPECT_FLOAT_EQ(value_, 0.25f);
    tw->Pause();
    h_.Frame(0.25f);
    EXPECT_FLOAT_EQ(value_, 0.25f);
    tw->Play();
    h_.Frame(1);
    EXPECT_FLOAT_EQ(value_, 1);
    EXPECT_TRUE(tw->IsComplete());
    EXPECT_TRUE(tw.IsAlive());  // no auto-kill: it can play again
    tw->Rewind();
    EXPECT_EQ(value_, 0);
    h_.Frame(0.25f);
    EXPECT_EQ(value_, 0);  // rewound: paused
    tw->Restart(false);
    h_.Frame(0.5f);
    EXPECT_FLOAT_EQ(value_, 0.5f);
    tw->Goto(0.9f);
    EXPECT_FLOAT_EQ(value_, 0.9f);
    h_.Frame(0.05f);
    EXPECT_FLOAT_EQ(value_, 0.9f);  // a goto without play leaves it paused

    // Unscaled tweens run while the game clock stands still.
    float u = 0, s = 0;
    TweenManager::Get()
        .To<float>([&u] { return u; }, [&u](const float& v) { u = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    TweenManager::Get().To<float>([&s] { return s; }, [&s](const float& v) { s = v; }, 1, 1).SetEase(Ease::Linear);
    h_.GetEngine().GetClock().SetTimeScale(0);
    h_.Frame(0.5f);
    EXPECT_FLOAT_EQ(u, 0.5f);
    EXPECT_EQ(s, 0);
}

TEST_F(TweenTest, SequencesPlaceTheirChildrenOnOneTimeline) {
    float a = 0, b = 0;
    std::vector<std::string> calls;
    auto& m = TweenManager::Get();
    auto ta = [&](float end, float d) -> Tween& {
        return m.To<float>([&a] { return a; }, [&a](const float& v) { a = v; }, end, d).SetEase(Ease::Linear);
    };
    auto tb = [&](float end, float d) -> Tween& {
        return m.To<float>([&b] { return b; }, [&b](const float& v) { b = v; }, end, d).SetEase(Ease::Linear);
    };
    Sequence& seq = m.NewSequence();
    seq.Append(ta(10, 1))                                      // a: 0..1 s, 0 -> 10
        .Join(tb(4, 2))                                        // b: 0..2 s, 0 -> 4
        .AppendCallback([&calls] { calls.push_back("mid"); })  // at 2 s
        .AppendInterval(1)                                     // 2..3 s
        .Append(ta(0, 1))                                      // a: 3..4 s, from where it is (10) to 0
        .InsertCallback(0.5f, [&calls] { calls.push_back("early"); });
    seq.OnComplete([&calls] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 4);
    h_.Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 1);
    h_.Frame(1.0f);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 3);
    h_.Frame(1.0f);  // 2.5 s
    EXPECT_FLOAT_EQ(b, 4);
    h_.Frame(1.0f);  // 3.5 s
    EXPECT_FLOAT_EQ(a, 5);
    h_.Frame(1.0f);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "mid", "done"}));
    EXPECT_EQ(m.ActiveCount(), 0u);  // the sequence and its children are gone
}

TEST_F(TweenTest, ATweenOnADestroyedObjectEndsWithoutWriting) {
    SceneObject* o = SceneObject::Create("o");
    auto* rt = o->AddComponent<RectTransform>();
    int calls = 0;
    Ref<Tween> move =
        &DOAnchorPos(*rt, {100, 0}, 1).SetEase(Ease::Linear).OnUpdate([&calls] { ++calls; }).OnComplete([&calls] {
            ++calls;
        });
    // One in a sequence too: the sequence goes on, the child stops.
    Sequence& seq = TweenManager::Get().NewSequence();
    seq.Append(DOScale(*rt, 2, 1)).Join(FloatTween(1, 1).SetEase(Ease::Linear));
    h_.Frame(0.5f);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 50);
    const int before = calls;
    Destroy(o);
    h_.Frame(0.1f);  // the object goes at the end of this frame
    h_.Frame(0.1f);  // a write now would be to freed memory
    h_.RunFor(1);
    EXPECT_FALSE(move.IsAlive());
    EXPECT_EQ(calls, before + 1);  // the update of the frame it was still there; nothing after
    EXPECT_FLOAT_EQ(value_, 1);
}

TEST_F(TweenTest, ShortcutsAndKillByTarget) {
    SceneObject* o = SceneObject::Create("o");
    auto* img = o->AddComponent<Image>();
    auto* group = o->AddComponent<CanvasGroup>();
    RectTransform* rt = img->rectTransform();
    DOFade(*group, 0, 1).SetEase(Ease::Linear);
    DOColor(*img, {1, 0, 0, 1}, 1).SetEase(Ease::Linear);
    DOFillAmount(*img, 0.2f, 1).SetEase(Ease::Linear);
    DOSizeDelta(*rt, {200, 100}, 1).SetEase(Ease::Linear);
    DOLocalMoveY(o->transform(), 40, 1).SetEase(Ease::Linear);
    DOLocalJump(o->transform(), {0, 0, 0}, 10, 2, 1).SetEase(Ease::Linear);  // killed below
    h_.Frame(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(img->color().g, 0.5f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.6f);
    EXPECT_EQ(rt->sizeDelta(), (Vector2{150, 100}));
    EXPECT_EQ(DOKill(&o->transform()), 3);  // the rect transform is the transform: size, move, jump
    EXPECT_EQ(DOKill(img, true), 2);        // completes colour and fill
    EXPECT_EQ(img->color(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.2f);
    const Vector3 at = o->transform().LocalPosition();
    h_.Frame(0.25f);
    EXPECT_EQ(o->transform().LocalPosition(), at);
    EXPECT_EQ(rt->sizeDelta(), (Vector2{150, 100}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
}

// A move writes each frame the world position a tween through the transform's own setter writes,
// at the root, below a moved and turned parent, and on a rect transform; killed with its target.
TEST_F(TweenTest, AMoveWritesWhatTheTransformsSetterWrites) {
    SceneObject* holder = SceneObject::Create("holder");
    holder->transform().SetPosition({3, -2, 1});
    holder->transform().SetRotation(Quaternion::Euler({0, 0, 30}));
    holder->transform().SetLocalScale({2, 2, 1});
    struct Case {
        const char* what;
        SceneObject* parent;
        bool rect;
        Ease ease;
    };
    const std::vector<Case> cases = {
        {"root", nullptr, false, Ease::Linear},
        {"below a parent", holder, false, Ease::OutQuad},
        {"rect transform", nullptr, true, Ease::InOutSine},
        {"rect transform below a parent", holder, true, Ease::Linear},
    };
    for (const Case& c : cases) {
        SceneObject* moved = SceneObject::Create("moved", c.parent);
        SceneObject* twin = SceneObject::Create("twin", c.parent);
        if (c.rect) {
            moved->AddComponent<RectTransform>();
            twin->AddComponent<RectTransform>();
        }
        moved->transform().SetPosition({1, 2, 3});
        twin->transform().SetPosition({1, 2, 3});
        const Vector3 to{-7.5f, 11, 0.25f};
        DOMove(moved->transform(), to, 1.3f).SetEase(c.ease);
        Transform* t = &twin->transform();
        TweenManager::Get()
            .To<Vector3>([t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, 1.3f)
            .SetEase(c.ease);
        for (double dt : {0.1, 0.35, 0.2, 0.4, 0.5}) {
            h_.Frame(dt);
            EXPECT_EQ(moved->transform().position(), twin->transform().position()) << c.what;
            EXPECT_EQ(moved->transform().LocalPosition(), twin->transform().LocalPosition()) << c.what;
        }
        EXPECT_EQ(moved->transform().position(), twin->transform().position()) << c.what;
        EXPECT_FALSE(TweenManager::Get().IsTweening(&moved->transform())) << c.what;  // done: killed
        Destroy(moved);
        Destroy(twin);
        h_.Frame(0.1);
    }
    // Killed by its target, and ended without a write once the target is gone.
    SceneObject* o = SceneObject::Create("o");
    DOMove(o->transform(), {5, 5, 5}, 1).SetEase(Ease::Linear);
    h_.Frame(0.5);
    EXPECT_EQ(DOKill(&o->transform()), 1);
    DOMove(o->transform(), {5, 5, 5}, 1);
    Destroy(o);
    h_.Frame(0.5);
    h_.Frame(0.5);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, JumpsArcAndLand) {
    SceneObject* o = SceneObject::Create("o");
    DOLocalJump(o->transform(), {100, 0, 0}, 10, 2, 1).SetEase(Ease::Linear);
    h_.Frame(0.25f);  // the top of the first arc
    EXPECT_NEAR(o->transform().LocalPosition().x, 25, 1e-4);
    EXPECT_NEAR(o->transform().LocalPosition().y, 10, 1e-4);
    h_.Frame(0.25f);  // between the arcs
    EXPECT_NEAR(o->transform().LocalPosition().y, 0, 1e-4);
    h_.Frame(1);
    EXPECT_EQ(o->transform().LocalPosition(), (Vector3{100, 0, 0}));
}

TEST_F(TweenTest, ShakesAreSeededAndComeBack) {
    ShakeSettings s;
    s.strength = {10, 10, 0};
    s.vibrato = 10;
    RandomSource::Current().InitState(42);
    const auto first = MakeShakePoints(1, s);
    RandomSource::Current().InitState(42);
    const auto again = MakeShakePoints(1, s);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first.back(), (Vector3{}));
    auto len = [](Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y); };
    EXPECT_NEAR(len(first[0]), 10, 1e-3);
    for (size_t i = 1; i + 1 < first.size(); ++i) {
        EXPECT_LT(len(first[i]), len(first[i - 1]) + 1e-4) << i;  // fading out
    }
    s.snapping = true;
    s.fadeOut = false;
    s.vibrato = 0;  // fewer than two points asked for: two all the same
    for (const Vector3& p : MakeShakePoints(1, s)) {
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    EXPECT_EQ(MakeShakePoints(1, s).size(), 2u);

    SceneObject* o = SceneObject::Create("o");
    o->transform().SetLocalPosition({5, 5, 0});
    DOShakePosition(o->transform(), 1, {});
    h_.Frame(0.33f);
    EXPECT_NE(o->transform().LocalPosition(), (Vector3{5, 5, 0}));
    h_.RunFor(1);
    EXPECT_EQ(o->transform().LocalPosition(), (Vector3{5, 5, 0}));
}

}  // namespace
}  // namespace eng
