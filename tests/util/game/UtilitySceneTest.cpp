// Utility operations on scene trees made by the test: activation, layers, look-ups, child
// clean-up and recycling, branches and transform reset.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "SceneTreeFixture.h"
#include "util/game/RecycleHook.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

namespace U = Utility;

// Builds small trees by path and checks what the scene functions do to activation, layers,
// parents, children and components. Cases run in loops over tables, and a loop that changes a tree
// destroys it at the end of the round so that the next case starts from fresh objects. Two kinds
// of removal are told apart throughout: some calls take effect at once, others only when h.Frame()
// ends the frame, so checks stand on both sides of that call.
class UtilitySceneTest : public test::SceneTreeTest {};

// A component to find and require.
class Marker final : public eng::Component {};

TEST_F(UtilitySceneTest, TrySetActiveChangesOnlyWhatDiffers) {
    eng::SceneObject* on = Node("On");
    eng::SceneObject* off = Node("Off");
    off->SetActive(false);
    eng::SceneObject* gone = Node("Gone");
    eng::DestroyImmediate(gone);
    struct Case {
        const char* what;
        eng::SceneObject* go;
        bool state, result, after;
    };
    // The rows share their objects and must run in this order: the second switches "On" off, and
    // the third relies on finding it off. The result is true only when the state really changed.
    const std::vector<Case> cases = {
        {"active, asked active", on, true, false, true}, {"active, asked inactive", on, false, true, false},
        {"inactive again", on, false, false, false},     {"inactive, asked active", off, true, true, true},
        {"destroyed", gone, true, false, false},         {"missing", nullptr, true, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U::TrySetActive(c.go, c.state), c.result) << c.what;
        // The destroyed and the missing object have no state to compare; for them only the
        // returned false counts.
        if (c.go && c.go->IsAlive()) {
            EXPECT_EQ(c.go->ActiveSelf(), c.after) << c.what;
        }
    }
}

TEST_F(UtilitySceneTest, LayersCoverWholeSubtreesInactivePartsIncluded) {
    ASSERT_TRUE(eng::LayerMask::SetLayerName(8, "Ground"));
    struct Case {
        const char* what;
        int rootLayer, childLayer;  // before
        bool simple;
        int rootAfter, childAfter, grandAfter;
    };
    // The simple form looks at the root's layer alone and stops when it already matches, so
    // children on layer 3 stay there. The full form goes down the tree in any case. Use the full
    // form when children may have been moved to other layers on their own.
    const std::vector<Case> cases = {
        {"simple, root already on it: children left alone", 5, 3, true, 5, 3, 3},
        {"simple, root elsewhere", 0, 3, true, 5, 5, 5},
        {"full, root already on it: children still set", 5, 3, false, 5, 5, 5},
    };
    for (const Case& c : cases) {
        eng::SceneObject* root = Node("L/Root");
        eng::SceneObject* child = Node("L/Root/Child");
        eng::SceneObject* grand = Node("L/Root/Child/Grand");
        // Switched off so that a walk which visits only active children would leave the child and
        // grandchild on their old layer.
        child->SetActive(false);
        root->SetLayer(c.rootLayer);
        child->SetLayer(c.childLayer);
        grand->SetLayer(c.childLayer);
        if (c.simple) {
            U::SetLayerSimple(root, 5);
        } else {
            U::SetLayer(&root->transform(), 5);
        }
        EXPECT_EQ(root->layer(), c.rootAfter) << c.what;
        EXPECT_EQ(child->layer(), c.childAfter) << c.what;
        EXPECT_EQ(grand->layer(), c.grandAfter) << c.what;
        eng::DestroyImmediate(Node("L"));
    }
    eng::SceneObject* root = Node("Named");
    eng::SceneObject* child = Node("Named/Child");
    U::SetLayer(root, "Ground");
    EXPECT_EQ(child->layer(), 8);
    // Starts after the valid call, so the two errors counted are those of the unknown name and of
    // layer number 32.
    eng::test::LogCapture log;
    U::SetLayer(root, "NoSuchLayer");
    U::SetLayer(root, 32);
    EXPECT_EQ(child->layer(), 8) << "an unknown layer changes nothing";
    EXPECT_EQ(log.Count(eng::LogType::Error), 2u);
}

