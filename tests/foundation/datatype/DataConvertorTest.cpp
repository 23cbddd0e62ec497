// DataConvertor: ground-plane points lifted to 3-D points, and the debug hook of dynamic meta
// data that takes them.
#include <vector>

#include <gtest/gtest.h>

#include "foundation/datatype/DataConvertor.h"
#include "foundation/datatype/MetaHelper.h"

namespace wendle {
namespace {

TEST(DataConvertorTest, TheGroundPlaneDepthBecomesZAndTheHeightY) {
    struct Case {
        eng::Vector2 xz;
        float y;
        eng::Vector3 xyz;
    } cases[] = {
        {{1, 2}, 3, {1, 3, 2}},
        {{0, 0}, 0, {0, 0, 0}},
        {{-1.5f, 2.25f}, -7, {-1.5f, -7, 2.25f}},
        {{4, -8}, 0.5f, {4, 0.5f, -8}},
    };
    for (const auto& c : cases) {
        const eng::Vector3 got = DataConvertor::xz2xyz(c.xz, c.y);
        EXPECT_EQ(got, c.xyz) << got.x << "," << got.y << "," << got.z;
    }
}

// Dynamic meta data that records where it was asked to draw.
struct Marker : DynMeta {
    std::vector<eng::Vector3> shown;
    void ShowDebugInfo(const eng::Vector3& position) override { shown.push_back(position); }
};

TEST(DataConvertorTest, DynamicMetaDataShowsDebugInfoAtAThreeDimensionalPosition) {
    Marker marker;
    DynMeta& meta = marker;
    meta.ShowDebugInfo(DataConvertor::xz2xyz({5, 6}, 1));
    ASSERT_EQ(marker.shown.size(), 1u);
    EXPECT_EQ(marker.shown[0], (eng::Vector3{5, 1, 6}));
}

}  // namespace
}  // namespace wendle
