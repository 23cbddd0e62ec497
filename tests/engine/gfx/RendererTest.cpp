// Renderers: materials and the instance copy, property blocks, sorting layers, the before-draw
// call and visibility changes, required companions, mesh holders, lines and trails, snapshots and
// layout fields.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/RendererRegistry.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TrailRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiSnapshot.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

/// Records its before-draw calls, and (once asked) the frame phase of each.
class DrawProbe : public Component {
public:
    int calls = 0;
    // Gets one entry per call, so comparing it with a one-element list checks the number of calls
    // as well as the phase.
    std::vector<Phase> phases;

protected:
    void OnWillRenderObject() override {
        ++calls;
        phases.push_back(GameObject().scene().GetEngine().CurrentPhase());
    }
};

/// Records the visibility changes it is told of, in order ("+" seen, "-" no longer seen).
class SightProbe : public Component {
public:
    std::string told;

protected:
    void OnBecameVisible() override { told += "+"; }
    void OnBecameInvisible() override { told += "-"; }
};

/// Has only the "no longer seen" hook: told of every hiding, never of being seen.
class HideProbe : public Component {
public:
    int hidden = 0;

private:
    // A private override is still reached, because the call goes through the virtual function of
    // the base class and access is checked on the name the caller uses.
    void OnBecameInvisible() override { ++hidden; }
};

/// A component that needs a mesh holder and a mesh renderer.
class NeedsMesh : public Component {
public:
    // Runs when the component is added to an object. Each companion is added only if missing, so
    // an object that already has one does not get a second.
    static void AddRequiredComponents(SceneObject& o) {
        if (!o.GetComponent<MeshFilter>()) {
            o.AddComponent<MeshFilter>();
        }
        // Asks for the base class, so a renderer of another kind, such as a sprite renderer,
        // satisfies the need and no mesh renderer is added.
        if (!o.GetComponent<Renderer>()) {
            o.AddComponent<MeshRenderer>();
        }
    }
};

// Each test gets a new fixture and with it a new engine, so the renderer list holds nothing from
// earlier tests. Tests that compare the whole list or its size depend on this.
class RendererTest : public ::testing::Test {
protected:
    // Returns a renderer that is enabled and visible but has no mesh and no material yet.
    // Renderers are listed and asked in the order they are made here, which the tests on order
    // build on.
    MeshRenderer* MakeMesh(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->AddComponent<MeshFilter>();
        return o->AddComponent<MeshRenderer>();
    }
    test::EngineHarness h_;
};

TEST_F(RendererTest, TheInstanceMaterialIsMadeOnFirstRequestAndKept) {
    MeshRenderer* r = MakeMesh("r");
    EXPECT_EQ(r->material(), nullptr) << "no shared material to copy";
    auto shared = Material::Create(Shader::Find("Sprites/Default"), "rock");
    r->SetSharedMaterial(shared);
    MeshRenderer* other = MakeMesh("other");
    other->SetSharedMaterial(shared);

    // The first request makes the copy and puts it in place of the shared material. Later requests
    // must return the same pointer, or changes made through an earlier one would be lost.
    const MaterialPtr own = r->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "rock (Instance)");
    EXPECT_EQ(r->SharedMaterial(), own) << "the copy replaces the shared one for this renderer";
    EXPECT_EQ(other->SharedMaterial(), shared) << "and for this renderer only";
    EXPECT_EQ(r->material(), own);
    EXPECT_TRUE(r->HasInstanceMaterial());

    // Assigning a shared material drops the renderer's own copy, even when it is the very material
    // that copy was made from.
    r->SetSharedMaterial(shared);
    EXPECT_FALSE(r->HasInstanceMaterial());
    // The test still holds the old copy, so the new one cannot have the same address and comparing
    // pointers proves that it is new.
    EXPECT_NE(r->material(), own) << "a new shared material gets a new copy";

    // The pointer stays non-null after this, so a null check would not do: the renderer has to
    // notice that the material behind it is destroyed.
    DestroyImmediate(shared);
    MeshRenderer* late = MakeMesh("late");
    late->SetSharedMaterial(shared);
    EXPECT_EQ(late->material(), nullptr) << "a destroyed material is not copied";
}

TEST_F(RendererTest, PropertyBlocksAreCopiedInAndOut) {
    MeshRenderer* r = MakeMesh("r");
    EXPECT_FALSE(r->HasPropertyBlock());
    MaterialPropertyBlock block;
    block.SetFloat("_Brightness", 1.5f);
    block.SetColor("_BlendColor", {1, 0, 0, 0.5f});
    r->SetPropertyBlock(block);
    block.SetFloat("_Brightness", 9);
    EXPECT_EQ(r->PropertyBlock().GetFloat("_Brightness"), 1.5f) << "the renderer keeps its own copy";

    MaterialPropertyBlock out;
    // A property the renderer does not have, put in first to show that reading replaces the block
    // instead of merging into it.
    out.SetFloat("_Stale", 1);
    r->GetPropertyBlock(out);
    EXPECT_FALSE(out.HasProperty("_Stale")) << "reading replaces what the block held";
    EXPECT_EQ(out.GetColor("_BlendColor"), Color(1, 0, 0, 0.5f));
    out.Clear();
    EXPECT_TRUE(out.IsEmpty());
    // An empty block counts as none, so setting one is the way to take a renderer's block off.
    r->SetPropertyBlock(out);
    EXPECT_FALSE(r->HasPropertyBlock());
}