TEST_F(UtilitySceneTest, AdjustToParentLayerTakesTheParentsLayerForTheSubtree) {
    eng::SceneObject* parent = Node("P");
    eng::SceneObject* child = Node("P/C");
    eng::SceneObject* grand = Node("P/C/G");
    parent->SetLayer(5);
    grand->SetLayer(2);
    // The node's layer 0 differs from its parent's 5, so the parent's layer is set on the node and
    // everything below it, replacing the grandchild's 2.
    U::AdjustToParentLayer(child);
    EXPECT_EQ(child->layer(), 5);
    EXPECT_EQ(grand->layer(), 5);
    grand->SetLayer(2);
    // Only the node and its parent are compared, so a grandchild on another layer goes unnoticed.
    // This is the Transform overload of the call above.
    U::AdjustToParentLayer(&child->transform());
    EXPECT_EQ(grand->layer(), 2) << "parent and node on one layer: nothing to adjust";
    U::AdjustToParentLayer(parent);
    EXPECT_EQ(parent->layer(), 5) << "a root has no parent to follow";
}

TEST_F(UtilitySceneTest, FindGoByPathLooksBelowInactiveObjectsOnlyWithAQuestionMark) {
    eng::SceneObject* button = Node("Root/Panel/Button");
    Node("Root/Panel")->SetActive(false);
    Node("Hidden/Child");
    Node("Hidden")->SetActive(false);
    struct Case {
        const char* path;
        eng::SceneObject* found;
    };
    // With the question mark, each name is looked up among the children, inactive ones included,
    // but the first name must be an active root: "?Hidden/Child" finds nothing because Hidden is
    // off. An empty name between two slashes matches no child.
    const std::vector<Case> cases = {
        {"?Root/Panel/Button", button},
        {"Root/Panel/Button", nullptr},
        {"Button", nullptr},
        {"?Root/Panel/Missing", nullptr},
        {"?Root//Button", nullptr},
        {"?Hidden/Child", nullptr},
        {"?Root", Node("Root")},
        {"Root", Node("Root")},
        {"", nullptr},
        {"?", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U::FindGoByPath(c.path), c.found) << c.path;
    }
}

TEST_F(UtilitySceneTest, FindDeepChildTakesTheFirstMatchDepthFirstBelowTheRoot) {
    // Made before the other branches so that it becomes child 0 of the root, the object the first
    // case expects.
    Node("Deep/goItem");
    eng::SceneObject* root = Node("Deep");
    eng::SceneObject* first = Node("Deep/A/B/goItem");
    Node("Deep/C/goItem");
    eng::SceneObject* hidden = Node("Deep/A/Off/goHidden");
    hidden->parent()->SetActive(false);
    // Searching from A leaves out the item directly under Deep, so the one two levels down is
    // found. The root is taken as const, yet the object found can be changed.
    const eng::SceneObject& constRoot = *Node("Deep/A");
    struct Case {
        const char* what;
        const eng::SceneObject* root;
        const char* name;
        eng::SceneObject* found;
    };
    const std::vector<Case> cases = {
        {"the first depth-first match", root, "goItem", root->GetChild(0)},
        {"below the first child before the next child", &constRoot, "goItem", first},
        {"an inactive branch is searched", root, "goHidden", hidden},
        {"the root itself is not a match", &constRoot, "A", nullptr},
        {"no such name", root, "goNone", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U::FindDeepChild(*c.root, c.name), c.found) << c.what;
    }
}

