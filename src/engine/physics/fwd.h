// Forward declarations of the physics module's classes, for headers that only pass them by pointer or reference.
#pragma once

namespace eng {

class BoxCollider;
class NavMesh;
class NavMeshAgent;
class Physics;
struct NavMeshHit;
struct RaycastHit;

}  // namespace eng
