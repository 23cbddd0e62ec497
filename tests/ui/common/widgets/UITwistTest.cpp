// The corner twist: the bilinear mapping of the graphic's or its parent's rectangle, z flattened,
// other vertex data kept, and its layout fields.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UITwist.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle::test {
namespace {

/// Draws one vertex per point, at z 5 and with a colour and texture coordinate of its own.
class PointsGraphic : public eng::Graphic {
public:
    // Positions in the graphic's own space, where a centred 100 x 100 rectangle spans -50 to 50 on
    // both axes.
    std::vector<eng::Vector2> points;

protected:
    void OnPopulateMesh(eng::VertexHelper& vh) override {
        vh.Clear();
        for (size_t i = 0; i < points.size(); ++i) {
            // The index goes into the red channel and the texture coordinate, so a test can tell
            // that a vertex kept its own data. As a byte it stays distinct for up to 256 points.
            const auto n = static_cast<uint8_t>(i);
            vh.AddVert({{points[i].x, points[i].y, 5}, {n, 2, 3, 4}, {static_cast<float>(i), 0.5f}});
        }
    }
};

// Pairs a PointsGraphic with a UITwist on the same object. GetMesh returns the vertices after the
// twist has changed them, so tests choose the input points and compare what comes out, without
// rendering anything.
class UITwistTest : public WidgetTest {
protected:
    /// A 100 x 100 graphic centred at `at` in a 200 x 200 parent, drawing `points`.
    PointsGraphic* MakeGraphic(std::vector<eng::Vector2> points, eng::Vector2 at = {}) {
        eng::RectTransform* parent = MakeRect("parent", nullptr, {200, 200});
        eng::RectTransform* rt = MakeRect("g", &parent->GameObject(), {100, 100});
        // A position other than zero makes the parent's rectangle lie off-centre in the graphic's
        // space, which the parent mapping has to allow for.
        rt->SetAnchoredPosition(at);
        auto* g = rt->GameObject().AddComponent<PointsGraphic>();
        g->points = std::move(points);
        return g;
    }
};

TEST_F(UITwistTest, VerticesFollowTheDisplacedCornersBilinearly) {
    // The four corners, the centre, and a point outside the rectangle to the right.
    const std::vector<eng::Vector2> points = {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}, {0, 0}, {100, 0}};
    struct Case {
        const char* what;
        eng::Vector2 lb, lt, rb, rt;
        std::vector<eng::Vector2> expected;  // per point
    };
    // A vertex gets a share of each corner's displacement by its place in the rectangle. The
    // centre takes a quarter of each, so 10 at the top right moves it by 2.5. The outside point is
    // first held to the right edge: (100, 0) becomes (50, 0), halfway up, and takes half of the
    // 10, giving 55.
    const Case cases[] = {
        {"no displacement", {}, {}, {}, {}, {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}, {0, 0}, {50, 0}}},
        {"top right by (10, 0)", {}, {}, {}, {10, 0}, {{-50, -50}, {-50, 50}, {60, 50}, {50, -50}, {2.5f, 0}, {55, 0}}},
        {"every corner",
         {-5, -5},
         {0, 10},
         {5, 0},
         {10, 10},
         {{-55, -55}, {-50, 60}, {60, 60}, {55, -50}, {2.5f, 3.75f}, {57.5f, 5}}},
    };
    for (const Case& c : cases) {
        PointsGraphic* g = MakeGraphic(points);
        auto* twist = g->GameObject().AddComponent<UITwist>();
        twist->LeftBottom = c.lb;
        twist->LeftTop = c.lt;
        twist->RightBottom = c.rb;
        twist->RightTop = c.rt;
        // The corners are set by plain assignment, so the mesh is marked for rebuilding before it
        // is read.
        g->SetVerticesDirty();
        const eng::VertexHelper& vh = g->GetMesh();
        ASSERT_EQ(vh.vertices.size(), points.size()) << c.what;
        for (size_t i = 0; i < points.size(); ++i) {
            const eng::UIVertex& v = vh.vertices[i];
            EXPECT_NEAR(v.position.x, c.expected[i].x, 1e-4) << c.what << ", vertex " << i;
            EXPECT_NEAR(v.position.y, c.expected[i].y, 1e-4) << c.what << ", vertex " << i;
            EXPECT_FLOAT_EQ(v.position.z, 0) << c.what << ", vertex " << i;
            EXPECT_EQ(v.color.r, i) << c.what << ": the colour stays";
            EXPECT_FLOAT_EQ(v.uv0.x, static_cast<float>(i)) << c.what << ": the texture coordinate stays";
        }
        // Destroying the parent takes the graphic with it, so the next case starts without
        // leftovers.
        eng::DestroyImmediate(g->GameObject().parent());
    }
}

