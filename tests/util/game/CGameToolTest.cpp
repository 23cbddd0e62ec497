// The game tools on scene trees made by the test: layers, renderers, searches and walks, ground
// and mesh placement, ground-plane angles, numbers, colours and screen fits.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "SceneTreeFixture.h"
#include "util/game/CGameTool.h"

namespace wendle {
namespace {

using T = CGameTool;
// Pi rounded to float; the yaw tables below build their expected angles from it.
constexpr float kPi = 3.14159274f;

// Scene tests for the static functions of CGameTool. A test builds its objects with Node(path),
// which makes what the path lacks and gives the same object back on a later call, so a path can
// stand as the expected result of a search. Removal and normal destruction take effect in
// h.Frame(), so lines after a Frame see a different tree than lines before it.
class CGameToolTest : public test::SceneTreeTest {
protected:
    // A ground box on layer 8 whose top is at `top`, spanning x and z in -50..50.
    void MakeGround(float top) {
        // The box is 2 high and centred 1 below the wanted height, so its upper face lies at the
        // height asked for: top 10 puts the centre at 9 and the box from 8 to 10.
        eng::SceneObject* g = Node("Ground");
        // RaycastDown without a mask hits this layer; the placement test passes 1 << 9 to show
        // that another mask misses it.
        g->SetLayer(8);
        g->transform().SetPosition({0, top - 1, 0});
        g->AddComponent<eng::BoxCollider>()->size = {100, 2, 100};
    }
};

// An empty component of the test's own, so a lookup by this class can only find what the test
// added.
class Marker final : public eng::Component {};

TEST_F(CGameToolTest, ChangeLayerSkipsTheIgnoredLayerButVisitsBelowIt) {
    struct Case {
        const char* what;
        bool children;
        int ignore;
        int root, mid, leaf;  // layers after; before: root 0, mid 5, leaf 0
    };
    // An ignore value of 0 means that no layer is ignored: the root starts on layer 0 and still
    // goes to 3. A kept layer shields only its own object, so with 5 ignored the middle object
    // stays while the leaf below it changes.
    const std::vector<Case> cases = {
        {"no ignored layer", true, 0, 3, 3, 3},
        {"layer 5 kept, its child still changed", true, 5, 3, 5, 3},
        {"root only", false, 0, 3, 5, 0},
        {"ignoring a layer nobody has", true, 7, 3, 3, 3},
    };
    for (const Case& c : cases) {
        eng::SceneObject* root = Node("R");
        eng::SceneObject* mid = Node("R/M");
        eng::SceneObject* leaf = Node("R/M/L");
        mid->SetLayer(5);
        // Inactive on purpose: the walk has to change this object and go on to its child all the
        // same.
        mid->SetActive(false);
        T::ChangeLayer(root, 3, c.children, c.ignore);
        EXPECT_EQ(root->layer(), c.root) << c.what;
        EXPECT_EQ(mid->layer(), c.mid) << c.what;
        EXPECT_EQ(leaf->layer(), c.leaf) << c.what;
        // Destroyed at once, so the next case's Node calls build new objects with their starting
        // layers instead of finding the changed ones.
        eng::DestroyImmediate(root);
    }
    // The cast gives the null a type, which picks the scene object form of the call. The check is
    // that the call returns.
    T::ChangeLayer(static_cast<eng::SceneObject*>(nullptr), 3, true);
}

TEST_F(CGameToolTest, FindChildTestsAChildThenItsSubtreeThenTheNextSibling) {
    // Gives Root two children: A, holding A1 (with A1a) and A2, and B, holding B1. That makes six
    // objects below the root.
    for (const char* p : {"Root/A/A1/A1a", "Root/A/A2", "Root/B/B1"}) {
        Node(p);
    }
    // An inactive branch is still searched; the order expected below includes A and all it holds.
    Node("Root/A")->SetActive(false);
    std::vector<std::string> tested;
    auto named = [&](const char* name) {
        // The predicate records every object it is asked about, so the test sees the order of the
        // walk and the place where it stops, not just the result.
        return [&tested, name](eng::SceneObject& o) {
            tested.push_back(o.name());
            return o.name() == name;
        };
    };
    // The whole subtree of A comes before its sibling B, and the walk ends at the match: B1 is
    // never asked about.
    EXPECT_EQ(T::FindChild(Node("Root"), named("B")), Node("Root/B"));
    EXPECT_EQ(tested, (std::vector<std::string>{"A", "A1", "A1a", "A2", "B"}));
    tested.clear();
    EXPECT_EQ(T::FindChild(Node("Root"), named("Root")), nullptr) << "the root is not tested";
    // With no match all six objects below the root are asked, and the root itself is not among
    // them.
    EXPECT_EQ(tested.size(), 6u);
    tested.clear();
    // With the third argument true the root is tested first, and its match ends the search before
    // any child is asked.
    EXPECT_EQ(T::FindChild(Node("Root"), named("Root"), true), Node("Root"));
    EXPECT_EQ(tested, (std::vector<std::string>{"Root"}));
    EXPECT_EQ(T::FindChild(Node("Root"), "A1a"), Node("Root/A/A1/A1a"));
    EXPECT_EQ(T::FindChild(Node("Root"), "a1a"), nullptr) << "names match case";
    EXPECT_EQ(T::FindChild(nullptr, "A"), nullptr);

    std::vector<eng::SceneObject*> found;
    // Unlike FindChild this goes on after a match. Names of two characters are A1, A2 and B1; A1a
    // has three, and its parent's match does not bring it in.
    T::FindChildren(
        Node("Root"), [](eng::SceneObject& o) { return o.name().size() == 2; }, found);
    EXPECT_EQ(found, (std::vector<eng::SceneObject*>{Node("Root/A/A1"), Node("Root/A/A2"), Node("Root/B/B1")}));

    std::vector<std::string> visited;
    // The last argument says whether the root is visited too; when it is, it comes first.
    T::ForEachChildren(
        Node("Root"), [&](eng::SceneObject& o) { visited.push_back(o.name()); }, true);
    EXPECT_EQ(visited, (std::vector<std::string>{"Root", "A", "A1", "A1a", "A2", "B", "B1"}));
    visited.clear();
    // This form hands the given text to the callback on each visit. With false as the last
    // argument, B is left out and only B1 is seen.
    T::ForEachChildren(
        Node("Root/B"), "res/url",
        [&](eng::SceneObject& o, std::string_view url) { visited.push_back(o.name() + "@" + std::string(url)); },
        false);
    EXPECT_EQ(visited, (std::vector<std::string>{"B1@res/url"}));
}

TEST_F(CGameToolTest, ComponentsRenderersAndDestruction) {
    eng::SceneObject* go = Node("Go");
    EXPECT_EQ(T::GetComponent<Marker>(go), nullptr);
    Marker* m = T::AddComponent<Marker>(go);
    // A second add returns the component already there, so callers can use it as get-or-add
    // without making duplicates.
    EXPECT_EQ(T::AddComponent<Marker>(go), m);
    EXPECT_EQ(T::GetComponent<Marker>(go), m);
    T::RemoveComponent<Marker>(go);
    EXPECT_EQ(T::GetComponent<Marker>(go), m) << "removed at the end of the frame";
    // The removal asked for above is carried out here; until then the lookup still finds the
    // component.
    h.Frame();
    EXPECT_EQ(T::GetComponent<Marker>(go), nullptr);

    // One renderer on the object itself and one two levels down, of a derived class, so the calls
    // below can tell the object from its subtree.
    auto* top = Node("Go")->AddComponent<eng::Renderer>();
    auto* below = Node("Go/Child/Fx")->AddComponent<eng::ParticleSystemRenderer>();
    // The second argument is the new state and the third says whether to go below the object. With
    // false there, only the top renderer changes.
    T::EnableRender(&go->transform(), false, false);
    EXPECT_FALSE(top->enabled());
    EXPECT_TRUE(below->enabled());
    T::EnableRender(&go->transform(), false, true);
    EXPECT_FALSE(below->enabled());
    T::EnableRender(&go->transform(), true, true);
    EXPECT_TRUE(top->enabled());
    EXPECT_TRUE(below->enabled());

    eng::SceneObject* doomed = Node("Doomed");
    // Taken before the call, because DestroyObject sets the caller's pointer to null and the
    // object could not be followed afterwards.
    eng::Ref<eng::SceneObject> ref(doomed);
    T::DestroyObject(doomed);
    EXPECT_EQ(doomed, nullptr);
    // The Ref tells whether the object still lives without keeping it alive; after the frame it
    // reports false.
    eng::Ref<eng::SceneObject> later(Node("Later"));
    T::DestroyImmediate(later.get());
    EXPECT_TRUE(later.IsAlive()) << "outside the editor: at the end of the frame";
    h.Frame();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_FALSE(later.IsAlive());
}

// Masks are plain ints with one bit per layer, and the layer number is taken modulo 32.
TEST_F(CGameToolTest, LayerMasksSetAndClearBitsModulo32) {
    EXPECT_EQ(T::AddToLayerMask(0, 8), 256);
    EXPECT_EQ(T::AddToLayerMask(0, 40), 256) << "40 mod 32";
    // 0x301 has bits 0, 8 and 9 set; clearing bit 8 leaves 0x201 and the neighbours as they were.
    EXPECT_EQ(T::RemoveFromLayerMask(0x301, 8), 0x201);
    // Layer 31 is the sign bit, so a mask holding just that layer is the lowest int. Code that
    // tests masks must compare with 0 and not ask for a positive value.
    EXPECT_EQ(T::AddToLayerMask(0, 31), std::numeric_limits<int>::min());
    const int layers[] = {1, 3, 8};
    // Layers 1, 3 and 8 give 2 + 8 + 256 = 266, which is 0x10A. Removing them from -1, where all
    // bits are set, leaves the complement.
    EXPECT_EQ(T::AddToLayerMask(0, layers), 0x10A);
    EXPECT_EQ(T::RemoveFromLayerMask(-1, layers), ~0x10A);
}

// The steps build on each other: no ground, then ground and mesh without calibration, then
// calibrated, then the mesh taken away. CGameTool keeps the height difference and the pivot
// between calls, so moving a step changes what the later ones return.
TEST_F(CGameToolTest, GroundAndMeshPlacement) {
    const eng::Vector3 spot{3, 50, 4};
    // With nothing below, x and z are kept and the height becomes 2000.
    EXPECT_EQ(T::AdjustToGround(spot), eng::Vector3(3, 2000, 4)) << "over empty space";
    bool ok = true;
    // The pivot has not been calibrated here, so its height is 0. The flag reports the miss, while
    // the returned point is still filled in.
    EXPECT_EQ(T::NpcAdjustToMesh(spot, 1, ok), eng::Vector3(3, 0, 4)) << "no ground: the pivot's height";
    EXPECT_FALSE(ok);

    MakeGround(10);
    // A square from -20 to 20 in x and z at height 10.5, half a unit above the ground. Area mask 1
    // finds it and mask 2 does not. The subscription holds it in place until Reset below.
    eng::Subscription mesh = eng::NavMesh::AddRectangle({-20, -20, 20, 20, 10.5f, 0});
    eng::RaycastHit hit;
    ASSERT_TRUE(T::RaycastDown(spot, hit));
    EXPECT_FLOAT_EQ(hit.point.y, 10);
    EXPECT_FALSE(T::RaycastDown(spot, hit, 1 << 9)) << "another layer";
    // The stored height difference is still 0, so the bare ground height 10 comes back; after the
    // calibration the same call gives 10 + 0.5.
    EXPECT_EQ(T::AdjustToGround(spot), eng::Vector3(3, 10, 4)) << "before the calibration";

    // Measures at the origin: mesh 10.5 minus ground 10 gives the difference 0.5, and the mesh
    // point found there becomes the pivot.
    T::CalcRelativeYGroundToMesh({0, 0, 0});
    EXPECT_FLOAT_EQ(T::RelativeYGroundToMesh(), 0.5f);
    EXPECT_EQ(T::MeshPivot(), eng::Vector3(0, 10.5f, 0));
    EXPECT_EQ(T::AdjustToGround(spot), eng::Vector3(3, 10.5f, 4));
    EXPECT_EQ(T::AdjustToMesh(spot, 1), eng::Vector3(3, 10.5f, 4));
    // x = 30 lies 10 beyond the mesh edge at 20. The default reach covers that and the result is
    // pulled to the edge; a reach of 5 does not, and the ground point comes back without the 0.5.
    EXPECT_EQ(T::AdjustToMesh({30, 0, 4}, 1), eng::Vector3(20, 10.5f, 4)) << "the mesh's edge within reach";
    EXPECT_EQ(T::AdjustToMesh({30, 0, 4}, 1, 5), eng::Vector3(30, 10, 4)) << "out of reach: the ground point";
    EXPECT_EQ(T::AdjustToMesh({30, 0, 4}, 2), eng::Vector3(30, 10, 4)) << "another area";
    // x = 80 is past the end of the ground at 50 as well, so neither mesh nor ground gives a
    // height and the pivot's is used.
    EXPECT_EQ(T::AdjustToMesh({80, 0, 4}, 1, 0.1f), eng::Vector3(80, 10.5f, 4)) << "off the ground: the pivot height";

    EXPECT_EQ(T::NpcAdjustToMesh(spot, 1, ok), eng::Vector3(3, 10.5f, 4));
    EXPECT_TRUE(ok);
    // On a miss this form returns the ground height plus the difference, 10.5, where AdjustToMesh
    // gave 10 for the same point. The flag was true before, so this also shows that a miss writes
    // false.
    EXPECT_EQ(T::NpcAdjustToMesh({30, 0, 4}, 1, ok, 5), eng::Vector3(30, 10.5f, 4));
    EXPECT_FALSE(ok);

    auto* agent = Node("Npc")->AddComponent<eng::NavMeshAgent>();
    // The agent form returns the result by moving the agent's own transform.
    T::AdjustToMesh(spot, agent, 1);
    EXPECT_EQ(agent->transform().position(), eng::Vector3(3, 10.5f, 4));

    // Takes the rectangle away. The next calibration finds no mesh and must clear the old 0.5
    // instead of keeping it.
    mesh.Reset();
    T::CalcRelativeYGroundToMesh({0, 0, 0});
    EXPECT_FLOAT_EQ(T::RelativeYGroundToMesh(), 0) << "no mesh near the ground: back to 0";
}

TEST_F(CGameToolTest, AnglesInTheGroundPlane) {
    struct Wrap {
        float in, out;
    };
    // The function adds or takes off one full turn and keeps the sign: -1 stays -1. Exactly one
    // turn, either way, becomes 0.
    const Wrap wraps[] = {{13, 13 - T::DOUBLE_PI}, {-13, -13 + T::DOUBLE_PI}, {1, 1},
                          {T::DOUBLE_PI, 0},       {-T::DOUBLE_PI, 0},        {-1, -1}};
    for (const Wrap& w : wraps) {
        EXPECT_FLOAT_EQ(T::AdjustAngleRad(w.in), w.out) << w.in;
    }
    // 13 minus one turn is about 6.72, still above a turn of about 6.28, so callers must pass
    // angles of less than two turns to get one in range.
    EXPECT_GT(T::AdjustAngleRad(13), T::DOUBLE_PI) << "one wrap only";
    struct Yaw {
        float x, z, yaw;
    };
    // Yaw is 0 along +z and grows toward +x. The results run from -pi/2 up to below 3pi/2: (-1,
    // -1) gives 1.25 pi, where atan2 would give -0.75 pi. A zero direction gives 0.
    const Yaw yaws[] = {{0, 1, 0},       {1, 0, kPi / 2},       {0, -1, kPi},         {-1, 0, -kPi / 2},
                        {1, 1, kPi / 4}, {-1, -1, kPi * 1.25f}, {3, -3, kPi * 0.75f}, {0, 0, 0}};
    for (const Yaw& y : yaws) {
        EXPECT_NEAR(T::YawFromXZRad(y.x, y.z), y.yaw, 1e-5f) << y.x << "," << y.z;
    }
    EXPECT_NEAR(T::YawFromXZRad(eng::Vector2(0, -2)), kPi, 1e-5f);
    EXPECT_NEAR(T::YawFromXZRad(eng::Vector3(-2, 99, 0)), -kPi / 2, 1e-5f) << "y ignored";
    struct Angle {
        eng::Vector2 from, to;
        float degrees;
    };
    // Angles are measured counterclockwise from the first vector to the second, so swapping the
    // two turns 90 into 270. Equal directions give 360 and not 0, and so does a vector of length
    // zero.
    const Angle angles[] = {{{1, 0}, {0, 1}, 90},   {{0, 1}, {1, 0}, 270}, {{1, 0}, {1, 0}, 360},
                            {{2, 0}, {-3, 0}, 180}, {{0, 0}, {1, 0}, 360}, {{1, 0}, {1, 1}, 45}};
    for (const Angle& a : angles) {
        EXPECT_NEAR(T::VectorAngle(a.from, a.to), a.degrees, 1e-3f) << a.from.x << "," << a.from.y;
    }
    EXPECT_FLOAT_EQ(T::Distance({0, 5, 0}, {3, -9, 4}), 5) << "y ignored";
    // The limit itself counts as within: the offset (3, 4) has length 5.
    EXPECT_TRUE(T::WithinDistance(0, 0, 3, 4, 5));
    EXPECT_FALSE(T::WithinDistance(0, 0, 3, 4, 4.99f));
}

TEST_F(CGameToolTest, MoneyRatesAndApproximateEquality) {
    struct Money {
        int price, count, rate, money;
    };
    // The rate is in ten-thousandths and is applied to one unit before the count: 10 at 5000 gives
    // 5, times 3 gives 15. Price 1 at rate 100 would be 0.01 a unit, yet three cost 3, so the unit
    // price does not drop to 0 there. 70000 times 70000 is 4900000000, which wraps by 4294967296
    // to 605032704.
    const Money cases[] = {{10, 3, 5000, 15}, {1, 3, 100, 3},  {100, 1, 2550, 25},
                           {7, 2, 10000, 14}, {5, 0, 5000, 0}, {70000, 70000, 10000, 605032704}};
    for (const Money& c : cases) {
        EXPECT_EQ(T::CalculateMoney(c.price, c.count, c.rate), c.money) << c.price << "x" << c.count;
    }
    // The exact value is -25.5; rounding down would give -26.
    EXPECT_EQ(T::CalculateRate(100, -2550), -25) << "toward zero";
    EXPECT_EQ(T::CalculateRate(std::numeric_limits<int>::max(), 20000), std::numeric_limits<int>::min())
        << "beyond int: the lowest int, never undefined";
    struct Approx {
        float a, b;
        bool same;
    };
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, -3.5 and -4.5 both -4, but 2.5
    // gives 2 and 3.5 gives 4.
    const Approx approx[] = {{0.15f, 0.25f, true},  {0.25f, 0.35f, false}, {-0.35f, -0.45f, true},
                             {0.04f, 0.06f, false}, {1.01f, 0.99f, true},  {std::nanf(""), 0, false}};
    // Both numbers are rounded to one decimal and then compared, so what counts is the step they
    // land on and not their distance: 0.04 and 0.06 become 0 and 0.1 and differ, while 1.01 and
    // 0.99 both become 1.
    for (const Approx& c : approx) {
        EXPECT_EQ(T::Approximately(c.a, c.b), c.same) << c.a << " " << c.b;
    }
    EXPECT_TRUE(T::IsSimilar({1.01f, 2, 3}, {0.99f, 2.04f, 3}));
    EXPECT_FALSE(T::IsSimilar({1, 2, 3}, {1, 2, 3.1f}));
}

TEST_F(CGameToolTest, ColoursFromNumbersAndText) {
    auto expect = [](eng::Color c, float r, float g, float b, float a, const char* what) {
        EXPECT_FLOAT_EQ(c.r, r) << what;
        EXPECT_FLOAT_EQ(c.g, g) << what;
        EXPECT_FLOAT_EQ(c.b, b) << what;
        EXPECT_FLOAT_EQ(c.a, a) << what;
    };
    // One byte per channel with red highest: FF is 255 and gives 1, 80 is 128 and gives 128/255.
    // Alpha is not in the number and is set to 1.
    expect(T::RGBToColor(0xFF8000), 1, 128 / 255.0f, 0, 1, "rgb");
    expect(T::RGBToColor(0x12FF8000), 1, 128 / 255.0f, 0, 1, "rgb ignores the top byte");
    // Here alpha is the lowest byte and red the highest: 0x33 is 51 and 51/255 is 0.2, while 0xCC
    // is 204 and gives 0.8.
    expect(T::RGBAToColor(0x336699CC), 0.2f, 0.4f, 0.6f, 0.8f, "rgba");
    expect(T::StringRGBToColor("ff8000"), 1, 128 / 255.0f, 0, 1, "text");
    expect(T::StringRGBToColor("0x0000FF"), 0, 0, 1, 1, "with 0x");
    // Capturing starts after the good texts, so the count at the end belongs to the bad ones
    // alone.
    eng::test::LogCapture log;
    // Empty, not hexadecimal, a space inside, nine digits (more than 32 bits hold), and a prefix
    // without digits. Each gives opaque black and logs one error.
    for (const char* bad : {"", "zz", "12 34", "1ffffffff", "0x"}) {
        expect(T::StringRGBToColor(bad), 0, 0, 0, 1, bad);
    }
    EXPECT_EQ(log.Count(eng::LogType::Error), 5u);
}

TEST_F(CGameToolTest, ScreenVisibilityAndNarrowScreens) {
    eng::Screen::Get().width = 1600;
    eng::Screen::Get().height = 800;
    // Has to come before the camera is made. Without a main camera nothing counts as visible, not
    // even a point straight ahead.
    EXPECT_FALSE(T::isCameraVisisble({0, 0, 10})) << "no main camera";
    eng::SceneObject* cam = Node("Cam");
    // The tag is what makes this the main camera.
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->SetFieldOfView(90);
    struct Case {
        eng::Vector3 p;
        bool visible;
    };
    // The height is seen under 90 degrees, so at depth 10 the view reaches 10 up and down, and
    // with the 2:1 screen 20 to each side. 19.9 and 9.9 are just inside, 20.5 and -10.5 just
    // outside, and a negative depth is behind the camera.
    const Case cases[] = {{{0, 0, 10}, true},
                          {{0, 0, -10}, false},
                          {{19.9f, 9.9f, 10}, true},
                          {{20.5f, 0, 10}, false},
                          {{0, -10.5f, 10}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(T::isCameraVisisble(c.p), c.visible) << c.p.x << "," << c.p.y << "," << c.p.z;
    }
    struct Narrow {
        int w, h;
        bool reverse;
        float size;
    };
    // 1080 by 1920 has the ratio 0.5625 and leaves the size alone, as do wider screens. 900 by
    // 2000 has 0.45; the gap is 0.1125 and the size changes by twice that, 0.225, downward or,
    // when reversed, upward. A height of 0 returns the size unchanged.
    const Narrow narrow[] = {{900, 2000, false, 0.775f},
                             {900, 2000, true, 1.225f},
                             {1080, 1920, false, 1},
                             {1920, 1080, true, 1},
                             {1080, 0, false, 1}};
    for (const Narrow& n : narrow) {
        eng::Screen::Get().width = n.w;
        eng::Screen::Get().height = n.h;
        EXPECT_NEAR(T::ExpandScreenGraphicSize(1, n.reverse), n.size, 1e-5f) << n.w << "x" << n.h;
    }
}

TEST_F(CGameToolTest, ScaleParticleScalesStartSizesAcrossTheSubtree) {
    auto* flat = Node("Fx")->AddComponent<eng::ParticleSystem>();
    auto* axes = Node("Fx/Hidden/Sparks")->AddComponent<eng::ParticleSystem>();
    // An inactive object in between must not hide the particle system below it from the scaling.
    Node("Fx/Hidden")->SetActive(false);
    // With separate axes the per-axis multipliers count and the single one does not, so scaling
    // must pick by this flag.
    axes->main.startSize3D = true;
    T::ScaleParticle(Node("Fx"), 2, false);
    EXPECT_FLOAT_EQ(flat->main.startSizeMultiplier, 2);
    EXPECT_FLOAT_EQ(axes->main.startSizeXMultiplier, 2);
    EXPECT_FLOAT_EQ(axes->main.startSizeYMultiplier, 2);
    EXPECT_FLOAT_EQ(axes->main.startSizeZMultiplier, 1) << "z untouched";
    EXPECT_FLOAT_EQ(axes->main.startSizeMultiplier, 1) << "separate axes: the one size untouched";
    EXPECT_EQ(Node("Fx")->transform().localScale(), eng::Vector3(1, 1, 1));
    // Factors multiply what is already there: 2 times 0.5 brings the size back to 1. With true as
    // the last argument the object's own scale takes the factor too.
    T::ScaleParticle(Node("Fx"), 0.5f, true);
    EXPECT_FLOAT_EQ(flat->main.startSizeMultiplier, 1);
    EXPECT_EQ(Node("Fx")->transform().localScale(), eng::Vector3(0.5f, 0.5f, 0.5f));
    // The narrow screen from the test above, whose factor is 0.775. The size is 1 at this point,
    // so the result is the factor itself.
    eng::Screen::Get().width = 900;
    eng::Screen::Get().height = 2000;
    T::ScaleParticleAutoScreen(Node("Fx"));
    EXPECT_NEAR(flat->main.startSizeMultiplier, 0.775f, 1e-5f);
}

TEST_F(CGameToolTest, RectanglesInAreasAndViews) {
    struct Case {
        eng::Vector2 minRect, maxRect, minArea, maxArea, offset;
    };
    // The offset is what must be added to the rectangle to bring it inside: a left edge at -3
    // needs +3, a right edge at 12 with the limit 10 needs -2. In the last case the width 20
    // exceeds 10, the area becomes -10..20, and the edge at -15 needs +5.
    const Case cases[] = {
        {{1, 1}, {2, 2}, {0, 0}, {10, 10}, {0, 0}},
        {{-3, 1}, {2, 2}, {0, 0}, {10, 10}, {3, 0}},
        {{8, 9}, {12, 11}, {0, 0}, {10, 10}, {-2, -1}},
        {{-5, 0}, {15, 5}, {0, 0}, {10, 10}, {0, 0}},  // wider than the area: the area grows by 10 each side
        {{-15, 0}, {5, 5}, {0, 0}, {10, 10}, {5, 0}},
    };
    for (const Case& c : cases) {
        const eng::Vector2 got = T::ConstrainRect(c.minRect, c.maxRect, c.minArea, c.maxArea);
        EXPECT_FLOAT_EQ(got.x, c.offset.x) << c.minRect.x << ".." << c.maxRect.x;
        EXPECT_FLOAT_EQ(got.y, c.offset.y) << c.minRect.y << ".." << c.maxRect.y;
    }
    eng::SceneObject* view = Node("View");
    auto* viewRt = view->AddComponent<eng::RectTransform>();
    viewRt->SetSizeDelta({100, 100});
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->SetViewport(viewRt);
    auto* item = Node("View/Item")->AddComponent<eng::RectTransform>();
    item->SetSizeDelta({20, 20});
    const eng::Rect bounds(-50, -50, 100, 100);
    // The result is true when the item sticks out of the view and false when it lies inside, the
    // reverse of what the call reads like.
    EXPECT_FALSE(T::ContainsView(item, bounds, scroll)) << "inside the view";
    // The item is 20 wide, so centred at 45 it reaches 55, past the bounds' right edge at 50.
    item->SetAnchoredPosition({45, 0});
    EXPECT_TRUE(T::ContainsView(item, bounds, scroll)) << "sticks out on the right";
    // Without a scroll view the answer is false, even for the item that sticks out.
    EXPECT_FALSE(T::ContainsView(item, bounds, nullptr));

    auto* group = Node("Group")->AddComponent<eng::RectTransform>();
    // Starts away from zero, so the first pass shows that the position is reset as well.
    group->SetAnchoredPosition({7, 8});
    for (bool over : {true, false}) {
        T::LayoutGroupAutoSetAnchor(group, over);
        // Too long a group is anchored at its left edge so that its start shows; one that fits is
        // centred. The vertical value is 0.5 in both.
        const eng::Vector2 want(over ? 0.0f : 0.5f, 0.5f);
        EXPECT_EQ(group->AnchorMin(), want);
        EXPECT_EQ(group->AnchorMax(), want);
        EXPECT_EQ(group->pivot(), want);
        EXPECT_EQ(group->AnchoredPosition(), eng::Vector2(0, 0));
    }
    T::LayoutGroupAutoSetAnchor(nullptr, true);
}

}  // namespace
}  // namespace wendle
