// Procedural quads: the filled quad and its follow-up, the nine-sliced quad, the repeating quad,
// and the sprite table.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"
#include "ui/common/render/FilledQuad.h"
#include "ui/common/render/NineSlicedQuad.h"
#include "ui/common/render/SpriteTable.h"
#include "ui/common/render/UvExpandQuad.h"
#include "ui/common/resources/BuiltinResources.h"
#include "ui/common/resources/ResourceManager.h"

namespace wendle {
namespace {

using eng::Vector2;
using eng::Vector3;

// Builds quads and compares their vertices, uvs and triangles with values worked out by hand. Make
// creates the object inactive, the test fills in the fields, and Wake activates it, so the first
// build already sees them. Later changes are followed by a harness frame, a Resize or a Rebuild,
// and the mesh's upload count tells whether a build took place; the mesh object itself stays the
// same throughout. The layout test goes the same way with fields from a parsed tree, and the
// sprite table test needs only a resource lookup by name.
constexpr float kTol = 1e-5f;

void ExpectPoints(const std::vector<Vector3>& got, const std::vector<Vector2>& want, const std::string& what) {
    // Sizes are compared first so that the loop cannot index past the end. A failure here returns
    // from this helper only; the calling test goes on with its next check.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, kTol) << what << ", vertex " << i;
        EXPECT_NEAR(got[i].y, want[i].y, kTol) << what << ", vertex " << i;
        EXPECT_EQ(got[i].z, 0) << what << ", vertex " << i;
    }
}

void ExpectUvs(const std::vector<Vector2>& got, const std::vector<Vector2>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, kTol) << what << ", uv " << i;
        EXPECT_NEAR(got[i].y, want[i].y, kTol) << what << ", uv " << i;
    }
}

class ProceduralQuadTest : public ::testing::Test {
protected:
    /// An inactive object with a `T` and a mesh renderer (so it is drawn); `Wake` runs its creation.
    template <class T>
    T* Make(const std::string& name) {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        // Deactivated before the component is added, or its creation would run at once with
        // default fields.
        o->SetActive(false);
        o->AddComponent<eng::MeshRenderer>();
        return o->AddComponent<T>();
    }
    template <class T>
    T* Wake(T* c) {
        // Activation runs the creation step, so all fields that the first build depends on must be
        // set by now.
        c->GameObject().SetActive(true);
        return c;
    }

    eng::test::EngineHarness h_;
};

// ---- FilledQuad ----

