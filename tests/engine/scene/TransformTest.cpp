// Transforms and rect transforms: local and world values, anchoring, re-parenting, ids.
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Absorbs the float rounding of rotations and matrix products. Tests that need equality to the bit
// use EXPECT_EQ and leave this tolerance out.
constexpr float kEps = 1e-3f;

// The checks are EXPECT, so one wrong component does not hide the others. The label is printed on
// failure and tells which row of a table was running.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, kEps) << what;
    EXPECT_NEAR(a.y, b.y, kEps) << what;
    EXPECT_NEAR(a.z, b.z, kEps) << what;
}

// A rect is its lower-left corner and its size, measured from the pivot: a 100 by 100 rect with a
// centred pivot reads {-50, -50, 100, 100}.
void ExpectRect(Rect r, Rect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, kEps) << what;
    EXPECT_NEAR(r.y, want.y, kEps) << what;
    EXPECT_NEAR(r.width, want.width, kEps) << what;
    EXPECT_NEAR(r.height, want.height, kEps) << what;
}

// Counts what its object is told of its rectangle's size.
class SizeWatcher : public Component {
public:
    // A running total that nothing resets, so tests compare it with the sum of all notices since
    // the component was added.
    int told = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++told; }
};

class TransformTest : public ::testing::Test {
protected:
    // The size delta equals the size here because a new rect transform's two anchors coincide. A
    // test that later pulls the anchors apart gets this delta added to the span between them,
    // which is why stretched children are made with a delta of 0 on the stretched axis.
    RectTransform* MakeRect(const std::string& name, SceneObject* parent, Vector2 size) {
        SceneObject* o = SceneObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
    // GoogleTest builds a new fixture for each test, so the harness is up before the body creates
    // its first object and goes down after the body ends.
    test::EngineHarness h_;
};

// The child's local position is measured from the parent's pivot, while its anchored position is
// measured from the anchors. Moving the parent's pivot therefore changes the first and leaves the
// second alone. In an 800 by 600 parent with a centred pivot the top-left corner is at (-400,
// 300); with the pivot on that corner it is at (0, 0).
TEST_F(TransformTest, AChildAnchoredAlongTheTopEdgeSpansItsParent) {
    struct Case {
        const char* what;
        Vector2 parentPivot;
        Vector3 local;  // expected local position of the child
    };
    const std::vector<Case> cases = {
        {"parent pivot at its centre", {0.5f, 0.5f}, {-400, 300, 0}},
        {"parent pivot at its top-left corner", {0, 1}, {0, 0, 0}},  // local and anchored coincide
    };
    for (const auto& c : cases) {
        RectTransform* parent = MakeRect("parent", nullptr, {800, 600});
        parent->SetPivot(c.parentPivot);
        // The width of 0 is added to the anchor span and the height of 100 stands alone: 800 * (1
        // - 0) + 0 = 800 wide, 600 * (1 - 1) + 100 = 100 high.
        RectTransform* child = MakeRect("child", &parent->GameObject(), {0, 100});
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({1, 1});
        // With the pivot at the child's own top-left corner the rect hangs below it, so y runs
        // from -100 to 0. The anchored position is still zero, which puts that corner on the
        // parent's top-left corner.
        child->SetPivot({0, 1});
        ExpectRect(child->rect(), {0, -100, 800, 100}, c.what);
        ExpectNear(child->LocalPosition(), c.local, c.what);
        // The anchored position is an offset from the anchors, so the local position shifts by the
        // same amount: (-400, 300) becomes (-388, 266) under the centred pivot.
        child->SetAnchoredPosition({12, -34});
        ExpectNear(child->LocalPosition(), c.local + Vector3{12, -34, 0}, c.what);
    }
}

// Several setters write the same layout by different routes. Each row applies one route to a fresh
// child and checks the rect and the local position it gives, then the relation between offsets and
// size delta that must hold whichever route was taken.
TEST_F(TransformTest, OffsetsInsetsAndSizesAgreeWithAnchors) {
    RectTransform* parent = MakeRect("parent", nullptr, {400, 200});  // pivot (0.5, 0.5)
    struct Case {
        const char* what;
        void (*apply)(RectTransform&);
        // Relative to the child's own pivot, so it shows the size and not the place; the local
        // position below covers the place.
        Rect rect;      // the child's rect after apply
        Vector3 local;  // and its local position
    };
    // The parent's rect runs from (-200, -100) to (200, 100). An inset of 15 from the left with
    // size 50 covers x from -185 to -135, centre -160. An inset of 5 from the top with size 30
    // covers y from 65 to 95, centre 80. The other axis keeps its size of 100 and its centre at 0.
    const std::vector<Case> cases = {
        {"stretched with insets",
         [](RectTransform& r) {
             // The anchors come first because offsets are measured from them. Offsets (10, 20) and
             // (-30, -40) leave 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140. The child then covers
             // x from -190 to 170 and y from -80 to 60, so its centre is at (-10, -10).
             r.SetAnchorMin({0, 0});
             r.SetAnchorMax({1, 1});
             r.SetOffsetMin({10, 20});
             r.SetOffsetMax({-30, -40});
         },
         {-180, -70, 360, 140},
         {-10, -10, 0}},
        {"inset from the left edge",
         [](RectTransform& r) { r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 15, 50); },
         {-25, -50, 50, 100},
         {-160, 0, 0}},
        {"inset from the top edge",
         [](RectTransform& r) { r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 30); },
         {-50, -15, 100, 30},
         {0, 80, 0}},
        {"size with stretched anchors",
         [](RectTransform& r) {
             // The anchors span the parent's full 400, so a width of 100 has to be stored as a
             // size delta of 100 - 400 = -300. The height keeps its delta of 100, since the
             // vertical anchors coincide.
             r.SetAnchorMin({0, 0.5f});
             r.SetAnchorMax({1, 0.5f});
             r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
         },
         {-50, -50, 100, 100},
         {0, 0, 0}},
        {"zero-sized parent axis",
         [](RectTransform& r) {
             r.SetSizeDelta({0, 0});
         },
         {0, 0, 0, 0},
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        RectTransform* child = MakeRect(c.what, &parent->GameObject(), {100, 100});
        c.apply(*child);
        ExpectRect(child->rect(), c.rect, c.what);
        ExpectNear(child->LocalPosition(), c.local, c.what);
        // Offsets are the corners relative to the anchors, whatever set them.
        const Vector2 omin = child->OffsetMin(), omax = child->OffsetMax();
        // On each axis the upper offset less the lower one is the size delta. For the insets row
        // that is -30 - 10 = -40, and 400 - 40 gives the width of 360.
        EXPECT_NEAR(omax.x - omin.x - child->sizeDelta().x, 0, kEps) << c.what;
        EXPECT_NEAR(omax.y - omin.y - child->sizeDelta().y, 0, kEps) << c.what;
    }
}