TEST_F(RendererTest, SortingLayersCountFromDefault) {
    const std::vector<std::string>& layers = UiSystem::Current()->SortingLayers();
    EXPECT_EQ(layers, (std::vector<std::string>{"Background", "Ground", "BatchBack", "Default", "Batch", "BatchFront",
                                                "Foreground"}));
    struct Case {
        const char* layer;
        int value;
    };
    // The value is the layer's place in the list less that of "Default", which stands at index 3:
    // "BatchBack" is 2 - 3 = -1 and "Foreground" 6 - 3 = 3. The unknown name comes right after
    // "Foreground", so its 0 is a real result and not a leftover.
    const std::vector<Case> cases = {{"Default", 0}, {"BatchBack", -1}, {"Ground", -2},    {"Background", -3},
                                     {"Batch", 1},   {"BatchFront", 2}, {"Foreground", 3}, {"NoSuchLayer", 0}};
    MeshRenderer* r = MakeMesh("r");
    for (const Case& c : cases) {
        r->SetSortingLayerName(c.layer);
        EXPECT_EQ(r->SortingLayerValue(), c.value) << c.layer;
    }
}

TEST_F(RendererTest, VisibleActiveRenderersGiveTheirObjectsABeforeDrawCall) {
    MeshRenderer* seen = MakeMesh("seen");
    DrawProbe* seenProbe = seen->GameObject().AddComponent<DrawProbe>();
    MeshRenderer* hidden = MakeMesh("hidden");
    DrawProbe* hiddenProbe = hidden->GameObject().AddComponent<DrawProbe>();
    hidden->SetVisible(false);
    MeshRenderer* off = MakeMesh("off");
    DrawProbe* offProbe = off->GameObject().AddComponent<DrawProbe>();
    off->SetEnabled(false);
    SceneObject* bare = SceneObject::Create("bare");
    DrawProbe* bareProbe = bare->AddComponent<DrawProbe>();

    h_.Frame();
    EXPECT_EQ(seenProbe->calls, 1);
    EXPECT_EQ(seenProbe->phases, std::vector<Phase>{Phase::Render});
    EXPECT_EQ(hiddenProbe->calls, 0) << "a renderer no camera sees";
    EXPECT_EQ(offProbe->calls, 0) << "a disabled renderer";
    EXPECT_EQ(bareProbe->calls, 0) << "an object without a renderer";

    // The second frame swaps the roles: the probe on the visible renderer is now off itself, while
    // the two other renderers become drawable. A call thus needs both an enabled, visible renderer
    // and an enabled component.
    seenProbe->SetEnabled(false);
    hidden->SetVisible(true);
    off->SetEnabled(true);
    h_.Frame();
    EXPECT_EQ(seenProbe->calls, 1) << "a disabled component gets no call";
    EXPECT_EQ(hiddenProbe->calls, 1);
    EXPECT_EQ(offProbe->calls, 1);
    // Two renderers stay listed, "seen" and "off". A renderer that is merely hidden from cameras
    // would still be in the list; it is the inactive object that takes it out.
    hidden->GameObject().SetActive(false);
    h_.Frame();
    EXPECT_EQ(RendererRegistry::Current()->Renderers().size(), 2u) << "inactive objects leave the list";
}

TEST_F(RendererTest, VisibilityChangesReachTheObjectsComponents) {
    MeshRenderer* r = MakeMesh("r");
    SightProbe* probe = r->GameObject().AddComponent<SightProbe>();
    SightProbe* disabledProbe = r->GameObject().AddComponent<SightProbe>();
    // Switched off from the start, to show that visibility changes are passed on regardless,
    // unlike the before-draw call, which skips disabled components.
    disabledProbe->SetEnabled(false);
    EXPECT_EQ(probe->told, "") << "nothing before the first render phase";
    // Each step, then what the probe has been told by the end of the next frame.
    struct Step {
        std::function<void()> act;
        const char* told;
        const char* what;
    };
    // The steps build on each other, and so do the strings: the probe's record is never cleared,
    // so an unchanged string means that nothing was told in that frame.
    const Step steps[] = {
        {[] {}, "+", "seen in its first render phase"},
        {[] {}, "+", "no repeat while it stays seen"},
        {[&] { r->SetVisible(false); }, "+-", "hidden"},
        {[&] { r->SetVisible(true); }, "+-+", "seen again"},
        {[&] { r->SetEnabled(false); }, "+-+-", "a disabled renderer is no longer seen"},
        {[&] { r->SetEnabled(true); }, "+-+-+", "enabled again"},
        {[&] { r->GameObject().SetActive(false); }, "+-+-+-", "its object deactivated"},
        {[&] {
             // Hidden before the object comes back, so the renderer is active but out of sight at
             // the next frame. Its object has already been told "-", and a second one would be a
             // repeat.
             r->SetVisible(false);
             r->GameObject().SetActive(true);
         },
         "+-+-+-", "an active but hidden renderer tells nothing"},
    };
    for (const Step& step : steps) {
        step.act();
        h_.Frame();
        EXPECT_EQ(probe->told, step.told) << step.what;
    }
    EXPECT_EQ(disabledProbe->told, probe->told) << "a disabled component is told too";
}

