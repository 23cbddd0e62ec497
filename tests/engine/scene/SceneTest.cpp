// Scene objects and components: lifecycle order, activation, destruction, look-up.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Life.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineHarness.h"

namespace {

// Components record each lifecycle hook they override as a tagged string in one shared log, and
// the tests compare that log with a complete expected sequence, so a missing, extra or misplaced
// call fails. A test builds objects in the scene of a real engine, clears the log to drop the
// set-up hooks, then runs a frame or changes an object and compares. Weak handles tell whether
// something has ended where a raw pointer could not. The last test counts destructor runs instead,
// because freeing happens later than the destroy hooks.
std::vector<std::string> g_log;

// The tag tells instances apart in the shared log. Each hook logs itself on entry, so whatever a
// callback causes appears after the entry of the hook that ran it.
class Probe : public eng::Component {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    // Lets a test act in the middle of the update pass. It is assigned after AddComponent, by
    // which time Awake and OnEnable have run on an active object but Update has not.
    std::function<void(Probe&)> onUpdate;

protected:
    void Awake() override { g_log.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_log.push_back(tag_ + ".Start"); }
    void Update() override {
        g_log.push_back(tag_ + ".Update");
        // Calling an empty std::function throws std::bad_function_call, and most probes here are
        // left without a callback.
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { g_log.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag_ + ".OnDestroy"); }
    void OnApplicationQuit() override { g_log.push_back(tag_ + ".Quit"); }

private:
    std::string tag_;
};

class SceneTest : public ::testing::Test {
protected:
    // The log is global and outlives the fixture, so hooks logged by an earlier test would
    // otherwise lead the next test's sequence.
    void SetUp() override { g_log.clear(); }
    // Declared before the scene reference because members are initialised in declaration order and
    // the reference is taken from this harness.
    eng::test::EngineHarness h;
    eng::Scene& scene = h.GetEngine().Get<eng::Scene>();
};

// Two objects are enough to show that a frame runs in passes: every Start, then every Update, then
// every LateUpdate, rather than all the hooks of one object before those of the next.
TEST_F(SceneTest, LifecycleRunsInCreationOrderAcrossFrames) {
    auto* a = scene.CreateObject("a");
    auto* b = scene.CreateObject("b");
    a->AddComponent<Probe>("A");
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Awake", "A.OnEnable"})) << "Awake runs inside AddComponent";
    b->AddComponent<Probe>("B");
    // Drops B's Awake and OnEnable, which ran inside its AddComponent just as A's did, so the next
    // comparison holds only what the frame itself calls.
    g_log.clear();

    h.Frame();
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    g_log.clear();
    h.Frame();
    // Start is absent from the second frame because it runs once per component, while the other
    // two passes repeat in the same order.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

// A component born inside the update pass does not join that frame. The second frame is the one
// compared: had C started in the first, C.Start would be missing from it.
TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* a = scene.CreateObject("a");
    auto* p = a->AddComponent<Probe>("A");
    bool added = false;
    p->onUpdate = [&](Probe& self) {
        // Update runs every frame, so without this flag the second frame would add another C and
        // its Awake and OnEnable would land in the middle of the expected log.
        if (!added) {
            added = true;
            self.GameObject().AddComponent<Probe>("C");
        }
    };
    h.Frame();
    g_log.clear();
    h.Frame();
    // C starts before A updates, since the start pass comes first, but it updates after A because
    // it was created later.
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.Start", "A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}));
}

// Only an update, only a late update, or neither (the passes drop such components after one
// look; the ones with hooks must go on running in creation order all the same).
class UpdateOnly : public eng::Component {
public:
    explicit UpdateOnly(std::string tag) : tag_(std::move(tag)) {}

protected:
    void Update() override { g_log.push_back(tag_ + ".Update"); }

private:
    std::string tag_;
};
// Has a Start beside its late update, which shows that a component without Update is still started
// in the normal start pass.
class LateOnly : public eng::Component {
public:
    explicit LateOnly(std::string tag) : tag_(std::move(tag)) {}

protected:
    void Start() override { g_log.push_back(tag_ + ".Start"); }
    void LateUpdate() override { g_log.push_back(tag_ + ".LateUpdate"); }

private:
    std::string tag_;
};
// Overrides nothing. Placed between components that do have hooks, it checks that dropping it from
// the passes does not disturb its neighbours.
class Inert : public eng::Component {};
// Has its late update through its base only.
class InheritedLate : public LateOnly {
public:
    using LateOnly::LateOnly;
};