TEST_F(ProceduralQuadTest, FilledQuadFillsTheUnitSquareFromItsStartAngle) {
    using D = FillDirection;
    // Corners run counterclockwise from the top right, the order a completely filled quad uses.
    const std::vector<Vector2> square = {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
    struct Case {
        const char* what;
        D direction;
        float amount, angle;
        bool invert;
        std::vector<Vector2> vertices;
        std::vector<int32_t> triangles;
    };
    // Radial fills are a fan: the centre, the point at the start angle, the corners passed
    // counterclockwise, then the end point. A quarter from 90° starts at (0, 0.5), passes (-0.5,
    // 0.5) and ends at (-0.5, 0). Inverted, the fill covers the last quarter instead, from 360° to
    // 450°, which is the top right. The amount is a share of a full turn for Radial90 and
    // Radial180 too. Horizontal and vertical fills ignore the start angle: 0.25 keeps x from -0.5
    // to -0.25, and inverted vertical keeps the top quarter.
    const std::vector<Case> cases = {
        {"radial 0.25 from 90°",
         D::Radial360,
         0.25f,
         90,
         false,
         {{0, 0}, {0, 0.5f}, {-0.5f, 0.5f}, {-0.5f, 0}},
         {0, 2, 1, 0, 3, 2}},
        {"radial 0.25 from 0°",
         D::Radial90,
         0.25f,
         0,
         false,
         {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}},
         {0, 2, 1, 0, 3, 2}},
        {"radial 0.25 from -90°",
         D::Radial180,
         0.25f,
         -90,
         false,
         {{0, 0}, {0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}},
         {0, 2, 1, 0, 3, 2}},
        {"inverted 0.25 from 90°: the last quarter of a turn from 90°",
         D::Radial360,
         0.25f,
         90,
         true,
         {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}},
         {0, 2, 1, 0, 3, 2}},
        {"amount 1 from 300° is the full square", D::Radial360, 1, 300, false, square, {0, 2, 1, 3, 2, 0}},
        {"amount 0.001 is empty", D::Radial360, 0.001f, 45, false, {}, {}},
        {"horizontal 0.25",
         D::Horizontal,
         0.25f,
         90,
         false,
         {{-0.25f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {-0.25f, -0.5f}},
         {0, 2, 1, 3, 2, 0}},
        {"vertical 0.25 inverted",
         D::Vertical,
         0.25f,
         90,
         true,
         {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, 0.25f}, {0.5f, 0.25f}},
         {0, 2, 1, 3, 2, 0}},
    };
    for (const Case& c : cases) {
        auto* q = Make<FilledQuad>(c.what);
        q->FillDirection = c.direction;
        q->FillAmount = c.amount;
        q->StartAngle = c.angle;
        q->Invert = c.invert;
        Wake(q);
        // Available straight after waking, without a frame; even the empty fill has a mesh, only
        // one without vertices.
        const eng::MeshPtr& m = q->BuiltMesh();
        ASSERT_TRUE(m) << c.what;
        ExpectPoints(m->vertices(), c.vertices, c.what);
        std::vector<Vector2> uv;
        for (const Vector2& p : c.vertices) {
            // For example, the corner (-0.5, 0.5) takes the uv (0, 1), so a partial fill cuts the
            // picture off instead of squeezing it.
            uv.push_back({p.x + 0.5f, p.y + 0.5f});  // the square over the whole texture
        }
        ExpectUvs(m->Uv(), uv, c.what);
        EXPECT_EQ(m->Triangles(), c.triangles) << c.what;
        EXPECT_TRUE(m->Colors().empty()) << c.what;
        EXPECT_EQ(q->GameObject().GetComponent<eng::MeshFilter>()->SharedMesh(), m) << c.what;
    }
}

TEST_F(ProceduralQuadTest, ANegativeStartAngleDrawsWhatTheAnglePlusATurnDraws) {
    // The amounts lie on both sides of half a turn, with and without inversion, so that the arcs
    // pass different numbers of corners.
    const struct {
        float amount;
        bool invert;
    } cases[] = {{0.25f, false}, {0.6f, false}, {0.6f, true}, {0.9f, true}, {0.3f, false}};
    for (const auto& c : cases) {
        for (float angle : {-90.0f, -450.0f, -1.0f, -359.5f}) {
            auto* neg = Make<FilledQuad>("negative");
            auto* pos = Make<FilledQuad>("positive");
            neg->FillAmount = pos->FillAmount = c.amount;
            neg->Invert = pos->Invert = c.invert;
            neg->StartAngle = angle;
            // Brings the angle into the range from 0 up to 360. For -450, floor(-1.25) is -2, so
            // the result is -450 + 720 = 270; -1 gives 359 and -359.5 gives 0.5.
            pos->StartAngle = angle - 360 * std::floor(angle / 360);
            Wake(neg);
            Wake(pos);
            const std::string what = "amount " + std::to_string(c.amount) + " from " + std::to_string(angle);
            std::vector<Vector2> want;
            // The helper expects flat points, so the positive quad's vertices are copied without
            // their z.
            for (const Vector3& p : pos->BuiltMesh()->vertices()) {
                want.push_back({p.x, p.y});
            }
            ExpectPoints(neg->BuiltMesh()->vertices(), want, what);
            EXPECT_EQ(neg->BuiltMesh()->Triangles(), pos->BuiltMesh()->Triangles()) << what;
        }
    }
}