// The steps share one small tree and build on each other: values are read down the chain, a world
// position is written back through it, and then the child changes parents twice.
TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    SceneObject* root = SceneObject::Create("root");
    root->transform().SetLocalPosition({10, 0, 0});
    root->transform().SetLocalEulerAngles({0, 0, 90});
    root->transform().SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("child", root);
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), a
    // quarter turn about z makes it (0, 2, 0), and the root's place adds (10, 0, 0).
    ExpectNear(child->transform().position(), {10, 2, 0}, "rotated and scaled parent");
    ExpectNear(child->transform().LossyScale(), {2, 2, 2}, "lossy scale");
    ExpectNear(child->transform().EulerAngles(), {0, 0, 90}, "inherited rotation");
    ExpectNear(root->transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0}, "back to local");

    // The setter undoes the parent's transform to find the local value: (10, 4, 0) less (10, 0, 0)
    // is (0, 4, 0), turned back it is (4, 0, 0), and halved it is (2, 0, 0).
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().LocalPosition(), {2, 0, 0}, "world position set");

    // Re-parenting keeps world values by default, local values when asked.
    SceneObject* other = SceneObject::Create("other");
    // The new parent has no turn, scale or offset, so keeping the world values means the child's
    // local values become equal to them: the scale of 2 and the turn of 90 degrees move from the
    // old parent into the child.
    ASSERT_TRUE(child->transform().SetParent(&other->transform()));
    ExpectNear(child->transform().position(), {10, 4, 0}, "world kept");
    ExpectNear(child->transform().localScale(), {2, 2, 2}, "scale kept");
    ExpectNear(child->transform().LocalEulerAngles(), {0, 0, 90}, "rotation kept");
    // Passing false leaves the local numbers untouched, so the child jumps in the world: local
    // (10, 4, 0) under the scaled and turned root now lies at (2, 20, 0).
    ASSERT_TRUE(child->transform().SetParent(&root->transform(), false));
    ExpectNear(child->transform().LocalPosition(), {10, 4, 0}, "local kept");
    // The child is back under the root here, so the call would close a loop. It is refused with a
    // false return.
    EXPECT_FALSE(root->transform().SetParent(&child->transform()));  // a cycle
}

