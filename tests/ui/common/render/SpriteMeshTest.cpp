// Procedural sprite meshes: filled, tiled and nine-sliced sprites, the sheet quad, and the
// rebuild frame they share (material, mesh life, dirty flag, refusals).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RandomSource.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/UiAssets.h"
#include "support/EngineHarness.h"
#include "ui/common/render/FilledSprite.h"
#include "ui/common/render/NineSlicedSprite.h"
#include "ui/common/render/SharedSpriteMaterial.h"
#include "ui/common/render/TextureSheetQuad.h"
#include "ui/common/render/TiledSprite.h"

namespace wendle {
namespace {

using eng::Vector2;
using eng::Vector3;

constexpr float kTol = 1e-5f;

// The size assertion guards the indexing below. Being an ASSERT in a helper, it leaves only this
// function and the calling test goes on. The z value is compared exactly because these meshes are
// flat.
void ExpectPoints(const std::vector<Vector3>& got, const std::vector<Vector2>& want, const std::string& what) {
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

class SpriteMeshTest : public ::testing::Test {
protected:
    /// An inactive object with a `T`: the test sets fields, then `Wake` runs its creation.
    template <class T>
    T* Make(const std::string& name) {
        // The object is switched off before the component is added, which holds back the
        // component's creation step. Added to an active object, it would build its mesh before the
        // test had set any field.
        eng::SceneObject* o = eng::SceneObject::Create(name);
        o->SetActive(false);
        return o->AddComponent<T>();
    }
    template <class T>
    T* Wake(T* c) {
        // Activation runs the creation step, which builds the first mesh from the fields as they
        // are now. Later field changes need a rebuild to show.
        c->GameObject().SetActive(true);
        return c;
    }
    /// A sprite component on the unit square: a whole 64 x 64 texture at `Size` 64 and 64 pixels
    /// per unit, so its mesh is the fill geometry itself.
    template <class T>
    T* UnitSprite(const std::string& name) {
        // 64 pixels at the default 64 pixels per unit make one unit, so corners lie at plus and
        // minus 0.5. The component is still asleep when returned, and the caller has to wake it.
        T* c = Make<T>(name);
        c->Sprite = full_;
        c->Size = {64, 64};
        return c;
    }
    // Reads the data as uploaded, which stays available after a static sprite releases its CPU
    // copy. Without a mesh it returns a static empty record, so the reference is valid and cases
    // that expect no geometry need no branch. Otherwise the reference belongs to the mesh and
    // should be fetched again after a rebuild.
    static const eng::Mesh::Uploaded& Drawn(const eng::MeshPtr& m) {
        static const eng::Mesh::Uploaded none;
        return m ? m->GetUploaded() : none;
    }

    // Member order matters: the harness is constructed before the texture, and the texture before
    // the sprite that is made from it.
    eng::test::EngineHarness h_;
    eng::TexturePtr tex_ = eng::Texture::Create(64, 64, "tex");
    eng::SpritePtr full_ = eng::Sprite::Create("full", tex_);
};

// ---- FilledSprite ----

TEST_F(SpriteMeshTest, FilledSpriteFillsTheUnitSquare) {
    using M = FilledSprite::FillMethod;
    // Corners run top right, top left, bottom left, bottom right. The two triangles, 0-2-1 and
    // 3-2-0, share the diagonal from 0 to 2.
    const std::vector<int32_t> quad = {0, 2, 1, 3, 2, 0};
    // Height at which a ray at 36 degrees from the centre meets the right edge x = 0.5, about
    // 0.363. The factor turns degrees into radians.
    const float t36 = 0.5f * std::tan(36 * 0.017453292f);
    struct Case {
        const char* what;
        M method;
        bool invert;
        float ratio;
        std::vector<Vector2> vertices;
        std::vector<Vector2> uv;  // empty: x + 0.5, y + 0.5 of each vertex
        std::vector<int32_t> triangles;
    };
    // A ratio up to 0.001 draws nothing, and from 1 upwards every method gives the plain quad.
    // Between them, inverting keeps the far end: horizontal 0.25 covers x from 0.25 to 0.5 instead
    // of -0.5 to -0.25. Radial fills are fans around the centre, anticlockwise from the middle of
    // the right edge, with a vertex at each square corner they pass. Inverted 0.9 skips the first
    // 36 degrees and runs to 360, past four corners, which gives seven vertices and five
    // triangles.
    const std::vector<Case> cases = {
        {"0.001 is empty", M::Horizontal, false, 0.001f, {}, {}, {}},
        {"0.001 radial is empty", M::Radial360, false, 0.001f, {}, {}, {}},
        {"0.0011 is a sliver",
         M::Horizontal,
         false,
         0.0011f,
         {{0.0011f - 0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.0011f - 0.5f, -0.5f}},
         {{0.0011f, 1}, {0, 1}, {0, 0}, {0.0011f, 0}},
         quad},
        {"1 is the full square",
         M::Radial360,
         false,
         1,
         {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
         {{1, 1}, {0, 1}, {0, 0}, {1, 0}},
         quad},
        {"above 1 is the full square",
         M::Vertical,
         true,
         3,
         {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
         {{1, 1}, {0, 1}, {0, 0}, {1, 0}},
         quad},
        {"horizontal 0.25",
         M::Horizontal,
         false,
         0.25f,
         {{-0.25f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {-0.25f, -0.5f}},
         {{0.25f, 1}, {0, 1}, {0, 0}, {0.25f, 0}},
         quad},
        {"horizontal 0.25 inverted",
         M::Horizontal,
         true,
         0.25f,
         {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.25f, -0.5f}, {0.5f, -0.5f}},
         {{1, 1}, {0.75f, 1}, {0.75f, 0}, {1, 0}},
         quad},
        {"vertical 0.25",
         M::Vertical,
         false,
         0.25f,
         {{0.5f, -0.25f}, {-0.5f, -0.25f}, {-0.5f, -0.5f}, {0.5f, -0.5f}},
         {{1, 0.25f}, {0, 0.25f}, {0, 0}, {1, 0}},
         quad},
        {"vertical 0.25 inverted",
         M::Vertical,
         true,
         0.25f,
         {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, 0.25f}, {0.5f, 0.25f}},
         {{1, 1}, {0, 1}, {0, 0.75f}, {1, 0.75f}},
         quad},
        {"radial 0.25",
         M::Radial360,
         false,
         0.25f,
         {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}},
         {},
         {0, 2, 1, 0, 3, 2}},
        {"radial 0.5",
         M::Radial360,
         false,
         0.5f,
         {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, 0}},
         {},
         {0, 2, 1, 0, 3, 2, 0, 4, 3}},
        {"Radial90 draws Radial360",
         M::Radial90,
         false,
         0.5f,
         {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, 0}},
         {},
         {0, 2, 1, 0, 3, 2, 0, 4, 3}},
        {"Radial180 draws Radial360",
         M::Radial180,
         false,
         0.5f,
         {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, 0}},
         {},
         {0, 2, 1, 0, 3, 2, 0, 4, 3}},
        {"radial 0.9 inverted",
         M::Radial360,
         true,
         0.9f,
         {{0, 0}, {0.5f, t36}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}},
         {},
         {0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 5, 4, 0, 6, 5}},
    };
    // Four different channel values, so a swapped or dropped channel shows. All are exact in
    // binary, which suits the equality check on the colours.
    const eng::Color tint{1, 0.5f, 0.25f, 0.75f};
    for (const Case& c : cases) {
        auto* s = UnitSprite<FilledSprite>(c.what);
        s->Method = c.method;
        s->Invert = c.invert;
        s->Ratio = c.ratio;
        s->Color = tint;
        Wake(s);
        const eng::Mesh::Uploaded& m = Drawn(s->BuiltMesh());
        ExpectPoints(m.vertices, c.vertices, c.what);
        std::vector<Vector2> uv = c.uv;
        // Radial cases leave the list empty and get it from the positions: vertex (-0.5, 0) gives
        // (0, 0.5). A case without vertices also lands here and keeps an empty list.
        if (uv.empty()) {
            for (const Vector2& p : c.vertices) {
                uv.push_back({p.x + 0.5f, p.y + 0.5f});
            }
        }
        ExpectUvs(m.uv, uv, c.what);
        EXPECT_EQ(m.triangles, c.triangles) << c.what;
        // One colour per vertex, so an empty shape must have an empty colour list as well.
        EXPECT_EQ(m.colors, std::vector<eng::Color>(c.vertices.size(), tint)) << c.what;
    }
}

