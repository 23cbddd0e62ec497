// The clip drivers: the random replay of a clip after random pauses while enabled, and the
// real-time preview of the scene's clips and particle systems.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/gfx/Animation.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/UiTypeTable.h"
#include "support/EngineHarness.h"
#include "ui/common/widgets/AnimSimulator.h"
#include "ui/common/widgets/RandomPlayAnim.h"

namespace wendle::test {
namespace {

// Tests two drivers of animation clips: one that replays a clip after random pauses on the game
// clock, and one that previews the scene's clips and particle systems in real time. The first
// fixture steps frames and notes when new plays occur, and counts the scene's timed calls to see
// that one play is pending at a time. The second builds on it with a mix of active, disabled,
// hidden and clipless objects. There a test calls Restart, then alternates a frame with DoUpdate,
// and ends with Stop. The frame step is a power of two, so sums of it are exact in binary.
constexpr double kStep = 0.125;  // frames that add up to whole seconds exactly

eng::AnimationClipPtr Clip(const std::string& name) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->name = name;
    c->length = 1;
    return c;
}

class ClipPlayersTest : public ::testing::Test {
protected:
    /// An inactive object with a clip player of clip "idle" and a random replay of it.
    RandomPlayAnim* MakeReplay(float delayMin, float delayMax) {
        eng::SceneObject* o = eng::SceneObject::Create("unit");
        // The object stays inactive until the test has set the fields; activating it is what
        // starts the replay, so the first pause is already drawn from the given range.
        o->SetActive(false);
        anim = o->AddComponent<eng::Animation>();
        anim->clip = Clip("idle");
        auto* r = o->AddComponent<RandomPlayAnim>();
        r->Anim = anim;
        r->DelayMin = delayMin;
        r->DelayMax = delayMax;
        return r;
    }
    /// Steps frames until game time `until`, noting the game time of every new play.
    void RunNotingPlays(double until) {
        // The small margin keeps a rounding error in the clock from adding a frame.
        while (Now() < until - 1e-9) {
            h.Frame(kStep);
            // PlayCount is a running total and seen keeps its value between calls, so a later call
            // notes just the new plays. Two plays in one frame would be noted twice with the same
            // time.
            while (seen < anim->PlayCount()) {
                ++seen;
                plays.push_back(Now());
            }
        }
    }
    double Now() { return h.GetEngine().GetClock().Time(); }
    // This counts the timed calls of the whole scene, so a test relying on it must not schedule
    // others.
    size_t Pending() { return eng::Scene::Current()->Timed().Count(); }