// A world position set under a parent is the parent's inverse world matrix applied to it, to the
// bit, after any change anywhere up the parent's chain (the inverses of recent parents are kept).
TEST_F(TransformTest, SettingAWorldPositionFollowsEveryChangeUpTheParentChain) {
    SceneObject* top = SceneObject::Create("top");
    SceneObject* mid = SceneObject::Create("mid", top);
    SceneObject* other = SceneObject::Create("other");
    SceneObject* child = SceneObject::Create("child", mid);
    std::vector<SceneObject*> parents;  // more parents than are kept, one under another
    // The first object goes under mid and each later one under the object made before it, giving a
    // chain of ten. The loop expression runs after the push, so back() is the object just created.
    for (SceneObject* p = mid; parents.size() < 10; p = parents.back()) {
        parents.push_back(SceneObject::Create("level", p));
    }
    SceneObject* rectParent = SceneObject::Create("rect", top);
    auto* rect = rectParent->AddComponent<RectTransform>();
    // The order matters, as every step works on the tree the earlier ones left. The two empty
    // steps place the child twice with nothing changed in between, so that a kept inverse has to
    // give the same result as a first computation.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"first placing", [] {}},
        {"again, nothing changed", [] {}},
        {"the top moves",
         [&] {
             top->transform().SetLocalPosition({3, -2, 1});
         }},
        {"the top turns",
         [&] {
             top->transform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"the middle scales",
         [&] {
             mid->transform().SetLocalScale({2, 0.5f, 1});
         }},
        {"the middle goes under another root", [&] { ASSERT_TRUE(mid->transform().SetParent(&other->transform())); }},
        {"the other root moves",
         [&] {
             // By now mid hangs under this root, so the move reaches the child through its new
             // chain and no longer through top.
             other->transform().SetLocalPosition({-7, 0, 0});
         }},
        {"under each of ten deeper parents in turn",
         [&] {
             // The check after each step sees just the parent in place at the end, so this step
             // sets and compares the position under each of the ten parents itself.
             for (SceneObject* p : parents) {
                 // Keeping local values leaves SetPosition as the call that works out the result
                 // being compared.
                 ASSERT_TRUE(child->transform().SetParent(&p->transform(), false));
                 const Vector3 world{5, 6, 0};
                 child->transform().SetPosition(world);
                 EXPECT_EQ(child->transform().LocalPosition(), p->transform().InverseTransformPoint(world));
             }
             // Puts the child back under mid, so the common check that follows and the next step
             // start from a known parent.
             ASSERT_TRUE(child->transform().SetParent(&mid->transform(), false));
         }},
        {"under a rect parent", [&] { ASSERT_TRUE(child->transform().SetParent(rect, false)); }},
        {"the rect parent's anchors move its place",
         [&] {
             rect->SetAnchorMin({1, 1});
             rect->SetAnchorMax({1, 1});
         }},
    };
    for (const auto& [what, step] : steps) {
        step();
        const Vector3 world{5, 6, 0};
        child->transform().SetPosition(world);
        // The reference is asked of whatever parent the step left, so a step may change the parent
        // and still be checked.
        EXPECT_EQ(child->transform().LocalPosition(), child->transform().parent()->InverseTransformPoint(world))
            << what;
        // Reading back goes through the forward transform, which rounds again, so this direction
        // is compared with the tolerance.
        ExpectNear(child->transform().position(), world, what);
    }
}