TEST_F(SceneTest, UpdatesSkipComponentsWithoutTheHookAndKeepCreationOrder) {
    using Log = std::vector<std::string>;
    auto* o = scene.CreateObject("o");
    auto* later = scene.CreateObject("later");
    // Hidden before Q is added, so Q takes its place in the creation order, between P and I, long
    // before it wakes or starts.
    later->SetActive(false);
    o->AddComponent<Inert>();
    o->AddComponent<UpdateOnly>("U");
    Inert* inert = o->AddComponent<Inert>();
    auto* l = o->AddComponent<LateOnly>("L");
    Probe* p = o->AddComponent<Probe>("P");
    later->AddComponent<Probe>("Q");
    o->AddComponent<InheritedLate>("I");
    // Clears the log first, so hooks that ran between frames, such as Q.Awake from SetActive or
    // P.OnDisable from SetEnabled, stay out of the comparison. The log is returned by value and a
    // later clear does not touch it.
    auto frame = [&] {
        g_log.clear();
        h.Frame();
        return g_log;
    };
    EXPECT_EQ(frame(), (Log{"L.Start", "P.Start", "I.Start", "U.Update", "P.Update", "L.LateUpdate", "P.LateUpdate",
                            "I.LateUpdate"}));
    EXPECT_EQ(frame(), (Log{"U.Update", "P.Update", "L.LateUpdate", "P.LateUpdate", "I.LateUpdate"}))
        << "the same once the components without hooks are passed by";

    // Struck from the lists in the middle of a pass: a later component destroyed by an earlier one.
    p->onUpdate = [&](Probe&) { eng::DestroyImmediate(l); };
    EXPECT_EQ(frame(), (Log{"U.Update", "P.Update", "P.LateUpdate", "I.LateUpdate"}));
    // The callback still holds the pointer to L, which has ended, so it must go before P updates
    // again.
    p->onUpdate = nullptr;
    // This component has already been passed by in earlier frames. Removing it now must not shift
    // or drop the ones that still run.
    eng::DestroyImmediate(inert);
    later->SetActive(true);
    EXPECT_EQ(frame(),
              (Log{"Q.Start", "U.Update", "P.Update", "Q.Update", "P.LateUpdate", "Q.LateUpdate", "I.LateUpdate"}))
        << "a component that starts late runs in its place of creation";
    // Disabling takes P out of both passes from the next frame, while the components around it
    // keep their order.
    p->SetEnabled(false);
    EXPECT_EQ(frame(), (Log{"U.Update", "Q.Update", "Q.LateUpdate", "I.LateUpdate"}));
    p->SetEnabled(true);
    EXPECT_EQ(frame(), (Log{"U.Update", "P.Update", "Q.Update", "P.LateUpdate", "Q.LateUpdate", "I.LateUpdate"}))
        << "enabled again, it is still on the lists";
    o->AddComponent<UpdateOnly>("V");
    // V was created last of all, so it updates last. Having no late update, it leaves the second
    // half of the sequence as it was.
    EXPECT_EQ(frame(),
              (Log{"U.Update", "P.Update", "Q.Update", "V.Update", "P.LateUpdate", "Q.LateUpdate", "I.LateUpdate"}));
}

// A is destroyed with the deferred call from inside a frame and B with the immediate one between
// frames, so the two timings can be compared on otherwise equal objects.
TEST_F(SceneTest, DeferredDestroyWaitsForEndOfFrameImmediateDoesNot) {
    auto* a = scene.CreateObject("a");
    auto* b = scene.CreateObject("b");
    // Handles rather than raw pointers, because they can still be asked after the object or
    // component has ended.
    eng::Ref<Probe> pa = a->AddComponent<Probe>("A");
    eng::Ref<Probe> pb = b->AddComponent<Probe>("B");
    eng::Ref<eng::SceneObject> ra = a, rb = b;
    h.Frame();
    g_log.clear();

    // The request is made during A's own update in the second frame. The first frame has already
    // used up both Starts.
    pa->onUpdate = [&](Probe&) { eng::Destroy(a); };
    h.Frame();
    // Destroyed at the end of the frame: it still late-updates in the frame that asked.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable",
                                               "A.OnDestroy"}));
    EXPECT_FALSE(ra);
    EXPECT_FALSE(pa);
    // Once the frame is over the name no longer leads to the object either.
    EXPECT_EQ(scene.Find("a"), nullptr);

    g_log.clear();
    eng::DestroyImmediate(b);
    // Both hooks run inside the DestroyImmediate call; no frame has passed since the log was
    // cleared.
    EXPECT_EQ(g_log, (std::vector<std::string>{"B.OnDisable", "B.OnDestroy"}));
    EXPECT_FALSE(rb) << "an immediately destroyed object tests absent at once";
    EXPECT_FALSE(pb);
    g_log.clear();
    // An extra frame proves that neither object has left an entry behind in the update or late
    // update pass.
    h.Frame();
    EXPECT_TRUE(g_log.empty());
}

