// Mesh records: checked channel writes, bounds, normals, clearing and uploads.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/Mesh.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Exercises mesh records starting from one unit quad of four vertices and six indices: each test
// takes a fresh quad, changes it and compares what the mesh then reports. Vertices go in before
// triangles, because indices are checked against the vertices present, and a refused write must
// log one error and leave the data as it was. Uploading hands the data to the drawing side; with
// true it also gives up the readable copy until Clear. The harness keeps an engine running around
// each test, and the log capture counts the errors.
class MeshTest : public ::testing::Test {
protected:
    /// A unit quad: four corners and two triangles.
    static MeshPtr Quad() {
        auto m = Mesh::Create("quad");
        const std::vector<Vector3> v = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
        // Both triangles run clockwise seen from -z: for 0, 2, 1 the edges (0,1,0) and (1,0,0)
        // have the cross product (0,0,-1), and 2, 3, 1 gives the same. The normals test relies on
        // this winding.
        const std::vector<int32_t> t = {0, 2, 1, 2, 3, 1};
        EXPECT_TRUE(m->SetVertices(v));
        EXPECT_TRUE(m->SetTriangles(t));
        return m;
    }
    test::EngineHarness h_;
    test::LogCapture log_;
};

TEST_F(MeshTest, ChannelsHoldWhatWasSet) {
    MeshPtr m = Quad();
    const std::vector<Vector2> uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const std::vector<Color> col(4, Color(1, 0, 0, 1));
    EXPECT_TRUE(m->SetUVs(uv));
    EXPECT_TRUE(m->SetColors(col));
    EXPECT_EQ(m->VertexCount(), 4);
    EXPECT_EQ(m->IndexCount(), 6);
    EXPECT_EQ(m->Uv(), uv);
    EXPECT_EQ(m->Colors(), col);
    m->RecalculateBounds();
    EXPECT_EQ(m->bounds().center, Vector3(0, 0, 0));
    EXPECT_EQ(m->bounds().size(), Vector3(1, 1, 0));
    m->RecalculateNormals();
    ASSERT_EQ(m->Normals().size(), 4u);
    for (const Vector3& n : m->Normals()) {
        EXPECT_EQ(n, Vector3(0, 0, -1)) << "clockwise from the front faces -z";
    }
    // Bounds takes centre and full size. 1.5625 is 25/16, which a float holds exactly, also when
    // halved, so the exact comparison is sound.
    m->SetBounds(Bounds({0, 0, 0}, {1.5625f, 1.5625f, 0}));
    EXPECT_EQ(m->bounds().size().x, 1.5625f);
}

TEST_F(MeshTest, BadWritesAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        bool (*write)(Mesh&);
    };
    // Each case breaks one rule against the quad. Index 4 is the first one past vertices 0 to 3,
    // and three vertices would leave the quad's index 3 pointing at nothing.
    const std::vector<Case> cases = {
        {"indices not in threes",
         [](Mesh& m) {
             return m.SetTriangles(std::vector<int32_t>{0, 1});
         }},
        {"an index past the vertices",
         [](Mesh& m) {
             return m.SetTriangles(std::vector<int32_t>{0, 1, 4});
         }},
        {"a negative index",
         [](Mesh& m) {
             return m.SetTriangles(std::vector<int32_t>{0, -1, 2});
         }},
        {"too few texture coordinates", [](Mesh& m) { return m.SetUVs(std::vector<Vector2>(3)); }},
        {"too many colours", [](Mesh& m) { return m.SetColors(std::vector<Color>(5)); }},
        {"fewer vertices than the indices need", [](Mesh& m) { return m.SetVertices(std::vector<Vector3>(3)); }},
    };
    for (const Case& c : cases) {
        MeshPtr m = Quad();
        const std::vector<Vector3> vertices = m->vertices();
        const std::vector<int32_t> triangles = m->Triangles();
        // The log capture lives through the whole loop, so the count is taken just before each
        // write and must grow by exactly one.
        const size_t errors = log_.Count(LogType::Error);
        EXPECT_FALSE(c.write(*m)) << c.what;
        EXPECT_EQ(log_.Count(LogType::Error), errors + 1) << c.what;
        EXPECT_EQ(m->vertices(), vertices) << c.what;
        EXPECT_EQ(m->Triangles(), triangles) << c.what;
        EXPECT_TRUE(m->Uv().empty()) << c.what;
    }
}

