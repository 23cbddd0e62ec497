// Copies of scene objects: components, fields, references, active flags, waking, poses, templates.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Shared by every Holder, originals and copies alike, so the entries show the order of callbacks
// across objects. Tests that build a tree first clear it before the step they examine.
std::vector<std::string> g_log;

// Poses under a parent or with a rotation go through float arithmetic, so each axis may differ by
// less than 1e-4 instead of having to match exactly.
bool Near(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

// A component with plain values and references, copied by its own copy hook. On waking it notes
// whether its fields had already arrived and how many objects its copy's tree held by then.
class Holder : public Component {
public:
    int count = 0;
    std::string label;
    // Neither pointer owns what it refers to, and both may be null. Together they cover the two
    // kinds of reference a copy has to redirect: to an object and to a component.
    SceneObject* target = nullptr;
    Holder* peer = nullptr;
    // CountTree returns at least 1, so -1 can only mean that Awake has not run on this component.
    int treeSizeAtAwake = -1;
    int countAtAwake = -1;

protected:
    // The cast relies on the copy being a Holder too. A reference may point further down the tree,
    // as from root to c, so the map must already know c's copy when root's hook runs. The two
    // AtAwake fields are left out on purpose: they describe the copy's own waking, and copied
    // values would hide a wrong order.
    bool CopyTo(Component& copy, const CloneMap& map) const override {
        auto& h = static_cast<Holder&>(copy);
        h.count = count;
        h.label = label;
        h.target = map.Map(target);
        h.peer = map.Map(peer);
        return true;
    }
    void Awake() override {
        // The label is part of the evidence: had Awake run before the copy hook, the entry would
        // lack its name.
        g_log.push_back(label + ".Awake");
        countAtAwake = count;
        treeSizeAtAwake = static_cast<int>(CountTree(Root()));
    }
    void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
    void Update() override { g_log.push_back(label + ".Update"); }
    void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }

private:
    // The object whose name ends in "(Clone)" above this one (or the top of the tree).
    const SceneObject& Root() const {
        const SceneObject* o = &GameObject();
        // Only the top of a copy gets the suffix, so from c the walk goes c, b, root(Clone) and
        // stops there. Objects above the copy, such as the parent it was placed under, are
        // therefore not counted.
        while (!o->name().ends_with("(Clone)") && o->parent()) {
            o = o->parent();
        }
        return *o;
    }
    static size_t CountTree(const SceneObject& o) {
        // Starts at 1 for the object itself and takes in inactive children too: root, a, b and c
        // give 4.
        size_t n = 1;
        for (size_t i = 0; i < o.ChildCount(); ++i) {
            n += CountTree(*o.GetChild(i));
        }
        return n;
    }
};

// A component without a copy hook: a copy gets one with its default values.
class Plain : public Component {
public:
    // The default differs from the 9 a test assigns, so a copy shows which of the two it received.
    int value = 1;
};

// A component that needs an argument: nothing can make another one.
class NeedsArgument : public Component {
public:
    // Declaring this constructor removes the implicit default one, which is what makes the type
    // impossible to create without a value.
    explicit NeedsArgument(int v) : v_(v) {}

private:
    int v_;
};

class InstantiateTest : public ::testing::Test {
protected:
    // The log is a global and outlives a test, so entries of the previous one must go first.
    void SetUp() override { g_log.clear(); }

    // root (Holder "root") -> a (inactive, Holder "a") and b (Holder "b") -> c (Holder "c").
    SceneObject* MakeTree(SceneObject* under = nullptr) {
        SceneObject* root = scene.CreateObject("root", under);
        SceneObject* a = scene.CreateObject("a", root);
        SceneObject* b = scene.CreateObject("b", root);
        SceneObject* c = scene.CreateObject("c", b);
        // Deactivated before its Holder is added, so that component has not woken when the tree is
        // copied.
        a->SetActive(false);
        for (SceneObject* o : {root, a, b, c}) {
            auto* h = o->AddComponent<Holder>();
            h->label = o->name();
            // Derived from the name's length: "root" gets 4 * 7 = 28, the one-letter names get 7.
            h->count = static_cast<int>(o->name().size()) * 7;
        }
        // Position, scale, layer and tag are set on different objects, so a value that lands on
        // the wrong copy, or spreads from parent to child, shows up in the comparison.
        root->transform().SetLocalPosition({1, 2, 3});
        b->transform().SetLocalPosition({10, 0, 0});
        c->transform().SetLocalScale({2, 2, 2});
        b->SetLayer(5);
        c->SetTag("Player");
        return root;
    }