TEST_F(TransformTest, WorldPositionIsTheMatrixTranslationToTheBit) {
    // The world position is read far more often than the matrix; it must stay the matrix's
    // translation exactly (the sign of a zero included), at the root and down a turned, scaled chain.
    SceneObject* root = SceneObject::Create("root");
    // The negative zero in y is deliberate input for the sign checks below.
    root->transform().SetLocalPosition({0.1f, -0.0f, 3.3f});
    root->transform().SetLocalEulerAngles({10, 20, 33});
    root->transform().SetLocalScale({1.7f, 0.3f, 2.9f});
    SceneObject* mid = SceneObject::Create("mid", root);
    mid->transform().SetLocalPosition({-7.25f, 0.013f, 1e-4f});
    mid->transform().SetLocalEulerAngles({-45, 0, 91});
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    // Thirds, sevenths and ninths have no exact binary form, so a position worked out by a
    // different order of operations is likely to differ in its last bits and be caught.
    leaf->transform().SetLocalPosition({1.0f / 3, 2.0f / 7, -5.0f / 9});
    RectTransform* rect = MakeRect("rect", leaf, {4, 2});
    rect->SetLocalPosition({0.5f, -0.0f, 0});
    // Covers a root, a parent that is turned and scaled, one that is turned only, and a rect
    // transform seen through the base type.
    const std::vector<const Transform*> chain = {&root->transform(), &mid->transform(), &leaf->transform(), rect};
    for (const Transform* t : chain) {
        const Vector3 want = t->LocalToWorldMatrix().Translation();
        const Vector3 got = t->position();
        // The signs need their own check because -0.0f == 0.0f is true, so EXPECT_EQ would accept
        // a lost sign.
        EXPECT_EQ(std::signbit(got.x), std::signbit(want.x)) << t->GameObject().name();
        EXPECT_EQ(std::signbit(got.y), std::signbit(want.y)) << t->GameObject().name();
        EXPECT_EQ(got.x, want.x) << t->GameObject().name();
        EXPECT_EQ(got.y, want.y) << t->GameObject().name();
        EXPECT_EQ(got.z, want.z) << t->GameObject().name();
    }
    // Adding +0 to -0 gives +0, so a root position that went through one extra addition would lose
    // the sign here.
    EXPECT_TRUE(std::signbit(root->transform().position().y)) << "a root keeps its negative zero";
}