    eng::test::EngineHarness h;
    eng::Animation* anim = nullptr;
    uint32_t seen = 0;
    std::vector<double> plays;
};

TEST_F(ClipPlayersTest, TheReplayPlaysAfterEachPauseWhileEnabled) {
    RandomPlayAnim* r = MakeReplay(2, 2);
    r->GameObject().SetActive(true);
    EXPECT_TRUE(r->Playing());
    // With both limits at 2 the pause is fixed: plays fall at 2, 4 and 6, and at 7 the one due at
    // 8 is pending.
    RunNotingPlays(7);
    EXPECT_EQ(plays, (std::vector<double>{2, 4, 6}));
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(Pending(), 1u) << "one play pending at a time";
    r->SetEnabled(false);
    EXPECT_FALSE(r->Playing());
    EXPECT_EQ(Pending(), 0u) << "disabling cancels the pending play";
    RunNotingPlays(12);
    EXPECT_EQ(plays.size(), 3u) << "no plays while disabled";
    r->SetEnabled(true);
    // Enabling at 12 draws a fresh pause, so the next play comes at 14; the one cancelled at 7 is
    // not made up for.
    RunNotingPlays(15);
    EXPECT_EQ(plays, (std::vector<double>{2, 4, 6, 14}));
    r->GameObject().SetActive(false);
    EXPECT_EQ(Pending(), 0u) << "deactivating disables";
    r->GameObject().SetActive(true);
    // The second activation changes nothing, so it must not schedule another play beside the
    // first.
    r->GameObject().SetActive(true);
    EXPECT_EQ(Pending(), 1u) << "one start, one pending play";
}

TEST_F(ClipPlayersTest, ThePausesAreDrawnFromTheirRange) {
    RandomPlayAnim* r = MakeReplay(1, 3);
    r->GameObject().SetActive(true);
    RunNotingPlays(60);
    // The longest gap is 3 s plus a frame, 3.125 s, so 60 s holds at least 19 plays; 15 leaves
    // some slack.
    ASSERT_GE(plays.size(), 15u);
    std::vector<double> gaps;
    // The replay was enabled before the first frame, at time 0, so the first gap is measured from
    // there.
    double last = 0;
    for (size_t i = 0; i < plays.size(); ++i) {
        gaps.push_back(plays[i] - last);
        EXPECT_GE(gaps.back(), 1 - 1e-9) << "play " << i;
        EXPECT_LE(gaps.back(), 3 + kStep + 1e-9) << "play " << i << ": at most a frame late";
        last = plays[i];
    }
    const bool varied = std::any_of(gaps.begin(), gaps.end(), [&](double g) { return g != gaps.front(); });
    EXPECT_TRUE(varied) << "the pauses are drawn, not fixed";
}

TEST_F(ClipPlayersTest, TheReplayWithoutAClipPlayerGoesOnAndResetFindsTheOneOnItsObject) {
    RandomPlayAnim* r = MakeReplay(0.5f, 0.5f);
    r->Anim = nullptr;
    r->GameObject().SetActive(true);
    // Ten frames make 1.25 s, long enough for the steps at 0.5 and 1.0 to come due with no player.
    // They must schedule the next one all the same, or the replay would end for good.
    h.RunFrames(10, kStep);
    EXPECT_EQ(anim->PlayCount(), 0u);
    EXPECT_EQ(Pending(), 1u) << "the next step is still scheduled";
    r->Reset();
    EXPECT_EQ(r->Anim.get(), anim);
    // The pending step is due at 1.5 s and these frames run from 1.25 to 1.75 s, so exactly one
    // play follows. Reset doesn't need to restart the replay.
    h.RunFrames(4, kStep);
    EXPECT_EQ(anim->PlayCount(), 1u);
    eng::DestroyImmediate(anim);
    h.RunFrames(8, kStep);  // a clip player gone meanwhile is skipped
    EXPECT_EQ(Pending(), 1u);
}

class AnimSimulatorTest : public ClipPlayersTest {
protected:
    // The harness belongs to the base class, so it exists before this body creates objects. The
    // scene covers what the preview must tell apart: a running player, a disabled one, one without
    // a clip, a player and particle system on an inactive object, and a particle system nested
    // under another.
    AnimSimulatorTest() {
        eng::SceneObject* a = eng::SceneObject::Create("a");
        playing = a->AddComponent<eng::Animation>();
        playing->clip = Clip("fx");
        a->AddComponent<eng::Animator>();
        disabled = eng::SceneObject::Create("b")->AddComponent<eng::Animation>();
        disabled->clip = Clip("off");
        disabled->SetEnabled(false);
        eng::SceneObject::Create("c")->AddComponent<eng::Animation>();  // no clip
        eng::SceneObject* hidden = eng::SceneObject::Create("hidden");
        hidden->SetActive(false);
        hiddenAnim = hidden->AddComponent<eng::Animation>();
        hiddenAnim->clip = Clip("hidden");
        hiddenPs = hidden->AddComponent<eng::ParticleSystem>();
        eng::SceneObject* e = eng::SceneObject::Create("effect");
        ps = e->AddComponent<eng::ParticleSystem>();
        childPs = eng::SceneObject::Create("sparks", e)->AddComponent<eng::ParticleSystem>();
        sim = eng::SceneObject::Create("preview")->AddComponent<AnimSimulator>();
    }

