// Graphics: dirty rebuilds, vertices of images, texts and effects, materials, alpha.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

// Creates images and texts with the fixture's helpers, changes them through their setters and
// checks the mesh, material and alpha that come out. A setter that changes something marks the
// vertices dirty, and `h.Frame()` then rebuilds them once. `GetMesh()` also gives the current mesh
// straight after the setters, without a frame between. Positions are local to the rect, with the
// origin in its middle, so a width of 100 runs from -50 to 50.
class GraphicTest : public ::testing::Test, public test::UiFixture {};

TEST_F(GraphicTest, ChangesRebuildOnceAtTheEndOfTheFrame) {
    Image* img = MakeImage("img", nullptr, {400, 300}, {100, 50});
    h.Frame();
    // Read after the first frame, so the rebuild that creation causes is not counted.
    const uint32_t base = img->RebuildCount();
    EXPECT_FALSE(img->VerticesDirty());
    img->SetColor({1, 0, 0, 1});
    img->SetFillAmount(0.5f);
    img->rectTransform()->SetSizeDelta({20, 20});
    EXPECT_TRUE(img->VerticesDirty());
    h.Frame();
    EXPECT_EQ(img->RebuildCount(), base + 1);
    img->SetColor({1, 0, 0, 1});  // the same colour: nothing to do
    h.Frame();
    EXPECT_EQ(img->RebuildCount(), base + 1);
    ASSERT_EQ(img->GetMesh().vertices.size(), 4u);
    EXPECT_EQ(img->GetMesh().vertices[0].color, (Color32{255, 0, 0, 255}));
    // The new size of 20 reaches 10 to each side of the middle, and the first vertex is the
    // bottom-left corner.
    EXPECT_EQ(img->GetMesh().vertices[0].position, (Vector3{-10, -10, 0}));
}