TEST_F(RendererTest, ComponentsAddedAfterQuietChangesOrWithOneHookAreStillTold) {
    MeshRenderer* r = MakeMesh("r");
    SceneObject& o = r->GameObject();
    SightProbe* late = nullptr;
    // The component's own string dies with it, so the last record is copied out here and can still
    // be compared after the destruction.
    std::string lateTold;  // what `late` was told while it lived
    // Each change gets a frame of its own, so the hiding is told before the showing follows. One
    // blink therefore adds "-+" to a listener with both hooks.
    auto blink = [&] {
        r->SetVisible(false);
        h_.Frame();
        r->SetVisible(true);
        h_.Frame();
        // The step that destroys the component also sets this pointer to null, so the later blinks
        // leave the saved record as it was.
        if (late) {
            lateTold = late->told;
        }
    };
    blink();  // the object's own components have no hooks: from here on they are passed by
    blink();
    HideProbe* hide = nullptr;
    SightProbe* replaced = nullptr;
    struct Step {
        std::function<void()> act;
        const char* late;  // what `late` has been told after the step and a blink
        int hidden;        // how often `hide` has been told of a hiding
        const char* what;
    };
    // Each row holds the totals after its step and one more blink. The first record starts with
    // "-" and not "+", because the renderer was already in sight when the component was added and
    // newcomers are not told of a standing state.
    const Step steps[] = {
        {[&] { late = o.AddComponent<SightProbe>(); }, "-+", 0, "a component added later hears both changes"},
        {[&] { hide = o.AddComponent<HideProbe>(); }, "-+-+", 1, "one with only the hiding hook hears the hidings"},
        {[] {}, "-+-+-+", 2, "and goes on hearing them, the other hook seen missing"},
        {[&] {
             DestroyImmediate(late);
             late = nullptr;
         },
         "-+-+-+", 3, "a destroyed listener hears no more, the others do"},
        {[&] { replaced = o.AddComponent<SightProbe>(); }, "-+-+-+", 4, "a listener added after one was destroyed"},
    };
    // Blinking after every step makes five blinks in all. The hiding counter comes in at the
    // second and ends at 4, and the last listener hears just one blink.
    for (const Step& step : steps) {
        step.act();
        blink();
        EXPECT_EQ(lateTold, step.late) << step.what;
        EXPECT_EQ(hide ? hide->hidden : 0, step.hidden) << step.what;
    }
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->told, "-+") << "the replacement hears both changes";
}

