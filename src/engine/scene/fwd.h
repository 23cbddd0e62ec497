// Forward declarations of the scene module's classes, for headers that only pass them by pointer or reference.
#pragma once

namespace eng {

class Component;
class Scene;
class SceneObject;
class Transform;

}  // namespace eng