TEST_F(SceneTest, ObjectDestroyingItselfInUpdateIsSafe) {
    auto* a = scene.CreateObject("a");
    auto* p = a->AddComponent<Probe>("A");
    // The callback captures nothing and touches only the global log after the destruction, while
    // control still has to return through the component's own Update.
    p->onUpdate = [](Probe& self) {
        eng::DestroyImmediate(&self.GameObject());
        g_log.push_back("after");  // still running inside the destroyed component
    };
    h.Frame();
    // OnDisable and OnDestroy are logged before "after" because they run inside the destroy call.
    // There is no A.LateUpdate: the object is gone before that pass, unlike with a deferred
    // destroy.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.OnDisable",
                                               "A.OnDestroy", "after"}));
}

TEST_F(SceneTest, DeactivationDisablesSubtreeAndDefersAwake) {
    auto* parent = scene.CreateObject("p");
    auto* child = scene.CreateObject("c", parent);
    parent->SetActive(false);
    // The child's own switch is on, but its parent is off, and that alone is enough to hold Awake
    // back.
    child->AddComponent<Probe>("C");
    EXPECT_TRUE(g_log.empty()) << "no Awake on an inactive object";
    h.Frame();
    EXPECT_TRUE(g_log.empty());

    parent->SetActive(true);
    // The delayed Awake and the OnEnable both run inside SetActive. Start is not among them, as it
    // waits for a frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    g_log.clear();
    parent->SetActive(false);
    // OnDisable runs although the component never started, since no frame passed while it was
    // active. Awake and OnEnable are the hooks it pairs with.
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.OnDisable"}));
    // Hiding the parent changes what the child is in the hierarchy but not its own switch, so
    // showing the parent again brings the child back without touching it.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
}

// Enables another object from its own OnEnable or OnDisable, as a dialog that opens its panel does.
class Opener : public eng::Component {
public:
    // May stay null, in which case the hooks only log. A test must set it before the first
    // enabling for that enabling to reach the other object.
    eng::SceneObject* other = nullptr;

protected:
    void OnEnable() override {
        g_log.push_back("Opener.OnEnable");
        if (other) {
            other->SetActive(true);
        }
    }
    void OnDisable() override {
        g_log.push_back("Opener.OnDisable");
        if (other) {
            other->SetActive(false);
        }
    }
};

TEST_F(SceneTest, ActivationStartedByACallbackFinishesBeforeTheOuterOneGoesOn) {
    auto* dialog = scene.CreateObject("dialog");
    // Hidden before the Opener is added, because on an active object OnEnable would run inside
    // AddComponent, before the target could be assigned.
    dialog->SetActive(false);
    auto* panel = scene.CreateObject("panel");
    panel->SetActive(false);
    // The panel is already inactive, so these probes do not wake here. Their first Awake comes
    // when the Opener shows the panel.
    for (const char* n : {"P1", "P2"}) {
        scene.CreateObject(n, panel)->AddComponent<Probe>(n);
    }
    dialog->AddComponent<Opener>()->other = panel;
    dialog->AddComponent<Probe>("D");
    scene.CreateObject("body", dialog)->AddComponent<Probe>("B");
    g_log.clear();

    dialog->SetActive(true);
    // The inner SetActive runs to its end first: P1 and P2 wake and enable while the dialog's own
    // walk stands at the Opener. Only then do D, the next component, and B, in the child object,
    // follow.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Opener.OnEnable", "P1.Awake", "P1.OnEnable", "P2.Awake", "P2.OnEnable",
                                               "D.Awake", "D.OnEnable", "B.Awake", "B.OnEnable"}));
    g_log.clear();
    dialog->SetActive(false);
    // Hiding nests in the same way and goes forwards, not in reverse: the panel's probes come
    // right after the Opener that hid them.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Opener.OnDisable", "P1.OnDisable", "P2.OnDisable", "D.OnDisable",
                                               "B.OnDisable"}));
}