TEST_F(RendererTest, LinesKeepTheirPointsAndTrailsFollowTheirObject) {
    test::LogCapture log;
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    line->SetPositions(points);
    EXPECT_EQ(line->positions(), points);
    // Growing keeps the three points there are and adds points 3 and 4 at the origin.
    line->SetPositionCount(5);
    EXPECT_EQ(line->GetPosition(4), Vector3{}) << "new points start at the origin";
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 1, 0));
    // A negative count is taken as zero, which leaves no valid index for the next two calls.
    line->SetPositionCount(-2);
    EXPECT_EQ(line->PositionCount(), 0);
    // Writing to index 0 of an empty line and reading index 7 log one error each. The read still
    // returns a value, the zero vector.
    line->SetPosition(0, {1, 1, 1});
    EXPECT_EQ(line->GetPosition(7), Vector3{});
    EXPECT_EQ(log.Count(LogType::Error), 2u) << "out-of-range indexes are refused with a line";

    SceneObject* mover = SceneObject::Create("mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    // With frames of 0.25 s, x = 0 is recorded in the first, 0.05 is nearer than 0.1 and is
    // skipped, and 0.2 and 0.4 are recorded in the third and fourth. By then the first point is
    // 0.75 s old and has gone, while 0.2 is 0.25 s old and stays.
    const float xs[] = {0, 0.05f, 0.2f, 0.4f};
    for (float x : xs) {
        mover->transform().SetPosition({x, 0, 0});
        h_.Frame(0.25);
    }
    ASSERT_EQ(trail->PositionCount(), 2) << "a step shorter than the distance adds none; points older than 0.5 s go";
    EXPECT_EQ(trail->GetPosition(0), Vector3(0.2f, 0, 0));
    EXPECT_EQ(trail->GetPosition(1), Vector3(0.4f, 0, 0));
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(RendererTest, BeforeDrawCallsComeAfterLateUpdatesAndBeforeEndOfFrameRoutines) {
    MeshRenderer* r = MakeMesh("r");
    DrawProbe* probe = r->GameObject().AddComponent<DrawProbe>();
    // Starts at -1 so that a routine that never resumed can be told apart from one that ran before
    // any call, which would leave 0.
    int callsAtEndOfFrame = -1;
    // The lambda is kept in a variable on purpose: a coroutine reaches the captures through the
    // lambda object, so that object must live until the routine has finished. Starting it from a
    // temporary would leave the captures dangling after the first wait.
    auto waiter = [&]() -> Routine {
        co_await EndOfFrame{};
        callsAtEndOfFrame = probe->calls;
    };
    probe->StartRoutine(waiter());
    h_.Frame();
    EXPECT_EQ(callsAtEndOfFrame, 1);
}

// Writes its letter into a shared log at each before-draw call.
class Teller : public Component {
public:
    // Points to a string owned by the test, which must outlive every frame the component takes
    // part in. While it is null, the component writes nothing.
    std::string* log = nullptr;
    char letter = '?';

protected:
    void OnWillRenderObject() override {
        if (log) {
            *log += letter;
        }
    }
};
// Has the hook through its base only.
class InheritedTeller : public Teller {};
// Has no before-draw hook at all.
class Quiet : public Component {};

TEST_F(RendererTest, BeforeDrawCallsPassQuietComponentsByAndKeepTheirOrder) {
    std::string log;
    auto tell = [&](SceneObject& o, char letter) {
        Teller* t = o.AddComponent<Teller>();
        t->log = &log;
        t->letter = letter;
        return t;
    };
    // Empties the log before the frame and returns it by value, so each expectation covers the
    // letters of one frame.
    auto frame = [&] {
        log.clear();
        h_.Frame();
        return log;
    };
    SceneObject& o = MakeMesh("o")->GameObject();
    Quiet* quiet = o.AddComponent<Quiet>();
    Teller* a = tell(o, 'A');
    o.AddComponent<Quiet>();
    Teller* b = tell(o, 'B');
    SceneObject& q = MakeMesh("q")->GameObject();  // nothing of it draws anything itself
    Quiet* qQuiet = q.AddComponent<Quiet>();
    EXPECT_EQ(frame(), "AB");
    EXPECT_EQ(frame(), "AB") << "the quiet components, once passed by, change nothing";

    tell(o, 'C');
    EXPECT_EQ(frame(), "ABC") << "a hook added later is called, in component order";
    // Removing two components from the front shifts the ones behind them. B and C must still be
    // called, once each and in order, so nothing may rely on their former places.
    DestroyImmediate(quiet);
    DestroyImmediate(a);
    EXPECT_EQ(frame(), "BC");
    // This object was passed by as a whole until now. Its letter comes last because its renderer
    // is listed after the one on the first object.
    Teller* d = tell(q, 'D');
    DestroyImmediate(qQuiet);
    EXPECT_EQ(frame(), "BCD") << "an object whose components were all quiet gets a hook";
    // Switching a component off and on again leaves it where it was, so the order returns to "BCD"
    // and B does not move to the end.
    b->SetEnabled(false);
    EXPECT_EQ(frame(), "CD");
    b->SetEnabled(true);
    EXPECT_EQ(frame(), "BCD");
    DestroyImmediate(d);
    EXPECT_EQ(frame(), "BC");
    InheritedTeller* e = q.AddComponent<InheritedTeller>();
    e->log = &log;
    e->letter = 'E';
    EXPECT_EQ(frame(), "BCE") << "a hook of a base class counts";
    // Calls are made per renderer and not per object: with two renderers on it, the object's one
    // hook runs twice in a frame.
    q.AddComponent<MeshRenderer>();
    EXPECT_EQ(frame(), "BCEE") << "once for each renderer of the object";
}

// Runs its action at each before-draw call.
class DrawAction : public Component {
public:
    // May be empty, in which case the call does nothing. It runs in the middle of the render pass,
    // so whatever it changes meets renderers that have not been asked yet.
    std::function<void()> act;

protected:
    void OnWillRenderObject() override {
        if (act) {
            act();
        }
    }
};

TEST_F(RendererTest, QuietRenderersAreToldOfChangesMadeEarlierInTheSamePass) {
    MeshRenderer* first = MakeMesh("first");
    DrawAction* action = first->GameObject().AddComponent<DrawAction>();
    MeshRenderer* second = MakeMesh("second");  // seen and told so: nothing to tell it each frame
    SightProbe* sight = second->GameObject().AddComponent<SightProbe>();
    // The first frame tells the object that it is seen. The second has nothing to tell, and leaves
    // the renderer in the quiet state this test is about.
    h_.Frame();
    h_.Frame();
    ASSERT_EQ(sight->told, "+");

    // The first renderer is asked before the second, so this change falls between the start of the
    // pass and the second one's turn.
    action->act = [&] { second->SetVisible(false); };
    h_.Frame();
    EXPECT_EQ(sight->told, "+-") << "hidden by an earlier renderer's call: told in the same pass";

    DrawProbe* probe = nullptr;
    // The action runs in every frame, so the null check makes sure that the probe is added once.
    // Both the renewed visibility and the new hook have to take effect later in this very pass.
    action->act = [&] {
        if (!probe) {
            second->SetVisible(true);
            probe = second->GameObject().AddComponent<DrawProbe>();
        }
    };
    h_.Frame();
    EXPECT_EQ(sight->told, "+-+");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->calls, 1) << "a hook added earlier in the pass is called in the same pass";
    h_.Frame();
    EXPECT_EQ(probe->calls, 2);
    EXPECT_EQ(sight->told, "+-+");

    second->ReportVisibility(false);  // told out of turn: the next pass puts it right
    // A direct report reaches the object at once, without a frame, although the renderer itself is
    // still set visible. That is why the next pass adds a "+".
    EXPECT_EQ(sight->told, "+-+-");
    h_.Frame();
    EXPECT_EQ(sight->told, "+-+-+");
}