// The axes are the unit vectors turned by the world rotation, with the child's turn applied first
// and the parent's second. In the last row up (0, 1, 0) becomes (0, 0, 1) by the turn about x,
// then (1, 0, 0) by the parent's turn about y. The opposite order would give a different result.
TEST_F(TransformTest, AxesTurnWithTheWorldRotation) {
    struct Case {
        const char* what;
        Vector3 parentEuler, childEuler;
        Vector3 forward, right, up;
    };
    const std::vector<Case> cases = {
        {"unturned", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"quarter turn about y", {0, 90, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {"looking down", {0, 0, 0}, {90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {"both turns add up", {0, 90, 0}, {90, 0, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SceneObject* parent = SceneObject::Create("parent");
        SceneObject* child = SceneObject::Create("child", parent);
        parent->transform().SetLocalEulerAngles(c.parentEuler);
        child->transform().SetLocalEulerAngles(c.childEuler);
        ExpectNear(child->transform().forward(), c.forward, std::string(c.what) + ": forward");
        ExpectNear(child->transform().right(), c.right, std::string(c.what) + ": right");
        ExpectNear(child->transform().up(), c.up, std::string(c.what) + ": up");
    }
}

// Different angle triples can describe one rotation, so the angles that come back need not be
// those put in. The test compares the two rotations instead.
TEST_F(TransformTest, EulerAnglesSurviveTheQuaternionRoundTrip) {
    const std::vector<Vector3> angles = {{0, 0, 0}, {0, 0, 90}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30}, {350, 200, 5}};
    for (const Vector3& e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        const Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    // The round trip alone would still pass if both conversions turned the wrong way. These two
    // lines pin the direction of a positive turn.
    ExpectNear(Quaternion::Euler({0, 0, 90}) * Vector3{1, 0, 0}, {0, 1, 0}, "z turns x to y");
    ExpectNear(Quaternion::Euler({0, 90, 0}) * Vector3{0, 0, 1}, {1, 0, 0}, "y turns z to x");
}

// The order goes from abc to bca when a is moved last, then to cba when c is moved to the front.
TEST_F(TransformTest, SiblingIndexOrdersChildren) {
    SceneObject* p = SceneObject::Create("p");
    std::vector<SceneObject*> kids;
    for (const char* n : {"a", "b", "c"}) {
        kids.push_back(SceneObject::Create(n, p));
    }
    kids[0]->transform().SetAsLastSibling();
    kids[2]->transform().SetSiblingIndex(0);
    std::string order;
    for (size_t i = 0; i < p->ChildCount(); ++i) {
        order += p->GetChild(i)->name();
    }
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 2u);
    // Moves b behind a, giving cab. The index is held to the last place, 2, and the children stay
    // without gaps.
    kids[1]->transform().SetSiblingIndex(99);  // past the end: last
    EXPECT_EQ(kids[1]->transform().GetSiblingIndex(), 2u);
}

// A size notice and the changed flag are separate signals: re-parenting raises the flag in every
// row, while the notice depends on whether the size came out different.
TEST_F(TransformTest, AMoveTellsTheSubtreeOfASizeChangeOnlyWhenTheRectangleChanged) {
    struct Case {
        const char* what;
        Vector2 newParentSize;
        bool stretched;  // the moved rectangle spans its parent
        int told;        // what the moved object and its child are each told
    };
    const std::vector<Case> cases = {
        {"a stretched rectangle between parents of one size", {200, 100}, true, 0},
        {"a stretched rectangle to a wider parent", {300, 100}, true, 1},
        {"a rectangle of its own size to a wider parent", {300, 100}, false, 0},
    };
    for (const auto& c : cases) {
        RectTransform* from = MakeRect("from", nullptr, {200, 100});
        RectTransform* to = MakeRect("to", nullptr, c.newParentSize);
        RectTransform* moved = MakeRect("moved", &from->GameObject(), {0, 0});
        if (c.stretched) {
            // With the anchors at opposite corners and a size delta of 0 the rectangle takes the
            // parent's size, so it goes from 200 to 300 wide in the second row. Without this its
            // size stays 0 by 0 under either parent.
            moved->SetAnchorMin({0, 0});
            moved->SetAnchorMax({1, 1});
        }
        RectTransform* child = MakeRect("child", &moved->GameObject(), {0, 0});
        child->SetAnchorMin({0, 0});
        child->SetAnchorMax({1, 1});
        // The watchers are added after the layout is set up, so the changes made above are not in
        // their counts.
        auto* movedWatch = moved->GameObject().AddComponent<SizeWatcher>();
        auto* childWatch = child->GameObject().AddComponent<SizeWatcher>();
        const Rect before = child->rect();
        // Creating and anchoring the child may have raised the flag. It is cleared so that the
        // check below answers for the move alone.
        child->SetHasChanged(false);
        moved->SetParent(to, false);
        EXPECT_EQ(movedWatch->told, c.told) << c.what;
        EXPECT_EQ(childWatch->told, c.told) << c.what;
        // Ties the notice to the fact: the child's width must differ exactly in the row where a
        // notice is expected.
        EXPECT_EQ(child->rect().width != before.width, c.told == 1) << c.what;
        EXPECT_TRUE(child->HasChanged()) << c.what;  // a move is a change of place all the same
        // Going back reverses the change of size, so a row that told once tells once more and a
        // silent row stays silent.
        moved->SetParent(from, false);
        EXPECT_EQ(childWatch->told, 2 * c.told) << c.what << ", and back";
    }
}

// Setting a value that is already in place must be quiet, and a change of place without a change
// of size must raise the flag and send no notice. The rows run in order on one rectangle, so
// inserting or moving a row changes the expectations of those after it.
TEST_F(TransformTest, ALayoutSetterTellsWhatItChanged) {
    RectTransform* parent = MakeRect("parent", nullptr, {400, 200});
    RectTransform* rt = MakeRect("rt", &parent->GameObject(), {100, 100});
    // Its anchors coincide and its size is 0, so its own rect does not change with the parent's.
    // It is told all the same, because the notice goes down the subtree.
    RectTransform* child = MakeRect("child", &rt->GameObject(), {0, 0});
    auto* watch = rt->GameObject().AddComponent<SizeWatcher>();
    auto* childWatch = child->GameObject().AddComponent<SizeWatcher>();
    // Takes the width from 100 to 50, which gives the one notice the table's totals start from. A
    // wrong count here ends the test, since every later total would be off.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 50);
    ASSERT_EQ(watch->told, 1);
    ASSERT_EQ(childWatch->told, 1);
    struct Case {
        const char* what;
        void (*apply)(RectTransform&);
        int told;      // size changes told so far
        bool changed;  // the place changed
    };
    const std::vector<Case> cases = {
        {"the same inset and size",
         [](RectTransform& r) { r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 50); }, 1, false},
        {"a new inset, the same size",
         [](RectTransform& r) { r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 50); }, 1, true},
        {"a new size", [](RectTransform& r) { r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 60); }, 2,
         true},
        {"the same size along the current anchors",
         [](RectTransform& r) { r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 60); }, 2, false},
        {"another size along the current anchors",
         [](RectTransform& r) { r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 70); }, 3, true},
        {"the same lower offsets", [](RectTransform& r) { r.SetOffsetMin(r.OffsetMin()); }, 3, false},
        {"the same upper offsets", [](RectTransform& r) { r.SetOffsetMax(r.OffsetMax()); }, 3, false},
        {"upper offsets that widen",
         [](RectTransform& r) {
             // Moves the right edge by 5 and leaves the left one, so the width goes from 60 to 65
             // and the centred pivot moves with it.
             r.SetOffsetMax(r.OffsetMax() + Vector2{5, 0});
         },
         4, true},
    };
    for (const auto& c : cases) {
        // The flag is cleared for each row, while the notice counts keep running.
        rt->SetHasChanged(false);
        c.apply(*rt);
        EXPECT_EQ(watch->told, c.told) << c.what;
        EXPECT_EQ(childWatch->told, c.told) << c.what;
        EXPECT_EQ(rt->HasChanged(), c.changed) << c.what;
    }
}

