// The kept active-in-hierarchy answer against a walk up the parents, and the components' kept
// active-and-enabled answer against their flags and that walk: after every kind of change to the
// tree, and inside the callbacks those changes run.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Life.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"

namespace {

// The answer worked out from the flags, as it would be without anything kept.
bool WalkedUp(const eng::SceneObject& o) {
    // Decided before any flag is read: a template or a destroyed object answers no even with its
    // own flag on. The walk never asks a parent whether it is a template, so tmplKid counts as
    // inactive only because it reports IsTemplate() itself.
    if (o.IsTemplate() || !o.IsAlive()) {
        return false;
    }
    // The walk starts at the object itself, so its own flag counts too. For g in the tree below,
    // g's flag is on, but the next step finds c2 off and the answer is false.
    for (const eng::SceneObject* p = &o; p; p = p->parent()) {
        if (!p->ActiveSelf()) {
            return false;
        }
    }
    return true;
}

// Every object a case looks at, by name; destroyed ones drop out once they are freed.
std::map<std::string, eng::Ref<eng::SceneObject>> g_tracked;
// Collected rather than asserted on the spot, because the checks also run inside engine callbacks.
// Each entry names the moment and the object, and the test compares the whole list with an empty
// one.
std::vector<std::string> g_mismatches;

// objectActive has to be the walked answer, not the object's kept one. Otherwise a stale object
// answer and a component answer derived from it would agree and hide each other.
void CheckComponent(const std::string& when, const std::string& name, const eng::Component& c, bool objectActive) {
    const bool want = c.IsAlive() && c.enabled() && objectActive;
    if (c.IsActiveAndEnabled() != want) {
        g_mismatches.push_back(when + ": a component of " + name + " answers " +
                               (c.IsActiveAndEnabled() ? "active and enabled" : "not active and enabled"));
    }
}

// Declared ahead because Witness calls it, while its body needs the complete Witness type for
// GetComponent.
void CheckTracked(const std::string& when);

// Checks the whole tree from inside the callbacks, where an answer kept too late would show.
class Witness : public eng::Component {
public:
    // Optional extra step for a case that changes the tree in the middle of an activation. It runs
    // after the check in OnEnable, so that check sees the tree before the step alters it.
    std::function<void()> onEnable;

protected:
    void Awake() override { CheckTracked("Awake on " + name()); }
    void OnEnable() override {
        CheckTracked("OnEnable on " + name());
        if (onEnable) {
            onEnable();
        }
    }
    void OnDisable() override { CheckTracked("OnDisable on " + name()); }
    void OnDestroy() override { CheckTracked("OnDestroy on " + name()); }
};

// Compares the kept answers with the walk for the objects and for their components. It only reads
// the tree and appends to g_mismatches, so it may be called from any callback.
void CheckTracked(const std::string& when) {
    for (const auto& [name, ref] : g_tracked) {
        const eng::SceneObject* o = ref.get();
        // A gone object is skipped, not reported. Whether it ought to be gone is settled by the
        // Gone entries of a case.
        if (!o) {
            continue;
        }
        const bool walked = WalkedUp(*o);
        if (o->ActiveInHierarchy() != walked) {
            g_mismatches.push_back(when + ": " + name + " answers " + (o->ActiveInHierarchy() ? "active" : "inactive"));
        }
        // The transform is checked as a component as well, so an object whose Witness has been
        // destroyed is still covered on the component side.
        CheckComponent(when, name, o->transform(), walked);
        if (const Witness* w = o->GetComponent<Witness>()) {
            CheckComponent(when, name, *w, walked);
        }
    }
}

// root            tmpl (a template)
//   gp              tmplKid
//     p
//       c1
//       c2 (off)
//         g
// off (off)
//   offKid
struct Tree {
    // Parents are added before their children, since at() looks each parent up by name. c2 and off
    // are switched off last, so the change has to reach g and offKid, which already exist by then.
    explicit Tree(eng::Scene& scene) : scene(scene) {
        Add("root", scene.CreateObject("root"));
        Add("gp", scene.CreateObject("gp", at("root")));
        Add("p", scene.CreateObject("p", at("gp")));
        Add("c1", scene.CreateObject("c1", at("p")));
        Add("c2", scene.CreateObject("c2", at("p")));
        Add("g", scene.CreateObject("g", at("c2")));
        Add("off", scene.CreateObject("off"));
        Add("offKid", scene.CreateObject("offKid", at("off")));
        Add("tmpl", scene.CreateTemplate("tmpl"));
        Add("tmplKid", scene.CreateObject("tmplKid", at("tmpl")));
        at("c2")->SetActive(false);
        at("off")->SetActive(false);
    }
    // The object is tracked before its Witness is added, so callbacks that run during AddComponent
    // already include it in their check. Names must be unique: a repeated one replaces the earlier
    // entry.
    eng::SceneObject* Add(const std::string& name, eng::SceneObject* o) {
        g_tracked[name] = eng::Ref<eng::SceneObject>(o);
        o->AddComponent<Witness>();
        return o;
    }
    // A copy and its children, tracked as "copy", "copy/<child>", ...
    void AddCopy(eng::SceneObject* copy, const std::string& name = "copy") {
        g_tracked[name] = eng::Ref<eng::SceneObject>(copy);
        for (size_t i = 0; i < copy->ChildCount(); ++i) {
            AddCopy(copy->GetChild(i), name + "/" + copy->GetChild(i)->name());
        }
    }
    // Throws for a name that was never tracked, but returns null for a tracked object that is
    // gone.
    [[nodiscard]] eng::SceneObject* at(const std::string& name) const { return g_tracked.at(name).get(); }
    eng::Scene& scene;
};

// Off means still there but inactive; Gone means the tracked reference yields null.
enum class Expect { On, Off, Gone };

// One change and the answers it must lead to. The list needs only the objects that matter to the
// case, as CheckTracked compares all tracked ones with the walk. The fixed answers also catch an
// error that the kept answer and the walk would share.
struct Case {
    const char* name;
    std::function<void(Tree&, eng::test::EngineHarness&)> change;
    std::vector<std::pair<const char*, Expect>> expected;
};

TEST(ActiveInHierarchyTest, TheKeptAnswerMatchesTheWalkAfterEveryChange) {
    using E = Expect;
    const std::vector<Case> cases = {
        {"deactivate a grandparent",
         [](Tree& t, auto&) { t.at("gp")->SetActive(false); },
         {{"root", E::On}, {"gp", E::Off}, {"p", E::Off}, {"c1", E::Off}, {"c2", E::Off}, {"g", E::Off}}},
        {"re-activate the grandparent",
         [](Tree& t, auto&) {
             // c2's own flag stays off through the round trip, so c1 comes back while c2 and g do
             // not.
             t.at("gp")->SetActive(false);
             t.at("gp")->SetActive(true);
         },
         {{"gp", E::On}, {"p", E::On}, {"c1", E::On}, {"c2", E::Off}, {"g", E::Off}}},
        {"activate below an inactive ancestor, then the ancestor",
         [](Tree& t, auto&) {
             // With gp off, switching c2 on changes only c2's own flag; g may turn active only
             // once gp is back.
             t.at("gp")->SetActive(false);
             t.at("c2")->SetActive(true);
             EXPECT_FALSE(t.at("g")->ActiveInHierarchy());
             t.at("gp")->SetActive(true);
         },
         {{"c2", E::On}, {"g", E::On}}},
        {"deactivate inside an inactive ancestor, then activate the ancestor",
         [](Tree& t, auto&) {
             t.at("gp")->SetActive(false);
             t.at("c1")->SetActive(false);
             t.at("gp")->SetActive(true);
         },
         {{"p", E::On}, {"c1", E::Off}}},
        {"re-parent under an inactive parent",
         [](Tree& t, auto&) { EXPECT_TRUE(t.at("p")->SetParent(t.at("off"))); },
         {{"gp", E::On}, {"p", E::Off}, {"c1", E::Off}, {"g", E::Off}}},
        {"re-parent out of an inactive parent",
         [](Tree& t, auto&) { EXPECT_TRUE(t.at("offKid")->SetParent(t.at("c1"))); },
         {{"off", E::Off}, {"offKid", E::On}}},
        {"re-parent to the root",
         [](Tree& t, auto&) { EXPECT_TRUE(t.at("offKid")->SetParent(nullptr)); },
         {{"offKid", E::On}}},
        {"re-parent by the transform",
         [](Tree& t, auto&) { EXPECT_TRUE(t.at("c1")->transform().SetParent(&t.at("off")->transform())); },
         {{"c1", E::Off}, {"p", E::On}}},
        {"a refused cycle changes nothing",
         [](Tree& t, auto&) { EXPECT_FALSE(t.at("gp")->SetParent(t.at("c1"))); },
         {{"gp", E::On}, {"c1", E::On}}},
        {"a template is never active, whatever its flags",
         [](Tree& t, auto&) {
             // Leaves all the flags on, so only being part of a template can keep the two
             // inactive.
             t.at("tmplKid")->SetActive(false);
             t.at("tmplKid")->SetActive(true);
             t.at("tmpl")->SetActive(true);
         },
         {{"tmpl", E::Off}, {"tmplKid", E::Off}}},
        {"new objects take their parent's state",
         [](Tree& t, auto&) {
             // offKid's own flag is on and only its parent is off. A new child must therefore take
             // offKid's state in the hierarchy, not its own flag.
             t.Add("underOff", t.scene.CreateObject("underOff", t.at("offKid")));
             t.Add("underTmpl", t.scene.CreateObject("underTmpl", t.at("tmplKid")));
             t.Add("underOn", t.scene.CreateObject("underOn", t.at("c1")));
         },
         {{"underOff", E::Off}, {"underTmpl", E::Off}, {"underOn", E::On}}},
        {"copy of an inactive subtree",
         [](Tree& t, auto&) { t.AddCopy(eng::Instantiate(*t.at("off"))); },
         {{"copy", E::Off}, {"copy/offKid", E::Off}}},
        {"copy of an inactive subtree, then activated",
         [](Tree& t, auto&) {
             // The copy takes over the switched-off flag of its source, so it needs its own
             // SetActive(true), which must leave the source as it was.
             t.AddCopy(eng::Instantiate(*t.at("off")));
             t.at("copy")->SetActive(true);
         },
         {{"copy", E::On}, {"copy/offKid", E::On}, {"off", E::Off}, {"offKid", E::Off}}},
        {"copy of a tree with an inactive middle",
         [](Tree& t, auto&) { t.AddCopy(eng::Instantiate(*t.at("p"))); },
         {{"copy", E::On}, {"copy/c1", E::On}, {"copy/c2", E::Off}, {"copy/c2/g", E::Off}}},
        {"copy under an inactive parent",
         [](Tree& t, auto&) { t.AddCopy(eng::Instantiate(*t.at("p"), &t.at("off")->transform())); },
         {{"copy", E::Off}, {"copy/c1", E::Off}}},
        {"copy of a template",
         [](Tree& t, auto&) { t.AddCopy(eng::Instantiate(*t.at("tmpl"))); },
         {{"copy", E::On}, {"copy/tmplKid", E::On}, {"tmpl", E::Off}, {"tmplKid", E::Off}}},
        {"destroy of a parent, at once",
         [](Tree& t, auto&) {
             // Plain pointers are taken first, because the tracked references yield null after the
             // destroy, even though no frame has run.
             eng::SceneObject* p = t.at("p");
             eng::SceneObject* c1 = t.at("c1");
             eng::DestroyImmediate(p);
             // Freed only at the end of the frame: still readable, and never active again.
             EXPECT_FALSE(p->ActiveInHierarchy());
             EXPECT_FALSE(c1->ActiveInHierarchy());
         },
         {{"gp", E::On}, {"p", E::Gone}, {"c1", E::Gone}, {"g", E::Gone}}},
        {"destroy of a parent at the end of the frame",
         [](Tree& t, eng::test::EngineHarness& h) {
             // Destroy only takes effect at the end of the frame, hence the Frame() before the
             // references are expected to be null.
             eng::Destroy(t.at("gp"));
             h.Frame();
         },
         {{"root", E::On}, {"gp", E::Gone}, {"p", E::Gone}, {"c1", E::Gone}, {"g", E::Gone}}},
        {"a scene load keeps the kept root's tree",
         [](Tree& t, auto&) {
             // Only root is marked, and its descendants stay with it. off is a separate root and
             // goes with the old scene, taking offKid along.
             t.at("root")->DontDestroyOnLoad();
             t.scene.LoadScene("next");
         },
         {{"root", E::On}, {"c1", E::On}, {"g", E::Off}, {"off", E::Gone}, {"offKid", E::Gone}}},
        {"a disabled component through its object's deactivation and activation",
         [](Tree& t, auto&) {
             // The disabled flag must outlast the round trip: activating gp makes c1 active again
             // but not its Witness. The checks in between look at both stages before the flag is
             // restored.
             t.at("c1")->GetComponent<Witness>()->SetEnabled(false);
             t.at("gp")->SetActive(false);
             CheckTracked("deactivated");
             t.at("gp")->SetActive(true);
             CheckTracked("activated");
             t.at("c1")->GetComponent<Witness>()->SetEnabled(true);
         },
         {{"c1", E::On}}},
        {"a component enabled below an inactive ancestor, then the ancestor activated",
         [](Tree& t, auto&) {
             // Enabling the component while c2 is off must not make it answer yes; that has to
             // wait until c2 is activated.
             t.at("g")->GetComponent<Witness>()->SetEnabled(false);
             t.at("g")->GetComponent<Witness>()->SetEnabled(true);
             CheckTracked("enabled");
             t.at("c2")->SetActive(true);
         },
         {{"g", E::On}}},
        {"a copy of a disabled component",
         [](Tree& t, auto&) {
             t.at("c1")->GetComponent<Witness>()->SetEnabled(false);
             t.AddCopy(eng::Instantiate(*t.at("p")));
             EXPECT_FALSE(t.at("copy/c1")->GetComponent<Witness>()->IsActiveAndEnabled());
             EXPECT_TRUE(t.at("copy")->GetComponent<Witness>()->IsActiveAndEnabled());
         },
         {{"copy/c1", E::On}}},
        {"a component destroyed at once",
         [](Tree& t, auto&) {
             Witness* w = t.at("c1")->GetComponent<Witness>();
             eng::DestroyImmediate(w);
             EXPECT_FALSE(w->IsActiveAndEnabled());  // freed only at the end of the frame
             EXPECT_TRUE(t.at("c1")->transform().IsActiveAndEnabled());
         },
         {{"c1", E::On}}},
        {"an object destroyed at once answers no for its components",
         [](Tree& t, auto&) {
             eng::SceneObject* p = t.at("p");
             // Taken from a child of p, to show that the destroy reaches components further down
             // as well.
             Witness* w = t.at("c1")->GetComponent<Witness>();
             eng::DestroyImmediate(p);
             EXPECT_FALSE(p->transform().IsActiveAndEnabled());
             EXPECT_FALSE(w->IsActiveAndEnabled());
         },
         {{"p", E::Gone}}},
        {"a callback re-parents while its tree activates",
         [](Tree& t, auto&) {
             t.at("gp")->SetActive(false);
             // Runs while gp's activation is still under way: it gives p another child and
             // switches on c2. Both subtrees must end up active, although they join in the middle.
             // It is set after gp is switched off, so the activation below is what triggers it.
             t.at("c1")->GetComponent<Witness>()->onEnable = [&t] {
                 t.at("offKid")->SetParent(t.at("p"));
                 t.at("c2")->SetActive(true);
             };
             t.at("gp")->SetActive(true);
         },
         {{"offKid", E::On}, {"c2", E::On}, {"g", E::On}}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_tracked.clear();
        // The list is shared by all cases, so leftovers would be blamed on the next one.
        g_mismatches.clear();
        {
            eng::test::EngineHarness h;
            Tree tree(h.GetEngine().Get<eng::Scene>());
            // Mismatches seen by callbacks while the tree was being built are in the list already;
            // this adds the state of the finished tree.
            CheckTracked("building");
            c.change(tree, h);
            CheckTracked("after");
            EXPECT_EQ(g_mismatches, std::vector<std::string>{});
            for (const auto& [name, want] : c.expected) {
                const eng::SceneObject* o = g_tracked.at(name).get();
                if (want == Expect::Gone) {
                    EXPECT_EQ(o, nullptr) << name;
                    continue;
                }
                // Ends the test on null, since the next line reads through the pointer.
                ASSERT_NE(o, nullptr) << name;
                EXPECT_EQ(o->ActiveInHierarchy(), want == Expect::On) << name;
            }
            // Emptied while the engine still exists: callbacks run by its teardown then find
            // nothing to check, and no reference outlives it.
            g_tracked.clear();
        }
    }
}

}  // namespace
