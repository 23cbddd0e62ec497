// Mesh records: checked channel writes, bounds, normals and uploads.
#include "engine/gfx/Mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

// Holds a mesh's vertex channels and triangle indices, and refuses writes that would make them
// disagree. Vertices go in first, because the other channels must match their count and triangles
// may only index into them. A refused setter logs an error, returns false and leaves the old data
// as it was. Uploading either copies the arrays to the drawing side or moves them there; after a
// move, writes and recalculations are refused until the mesh is cleared. Setting vertices does not
// refresh bounds or normals, so recalculate them afterwards.
MeshPtr Mesh::Create(std::string name) {
    auto m = std::make_shared<Mesh>();
    m->name = std::move(name);
    return m;
}

MeshPtr Mesh::Copy(const Mesh& source) {
    auto m = std::make_shared<Mesh>(source);
    m->uploads_ = 0;
    m->uploaded_ = {};  // a new mesh has handed nothing to the drawing side yet
    if (!source.readable_) {
        // Clear also makes the copy readable again, so copying a released mesh gives an empty one
        // that can be filled.
        m->Clear();  // nothing left to copy but the counts, which would then lie
    }
    return m;
}

bool Mesh::Writable(const char* what) const {
    if (!readable_) {
        Logger::Write(LogType::Error,
                      std::string("Mesh '") + name + "': its CPU copy was released; " + what + " not accessible");
        return false;
    }
    return true;
}

// Keeps the optional channels as long as the vertex list. An empty channel means the mesh has none
// and stays empty; a filled one grown from 3 to 5 vertices gains two entries, white in the case of
// colours.
void Mesh::Resize(size_t n) {
    vertexCount_ = static_cast<int>(n);
    if (!uv_.empty()) {
        uv_.resize(n);
    }
    if (!colors_.empty()) {
        colors_.resize(n, Color::White());
    }
    if (!normals_.empty()) {
        normals_.resize(n);
    }
}

bool Mesh::SetVertices(std::span<const Vector3> v) {
    if (!Writable("vertices")) {
        return false;
    }
    // A highest index of 3 needs at least 4 vertices. Without triangles maxIndex_ is -1, so even
    // an empty list passes; the comparison is signed because -1 as an unsigned number would exceed
    // every size.
    if (static_cast<int64_t>(v.size()) <= static_cast<int64_t>(maxIndex_)) {
        Logger::Write(LogType::Error, "Mesh '" + name + "': " + std::to_string(v.size()) +
                                          " vertices are fewer than the triangles reference; not set");
        return false;
    }
    // The count is kept as an int, which could not hold a larger size.
    if (v.size() > static_cast<size_t>(INT32_MAX)) {
        Logger::Write(LogType::Error, "Mesh '" + name + "': too many vertices; not set");
        return false;
    }
    vertices_.assign(v.begin(), v.end());
    Resize(v.size());
    return true;
}

template <class T>
bool Mesh::SetChannel(std::vector<T>& channel, std::span<const T> v, const char* what) {
    if (!Writable(what)) {
        return false;
    }
    // An empty span is accepted whatever the vertex count and removes the channel.
    if (!v.empty() && v.size() != vertices_.size()) {
        Logger::Write(LogType::Error, "Mesh '" + name + "': " + std::to_string(v.size()) + " " + what + " for " +
                                          std::to_string(vertices_.size()) + " vertices; not set");
        return false;
    }
    channel.assign(v.begin(), v.end());
    return true;
}

bool Mesh::SetUVs(std::span<const Vector2> v) { return SetChannel(uv_, v, "texture coordinates"); }
bool Mesh::SetColors(std::span<const Color> v) { return SetChannel(colors_, v, "colours"); }
bool Mesh::SetNormals(std::span<const Vector3> v) { return SetChannel(normals_, v, "normals"); }

bool Mesh::SetTriangles(std::span<const int32_t> indices) {
    if (!Writable("triangles")) {
        return false;
    }
    // An empty list passes and removes all triangles, which resets the highest index to -1.
    if (indices.size() % 3 != 0 || indices.size() > static_cast<size_t>(INT32_MAX)) {
        Logger::Write(LogType::Error, "Mesh '" + name + "': " + std::to_string(indices.size()) +
                                          " indices do not make whole triangles; not set");
        return false;
    }
    int32_t highest = -1;
    for (int32_t i : indices) {
        // Every index is checked before anything is stored, so one bad index leaves the old
        // triangles whole.
        if (i < 0 || static_cast<size_t>(i) >= vertices_.size()) {
            Logger::Write(LogType::Error, "Mesh '" + name + "': index " + std::to_string(i) + " outside " +
                                              std::to_string(vertices_.size()) + " vertices; not set");
            return false;
        }
        highest = std::max(highest, i);
    }
    triangles_.assign(indices.begin(), indices.end());
    indexCount_ = static_cast<int>(indices.size());
    // Remembered so that SetVertices can refuse a list too short for these triangles without
    // walking them again.
    maxIndex_ = highest;
    return true;
}

void Mesh::RecalculateBounds() {
    if (!Writable("vertices")) {
        return;
    }
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex instead of zero keeps the origin out of the box unless the mesh
    // reaches it.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& p : vertices_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    if (!Writable("normals")) {
        return;
    }
    std::vector<Vector3> sum(vertices_.size());
    // Written as t + 2 < size because size - 2 would wrap round for an empty list. The indices
    // need no check here: SetTriangles and SetVertices keep them within the vertices.
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const auto a = static_cast<size_t>(triangles_[t]);
        const auto b = static_cast<size_t>(triangles_[t + 1]);
        const auto c = static_cast<size_t>(triangles_[t + 2]);
        const Vector3 u = vertices_[b] - vertices_[a];
        const Vector3 v = vertices_[c] - vertices_[a];
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger triangles weigh more in the sum. Edges (1, 0, 0) and (0, 1, 0) give (0, 0, 1).
        const Vector3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (Vector3& n : sum) {
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A vertex used by no triangle, or whose triangles cancel out, gets a zero normal instead
        // of a division by zero.
        n = len > 0 ? n / len : Vector3{};
    }
    normals_ = std::move(sum);
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    normals_.clear();
    triangles_.clear();
    vertexCount_ = 0;
    indexCount_ = 0;
    maxIndex_ = -1;
    bounds_ = {};
    // Ends the released state, so the mesh can be filled again. The upload count and the drawing
    // side's arrays are left alone until the next upload.
    readable_ = true;
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    // Counts calls, including those on a released mesh that hand nothing over.
    ++uploads_;
    if (!readable_) {
        return;  // nothing left on this side to hand over
    }
    if (markNoLongerReadable) {
        readable_ = false;
        // The counts stay for whoever asks what would be drawn; the arrays move to the drawing side.
        uploaded_.vertices = std::exchange(vertices_, {});
        uploaded_.uv = std::exchange(uv_, {});
        uploaded_.colors = std::exchange(colors_, {});
        uploaded_.normals = std::exchange(normals_, {});
        uploaded_.triangles = std::exchange(triangles_, {});
        return;
    }
    // Assigning keeps the drawing side's storage, so refilling a mesh of the same size allocates nothing.
    uploaded_.vertices.assign(vertices_.begin(), vertices_.end());
    uploaded_.uv.assign(uv_.begin(), uv_.end());
    uploaded_.colors.assign(colors_.begin(), colors_.end());
    uploaded_.normals.assign(normals_.begin(), normals_.end());
    uploaded_.triangles.assign(triangles_.begin(), triangles_.end());
}

}  // namespace eng
