// A mesh record: positions, texture coordinates, colours, normals and triangle indices, its
// bounds, and whether its CPU copy is kept after it is handed to the drawing side.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/AssetObject.h"

namespace eng {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;  ///< meshes are shared by mesh holders

/// One sub-mesh of triangles. Headless nothing is drawn: the record keeps what would be uploaded
/// and counts the uploads. Rules, each refused with an error line and no change:
/// - indices come in threes and every index names an existing vertex;
/// - texture coordinates, colours and normals hold one entry per vertex;
/// - positions may not become fewer than the highest index needs;
/// - nothing is read or written once the CPU copy was released (`UploadMeshData(true)`).
/// Setting positions of another count resizes the other vertex channels that are in use (new
/// entries zero, colours white). Setters copy what they are given, so a caller may pass scratch
/// storage and reuse it. Bounds are set explicitly or by `RecalculateBounds`. What the drawing
/// side received at the last upload stays readable (`uploaded`), also once the CPU copy is gone,
/// so tests and snapshots see what would be drawn.
class Mesh final : public AssetObject {
public:
    Mesh() : AssetObject(counter_) {}
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;

    /// A new, empty mesh.
    [[nodiscard]] static MeshPtr Create(std::string name = {});
    /// A new mesh copied from `source` (its own instance id, alive, readable).
    [[nodiscard]] static MeshPtr Copy(const Mesh& source);

    [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<Vector2>& Uv() const { return uv_; }
    [[nodiscard]] const std::vector<Color>& Colors() const { return colors_; }
    [[nodiscard]] const std::vector<Vector3>& Normals() const { return normals_; }
    [[nodiscard]] const std::vector<int32_t>& Triangles() const { return triangles_; }
    bool SetVertices(std::span<const Vector3> v);
    bool SetUVs(std::span<const Vector2> v);
    bool SetColors(std::span<const Color> v);
    bool SetNormals(std::span<const Vector3> v);
    bool SetTriangles(std::span<const int32_t> indices);

    /// Vertices and indices as last set (kept after the CPU copy is released).
    [[nodiscard]] int VertexCount() const { return vertexCount_; }
    [[nodiscard]] int IndexCount() const { return indexCount_; }

    [[nodiscard]] const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    /// Bounds around every position (empty: zero at the origin).
    void RecalculateBounds();
    /// Per-vertex normals: the normalised sum of the normals of the triangles that use it.
    void RecalculateNormals();
    /// Empties every channel, the indices and the bounds (a released mesh becomes readable again).
    void Clear();

    /// Marks it as rebuilt often (the drawing side keeps it in faster memory).
    void MarkDynamic() { dynamic_ = true; }
    [[nodiscard]] bool IsDynamic() const { return dynamic_; }
    /// Hands the data to the drawing side; with `markNoLongerReadable` the CPU copy is released
    /// (the counts stay, the arrays empty, later reads and writes are refused).
    void UploadMeshData(bool markNoLongerReadable);
    [[nodiscard]] bool IsReadable() const { return readable_; }
    /// Uploads since it was made.
    [[nodiscard]] int UploadCount() const { return uploads_; }

    /// The channels as the drawing side holds them since the last upload (empty before one).
    struct Uploaded {
        std::vector<Vector3> vertices;
        std::vector<Vector2> uv;
        std::vector<Color> colors;
        std::vector<Vector3> normals;
        std::vector<int32_t> triangles;
    };
    [[nodiscard]] const Uploaded& GetUploaded() const { return uploaded_; }

    /// Meshes made and neither destroyed nor freed, in the whole process.
    [[nodiscard]] static int64_t LiveCount() { return counter_.live.load(std::memory_order_relaxed); }

private:
    bool Writable(const char* what) const;
    template <class T>
    bool SetChannel(std::vector<T>& channel, std::span<const T> v, const char* what);
    void Resize(size_t n);

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
    std::vector<int32_t> triangles_;
    int vertexCount_ = 0;
    int indexCount_ = 0;
    int32_t maxIndex_ = -1;  ///< highest index in use
    Bounds bounds_;
    bool dynamic_ = false;
    bool readable_ = true;
    int uploads_ = 0;
    Uploaded uploaded_;  // the drawing side's copy

    // Counts objects, not state: meshes outlive resets of the global state.
    static inline AssetCounter counter_;
};

}  // namespace eng