    test::EngineHarness h;
    // Has to stay below the harness: members are initialised in order of declaration, and the
    // scene is fetched from the harness's engine.
    Scene& scene = h.GetEngine().Get<Scene>();
};

TEST_F(InstantiateTest, ACopyKeepsItsComponentsFieldValuesNamesAndFlags) {
    SceneObject* root = MakeTree();
    root->AddComponent<Plain>()->value = 9;
    SceneObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "root(Clone)");
    EXPECT_NE(copy->GetInstanceID(), root->GetInstanceID());
    ASSERT_EQ(copy->ChildCount(), 2u);

    struct Case {
        const char* path;  // below the root ("" is the root)
        bool active;
        int layer;
        const char* tag;
        Vector3 localPosition;
        Vector3 localScale;
    };
    const Case cases[] = {
        {"", true, 0, "Untagged", {1, 2, 3}, {1, 1, 1}},
        {"a", false, 0, "Untagged", {0, 0, 0}, {1, 1, 1}},
        {"b", true, 5, "Untagged", {10, 0, 0}, {1, 1, 1}},
        {"b/c", true, 0, "Player", {0, 0, 0}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        // FindChild looks below the object it is called on, so the root itself is taken directly.
        SceneObject* original = *c.path ? root->FindChild(c.path) : root;
        SceneObject* o = *c.path ? copy->FindChild(c.path) : copy;
        ASSERT_NE(o, nullptr) << c.path;
        EXPECT_NE(o, original) << c.path;
        EXPECT_NE(o->GetInstanceID(), original->GetInstanceID()) << c.path;
        EXPECT_EQ(o->ActiveSelf(), c.active) << c.path;
        EXPECT_EQ(o->layer(), c.layer) << c.path;
        EXPECT_EQ(o->tag(), c.tag) << c.path;
        EXPECT_EQ(o->transform().LocalPosition(), c.localPosition) << c.path;
        EXPECT_EQ(o->transform().localScale(), c.localScale) << c.path;
        auto* h = o->GetComponent<Holder>();
        ASSERT_NE(h, nullptr) << c.path;
        EXPECT_NE(h, original->GetComponent<Holder>()) << c.path;
        EXPECT_EQ(h->label, original->GetComponent<Holder>()->label) << c.path;
        EXPECT_EQ(h->count, original->GetComponent<Holder>()->count) << c.path;
    }
    ASSERT_NE(copy->GetComponent<Plain>(), nullptr) << "a type without copy hook is still made";
    EXPECT_EQ(copy->GetComponent<Plain>()->value, 1) << "with its default values";
    EXPECT_EQ(root->FindChild("a")->GetComponent<Holder>()->count, 7) << "the original is untouched";
}