TEST_F(RendererTest, ARendererHiddenAndShownByAnEarlierCallIsAskedInItsOldPlaceInThatPass) {
    // The pass walks the renderers listed when it began: one that an earlier renderer's call
    // takes off the list and lists again (now last, past the walk) is still asked where it was,
    // once, and goes on from its new place.
    MeshRenderer* first = MakeMesh("first");
    DrawAction* action = first->GameObject().AddComponent<DrawAction>();
    MeshRenderer* second = MakeMesh("second");
    DrawProbe* probe = second->GameObject().AddComponent<DrawProbe>();
    SightProbe* sight = second->GameObject().AddComponent<SightProbe>();
    MeshRenderer* third = MakeMesh("third");
    DrawProbe* thirdProbe = third->GameObject().AddComponent<DrawProbe>();
    h_.Frame();
    ASSERT_EQ(probe->calls, 1);
    ASSERT_EQ(sight->told, "+");

    struct Case {
        const char* what;
        std::function<void()> act;
        int calls;         // before-draw calls of the second in that frame
        const char* told;  // what its object heard in that frame
    };
    // Leaving and rejoining within one call counts as a hiding and a showing, "-+", with a single
    // before-draw call. If the renderer stays away, there is no call and its object hears just the
    // "-".
    const std::vector<Case> cases{
        {"hidden and shown",
         [&] {
             second->GameObject().SetActive(false);
             second->GameObject().SetActive(true);
         },
         1, "-+"},
        {"disabled and enabled",
         [&] {
             second->SetEnabled(false);
             second->SetEnabled(true);
         },
         1, "-+"},
        {"hidden only", [&] { second->GameObject().SetActive(false); }, 0, "-"},
    };
    for (const Case& c : cases) {
        // Brings the renderer back if need be, and the frame after it delivers what is still to be
        // told, so the counts and the cleared record below belong to the case alone.
        second->GameObject().SetActive(true);
        h_.Frame();
        const int before = probe->calls;
        const int thirdBefore = thirdProbe->calls;
        sight->told.clear();
        bool done = false;
        // Captures the loop's own variables by reference. The action is therefore taken off before
        // the iteration ends, or a later frame would call into variables that no longer exist.
        action->act = [&] {
            if (!done) {
                done = true;
                c.act();
            }
        };
        h_.Frame();
        EXPECT_EQ(probe->calls - before, c.calls) << c.what;
        EXPECT_EQ(sight->told, c.told) << c.what;
        EXPECT_EQ(thirdProbe->calls - thirdBefore, 1) << c.what << ": the ones after it are asked as before";
        action->act = nullptr;
        h_.Frame();
        // One ordinary frame later, the renderer is asked once more if it is still active. That
        // makes 1 + 1 = 2 for the first two cases and 0 + 0 = 0 for the one that stays hidden.
        EXPECT_EQ(probe->calls - before, c.calls + (second->IsActiveAndEnabled() ? 1 : 0)) << c.what;
        EXPECT_EQ(sight->told, c.told) << c.what << ": nothing more to tell";
    }
    // The last case leaves the second renderer's object inactive, so it is missing from the list
    // at the end.
    std::vector<Renderer*> expected{first, third};
    EXPECT_EQ(RendererRegistry::Current()->Renderers(), expected);
}