TEST_F(SpriteMeshTest, EdgePointsLieOnTheUnitSquare) {
    const float t36 = 0.5f * std::tan(36 * 0.017453292f);
    // Angles are in degrees, and those outside 0 to 360 wrap: -90 lands where 270 does, 450 where
    // 90 does, and -324 where 36 does. At 45 and 135 the point is a corner, where the limiting
    // edge changes between the vertical and the horizontal side.
    const struct {
        float angle;
        Vector2 point;
    } cases[] = {{0, {0.5f, 0}},       {36, {0.5f, t36}}, {45, {0.5f, 0.5f}}, {90, {0, 0.5f}},
                 {135, {-0.5f, 0.5f}}, {180, {-0.5f, 0}}, {270, {0, -0.5f}},  {315, {0.5f, -0.5f}},
                 {360, {0.5f, 0}},     {-90, {0, -0.5f}}, {450, {0, 0.5f}},   {-324, {0.5f, t36}}};
    for (const auto& c : cases) {
        const Vector3 p = FilledSprite::GetVectexPos(c.angle);
        EXPECT_NEAR(p.x, c.point.x, kTol) << c.angle;
        EXPECT_NEAR(p.y, c.point.y, kTol) << c.angle;
        EXPECT_EQ(p.z, 0) << c.angle;
    }
}

