// Eight-way outlines: a copy towards every diagonal and along both axes, behind the originals.
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "engine/ui/OutlineEx.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

class OutlineExTest : public ::testing::Test, public test::UiFixture {};

TEST_F(OutlineExTest, CopiesGoToTheEightNeighboursBeforeTheOriginals) {
    Image* img = MakeImage("img", nullptr, {400, 300}, {10, 10});
    auto* fx = img->GameObject().AddComponent<OutlineEx>();
    fx->SetEffectDistance({2, 3});
    fx->SetEffectColor({0, 0, 1, 1});
    const auto& vh = img->GetMesh();
    ASSERT_EQ(vh.vertices.size(), 4u * 9);
    ASSERT_EQ(vh.indices.size(), 6u * 9);
    // The first vertex of each copy is the original's first corner (-5, -5) moved by its offset.
    std::set<std::pair<float, float>> offsets;
    for (size_t copy = 0; copy < 8; ++copy) {
        const UIVertex& v = vh.vertices[copy * 4];
        offsets.insert({v.position.x + 5, v.position.y + 5});
        EXPECT_EQ(v.color, (Color32{0, 0, 255, 255}));
    }
    const std::set<std::pair<float, float>> want = {{2, 3}, {2, -3}, {-2, 3}, {-2, -3},
                                                    {2, 0}, {-2, 0}, {0, 3},  {0, -3}};
    EXPECT_EQ(offsets, want);
    EXPECT_EQ(vh.vertices[32].position, (Vector3{-5, -5, 0})) << "the original comes last, unmoved";
    EXPECT_EQ(vh.vertices[32].color, (Color32{255, 255, 255, 255}));
    for (int i : vh.indices) {
        EXPECT_LT(static_cast<size_t>(i), vh.vertices.size());
    }
    fx->SetEnabled(false);
    EXPECT_EQ(img->GetMesh().vertices.size(), 4u);
}

}  // namespace
}  // namespace eng