TEST_F(InstantiateTest, ReferencesIntoTheCopiedTreePointAtTheCopiesOthersAreKept) {
    SceneObject* outside = scene.CreateObject("outside");
    auto* outsideHolder = outside->AddComponent<Holder>();
    SceneObject* root = MakeTree();
    SceneObject* b = root->FindChild("b");
    SceneObject* c = root->FindChild("b/c");
    // The five references cover each direction: down to an object, down to a component, out to an
    // object, out to a component, and up to the root.
    root->GetComponent<Holder>()->target = c;
    root->GetComponent<Holder>()->peer = b->GetComponent<Holder>();
    b->GetComponent<Holder>()->target = outside;
    b->GetComponent<Holder>()->peer = outsideHolder;
    c->GetComponent<Holder>()->target = root;  // up to the copied root itself

    CloneMap map;
    ClonePlacement placement;
    // Called on the scene directly because this form fills a map the test can inspect afterwards.
    SceneObject* copy = scene.Clone(*root, placement, &map);
    ASSERT_NE(copy, nullptr);
    SceneObject* cb = copy->FindChild("b");
    SceneObject* cc = copy->FindChild("b/c");
    struct Case {
        const char* what;
        // Untyped, so objects and components fit one table. Both pointers of a row must have the
        // same type before the conversion, because a base and a derived pointer to one object may
        // differ as void pointers.
        const void* got;
        const void* want;
    };
    const Case cases[] = {
        {"root -> its own child", copy->GetComponent<Holder>()->target, cc},
        {"root -> a child's component", copy->GetComponent<Holder>()->peer, cb->GetComponent<Holder>()},
        {"child -> an outside object", cb->GetComponent<Holder>()->target, outside},
        {"child -> an outside component", cb->GetComponent<Holder>()->peer, outsideHolder},
        {"grandchild -> the root", cc->GetComponent<Holder>()->target, copy},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.got, k.want) << k.what;
    }
    // root, a, b and c; being inactive does not keep a out of the map.
    EXPECT_EQ(map.ObjectCount(), 4u);
    EXPECT_EQ(map.CopyOf(c), cc);
    EXPECT_EQ(map.CopyOf(&c->transform()), &cc->transform()) << "transforms are mapped too";
    // CopyOf answers null for an object that was not copied, whereas Map, used in the copy hook,
    // hands back the original. That is how the reference to outside survived above.
    EXPECT_EQ(map.CopyOf(outside), nullptr);
}

TEST_F(InstantiateTest, ComponentsWakeOnceTheWholeCopyExistsInHierarchyOrderWhereActive) {
    SceneObject* root = MakeTree();
    // Drops whatever building the original logged, so that only the copy's callbacks remain.
    g_log.clear();
    SceneObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    // Parents come before their children, and each object finishes Awake and OnEnable before the
    // next one starts.
    EXPECT_EQ(g_log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                               "c.OnEnable"}))
        << "the inactive child does not wake";
    // a is missing here because it has not woken and its recorded values are still -1. It does
    // count towards the tree size of 4.
    for (const char* path : {"", "b", "b/c"}) {
        auto* h = (*path ? copy->FindChild(path) : copy)->GetComponent<Holder>();
        EXPECT_EQ(h->treeSizeAtAwake, 4) << path << ": every object existed when it woke";
        EXPECT_EQ(h->countAtAwake, h->count) << path << ": its fields were set before it woke";
    }
    g_log.clear();
    // Waking was only postponed: the first activation runs Awake, then OnEnable, and the label in
    // the entries shows that the fields were copied while a was inactive.
    copy->FindChild("a")->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesAnInactiveCopyThatHasNotWoken) {
    SceneObject* root = MakeTree();
    root->SetActive(false);
    g_log.clear();
    SceneObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    // Frames are run so that an Update would be noticed as well, not only a callback made during
    // the copying.
    h.RunFrames(2);
    EXPECT_TRUE(g_log.empty()) << "no callback of an inactive copy runs";
    copy->SetActive(true);
    EXPECT_EQ(g_log.front(), "root.Awake");
}