// Logs its hooks with whether the last component of its object was active and enabled then
// (every component's state changes before the first hook runs), and runs a deed in them.
class Witness : public eng::Component {
public:
    explicit Witness(std::string tag) : tag_(std::move(tag)) {}
    // Deeds run after the hook has logged, so the state mark in the entry describes the object as
    // it was before the deed.
    std::function<void(Witness&)> onEnable, onDisable;

protected:
    void Awake() override { g_log.push_back(tag_ + ".Awake"); }
    void OnEnable() override {
        g_log.push_back(tag_ + ".OnEnable" + LastState());
        if (onEnable) {
            onEnable(*this);
        }
    }
    void OnDisable() override {
        g_log.push_back(tag_ + ".OnDisable" + LastState());
        if (onDisable) {
            onDisable(*this);
        }
    }

private:
    // Looks at the last component because it is the one a walk reaches last: with W0 and W1 on a
    // leaf being hidden, W0 logs "-" only if W1 was already switched off before W0's hook ran. The
    // index cannot underflow, as the object holds at least this component.
    [[nodiscard]] std::string LastState() const {
        const eng::SceneObject& o = GameObject();
        return o.ComponentAt(o.ComponentCount() - 1)->IsActiveAndEnabled() ? "+" : "-";
    }
    std::string tag_;
};

// Hiding and showing an object without children (a marker) walks the components as they were
// when the change began, with every component's state already changed, and then the children the
// hooks left: whatever a hook adds, destroys or hides meanwhile, as for any object.
TEST_F(SceneTest, ALeafShownAndHiddenWalksItsComponentsAsTheChangeFoundThem) {
    struct Case {
        const char* what;
        // Number of witnesses put on the leaf, named W0 upwards in creation order.
        int components;
        // Set-up of the deeds on the object's witnesses (W0, W1, ...).
        std::function<void(eng::SceneObject&, std::vector<Witness*>&)> arm;
        // Expected logs for hiding the leaf and then showing it. An empty hide list asks for both
        // to be generated; an empty show list beside a filled hide list means that showing must
        // log nothing.
        std::vector<std::string> hide, show;
    };
    const std::vector<Case> cases = {
        {"plain",
         2,
         [](eng::SceneObject&, std::vector<Witness*>&) {},
         {"W0.OnDisable-", "W1.OnDisable-"},
         {"W0.OnEnable+", "W1.OnEnable+"}},
        {"a hook destroys the next component",
         3,
         [](eng::SceneObject&, std::vector<Witness*>& w) {
             // W1 logs one OnDisable, not two, although it is both destroyed and part of the walk
             // in progress. On showing it is missing and W2 directly follows W0.
             w[0]->onDisable = [&w](Witness&) { eng::DestroyImmediate(w[1]); };
         },
         {"W0.OnDisable-", "W1.OnDisable-", "W2.OnDisable-"},
         {"W0.OnEnable+", "W2.OnEnable+"}},
        {"a hook adds a component, which wakes by its own attach",
         2,
         [](eng::SceneObject&, std::vector<Witness*>& w) {
             // The flag lives inside the callback, hence mutable, and std::exchange returns its
             // old value while clearing it. N wakes and enables within AddComponent, so it stands
             // before W1 in the log, and the walk, which took its components at the start, does
             // not enable it a second time.
             w[0]->onEnable = [once = true](Witness& self) mutable {
                 if (std::exchange(once, false)) {
                     self.GameObject().AddComponent<Witness>("N");
                 }
             };
         },
         {"W0.OnDisable-", "W1.OnDisable-"},
         {"W0.OnEnable+", "N.Awake", "N.OnEnable+", "W1.OnEnable+"}},
        {"a hook gives the object a child, which the change then reaches",
         2,
         [](eng::SceneObject&, std::vector<Witness*>& w) {
             // The kid is created while the leaf is being hidden, so K stays asleep and the hide
             // log does not mention it. Showing reaches it after the leaf's own components. The
             // flag matters because hiding the holder later runs this hook again and would add
             // another kid.
             w[1]->onDisable = [once = true](Witness& self) mutable {
                 if (std::exchange(once, false)) {
                     eng::SceneObject::Create("kid", &self.GameObject())->AddComponent<Witness>("K");
                 }
             };
         },
         {"W0.OnDisable-", "W1.OnDisable-"},
         {"W0.OnEnable+", "W1.OnEnable+", "K.Awake", "K.OnEnable+"}},
        {"a hook disables a later component",
         3,
         [](eng::SceneObject&, std::vector<Witness*>& w) {
             // W2 counts as active when W0 logs "+", and W1 then logs "-" because W0 has disabled
             // it. W2 itself logs nothing: its OnEnable had not run yet, so no OnDisable is owed
             // either.
             w[0]->onEnable = [&w](Witness&) { w[2]->SetEnabled(false); };
         },
         {"W0.OnDisable-", "W1.OnDisable-", "W2.OnDisable-"},
         {"W0.OnEnable+", "W1.OnEnable-"}},
        {"more components than a walk keeps at hand", 11, [](eng::SceneObject&, std::vector<Witness*>&) {}, {}, {}},
        {"one beside the transform", 1, [](eng::SceneObject&, std::vector<Witness*>&) {}, {}, {}},
        {"one beside the transform adds another, which wakes by its own attach",
         1,
         [](eng::SceneObject&, std::vector<Witness*>& w) {
             // The same deed with a single witness: N is not in the walk that W0 belongs to, yet
             // it must still wake exactly once.
             w[0]->onEnable = [once = true](Witness& self) mutable {
                 if (std::exchange(once, false)) {
                     self.GameObject().AddComponent<Witness>("N");
                 }
             };
         },
         {"W0.OnDisable-"},
         {"W0.OnEnable+", "N.Awake", "N.OnEnable+"}},
        {"one beside the transform destroys itself",
         1,
         [](eng::SceneObject&, std::vector<Witness*>& w) {
             // The component ends inside its own hook. Its OnDisable appears once, and the later
             // showing finds no witness left to enable.
             w[0]->onDisable = [](Witness& self) { eng::DestroyImmediate(&self); };
         },
         {"W0.OnDisable-"},
         {}},
    };
    for (const Case& c : cases) {
        // The leaf gets a parent so that the end of each case can hide it from above, apart from
        // its own switch.
        eng::SceneObject* holder = scene.CreateObject("holder");
        eng::SceneObject* leaf = scene.CreateObject("leaf", holder);
        std::vector<Witness*> w;
        for (int i = 0; i < c.components; ++i) {
            w.push_back(leaf->AddComponent<Witness>("W" + std::to_string(i)));
        }
        // Armed only after every witness is attached. The leaf is active, so each OnEnable has
        // already run inside AddComponent and must not set off a deed.
        c.arm(*leaf, w);
        std::vector<std::string> hide = c.hide;
        std::vector<std::string> show = c.show;
        // Generates the plain sequence for long or simple cases: with 11 components, W0.OnDisable-
        // to W10.OnDisable-, then W0.OnEnable+ to W10.OnEnable+.
        if (hide.empty()) {
            for (int i = 0; i < c.components; ++i) {
                hide.push_back("W" + std::to_string(i) + ".OnDisable-");
                show.push_back("W" + std::to_string(i) + ".OnEnable+");
            }
        }
        g_log.clear();
        leaf->SetActive(false);
        EXPECT_EQ(g_log, hide) << c.what;
        EXPECT_FALSE(leaf->ActiveInHierarchy()) << c.what;
        g_log.clear();
        leaf->SetActive(true);
        EXPECT_EQ(g_log, show) << c.what;
        for (size_t i = 0; i < leaf->ComponentCount(); ++i) {
            const eng::Component* comp = leaf->ComponentAt(i);
            // The leaf is active here, so the two answers may differ for no component. Where a
            // deed disabled W2, both are false.
            EXPECT_EQ(comp->IsActiveAndEnabled(), comp->enabled()) << c.what << " component " << i;
        }
        // Under a hidden holder the leaf's own switch changes no hook and leaves it inactive.
        holder->SetActive(false);
        g_log.clear();
        leaf->SetActive(false);
        leaf->SetActive(true);
        EXPECT_TRUE(g_log.empty()) << c.what;
        // Index 0 is present in every case, even where the only witness has destroyed itself.
        EXPECT_FALSE(leaf->ComponentAt(0)->IsActiveAndEnabled()) << c.what;
        // Takes the leaf along, and does so while w still exists, since some of the callbacks
        // refer to it.
        eng::DestroyImmediate(holder);
    }
}

