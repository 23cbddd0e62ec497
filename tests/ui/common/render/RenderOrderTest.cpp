// Render order components: batch orders by material, the screen-position sortor, fixed and
// derived render depths, subtree orders and canvases that follow a parent canvas.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/UiAssets.h"
#include "foundation/schedule/Scheduler.h"
#include "support/EngineHarness.h"
#include "ui/common/render/CanvasSortingOrderCtrl.h"
#include "ui/common/render/Extension.h"
#include "ui/common/render/RenderBatchOrder.h"
#include "ui/common/render/RenderDepth.h"
#include "ui/common/render/RenderDepthOffset.h"
#include "ui/common/render/RenderLayerSortor.h"
#include "ui/common/render/UISortOrder.h"

namespace wendle {
namespace {

// GoogleTest builds a new fixture, and with it a new harness, for each test. The tests count on
// the static tables of RenderBatchOrder and RenderLayerSortor being empty at that point: one
// checks that no update is running before its first sortor, another that the shared list has its
// starting size.
class RenderOrderTest : public ::testing::Test {
protected:
    // Without a parent the object becomes a root. The raw pointer is borrowed: destroying the
    // object ends its use, and the object itself is reached back through GameObject().
    eng::MeshRenderer* MakeRenderer(const std::string& name, eng::SceneObject* parent = nullptr) {
        return eng::SceneObject::Create(name, parent)->AddComponent<eng::MeshRenderer>();
    }
    eng::MaterialPtr NewMaterial() { return eng::Material::Create(eng::Shader::Find("Sprites/Default")); }

    /// A renderer on `layer` at `order` drawing `mat`, with a batch order of `base` set up as
    /// while authoring, woken afterwards.
    eng::MeshRenderer* Batched(const std::string& layer, int order, const eng::MaterialPtr& mat, int base) {
        eng::SceneObject* o = eng::SceneObject::Create("batched");
        // Inactive while it is put together, so that waking happens once the layer, material and
        // base are all in place. On an active object AddComponent would wake the batch order
        // before BaseOrder is assigned.
        o->SetActive(false);
        auto* r = o->AddComponent<eng::MeshRenderer>();
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        r->SetSharedMaterial(mat);
        auto* b = o->AddComponent<RenderBatchOrder>();
        b->BaseOrder = base;
        // Must follow the renderer's layer and order, since the set-up reads both to choose the
        // batch layer. The batch order itself is only worked out on waking.
        b->Reset();
        o->SetActive(true);
        return r;
    }

    /// A sortor at `pos` ordering the renderer of its own object.
    RenderLayerSortor* Sortor(const std::string& name, eng::Vector3 pos) {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        o->transform().SetPosition(pos);
        // -100 lies outside the orders a pass hands out, which start at 0, so a test can tell a
        // written order from an untouched one. The renderer is added before Reset so that the
        // sortor can find it.
        o->AddComponent<eng::MeshRenderer>()->SetSortingOrder(-100);
        auto* s = o->AddComponent<RenderLayerSortor>();
        s->Reset();
        return s;
    }
    // Needs a renderer on the sortor's own object, as the Sortor helper provides; the result of
    // GetComponent is used without a null check.
    static int Order(const RenderLayerSortor* s) {
        return s->GameObject().GetComponent<eng::Renderer>()->SortingOrder();
    }
    // Builds a new Action from the static method for each query, so the scheduler has to match
    // tasks by the function they wrap and not by the identity of the Action.
    static bool PassScheduled() { return Scheduler::Instance()->HasTask(Action(&RenderLayerSortor::UpdateAllItems)); }

