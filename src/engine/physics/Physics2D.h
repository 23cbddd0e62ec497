// The flat colliders and bodies of one engine: point queries, the main camera's taps, the fixed step and its trigger
// contacts.
#pragma once

#include <cstdint>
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
class Rigidbody2D;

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
///
/// In the EcsFixed phase it runs one step of `Engine::FixedDeltaTime()` for each step's length of scaled time since its
/// steps began: they begin anew when a body comes while there is none, and count the frames' time from the next frame
/// on. So a scene's bodies step alike from the moment they come whatever the engine ran before: counted from the
/// engine's start, steps of 0.02 s against frames of 1/60 s would put a contact a frame earlier or later by how many
/// frames had come first.
/// Each step first moves every enabled body (see `Rigidbody2D`), oldest enabled first; then the contacts are found. Two
/// enabled colliders on active objects are in contact while their boxes overlap, at least one is a trigger, at least
/// one belongs to a body, and they do not belong to the same body. Each step then sends, to the active and enabled
/// components implementing `ITriggerHandler2D` of the first collider's object and then of the second's,
/// `OnTriggerExit2D` for every contact of the step before that ended (in that step's order), then `OnTriggerEnter2D` or
/// `OnTriggerStay2D` for every contact of this step, the pairs in the order their colliders were enabled (oldest first,
/// then its partners oldest first). So the same scene and input give the same calls in the same order on every run. A
/// handler may destroy or disable objects: a contact whose collider has gone, or is no longer active and enabled, gets
/// no enter or stay from then on, and one that had begun before this step ends with an exit at the next step; a
/// destroyed collider's partners get no exit for it.
class Physics2D final : public Service {
public:
    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    /// The flat gravity every body feels (times its gravity scale), in world units per second per
    /// second; (0, -9.81) unless set, and without an engine.
    [[nodiscard]] static Vector2 Gravity();
    /// Sets the flat gravity of the current engine's physics (a setting of the scene being played);
    /// a value that is not finite is refused with a log line, and nothing happens without an engine.
    static void SetGravity(Vector2 gravity);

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
    void Add(Rigidbody2D* b);
    void Remove(Rigidbody2D* b);

    /// Runs this frame's presses and releases (the Input phase calls it).
    void ProcessTaps();
    /// Runs the fixed steps due since the last call (the EcsFixed phase calls it).
    void RunFixedSteps();
    /// Runs one step of `dt` seconds: bodies move, then the trigger contacts are found and sent.
    void Step(float dt);

private:
    struct Press {
        int pointerId = -1;  ///< -1: the mouse; else a finger
        Ref<BoxCollider2D> collider;
    };
    void Pressed(int pointerId, Vector2 screenPoint);
    void Released(int pointerId, Vector2 screenPoint, bool cancelled);

    /// Two colliders in contact, `a` enabled before `b` when the contact was found.
    struct Contact {
        Ref<BoxCollider2D> a;
        Ref<BoxCollider2D> b;
    };
    /// One trigger call to send: to both sides of `contact` of the step's list.
    enum class Call : uint8_t { Enter, Stay, Exit };
    struct Pending {
        Contact contact;
        Call call = Call::Enter;
    };
    void FindContacts();
    void Send(Pending& p);

    Engine& engine_;
    Subscription hook_;
    Subscription fixedHook_;
    std::vector<BoxCollider2D*> colliders_;  // enabled colliders, oldest first
    std::vector<Rigidbody2D*> bodies_;       // enabled bodies, oldest first
    std::vector<Press> presses_;             // pointers held down on a collider
    Vector2 gravity_{0, -9.81F};             // the flat gravity
    int64_t startFrame_ = 0;                 // the clock's frame count when the steps last began
    double unstepped_ = 0;                   // scaled time counted and not yet stepped
    std::vector<Contact> contacts_;          // contacts of the last step, in the order they were sent
    // Scratch of a step, kept to spare allocations once warm.
    struct Box {
        BoxCollider2D* collider;  // enabled, on an active object
        const Rigidbody2D* body;  // the body it belongs to, or null
    };
    std::vector<Box> boxes_;
    std::vector<Contact> found_;    // this step's contacts, pair order
    std::vector<Pending> pending_;  // calls of this step, in sending order
};

}  // namespace eng