// The tree has root with the children on and off, and under below off. Results come parent first
// and in child order, which gives a, b, c, d.
TEST_F(SceneTest, ComponentsInChildrenTakeInactiveObjectsOnlyWhenAsked) {
    eng::SceneObject* root = eng::SceneObject::Create("root");
    eng::SceneObject* on = eng::SceneObject::Create("on", root);
    eng::SceneObject* off = eng::SceneObject::Create("off", root);
    eng::SceneObject* under = eng::SceneObject::Create("under", off);
    auto* a = root->AddComponent<Probe>("p");
    auto* b = on->AddComponent<Probe>("p");
    auto* c = off->AddComponent<Probe>("p");
    auto* d = under->AddComponent<Probe>("p");
    off->SetActive(false);
    std::vector<Probe*> found;
    root->GetComponentsInChildren<Probe>(found);
    // Both c and d are left out: under has its own switch on, but it lies below an inactive
    // object.
    EXPECT_EQ(found, (std::vector<Probe*>{a, b}));
    found.clear();
    root->GetComponentsInChildren<Probe>(found, true);
    EXPECT_EQ(found, (std::vector<Probe*>{a, b, c, d}));
    root->SetActive(false);
    found.clear();
    root->GetComponentsInChildren<Probe>(found);
    // The object the search starts from gets no exception; when it is inactive its own component
    // is skipped too.
    EXPECT_TRUE(found.empty());
}

