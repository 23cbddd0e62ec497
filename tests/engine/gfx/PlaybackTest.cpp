// The clip player's states, playing, rewinding and sampling; the particle system's simulated
// clock with and without its children; the scene-wide search for components on active objects.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/Animation.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTypeTable.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Sets up clip players and particle systems by hand and reads their states and clocks back. A
// player has one default clip plus clips added under names, and hands out a state for each clip,
// whose enabled, weight and time the tests write directly. Particle systems sit in small object
// trees, because simulating, playing and stopping can pass on to the children. Clips made here
// last one second unless a length is given. The last tests look the components up through the
// scene and through the layout type table.
AnimationClipPtr Clip(const std::string& name, float length = 1) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    return c;
}

class PlaybackTest : public ::testing::Test {
protected:
    test::EngineHarness h_;
};

TEST_F(PlaybackTest, StatesAreFoundByTheirClipsNames) {
    Animation* a = SceneObject::Create("a")->AddComponent<Animation>();
    EXPECT_EQ(a->State("idle"), nullptr) << "no clip yet";
    a->clip = Clip("idle");
    a->AddClip(Clip("run"), "run");
    a->AddClip(nullptr, "none");
    AnimationState* idle = a->State("idle");
    AnimationState* run = a->State("run");
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(idle->clip, a->clip);
    // The pointer must match, not just the contents: a caller may hold on to a state while states
    // for other clips are being made.
    EXPECT_EQ(a->State("idle"), idle) << "the same state every time, after others were made";
    EXPECT_EQ(a->State("none"), nullptr) << "a null clip is never added";
    EXPECT_EQ(a->State("walk"), nullptr);
    EXPECT_FALSE(idle->enabled);
    EXPECT_FALSE(a->IsPlaying());
    // The default clip is known by its own name and nothing was added as "idle", so the swap makes
    // that name unknown.
    a->clip = Clip("jump");
    EXPECT_EQ(a->State("idle"), nullptr) << "the replaced default clip is no longer known";
    EXPECT_NE(a->State("jump"), nullptr);
}

TEST_F(PlaybackTest, CurrentStateLengthIsTheFirstEnabledStatesClipElseTheDefaultClips) {
    Animation* a = SceneObject::Create("a")->AddComponent<Animation>();
    EXPECT_FLOAT_EQ(a->CurrentStateLength(), 0) << "no clip at all";
    a->clip = Clip("boom", 0.8f);
    a->AddClip(Clip("smoke", 2.5f), "smoke");
    a->AddClip(Clip("flash", 0.2f), "flash");
    EXPECT_FLOAT_EQ(a->CurrentStateLength(), 0.8f) << "nothing enabled: the default clip, which plays from the start";
    ASSERT_NE(a->State("flash"), nullptr);  // made first, not enabled
    // Enabled by hand, without Play. The state of "flash" was made earlier but is off, so its 0.2
    // must not be picked.
    a->State("smoke")->enabled = true;
    EXPECT_FLOAT_EQ(a->CurrentStateLength(), 2.5f) << "the enabled state, not the earlier disabled one";
    ASSERT_TRUE(a->Play());
    EXPECT_FLOAT_EQ(a->CurrentStateLength(), 0.8f) << "playing the default clip switches the others off";

    // A copy of the object plays the same clips, from fresh states.
    Animation* copy = Instantiate(a->GameObject())->GetComponent<Animation>();
    ASSERT_NE(copy, nullptr);
    // The copy shares the clip itself, while its states and play count start anew: the original
    // has played once, the copy never.
    EXPECT_EQ(copy->clip, a->clip);
    EXPECT_FLOAT_EQ(copy->CurrentStateLength(), 0.8f);
    ASSERT_NE(copy->State("smoke"), nullptr) << "the added clips come along";
    EXPECT_FALSE(copy->State("smoke")->enabled);
    EXPECT_EQ(copy->PlayCount(), 0u);
}

TEST_F(PlaybackTest, PlayStartsTheDefaultClipAloneAndSampleRecordsTheEnabledStates) {
    Animation* a = SceneObject::Create("a")->AddComponent<Animation>();
    EXPECT_FALSE(a->Play()) << "no default clip";
    EXPECT_EQ(a->PlayCount(), 0u);
    a->clip = Clip("idle");
    a->AddClip(Clip("run"), "run");
    AnimationState* run = a->State("run");
    run->enabled = true;
    run->weight = 0.5f;
    run->time = 0.25f;
    // Sampling needs no Play: it records the states that are enabled, whoever enabled them. The
    // default clip is off here, so there is one entry.
    a->Sample();
    ASSERT_EQ(a->LastSample().size(), 1u);
    EXPECT_EQ(a->LastSample()[0].name, "run");
    EXPECT_FLOAT_EQ(a->LastSample()[0].time, 0.25f);
    EXPECT_FLOAT_EQ(a->LastSample()[0].weight, 0.5f);

    AnimationState* idle = a->State("idle");
    // A leftover time on a state that is off, so that the reset done by Play can be seen.
    idle->time = 0.7f;
    ASSERT_TRUE(a->Play());
    EXPECT_TRUE(idle->enabled);
    EXPECT_FLOAT_EQ(idle->weight, 1);
    EXPECT_FLOAT_EQ(idle->time, 0) << "from the start";
    EXPECT_FALSE(run->enabled) << "the others stop";
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->PlayCount(), 1u);
    idle->time = 0.4f;
    // This state is off since Play, yet Rewind must reset it as well.
    run->time = 0.3f;
    a->Rewind();
    EXPECT_FLOAT_EQ(idle->time, 0);
    EXPECT_FLOAT_EQ(run->time, 0);
    a->Sample();
    // A sample replaces the entries of the one before: still one entry, although two samples were
    // taken.
    ASSERT_EQ(a->LastSample().size(), 1u);
    EXPECT_EQ(a->LastSample()[0].name, "idle");
    EXPECT_EQ(a->SampleCount(), 2u);
}