TEST_F(SpriteMeshTest, FilledSpriteMapsIntoItsSpriteAndScalesToPixels) {
    const eng::TexturePtr wide = eng::Texture::Create(128, 64, "wide");
    auto* s = Make<FilledSprite>("right half");
    // The sprite covers texture pixels 64 to 128 of 128, so its own u range 0 to 1 lies at 0.5 to
    // 1 in the texture. Half a fill therefore ends at 0.5 + 0.5 * 0.5 = 0.75.
    s->Sprite = eng::Sprite::Create("right", wide, eng::Rect(64, 0, 64, 64));
    s->Ratio = 0.5f;  // horizontal: u 0..0.5 of the sprite
    Wake(s);
    const eng::Mesh::Uploaded& m = Drawn(s->BuiltMesh());
    ExpectUvs(m.uv, {{0.75f, 1}, {0.5f, 1}, {0.5f, 0}, {0.75f, 0}}, "half fill of the right half");
    // Size was left at its default. 100 / 64 is 1.5625 units, so the half extent is 0.78125 and
    // the half fill runs from there on the left to x = 0.
    const float half = 100.0f / 64 * 0.5f;  // Size 100 at 64 pixels per unit
    ExpectPoints(m.vertices, {{0, half}, {-half, half}, {-half, -half}, {0, -half}}, "scaled");
    // The bounds cover the whole Size although only the left half is drawn, so they do not shrink
    // or move with the ratio.
    EXPECT_NEAR(s->BuiltMesh()->bounds().size().x, 1.5625f, kTol);
    EXPECT_NEAR(s->BuiltMesh()->bounds().size().y, 1.5625f, kTol);
    EXPECT_EQ(s->BuiltMesh()->bounds().center, Vector3(0, 0, 0));

    s->SetRatio(1);
    // This static sprite gets a new mesh here, so the reference m taken above must not be used any
    // more; the data is fetched again.
    s->Rebuild();
    ExpectUvs(Drawn(s->BuiltMesh()).uv, {{1, 1}, {0.5f, 1}, {0.5f, 0}, {1, 0}}, "u 0..1 onto 0.5..1");
}

TEST_F(SpriteMeshTest, TheRendererGetsTheSharedMaterialOfTheSpritesTexture) {
    auto* a = Wake(UnitSprite<FilledSprite>("a"));
    auto* b = Wake(UnitSprite<NineSlicedSprite>("b"));
    const auto* ra = a->GameObject().GetComponent<eng::MeshRenderer>();
    const eng::MaterialPtr mat = ra->SharedMaterial();
    ASSERT_TRUE(eng::Alive(mat));
    EXPECT_EQ(mat->mainTexture, tex_);
    EXPECT_EQ(mat->shader, eng::Shader::Find("Sprites/Default"));
    // The component takes its material from the shared cache, so asking the cache directly with
    // the same texture and shader gives the same object.
    EXPECT_EQ(mat, SharedSpriteMaterial::GetMaterial(tex_, eng::Shader::Find("Sprites/Default")));
    EXPECT_EQ(b->GameObject().GetComponent<eng::MeshRenderer>()->SharedMaterial(), mat) << "one texture, one material";

    // A material of the sprite's texture is kept; one of another texture is replaced.
    const eng::MaterialPtr own = eng::Material::Create(eng::Shader::Find("UI/Default"), "own");
    // This material has another shader than the cached one but the same texture. That it survives
    // the rebuild shows that the texture alone decides whether a material is kept.
    own->mainTexture = tex_;
    a->GameObject().GetComponent<eng::MeshRenderer>()->SetSharedMaterial(own);
    a->Rebuild();
    EXPECT_EQ(ra->SharedMaterial(), own);
    a->Sprite = eng::Sprite::Create("other", eng::Texture::Create(8, 8, "other"));
    a->Rebuild();
    EXPECT_EQ(ra->SharedMaterial()->mainTexture, a->Sprite->texture);
    EXPECT_NE(ra->SharedMaterial(), mat);
}

// ---- TiledSprite ----