    eng::test::EngineHarness h_;
};

// The cases run in sequence against one shared table, so their order matters. A group starts at
// base * 1000 + 1 and each new material takes the next number: base 2 gives 2001, then 2002, and
// base -1 gives -999, then -998.
TEST_F(RenderOrderTest, MaterialsOfALayerGetConsecutiveOrders) {
    const eng::MaterialPtr a = NewMaterial();
    const eng::MaterialPtr b = NewMaterial();
    struct Case {
        const char* layer;
        int order;
        eng::MaterialPtr mat;
        int base;
        int expected;
    };
    // Repeating material a in the third row must give 2001 again, not 2003. In the last two rows b
    // arrives before a, which shows that numbers go by first arrival within a group and are not
    // tied to the material across groups.
    const std::vector<Case> cases = {
        {"BatchFront", 0, a, 2, 2001},  {"BatchFront", 0, b, 2, 2002},
        {"BatchFront", 0, a, 2, 2001},  {"BatchBack", -5, a, 2, 2001},  // its own key
        {"BatchFront", 0, b, -1, -999}, {"BatchFront", 0, a, -1, -998},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Batched(c.layer, c.order, c.mat, c.base)->SortingOrder(), c.expected)
            << c.layer << " base " << c.base;
    }
    const auto& dict = RenderBatchOrder::DynOrderDict();
    ASSERT_EQ(dict.count("BatchFront2"), 1u) << "the key is the layer name followed by the base order";
    // The stored BaseOrder is the first order of the group, 2 * 1000 + 1, not the 2 set on the
    // component, and it stays put when a second material joins.
    EXPECT_EQ(dict.at("BatchFront2").BaseOrder, 2001);
    EXPECT_EQ(dict.at("BatchFront2").MatOrders.at(b->GetInstanceID()), 2002);
    EXPECT_EQ(dict.count("BatchFront-1"), 1u);
}

// Covers Reset alone: the objects are never activated, so any change of layer comes from the
// set-up and not from waking.
TEST_F(RenderOrderTest, TheSetUpMovesLayersOutsideTheBatchBands) {
    struct Case {
        const char* layer;
        int order;
        const char* expected;
    };
    // On the default layer the sign of the order decides, with 0 counting as front. The three
    // names that begin with Batch are kept whatever the order. For other layers the position
    // relative to the default layer wins over the number: Foreground at -5 still goes to the front
    // and Ground at 5 to the back.
    const std::vector<Case> cases = {
        {"Default", -5, "BatchBack"},
        {"Default", 0, "BatchFront"},
        {"Default", 7, "BatchFront"},
        {"Batch", -5, "Batch"},
        {"BatchFront", -5, "BatchFront"},
        {"BatchBack", 3, "BatchBack"},
        {"Foreground", -5, "BatchFront"},  // in front of the default layer
        {"Ground", 5, "BatchBack"},        // behind it
        {"", 0, ""},                       // no layer: left alone
    };
    for (const Case& c : cases) {
        eng::SceneObject* o = eng::SceneObject::Create("o");
        o->SetActive(false);
        auto* r = o->AddComponent<eng::MeshRenderer>();
        r->SetSortingLayerName(c.layer);
        r->SetSortingOrder(c.order);
        auto* b = o->AddComponent<RenderBatchOrder>();
        b->Reset();
        EXPECT_EQ(b->Rdr.get(), r);
        EXPECT_EQ(r->sortingLayerName(), c.expected) << c.layer << " at " << c.order;
    }
}

TEST_F(RenderOrderTest, BatchOrdersNeedAMaterialAndHoldTo32Bits) {
    eng::MeshRenderer* bare = Batched("BatchFront", 5, nullptr, 1);
    EXPECT_EQ(bare->SortingOrder(), 5) << "without a material nothing happens";
    const eng::MaterialPtr dead = NewMaterial();
    // The handle still points at something here, unlike the null case above, so a plain null check
    // would not be enough: a destroyed material has to count as none.
    eng::DestroyImmediate(dead);
    EXPECT_EQ(Batched("BatchFront", 6, dead, 1)->SortingOrder(), 6);
    // 2147483647 * 1000 + 1 does not fit in an int, so the result is held at the limit instead of
    // wrapping. The second material is held there too, so at the limit two materials can share one
    // order.
    EXPECT_EQ(RenderBatchOrder::GetOrder(1, "L", 2147483647), 2147483647);
    EXPECT_EQ(RenderBatchOrder::GetOrder(2, "L", 2147483647), 2147483647);
    // Written as a subtraction because 2147483648 is no int literal. The base is part of the key,
    // so this group is separate from the one above although the layer name is the same.
    EXPECT_EQ(RenderBatchOrder::GetOrder(1, "L", -2147483647 - 1), -2147483647 - 1);
    eng::SceneObject* o = eng::SceneObject::Create("o");
    o->AddComponent<RenderBatchOrder>();
    EXPECT_TRUE(o->GetComponent<eng::MeshRenderer>()) << "a renderer comes with it";
}

// A pass sorts by SortParam, smallest first, and the place in the list becomes the order. Heights
// 5 and 1 give -5 and -1, so the lower object gets 1 and draws later, in front. At equal height, x
// of 1 and 2 gives -0.001 and -0.002, so the left one gets 1.
TEST_F(RenderOrderTest, SortorsLowerOnTheScreenDrawInFront) {
    struct Case {
        const char* what;
        eng::Vector3 first, second;
        int firstOrder, secondOrder;
    };
    const std::vector<Case> cases = {
        {"the lower one in front", {0, 5, 0}, {0, 1, 0}, 0, 1},
        {"the upper one first in the list", {0, 1, 0}, {0, 5, 0}, 1, 0},
        {"at equal height the left one in front", {1, 0, 0}, {2, 0, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        RenderLayerSortor* a = Sortor("a", c.first);
        RenderLayerSortor* b = Sortor("b", c.second);
        h_.Frame();
        EXPECT_EQ(Order(a), c.firstOrder) << c.what;
        EXPECT_EQ(Order(b), c.secondOrder) << c.what;
        // Compared exactly, without a tolerance, so regrouping the formula on either side could
        // change the last bit and fail the check.
        EXPECT_EQ(a->SortParam, c.first.x * -0.001f - c.first.y);
        eng::DestroyImmediate(&a->GameObject());
        eng::DestroyImmediate(&b->GameObject());
        // Destroyed sortors stay listed until the next pass; this frame drops them so that the
        // next case starts with only its own two.
        h_.Frame();
    }
}

// With heights rising in list order, the list begins fully reversed. Writing four items as 3 2 1
// 0, a forward sweep of neighbour exchanges gives 2 1 0 3 and the backward one 0 2 1 3, which
// still needs a second pass. Three items, 2 1 0, become 1 0 2 and then 0 1 2 in a single pass.
TEST_F(RenderOrderTest, EachPassExchangesOnceForwardAndOnceBackward) {
    struct Case {
        int count;
        int passesToSort;
    };
    for (const Case& c : {Case{4, 2}, Case{3, 1}}) {
        std::vector<RenderLayerSortor*> sortors;
        for (int i = 0; i < c.count; ++i) {
            sortors.push_back(Sortor("s" + std::to_string(i), {0, static_cast<float>(i), 0}));  // reverse order
        }
        auto sorted = [&] {
            for (int i = 0; i < c.count; ++i) {
                // The highest object has the largest i and must hold order 0, so the expected
                // orders run backwards. The -100 set by the helper can never pass for a sorted
                // result.
                if (Order(sortors[static_cast<size_t>(i)]) != c.count - 1 - i) {
                    return false;
                }
            }
            return true;
        };
        for (int pass = 1; pass <= c.passesToSort; ++pass) {
            h_.Frame();
            // Checks both directions: the list must not be in order before the last pass, so a
            // change that sorts faster fails as well as one that sorts slower.
            EXPECT_EQ(sorted(), pass == c.passesToSort) << c.count << " sortors after pass " << pass;
        }
        for (auto* s : sortors) {
            eng::DestroyImmediate(&s->GameObject());
        }
        h_.Frame();
    }
}

// Follows one sortor through its states. Disabling only marks it Removed; the next pass takes it
// off the list and sets Invalid. The scheduled task is checked one frame later, after a pass has
// met the empty list.
TEST_F(RenderOrderTest, ALoneSortorWritesNothingAndTheLastDisableEndsTheTask) {
    EXPECT_FALSE(RenderLayerSortor::_isUpdating());
    RenderLayerSortor* s = Sortor("s", {3, 3, 0});
    EXPECT_TRUE(RenderLayerSortor::_isUpdating());
    EXPECT_TRUE(PassScheduled());
    h_.Frame();
    EXPECT_EQ(Order(s), -100) << "a lone sortor writes nothing";
    EXPECT_EQ(RenderLayerSortor::ItemCnt(), 1);
    s->SetEnabled(false);
    EXPECT_EQ(s->State, RenderLayerSortItemState::Removed);
    EXPECT_EQ(RenderLayerSortor::ItemCnt(), 1) << "listed until the next pass";
    h_.Frame();
    EXPECT_EQ(s->State, RenderLayerSortItemState::Invalid);
    EXPECT_EQ(RenderLayerSortor::ItemCnt(), 0);
    EXPECT_FALSE(RenderLayerSortor::_isUpdating());
    h_.Frame();
    EXPECT_FALSE(PassScheduled()) << "the pass that found the list empty removed the task";
    s->SetEnabled(true);
    EXPECT_TRUE(PassScheduled()) << "scheduled again by the next enabling";
}

// Enabling again before a pass has run must reuse the entry still in the list. Adding a second one
// would make the count 3 and order the same renderer twice.
TEST_F(RenderOrderTest, DisabledAndEnabledInOneFrameItKeepsItsPlace) {
    RenderLayerSortor* a = Sortor("a", {0, 5, 0});
    RenderLayerSortor* b = Sortor("b", {0, 1, 0});
    h_.Frame();
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(a->State, RenderLayerSortItemState::Added);
    EXPECT_EQ(RenderLayerSortor::ItemCnt(), 2) << "listed once";
    EXPECT_EQ(RenderLayerSortor::ItemArray()[0].get(), a);
    h_.Frame();
    EXPECT_EQ(Order(a), 0);
    EXPECT_EQ(Order(b), 1);
}

TEST_F(RenderOrderTest, TheSharedListDoublesFrom64) {
    // The array's size is its capacity, while ItemCnt says how many slots are in use; the two
    // differ here from the start.
    EXPECT_EQ(RenderLayerSortor::ItemArray().size(), 64u);
    std::vector<RenderLayerSortor*> sortors;
    for (int i = 0; i < 65; ++i) {
        sortors.push_back(Sortor("s", {0, static_cast<float>(i), 0}));
        // No frame runs in this loop, so growth happens on enabling: the 65th sortor, i = 64,
        // finds the array full and doubles it to 128.
        EXPECT_EQ(RenderLayerSortor::ItemArray().size(), i < 64 ? 64u : 128u) << i + 1 << " sortors";
    }
    EXPECT_EQ(RenderLayerSortor::ItemCnt(), 65);
    // The list starts reversed and each pass settles one item at either end, so 65 sortors need 32
    // passes; 40 leaves some room.
    for (int pass = 0; pass < 40; ++pass) {
        h_.Frame();
    }
    EXPECT_EQ(Order(sortors.front()), 64) << "the lowest draws last";
    EXPECT_EQ(Order(sortors.back()), 0);
}

// Covers both ways of destroying a listed object: at once between frames, and deferred to the end
// of a frame. In either case the pass must drop the entry without reading the object's position.
TEST_F(RenderOrderTest, ASortorDestroyedMidFrameIsDroppedUnread) {
    RenderLayerSortor* a = Sortor("a", {0, 5, 0});
    RenderLayerSortor* b = Sortor("b", {0, 1, 0});
    RenderLayerSortor* c = Sortor("c", {0, 3, 0});
    h_.Frame();
    eng::DestroyImmediate(&b->GameObject());
    h_.Frame();  // the destroyed object is freed at the end of this frame; its entry was dropped first
    EXPECT_EQ(RenderLayerSortor::ItemCnt(), 2);
    eng::Destroy(&a->GameObject());
    // Two frames are needed: the object dies at the end of the first, so only the pass in the
    // second finds it gone.
    h_.Frame();
    h_.Frame();
    EXPECT_EQ(RenderLayerSortor::ItemCnt(), 1);
    EXPECT_EQ(RenderLayerSortor::ItemArray()[0].get(), c);
}

// Separates the moments a mode can act: on activation, which covers creation and enabling, and on
// the first frame, which covers start. Manual writes at neither, so the child keeps order 0 and
// the Default layer.
TEST_F(RenderOrderTest, RenderDepthAppliesAsItsModeSays) {
    struct Case {
        const char* what;
        uint32_t mode;
        int afterCreation, afterFrame;
    };
    const std::vector<Case> cases = {
        {"manual", RenderDepth::Manual, 0, 0},
        {"at creation", RenderDepth::AtCreation, 7, 7},
        {"at start", RenderDepth::AtStart, 0, 7},
        {"when enabled", RenderDepth::WhenEnabled, 7, 7},
    };
    for (const Case& c : cases) {
        eng::SceneObject* o = eng::SceneObject::Create("o");
        // The mode and order have to be set before the object first wakes, otherwise the creation
        // and enabling hooks would run with default values.
        o->SetActive(false);
        eng::MeshRenderer* child = MakeRenderer("child", o);
        auto* d = o->AddComponent<RenderDepth>();
        d->Mode = c.mode;
        d->SortingLayer = "Foreground";
        d->SortingOrder = 7;
        o->SetActive(true);
        EXPECT_EQ(child->SortingOrder(), c.afterCreation) << c.what;
        h_.Frame();
        EXPECT_EQ(child->SortingOrder(), c.afterFrame) << c.what;
        // The expected order doubles as a flag here: 0 means nothing was applied, so a new case
        // with a real order of 0 would expect the wrong layer.
        EXPECT_EQ(child->sortingLayerName(), c.afterFrame ? "Foreground" : "Default") << c.what;
        eng::DestroyImmediate(o);
    }
}

// A filled Renderers list limits the refresh to its entries, an empty one means the whole subtree,
// and IsUI turns to a canvas on the object itself, created when absent.
TEST_F(RenderOrderTest, RenderDepthDrivesItsListTheSubtreeOrTheCanvas) {
    eng::SceneObject* o = eng::SceneObject::Create("o");
    eng::MeshRenderer* listed = MakeRenderer("listed", o);
    eng::MeshRenderer* other = MakeRenderer("other", o);
    eng::MeshRenderer* inactive = MakeRenderer("inactive", o);
    inactive->GameObject().SetActive(false);
    auto* d = o->AddComponent<RenderDepth>();
    d->Mode = RenderDepth::Manual;
    d->SortingOrder = 4;
    d->Renderers = {listed};
    d->Refresh();
    EXPECT_EQ(listed->SortingOrder(), 4);
    EXPECT_EQ(other->SortingOrder(), 0);
    d->Renderers.clear();
    d->SortingOrder = 5;
    d->Refresh();
    EXPECT_EQ(other->SortingOrder(), 5);
    EXPECT_EQ(inactive->SortingOrder(), 5) << "inactive renderers too";
    d->IsUI = true;
    d->SortingLayer = "Foreground";
    d->Refresh();
    auto* canvas = o->GetComponent<eng::Canvas>();
    ASSERT_TRUE(canvas) << "a canvas is added";
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->sortingLayerName(), "Foreground");
    EXPECT_EQ(canvas->SortingOrder(), 5);
}

// The offset copies the source's layer and adds SortingOrderOffset to its order: 40 + 3 = 43. The
// probe in the late update tells the two timings apart, seeing the old value after a delayed
// request and the new one in EachLateFrame mode.
TEST_F(RenderOrderTest, ADelayedOffsetRefreshWritesAtTheEndOfTheFrame) {
    eng::MeshRenderer* source = MakeRenderer("source");
    source->SetSortingLayerName("Ground");
    source->SetSortingOrder(40);
    eng::SceneObject* o = eng::SceneObject::Create("o");
    o->SetActive(false);
    eng::MeshRenderer* own = MakeRenderer("own", o);
    auto* off = o->AddComponent<RenderDepthOffset>();
    off->AttachRenderer = source;
    off->SortingOrderOffset = 3;
    off->Mode = RenderDepthOffset::AtCreation | RenderDepthOffset::WhenEnabled;
    o->SetActive(true);  // creation and enabling: the second request replaces the first
    EXPECT_EQ(own->SortingOrder(), 0) << "waits for the end of the frame";
    int seenInLateUpdate = -1;
    auto sub = h_.GetEngine().Loop().Add(eng::Phase::LateUpdate, [&] { seenInLateUpdate = own->SortingOrder(); });
    h_.Frame();
    EXPECT_EQ(seenInLateUpdate, 0);
    EXPECT_EQ(own->SortingOrder(), 43);
    EXPECT_EQ(own->sortingLayerName(), "Ground");

    off->Mode = RenderDepthOffset::EachLateFrame;
    source->SetSortingOrder(10);
    h_.Frame();
    // The probe sees 10 + 3 = 13 only if the component's late update runs before this callback in
    // the same phase.
    EXPECT_EQ(seenInLateUpdate, 13) << "at once, in the late update";
    EXPECT_EQ(own->SortingOrder(), 13);

    auto* canvas = eng::SceneObject::Create("canvas")->AddComponent<eng::Canvas>();
    canvas->SetSortingLayerName("Foreground");
    canvas->SetSortingOrder(2147483647);
    // AttachRenderer is still set, with order 10 on Ground, so the checks below also settle which
    // source wins when both are present.
    off->AttachCanvas = canvas;
    off->IsUI = true;
    // No frame follows before the checks, so a direct call has to write at once. The sum
    // 2147483647 + 3 would overflow an int and is held at the maximum.
    off->Refresh();
    ASSERT_TRUE(o->GetComponent<eng::Canvas>());
    EXPECT_EQ(o->GetComponent<eng::Canvas>()->SortingOrder(), 2147483647) << "held to 32 bits";
    EXPECT_EQ(o->GetComponent<eng::Canvas>()->sortingLayerName(), "Foreground") << "the canvas comes first";
}

TEST_F(RenderOrderTest, AnOffsetWithoutASourceDoesNothing) {
    eng::SceneObject* o = eng::SceneObject::Create("o");
    eng::MeshRenderer* own = MakeRenderer("own", o);
    own->SetSortingOrder(9);
    auto* off = o->AddComponent<RenderDepthOffset>();
    off->DelayRefresh = false;
    off->Refresh();
    h_.Frame();
    EXPECT_EQ(own->SortingOrder(), 9);
}

// The layer can be set after AddComponent on an active object because nothing is applied before
// the first frame. The 10 is the component's default order, and nowOrder records the order last
// applied.
TEST_F(RenderOrderTest, UISortOrderAppliesOnStartAndOnSetOrder) {
    eng::SceneObject* o = eng::SceneObject::Create("o");
    eng::MeshRenderer* child = MakeRenderer("child", o);
    eng::MeshRenderer* inactive = MakeRenderer("inactive", o);
    inactive->GameObject().SetActive(false);
    auto* s = o->AddComponent<UISortOrder>();
    s->sortingLayerName = "Foreground";
    EXPECT_EQ(child->SortingOrder(), 0);
    h_.Frame();
    EXPECT_EQ(child->SortingOrder(), 10);
    EXPECT_EQ(child->sortingLayerName(), "Foreground");
    EXPECT_EQ(s->nowOrder, 10);
    s->SetOrder(12);
    EXPECT_EQ(child->SortingOrder(), 12);
    EXPECT_EQ(s->nowOrder, 12);
    // Differs from RenderDepth, whose refresh also reaches inactive renderers; an object activated
    // later keeps its old order until the order is applied again.
    EXPECT_EQ(inactive->SortingOrder(), 0) << "only renderers on active objects";
}

// The order is worked out anew as frames run, so a change on the parent carries over: 20 + 3 = 23,
// then 30 + 3 = 33. The search for the parent passes over mid, which has no canvas.
TEST_F(RenderOrderTest, ACanvasFollowsItsParentCanvasWithAnOffset) {
    eng::SceneObject* top = eng::SceneObject::Create("top");
    auto* parent = top->AddComponent<eng::Canvas>();
    parent->SetSortingOrder(20);
    eng::SceneObject* mid = eng::SceneObject::Create("mid", top);
    eng::SceneObject* o = eng::SceneObject::Create("o", mid);
    o->SetActive(false);
    auto* ctrl = o->AddComponent<CanvasSortingOrderCtrl>();
    ctrl->OrderOffset = 3;
    o->SetActive(true);
    auto* own = o->GetComponent<eng::Canvas>();
    ASSERT_TRUE(own) << "a canvas comes with it";
    EXPECT_EQ(ctrl->Canvas.get(), own);
    EXPECT_EQ(ctrl->ParentCanvas.get(), parent) << "the nearest canvas above, not its own";
    h_.Frame();
    EXPECT_EQ(own->SortingOrder(), 23);
    parent->SetSortingOrder(30);
    h_.Frame();
    EXPECT_EQ(own->SortingOrder(), 33);
    // Only the canvas component goes; the objects stay alive, so the controller keeps running with
    // a parent that no longer exists and must leave the last order in place.
    eng::DestroyImmediate(top->GetComponent<eng::Canvas>());
    h_.Frame();
    EXPECT_EQ(own->SortingOrder(), 33) << "without a parent canvas nothing changes";
}

TEST_F(RenderOrderTest, SetRenderDepthReachesInactiveRenderers) {
    eng::SceneObject* root = eng::SceneObject::Create("root");
    eng::MeshRenderer* a = MakeRenderer("a", root);
    // Sits below an object that is then switched off, so reaching it takes a walk that goes on
    // through inactive parents.
    eng::MeshRenderer* deep = MakeRenderer("deep", &a->GameObject());
    a->GameObject().SetActive(false);
    Extension::SetRenderDepth(root, "Ground", -2);
    EXPECT_EQ(a->sortingLayerName(), "Ground");
    EXPECT_EQ(deep->SortingOrder(), -2);
    // Both helpers must accept a null root and return without effect; here it is enough that the
    // calls do not crash.
    Extension::SetRenderDepth(nullptr, "Ground", 1);  // nothing
    Extension::SetUiRenderDepth(nullptr, "Ground", 1);
    auto* canvas = root->AddComponent<eng::Canvas>();
    Extension::SetUiRenderDepth(root, "BatchFront", 8);
    EXPECT_EQ(root->GetComponent<eng::Canvas>(), canvas) << "the canvas there is used";
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 8);
}

// Guards the field names and types that layouts rely on. A component is referred to by its
// object's name, either as a plain string or, inside the list, as a $ref entry, and a field of the
// base type Renderer takes the MeshRenderer found there.
TEST_F(RenderOrderTest, OrderComponentsTakeTheirFieldsFromLayouts) {
    const std::string json = R"({"name": "root", "children": [
        {"name": "batched", "components": [{"type": "MeshRenderer", "fields": {"sortingLayerName": "BatchFront"}},
            {"type": "RenderBatchOrder", "fields": {"Rdr": "batched", "BaseOrder": 3}}]},
        {"name": "offset", "components": [{"type": "RenderDepthOffset",
            "fields": {"AttachRenderer": "batched", "SortingOrderOffset": 2, "DelayRefresh": false, "Mode": 1}}]},
        {"name": "sorted", "components": [{"type": "MeshRenderer"},
            {"type": "RenderLayerSortor", "fields": {"Renderers": [{"$ref": "sorted"}]}}]},
        {"name": "depth", "components": [{"type": "RenderDepth",
            "fields": {"Mode": 0, "IsUI": true, "SortingLayer": "Ground", "SortingOrder": 6}}]},
        {"name": "ui", "components": [{"type": "UISortOrder", "fields": {"sortingLayerName": "Ground", "order": 4}},
            {"type": "CanvasSortingOrderCtrl", "fields": {"OrderOffset": 5}}]}]})";
    auto tree = eng::ParseLayout(json);
    // Stops the test here on a parse error, because tree.value() below is only meaningful after a
    // successful parse.
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    // Building can return a tree and still report problems, so the list is checked apart from the
    // root and printed when it is not empty.
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* batch = root->FindChild("batched")->GetComponent<RenderBatchOrder>();
    EXPECT_EQ(batch->BaseOrder, 3);
    EXPECT_EQ(batch->Rdr.get(), root->FindChild("batched")->GetComponent<eng::Renderer>());
    auto* sortor = root->FindChild("sorted")->GetComponent<RenderLayerSortor>();
    ASSERT_EQ(sortor->Renderers.size(), 1u);
    EXPECT_EQ(sortor->Renderers[0].get(), root->FindChild("sorted")->GetComponent<eng::Renderer>());
    auto* depth = root->FindChild("depth")->GetComponent<RenderDepth>();
    EXPECT_EQ(depth->Mode, RenderDepth::Manual);
    EXPECT_TRUE(depth->IsUI);
    EXPECT_EQ(depth->SortingOrder, 6);
    auto* off = root->FindChild("offset")->GetComponent<RenderDepthOffset>();
    EXPECT_EQ(off->SortingOrderOffset, 2);
    EXPECT_FALSE(off->DelayRefresh);
    auto* ui = root->FindChild("ui")->GetComponent<UISortOrder>();
    EXPECT_EQ(ui->order, 4);
    EXPECT_EQ(root->FindChild("ui")->GetComponent<CanvasSortingOrderCtrl>()->OrderOffset, 5);
}

}  // namespace
}  // namespace wendle
