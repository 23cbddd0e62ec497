// Arc and sector meshes: segment counts, radii, repeats, fades, the late-frame follow-up, the
// soft band of the sector, and their layout fields; and the colour gradient they colour by.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/gfx/ColorGradient.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"
#include "ui/common/render/ArcMesh.h"
#include "ui/common/render/SectorMesh.h"

namespace wendle {
namespace {

using eng::Vector2;
using eng::Vector3;

// Absolute tolerance for positions, colours and texture coordinates near 1. Arc angles in degrees
// and repeat counts are larger numbers, so they are compared with 1e-3 and 1e-4 instead.
constexpr float kTol = 1e-5f;
// Radians in one degree: multiplying by it feeds `sin` and `cos`, dividing by it turns an `atan2`
// result into degrees.
constexpr double kDeg = 3.14159265358979323846 / 180;

// Tests of the mesh components run in three steps: `Make` leaves the component asleep, the test
// sets its fields, and `Wake` lets it build from them. The result is then read back through
// `BuiltMesh()->GetUploaded()`. Fields changed after `Wake` need a `Rebuild()` or a harness frame
// before they show in the mesh.
class ArcMeshTest : public ::testing::Test {
protected:
    /// An inactive object with a `T` and a mesh renderer; `Wake` runs its creation.
    template <class T>
    T* Make(const std::string& name) {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        // Must come before `AddComponent`: on an active object the component would be created at
        // once and build from its default fields, before the caller could set any.
        o->SetActive(false);
        o->AddComponent<eng::MeshRenderer>();
        return o->AddComponent<T>();
    }
    template <class T>
    T* Wake(T* c) {
        // Activation runs the creation synchronously, so the mesh can be read on the next line
        // without running a frame.
        c->GameObject().SetActive(true);
        return c;
    }