TEST_F(SpriteMeshTest, TiledSpritePlacesCopiesAtTheEndsOfEqualSlots) {
    // The defaults are 5 tiles over 100 pixels, so a slot is 20 wide. Copy k is centred on the end
    // of its slot, -50 + 20 * (k + 1), which puts the last at 50, half outside the area. The ratio
    // times 5 is cut down to a whole number: 0.5 gives 2.5 and so 2 copies, 0.19 gives 0.95 and so
    // none. A negative ratio also gives none.
    const struct {
        float ratio;
        std::vector<float> centres;  // pixels
    } cases[] = {{1, {-30, -10, 10, 30, 50}}, {0.5f, {-30, -10}}, {0.19f, {}}, {-1, {}}};
    const eng::TexturePtr sheet = eng::Texture::Create(128, 64, "sheet");
    for (const auto& c : cases) {
        auto* t = Make<TiledSprite>("tiles");
        t->Sprite = eng::Sprite::Create("cell", sheet, eng::Rect(32, 16, 32, 16));
        t->Ratio = c.ratio;
        Wake(t);
        const std::string what = "ratio " + std::to_string(c.ratio);
        EXPECT_EQ(t->TileCnt(), static_cast<int32_t>(c.centres.size())) << what;
        const eng::Mesh::Uploaded& m = Drawn(t->BuiltMesh());
        ASSERT_GE(m.vertices.size(), 4 * c.centres.size()) << what;
        // The vertex list may be longer than the copies need. The index list has its exact length
        // and refers only to the first 4 vertices per copy, so it alone decides what is drawn.
        EXPECT_EQ(m.vertices.size(), static_cast<size_t>(TiledSprite::Positions().Capacity()))
            << what << ": the lists go to the mesh at their full room";
        ASSERT_EQ(m.triangles.size(), 6 * c.centres.size()) << what;
        // Half a tile, 10 pixels wide and 100 high by default, in units at 64 pixels per unit.
        const float hw = 5.0f / 64, hh = 50.0f / 64;
        for (size_t k = 0; k < c.centres.size(); ++k) {
            const float cx = c.centres[k] / 64;
            // Cuts out the four vertices of copy k, in the order bottom left, top left, bottom
            // right, top right.
            const std::vector<Vector3> copy(m.vertices.begin() + 4 * k, m.vertices.begin() + 4 * k + 4);
            ExpectPoints(copy, {{cx - hw, -hh}, {cx - hw, hh}, {cx + hw, -hh}, {cx + hw, hh}},
                         what + ", copy " + std::to_string(k));
            const std::vector<Vector2> uv(m.uv.begin() + 4 * k, m.uv.begin() + 4 * k + 4);
            // Every copy shows the whole cell: pixels 32 to 64 of 128 across and 16 to 32 of 64
            // up, hence 0.25 to 0.5 on both axes.
            ExpectUvs(uv, {{0.25f, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.5f}}, what);
            // Indices are shifted by four per copy, so copy 1 uses 4, 5, 6 and 6, 5, 7.
            const auto b = static_cast<int32_t>(4 * k);
            const std::vector<int32_t> idx(m.triangles.begin() + 6 * k, m.triangles.begin() + 6 * k + 6);
            EXPECT_EQ(idx, (std::vector<int32_t>{b, b + 1, b + 2, b + 2, b + 1, b + 3})) << what;
        }
        // The width of the bounds comes from Size, so it is the same for five copies and for none.
        EXPECT_NEAR(t->BuiltMesh()->bounds().size().x, 100.0f / 64, kTol) << what;
        eng::DestroyImmediate(&t->GameObject());
    }
}

TEST_F(SpriteMeshTest, TiledSpriteSettersFlagOnlyWhatChangesTheCopies) {
    auto* t = Wake(UnitSprite<TiledSprite>("tiles"));
    t->SetRatio(0.5f);
    EXPECT_TRUE(t->WantRebuild) << "5 copies become 2";
    t->Rebuild();
    ASSERT_EQ(t->TileCnt(), 2);
    ASSERT_EQ(t->BuiltMesh()->IndexCount(), 12);
    // 0.55 * 5 is 2.75, still 2 copies. The new ratio is stored all the same, so later
    // calculations use it, but the mesh would come out identical and no rebuild is asked for.
    t->SetRatio(0.55f);
    EXPECT_FLOAT_EQ(t->Ratio, 0.55f);
    EXPECT_FALSE(t->WantRebuild) << "still 2 copies";
    t->SetRatio(0.6f);
    EXPECT_TRUE(t->WantRebuild) << "3 copies";
    t->Rebuild();
    // The setter takes the number of tiles at full ratio, which is already 5, while TileCnt()
    // returns the copies left after the ratio, now 3. Mixing up the two would set the flag here.
    t->SetTileCnt(5);
    EXPECT_FALSE(t->WantRebuild) << "the same tile count";
    // With the ratio at 0.6 this raises the copies from 3 to 6.
    t->SetTileCnt(10);
    EXPECT_TRUE(t->WantRebuild);
}

// ---- NineSlicedSprite ----

