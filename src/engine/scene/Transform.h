// Position, rotation and scale of a scene object relative to its parent, and the tree it spans.
#pragma once

#include <cstddef>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

/// The placement of every scene object (made with it, never removed on its own). Local values
/// are relative to the parent's transform; world values follow the whole parent chain.
class Transform : public Component {
public:
    Transform() = default;

    /// Position relative to the parent.
    [[nodiscard]] virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p);
    [[nodiscard]] Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    [[nodiscard]] Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    [[nodiscard]] Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    /// World position (the origin of this object in world space).
    [[nodiscard]] Vector3 position() const {
        // At the root the local position as it stands (moving map objects mostly sit there).
        return GameObject().parent() ? PositionBelowParent() : LocalPosition();
    }
    void SetPosition(Vector3 world) {
        if (GameObject().parent()) {
            SetPositionBelowParent(world);
        } else {
            SetLocalPosition(world);
        }
    }
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(Quaternion world);
    [[nodiscard]] Vector3 EulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// World scale as the product of the local scales up the chain (exact without rotations).
    [[nodiscard]] Vector3 LossyScale() const;
    /// The object's blue axis (local +z) in world space; cameras look along it.
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    /// The object's red axis (local +x) in world space.
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    /// The object's green axis (local +y) in world space.
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    [[nodiscard]] Matrix4x4 LocalToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const {
        return WorldToLocalMatrix().MultiplyPoint(world);
    }
    [[nodiscard]] Vector3 TransformVector(Vector3 local) const { return LocalToWorldMatrix().MultiplyVector(local); }
    [[nodiscard]] Vector3 InverseTransformVector(Vector3 world) const {
        return WorldToLocalMatrix().MultiplyVector(world);
    }

    /// The parent's transform, or null at the root.
    [[nodiscard]] Transform* parent() const;
    /// Moves the object under `parent` (null: the root). With `worldPositionStays` the world
    /// position, rotation and scale are kept, otherwise the local values. False on a cycle.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] size_t ChildCount() const;
    [[nodiscard]] Transform* GetChild(size_t i) const;
    /// Position among the siblings (draw order of UI: later siblings are drawn on top).
    [[nodiscard]] size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Descendant by relative slash path, inactive ones included.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;

    /// Set whenever a local value of this object or of an ancestor changes; cleared by code.
    [[nodiscard]] bool HasChanged() const { return hasChanged_; }
    void SetHasChanged(bool v) { hasChanged_ = v; }

protected:
    /// A copy takes the local values.
    bool CopyTo(Component& copy, const CloneMap& map) const override;
    /// Marks this object and everything below it as changed.
    void MarkChanged();
    /// Takes the local values of `other` (when a rect transform replaces a plain one).
    void CopyLocalFrom(const Transform& other);

    Vector3 localPosition_;        ///< position relative to the parent
    Quaternion localRotation_;     ///< rotation relative to the parent
    Vector3 localScale_{1, 1, 1};  ///< scale relative to the parent

private:
    friend class SceneObject;
    [[nodiscard]] Vector3 PositionBelowParent() const;
    void SetPositionBelowParent(Vector3 world);

    bool hasChanged_ = true;  ///< changed since code last cleared it
};

}  // namespace eng