TEST_F(RendererTest, ObjectsHiddenAndShownEachFrameKeepTheListInEnablingOrderAndHearEveryChange) {
    // Markers hidden and shown again every frame, next to renderers that stay: over many frames
    // the list keeps every renderer once, in the order of its last enabling, and every change of
    // sight reaches the objects, also for renderers whose place in the list moved meanwhile.
    std::vector<MeshRenderer*> steady;
    std::vector<MeshRenderer*> blinking;
    std::vector<SightProbe*> steadyProbes;
    std::vector<SightProbe*> blinkingProbes;
    for (int i = 0; i < 12; ++i) {
        MeshRenderer* r = MakeMesh("r" + std::to_string(i));
        SightProbe* probe = r->GameObject().AddComponent<SightProbe>();
        // Picks 1, 4, 7 and 10 as the blinking ones and leaves eight steady. They start out mixed
        // in the list, so taking them out opens gaps all through it.
        if (i % 3 == 1) {
            blinking.push_back(r);
            blinkingProbes.push_back(probe);
        } else {
            steady.push_back(r);
            steadyProbes.push_back(probe);
        }
    }
    h_.Frame();
    for (int frame = 0; frame < 30; ++frame) {
        // Off and on between two frames: each of these leaves the list and joins again at its end.
        // After one round the steady ones stand in front in the order they were made, followed by
        // the blinking ones in the order of this loop.
        for (MeshRenderer* r : blinking) {
            r->GameObject().SetActive(false);
            r->GameObject().SetActive(true);
        }
        if (frame == 17) {
            // Hidden from sight but still enabled, so it keeps its place in the list and the
            // expected order does not change. Only its object's record does.
            steady[5]->SetVisible(false);  // late in the list after many gaps were closed
        }
        if (frame == 23) {
            steady[5]->SetVisible(true);
        }
        h_.Frame();
        std::vector<Renderer*> expected(steady.begin(), steady.end());
        expected.insert(expected.end(), blinking.begin(), blinking.end());
        ASSERT_EQ(RendererRegistry::Current()->Renderers(), expected) << "frame " << frame;
    }
    // The "+" is from the frame before the loop, and each of the 30 frames adds "-+", even though
    // the renderers were back on before the frame began.
    std::string blinks = "+";
    for (int frame = 0; frame < 30; ++frame) {
        blinks += "-+";
    }
    for (const SightProbe* p : blinkingProbes) {
        EXPECT_EQ(p->told, blinks);
    }
    for (size_t i = 0; i < steadyProbes.size(); ++i) {
        // Number 5 was hidden in frame 17 and shown in frame 23. The others were never touched and
        // must not have been told of the moves around them.
        EXPECT_EQ(steadyProbes[i]->told, i == 5 ? "+-+" : "+") << i;
    }

    // Destroyed and disabled renderers leave; one enabled again comes last.
    Destroy(&steady[0]->GameObject());
    steady[1]->SetEnabled(false);
    // A frame between switching off and on lets the hiding be told, which gives the "+-+" checked
    // at the end. It also carries out the destruction asked for above.
    h_.Frame();
    steady[1]->SetEnabled(true);
    h_.Frame();
    // Skips the destroyed renderer and the one that was switched off, which comes back behind the
    // blinking ones. Those are left alone by now and keep their places.
    std::vector<Renderer*> expected(steady.begin() + 2, steady.end());
    expected.insert(expected.end(), blinking.begin(), blinking.end());
    expected.push_back(steady[1]);
    EXPECT_EQ(RendererRegistry::Current()->Renderers(), expected);
    EXPECT_EQ(steadyProbes[1]->told, "+-+");
}

TEST_F(RendererTest, RequiredCompanionsComeWithAComponent) {
    SceneObject* o = SceneObject::Create("o");
    // Adding this one component to a bare object must bring the mesh holder and the mesh renderer
    // with it.
    o->AddComponent<NeedsMesh>();
    EXPECT_TRUE(o->GetComponent<MeshFilter>());
    EXPECT_TRUE(o->GetComponent<MeshRenderer>());
    SceneObject* sprite = SceneObject::Create("sprite");
    sprite->AddComponent<SpriteRenderer>();
    sprite->AddComponent<NeedsMesh>();
    // Looking for the base class finds the sprite renderer, which shows that no other renderer was
    // put in front of it. The count below shows that none was added behind it either.
    EXPECT_EQ(dynamic_cast<SpriteRenderer*>(sprite->GetComponent<Renderer>()), sprite->GetComponent<SpriteRenderer>())
        << "a renderer already there counts";
    EXPECT_EQ(sprite->ComponentCount(), 4u) << "transform, sprite renderer, mesh holder, the component";
}