    eng::Animation* playing = nullptr;
    eng::Animation* disabled = nullptr;
    eng::Animation* hiddenAnim = nullptr;
    eng::ParticleSystem* ps = nullptr;
    eng::ParticleSystem* childPs = nullptr;
    eng::ParticleSystem* hiddenPs = nullptr;
    AnimSimulator* sim = nullptr;
};

TEST_F(AnimSimulatorTest, ClipsAndParticlesFollowRealTimeWhileTheGameClockStands) {
    h.RunFrames(4, kStep);
    // A time scale of 0 stops game time while the harness frames still advance real time, which
    // separates the two clocks.
    h.GetEngine().GetClock().SetTimeScale(0);
    sim->Restart();
    EXPECT_TRUE(sim->Started());
    // The three are those on a, b and c: being disabled or having no clip doesn't keep a player
    // off the list, but an inactive object does.
    EXPECT_EQ(sim->Animations().size(), 3u) << "the clip players on active objects";
    EXPECT_EQ(sim->Animators().size(), 1u);
    EXPECT_EQ(sim->Particles().size(), 2u);
    ASSERT_NE(playing->State("fx"), nullptr);
    EXPECT_TRUE(playing->State("fx")->enabled);
    EXPECT_EQ(playing->SampleCount(), 1u) << "posed at 0";
    EXPECT_TRUE(ps->IsPaused());
    EXPECT_FLOAT_EQ(ps->Time(), 0);

    const double gameTime = Now();
    for (int i = 0; i < 12; ++i) {  // 1.5 s of real time
        h.Frame(kStep);
        // Frames alone don't move the preview; each of these calls takes one step. With the pose
        // made by Restart that gives 1 + 12 = 13 samples.
        sim->DoUpdate();
    }
    EXPECT_DOUBLE_EQ(Now(), gameTime) << "the game clock stood still";
    const eng::AnimationState* s = playing->State("fx");
    EXPECT_TRUE(s->enabled);
    EXPECT_FLOAT_EQ(s->weight, 1);
    // The clip is 1 s long, yet the state's time runs on to 1.5 and isn't wrapped.
    EXPECT_FLOAT_EQ(s->time, 1.5f);
    ASSERT_EQ(playing->LastSample().size(), 1u);
    EXPECT_FLOAT_EQ(playing->LastSample()[0].time, 1.5f) << "sampled";
    EXPECT_EQ(playing->SampleCount(), 13u);
    EXPECT_FLOAT_EQ(ps->Time(), 1.5f) << "simulated by the real-time steps";
    // The child system is in the list itself, so stepping its parent must not carry it along;
    // counted twice, it would stand at 3.
    EXPECT_FLOAT_EQ(childPs->Time(), 1.5f) << "found itself, stepped once a call";
    EXPECT_FALSE(disabled->State("off")->enabled) << "a disabled clip player is not driven";
    EXPECT_EQ(disabled->SampleCount(), 0u);
    EXPECT_EQ(hiddenAnim->SampleCount(), 0u) << "inactive objects are not found";
    EXPECT_TRUE(hiddenPs->IsStopped());

    // The preview doesn't advance a disabled player, so its time is moved by hand to make the
    // rewind visible.
    disabled->State("off")->time = 0.5f;
    sim->Stop();
    EXPECT_FALSE(sim->Started());
    EXPECT_FLOAT_EQ(playing->State("fx")->time, 0) << "rewound";
    EXPECT_FLOAT_EQ(disabled->State("off")->time, 0) << "every player with a clip is rewound";
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_TRUE(childPs->IsStopped());
    h.Frame(kStep);
    sim->DoUpdate();
    EXPECT_EQ(playing->SampleCount(), 13u) << "stopped: no more steps";
    EXPECT_FLOAT_EQ(ps->Time(), 0);
    sim->Stop();  // stopping while stopped does nothing
}

TEST_F(AnimSimulatorTest, ParticlesMoveByTheTimeSinceTheLastStepAndGoneOnesAreSkipped) {
    sim->Restart();
    h.Frame(0.25);
    h.Frame(0.25);
    // Two frames passed since Restart, and this one call must cover both: 0.25 + 0.25 = 0.5.
    sim->DoUpdate();
    EXPECT_FLOAT_EQ(ps->Time(), 0.5f);
    h.Frame(0.125);
    // Both objects were listed by Restart and vanish while the preview runs; the next step has to
    // pass over them and still move the remaining system by 0.125.
    eng::DestroyImmediate(&playing->GameObject());
    eng::DestroyImmediate(childPs);
    sim->DoUpdate();
    EXPECT_FLOAT_EQ(ps->Time(), 0.625f);
    ps->GameObject().SetActive(false);
    h.Frame(0.125);
    // This call moves no time into the inactive system but still marks the moment of the last
    // step. That is why the system later gains 0.125 and stands at 0.75, not 0.875.
    sim->DoUpdate();
    EXPECT_FLOAT_EQ(ps->Time(), 0.625f) << "a system whose object went inactive waits";
    ps->GameObject().SetActive(true);
    h.Frame(0.125);
    sim->DoUpdate();
    EXPECT_FLOAT_EQ(ps->Time(), 0.75f) << "and then takes the step since the last call";
    sim->Stop();
}

TEST_F(AnimSimulatorTest, DestructionStopsAStartedPreview) {
    // A step before Restart must leave the clips alone, so the sample count stays 0.
    sim->DoUpdate();
    EXPECT_EQ(playing->SampleCount(), 0u) << "not started";
    sim->Restart();
    h.Frame(kStep);
    sim->DoUpdate();
    // The time is set to a value other than 0 so that the check after destruction can show the
    // rewind took place.
    playing->State("fx")->time = 0.3f;
    eng::DestroyImmediate(sim);
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_FLOAT_EQ(playing->State("fx")->time, 0);
}

TEST_F(AnimSimulatorTest, TheDriversAreLayoutTypesWithTheirFieldsAndMethods) {
    eng::LayoutNode unit;
    unit.name = "goUnit";
    unit.components.push_back({"Animation", {}, {}});
    unit.components.push_back({"RandomPlayAnim",
                               {{"Anim", eng::LayoutValue::String("goUnit")},
                                {"DelayMin", eng::LayoutValue::Number(0.5)},
                                {"DelayMax", eng::LayoutValue::Number(0.75)}},
                               {}});
    eng::LayoutNode tree;
    tree.name = "Dlg";
    tree.children.push_back(unit);
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree, nullptr, &problems);
    ASSERT_TRUE(root);
    // An unknown type, field or reference would be expected to show up in this list, so the test
    // prints it on failure.
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* replay = root->FindChild("goUnit")->GetComponent<RandomPlayAnim>();
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->Anim.get(), root->FindChild("goUnit")->GetComponent<eng::Animation>());
    EXPECT_FLOAT_EQ(replay->DelayMin, 0.5f);
    EXPECT_FLOAT_EQ(replay->DelayMax, 0.75f);
    EXPECT_TRUE(replay->Playing()) << "built active: started";

    const eng::UiType* t = eng::UiTypeTable::Instance().Find("AnimSimulator");
    ASSERT_TRUE(t);
    // The methods are looked up by name and called on the fixture's own preview, so their effect
    // shows in sim and ps: one frame and one step move the particles by 0.125.
    t->Method("Restart")->call(*sim, {});
    EXPECT_TRUE(sim->Started());
    h.Frame(kStep);
    t->Method("DoUpdate")->call(*sim, {});
    EXPECT_FLOAT_EQ(ps->Time(), static_cast<float>(kStep));
    t->Method("Stop")->call(*sim, {});
    EXPECT_FALSE(sim->Started());
}

}  // namespace
}  // namespace wendle::test
