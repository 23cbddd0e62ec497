// The graphic scaler: vertices scaled about the centre of the graphic's rectangle on each rebuild.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"
#include "ui/common/media/GraphicScaler.h"

namespace wendle {
namespace {

using eng::Vector3;

// Checks that GraphicScaler scales a graphic's vertices about the centre of its rectangle. Make
// builds a graphic with a known rectangle, and a test then either lets the graphic rebuild its
// mesh, which passes through the scaler, or hands a mesh straight to ModifyMesh. A change of Scale
// has to be followed by SetVerticesDirty before GetMesh shows it.
class GraphicScalerTest : public ::testing::Test {
protected:
    /// A graphic over the rectangle (0, 0)-(100, 50) with a scaler.
    GraphicScaler* Make() {
        eng::SceneObject* o = eng::SceneObject::Create("icon");
        auto* rt = o->AddComponent<eng::RectTransform>();
        // With the pivot at the lower left corner the rectangle starts at the origin, which puts
        // its centre at (50, 25).
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({100, 50});
        graphic = o->AddComponent<eng::Graphic>();
        graphic->SetColor({1, 0.5f, 0.25f, 1});
        return o->AddComponent<GraphicScaler>();
    }
    eng::test::EngineHarness h;
    eng::Graphic* graphic = nullptr;
};

TEST_F(GraphicScalerTest, VerticesMoveTowardOrAwayFromTheCentreAtEachRebuild) {
    GraphicScaler* s = Make();
    struct Case {
        float scale;
        Vector3 topRight, bottomLeft;
    };
    // Each corner is centre + (corner - centre) * scale. For 0.5 the top right is 50 + 50 * 0.5 =
    // 75 and 25 + 25 * 0.5 = 37.5; for 2 the bottom left is 50 - 100 = -50 and 25 - 50 = -25. At 0
    // the corners all fall on the centre.
    for (const Case& c : std::vector<Case>{{0.5f, {75, 37.5f, 0}, {25, 12.5f, 0}},
                                           {1, {100, 50, 0}, {0, 0, 0}},
                                           {2, {150, 75, 0}, {-50, -25, 0}},
                                           {0, {50, 25, 0}, {50, 25, 0}}}) {
        s->Scale = c.scale;
        graphic->SetVerticesDirty();  // a new scale shows at the next rebuild
        const std::vector<eng::UIVertex>& v = graphic->GetMesh().vertices;
        ASSERT_EQ(v.size(), 4u);
        // The corners are searched for, so the test does not depend on the order in which the
        // graphic emits them.
        bool sawTopRight = false, sawBottomLeft = false;
        for (const eng::UIVertex& x : v) {
            sawTopRight |= x.position == c.topRight;
            sawBottomLeft |= x.position == c.bottomLeft;
        }
        EXPECT_TRUE(sawTopRight) << "scale " << c.scale;
        EXPECT_TRUE(sawBottomLeft) << "scale " << c.scale;
    }
}

TEST_F(GraphicScalerTest, OnlyPositionsChangeAndDepthScalesTowardZero) {
    GraphicScaler* s = Make();
    s->Scale = 0.5f;
    eng::VertexHelper vh;
    // The centre has no depth of its own, so z goes toward 0: 10 * 0.5 = 5.
    const eng::UIVertex a{{100, 50, 10}, {10, 20, 30, 40}, {0.25f, 0.75f}};
    vh.AddQuad(a, a, a, a);
    const std::vector<int> indices = vh.indices;
    s->ModifyMesh(vh);
    for (const eng::UIVertex& x : vh.vertices) {
        EXPECT_EQ(x.position, Vector3(75, 37.5f, 5));
        EXPECT_EQ(x.color, a.color);
        EXPECT_EQ(x.uv0, a.uv0);
    }
    EXPECT_EQ(vh.indices, indices);
    // A mesh without vertices must pass through and stay empty.
    eng::VertexHelper empty;
    s->ModifyMesh(empty);
    EXPECT_TRUE(empty.vertices.empty());
}

TEST_F(GraphicScalerTest, LayoutsSetTheScale) {
    auto tree = eng::ParseLayout(
        R"({"name": "icon", "components": [{"type": "Image"}, {"type": "GraphicScaler", "fields": {"Scale": 0.75}}]})");
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // 0.75 is exact in binary, so plain equality holds after parsing.
    EXPECT_EQ(root->GetComponent<GraphicScaler>()->Scale, 0.75f);
}

}  // namespace
}  // namespace wendle
