// Copies of scene objects: of templates and of live objects, with their components and children.
#pragma once

#include <concepts>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/fwd.h"

namespace eng {

class Transform;

/// Where `Scene::Clone` puts the copy's root and how it is posed there.
struct ClonePlacement {
    /// How the root is posed.
    enum class Pose : uint8_t {
        World,  ///< at the original's world position and rotation
        Local,  ///< with the original's local values, relative to the parent
        Given,  ///< at `position` and `rotation` in world space
    };

    Transform* parent = nullptr;  ///< parent of the copy; null: the scene root
    Pose pose = Pose::World;      ///< how the root is posed
    Vector3 position;             ///< world position of a `Given` pose
    Quaternion rotation;          ///< world rotation of a `Given` pose
};

/// Copies the fields of a component whose type supplies no copy hook, from a table kept above
/// the scene (the layout fields of the UI types); true when it knew the component's type.
using ComponentFieldCopier = bool (*)(const Component& original, Component& copy, const CloneMap& map);
/// Installs the field copier. It is code, not state: it stays for the process and a later call
/// replaces it. The UI module installs its type table's copier as the program starts, so the
/// first clone of a process already copies layout fields (the copier makes the table).
void SetComponentFieldCopier(ComponentFieldCopier copier);
/// The installed field copier, or null.
[[nodiscard]] ComponentFieldCopier GetComponentFieldCopier();

/// A copy of `original` (a template or a live object): every live child and component, field
/// values through each type's copy hook or layout fields, references into the copied tree pointed
/// at the copies and other references kept. The copy has new instance ids, the name of the
/// original followed by "(Clone)", the original's active flags, layers and tags, and its
/// components wake only once the whole copy exists, in hierarchy order, where active. Without a
/// parent it stands at the scene root at the original's world position and rotation; under a
/// parent it keeps the original's local values, or its world ones with `instantiateInWorldSpace`.
/// Null (logged) when the original is destroyed or the parent belongs to a template.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr,
                         bool instantiateInWorldSpace = false);
/// The same at world `position` and `rotation`, under `parent` when given; local scale as the original's.
SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

/// Copies the object of `original` and returns the copy's counterpart of it, or null.
Component* InstantiateComponent(const Component& original, Transform* parent = nullptr,
                                bool instantiateInWorldSpace = false);
/// The same, typed.
template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool instantiateInWorldSpace = false) {
    return dynamic_cast<T*>(InstantiateComponent(original, parent, instantiateInWorldSpace));
}

}  // namespace eng