TEST_F(ProceduralQuadTest, FilledQuadRebuildsBeforeADrawOnlyWhenSomethingChanged) {
    auto* q = Wake(Make<FilledQuad>("follow"));
    // Set after waking, so this change reaches the mesh only through the check made before a draw
    // in the next frame.
    q->FillAmount = 0.5f;
    h_.Frame();
    const eng::MeshPtr m = q->BuiltMesh();
    ASSERT_TRUE(m);
    // Baseline for the steps below, which count builds relative to it and not from zero.
    const int built = m->UploadCount();
    // Half a turn gives the centre, the start point, two corners and the end point.
    EXPECT_EQ(m->VertexCount(), 5) << "half a turn";
    EXPECT_EQ(q->CurAmount(), 0.5f);

    // The steps build on each other: the amount stays at 0.75 until the last one moves it to the
    // next larger float. That one must rebuild, so amounts are compared exactly and without a
    // tolerance.
    const struct {
        const char* what;
        std::function<void(FilledQuad&)> change;
        bool rebuilds;
    } steps[] = {
        {"0.5 written over 0.5", [](FilledQuad& f) { f.FillAmount = 0.5f; }, false},
        {"nothing", [](FilledQuad&) {}, false},
        {"another amount", [](FilledQuad& f) { f.FillAmount = 0.75f; }, true},
        {"another start angle", [](FilledQuad& f) { f.StartAngle = 10; }, true},
        {"the flag", [](FilledQuad& f) { f.WantRebuild = true; }, true},
        {"the smallest change of amount", [](FilledQuad& f) { f.FillAmount = std::nextafter(0.75f, 1.0f); }, true},
    };
    int expected = built;
    for (const auto& s : steps) {
        s.change(*q);
        h_.Frame();
        // Counts up over the whole list, so a missing or extra build also shows in the steps after
        // it.
        expected += s.rebuilds ? 1 : 0;
        EXPECT_EQ(m->UploadCount(), expected) << s.what;
        EXPECT_FALSE(q->WantRebuild) << s.what;
    }
    EXPECT_EQ(q->BuiltMesh(), m) << "one mesh, cleared and refilled";
    EXPECT_TRUE(m->IsReadable());
    EXPECT_EQ(q->CurAngle(), 10);

    eng::DestroyImmediate(q);
    h_.Frame();
    // The test still holds a pointer to the mesh, so it is gone because the component destroyed
    // it, not because the last reference was dropped.
    EXPECT_FALSE(eng::Alive(m)) << "destroyed with its component";
}

// ---- NineSlicedQuad ----

/// The 16 vertices of a grid of columns `x` and rows `y`, row by row.
std::vector<Vector2> Grid(const std::vector<float>& x, const std::vector<float>& y) {
    std::vector<Vector2> g;
    // Rows form the outer loop, so the vertex at a row and column has the index row * 4 + column.
    // The triangle checks further down rely on that numbering.
    for (float row : y) {
        for (float col : x) {
            g.push_back({col, row});
        }
    }
    return g;
}

TEST_F(ProceduralQuadTest, NineSlicedQuadPlacesItsGridAroundThePivot) {
    struct Case {
        const char* what;
        Pivot pivot;
        Vector2 total, center, uvMinCenter, uvMaxCenter;
        std::vector<float> columns, rows;
    };
    // The border space is shared out by the texture widths beside the centre. In x, 4 - 2 = 2 is
    // left, and the uv widths 0.25 and 1 - 0.5 = 0.5 split it into 2/3 and 4/3, so the columns are
    // -2, -4/3, 2/3 and 2. The pivot then only shifts the grid: left bottom starts it at 0, right
    // top ends it at 0. With the defaults both the border and its uv widths are 0, and the split
    // must still give finite numbers.
    const std::vector<Case> cases = {
        {"defaults collapse onto the corners",
         Pivot::Center,
         {1, 1},
         {1, 1},
         {0, 0},
         {1, 1},
         {-0.5f, -0.5f, 0.5f, 0.5f},
         {-0.5f, -0.5f, 0.5f, 0.5f}},
        {"borders split by texture widths",
         Pivot::Center,
         {4, 2},
         {2, 1},
         {0.25f, 0.25f},
         {0.5f, 0.75f},
         {-2, -4.0f / 3, 2.0f / 3, 2},
         {-1, -0.5f, 0.5f, 1}},
        {"left bottom",
         Pivot::LeftBottom,
         {4, 2},
         {2, 1},
         {0.25f, 0.25f},
         {0.5f, 0.75f},
         {0, 2.0f / 3, 8.0f / 3, 4},
         {0, 0.5f, 1.5f, 2}},
        {"right top",
         Pivot::RightTop,
         {4, 2},
         {2, 1},
         {0.25f, 0.25f},
         {0.5f, 0.75f},
         {-4, -10.0f / 3, -4.0f / 3, 0},
         {-2, -1.5f, -0.5f, 0}},
        {"top",
         Pivot::Top,
         {4, 2},
         {2, 1},
         {0.25f, 0.25f},
         {0.5f, 0.75f},
         {-2, -4.0f / 3, 2.0f / 3, 2},
         {-2, -1.5f, -0.5f, 0}},
    };
    for (const Case& c : cases) {
        auto* n = Make<NineSlicedQuad>(c.what);
        n->Pivot = c.pivot;
        n->SizeTotal = c.total;
        n->SizeCenter = c.center;
        n->UvMinCenter = c.uvMinCenter;
        n->UvMaxCenter = c.uvMaxCenter;
        Wake(n);
        const eng::MeshPtr& m = n->BuiltMesh();
        ASSERT_TRUE(m) << c.what;
        ExpectPoints(m->vertices(), Grid(c.columns, c.rows), c.what);
        // Unlike the positions, the uvs depend on neither the pivot nor the sizes: the outer lines
        // are always 0 and 1, and the inner ones come from the centre's uv corners.
        const std::vector<float> us = {0, c.uvMinCenter.x, c.uvMaxCenter.x, 1};
        const std::vector<float> vs = {0, c.uvMinCenter.y, c.uvMaxCenter.y, 1};
        std::vector<Vector2> uv;
        for (float v : vs) {
            for (float u : us) {
                uv.push_back({u, v});
            }
        }
        ExpectUvs(m->Uv(), uv, c.what);
        // Nine cells of two triangles make 9 * 6 indices. Cells without any area are kept, as the
        // default case shows.
        EXPECT_EQ(m->IndexCount(), 54) << c.what;
        EXPECT_NEAR(m->bounds().min().x, c.columns.front(), kTol) << c.what;
        EXPECT_NEAR(m->bounds().max().y, c.rows.back(), kTol) << c.what;
        EXPECT_TRUE(m->IsDynamic()) << c.what;
        EXPECT_EQ(n->GameObject().GetComponent<eng::MeshFilter>()->SharedMesh(), m) << c.what;
    }
}

