// SimCollider: one participant of the collision world - its shape, transform, camp and mask
// bits, pair list and accumulated separation - with the contact queries its owner asks.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>

#include "foundation/datatype/LinkNode.h"
#include "foundation/design/ObjectPool.h"
#include "foundation/math/AABB2d.h"
#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector2d.h"
#include "physics/grid/CollisionInfo.h"
#include "physics/grid/CollisionPair.h"
#include "physics/grid/CollisionShape.h"
#include "physics/grid/ContactSequence.h"
#include "physics/grid/ShapeType.h"

namespace wendle {

class ShapeDefine;

/// Behaviour bits of a collider.
enum class ColliderFlag : uint32_t {
    None = 0,
    Trigger = 1,          ///< carried for the owner
    Static = 2,           ///< never moved by contact resolution or the world's edges
    Rotatable = 4,        ///< may be turned by contact resolution
    IgnoreScale = 8,      ///< the shape keeps its base size and the offset is not scaled
    IgnoreRotation = 16,  ///< the shape keeps angle 0
};
[[nodiscard]] constexpr ColliderFlag operator|(ColliderFlag a, ColliderFlag b) {
    return static_cast<ColliderFlag>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(ColliderFlag set, ColliderFlag bit) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(bit)) != 0;
}

/// Which camps a collider targets.
enum class CampCheckType : int32_t {
    SelfCamp = 1,   ///< its own camp
    EnemyCamp = 2,  ///< every other camp
    All = 3,        ///< every camp
};

/// The owner's transform: where the shape is placed from and where separation moves go.
class ISimTransform {
public:
    virtual ~ISimTransform() = default;
    [[nodiscard]] virtual Vector2d Pos() const = 0;
    virtual void SetPos(const Vector2d& pos) = 0;
    [[nodiscard]] virtual int64_t Angle() const = 0;
    virtual void SetAngle(int64_t angle) = 0;
    [[nodiscard]] virtual int64_t Scale() const = 0;
};

/// Turning a camp rule into a target mask.
struct SimColliderExtensions {
    SimColliderExtensions() = delete;
    /// (campMask with SelfCamp) | (~campMask with EnemyCamp).
    [[nodiscard]] static constexpr uint32_t GetTargetCampMask(CampCheckType cct, uint32_t campMask) {
        const auto bits = static_cast<uint32_t>(cct);
        return ((bits & 1u) != 0 ? campMask : 0u) | ((bits & 2u) != 0 ? ~campMask : 0u);
    }
};

/// A collider of the collision world. The manager creates, reuses and removes colliders
/// (Prepare, Finish, Reset); the owner configures one (camp, masks, shape, transform, handler)
/// and calls Ready. The collider owns its shape and gives it back to its free list when it
/// changes kind, is reset or destroyed. Everything runs on the simulation thread.
class SimCollider : public LinkNode<SimCollider>, public IVersionObject {
public:
    /// Contact handler: (this collider, the other one, their pair).
    using Handler = std::function<void(SimCollider* self, SimCollider* other, CollisionPair* pair)>;

    uint32_t Id = 0;                         ///< id from the manager; 0 after Finish
    bool IsValid = false;                    ///< part of the world (Ready)
    bool IsEnable = true;                    ///< takes part in pair finding and tests
    ColliderFlag Flag = ColliderFlag::None;  ///< behaviour bits
    CampCheckType Cct = CampCheckType::All;  ///< which camps it targets; set before SetCamp
    uint32_t CampMask = 0;                   ///< its own camp bit
    uint32_t TargetCampMask = 0;             ///< the camp bits it targets
    uint32_t Mask = 0;                       ///< detection kinds it is
    uint32_t CMask = 0;                      ///< physical-collision kinds it is
    uint32_t TargetMask = 0;                 ///< detection kinds it detects
    uint32_t TargetCMask = 0;                ///< physical-collision kinds it collides with
    int32_t Priority = 0;                    ///< the owner's value
    std::any UserData;                       ///< the owner's object, held as a pointer (T*)
    Vector2d Offset;                         ///< shape offset from the transform, scaled, not turned
    CollisionShape* Shape = nullptr;         ///< the shape (owned), or none
    Handler EventHandler;                    ///< contact handler, or none
    ISimTransform* Transform = nullptr;      ///< the owner's transform (not owned), or none
    int32_t GridMinX = 0;                    ///< the manager's cell range (maximum exclusive)
    int32_t GridMinY = 0;                    ///< see GridMinX
    int32_t GridMaxX = 0;                    ///< see GridMinX
    int32_t GridMaxY = 0;                    ///< see GridMinX
    uint32_t SearchVersion = 0;              ///< the manager's visit stamp
    uint32_t SearchVersion2 = 0;             ///< the manager's second visit stamp
    int64_t _angle = 0;                      ///< last applied angle
    Vector2d _pos;                           ///< last applied transform position (without Offset)
    int64_t _scale = FixedMath::One;         ///< last applied scale
    CollisionInfo* CollisionList = nullptr;  ///< head of this collider's pair entries, newest first
    bool Moved = false;                      ///< a move or turn was accumulated in this step
    Vector2d TotalMove;                      ///< accumulated move of this step
    int64_t TotalRot = 0;                    ///< accumulated turn of this step
    bool Dirty = false;                      ///< the manager refreshes it in the next step