TEST_F(InstantiateTest, EachFormPosesTheCopy) {
    SceneObject* holder = scene.CreateObject("holder");
    holder->transform().SetLocalPosition({100, 0, 0});
    SceneObject* root = MakeTree(holder);  // world position (101, 2, 3), local (1, 2, 3)
    SceneObject* parent = scene.CreateObject("parent");
    parent->transform().SetLocalPosition({0, 50, 0});
    const Quaternion turn = Quaternion::Euler({0, 0, 90});

    struct Case {
        const char* form;
        SceneObject* copy;
        Transform* parent;
        Vector3 world;
        Vector3 local;
    };
    // The parent sits at y = 50. Keeping local values gives world y 50 + 2 = 52; keeping world
    // values gives local y 2 - 50 = -48; a given pose is in world space, so its local y is 6 - 50
    // = -44. Without a parent the copy keeps the world position (101, 2, 3), not the local (1, 2,
    // 3).
    const Case cases[] = {
        {"at the root", Instantiate(*root), nullptr, {101, 2, 3}, {101, 2, 3}},
        {"under a parent, local values",
         Instantiate(*root, &parent->transform()),
         &parent->transform(),
         {1, 52, 3},
         {1, 2, 3}},
        {"under a parent, world values",
         Instantiate(*root, &parent->transform(), true),
         &parent->transform(),
         {101, 2, 3},
         {101, -48, 3}},
        {"at a given pose", Instantiate(*root, Vector3{5, 6, 7}, turn), nullptr, {5, 6, 7}, {5, 6, 7}},
        {"at a given pose under a parent",
         Instantiate(*root, Vector3{5, 6, 7}, turn, &parent->transform()),
         &parent->transform(),
         {5, 6, 7},
         {5, -44, 7}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.copy, nullptr) << c.form;
        EXPECT_EQ(c.copy->transform().parent(), c.parent) << c.form;
        EXPECT_TRUE(Near(c.copy->transform().position(), c.world)) << c.form;
        EXPECT_TRUE(Near(c.copy->transform().LocalPosition(), c.local)) << c.form;
    }
    // Index 3 is the row "at a given pose", so inserting a row above it means changing the index.
    EXPECT_TRUE(Quaternion::Angle(cases[3].copy->transform().rotation(), turn) < 1e-3f);
}

TEST_F(InstantiateTest, RectTransformsKeepTheirRectangles) {
    SceneObject* panel = scene.CreateObject("panel");
    auto* rt = panel->AddComponent<RectTransform>();
    rt->SetAnchorMin({0.1f, 0.2f});
    rt->SetAnchorMax({0.9f, 0.8f});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({30, 40});
    rt->SetAnchoredPosition({5, -5});
    // The form without a world flag keeps local values, so the rectangle can be compared exactly
    // although the copy has a parent and the original has none.
    SceneObject* copy = Instantiate(*panel, &panel->transform());
    ASSERT_NE(copy, nullptr);
    // Must hold before the cast below, since treating a plain Transform as a RectTransform would
    // be undefined behaviour.
    ASSERT_TRUE(copy->transform().HasKind(Component::kKindRectTransform));
    auto& c = static_cast<RectTransform&>(copy->transform());
    EXPECT_EQ(c.AnchorMin(), rt->AnchorMin());
    EXPECT_EQ(c.AnchorMax(), rt->AnchorMax());
    EXPECT_EQ(c.pivot(), rt->pivot());
    EXPECT_EQ(c.sizeDelta(), rt->sizeDelta());
    EXPECT_EQ(c.AnchoredPosition(), rt->AnchoredPosition());
}

TEST_F(InstantiateTest, ACopyUnderANodeOfItsOriginalCopiesTheOriginalTreeOnce) {
    SceneObject* root = MakeTree();
    SceneObject* c = root->FindChild("b/c");
    // The new parent is part of the tree being copied. If the copy were attached first and c's
    // children read afterwards, the copying would run into its own result.
    SceneObject* copy = Instantiate(*root, &c->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), c);
    // Just a and b, as in the original.
    EXPECT_EQ(copy->ChildCount(), 2u);
    EXPECT_EQ(copy->FindChild("b/c")->ChildCount(), 0u) << "the copy itself is not copied";
}

TEST_F(InstantiateTest, TheCopyOfAComponentIsItsCounterpartOnTheCopy) {
    SceneObject* root = MakeTree();
    auto* original = root->FindChild("b")->GetComponent<Holder>();
    // Copying a component copies its whole object with everything below it, and returns the
    // matching component. Here that is b with c, while root and a, which lie above and beside it,
    // stay out.
    Holder* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->GameObject().name(), "b(Clone)");
    EXPECT_EQ(copy->label, "b");
    EXPECT_EQ(copy->GameObject().FindChild("c")->GetComponent<Holder>()->label, "c");
}