// The flag travels down and not up: a child's change leaves the parent's flag alone, and a
// parent's change marks the child because its world values follow.
TEST_F(TransformTest, ChangedFlagReachesDescendants) {
    SceneObject* p = SceneObject::Create("p");
    SceneObject* c = SceneObject::Create("c", p);
    p->transform().SetHasChanged(false);
    c->transform().SetHasChanged(false);
    c->transform().SetLocalScale({2, 2, 2});
    EXPECT_FALSE(p->transform().HasChanged());
    EXPECT_TRUE(c->transform().HasChanged());
    // The child's own scaling raised the flag. Without clearing it, the last check would pass even
    // if the parent's move did not reach the child.
    c->transform().SetHasChanged(false);
    p->transform().SetLocalPosition({1, 1, 1});
    EXPECT_TRUE(c->transform().HasChanged());
}

TEST_F(TransformTest, CornersAndRelativeBounds) {
    RectTransform* root = MakeRect("root", nullptr, {200, 100});
    RectTransform* a = MakeRect("a", &root->GameObject(), {20, 10});
    a->SetAnchoredPosition({50, 0});
    RectTransform* b = MakeRect("b", &a->GameObject(), {10, 10});
    b->SetAnchoredPosition({0, 30});
    root->transform().SetLocalPosition({1000, 0, 0});  // world offset does not matter to bounds
    // The centre of a is at 1000 + 50 = 1050 in the world, so its 20 by 10 rect covers x from 1040
    // to 1060 and y from -5 to 5. The corners start at the bottom left, and the opposite one has
    // index 2.
    const auto wc = a->GetWorldCorners();
    ExpectNear(wc[0], {1040, -5, 0}, "bottom-left");
    ExpectNear(wc[2], {1060, 5, 0}, "top-right");
    // In the root's space a covers (40, -5) to (60, 5) and its child b covers (45, 25) to (55,
    // 35). The box around both is 20 wide and runs from -5 to 35, so it is 40 high.
    ExpectRect(RectTransform::CalculateRelativeBounds(*root, *a), {40, -5, 20, 40}, "a with its child");
}