TEST_F(RendererTest, MeshHoldersShareAMeshOrGetTheirOwn) {
    MeshRenderer* a = MakeMesh("a");
    MeshRenderer* b = MakeMesh("b");
    auto shared = Mesh::Create("shared");
    ASSERT_TRUE(shared->SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 2, 0}}));
    shared->RecalculateBounds();
    MeshFilter* fa = a->GetComponent<MeshFilter>();
    MeshFilter* fb = b->GetComponent<MeshFilter>();
    fa->SetSharedMesh(shared);
    fb->SetSharedMesh(shared);
    // The first request for the holder's own mesh copies the shared one and stores the copy in its
    // place. The other holder keeps the shared mesh, and asking for the shared mesh makes no copy.
    const MeshPtr own = fa->GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "shared Instance");
    EXPECT_EQ(own->vertices(), shared->vertices());
    EXPECT_EQ(fa->SharedMesh(), own);
    EXPECT_EQ(fa->GetMesh(), own);
    EXPECT_EQ(fb->SharedMesh(), shared);
    EXPECT_EQ(b->DrawnMesh(), shared.get());
    // The second holder still points to this mesh, so both drawing and copying have to check
    // whether it is destroyed and not just whether the pointer is null.
    DestroyImmediate(shared);
    EXPECT_EQ(b->DrawnMesh(), nullptr) << "a destroyed mesh is drawn by nobody";
    EXPECT_EQ(fb->GetMesh()->VertexCount(), 0) << "nothing to copy: a new empty mesh";
}

TEST_F(RendererTest, BoundsFollowTheMeshOrSpriteAndTheTransform) {
    MeshRenderer* r = MakeMesh("r");
    auto mesh = Mesh::Create();
    // The bounds are set by hand on a mesh without vertices, so the result below comes from these
    // numbers and the transform alone.
    mesh->SetBounds(Bounds({0, 0, 0}, {2, 1, 0}));
    r->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    r->transform().SetPosition({10, 5, 0});
    // A quarter turn about z makes the 2 by 1 box 1 by 2, with its centre still at the object's
    // position. The turn goes through rounded arithmetic, hence the tolerance in the checks.
    r->transform().SetLocalEulerAngles({0, 0, 90});
    const Bounds b = r->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-5f);
    EXPECT_NEAR(b.center.y, 5, 1e-5f);
    EXPECT_NEAR(b.size().x, 1, 1e-5f) << "turned a quarter: width and height swap";
    EXPECT_NEAR(b.size().y, 2, 1e-5f);

    SpriteRenderer* s = SceneObject::Create("s")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(s->SharedMaterial(), UiAssets::Current()->DefaultSpriteMaterial());
    // A texture of 64 by 32 pixels at 32 pixels per unit is 2 by 1 units. The pivot (0, 0) puts a
    // corner at the origin, so the centre lies at half the size, (1, 0.5).
    s->sprite = Sprite::Create("icon", Texture::Create(64, 32), {}, {0, 0}, 32);
    EXPECT_EQ(s->LocalBounds().center, Vector3(1, 0.5f, 0));
    EXPECT_EQ(s->LocalBounds().size(), Vector3(2, 1, 0));
}