TEST_F(MeshTest, MoreVerticesResizeTheChannelsInUse) {
    MeshPtr m = Quad();
    ASSERT_TRUE(m->SetColors(std::vector<Color>(4, Color(0, 0, 1, 1))));
    // Six vertices still cover the highest index, 3, so the write is accepted. Colours 0 to 3 stay
    // blue, and the new entries 4 and 5 are white.
    ASSERT_TRUE(m->SetVertices(std::vector<Vector3>(6)));
    ASSERT_EQ(m->Colors().size(), 6u);
    EXPECT_EQ(m->Colors()[3], Color(0, 0, 1, 1));
    EXPECT_EQ(m->Colors()[5], Color::White());
    EXPECT_TRUE(m->Uv().empty()) << "an unused channel stays unused";
}

TEST_F(MeshTest, UploadWithoutCpuCopyKeepsTheCountsAndRefusesAccess) {
    MeshPtr m = Quad();
    m->UploadMeshData(false);
    EXPECT_TRUE(m->IsReadable());
    m->UploadMeshData(true);
    EXPECT_EQ(m->UploadCount(), 2);
    EXPECT_FALSE(m->IsReadable());
    EXPECT_TRUE(m->vertices().empty());
    EXPECT_EQ(m->VertexCount(), 4);
    EXPECT_EQ(m->IndexCount(), 6);
    // Four vertices would suit the indices, so this refusal comes from the released copy and not
    // from the count.
    EXPECT_FALSE(m->SetVertices(std::vector<Vector3>(4)));
    const MeshPtr copy = Mesh::Copy(*m);
    EXPECT_EQ(copy->VertexCount(), 0) << "nothing left to copy";
    EXPECT_TRUE(copy->IsReadable());
    m->Clear();
    EXPECT_TRUE(m->IsReadable());
    EXPECT_EQ(m->VertexCount(), 0);
    // Two vertices would be refused if the quad's index 3 were still there.
    EXPECT_TRUE(m->SetVertices(std::vector<Vector3>(2))) << "indices were cleared too";
}

TEST_F(MeshTest, TheDrawingSideKeepsWhatWasLastUploaded) {
    MeshPtr m = Quad();
    const std::vector<Vector3> quad = m->vertices();
    EXPECT_TRUE(m->GetUploaded().vertices.empty()) << "nothing before the first upload";
    m->UploadMeshData(false);
    EXPECT_EQ(m->GetUploaded().vertices, quad);
    EXPECT_EQ(m->GetUploaded().triangles, m->Triangles());
    ASSERT_TRUE(m->SetVertices(std::vector<Vector3>(5)));
    EXPECT_EQ(m->GetUploaded().vertices, quad) << "edits reach the drawing side only with the next upload";
    m->UploadMeshData(true);
    EXPECT_EQ(m->GetUploaded().vertices.size(), 5u) << "a released copy moves to the drawing side";
    EXPECT_TRUE(m->vertices().empty());
    // The readable side is empty by now; copying it across again would wipe the five uploaded
    // vertices.
    m->UploadMeshData(true);
    EXPECT_EQ(m->GetUploaded().vertices.size(), 5u) << "uploading a released mesh again loses nothing";
    EXPECT_TRUE(Mesh::Copy(*m)->GetUploaded().vertices.empty()) << "a copy has uploaded nothing";
}

TEST_F(MeshTest, CopiesAndDestructionFollowTheEngineObjectRules) {
    MeshPtr m = Quad();
    m->MarkDynamic();
    EXPECT_TRUE(m->IsDynamic());
    const MeshPtr c = Mesh::Copy(*m);
    EXPECT_NE(c->GetInstanceID(), m->GetInstanceID());
    EXPECT_EQ(c->vertices(), m->vertices());
    EXPECT_EQ(c->Triangles(), m->Triangles());
    const int64_t live = Mesh::LiveCount();
    Destroy(c);
    // Destroy is followed by a frame before the result is read. The pointer c still refers to the
    // record, so Alive tells of destruction and not of freed memory.
    h_.Frame();
    EXPECT_FALSE(Alive(c));
    EXPECT_EQ(Mesh::LiveCount(), live - 1);
}

}  // namespace
}  // namespace eng