    // Drives the frames. A `Frame()` covers the late step, where changed fields are noticed, and
    // the end of the frame, where released meshes are destroyed.
    eng::test::EngineHarness h_;
};

// Distance from the z axis. The meshes are flat around the origin, so z is left out.
float Radius(const Vector3& p) { return std::sqrt(p.x * p.x + p.y * p.y); }
// Degrees from +x, between -180 and 180. Near a full circle the sign can flip, which is why closed
// rings are not checked with it.
double AngleOf(const Vector3& p) { return std::atan2(p.y, p.x) / kDeg; }

// ---- the gradient ----

TEST_F(ArcMeshTest, AGradientBlendsOrHoldsBetweenItsKeysAndStartsOpaqueWhite) {
    const eng::ColorGradient fresh;
    // Times outside 0 to 1 are included: they must give an end value, not an extrapolated one.
    for (float t : {0.0f, 0.3f, 1.0f, -2.0f, 5.0f}) {
        EXPECT_EQ(fresh.Evaluate(t), eng::Color::White()) << t;
    }
    eng::ColorGradient g;
    // The colour keys are given in reverse order, red at 0.75 before blue at 0.25, to show that
    // `SetKeys` sorts them. Alpha has its own list of keys, running from 0 to 1 over the whole
    // range, so colour and alpha are looked up independently.
    g.SetKeys({{{1, 0, 0, 1}, 0.75f}, {{0, 0, 1, 1}, 0.25f}}, {{0, 0}, {1, 1}});
    ASSERT_EQ(g.ColorKeys().front().time, 0.25f) << "sorted by time";
    struct Case {
        eng::GradientMode mode;
        float t;
        eng::Color want;
    };
    // In `Blend` at 0.5 the colour is (0.5 - 0.25) / (0.75 - 0.25) = half-way from blue to red,
    // and alpha is 0.5. In `Fixed` at 0.5 the next colour key is red at 0.75 and the next alpha
    // key is 1 at time 1, so both are taken whole.
    const std::vector<Case> cases = {
        {eng::GradientMode::Blend, 0.0f, {0, 0, 1, 0}},  // before the first key: the first
        {eng::GradientMode::Blend, 0.5f, {0.5f, 0, 0.5f, 0.5f}},
        {eng::GradientMode::Blend, 1.0f, {1, 0, 0, 1}},  // after the last: the last
        {eng::GradientMode::Fixed, 0.5f, {1, 0, 0, 1}},  // the key at or after the time
        {eng::GradientMode::Fixed, 0.1f, {0, 0, 1, 1}},
        {eng::GradientMode::Blend, NAN, {0, 0, 1, 0}},  // not a number counts as 0
    };
    for (const Case& c : cases) {
        g.mode = c.mode;
        const eng::Color got = g.Evaluate(c.t);
        // Green is not compared, as it is 0 in both keys.
        EXPECT_NEAR(got.r, c.want.r, kTol) << c.t;
        EXPECT_NEAR(got.b, c.want.b, kTol) << c.t;
        EXPECT_NEAR(got.a, c.want.a, kTol) << c.t;
    }
}

// ---- ArcMesh ----

TEST_F(ArcMeshTest, ArcSegmentsRadiiAndRepeatsFollowItsFields) {
    // `positions` counts two vertices for each step along the arc, including both ends, and
    // `indices` counts six for each segment. `inner` and `outer` are radii, and `repeats` is how
    // often the texture runs along the arc.
    struct Case {
        const char* what;
        float angle, step, width, repeatWidth;
        int positions, indices;
        float inner, outer, repeats;
    };
    // The segment count is angle / step rounded up: 90 / 10 = 9 segments give 10 pairs, so 20
    // vertices and 54 indices, while 95 / 10 = 9.5 becomes 10. The band is centred on radius 1, so
    // a width of 0.1 gives 0.95 and 1.05. A width of 3 would reach from -0.5 to 2.5 and is cut to
    // 0 and 2. Repeats are the arc length at radius 1 over the repeat width: a ring's 6.28 becomes
    // 6 so that its ends meet, and 358° keeps 6.248.
    const std::vector<Case> cases = {
        {"defaults", 90, 10, 0.1f, 0, 20, 54, 0.95f, 1.05f, 1},
        {"95° needs 10 segments", 95, 10, 0.1f, 0, 22, 60, 0.95f, 1.05f, 1},
        {"5° is one segment", 5, 10, 0.1f, 0, 4, 6, 0.95f, 1.05f, 1},
        {"a step of 0 is one segment", 90, 0, 0.1f, 0, 4, 6, 0.95f, 1.05f, 1},
        {"a step that is not finite is one segment", 90, INFINITY, 0.1f, 0, 4, 6, 0.95f, 1.05f, 1},
        {"an angle of 0 is one segment", 0, 10, 0.1f, 0, 4, 6, 0.95f, 1.05f, 1},
        {"a ring repeats a whole number of times", 360, 10, 0.1f, 1, 74, 216, 0.95f, 1.05f, 6},
        {"an open arc keeps its fraction", 358, 10, 0.1f, 1, 74, 216, 0.95f, 1.05f,
         static_cast<float>(358 * 0.017453292f)},
        {"a band of 3 is limited to radii 0 and 2", 90, 10, 3, 0, 20, 54, 0, 2, 1},
    };
    for (const Case& c : cases) {
        auto* a = Make<ArcMesh>(c.what);
        a->Angle = c.angle;
        a->AngleStep = c.step;
        a->ArcWidth = c.width;
        a->UvRepeatWidth = c.repeatWidth;
        Wake(a);
        const eng::MeshPtr& m = a->BuiltMesh();
        ASSERT_TRUE(eng::Alive(m)) << c.what;
        const auto& up = m->GetUploaded();
        // Both counts are asserted, not just expected, because the loop below reads vertices in
        // pairs and `back()` needs a non-empty list.
        ASSERT_EQ(static_cast<int>(up.vertices.size()), c.positions) << c.what;
        ASSERT_EQ(static_cast<int>(up.triangles.size()), c.indices) << c.what;
        EXPECT_NEAR(a->Repeats(), c.repeats, 1e-4f) << c.what;
        EXPECT_NEAR(up.uv.back().x, c.repeats, 1e-4f) << c.what << ": the last pair's texture coordinate";
        // Vertices come in pairs along the arc, the inner one at the even index and the outer one
        // right after it.
        for (size_t i = 0; i < up.vertices.size(); i += 2) {
            EXPECT_NEAR(Radius(up.vertices[i]), c.inner, kTol) << c.what << ", vertex " << i;
            EXPECT_NEAR(Radius(up.vertices[i + 1]), c.outer, kTol) << c.what << ", vertex " << i + 1;
        }
        // The arc is centred on +x, so 90° runs from -45° to 45°. An angle of 0 is left out, and
        // so is the ring, whose ends at -180° and 180° are the same direction to `atan2`.
        if (c.angle > 0 && c.angle < 359) {
            EXPECT_NEAR(AngleOf(up.vertices[1]), -c.angle / 2, 1e-3) << c.what;
            EXPECT_NEAR(AngleOf(up.vertices.back()), c.angle / 2, 1e-3) << c.what;
        }
        EXPECT_EQ(m, a->GetComponent<eng::MeshFilter>()->SharedMesh()) << c.what << ": installed as the shared mesh";
    }

    // Woken with the default 90° first and then narrowed, so the indices come from an explicit
    // `Rebuild()` and no frame is needed.
    auto* one = Wake(Make<ArcMesh>("indices of one segment"));
    one->Angle = 5;
    one->Rebuild();
    // Vertices 0 and 1 are the inner and outer start, 2 and 3 the inner and outer end. Both
    // triangles of the segment wind the same way, so they face the same side.
    EXPECT_EQ(one->BuiltMesh()->GetUploaded().triangles, (std::vector<int32_t>{0, 2, 1, 1, 2, 3}));
}

TEST_F(ArcMeshTest, ArcTextureCoordinatesFollowTheDirection) {
    using D = ArcMesh::UvDir;
    struct Case {
        D dir;
        Vector2 firstInner, firstOuter, lastInner, lastOuter;
    };
    // Up runs x along the arc and y outwards, and Down flips y. Left and Right swap the axes: y
    // runs along the arc and x across the band, outwards for Right and inwards for Left.
    const std::vector<Case> cases = {
        {D::Up, {0, 0}, {0, 1}, {1, 0}, {1, 1}},
        {D::Down, {0, 1}, {0, 0}, {1, 1}, {1, 0}},
        {D::Left, {1, 0}, {0, 0}, {1, 1}, {0, 1}},
        {D::Right, {0, 0}, {1, 0}, {0, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        auto* a = Make<ArcMesh>("uv");
        a->Dir = c.dir;
        Wake(a);
        const auto& uv = a->BuiltMesh()->GetUploaded().uv;
        // The default arc has 10 pairs, so 0 and 1 are the first pair and 18 and 19 the last.
        ASSERT_EQ(uv.size(), 20u);
        EXPECT_EQ(uv[0], c.firstInner) << static_cast<int>(c.dir);
        EXPECT_EQ(uv[1], c.firstOuter) << static_cast<int>(c.dir);
        EXPECT_NEAR(uv[18].x, c.lastInner.x, kTol) << static_cast<int>(c.dir);
        EXPECT_NEAR(uv[18].y, c.lastInner.y, kTol) << static_cast<int>(c.dir);
        EXPECT_NEAR(uv[19].x, c.lastOuter.x, kTol) << static_cast<int>(c.dir);
        EXPECT_NEAR(uv[19].y, c.lastOuter.y, kTol) << static_cast<int>(c.dir);
    }
}

TEST_F(ArcMeshTest, ArcFadesInAtBothEndsOfAnOpenArcOnly) {
    for (const float angle : {90.0f, 360.0f}) {
        auto* a = Make<ArcMesh>("fade");
        a->UseVertexColor = true;
        a->FadeInRatio = 0.25f;
        a->Angle = angle;
        // Both angles get the same 20 vertices, so one loop can check the open arc and the ring.
        a->AngleStep = angle / 9;  // 9 segments either way
        // One colour key and one alpha key make the gradient constant. Whatever alpha differs from
        // 0.8 must then come from the fade.
        a->Color.SetKeys({{{1, 0.5f, 0, 1}, 0}}, {{0.8f, 0}});
        Wake(a);
        const auto& colors = a->BuiltMesh()->GetUploaded().colors;
        ASSERT_EQ(colors.size(), 20u) << angle;
        for (int i = 0; i <= 9; ++i) {
            const float t = static_cast<float>(i) / 9;
            // Distance to the nearer end, as a share of the whole arc.
            const float d = std::min(t, 1 - t);
            // Within `FadeInRatio` of an end, alpha rises linearly from 0. Pair 2 is at 2/9 =
            // 0.222, so it has 0.8 * 0.222 / 0.25 = 0.711, while pair 3 at 0.333 already has the
            // full 0.8. The ring has no ends and stays at 0.8.
            const float want = angle < 359 && d < 0.25f ? 0.8f * d / 0.25f : 0.8f;
            for (size_t v : {static_cast<size_t>(2 * i), static_cast<size_t>(2 * i + 1)}) {
                EXPECT_NEAR(colors[v].a, want, kTol) << angle << "°, pair " << i;
                EXPECT_NEAR(colors[v].g, 0.5f, kTol) << angle << "°, pair " << i;
            }
        }
        if (angle == 90) {
            EXPECT_EQ(colors[0].a, 0);
            EXPECT_NEAR(colors[2].a, 0.8f * 4 / 9, kTol) << "the second pair: 1/9 over 0.25";
            EXPECT_EQ(colors[19].a, 0);
        }
    }
    // Without `UseVertexColor` no colour array is uploaded, not even a white one.
    auto* plain = Wake(Make<ArcMesh>("no vertex colours"));
    EXPECT_TRUE(plain->BuiltMesh()->GetUploaded().colors.empty());
}

TEST_F(ArcMeshTest, ArcRebuildsAtTheLateFrameOnlyWhenSomethingItWatchesChanged) {
    auto* a = Make<ArcMesh>("world");
    a->KeepArcWidthInWorld = true;
    Wake(a);
    h_.Frame();
    // The baseline is taken after a full frame, so work left over from the creation is not
    // mistaken for a reaction to a change.
    const int uploads = a->BuiltMesh()->UploadCount();
    const eng::Mesh* before = a->BuiltMesh().get();
    h_.Frame();
    EXPECT_EQ(a->BuiltMesh().get(), before) << "nothing changed: no rebuild";
    EXPECT_EQ(a->BuiltMesh()->UploadCount(), uploads);

    a->transform().SetLocalScale({2, 2, 2});
    h_.Frame();
    ASSERT_NE(a->BuiltMesh().get(), before) << "rebuilt after the scale changed";
    EXPECT_EQ(a->CurWorldScale(), 2);
    // At scale 2 the local width is halved to 0.1 / 2 = 0.05, which puts the edges 0.025 either
    // side of radius 1. Scaled up again, the band is 0.1 wide in the world.
    EXPECT_NEAR(Radius(a->BuiltMesh()->GetUploaded().vertices[0]), 1 - 0.025f, kTol);
    EXPECT_NEAR(Radius(a->BuiltMesh()->GetUploaded().vertices[1]), 1 + 0.025f, kTol);

    const eng::Mesh* scaled = a->BuiltMesh().get();
    // Nothing but the field is written: the late frame has to notice the difference by itself. 45
    // / 10 rounds up to 5 segments, so 6 pairs and 12 vertices.
    a->Angle = 45;
    h_.Frame();
    EXPECT_NE(a->BuiltMesh().get(), scaled) << "the angle changed";
    EXPECT_EQ(a->BuiltMesh()->GetUploaded().vertices.size(), 12u);

    auto* fixed = Wake(Make<ArcMesh>("scale ignored"));
    const eng::Mesh* first = fixed->BuiltMesh().get();
    fixed->transform().SetLocalScale({3, 3, 3});
    h_.Frame();
    EXPECT_EQ(fixed->BuiltMesh().get(), first) << "the scale is not watched without KeepArcWidthInWorld";
    // Forces a rebuild although no watched value differs. The rebuild clears the flag, otherwise
    // each later frame would build again.
    fixed->WantRebuild = true;
    h_.Frame();
    EXPECT_NE(fixed->BuiltMesh().get(), first) << "the dirty flag";
    EXPECT_FALSE(fixed->WantRebuild);
}

TEST_F(ArcMeshTest, OnlyAReadableArcKeepsItsMeshObject) {
    auto* readable = Make<ArcMesh>("readable");
    // `Readable` makes the mesh readable and dynamic so it can be refilled in place. `Shared` is a
    // separate choice of where the mesh filter keeps it.
    readable->Readable = true;
    readable->Shared = false;
    Wake(readable);
    const eng::MeshPtr kept = readable->BuiltMesh();
    EXPECT_TRUE(kept->IsReadable());
    EXPECT_TRUE(kept->IsDynamic());
    readable->Angle = 30;
    readable->Rebuild();
    EXPECT_EQ(readable->BuiltMesh(), kept);
    // 30 / 10 = 3 segments give 4 pairs. A count of 8 and not 28 shows that the 20 old vertices
    // were cleared first.
    EXPECT_EQ(kept->vertices().size(), 8u) << "cleared and refilled";
    EXPECT_TRUE(readable->GetComponent<eng::MeshFilter>()->HasOwnMesh()) << "installed as the holder's own mesh";

    auto* other = Wake(Make<ArcMesh>("released"));
    // Holding the pointer keeps the handle usable after the mesh is destroyed, so `IsAlive()` can
    // still be asked.
    const eng::MeshPtr old = other->BuiltMesh();
    EXPECT_FALSE(old->IsReadable());
    other->Rebuild();
    EXPECT_NE(other->BuiltMesh(), old);
    // The replaced mesh is not destroyed inside `Rebuild()` but when the frame ends, hence the
    // frame before the check.
    h_.Frame();
    EXPECT_FALSE(old->IsAlive()) << "the old one destroyed at the end of the frame";

    const eng::MeshPtr last = other->BuiltMesh();
    eng::Destroy(&other->GameObject());
    // `Destroy` is deferred as well, so the mesh's end is waited for, not expected at once.
    EXPECT_TRUE(h_.RunUntil([&] { return !last->IsAlive(); }, 3)) << "destroyed with the component";
}

TEST_F(ArcMeshTest, HugeSegmentCountsAreHeldToWhatAMeshCanIndex) {
    auto* a = Make<ArcMesh>("huge");
    a->Angle = 360;
    // 360 / 1e-30 is far beyond any `int`, so the count has to be limited before it is converted.
    a->AngleStep = 1e-30f;
    Wake(a);
    EXPECT_LE(a->BuiltMesh()->VertexCount(), 65535);
    // The lower bound shows that the count is limited to nearly the most a 16-bit index can
    // address, not dropped to a single segment as with a step of 0.
    EXPECT_GT(a->BuiltMesh()->VertexCount(), 60000);

    auto* s = Make<SectorMesh>("huge");
    s->AngleStep = 1e-30f;
    // Both directions are huge here, and a sector's vertex count is rays times points per ray, so
    // limiting one of them alone would not be enough. One segment with one ring is the least that
    // may remain: 4 vertices.
    s->RadiusPart = 2000000000;
    Wake(s);
    EXPECT_LE(s->BuiltMesh()->VertexCount(), 65535);
    EXPECT_GE(s->BuiltMesh()->VertexCount(), 4);
}

// ---- SectorMesh ----

TEST_F(ArcMeshTest, SectorCountsAndTheSoftBandFollowItsFields) {
    struct Case {
        const char* what;
        float angle;
        int32_t radiusPart;
        float edge;
        int positions, indices;
        float offset;
    };
    // A point at distance d along the middle axis lies d * sin(half the angle) from each straight
    // edge. Dividing the band width by that sine gives the offset at which the band is exactly
    // 0.05 wide.
    const float e90 = 0.05f / std::sin(45 * static_cast<float>(kDeg));
    // Positions are (segments + 1) * (rings + 1): 10 * 2 = 20, or 10 * 4 = 40 with three rings.
    // The innermost ring shrinks to a point, so it takes one triangle per segment and later rings
    // two: 9 * (3 + 6 + 6) = 135 indices. A soft band adds 4 positions and 12 indices. The offset
    // for a width of 1 would be 1.41 and is held at 0.2. A full circle has no straight edges, so
    // it gets no band.
    const std::vector<Case> cases = {
        {"defaults", 90, 1, 0, 20, 27, 0},
        {"three rings", 90, 3, 0, 40, 135, 0},
        {"a ring count of 0 is one ring", 90, 0, 0, 20, 27, 0},
        {"a soft band of 0.05 at 90°", 90, 1, 0.05f, 24, 39, e90},
        {"a soft band of 1 is limited", 90, 1, 1, 24, 39, 0.2f},
        {"no soft band at 360°", 360, 1, 0.05f, 74, 108, 0},
    };
    for (const Case& c : cases) {
        auto* s = Make<SectorMesh>(c.what);
        s->Angle = c.angle;
        s->RadiusPart = c.radiusPart;
        s->EdgeWidth = c.edge;
        Wake(s);
        const auto& up = s->BuiltMesh()->GetUploaded();
        EXPECT_EQ(static_cast<int>(up.vertices.size()), c.positions) << c.what;
        EXPECT_EQ(static_cast<int>(up.triangles.size()), c.indices) << c.what;
        EXPECT_NEAR(s->ApexOffset(), c.offset, 1e-4f) << c.what;
        // Unlike the arc, a sector uploads a colour for each vertex without a flag being set.
        EXPECT_EQ(up.colors.size(), up.vertices.size()) << c.what;
    }
    EXPECT_NEAR(e90, 0.0707107f, 1e-5f);
}

TEST_F(ArcMeshTest, SectorRaysStartInsideTheBandAndEndOnTheUnitCircle) {
    auto* s = Make<SectorMesh>("80°");
    s->Angle = 80;
    s->RadiusPart = 2;
    s->EdgeWidth = 0.1f;
    // Alpha runs from 0.2 to 1 along a ray, from its start to the rim, so the middle point of
    // three has 0.6.
    s->Color.SetKeys({{{0, 1, 0, 1}, 0}}, {{0.2f, 0}, {1, 1}});
    Wake(s);
    const float e = s->ApexOffset();
    ASSERT_NEAR(e, 0.1f / std::sin(40 * static_cast<float>(kDeg)), 1e-5f);
    const auto& up = s->BuiltMesh()->GetUploaded();
    // `w` is the points per ray (two rings plus one), `g` the segments (80 / 10) and `n` the 27
    // vertices of the fan. The vertices are stored ray after ray, so point j of ray i is at i * w
    // + j, and the band's four follow from n on.
    const int w = 3, g = 8, n = (g + 1) * w;
    ASSERT_EQ(static_cast<int>(up.vertices.size()), n + 4);
    for (int i = 0; i <= g; ++i) {
        EXPECT_NEAR(up.vertices[static_cast<size_t>(i * w)].x, e, kTol) << "ray " << i << " starts at the offset";
        // The rays start at the offset, but their ends are measured from the origin: the rim stays
        // on the unit circle, not on a circle around the shifted apex.
        EXPECT_NEAR(Radius(up.vertices[static_cast<size_t>(i * w + 2)]), 1, 1e-5f) << "ray " << i;
        EXPECT_NEAR(up.colors[static_cast<size_t>(i * w)].a, 0.2f, kTol);
        EXPECT_NEAR(up.colors[static_cast<size_t>(i * w + 1)].a, 0.6f, kTol);
    }
    // Ray 4 lies on the axis: its step is (1 - e) / rp.
    const Vector3 mid = up.vertices[static_cast<size_t>(4 * w + 1)];
    // With e = 0.1556, one step is (1 - 0.1556) / 2 = 0.422.
    EXPECT_NEAR(mid.x - e, (1 - e) / 2, kTol);
    EXPECT_NEAR(mid.y, 0, kTol);
    // The band's vertices: the true apex and the arc's ends, transparent black.
    const float c40 = std::cos(40 * static_cast<float>(kDeg)), s40 = std::sin(40 * static_cast<float>(kDeg));
    // The apex appears twice because each straight edge has its own pair of apex and arc end,
    // first the edge at -40°, then the one at 40°.
    const std::vector<Vector3> band = {{0, 0, 0}, {c40, -s40, 0}, {0, 0, 0}, {c40, s40, 0}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(up.vertices[static_cast<size_t>(n) + k].x, band[k].x, kTol) << k;
        EXPECT_NEAR(up.vertices[static_cast<size_t>(n) + k].y, band[k].y, kTol) << k;
        EXPECT_EQ(up.colors[static_cast<size_t>(n) + k], eng::Color::Clear()) << k;
    }
    const std::vector<int32_t> tail(up.triangles.end() - 12, up.triangles.end());
    // Two triangles per edge join the band to the fan: the first pair to ray 0 (vertices 0 and 2),
    // the second to the last ray (24 and 26). Alpha therefore falls from the ray's colour to 0 at
    // the true edge.
    EXPECT_EQ(tail, (std::vector<int32_t>{n, 0, n + 1, n + 1, 0, 2, n + 2, g * w, n + 3, n + 3, g * w, g * w + 2}));
    // Texture: across from the field as set, out from the offset.
    EXPECT_NEAR(up.uv[0].x, 0.1f, kTol);
    // Across the sector x runs from `EdgeWidth` to 1 - `EdgeWidth`, here 0.1 to 0.9. Along a ray y
    // runs from the apex offset to 1.
    EXPECT_NEAR(up.uv[0].y, e, kTol);
    EXPECT_NEAR(up.uv[static_cast<size_t>(g * w + 2)].x, 0.9f, kTol);
    EXPECT_NEAR(up.uv[static_cast<size_t>(g * w + 2)].y, 1, kTol);
}

TEST_F(ArcMeshTest, SectorMakesANewMeshEachRebuildAtTheLateFrame) {
    auto* s = Wake(Make<SectorMesh>("follow"));
    const eng::MeshPtr first = s->BuiltMesh();
    h_.Frame();
    EXPECT_EQ(s->BuiltMesh(), first) << "nothing changed";
    s->Angle = 120;
    h_.Frame();
    ASSERT_NE(s->BuiltMesh(), first);
    EXPECT_EQ(s->GetComponent<eng::MeshFilter>()->SharedMesh(), s->BuiltMesh());
    // 120 / 10 = 12 segments make 13 rays of 2 points.
    EXPECT_EQ(s->BuiltMesh()->VertexCount(), 26);
    h_.Frame();
    EXPECT_FALSE(first->IsAlive());
}

// ---- layouts ----

TEST_F(ArcMeshTest, ArcsAndSectorsTakeTheirFieldsFromLayouts) {
    // Enumerations are given by name. A colour key is red, green, blue and time, and an alpha key
    // is alpha and time, so this gradient goes from red at 0 to blue at 1 with a constant alpha of
    // 0.5.
    const std::string json = R"({"name": "root", "children": [
        {"name": "arc", "components": [{"type": "ArcMesh", "fields": {"Angle": 60, "AngleStep": 30,
            "Dir": "Left", "UseVertexColor": true, "Color": {"colorKeys": [[1, 0, 0, 0], [0, 0, 1, 1]],
            "alphaKeys": [[0.5, 0]], "mode": "Fixed"}}}]},
        {"name": "sector", "components": [{"type": "SectorMesh", "fields": {"Angle": 90, "RadiusPart": 2,
            "EdgeWidth": 0.05, "Dir": "Right"}}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

    auto* arc = root->FindChild("arc")->GetComponent<ArcMesh>();
    EXPECT_EQ(arc->Dir, ArcMesh::UvDir::Left);
    EXPECT_EQ(arc->Color.mode, eng::GradientMode::Fixed);
    const auto& colors = arc->BuiltMesh()->GetUploaded().colors;
    // 60 / 30 = 2 segments give 3 pairs. Vertex 2 belongs to the middle pair at 0.5, where `Fixed`
    // takes the next colour key, blue at 1.
    ASSERT_EQ(colors.size(), 6u);
    EXPECT_EQ(colors[2], (eng::Color{0, 0, 1, 0.5f})) << "held at the key after the middle";
    auto* sector = root->FindChild("sector")->GetComponent<SectorMesh>();
    EXPECT_EQ(sector->RadiusPart, 2);
    // 10 rays of 3 points, plus the 4 vertices of the soft band.
    EXPECT_EQ(sector->BuiltMesh()->VertexCount(), 34);
    // Right swaps the texture axes: the distance along the ray comes first and the position across
    // the sector second.
    EXPECT_EQ(sector->BuiltMesh()->GetUploaded().uv[0], (Vector2{sector->ApexOffset(), 0.05f}));

    // The text is well-formed, so parsing succeeds. The bad key is found when the field is
    // applied, which reports a problem but still builds the object.
    const std::string bad = R"({"name": "root", "components": [{"type": "ArcMesh", "fields":
        {"Color": {"colorKeys": [[1, 0]]}}}]})";
    auto badTree = eng::ParseLayout(bad);
    ASSERT_TRUE(badTree.ok());
    problems.clear();
    eng::SceneObject* badRoot = eng::LayoutBuilder::Build(badTree.value(), nullptr, &problems);
    ASSERT_TRUE(badRoot);
    EXPECT_FALSE(problems.empty()) << "a key of two numbers is refused";
    EXPECT_EQ(badRoot->GetComponent<ArcMesh>()->Color, eng::ColorGradient()) << "and changes nothing";
}

}  // namespace
}  // namespace wendle
