// Position, rotation and scale of a scene object.
#include "engine/scene/Transform.h"

#include <array>
#include <cstring>

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"

namespace eng {
namespace {

// The inverse world matrices of the parents that objects were last placed under in world
// space. A map overlay places hundreds of widgets under the same two or three roots, each of
// which costs a walk up the roots' chain, a matrix product per level and an inverse. An entry
// is used only while every transform of its chain is still the same object with the same local
// values (compared bit for bit), which are all that matrix is made of: it is then the very
// matrix the walk would make. The scene is used from one thread.
class ParentInverses {
public:
    /// Deeper chains are not kept: they are rare, and checking them costs about what it saves.
    static constexpr size_t kMaxDepth = 8;

    /// `LocalToWorldMatrix().InverseAffine()` of `t`.
    Matrix4x4 Of(const Transform& t) {
        for (Entry& e : entries_) {
            if (e.depth > 0 && Same(e, t)) {
                return e.inverse;
            }
        }
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        e.inverse = t.LocalToWorldMatrix().InverseAffine();
        e.depth = Record(e, t);
        return e.inverse;
    }

private:
    struct Level {
        const Transform* t = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    struct Entry {
        std::array<Level, kMaxDepth> chain;
        size_t depth = 0;  // 0: unused
        Matrix4x4 inverse;
    };

    static bool SameBits(const Level& a, const Transform& t) {
        const Vector3 p = t.LocalPosition();
        const Quaternion r = t.LocalRotation();
        const Vector3 s = t.localScale();
        return a.t == &t && std::memcmp(&a.position, &p, sizeof p) == 0 &&
               std::memcmp(&a.rotation, &r, sizeof r) == 0 && std::memcmp(&a.scale, &s, sizeof s) == 0;
    }
    static bool Same(const Entry& e, const Transform& t) {
        const Transform* at = &t;
        for (size_t i = 0; i < e.depth; ++i, at = at->parent()) {
            if (!at || !SameBits(e.chain[i], *at)) {
                return false;
            }
        }
        return at == nullptr;
    }
    // The chain of `t` into `e`; its depth, or 0 when it is deeper than kMaxDepth.
    static size_t Record(Entry& e, const Transform& t) {
        size_t depth = 0;
        for (const Transform* at = &t; at; at = at->parent()) {
            if (depth == kMaxDepth) {
                return 0;
            }
            e.chain[depth++] = {at, at->LocalPosition(), at->LocalRotation(), at->localScale()};
        }
        return depth;
    }

    std::array<Entry, 4> entries_{};
    size_t next_ = 0;
};

}  // namespace

void Transform::MarkChanged() {
    hasChanged_ = true;
    SceneObject& o = GameObject();
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        o.GetChild(i)->transform().MarkChanged();
    }
}

bool Transform::CopyTo(Component& copy, const CloneMap& map) const {
    (void)map;
    auto* t = dynamic_cast<Transform*>(&copy);
    if (!t) {
        return false;
    }
    t->localPosition_ = localPosition_;
    t->localRotation_ = localRotation_;
    t->localScale_ = localScale_;
    t->MarkChanged();
    return true;
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.LocalPosition();
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

void Transform::SetLocalPosition(Vector3 p) {
    if (p == localPosition_) {
        return;
    }
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    q = q.Normalized();
    if (q == localRotation_) {
        return;
    }
    localRotation_ = q;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    if (s == localScale_) {
        return;
    }
    localScale_ = s;
    MarkChanged();
}

Transform* Transform::parent() const {
    SceneObject* p = GameObject().parent();
    return p ? &p->transform() : nullptr;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), localRotation_, localScale_);
    const Transform* p = parent();
    return p ? p->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::PositionBelowParent() const {
    // The translation of LocalToWorldMatrix(), without the rest of the matrix: the parent's
    // matrix times this object's translation column, summed in the order the matrix product
    // sums it, so the result is the same to the bit.
    const Vector3 t = LocalPosition();
    const Transform* p = parent();
    const Matrix4x4 m = p->LocalToWorldMatrix();
    float out[3];
    for (int i = 0; i < 3; ++i) {
        float s = 0;
        s += m.m[i][0] * t.x;
        s += m.m[i][1] * t.y;
        s += m.m[i][2] * t.z;
        s += m.m[i][3] * 1.0f;
        out[i] = s;
    }
    return {out[0], out[1], out[2]};
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* p = parent(); p; p = p->parent()) {
        q = p->localRotation_ * q;
    }
    return q;
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent()) {
        s = Vector3::Scale(s, p->localScale_);
    }
    return s;
}

void Transform::SetPositionBelowParent(Vector3 world) {
    SetLocalPosition(Global<ParentInverses>().Of(*parent()).MultiplyPoint(world));
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // The world placement is read up the whole chain of parents: only a move that keeps it needs it.
    const Vector3 pos = worldPositionStays ? position() : Vector3{};
    const Quaternion rot = worldPositionStays ? rotation() : Quaternion{};
    const Vector3 scale = worldPositionStays ? LossyScale() : Vector3{};
    if (!GameObject().SetParent(newParent ? &newParent->GameObject() : nullptr)) {
        return false;
    }
    if (worldPositionStays) {
        const Vector3 ps = newParent ? newParent->LossyScale() : Vector3{1, 1, 1};
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
        SetRotation(rot);
        SetPosition(pos);
    }
    MarkChanged();
    return true;
}

size_t Transform::ChildCount() const { return GameObject().ChildCount(); }

Transform* Transform::GetChild(size_t i) const {
    SceneObject* c = GameObject().GetChild(i);
    return c ? &c->transform() : nullptr;
}

size_t Transform::GetSiblingIndex() const { return GameObject().GetSiblingIndex(); }

void Transform::SetSiblingIndex(size_t index) { GameObject().SetSiblingIndex(index); }

void Transform::SetAsLastSibling() { GameObject().SetSiblingIndex(static_cast<size_t>(-1)); }

Transform* Transform::Find(std::string_view path) const {
    SceneObject* c = GameObject().FindChild(path);
    return c ? &c->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace eng