TEST_F(UtilitySceneTest, RemoveAllChildKeepsTheExceptedNames) {
    struct Case {
        const char* what;
        std::vector<std::string> except;
        bool list;
        const char* left;
    };
    // The list flag is needed because two rows have no names: one calls the overload without
    // names, the other passes an empty vector. Both must remove every child.
    const std::vector<Case> cases = {
        {"one name", {"Keep"}, false, "Keep"},         {"no name: all go", {}, false, ""},
        {"a list", {"A", "B"}, true, "A B"},           {"an empty list: all go", {}, true, ""},
        {"a name no child has", {"Other"}, false, ""},
    };
    for (const Case& c : cases) {
        eng::SceneObject* parent = Node("Parent");
        for (const char* n : {"A", "Keep", "B"}) {
            Node(std::string("Parent/") + n);
        }
        Node("Parent/Keep/Below");
        if (c.list) {
            U::RemoveAllChild(&parent->transform(), c.except);
        } else if (c.except.empty()) {
            U::RemoveAllChild(&parent->transform());
        } else {
            U::RemoveAllChild(&parent->transform(), c.except[0]);
        }
        EXPECT_EQ(ChildNames(parent), c.left) << c.what << ": removed at once";
        eng::DestroyImmediate(parent);
    }
    U::RemoveAllChild(nullptr, "Keep");  // nothing to do
}

