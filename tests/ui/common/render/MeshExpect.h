// Comparisons of a mesh's positions and uvs with the expected points, shared by the mesh tests.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace wendle::test {

inline constexpr float kMeshTol = 1e-5f;

/// Each position equals its point in x and y (within `kMeshTol`) and lies at z 0.
inline void ExpectPoints(const std::vector<eng::Vector3>& got, const std::vector<eng::Vector2>& want,
                         const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, kMeshTol) << what << ", vertex " << i;
        EXPECT_NEAR(got[i].y, want[i].y, kMeshTol) << what << ", vertex " << i;
        EXPECT_EQ(got[i].z, 0) << what << ", vertex " << i;
    }
}

/// Each uv equals its point (within `kMeshTol`).
inline void ExpectUvs(const std::vector<eng::Vector2>& got, const std::vector<eng::Vector2>& want,
                      const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, kMeshTol) << what << ", uv " << i;
        EXPECT_NEAR(got[i].y, want[i].y, kMeshTol) << what << ", uv " << i;
    }
}

}  // namespace wendle::test