TEST_F(SpriteMeshTest, NineSlicedSpriteKeepsItsBorderInPixels) {
    // The border is left, bottom, right, top in pixels. At 100 pixels per unit the default Size is
    // one unit, so the inner columns lie at -0.5 + 0.1 and 0.5 - 0.2. In the texture the same 10
    // pixels are measured from the sprite's rect: (40 + 10) / 160 = 0.3125, and the top line is
    // (96 - 15) / 128 = 0.6328125. Without a border the inner lines fall onto the outer ones; the
    // outer cells then have no area, but the vertex count stays 16.
    const struct {
        const char* what;
        eng::SpriteBorder border;
        std::vector<float> columns, rows, us, vs;
    } cases[] = {
        {"borders",
         {10, 5, 20, 15},
         {-0.5f, -0.4f, 0.3f, 0.5f},
         {-0.5f, -0.45f, 0.35f, 0.5f},
         {0.25f, 0.3125f, 0.375f, 0.5f},
         {0.5f, 0.5390625f, 0.6328125f, 0.75f}},
        {"no border",
         {},
         {-0.5f, -0.5f, 0.5f, 0.5f},
         {-0.5f, -0.5f, 0.5f, 0.5f},
         {0.25f, 0.25f, 0.5f, 0.5f},
         {0.5f, 0.5f, 0.75f, 0.75f}},
    };
    const eng::TexturePtr sheet = eng::Texture::Create(160, 128, "sheet");
    for (const auto& c : cases) {
        auto* n = Make<NineSlicedSprite>(c.what);
        n->Sprite = eng::Sprite::Create("panel", sheet, eng::Rect(40, 64, 40, 32), {0.5f, 0.5f}, 100, c.border);
        n->PixPerUnit = 100;
        n->Color = {0, 1, 0, 1};
        Wake(n);
        const eng::Mesh::Uploaded& m = Drawn(n->BuiltMesh());
        ASSERT_EQ(m.vertices.size(), 16u) << c.what;
        for (size_t col = 0; col < 4; ++col) {
            for (size_t row = 0; row < 4; ++row) {
                // Row changes fastest, so vertex 6 is column 1, row 2. The index checks below
                // depend on this order.
                const size_t v = 4 * col + row;  // column by column
                EXPECT_NEAR(m.vertices[v].x, c.columns[col], kTol) << c.what << " vertex " << v;
                EXPECT_NEAR(m.vertices[v].y, c.rows[row], kTol) << c.what << " vertex " << v;
                EXPECT_NEAR(m.uv[v].x, c.us[col], kTol) << c.what << " vertex " << v;
                EXPECT_NEAR(m.uv[v].y, c.vs[row], kTol) << c.what << " vertex " << v;
            }
        }
        EXPECT_EQ(m.colors, std::vector<eng::Color>(16, eng::Color(0, 1, 0, 1))) << c.what;
        // Nine cells of two triangles each: 9 * 6 = 54 indices, also when some cells have no area.
        ASSERT_EQ(m.triangles.size(), 54u) << c.what;
        EXPECT_EQ(std::vector<int32_t>(m.triangles.begin(), m.triangles.begin() + 6),
                  (std::vector<int32_t>{0, 1, 4, 4, 1, 5}));
        // Cells are ordered column by column like the vertices, so offset 18 starts the second
        // column. A cell with lower left vertex v uses v, v + 1, v + 4 and v + 5, here 4, 5, 8 and
        // 9.
        EXPECT_EQ(std::vector<int32_t>(m.triangles.begin() + 18, m.triangles.begin() + 24),
                  (std::vector<int32_t>{4, 5, 8, 8, 5, 9}))
            << "the fourth cell is column 1, row 0";
        EXPECT_EQ(std::vector<int32_t>(m.triangles.end() - 6, m.triangles.end()),
                  (std::vector<int32_t>{10, 11, 14, 14, 11, 15}));
        // The topology does not depend on size or border, so the same fixed index table serves
        // both cases.
        EXPECT_EQ(m.triangles,
                  std::vector<int32_t>(NineSlicedSprite::_idxAry().begin(), NineSlicedSprite::_idxAry().end()));
    }
}

// ---- TextureSheetQuad ----

