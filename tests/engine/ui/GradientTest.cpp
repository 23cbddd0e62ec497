// Vertical gradients: top and bottom colours by height, times the vertices' own colours.
#include <gtest/gtest.h>

#include "engine/ui/Gradient.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

// Each test puts a Gradient on an Image and reads the colours back through GetMesh, so the tint is
// checked in the finished vertices.
class GradientTest : public ::testing::Test, public test::UiFixture {};

TEST_F(GradientTest, TintsByHeightWithinTheMesh) {
    Image* img = MakeImage("img", nullptr, {400, 300}, {10, 20});
    // White leaves the gradient's own red and blue unchanged in the product, while alpha 0.5 gives
    // 0.5 * 255 = 127.5, expected as 128.
    img->SetColor({1, 1, 1, 0.5f});
    auto* g = img->GameObject().AddComponent<Gradient>();
    g->SetTopColor({1, 0, 0, 1});
    g->SetBottomColor({0, 0, 1, 1});
    const auto& vh = img->GetMesh();
    ASSERT_EQ(vh.vertices.size(), 4u);
    for (const UIVertex& v : vh.vertices) {
        if (v.position.y > 0) {
            EXPECT_EQ(v.color, (Color32{255, 0, 0, 128})) << "top: red, the own alpha kept";
        } else {
            EXPECT_EQ(v.color, (Color32{0, 0, 255, 128})) << "bottom: blue";
        }
    }
    g->SetEnabled(false);
    EXPECT_EQ(img->GetMesh().vertices[0].color, (Color32{255, 255, 255, 128})) << "off: the own colour";
}

TEST_F(GradientTest, AFlatMeshTakesTheTopColour) {
    // With height 0 the top and bottom edges coincide, so there is no span to blend over and every
    // vertex must be green.
    Image* img = MakeImage("img", nullptr, {400, 300}, {10, 0});
    auto* g = img->GameObject().AddComponent<Gradient>();
    g->SetTopColor({0, 1, 0, 1});
    for (const UIVertex& v : img->GetMesh().vertices) {
        EXPECT_EQ(v.color, (Color32{0, 255, 0, 255}));
    }
}

}  // namespace
}  // namespace eng