TEST_F(TransformTest, IdsAreNeverReusedAndTransformsStayWithTheirObject) {
    std::set<int32_t> seen;
    for (int i = 0; i < 20; ++i) {
        SceneObject* o = SceneObject::Create("o");
        // insert() reports false in second when the id is already there. Objects and transforms go
        // into the same set, so an id shared between the two kinds fails as well.
        EXPECT_TRUE(seen.insert(o->GetInstanceID()).second);
        EXPECT_TRUE(seen.insert(o->transform().GetInstanceID()).second);
        // Destroying the object inside the loop gives a freed id the chance to come back in the
        // next round, where the set would catch it.
        DestroyImmediate(o);
    }
    h_.Frame();
    SceneObject* o = SceneObject::Create("o");
    EXPECT_EQ(seen.count(o->GetInstanceID()), 0u);
    o->SetLayer(40);
    // A layer past the top is held to 31, the highest bit of a 32-bit mask.
    EXPECT_EQ(o->layer(), 31);
    EXPECT_TRUE(o->CompareTag("Untagged"));

    // Created before the call below, so that the error it logs is counted.
    test::LogCapture log;
    // An object cannot lose its transform on its own: the request is refused, the transform stays
    // alive and one error is logged.
    DestroyImmediate(&o->transform());
    EXPECT_TRUE(o->transform().IsAlive());
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    // A rect transform replaces the plain one and keeps its local values.
    o->transform().SetLocalScale({3, 3, 3});
    // After this call o->transform() is the new rect transform, so a reference taken earlier must
    // not be used again. The test asks the object for it each time.
    auto* rt = o->AddComponent<RectTransform>();
    EXPECT_EQ(&o->transform(), rt);
    EXPECT_EQ(o->GetComponent<RectTransform>(), rt);
    ExpectNear(rt->localScale(), {3, 3, 3}, "scale carried over");
    // Asking for a second one returns the one already there, so the call can be repeated without
    // replacing the layout.
    EXPECT_EQ(o->AddComponent<RectTransform>(), rt);
}

}  // namespace
}  // namespace eng