TEST_F(ProceduralQuadTest, NineSlicedQuadResizesAndRefillsItsOneMesh) {
    auto* n = Make<NineSlicedQuad>("nine");
    n->SizeTotal = {4, 2};
    n->SizeCenter = {2, 1};
    Wake(n);
    const eng::MeshPtr m = n->BuiltMesh();
    const int built = m->UploadCount();

    // The height differs by 1e-6, which Resize treats as equal, so it does not even mark the quad
    // for a rebuild.
    n->Resize(Vector2{4, 2 + 1e-6f}, false);
    EXPECT_FALSE(n->WantRebuild) << "equal within the threshold";
    n->Resize(Vector2{4, 2}, Vector2{2, 1}, true);
    EXPECT_EQ(m->UploadCount(), built) << "both equal: nothing";

    // With only a total given, the centre grows by the same amount: the total goes from (4, 2) to
    // (6, 3), so the centre goes from (2, 1) to (4, 2).
    n->Resize(Vector2{6, 3}, false);
    EXPECT_EQ(n->SizeTotal, Vector2(6, 3));
    EXPECT_EQ(n->SizeCenter, Vector2(4, 2)) << "the border cells keep their size";
    EXPECT_TRUE(n->WantRebuild);
    EXPECT_EQ(m->UploadCount(), built) << "no rebuild without autoRebuild";
    // The flag set by Resize is picked up here, which costs one build however the size was changed
    // before it.
    h_.Frame();
    EXPECT_EQ(m->UploadCount(), built + 1) << "before the draw";
    EXPECT_FALSE(n->WantRebuild);

    n->Resize(Vector2{8, 4}, Vector2{1, 1}, true);
    EXPECT_EQ(m->UploadCount(), built + 2) << "autoRebuild rebuilds at once";
    EXPECT_EQ(n->SizeCenter, Vector2(1, 1));
    // The border space in x is 8 - 1 = 7. The uv corners were left at their defaults, so both uv
    // borders are 0 wide and the space is halved: 3.5 on each side puts the inner columns at -0.5
    // and 0.5.
    ExpectPoints(std::vector<Vector3>(m->vertices().begin(), m->vertices().begin() + 4),
                 {{-4, -2}, {-0.5f, -2}, {0.5f, -2}, {4, -2}}, "the first row after the resize");

    n->FillCenter = false;
    n->Rebuild();
    EXPECT_EQ(n->BuiltMesh(), m) << "the same mesh every time";
    // Eight cells remain without the centre: 8 * 6 = 48.
    ASSERT_EQ(m->IndexCount(), 48);
    const std::vector<int32_t>& t = m->Triangles();
    // The three cells of row 0 and the first of row 1 take 4 * 6 = 24 indices, so the fifth cell
    // starts at 24. With the centre left out it is the one whose lower left vertex is 1 * 4 + 2 =
    // 6.
    EXPECT_EQ(std::vector<int32_t>(t.begin() + 24, t.begin() + 30), (std::vector<int32_t>{6, 10, 7, 7, 10, 11}))
        << "the fifth cell is row 1, column 2";
    // Within a cell starting at vertex v the order is v, v + 4, v + 1, then v + 1, v + 4, v + 5,
    // where + 4 is one row up.
    EXPECT_EQ(std::vector<int32_t>(t.begin(), t.begin() + 6), (std::vector<int32_t>{0, 4, 1, 1, 4, 5}));
    n->FillCenter = true;
    n->Rebuild();
    EXPECT_EQ(std::vector<int32_t>(m->Triangles().begin() + 24, m->Triangles().begin() + 30),
              (std::vector<int32_t>{5, 9, 6, 6, 9, 10}))
        << "with the centre the fifth cell is row 1, column 1";
}

