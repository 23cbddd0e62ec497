// The navigation mesh and its agents.
#include "engine/physics/NavMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace eng {

// Keeps a list of flat walkable pieces and answers nearest-point queries by scanning all of it.
// Each added piece gets an id, and the returned handle reaches the mesh through its link to remove
// that entry again. The agent keeps no mesh state of its own: both of its methods run a sample
// with its area mask, one to move its object and one to test where it stands.
Subscription NavMesh::AddRectangle(const NavMeshRect& piece) {
    Engine* e = Engine::Current();
    if (!e) {
        return {};
    }
    // The edge tests are negated so that a NaN edge, which fails every comparison, is refused too.
    if (!(piece.xMin <= piece.xMax) || !(piece.zMin <= piece.zMax) || !std::isfinite(piece.y) || piece.area < 0 ||
        piece.area > 31) {
        Logger::Write(LogType::Error,
                      "NavMesh: a walkable piece with edges out of order or an area outside 0..31 "
                      "was refused");
        return {};
    }
    NavMesh& mesh = e->Get<NavMesh>();
    const uint64_t id = mesh.nextId_++;
    mesh.pieces_.push_back({id, piece});
    return Subscription(mesh.link_, id);
}

void NavMesh::Unsubscribe(uint64_t id) {
    std::erase_if(pieces_, [id](const Entry& e) { return e.id == id; });
}

bool NavMesh::Subscribed(uint64_t id) const {
    return std::any_of(pieces_.begin(), pieces_.end(), [id](const Entry& e) { return e.id == id; });
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
    hit = NavMeshHit{};
    Engine* e = Engine::Current();
    const NavMesh* mesh = e ? e->Find<NavMesh>() : nullptr;
    if (!mesh || !(maxDistance >= 0)) {
        return false;
    }
    float best = maxDistance;
    for (const Entry& entry : mesh->pieces_) {
        const NavMeshRect& r = entry.piece;
        if (!LayerMask::Contains(areaMask, r.area)) {
            continue;
        }
        // Clamping x and z gives the closest point of the rectangle. For a piece spanning 0 to 4
        // on both axes at height 0, the source (7, 4, 2) gives (4, 0, 2) at distance 5.
        const Vector3 p(std::clamp(source.x, r.xMin, r.xMax), r.y, std::clamp(source.z, r.zMin, r.zMax));
        const Vector3 d = p - source;
        const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // A point exactly at maxDistance still counts, while of two equally near pieces the one
        // added first wins.
        if (dist <= best && (!hit.hit || dist < hit.distance)) {
            hit.position = p;
            hit.distance = dist;
            hit.mask = static_cast<int32_t>(1u << r.area);
            hit.hit = true;
            best = dist;
        }
    }
    return hit.hit;
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, kWarpTolerance, areaMask)) {
        return false;
    }
    transform().SetPosition(hit.position);
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
    NavMeshHit hit;
    // Height counts in this distance, so an object raised above its piece by more than the
    // tolerance is off the mesh.
    return NavMesh::SamplePosition(transform().position(), hit, 1e-3f, areaMask);
}

}  // namespace eng