TEST_F(PlaybackTest, SimulationMovesTheClockOfTheSystemAndOfItsActiveChildren) {
    struct Case {
        const char* what;
        bool withChildren;
        bool restart;
        float parent;  // clocks after 0.5 s were simulated, then 0.25 s as the case says
        float child;
        float inactiveChild;
    };
    // After the first 0.5 s, a restart counts from zero, 0 + 0.25 = 0.25, and going on gives 0.5 +
    // 0.25 = 0.75. When the parent runs alone, the child stays at 0.5 in both rows.
    const Case cases[] = {
        {"with children, restarting", true, true, 0.25f, 0.25f, 0},
        {"with children, going on", true, false, 0.75f, 0.75f, 0},
        {"alone, restarting", false, true, 0.25f, 0.5f, 0},
        {"alone, going on", false, false, 0.75f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SceneObject* root = SceneObject::Create("fx");
        auto* parent = root->AddComponent<ParticleSystem>();
        auto* child = SceneObject::Create("child", root)->AddComponent<ParticleSystem>();
        SceneObject* hidden = SceneObject::Create("hidden", root);
        // Switched off before it gets its particle system, so neither call reaches it: its clock
        // stays at 0 and it stays stopped instead of paused.
        hidden->SetActive(false);
        auto* inactiveChild = hidden->AddComponent<ParticleSystem>();
        // The default arguments include the children, which is where the child's 0.5 in the last
        // two rows comes from.
        parent->Simulate(0.5f);
        parent->Simulate(0.25f, c.withChildren, c.restart);
        EXPECT_FLOAT_EQ(parent->Time(), c.parent) << c.what;
        EXPECT_FLOAT_EQ(child->Time(), c.child) << c.what;
        EXPECT_FLOAT_EQ(inactiveChild->Time(), c.inactiveChild) << c.what;
        EXPECT_TRUE(parent->IsPaused()) << c.what;
        EXPECT_TRUE(child->IsPaused()) << c.what << ": simulated before, paused since";
        EXPECT_TRUE(inactiveChild->IsStopped()) << c.what;
        DestroyImmediate(root);
    }
}

TEST_F(PlaybackTest, PlayAndStopReachTheChildrenAndStopClearsTheClock) {
    SceneObject* root = SceneObject::Create("fx");
    auto* parent = root->AddComponent<ParticleSystem>();
    auto* child = SceneObject::Create("child", root)->AddComponent<ParticleSystem>();
    EXPECT_TRUE(parent->IsStopped());
    parent->Simulate(1);
    parent->Play();
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_FLOAT_EQ(parent->Time(), 1) << "play goes on from where it stands";
    parent->Stop(false);
    EXPECT_TRUE(parent->IsStopped());
    EXPECT_FLOAT_EQ(parent->Time(), 0);
    EXPECT_TRUE(child->IsPlaying()) << "alone";
    // The parent is stopped already, but the call must still go down to the child that plays on.
    parent->Stop();
    EXPECT_TRUE(child->IsStopped());
    EXPECT_FLOAT_EQ(child->Time(), 0);
    // The clock stands at 0 after Stop, so an accepted step of -1 would show as a negative time.
    parent->Simulate(-1, false);
    EXPECT_FLOAT_EQ(parent->Time(), 0) << "no step backwards";
}

TEST_F(PlaybackTest, TheSceneSearchFindsComponentsOnActiveObjectsOnly) {
    SceneObject* a = SceneObject::Create("a");
    auto* onA = a->AddComponent<ParticleSystem>();
    SceneObject* b = SceneObject::Create("b", a);
    auto* onB = b->AddComponent<ParticleSystem>();
    // This switches off the component while its object stays active, which is not enough to drop
    // it from the search.
    onB->SetEnabled(false);
    SceneObject* off = SceneObject::Create("off");
    off->AddComponent<ParticleSystem>();
    off->SetActive(false);
    SceneObject* c = SceneObject::Create("c");
    auto* onC = c->AddComponent<ParticleSystem>();
    SceneObject* gone = SceneObject::Create("gone", c);
    // The component is destroyed at once but its object stays, so the search meets an active
    // object with nothing to find on it.
    DestroyImmediate(gone->AddComponent<ParticleSystem>());
    SceneObject* tpl = Scene::Current()->CreateTemplate("tpl");
    tpl->AddComponent<ParticleSystem>();
    // The comparison includes the order: a, then its child b, then the later root c.
    EXPECT_EQ(FindObjectsOfType<ParticleSystem>(), (std::vector<ParticleSystem*>{onA, onB, onC}))
        << "disabled components count; inactive objects, destroyed components and templates do not";
    EXPECT_TRUE(FindObjectsOfType<Animation>().empty());
}

TEST_F(PlaybackTest, BothPlayersAreLayoutTypes) {
    for (const char* name : {"Animation", "Animator"}) {
        const UiType* t = UiTypeTable::Instance().Find(name);
        ASSERT_NE(t, nullptr) << name;
        SceneObject* o = SceneObject::Create(name);
        // The table entry works without the type being known here: add puts the component on the
        // object, and find must then see it.
        EXPECT_NE(t->add(*o), nullptr) << name;
        EXPECT_NE(t->find(*o), nullptr) << name;
    }
}

}  // namespace
}  // namespace eng