// ---- UvExpandQuad ----

TEST_F(ProceduralQuadTest, UvExpandQuadRepeatsTheTextureWithTheWatchedScale) {
    eng::SceneObject* watched = eng::SceneObject::Create("watched");
    watched->transform().SetLocalScale({3, 2, 1});
    auto* q = Make<UvExpandQuad>("repeat");
    q->MonitorTrans = &watched->transform();
    // The texture repeats by watched scale times UvScale: 3 * 0.5 = 1.5 across and 2 * 1 = 2 up,
    // which become the uvs of the far corner.
    q->UvScale = {0.5f, 1};
    Wake(q);
    const eng::MeshPtr m = q->BuiltMesh();
    ASSERT_TRUE(m);
    ExpectPoints(m->vertices(), {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}, "positions");
    ExpectUvs(m->Uv(), {{0, 0}, {1.5f, 0}, {0, 2}, {1.5f, 2}}, "scale (3, 2) at (0.5, 1)");
    EXPECT_EQ(m->Triangles(), (std::vector<int32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(q->GameObject().GetComponent<eng::MeshFilter>()->SharedMesh(), m);
    // The mesh stays a unit square whatever the watched scale is; only its uvs change.
    EXPECT_EQ(m->bounds().size(), Vector3(1, 1, 0));

    h_.RunFrames(3);
    // The single upload is the one made on waking.
    EXPECT_EQ(m->UploadCount(), 1) << "no rebuild while the scale stays";
    // Changes y by less than the threshold and z by a lot, so a build here would mean that one of
    // the two is compared when it should not be.
    watched->transform().SetLocalScale({3, 2 + 1e-6f, 5});
    h_.Frame();
    EXPECT_EQ(m->UploadCount(), 1) << "equal within the threshold; z is not watched";
    watched->transform().SetLocalScale({4, 1, 1});
    h_.Frame();
    EXPECT_EQ(m->UploadCount(), 2);
    EXPECT_EQ(q->BuiltMesh(), m);
    // Holds the watched scale that was last built, before UvScale is applied; the uvs are
    // therefore (4 * 0.5, 1 * 1).
    EXPECT_EQ(q->BuiltSize(), Vector2(4, 1));
    ExpectUvs(m->Uv(), {{0, 0}, {2, 0}, {0, 1}, {2, 1}}, "scale (4, 1)");

    // MonitorTrans is left unset, so neither waking nor a frame creates a mesh.
    auto* unwatched = Wake(Make<UvExpandQuad>("unwatched"));
    h_.Frame();
    EXPECT_FALSE(unwatched->BuiltMesh()) << "nothing without a watched transform";
}

// ---- layouts ----

TEST_F(ProceduralQuadTest, QuadsTakeTheirFieldsFromLayouts) {
    // The watched object is referred to by its name, and its own transform carries the scale that
    // the repeating quad reads.
    const std::string json = R"({"name": "root", "children": [
        {"name": "watched", "transform": {"scale": [2, 3, 1]}},
        {"name": "filled", "components": [{"type": "MeshRenderer"}, {"type": "FilledQuad", "fields":
            {"FillDirection": "Radial360", "FillAmount": 0.25, "StartAngle": 90, "Invert": false}}]},
        {"name": "nine", "components": [{"type": "NineSlicedQuad", "fields": {"Pivot": "LeftBottom",
            "SizeTotal": [4, 2], "SizeCenter": [2, 1], "UvMinCenter": [0.25, 0.25], "UvMaxCenter": [0.5, 0.75],
            "FillCenter": false}}]},
        {"name": "repeat", "components": [{"type": "UvExpandQuad", "fields": {"MonitorTrans": "watched",
            "UvScale": [1, 2]}}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

    auto* filled = root->FindChild("filled")->GetComponent<FilledQuad>();
    // No frame has run, so the mesh comes from creation during the build. It is the quarter from
    // 90° only if the fields were filled in before creation.
    ExpectPoints(filled->BuiltMesh()->vertices(), {{0, 0}, {0, 0.5f}, {-0.5f, 0.5f}, {-0.5f, 0}}, "filled");

    auto* nine = root->FindChild("nine")->GetComponent<NineSlicedQuad>();
    EXPECT_EQ(nine->Pivot, Pivot::LeftBottom);
    EXPECT_FALSE(nine->FillCenter);
    EXPECT_EQ(nine->BuiltMesh()->IndexCount(), 48);
    // The left bottom pivot puts the smallest corner on the origin, so the largest corner equals
    // SizeTotal.
    EXPECT_EQ(nine->BuiltMesh()->bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(nine->BuiltMesh()->bounds().max(), Vector3(4, 2, 0));

    auto* repeat = root->FindChild("repeat")->GetComponent<UvExpandQuad>();
    ASSERT_TRUE(repeat->MonitorTrans);
    EXPECT_EQ(&repeat->MonitorTrans->GameObject(), root->FindChild("watched"));
    ASSERT_TRUE(repeat->BuiltMesh());
    // The watched scale (2, 3) times UvScale (1, 2) gives 2 repeats across and 6 up.
    ExpectUvs(repeat->BuiltMesh()->Uv(), {{0, 0}, {2, 0}, {0, 6}, {2, 6}}, "scale (2, 3) at (1, 2)");
}

// ---- SpriteTable ----

TEST_F(ProceduralQuadTest, ASpriteTableFindsSpritesByNameTheLaterWinning) {
    const eng::TexturePtr tex = eng::Texture::Create(8, 8, "atlas");
    const eng::SpritePtr first = eng::Sprite::Create("icon", tex);
    const eng::SpritePtr later = eng::Sprite::Create("icon", tex);
    const eng::SpritePtr other = eng::Sprite::Create("frame", tex);
    BuiltinResources::Register("Tables/Icons", [&] {
        auto t = std::make_shared<SpriteTable>();
        // The null entry has to be skipped when the names are collected. Two sprites are called
        // "icon", and the one further back in the list replaces the earlier one.
        t->Sprites = {first, nullptr, other, later};
        return t;
    });
    const std::shared_ptr<SpriteTable> table = ResourceManager::LoadResource<SpriteTable>("Tables/Icons");
    ASSERT_TRUE(table) << "loaded like any data asset";
    // The same pointer comes back, so the factory is not run a second time and edits to the table
    // are seen by everyone who loads it.
    EXPECT_EQ(ResourceManager::LoadResource<SpriteTable>("Tables/Icons"), table) << "and cached";

    const struct {
        const char* name;
        eng::SpritePtr sprite;
    } cases[] = {{"icon", later}, {"frame", other}, {"missing", nullptr}, {"", nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(table->GetSprite(c.name), c.sprite) << c.name;
    }

    const eng::SpritePtr added = eng::Sprite::Create("added", tex);
    // The lookups above have already built the name map, so a sprite appended now stays unknown
    // until RebuildTable is called.
    table->Sprites.push_back(added);
    EXPECT_EQ(table->GetSprite("added"), nullptr) << "the map is kept until it is rebuilt";
    table->RebuildTable();
    EXPECT_EQ(table->GetSprite("added"), added);
    // The rule for equal names has to hold for the rebuilt map as well.
    EXPECT_EQ(table->GetSprite("icon"), later);
}

}  // namespace
}  // namespace wendle
