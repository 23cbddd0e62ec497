// The walkable ground: flat rectangles with an area each, and the nearest walkable point.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"

namespace eng {

/// One flat walkable piece at height `y`, spanning x in [xMin, xMax] and z in [zMin, zMax].
struct NavMeshRect {
    float xMin = 0;  ///< west edge
    float zMin = 0;  ///< south edge
    float xMax = 0;  ///< east edge
    float zMax = 0;  ///< north edge
    float y = 0;     ///< height of the piece
    int area = 0;    ///< area type 0..31; masks select areas by bit
};

/// The result of a sample: the walkable point found.
struct NavMeshHit {
    Vector3 position;    ///< the nearest walkable point
    float distance = 0;  ///< from the sampled position
    int32_t mask = 0;    ///< the area bit of the piece it lies on
    bool hit = false;    ///< a point was found
};

/// The navigation mesh of one engine: what the scene data registers. Pieces stay while the
/// handle that added them lives.
class NavMesh final : public Service, public SubscriptionSource {
public:
    /// Area mask of every area.
    static constexpr int32_t AllAreas = -1;

    explicit NavMesh(Engine&) {}
    ~NavMesh() override = default;

    /// Adds a walkable piece for as long as the handle lives; an empty handle (and nothing added)
    /// without an engine or for a piece whose edges are not in order or whose area is outside 0..31.
    [[nodiscard]] static Subscription AddRectangle(const NavMeshRect& piece);
    /// The walkable point nearest to `source` on a piece whose area is in `areaMask`, when it
    /// lies within `maxDistance`; false otherwise (hit.hit false).
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int32_t areaMask);

private:
    void Unsubscribe(uint64_t id) override;
    [[nodiscard]] bool Subscribed(uint64_t id) const override;

    struct Entry {
        uint64_t id;        // subscription number
        NavMeshRect piece;  // the walkable piece
    };
    std::vector<Entry> pieces_;
    uint64_t nextId_ = 1;
    std::shared_ptr<SubscriptionLink> link_ = MakeLink(this);  // handles reach the mesh through it
};

}  // namespace eng