TEST_F(SpriteMeshTest, TextureSheetQuadShowsARandomFrameInWholeFrameUnits) {
    // Coordinates count whole frames instead of running from 0 to 1. The column is the frame
    // modulo TileX and the row the frame divided by TileX: frame 5 of a sheet 4 wide is column 1,
    // row 1, so its corners go from (1, 1) to (2, 2).
    const struct {
        int32_t tileX, tileY, frame;
        std::vector<Vector2> uv;
    } cases[] = {{4, 2, 5, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
                 {4, 2, 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
                 {1, 1, 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
                 {3, 3, 8, {{2, 2}, {3, 2}, {2, 3}, {3, 3}}}};
    eng::RandomSource& random = eng::RandomSource::Current();
    for (const auto& c : cases) {
        auto* q = Make<TextureSheetQuad>("sheet");
        q->TileX = c.tileX;
        q->TileY = c.tileY;
        // Has to come before Wake, because the frame is drawn during creation.
        random.Script({c.frame});
        Wake(q);
        EXPECT_EQ(random.ScriptedLeft(), 0u) << "one draw on creation";
        const std::string what =
            std::to_string(c.tileX) + "x" + std::to_string(c.tileY) + " frame " + std::to_string(c.frame);
        ASSERT_TRUE(q->BuiltMesh()) << what;
        const eng::Mesh::Uploaded& m = Drawn(q->BuiltMesh());
        ExpectPoints(m.vertices, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}, what);
        ExpectUvs(m.uv, c.uv, what);
        EXPECT_EQ(m.triangles, (std::vector<int32_t>{0, 1, 2, 2, 1, 3})) << what;
        EXPECT_TRUE(m.colors.empty()) << what;
        EXPECT_FALSE(q->BuiltMesh()->IsReadable()) << "uploaded without its CPU copy";
        EXPECT_EQ(q->GameObject().GetComponent<eng::MeshFilter>()->SharedMesh(), q->BuiltMesh()) << what;
    }
    // Draws spread over every frame of the sheet (a fixed seed, so the run is the same every time).
    random.InitState(75);
    std::vector<int> seen(8);
    for (int i = 0; i < 200; ++i) {
        auto* q = Make<TextureSheetQuad>("sheet");
        q->TileX = 4;
        q->TileY = 2;
        Wake(q);
        const Vector2 uv = Drawn(q->BuiltMesh()).uv.at(0);
        // Turns the first corner back into its frame number, (1, 1) into 1 * 4 + 1 = 5. The
        // checked access throws if a frame lies outside the sheet.
        ++seen.at(static_cast<size_t>(uv.y * 4 + uv.x));
        eng::DestroyImmediate(&q->GameObject());
    }
    for (int n : seen) {
        EXPECT_GT(n, 0);
    }
}

TEST_F(SpriteMeshTest, ASheetWithoutFramesIsRefusedOnceAndLeavesTheMesh) {
    // Two negative counts have the positive product 1, and 65536 * 65536 is 2 to the power 32,
    // which does not fit in 32 bits. Looking only at a 32-bit product would therefore not be
    // enough to refuse these sheets.
    const struct { int32_t tileX, tileY; } cases[] = {{0, 2}, {4, 0}, {-1, -1}, {65536, 65536}};
    for (const auto& c : cases) {
        eng::test::LogCapture log;
        auto* q = Make<TextureSheetQuad>("sheet");
        q->TileX = c.tileX;
        q->TileY = c.tileY;
        Wake(q);
        // Creation has already been refused once; this second attempt must be refused too, but
        // without another warning.
        q->Rebuild();
        EXPECT_FALSE(q->BuiltMesh()) << c.tileX << "x" << c.tileY;
        EXPECT_EQ(log.Count(eng::LogType::Warning), 1u) << c.tileX << "x" << c.tileY << ": logged once";
    }
    auto* q = Make<TextureSheetQuad>("sheet");
    q->TileX = 2;
    Wake(q);
    // Holding the pointer keeps the old object's address taken, so the later comparison with a new
    // mesh is reliable and its state can still be asked for after it is destroyed.
    const eng::MeshPtr built = q->BuiltMesh();
    q->TileX = 0;
    q->Rebuild();
    EXPECT_EQ(q->BuiltMesh(), built) << "the mesh stays as it was";
    EXPECT_TRUE(eng::Alive(built));
    q->TileX = 2;
    q->Rebuild();
    EXPECT_NE(q->BuiltMesh(), built);
    // The replaced mesh is checked after a full frame, since its destruction need not be finished
    // when Rebuild returns.
    h_.Frame();
    EXPECT_FALSE(eng::Alive(built)) << "a rebuild destroys the mesh it replaces";
}

// ---- the shared rebuild frame, for each sprite component ----

/// Runs `check` on a unit sprite of each of the three kinds.
class SpriteKinds : public SpriteMeshTest {
protected:
    // Each sprite is passed on still inactive, so the check can set fields or remove components
    // before it wakes the sprite. Objects of earlier kinds stay in the scene while later ones run,
    // which is why checks look only at their own sprite and mesh.
    void ForEachKind(const std::function<void(SpriteMeshBase&, const std::string&)>& check) {
        check(*UnitSprite<FilledSprite>("filled"), "FilledSprite");
        check(*UnitSprite<TiledSprite>("tiled"), "TiledSprite");
        check(*UnitSprite<NineSlicedSprite>("nine"), "NineSlicedSprite");
    }
};

TEST_F(SpriteKinds, AColourWithinTheThresholdSetsNoFlag) {
    ForEachKind([&](SpriteMeshBase& s, const std::string& kind) {
        Wake(&s);
        // Colours are compared by squared difference, and the limit lies between the two steps
        // tried here. A change below it is dropped altogether: neither flag nor colour changes.
        s.SetColor({1, 1, 1, 1 - 5e-6f});  // squared difference 2.5e-11
        EXPECT_FALSE(s.WantRebuild) << kind;
        EXPECT_EQ(s.Color, eng::Color(1, 1, 1, 1)) << kind;
        s.SetColor({1, 1, 1, 1 - 2e-5f});  // 4e-10
        EXPECT_TRUE(s.WantRebuild) << kind;
        EXPECT_EQ(s.Color.a, 1 - 2e-5f) << kind;
    });
}

TEST_F(SpriteKinds, RebuildsComeFromTheFlagBeforeAVisibleDraw) {
    ForEachKind([&](SpriteMeshBase& s, const std::string& kind) {
        // A dynamic sprite refills one mesh, so its upload count adds up over rebuilds. A static
        // sprite would start a new mesh, and a new count, each time.
        s.Dynamic = true;
        Wake(&s);
        const eng::MeshPtr m = s.BuiltMesh();
        ASSERT_TRUE(m) << kind;
        EXPECT_EQ(m->UploadCount(), 1) << kind << ": built on creation";
        h_.Frame();
        EXPECT_EQ(m->UploadCount(), 1) << kind << ": nothing without the flag";

        // Setters only raise the flag; the work waits for the next drawn frame. Both changes thus
        // cost one upload, and the later colour wins.
        s.SetColor({1, 0, 0, 1});
        s.SetColor({0, 1, 0, 1});
        h_.Frame();
        EXPECT_EQ(m->UploadCount(), 2) << kind << ": two setters, one rebuild";
        EXPECT_FALSE(s.WantRebuild) << kind;
        EXPECT_EQ(m->Colors().front(), eng::Color(0, 1, 0, 1)) << kind;

        auto* r = s.GameObject().GetComponent<eng::MeshRenderer>();
        r->SetVisible(false);
        s.WantRebuild = true;
        // The flag has to survive the invisible frames. If it were cleared without a rebuild, the
        // sprite would reappear with its old mesh.
        h_.RunFrames(3);
        EXPECT_EQ(m->UploadCount(), 2) << kind << ": not while invisible";
        EXPECT_TRUE(s.WantRebuild) << kind;
        r->SetVisible(true);
        h_.Frame();
        EXPECT_EQ(m->UploadCount(), 3) << kind;
        EXPECT_EQ(s.BuiltMesh(), m) << kind << ": a dynamic sprite keeps its mesh";
        EXPECT_TRUE(m->IsReadable()) << kind;
        EXPECT_TRUE(m->IsDynamic()) << kind;
    });
}

TEST_F(SpriteKinds, AStaticSpriteGetsANewMeshEachRebuildAndDestroysTheOld) {
    ForEachKind([&](SpriteMeshBase& s, const std::string& kind) {
        Wake(&s);
        const eng::MeshPtr first = s.BuiltMesh();
        auto* mf = s.GameObject().GetComponent<eng::MeshFilter>();
        ASSERT_TRUE(first) << kind;
        EXPECT_EQ(mf->SharedMesh(), first) << kind;
        EXPECT_FALSE(first->IsReadable()) << kind << ": its CPU copy released";
        // A direct call rebuilds at once, without the flag and without waiting for a draw.
        s.Rebuild();
        const eng::MeshPtr second = s.BuiltMesh();
        EXPECT_NE(second, first) << kind;
        // The filter must already point to the new mesh before the frame ends, because the old one
        // is destroyed by then.
        EXPECT_EQ(mf->SharedMesh(), second) << kind;
        h_.Frame();
        EXPECT_FALSE(eng::Alive(first)) << kind << ": destroyed at the end of the frame";
        EXPECT_TRUE(eng::Alive(second)) << kind;
        // Only the component is destroyed, not its object, so the mesh has to be released by the
        // component itself.
        eng::DestroyImmediate(&s);
        h_.Frame();
        EXPECT_FALSE(eng::Alive(second)) << kind << ": the component takes its mesh with it";
    });
}

TEST_F(SpriteKinds, WithoutASpriteARebuildOnlyClearsTheFlag) {
    ForEachKind([&](SpriteMeshBase& s, const std::string& kind) {
        Wake(&s);
        const eng::MeshPtr built = s.BuiltMesh();
        s.Sprite = nullptr;
        // Raised by hand to send the sprite through the normal frame path. Clearing it without a
        // sprite keeps the component from trying again every frame.
        s.WantRebuild = true;
        h_.Frame();
        EXPECT_FALSE(s.WantRebuild) << kind;
        EXPECT_EQ(s.BuiltMesh(), built) << kind;
        EXPECT_TRUE(eng::Alive(built)) << kind;
        // Same mesh and still one upload: the old picture stays as it was and is neither emptied
        // nor refilled.
        EXPECT_EQ(built->UploadCount(), 1) << kind;

        auto* fresh = Make<FilledSprite>("no sprite");
        Wake(fresh);
        EXPECT_FALSE(fresh->BuiltMesh()) << "nothing is built without a sprite";
    });
}

TEST_F(SpriteKinds, WithoutARendererTheMeshIsStillBuilt) {
    ForEachKind([&](SpriteMeshBase& s, const std::string& kind) {
        // Removed while the sprite is still asleep, so its creation runs without a renderer. The
        // first build does not depend on a visible draw and must still hand its mesh to the
        // filter.
        eng::DestroyImmediate(s.GameObject().GetComponent<eng::MeshRenderer>());
        Wake(&s);
        ASSERT_TRUE(s.BuiltMesh()) << kind;
        EXPECT_GT(s.BuiltMesh()->VertexCount(), 0) << kind;
        EXPECT_EQ(s.GameObject().GetComponent<eng::MeshFilter>()->SharedMesh(), s.BuiltMesh()) << kind;
    });
}

TEST_F(SpriteKinds, NoPixelsPerUnitOrNoTextureLogsOnceAndLeavesTheMesh) {
    ForEachKind([&](SpriteMeshBase& s, const std::string& kind) {
        Wake(&s);
        const eng::MeshPtr built = s.BuiltMesh();
        eng::test::LogCapture log;
        // NaN is listed because every ordered comparison with it is false: a test for "zero or
        // less" alone would let it through into the division.
        for (float ppu : {0.0f, -64.0f, std::nanf("")}) {
            s.PixPerUnit = ppu;
            s.WantRebuild = true;
            s.Rebuild();
            s.Rebuild();
            // A static sprite normally swaps its mesh on each rebuild, so an unchanged pointer
            // shows that the refusal comes before anything is replaced.
            EXPECT_EQ(s.BuiltMesh(), built) << kind << " ppu " << ppu;
            EXPECT_TRUE(eng::Alive(built)) << kind;
            EXPECT_EQ(built->UploadCount(), 1) << kind;
            EXPECT_FALSE(s.WantRebuild) << kind;
        }
        // Three bad values with two rebuilds each make six refusals, but just one warning, so a
        // sprite that stays broken does not flood the log.
        EXPECT_EQ(log.Count(eng::LogType::Warning), 1u) << kind << ": logged once";
        s.PixPerUnit = 64;
        s.Rebuild();
        const eng::MeshPtr rebuilt = s.BuiltMesh();
        EXPECT_NE(rebuilt, built) << kind << ": builds again once the field is sound";

        log.Clear();
        // The sprite exists and has a rect, so the check for a missing sprite does not catch it.
        // The earlier warning about the pixels per unit must not use up the one for this fault.
        s.Sprite = eng::Sprite::Create("bare", nullptr, eng::Rect(0, 0, 8, 8));
        s.Rebuild();
        s.Rebuild();
        EXPECT_EQ(s.BuiltMesh(), rebuilt) << kind;
        EXPECT_EQ(log.Count(eng::LogType::Warning), 1u) << kind << ": a sprite without a texture, once";
    });
}

// ---- layouts ----

TEST_F(SpriteMeshTest, SpriteComponentsTakeTheirFieldsFromLayouts) {
    // Must be set before the layout is built, since the components get their sprites by name and
    // build their meshes during that call.
    eng::UiAssets::Current()->SetSpriteResolver(
        [this](std::string_view name) { return name == "atlas/full" ? full_ : nullptr; });
    const std::string json = R"({"name": "root", "children": [
        {"name": "filled", "components": [{"type": "FilledSprite", "fields": {"Method": "Radial360", "Invert": true,
            "PixPerUnit": 32, "Sprite": "atlas/full", "Size": [32, 64], "Color": [1, 0, 0, 1], "Ratio": 0.5,
            "Dynamic": true}}]},
        {"name": "tiled", "components": [{"type": "TiledSprite", "fields": {"Sprite": "atlas/full",
            "TileWidth": 4, "TileCount": 8, "Ratio": 0.5, "Size": [64, 16]}}]},
        {"name": "nine", "components": [{"type": "NineSlicedSprite", "fields": {"Sprite": "atlas/full",
            "PixPerUnit": 100, "Size": [200, 50]}}]},
        {"name": "sheet", "components": [{"type": "TextureSheetQuad", "fields": {"TileX": 3, "TileY": 2}}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    // The sheet's single draw happens inside Build, so the value is queued first. None of the
    // other components may draw a random number, or the sheet would miss its 4.
    eng::RandomSource::Current().Script({4});
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    // An empty list means every component type, field name and value in the layout was accepted.
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

    auto* filled = root->FindChild("filled")->GetComponent<FilledSprite>();
    EXPECT_EQ(filled->Method, FilledSprite::FillMethod::Radial360);
    EXPECT_TRUE(filled->Invert);
    EXPECT_TRUE(filled->Dynamic);
    EXPECT_EQ(filled->Sprite, full_);
    // Size 32 by 64 at 32 pixels per unit gives one by two units, so the unit square's y of -0.5
    // becomes -1. The vertices can be read from the mesh itself because Dynamic keeps its CPU
    // copy.
    ASSERT_TRUE(filled->BuiltMesh()) << "built on creation with the layout's fields";
    // Inverted half: from 180° to 360° at one unit wide and two high.
    ExpectPoints(filled->BuiltMesh()->vertices(), {{0, 0}, {-0.5f, 0}, {-0.5f, -1}, {0.5f, -1}, {0.5f, 0}}, "layout");
    EXPECT_EQ(filled->BuiltMesh()->Colors().front(), eng::Color(1, 0, 0, 1));
    EXPECT_TRUE(filled->GameObject().GetComponent<eng::MeshRenderer>()) << "its renderer came with it";

    auto* tiled = root->FindChild("tiled")->GetComponent<TiledSprite>();
    // 8 tiles at ratio 0.5 leave 4 copies, with 6 indices each.
    EXPECT_EQ(tiled->TileCnt(), 4);
    EXPECT_EQ(tiled->BuiltMesh()->IndexCount(), 24);

    auto* nine = root->FindChild("nine")->GetComponent<NineSlicedSprite>();
    // 200 by 50 pixels at 100 per unit.
    EXPECT_EQ(nine->BuiltMesh()->bounds().size(), Vector3(2, 0.5f, 0));

    auto* sheet = root->FindChild("sheet")->GetComponent<TextureSheetQuad>();
    EXPECT_EQ(sheet->TileX, 3);
    // With 3 frames per row, frame 4 is column 1, row 1.
    ExpectUvs(Drawn(sheet->BuiltMesh()).uv, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, "frame 4 of 3 x 2");
}

}  // namespace
}  // namespace wendle