TEST_F(GraphicTest, ImagesDrawByTypeAndFill) {
    auto tex = std::make_shared<Texture>();
    tex->width = tex->height = 100;
    // The border of 10 on each side is what lets the sliced case cut the sprite into 3 x 3 = 9
    // quads.
    auto sprite = Sprite::Create("s", tex, {}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    struct Case {
        const char* what;
        Image::Type type;
        Image::FillMethod method;
        float amount;
        int origin;
        size_t quads;
        float maxX;  // right-most vertex
    };
    // Half filled from the left ends at x = 0; from the right it still reaches 50. The radial
    // quarter stays in the left half. An empty fill has no vertex, so its maximum remains the
    // start value -1e9.
    const std::vector<Case> cases = {
        {"simple", Image::Type::Simple, Image::FillMethod::Horizontal, 1, 0, 1, 50},
        {"sliced", Image::Type::Sliced, Image::FillMethod::Horizontal, 1, 0, 9, 50},
        {"horizontal half from the left", Image::Type::Filled, Image::FillMethod::Horizontal, 0.5f, 0, 1, 0},
        {"horizontal half from the right", Image::Type::Filled, Image::FillMethod::Horizontal, 0.5f, 1, 1, 50},
        {"vertical nothing", Image::Type::Filled, Image::FillMethod::Vertical, 0, 0, 0, -1e9f},
        {"radial quarter from the bottom", Image::Type::Filled, Image::FillMethod::Radial360, 0.25f, 0, 2, 0},
        {"radial full", Image::Type::Filled, Image::FillMethod::Radial360, 1, 0, 1, 50},
    };
    for (const auto& c : cases) {
        Image* img = MakeImage(c.what, nullptr, {400, 300}, {100, 100});
        img->SetSprite(sprite);
        img->SetType(c.type);
        img->SetFillMethod(c.method);
        img->SetFillAmount(c.amount);
        img->SetFillOrigin(c.origin);
        const auto& v = img->GetMesh().vertices;
        EXPECT_EQ(v.size(), c.quads * 4) << c.what;
        float maxX = -1e9f;
        for (const auto& vx : v) {
            maxX = std::max(maxX, vx.position.x);
        }
        EXPECT_NEAR(maxX, c.maxX, 1e-3) << c.what;
    }
}

TEST_F(GraphicTest, TextDrawsOneQuadPerCharacterFromTheTopLeft) {
    RectTransform* rt = MakeRect("t", nullptr, {400, 300}, {100, 48});
    auto* text = rt->GameObject().AddComponent<Text>();
    // At size 20 a character advances by 10 and a line is 24 high, with the 20-high quad 2 below
    // the line's top. The rect's top is at 24, so the first quad runs from y = 22 down to 2.
    text->SetFontSize(20);
    text->SetText("a b<color=#00ff00>c</color>");
    const auto& v = text->GetMesh().vertices;
    ASSERT_EQ(v.size(), 12u);  // a, b, c: the space and the tags draw nothing
    // First quad: top-left, top-right, bottom-right, bottom-left, within the first line.
    EXPECT_EQ(v[0].position, (Vector3{-50, 22, 0}));
    EXPECT_EQ(v[1].position, (Vector3{-40, 22, 0}));
    EXPECT_EQ(v[2].position, (Vector3{-40, 2, 0}));
    EXPECT_EQ(v[3].position, (Vector3{-50, 2, 0}));
    EXPECT_FLOAT_EQ(v[4].position.x, -30);  // b after the space
    EXPECT_EQ(v[8].color, (Color32{0, 255, 0, 255}));
    // Four characters, the space included, make 4 x 10 = 40, so the centred line starts at -20.
    // The block's top is at 12 and the quad's 2 lower, at 10.
    text->SetAlignment(TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(text->GetMesh().vertices[0].position.x, -20);  // a line 40 wide, centred
    EXPECT_FLOAT_EQ(text->GetMesh().vertices[0].position.y, 10);   // the 24-high block, centred
    text->SetFontSize(0);
    EXPECT_TRUE(text->GetMesh().vertices.empty());
}

TEST_F(GraphicTest, EffectsCopyTheVerticesBehindTheOriginals) {
    struct Case {
        const char* what;
        bool outline;
        size_t copies;
    };
    for (const Case& c : std::vector<Case>{{"shadow", false, 1}, {"outline", true, 4}}) {
        Image* img = MakeImage(c.what, nullptr, {400, 300}, {10, 10});
        // `Outline` converts to `Shadow`, so the same setters below serve both effects.
        Shadow* fx = c.outline ? img->GameObject().AddComponent<Outline>() : img->GameObject().AddComponent<Shadow>();
        fx->SetEffectDistance({2, -3});
        fx->SetEffectColor({0, 0, 0, 1});
        const auto& vh = img->GetMesh();
        // One quad for the image and one per copy: 8 vertices and 12 indices for the shadow, 20
        // and 30 for the outline.
        ASSERT_EQ(vh.vertices.size(), 4 * (c.copies + 1)) << c.what;
        ASSERT_EQ(vh.indices.size(), 6 * (c.copies + 1)) << c.what;
        // The originals come last and keep their place and colour.
        const UIVertex& orig = vh.vertices[4 * c.copies];
        EXPECT_EQ(orig.position, (Vector3{-5, -5, 0})) << c.what;
        EXPECT_EQ(orig.color, (Color32{255, 255, 255, 255})) << c.what;
        EXPECT_EQ(vh.vertices[0].color, (Color32{0, 0, 0, 255})) << c.what;
        for (int i : vh.indices) {
            EXPECT_LT(static_cast<size_t>(i), vh.vertices.size()) << c.what;
        }
        // Switching the effect off must also make the mesh stale, or the copies would still be in
        // it.
        fx->SetEnabled(false);
        EXPECT_EQ(img->GetMesh().vertices.size(), 4u) << c.what;
    }
}

TEST_F(GraphicTest, MaterialsAndAlpha) {
    Image* img = MakeImage("img", nullptr, {400, 300}, {10, 10});
    ASSERT_TRUE(img->material());
    EXPECT_EQ(img->material()->shader->name, "UI/Default");
    // Has to come before the registration below, which is what makes the name known.
    EXPECT_FALSE(Shader::Find("UI/GrayShader"));
    auto grey = Material::Create(UiAssets::Current()->RegisterShader("UI/GrayShader"));
    ASSERT_TRUE(Shader::Find("UI/GrayShader"));
    img->SetMaterial(grey);
    EXPECT_EQ(img->material(), grey);
    img->SetMaterial(nullptr);
    EXPECT_EQ(img->material(), img->DefaultMaterial());

    SceneObject* panel = &MakeRect("panel", nullptr, {400, 300}, {100, 100})->GameObject();
    auto* group = panel->AddComponent<CanvasGroup>();
    Image* inner = MakeImage("inner", panel, {400, 300}, {10, 10});
    inner->SetColor({1, 1, 1, 0.5f});
    group->SetAlpha(0.5f);
    inner->SetCanvasRendererAlpha(0.5f);
    // The image's colour, the panel's group and the renderer's alpha multiply: 0.5 x 0.5 x 0.5 =
    // 0.125.
    EXPECT_FLOAT_EQ(inner->EffectiveAlpha(), 0.125f);
    auto* innerGroup = inner->GameObject().AddComponent<CanvasGroup>();
    // Cuts off the panel's 0.5. The new group adds no fading of its own, so 0.5 x 0.5 = 0.25 is
    // left.
    innerGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(inner->EffectiveAlpha(), 0.25f);
}

}  // namespace
}  // namespace eng