    SimCollider() = default;
    SimCollider(const SimCollider&) = delete;
    SimCollider& operator=(const SimCollider&) = delete;
    ~SimCollider() override { ClearShape(); }

    /// Reuse counter: 1 for a new collider, raised each time the manager recycles it.
    [[nodiscard]] uint32_t PoolVersion() const override { return poolVersion_; }
    void SetPoolVersion(uint32_t version) override { poolVersion_ = version; }

    /// The shape's box (needs a shape).
    [[nodiscard]] const AABB2d& Aabb() const { return Shape->Aabb; }
    /// The shape's position, Offset included (needs a shape).
    [[nodiscard]] const Vector2d& Pos() const { return Shape->Pos; }
    /// The last applied angle.
    [[nodiscard]] int64_t Angle() const { return _angle; }
    /// The last applied scale.
    [[nodiscard]] int64_t Scale() const { return _scale; }

    // ---- set-up and life cycle ----

    /// Registered but invalid and disabled, every setting cleared (CMask too), Dirty, with `id`.
    void Prepare(uint32_t id);
    /// CampMask = 1 << (camp mod 32); TargetCampMask from Cct.
    void SetCamp(uint32_t camp);
    /// Nothing for the kind it has; else recycles the shape and takes one of `type` from its
    /// free list (none outside the seven kinds).
    void SetShapeType(ShapeType type);
    /// A shape of def's kind configured from def.
    void SetShape(const ShapeDefine& def);
    /// A shape of shape's kind copying its base values.
    void SetShape(const CollisionShape& shape);
    /// A circle of base radius `radius`.
    void SetCircle(int64_t radius, bool onlyTestCenter);
    /// A rectangle of full size `size`.
    void SetRect(const Vector2d& size, bool onlyTestCenter);
    /// Recycles the shape, if any.
    void ClearShape();
    /// Valid, and placed from the transform.
    void Ready();
    /// Places the shape from the transform (IgnoreScale: scale 1; IgnoreRotation: angle 0).
    void UpdateTransform();
    /// Stores the transform and places the shape at pos + Offset × scale (only with a shape).
    void UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle);
    /// The manager refreshes the collider in the next step.
    void SetDirty() { Dirty = true; }
    /// Id 0 and invalid: the manager recycles it at its next step.
    void Finish();
    /// Invalid, without transform, handler, user data and shape.
    void Reset();
    /// Writes the accumulated move and turn back to the transform, then calls the handler for
    /// every pair entry whose status is not None and whose other collider it detects.
    void ApplyAndDispatchEvent();

    // ---- filters ----

    /// Camps target each other and at least one side detects the other.
    [[nodiscard]] bool NeedCheck(const SimCollider& other) const {
        return NeedCheck(other.CampMask, other.TargetCampMask, other.Mask, other.TargetMask);
    }
    /// NeedCheck against the union masks of a cell (or any other collider's four masks).
    [[nodiscard]] bool NeedCheck(uint32_t campMask, uint32_t targetCampMask, uint32_t mask, uint32_t targetMask) const {
        return (CampMask & targetCampMask) != 0 && (campMask & TargetCampMask) != 0 &&
               ((Mask & targetMask) != 0 || (mask & TargetMask) != 0);
    }
    /// Whether a body with these camp and collision masks would physically collide with this one.
    [[nodiscard]] bool CanCollision(uint32_t campMask, uint32_t targetCampMask, uint32_t cmask,
                                    uint32_t targetCMask) const {
        return (targetCampMask & CampMask) != 0 && (campMask & TargetCampMask) != 0 &&
               ((targetCMask & CMask) != 0 || (cmask & TargetCMask) != 0);
    }
    /// The cell ranges share a cell.
    [[nodiscard]] bool TestGridOverlap(const SimCollider& other) const {
        return GridMinX < other.GridMaxX && GridMinY < other.GridMaxY && other.GridMinX < GridMaxX &&
               other.GridMinY < GridMaxY;
    }

    // ---- contact queries (newest pair first; touching: Enter or Stay) ----

    /// Some touching pair's other collider has a Mask bit of `mask` (sic).
    [[nodiscard]] bool HasContract(uint32_t mask) const;
    /// `collider` is the other collider of a touching pair; false for none (sic).
    [[nodiscard]] bool CheckContract(const SimCollider* collider) const;
    /// This collider detects the other collider of some touching pair.
    [[nodiscard]] bool HasContactColliders() const;
    /// The touching others this collider detects.
    [[nodiscard]] ContactSequence<SimCollider*> GetContactColliders() const;
    /// The touching others by which this collider is detected.
    [[nodiscard]] ContactSequence<SimCollider*> GetInvertContactColliders() const;

    /// The T user objects of touching, detected others.
    template <class T>
    [[nodiscard]] ContactSequence<T*> GetContactObjects() const {
        return Objects<T>(true, [this](const SimCollider& o) { return Detects(o); });
    }
    /// The same, whose Mask also meets `mask`.
    template <class T>
    [[nodiscard]] ContactSequence<T*> GetContactObjects(uint32_t mask) const {
        return Objects<T>(true, [this, mask](const SimCollider& o) { return (TargetMask & o.Mask & mask) != 0; });
    }
    /// The T user objects of every detected other in the list, touching or not.
    template <class T>
    [[nodiscard]] ContactSequence<T*> GetRobustContactObjects() const {
        return Objects<T>(false, [this](const SimCollider& o) { return Detects(o); });
    }
    /// The T user objects of touching others by which this collider is detected.
    template <class T>
    [[nodiscard]] ContactSequence<T*> GetInvertContactObjects() const {
        return Objects<T>(true, [this](const SimCollider& o) { return DetectedBy(o); });
    }
    /// The same, whose Mask also meets `mask`.
    template <class T>
    [[nodiscard]] ContactSequence<T*> GetInvertContactObjects(uint32_t mask) const {
        return Objects<T>(true, [this, mask](const SimCollider& o) { return DetectedBy(o) && (o.Mask & mask) != 0; });
    }
    /// The first T user object of a touching, detected other that `checker` accepts (any when none).
    template <class T>
    [[nodiscard]] T* GetContactObject(const std::function<bool(T*)>& checker = {}) const {
        return FirstObject<T>([this](const SimCollider& o) { return Detects(o); }, checker);
    }
    /// The same for others by which this collider is detected.
    template <class T>
    [[nodiscard]] T* GetInvertContactObject(const std::function<bool(T*)>& checker = {}) const {
        return FirstObject<T>([this](const SimCollider& o) { return DetectedBy(o); }, checker);
    }
    /// Among touching others that detect this collider, whose Mask meets `mask` and that hold a
    /// T: the one whose shape lies nearest this collider's shape (raw squared distance). `filter`
    /// is asked only for a candidate nearer than the best so far; ties keep the earlier entry.
    template <class T>
    [[nodiscard]] T* FindNearestInvertContactObject(uint32_t mask, const std::function<bool(T*)>& filter = {}) const {
        T* best = nullptr;
        int64_t bestDistance = std::numeric_limits<int64_t>::max();
        for (const CollisionInfo* e = CollisionList; e; e = e->Next) {
            const SimCollider* o = e->Other;
            if (!o || !TouchingEntry(*e) || !DetectedBy(*o) || (mask & o->Mask) == 0) {
                continue;
            }
            T* object = UserObject<T>(*o);
            if (!object || !Shape || !o->Shape) {
                continue;
            }
            const int64_t d = o->Shape->Pos.FastDistance(Shape->Pos);
            if (d < bestDistance && (!filter || filter(object))) {
                best = object;
                bestDistance = d;
            }
        }
        return best;
    }