TEST_F(RendererTest, SnapshotsListEnabledRenderersInDrawOrder) {
    MeshRenderer* front = MakeMesh("front");
    front->SetSortingLayerName("BatchFront");
    auto mat = Material::Create(UiAssets::Current()->RegisterShader("UI/ColorBlend"), "blend");
    mat->SetRenderQueue(3100);
    front->SetSharedMaterial(mat);
    MaterialPropertyBlock block;
    block.SetFloat("_Brightness", 2);
    block.SetColor("_BlendColor", {1, 1, 1, 0.5f});
    front->SetPropertyBlock(block);
    auto mesh = Mesh::Create();
    mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles(std::vector<int32_t>{0, 1, 2});
    mesh->RecalculateBounds();
    front->GetComponent<MeshFilter>()->SetSharedMesh(mesh);

    MeshRenderer* behind = MakeMesh("behind");
    // A high order within the default layer. It must still come before "front", because the layer
    // is compared first and the order decides only within one layer.
    behind->SetSortingOrder(50);
    MeshRenderer* first = MakeMesh("first");
    first->SetSortingOrder(-3);
    // Out of sight but enabled, so the snapshot lists it and marks it as not visible. The renderer
    // that is switched off below is left out altogether.
    first->SetVisible(false);
    MakeMesh("off")->SetEnabled(false);
    SpriteRenderer* sprite = SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSortingLayerName("Background");
    sprite->sprite = Sprite::Create("icon", Texture::Create(100, 100));

    const UiSnapshot snap = UiSnapshot::Capture();
    std::vector<std::string> paths;
    for (const auto& r : snap.renderers) {
        paths.push_back(r.path);
    }
    // The layers give "sprite" (-3), then the default layer (0), then "front" (2). Within the
    // default layer, order -3 puts "first" ahead of "behind" with 50, although it was made later.
    EXPECT_EQ(paths, (std::vector<std::string>{"sprite", "first", "behind", "front"}));
    const UiSnapshotRenderer* f = snap.FindRenderer("front");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind, "MeshRenderer");
    EXPECT_EQ(f->sortingLayer, "BatchFront");
    EXPECT_EQ(f->material, "blend");
    EXPECT_EQ(f->shader, "UI/ColorBlend");
    EXPECT_EQ(f->materialId, mat->GetInstanceID());
    EXPECT_EQ(f->renderQueue, 3100);
    // The entries keep the order in which they were set. A float fills one component, while a
    // colour's alpha is found at index 3.
    ASSERT_EQ(f->block.size(), 2u);
    EXPECT_EQ(f->block[0].name, "_Brightness");
    EXPECT_EQ(f->block[0].components, 1);
    EXPECT_EQ(f->block[0].value[0], 2);
    EXPECT_EQ(f->block[1].value[3], 0.5f);
    EXPECT_EQ(f->vertexCount, 3);
    EXPECT_EQ(f->indexCount, 3);
    EXPECT_EQ(f->bounds.center, Vector3(0.5f, 0.5f, 0));
    EXPECT_FALSE(snap.FindRenderer("first")->visible);
    EXPECT_EQ(snap.FindRenderer("sprite")->kind, "SpriteRenderer");
    EXPECT_EQ(snap.FindRenderer("sprite")->sprite, "icon");
    EXPECT_EQ(snap.FindRenderer("sprite")->shader, "Sprites/Default");

    const std::string json = snap.ToJson();
    // The text is searched as one piece, so the names, the order of the fields and the absence of
    // spaces are all fixed by this check. It also fixes that the sprite comes first.
    EXPECT_NE(json.find(R"("renderers":[{"path":"sprite","kind":"SpriteRenderer","sortingLayer":"Background")"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("block":{"_Brightness":2.0,"_BlendColor":[1.0,1.0,1.0,0.5]})"), std::string::npos) << json;
}

TEST_F(RendererTest, LayoutsSetRendererFields) {
    // The layout below names this shader in a material field, so it is registered before the tree
    // is built.
    UiAssets::Current()->RegisterShader("Sprites/ClipArea");
    const std::string json = R"({"name": "root", "children": [
        {"name": "mesh", "components": [{"type": "MeshFilter"},
            {"type": "MeshRenderer", "fields": {"sortingLayerName": "Ground", "sortingOrder": 1e12,
                                                "material": "Sprites/ClipArea"}}]},
        {"name": "sprite", "components": [{"type": "SpriteRenderer",
            "fields": {"sortingOrder": -4, "color": [1, 0, 0, 1]}}]},
        {"name": "line", "components": [{"type": "LineRenderer",
            "fields": {"widthMultiplier": 0.25, "useWorldSpace": false, "sortingOrder": 3}}]},
        {"name": "trail", "components": [{"type": "TrailRenderer",
            "fields": {"widthMultiplier": 2, "time": 0.75, "minVertexDistance": 0.5}}]},
        {"name": "fx", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]}]})";
    auto tree = ParseLayout(json);
    // The value may be used only once the parse has succeeded, so the test stops here otherwise
    // and shows the parser's message.
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    // A null parent makes the tree a root of its own. Trouble with single fields or types is
    // collected in the list instead of ending the build, so the list has to be checked as well as
    // the pointer.
    SceneObject* root = LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* mesh = root->FindChild("mesh")->GetComponent<MeshRenderer>();
    EXPECT_EQ(mesh->sortingLayerName(), "Ground");
    EXPECT_EQ(mesh->SortingOrder(), 2147483647) << "an order past 32 bits is held to the range";
    // The field held the name of a shader and not of a material. The renderer got a material made
    // with that shader, recognised here by a property the shader brings.
    EXPECT_TRUE(mesh->SharedMaterial()->HasProperty("_ClipArea"));
    auto* sprite = root->FindChild("sprite")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->SortingOrder(), -4);
    EXPECT_EQ(sprite->color, Color(1, 0, 0, 1));
    auto* line = root->FindChild("line")->GetComponent<LineRenderer>();
    EXPECT_EQ(line->WidthMultiplier(), 0.25f);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_EQ(line->SortingOrder(), 3);
    auto* trail = root->FindChild("trail")->GetComponent<TrailRenderer>();
    EXPECT_EQ(trail->WidthMultiplier(), 2.0f);
    EXPECT_EQ(trail->time, 0.75f);
    EXPECT_EQ(trail->minVertexDistance, 0.5f);
    // The system is looked up after its renderer was added to the same object, so both types must
    // have been accepted by the builder.
    EXPECT_NE(root->FindChild("fx")->GetComponent<ParticleSystem>(), nullptr);
}

}  // namespace
}  // namespace eng