TEST_F(UITwistTest, TheParentsRectangleIsMappedInTheGraphicsOwnSpace) {
    // The second point is the parent's bottom-left corner as seen from a graphic shifted by 20:
    // -100 - 20 = -120 across and -100 up.
    PointsGraphic* g = MakeGraphic({{50, 50}, {-120, -100}}, {20, 0});
    auto* twist = g->GameObject().AddComponent<UITwist>();
    twist->UseParentRect = true;
    twist->RightTop = {10, 0};
    twist->LeftBottom = {0, -10};
    g->SetVerticesDirty();
    const eng::VertexHelper& vh = g->GetMesh();
    // (50, 50) lies at 0.85 across and 0.75 up the parent's rectangle, which spans -120 .. 80.
    EXPECT_NEAR(vh.vertices[0].position.x, 56.375f, 1e-3);
    // The bottom-left corner's share is 0.15 x 0.25 = 0.0375, so its -10 lowers the point by 0.375
    // to 49.625. The top right's share, 0.85 x 0.75 = 0.6375, gives the 6.375 added to x above.
    EXPECT_NEAR(vh.vertices[0].position.y, 50 - 0.15f * 10 * 0.25f, 1e-3);
    EXPECT_NEAR(vh.vertices[1].position.x, -120, 1e-3) << "the parent's corner";
    EXPECT_NEAR(vh.vertices[1].position.y, -110, 1e-3);

    g->GameObject().SetParent(nullptr);  // a parent without a rectangle: the graphic's own
    g->SetVerticesDirty();
    // In its own rectangle (50, 50) is the top-right corner and takes the full 10. The parent
    // mapping would have given less.
    EXPECT_NEAR(g->GetMesh().vertices[0].position.x, 60, 1e-3);
}

TEST_F(UITwistTest, ADisabledTwistOrAnEmptyRectangleLeavesNoHarm) {
    PointsGraphic* g = MakeGraphic({{50, 50}});
    auto* twist = g->GameObject().AddComponent<UITwist>();
    twist->RightTop = {10, 0};
    twist->SetEnabled(false);
    // Reading here also builds the mesh without the twist, so the later 60 proves that enabling
    // discards it.
    EXPECT_FLOAT_EQ(g->GetMesh().vertices[0].position.x, 50);
    EXPECT_FLOAT_EQ(g->GetMesh().vertices[0].position.z, 5) << "untouched";
    twist->SetEnabled(true);
    EXPECT_FLOAT_EQ(g->GetMesh().vertices[0].position.x, 60) << "enabling rebuilds";

    // A vertex's place in the rectangle is a fraction of its size, which has no value when the
    // size is zero.
    g->rectTransform()->SetSizeDelta({0, 0});
    const eng::UIVertex v = g->GetMesh().vertices[0];
    EXPECT_FALSE(std::isnan(v.position.x) || std::isnan(v.position.y)) << "no division by a zero size";
}

TEST_F(UITwistTest, AnImageTwistsThroughItsLayoutFields) {
    eng::LayoutNode tree = Layout("Dlg", std::vector<std::string>{"imgTwist"});
    // The size fixes the image's corners at 50 from its centre, from which the expected (60, 50)
    // follows.
    tree.children[0].rect = eng::LayoutValue::Record(
        {{"sizeDelta", eng::LayoutValue::List({eng::LayoutValue::Number(100), eng::LayoutValue::Number(100)})}});
    tree.children[0].components.push_back(
        {"UITwist",
         {{"RightTop", eng::LayoutValue::List({eng::LayoutValue::Number(10), eng::LayoutValue::Number(0)})},
          {"UseParentRect", eng::LayoutValue::Bool(false)}},
         {}});
    eng::SceneObject* root = Build(tree);
    ASSERT_TRUE(root);
    auto* img = root->FindChild("imgTwist")->GetComponent<eng::Image>();
    ASSERT_TRUE(img);
    bool topRight = false;
    for (const eng::UIVertex& v : img->GetMesh().vertices) {
        // Looks for the moved corner among all vertices, so the test does not depend on their
        // order. The upper limit on x shows that none went further.
        topRight = topRight || (std::fabs(v.position.x - 60) < 1e-3 && std::fabs(v.position.y - 50) < 1e-3);
        EXPECT_LE(v.position.x, 60.001f);
    }
    EXPECT_TRUE(topRight) << "the top-right vertex moved to (60, 50)";
    const eng::UiType* t = eng::UiTypeTable::Instance().Find("UITwist");
    ASSERT_TRUE(t);
    // The layout above sets only two fields, so the type table is asked for all five.
    for (const char* f : {"UseParentRect", "LeftBottom", "LeftTop", "RightBottom", "RightTop"}) {
        EXPECT_NE(t->Field(f), nullptr) << f;
    }
}

}  // namespace
}  // namespace wendle::test