private:
    template <class T>
    [[nodiscard]] static T* UserObject(const SimCollider& o) {
        T* const* p = std::any_cast<T*>(&o.UserData);
        return p ? *p : nullptr;
    }
    [[nodiscard]] static bool TouchingEntry(const CollisionInfo& e);
    [[nodiscard]] bool Detects(const SimCollider& o) const { return (TargetMask & o.Mask) != 0; }
    [[nodiscard]] bool DetectedBy(const SimCollider& o) const { return (Mask & o.TargetMask) != 0; }
    [[nodiscard]] ContactSequence<SimCollider*> Colliders(bool invert) const;

    // The T user objects of the entries (touching ones only when `touching`) whose other collider passes `pred`.
    template <class T, class Pred>
    [[nodiscard]] ContactSequence<T*> Objects(bool touching, Pred pred) const {
        return ContactSequence<T*>(CollisionList, [touching, pred](const CollisionInfo& e) -> T* {
            const SimCollider* o = e.Other;
            if (!o || (touching && !TouchingEntry(e)) || !pred(*o)) {
                return nullptr;
            }
            return UserObject<T>(*o);
        });
    }
    template <class T, class Pred>
    [[nodiscard]] T* FirstObject(Pred pred, const std::function<bool(T*)>& checker) const {
        for (const CollisionInfo* e = CollisionList; e; e = e->Next) {
            const SimCollider* o = e->Other;
            if (!o || !TouchingEntry(*e) || !pred(*o)) {
                continue;
            }
            T* object = UserObject<T>(*o);
            if (object && (!checker || checker(object))) {
                return object;
            }
        }
        return nullptr;
    }

    uint32_t poolVersion_ = 1;
};

}  // namespace wendle
