// The flat colliders of one engine, the point queries over them and the taps the main camera sends them.
#pragma once

#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Life.h"
#include "engine/core/Service.h"
#include "engine/core/Subscription.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class BoxCollider2D;

/// Where a ray met a flat collider.
struct RaycastHit2D {
    Vector3 point;                      ///< the point of the collider's plane the ray crossed
    float distance = 0;                 ///< from the ray's origin
    BoxCollider2D* collider = nullptr;  ///< what was hit; null: nothing
};

/// Made with the first enabled flat collider. In the Input phase it follows the mouse's first
/// button and every finger: the collider under a press (seen through the main camera) is kept,
/// and a release over that same collider is a tap, sent to the components of the collider's
/// object that implement `IColliderTapHandler`. A cancelled touch taps nothing.
class Physics2D final : public Service {
public:
    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    /// The collider enabled last among those holding the world point; null without one or an engine.
    [[nodiscard]] static BoxCollider2D* OverlapPoint(Vector2 worldPoint);
    /// The collider the main camera sees at a screen point: each collider is met where the
    /// camera's ray crosses its object's plane in front of the camera, and the nearest wins (the
    /// one enabled last among equals); null without a main camera.
    [[nodiscard]] BoxCollider2D* PickAtScreen(Vector2 screenPoint) const;
    /// The nearest collider that `ray` meets within `maxDistance`, where it crosses its object's plane
    /// (the one enabled last among equals); a hit without a collider when none, or without an engine.
    [[nodiscard]] static RaycastHit2D GetRayIntersection(const Ray& ray, float maxDistance);
    /// Every collider `ray` meets within `maxDistance` into `hits`, nearest first (later enabled first among
    /// equals); `hits` is emptied first.
    static void GetRayIntersectionAll(const Ray& ray, float maxDistance, std::vector<RaycastHit2D>& hits);

    void Add(BoxCollider2D* c);
    void Remove(BoxCollider2D* c);

    /// Runs this frame's presses and releases (the Input phase calls it).
    void ProcessTaps();

private:
    struct Press {
        int pointerId = -1;  ///< -1: the mouse; else a finger
        Ref<BoxCollider2D> collider;
    };
    void Pressed(int pointerId, Vector2 screenPoint);
    void Released(int pointerId, Vector2 screenPoint, bool cancelled);

    Engine& engine_;
    Subscription hook_;
    std::vector<BoxCollider2D*> colliders_;  // enabled colliders, oldest first
    std::vector<Press> presses_;             // pointers held down on a collider
};

}  // namespace eng
