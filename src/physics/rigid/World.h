// World: the fixed-point rigid-body world: bodies, joints, controllers, contacts and the step.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "foundation/math/Vector2d.h"
#include "foundation/math/XForm2d.h"
#include "physics/rigid/collision/AABB.h"
#include "physics/rigid/collision/BroadPhase.h"
#include "physics/rigid/collision/ContactFilter.h"
#include "physics/rigid/collision/ContactManager.h"
#include "physics/rigid/collision/Segment.h"
#include "physics/rigid/TimeStep.h"

namespace wendle::FixPhy {

class Body;
class BoundaryListener;
class Contact;
class ContactListener;
class Controller;
class DebugDraw;
class DestructionListener;
class Fixture;
class Joint;
struct BodyDef;
struct JointDef;

/// A world over a fixed box. Everything in it is made and destroyed through it; Step advances
/// it. While a step runs (`_lock`) no body, fixture or joint can be made or destroyed.
class World {
public:
    World(const AABB& worldAABB, const Vector2d& gravity, bool doSleep);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// A new body; null while the world is locked.
    Body* CreateBody(const BodyDef& def);
    /// Destroys a body with its joints, contacts and fixtures (not while locked).
    void DestroyBody(Body* b);
    /// A new joint; null while locked or for a bad definition.
    Joint* CreateJoint(const JointDef& def);
    /// Destroys a joint (not while locked).
    void DestroyJoint(Joint* j);
    /// Takes ownership of a controller; it is stepped at the start of every solve.
    Controller* AddController(std::unique_ptr<Controller> controller);
    /// Destroys a controller, detaching its bodies.
    void RemoveController(Controller* controller);

    /// Advances the world by dt with the given iteration counts.
    void Step(int64_t dt, int32_t velocityIterations, int32_t positionIteration);

    /// Up to maxCount fixtures whose proxies overlap the box; returns their number.
    int32_t Query(const AABB& aabb, Fixture** fixtures, int32_t maxCount);
    /// Up to maxCount fixtures the segment enters, nearest first; with solidShapes a segment
    /// starting inside a shape counts it too. userData goes to the filter's RayCollide.
    int32_t Raycast(const Segment& segment, Fixture** fixtures, int32_t maxCount, bool solidShapes,
                    const std::any& userData);
    /// The nearest fixture the segment enters, with the entry fraction and normal; null when none.
    Fixture* RaycastOne(const Segment& segment, int64_t& lambda, Vector2d& normal, bool solidShapes,
                        const std::any& userData);
    /// Re-creates a fixture's proxy so that its pairs are filtered again.
    void Refilter(Fixture* fixture);

    void SetDestructionListener(DestructionListener* listener) { _destructionListener = listener; }
    void SetBoundaryListener(BoundaryListener* listener) { _boundaryListener = listener; }
    /// The filter (null restores the default one).
    void SetContactFilter(ContactFilter* filter) { _contactFilter = filter != nullptr ? filter : &_defaultFilter; }
    void SetContactListener(ContactListener* listener) { _contactListener = listener; }
    void SetDebugDraw(DebugDraw* debugDraw) { _debugDraw = debugDraw; }
    void SetWarmStarting(bool flag) { _warmStarting = flag; }
    void SetContinuousPhysics(bool flag) { _continuousPhysics = flag; }
    [[nodiscard]] const Vector2d& Gravity() const { return _gravity; }
    void Gravity(const Vector2d& gravity) { _gravity = gravity; }

    [[nodiscard]] int32_t GetBodyCount() const { return _bodyCount; }
    [[nodiscard]] int32_t GetJointCount() const { return _jointCount; }
    [[nodiscard]] int32_t GetContactCount() const { return _contactCount; }
    [[nodiscard]] int32_t GetControllerCount() const { return _controllerCount; }
    [[nodiscard]] int32_t GetProxyCount() const { return _broadPhase->GetProxyCount(); }
    [[nodiscard]] int32_t GetPairCount() const { return _broadPhase->GetPairCount(); }
    [[nodiscard]] Body* GetBodyList() const { return _bodyList; }
    [[nodiscard]] Joint* GetJointList() const { return _jointList; }
    [[nodiscard]] Contact* GetContactList() const { return _contactList; }
    [[nodiscard]] Controller* GetControllerList() const { return _controllerList; }
    [[nodiscard]] Body* GetGroundBody() const { return _groundBody; }
    [[nodiscard]] bool IsLocked() const { return _lock; }
    [[nodiscard]] BroadPhase& GetBroadPhase() { return *_broadPhase; }
    [[nodiscard]] ContactListener* GetContactListener() const { return _contactListener; }
    [[nodiscard]] ContactFilter* GetContactFilter() const { return _contactFilter; }

    /// Draws the fixtures, joints, boxes and centres the debug drawer's flags ask for.
    void DrawDebugData();

private:
    // Links and unlinks contacts in the world list and both bodies' lists, and keeps their count.
    friend class ContactManager;

    bool _lock = false;                       ///< a step is running
    std::unique_ptr<BroadPhase> _broadPhase;  ///< the world's proxies
    ContactManager _contactManager;           ///< the pair callback
    Body* _bodyList = nullptr;                ///< newest first
    Joint* _jointList = nullptr;              ///< newest first
    Controller* _controllerList = nullptr;    ///< newest first
    Vector2d _raycastNormal;                  ///< scratch of RaycastOne
    std::any _raycastUserData;                ///< scratch of the ray casts
    Segment _raycastSegment;                  ///< scratch of the ray casts
    bool _raycastSolidShape = false;          ///< scratch of the ray casts
    Contact* _contactList = nullptr;          ///< newest first
    int32_t _bodyCount = 0;
    int32_t _contactCount = 0;
    int32_t _jointCount = 0;
    int32_t _controllerCount = 0;
    Vector2d _gravity;            ///< acceleration of every dynamic body
    bool _allowSleep = true;      ///< islands may fall asleep
    Body* _groundBody = nullptr;  ///< a static body made with the world
    DestructionListener* _destructionListener = nullptr;
    BoundaryListener* _boundaryListener = nullptr;
    ContactFilter* _contactFilter = nullptr;
    ContactListener* _contactListener = nullptr;
    DebugDraw* _debugDraw = nullptr;
    int64_t _inv_dt0 = 0;  ///< the previous step's Inv_Dt
    bool _warmStarting = true;
    bool _continuousPhysics = true;

    void Solve(const TimeStep& step);
    void SolveTOI(const TimeStep& step);
    void DrawFixture(const Fixture& fixture, const XForm2d& xf, bool awake);
    void DrawJoint(const Joint& joint);

    ContactFilter _defaultFilter;  ///< used when no filter is set
};

}  // namespace wendle::FixPhy