// A bare name matches at any depth, a path must match parent by parent, and a leading slash ties
// the first name to a root object. So "/Scheduler" finds nothing, because Scheduler lies under
// Boot. Inactive objects are not found.
TEST_F(SceneTest, FindByNameAndPath) {
    auto* boot = scene.CreateObject("Boot");
    auto* sched = scene.CreateObject("Scheduler", boot);
    auto* other = scene.CreateObject("UI");
    auto* hidden = scene.CreateObject("Hidden", other);
    hidden->SetActive(false);

    struct Case {
        const char* query;
        eng::SceneObject* expected;
    };
    for (const Case& c : std::vector<Case>{{"Boot", boot},
                                           {"Scheduler", sched},
                                           {"Boot/Scheduler", sched},
                                           {"/Boot/Scheduler", sched},
                                           {"/Scheduler", nullptr},
                                           {"UI/Scheduler", nullptr},
                                           {"Hidden", nullptr},
                                           {"Nope", nullptr}}) {
        EXPECT_EQ(scene.Find(c.query), c.expected) << c.query;
    }
    EXPECT_EQ(other->FindChild("Hidden"), hidden) << "child look-up sees inactive objects";
    // The path comes without a leading slash, a form that Find accepts, as the third query shows.
    EXPECT_EQ(sched->Path(), "Boot/Scheduler");
}

TEST_F(SceneTest, LoadSceneKeepsObjectsMarkedToSurvive) {
    auto* keep = scene.CreateObject("Boot");
    // Only the parent is marked; the child is expected to survive because it belongs to it.
    keep->DontDestroyOnLoad();
    auto* child = scene.CreateObject("child", keep);
    eng::Ref<eng::SceneObject> gone = scene.CreateObject("level");
    scene.LoadScene();
    // Checked straight after the load with no frame in between, so the unmarked object must be
    // gone by the time LoadScene returns.
    EXPECT_FALSE(gone);
    EXPECT_EQ(scene.Find("Boot/child"), child);
}