TEST_F(UtilitySceneTest, RecycleAllChildOffersChildrenToThePoolsLastFirst) {
    eng::SceneObject* parent = Node("Parent");
    for (const char* n : {"A", "Keep", "B", "C"}) {
        Node(std::string("Parent/") + n);
    }
    // Declared before the hook, which writes to it by reference, so that it is destroyed after the
    // hook.
    std::vector<std::string> offered;
    eng::Subscription hook = RecycleHook::Install([&](eng::SceneObject& go) {
        offered.push_back(go.name());
        // False tells the caller that no pool took the object, which is then destroyed. True means
        // the hook has dealt with it, here by taking it out of the parent and switching it off.
        if (go.name() != "A") {
            return false;  // not one of the pool's
        }
        go.SetParent(nullptr);
        go.SetActive(false);
        return true;
    });
    U::RecycleAllChild(&parent->transform(), "Keep");
    // Going from the last child to the first keeps the remaining indices valid when the hook takes
    // a child out of the parent. "Keep" is passed over without being offered.
    EXPECT_EQ(offered, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(ChildNames(parent), "Keep B C") << "objects no pool took go at the end of the frame";
    h.Frame();
    EXPECT_EQ(ChildNames(parent), "Keep");
    eng::SceneObject* pooled = U::FindGoByPath("?A");
    EXPECT_EQ(pooled, nullptr) << "the pool keeps it inactive";

    // Without a hook there is no pool to ask, so every child, "Keep" included this time, is
    // destroyed at the end of the frame.
    hook.Reset();
    Node("Parent/D");
    U::RecycleAllChild(&parent->transform());
    EXPECT_EQ(offered.size(), 3u) << "no hook once its handle went";
    h.Frame();
    EXPECT_EQ(ChildNames(parent), "");
}

TEST_F(UtilitySceneTest, BranchesAndAncestors) {
    eng::Transform* root = &Node("R")->transform();
    eng::Transform* mid = &Node("R/M")->transform();
    eng::Transform* leaf = &Node("R/M/L")->transform();
    eng::Transform* other = &Node("O")->transform();
    struct Case {
        const eng::Transform* node;
        const eng::Transform* parent;
        bool sameBranch, childOf;
    };
    // Both functions count a node as part of its own branch, and neither goes downwards: the root
    // is not below its leaf. They differ only for a null parent, where IsChildOf says true, even
    // for a null node, and CheckIsSameBranch says false.
    const Case cases[] = {
        {leaf, root, true, true},      {leaf, mid, true, true},         {leaf, leaf, true, true},
        {root, leaf, false, false},    {leaf, other, false, false},     {leaf, nullptr, false, true},
        {nullptr, root, false, false}, {nullptr, nullptr, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U::CheckIsSameBranch(c.node, c.parent), c.sameBranch);
        EXPECT_EQ(U::IsChildOf(c.node, c.parent), c.childOf);
    }
}

TEST_F(UtilitySceneTest, ResetTransfromReparentsAndClearsLocalValues) {
    eng::SceneObject* parent = Node("Parent");
    // Placed away from the origin so that clearing local values can be told from clearing world
    // values: the node must end at (10, 0, 0).
    parent->transform().SetPosition({10, 0, 0});
    eng::SceneObject* node = Node("Node");
    node->transform().SetLocalPosition({1, 2, 3});
    node->transform().SetLocalEulerAngles({0, 45, 0});
    node->transform().SetLocalScale({2, 2, 2});
    U::ResetTransfrom(&node->transform(), &parent->transform());
    EXPECT_EQ(node->parent(), parent);
    EXPECT_EQ(node->transform().LocalPosition(), eng::Vector3(0, 0, 0));
    EXPECT_EQ(node->transform().LocalRotation(), eng::Quaternion::Identity());
    EXPECT_EQ(node->transform().localScale(), eng::Vector3(1, 1, 1));
    EXPECT_EQ(node->transform().position(), eng::Vector3(10, 0, 0));
    U::ResetTransfrom(&node->transform(), nullptr);
    EXPECT_EQ(node->parent(), nullptr);
}

TEST_F(UtilitySceneTest, ComponentsDestructionAndScaleVisibility) {
    eng::SceneObject* go = Node("Go");
    Marker* m = U::RequireComponent<Marker>(go);
    ASSERT_NE(m, nullptr);
    // The first call added the component, and the second must return the same one instead of
    // adding another.
    EXPECT_EQ(U::RequireComponent<Marker>(go), m) << "the one there";
    eng::Transform* deep = &Node("Go/A/B")->transform();
    // The search climbs B, A, Go. The flag decides whether the starting object itself counts,
    // which the next two checks show from Go.
    EXPECT_EQ(U::FindParent<Marker>(deep, true), m);
    EXPECT_EQ(U::FindParent<Marker>(&go->transform(), true), m);
    EXPECT_EQ(U::FindParent<Marker>(&go->transform(), false), nullptr) << "only ancestors";
    EXPECT_EQ(U::FindParent<Marker>(nullptr, true), nullptr);

    auto* rt = Node("Ui")->AddComponent<eng::RectTransform>();
    // Hides by setting the scale to zero and shows by setting it to one. The object stays active
    // throughout.
    U::SetActive(rt, false);
    EXPECT_EQ(rt->localScale(), eng::Vector3(0, 0, 0));
    EXPECT_TRUE(rt->GameObject().ActiveSelf()) << "hidden, not deactivated";
    U::SetActive(rt, true);
    EXPECT_EQ(rt->localScale(), eng::Vector3(1, 1, 1));

    // These handles can still be asked whether their object lives after it has been destroyed.
    eng::Ref<eng::SceneObject> later(Node("Later")), now(Node("Now"));
    U::SafeDestroy(later.get());
    U::DestroyImmediate(now.get());
    EXPECT_FALSE(now.IsAlive());
    EXPECT_TRUE(later.IsAlive()) << "until the end of the frame";
    U::SafeDestroy(now.get());  // a destroyed object is left alone
    // The cast picks the overload for objects; a bare null would not say whether an object or a
    // component is meant.
    U::DestroyImmediate(static_cast<eng::SceneObject*>(nullptr));
    h.Frame();
    EXPECT_FALSE(later.IsAlive());
    // Given a component, only that component goes; its object stays and can still be asked.
    U::DestroyImmediate(m);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
}

}  // namespace
}  // namespace wendle