TEST_F(InstantiateTest, TemplatesStayOutsideTheSceneAndNeverRun) {
    SceneObject* tmpl = scene.CreateTemplate("Item");
    // Created under a template, the child belongs to the template as well, as the checks below
    // confirm.
    SceneObject* icon = scene.CreateObject("Icon", tmpl);
    tmpl->AddComponent<Holder>()->label = "t";
    icon->AddComponent<Holder>()->label = "i";
    // On an ordinary object this switch would run callbacks, so it tests more than a template that
    // is merely left alone.
    tmpl->SetActive(false);
    tmpl->SetActive(true);
    h.RunFrames(2);
    EXPECT_TRUE(g_log.empty()) << "nothing of a template wakes or updates";
    EXPECT_TRUE(tmpl->IsTemplate());
    EXPECT_TRUE(icon->IsTemplate());
    // The object's own flag still reads true, and a copy takes it over; only the state in the
    // hierarchy is held at false.
    EXPECT_TRUE(tmpl->ActiveSelf());
    EXPECT_FALSE(tmpl->ActiveInHierarchy());
    EXPECT_EQ(scene.Find("Item"), nullptr);
    EXPECT_EQ(scene.Find("Icon"), nullptr);
    // Templates are counted apart from the roots. The check has to come before "live" is created,
    // which adds a root.
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_EQ(scene.TemplateCount(), 1u);

    SceneObject* live = scene.CreateObject("live");
    {
        test::LogCapture log;
        EXPECT_FALSE(icon->SetParent(live)) << "a template's tree never mixes with the scene's";
        EXPECT_FALSE(live->SetParent(tmpl));
        // One error for each refused direction; a refused SetParent also leaves the old parent in
        // place, as checked next.
        EXPECT_EQ(log.Count(LogType::Error), 2u);
    }
    EXPECT_EQ(icon->parent(), tmpl);

    SceneObject* copy = Instantiate(*tmpl, &live->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(scene.Find("live/Item(Clone)/Icon"), copy->FindChild("Icon"));
    // The copy is an ordinary object under an active parent, so it wakes at once, the parent's
    // component before the child's.
    EXPECT_EQ(g_log, (std::vector<std::string>{"t.Awake", "t.OnEnable", "i.Awake", "i.OnEnable"}));

    // Emptied so that an OnDestroy from the template would be the only possible entry.
    g_log.clear();
    DestroyImmediate(tmpl);
    EXPECT_FALSE(tmpl->IsAlive());
    EXPECT_EQ(scene.TemplateCount(), 0u);
    EXPECT_TRUE(g_log.empty()) << "a template that never woke has no OnDestroy";
    EXPECT_TRUE(copy->IsAlive()) << "copies live on";
}

TEST_F(InstantiateTest, WhatCannotBeCopiedIsRefusedWithAReason) {
    SceneObject* root = MakeTree();
    root->AddComponent<NeedsArgument>(3);
    SceneObject* tmpl = scene.CreateTemplate("T");
    SceneObject* dead = scene.CreateObject("dead");
    DestroyImmediate(dead);

    // Capturing starts after the setup, so the messages found below come from the three copy
    // attempts.
    test::LogCapture log;
    SceneObject* copy = Instantiate(*root);
    // A component that cannot be made does not fail the copy: the object is still returned, only
    // without that component.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<NeedsArgument>(), nullptr);
    EXPECT_TRUE(log.Contains("has no default constructor")) << "left out with a warning";
    EXPECT_EQ(Instantiate(*dead), nullptr);
    EXPECT_TRUE(log.Contains("is destroyed"));
    // The opposite direction, a template copied into the scene, is allowed; a scene object's copy
    // placed inside a template is not.
    EXPECT_EQ(Instantiate(*root, &tmpl->transform()), nullptr);
    EXPECT_TRUE(log.Contains("cannot go into the template"));
}

}  // namespace
}  // namespace eng