TEST_F(SceneTest, ASceneLoadTellsItsListenersAfterTheObjectsHaveGone) {
    struct Case {
        eng::LoadSceneMode mode;
        bool levelSurvives;
    };
    for (const Case& c : {Case{eng::LoadSceneMode::Single, false}, Case{eng::LoadSceneMode::Additive, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        eng::Ref<eng::SceneObject> level = scene.CreateObject("level");
        std::vector<std::string> told;
        // Reads the level handle at the moment of the call, which tells whether the objects went
        // before the listeners heard of the load: "first Home" in single mode, "first Home level"
        // in additive mode.
        eng::Subscription first = scene.AddSceneLoaded([&](const eng::Scene& s, eng::LoadSceneMode mode) {
            told.push_back("first " + s.Name() + (level ? " level" : ""));
            EXPECT_EQ(mode, c.mode);
        });
        // Declared apart from its assignment because the listener captures it by reference in
        // order to end its own subscription.
        eng::Subscription second;
        second = scene.AddSceneLoaded([&](const eng::Scene& s, eng::LoadSceneMode) {
            told.push_back("second " + s.Name());
            second.Reset();  // a listener may leave while it is told
        });
        scene.LoadScene("Home", c.mode);
        scene.LoadScene("World", c.mode);
        EXPECT_EQ(static_cast<bool>(level), c.levelSurvives);
        const std::string suffix = c.levelSurvives ? " level" : "";
        // The second listener leaves during the first load, so it hears of Home but not of World,
        // and leaving does not keep the first from being told of either.
        EXPECT_EQ(told, (std::vector<std::string>{"first Home" + suffix, "second Home", "first World" + suffix}));
        EXPECT_EQ(scene.Name(), "World");
        first.Reset();
        scene.LoadScene("Battle", c.mode);
        // Battle is loaded with no listener left, so the count stays at the three entries from
        // before.
        EXPECT_EQ(told.size(), 3u) << "a removed listener is not told";
        // Only additive loading leaves a level behind to clear away.
        if (level) {
            eng::DestroyImmediate(level.get());
        }
    }
}

TEST_F(SceneTest, QuitAndTeardownReachComponents) {
    scene.CreateObject("a")->AddComponent<Probe>("A");
    // Lets the component start and update once, so quitting meets one in full use.
    h.Frame();
    g_log.clear();
    h.GetEngine().Quit();
    // Quitting only notifies: the component is neither disabled nor destroyed until the engine is
    // torn down.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Quit"}));
    g_log.clear();
    h.Restart();
    // Read after the restart, which works because the log is global and does not belong to the
    // engine that ended.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(SceneTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    eng::test::LogCapture log;
    auto* a = scene.CreateObject("a");
    auto* b = scene.CreateObject("b");
    // Throws on every update, the first frame included. That frame is not compared, as it also
    // holds the Starts.
    a->AddComponent<Probe>("A")->onUpdate = [](Probe&) { throw std::runtime_error("update broke"); };
    b->AddComponent<Probe>("B");
    h.Frame();
    g_log.clear();
    EXPECT_NO_THROW(h.Frame());
    // A.Update is present because the probe logs before it calls the callback. A also keeps its
    // late update, so a failed update costs it neither the rest of the frame nor its place in it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    EXPECT_TRUE(log.Contains("update broke"));
    // The logged message names the object, which is what lets a reader trace the failure to its
    // source.
    EXPECT_TRUE(log.Contains("'a'"));
}

// Putting a below its own child b would close a loop, so it is refused by the return value. Moving
// b to the root is then still possible, and "/b" confirms it since the slash accepts roots only.
TEST_F(SceneTest, SetParentRefusesCycles) {
    auto* a = scene.CreateObject("a");
    auto* b = scene.CreateObject("b", a);
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_TRUE(b->SetParent(nullptr));
    EXPECT_EQ(scene.Find("/b"), b);
}

// Handles keep the answer they last read from a token until some life ends: every way an object,
// a component or a tween ends must reach handles that had just seen it alive, copies included,
// while the handles of what lives on keep answering alive.
TEST_F(SceneTest, HandlesThatSawTheirObjectAliveTestAbsentOnceItEnds) {
    // Raw pointers to what each case builds, for its deed to act on. After the deed the test asks
    // the handles and not these, as any of them may have ended.
    struct Made {
        eng::SceneObject* parent;
        eng::SceneObject* child;
        Probe* probe;
        eng::Transform* transform;
        eng::Tween* tween;
    };
    struct Case {
        const char* what;
        std::function<void(Made&)> end;
        bool parent, child, probe, transform, tween;  // alive afterwards
    };
    const Case cases[] = {
        {"nothing ends", [](Made&) {}, true, true, true, true, true},
        {"another object ends", [&](Made&) { eng::DestroyImmediate(scene.CreateObject("other")); }, true, true, true,
         true, true},
        {"the component at once", [](Made& m) { eng::DestroyImmediate(m.probe); }, true, true, false, true, true},
        {"the component at the frame's end",
         [&](Made& m) {
             // Destroy only makes the request; the frame has to finish before the probe counts as
             // gone.
             eng::Destroy(m.probe);
             h.Frame();
         },
         true, true, false, true, true},
        {"the child object at once", [](Made& m) { eng::DestroyImmediate(m.child); }, true, false, false, true, true},
        {"the parent and its subtree at the frame's end",
         [&](Made& m) {
             // The child, its probe and the parent's transform all go with the parent. The tween
             // stays, as nothing ties it to that object.
             eng::Destroy(m.parent);
             h.Frame();
         },
         false, false, false, false, true},
        {"the plain transform, replaced by a rect transform",
         [](Made& m) { m.parent->AddComponent<eng::RectTransform>(); }, true, true, true, false, true},
        {"the tween, killed", [](Made& m) { m.tween->Kill(); }, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        Made m{};
        m.parent = scene.CreateObject("parent");
        m.child = scene.CreateObject("child", m.parent);
        m.probe = m.child->AddComponent<Probe>("P");
        m.transform = &m.parent->transform();
        // The getter returns a constant and the setter ignores its value, so the tween depends on
        // no object made here.
        m.tween = &eng::TweenManager::Get().To<float>([] { return 0.0F; }, [](const float&) {}, 1, 100);
        eng::Ref<eng::SceneObject> parent = m.parent;
        eng::Ref<eng::SceneObject> child = m.child;
        eng::Ref<Probe> probe = m.probe;
        eng::Ref<eng::Transform> transform = m.transform;
        eng::Ref<eng::Tween> tween = m.tween;
        // Seen alive (the answer is kept), then copied with the kept answer.
        ASSERT_TRUE(parent && child && probe && transform && tween) << c.what;
        // Copied after the check above so that the copies carry an answer already read as alive,
        // and must lose it as well.
        const eng::Ref<Probe> probeCopy = probe;
        const eng::Ref<eng::SceneObject> childCopy = child;
        // A handle moved from holds nothing, whatever it saw before the move.
        eng::Ref<eng::SceneObject> movedFrom = m.child;
        ASSERT_TRUE(movedFrom) << c.what;
        // The source is asked again afterwards on purpose: an answer kept from before the move
        // must not make an empty handle look alive.
        const eng::Ref<eng::SceneObject> movedTo = std::move(movedFrom);
        EXPECT_FALSE(movedFrom.IsAlive()) << c.what;  // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(movedTo.get(), m.child) << c.what;
        c.end(m);
        // The checks mix IsAlive, get and conversion to bool across originals and copies, so each
        // way of asking is held to the same answer.
        EXPECT_EQ(parent.IsAlive(), c.parent) << c.what;
        EXPECT_EQ(child.IsAlive(), c.child) << c.what;
        EXPECT_EQ(childCopy.get() != nullptr, c.child) << c.what;
        EXPECT_EQ(probe.IsAlive(), c.probe) << c.what;
        EXPECT_EQ(probeCopy.get() != nullptr, c.probe) << c.what;
        EXPECT_EQ(static_cast<bool>(transform), c.transform) << c.what;
        EXPECT_EQ(static_cast<bool>(tween), c.tween) << c.what;
        // Cleans up through the handles, since the deed may already have ended the parent or the
        // tween. Destroying the parent takes the child and the probe with it.
        if (eng::SceneObject* o = parent.get()) {
            eng::DestroyImmediate(o);
        }
        if (eng::Tween* t = tween.get()) {
            t->Kill();
        }
        // Finishes the frame so that things destroyed in this case are dealt with before the next
        // one builds its own.
        h.Frame();
    }
}

}  // namespace

namespace {

// Destroys another object when it is freed, as a manager that owns a template does.
class DestroysOnFree : public eng::Component {
public:
    // Acts in the destructor rather than in OnDestroy, so the second destruction starts while the
    // scene is already freeing objects.
    ~DestroysOnFree() override {
        // The handle gives null when it was never set, as for the last link of the chain, or when
        // its object has already ended.
        if (eng::SceneObject* o = other.get(); o && o->IsAlive()) {
            eng::Scene::Current()->DestroyImmediate(o);
        }
        // There is no null check, so each instance needs its counter set before it can be freed.
        ++*freed;
    }
    eng::Ref<eng::SceneObject> other;
    int* freed = nullptr;
};

}  // namespace

// Freeing a destroyed object can destroy more objects (a destructor letting go of what it
// owns); those are freed too, at the end of the frame and when the scene itself goes.
TEST(SceneFreeTest, AnObjectDestroyedWhileTheDestroyedAreFreedIsFreedToo) {
    // Declared outside the block because the harness ends at the closing brace and the destructors
    // it runs still write to it.
    int freed = 0;
    {
        eng::test::EngineHarness h;
        eng::Scene& scene = h.GetEngine().Get<eng::Scene>();
        // A chain of three: freeing each destroys the next.
        std::vector<eng::SceneObject*> chain;
        // All links are made before any is joined to its successor, since each handle needs an
        // object that already exists.
        for (int i = 0; i < 3; ++i) {
            chain.push_back(scene.CreateObject("link" + std::to_string(i)));
        }
        for (int i = 0; i < 3; ++i) {
            auto* c = chain[static_cast<size_t>(i)]->AddComponent<DestroysOnFree>();
            c->freed = &freed;
            // Links 0 and 1 point to 1 and 2; link 2 keeps an empty handle and ends the chain.
            if (i + 1 < 3) {
                c->other = eng::Ref<eng::SceneObject>(chain[static_cast<size_t>(i + 1)]);
            }
        }
        // Only link0 is asked to go. Freeing it destroys link1, and freeing that destroys link2,
        // which brings the count to 3 within a single frame.
        eng::Destroy(chain[0]);
        h.RunFrames(1);
        EXPECT_EQ(freed, 3) << "the whole chain is freed at the end of the frame";

        // The same at teardown: the scene's own end frees what the destructors destroy.
        eng::SceneObject* a = scene.CreateObject("a");
        eng::SceneObject* b = scene.CreateObject("b");
        auto* ca = a->AddComponent<DestroysOnFree>();
        ca->freed = &freed;
        // Neither a nor b is destroyed by hand, so both are still alive when the harness ends.
        ca->other = eng::Ref<eng::SceneObject>(b);
        b->AddComponent<DestroysOnFree>()->freed = &freed;
    }
    // Three from the chain and one each for a and b. A lost object would give less, one freed
    // twice more.
    EXPECT_EQ(freed, 5);
}
