// SimCollider: set-up, shape changes, transform placement, the write-back of separation moves
// with contact dispatch, and the contact queries that need the pair's status.
#include "physics/grid/SimCollider.h"

#include "physics/grid/ShapeAnnulus.h"
#include "physics/grid/ShapeArc.h"
#include "physics/grid/ShapeCircle.h"
#include "physics/grid/ShapeDefine.h"
#include "physics/grid/ShapePoint.h"
#include "physics/grid/ShapePolygon.h"
#include "physics/grid/ShapeRect.h"
#include "physics/grid/ShapeSector.h"

namespace wendle {

namespace {

// Carries a collider from Prepare through set-up and Ready to Finish or Reset, and reports its
// contacts. Prepare clears every setting, so configuration must follow it. The shape setters go
// through SetShapeType, which trades shapes with the free lists. ApplyAndDispatchEvent writes
// accumulated separation to the transform and then walks CollisionList, the same list the contact
// queries filter by pair status and masks.
CollisionShape* AllocShape(ShapeType type) {
    switch (type) {
        case ShapeType::Rect:
            return ShapeRect::Alloc();
        case ShapeType::Circle:
            return ShapeCircle::Alloc();
        case ShapeType::Annulus:
            return ShapeAnnulus::Alloc();
        case ShapeType::Polygon:
            return ShapePolygon::Alloc();
        case ShapeType::Sector:
            return ShapeSector::Alloc();
        case ShapeType::Point:
            return ShapePoint::Alloc();
        case ShapeType::Arc:
            return ShapeArc::Alloc();
        case ShapeType::Count:
            break;
    }
    return nullptr;
}

}  // namespace

void SimCollider::Prepare(uint32_t id) {
    IsValid = false;
    IsEnable = false;
    Mask = 0;
    TargetMask = 0;
    TargetCMask = 0;
    // The previous owner's physical-collision kinds must not carry over to the next one.
    CMask = 0;
    Priority = 0;
    CampMask = 0;
    TargetCampMask = 0;
    Flag = ColliderFlag::None;
    Cct = CampCheckType::All;
    UserData.reset();
    // Goes through the free list, since merely overwriting the pointer would lose the owned shape.
    ClearShape();
    EventHandler = nullptr;
    Transform = nullptr;
    // Only the head pointer is dropped; the entries are not released here.
    CollisionList = nullptr;
    Offset = Vector2d::Zero;
    _pos = Vector2d::Zero;
    TotalMove = Vector2d::Zero;
    _angle = 0;
    TotalRot = 0;
    _scale = FixedMath::One;
    Dirty = true;
    Moved = false;
    GridMinX = GridMinY = GridMaxX = GridMaxY = 0;
    SearchVersion = 0;
    SearchVersion2 = 0;
    Id = id;
}

void SimCollider::SetCamp(uint32_t camp) {
    // Camps 32 apart share a bit: camp 33 gives mask 2, just like camp 1.
    CampMask = 1u << (camp % 32u);
    // Computed once from the current Cct, so a later change of Cct needs another SetCamp. With
    // EnemyCamp and camp 1 the target is every bit except 2.
    TargetCampMask = SimColliderExtensions::GetTargetCampMask(Cct, CampMask);
}

void SimCollider::SetShapeType(ShapeType type) {
    const ShapeType current = Shape ? Shape->GetShapeType() : ShapeType::Count;
    // A shape of the same kind is kept with its old base values, which the calling setters then
    // overwrite.
    if (current == type) {
        return;
    }
    if (Shape) {
        Shape->RecycleSelf();
    }
    // Null for Count, which is why both SetShape overloads test Shape again.
    Shape = AllocShape(type);
}

void SimCollider::SetShape(const ShapeDefine& def) {
    SetShapeType(def.Type);
    if (Shape) {
        Shape->OnlyTestCenter = def.OnlyTestCenter;
        Shape->InitShape(def);
    }
}

void SimCollider::SetShape(const CollisionShape& shape) {
    SetShapeType(shape.GetShapeType());
    if (Shape) {
        Shape->OnlyTestCenter = shape.OnlyTestCenter;
        Shape->DuplicateShape(shape);
    }
}

void SimCollider::SetCircle(int64_t radius, bool onlyTestCenter) {
    SetShapeType(ShapeType::Circle);
    // The cast relies on the call above having made the shape a circle.
    auto* circle = static_cast<ShapeCircle*>(Shape);
    circle->OnlyTestCenter = onlyTestCenter;
    circle->BaseRadius = radius;
}

void SimCollider::SetRect(const Vector2d& size, bool onlyTestCenter) {
    SetShapeType(ShapeType::Rect);
    auto* rect = static_cast<ShapeRect*>(Shape);
    // Only the base size changes here; the scaled half size and the box follow at the next
    // UpdateTransform.
    rect->BaseHalfSize = size / 2;
    rect->OnlyTestCenter = onlyTestCenter;
}

void SimCollider::ClearShape() {
    if (Shape) {
        Shape->RecycleSelf();
        // Dropped at once, because the free list may hand the same shape to another collider.
        Shape = nullptr;
    }
}

void SimCollider::Ready() {
    // Set even without a transform or shape, in which case nothing is placed.
    IsValid = true;
    UpdateTransform();
}

void SimCollider::UpdateTransform() {
    if (!Transform) {
        return;
    }
    const Vector2d pos = Transform->Pos();
    const bool ignoreRotation = HasFlag(Flag, ColliderFlag::IgnoreRotation);
    const int64_t scale = HasFlag(Flag, ColliderFlag::IgnoreScale) ? FixedMath::One : Transform->Scale();
    const int64_t angle = ignoreRotation ? 0 : Transform->Angle();
    UpdateTransform(pos, scale, angle);
}

void SimCollider::UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) {
    if (!Shape) {
        return;
    }
    _angle = angle;
    _pos = pos;
    _scale = scale;
    // The offset is scaled but not turned: pos (10, 0), Offset (2, 0) and scale 3 put the shape at
    // (16, 0) at any angle.
    Shape->UpdateTransform(pos + Offset.FixMul(scale), scale, angle);
}

void SimCollider::Finish() {
    // The shape, handler and transform stay in place until Reset or Prepare clears them.
    Id = 0;
    IsValid = false;
}

void SimCollider::Reset() {
    IsValid = false;
    Transform = nullptr;
    EventHandler = nullptr;
    UserData.reset();
    ClearShape();
}

void SimCollider::ApplyAndDispatchEvent() {
    // The move is written before any handler is called, so handlers run after the transform was
    // updated. The shape is not placed again here. Clearing the sums keeps a second call from
    // applying them twice; without a transform they stay.
    if (Moved && Transform) {
        Transform->SetPos(Transform->Pos() + TotalMove);
        Transform->SetAngle(wrapping::Add(Transform->Angle(), TotalRot));
        Moved = false;
        TotalRot = 0;
        TotalMove = Vector2d::Zero;
    }
    if (!EventHandler) {
        return;
    }
    for (CollisionInfo* e = CollisionList; e;) {
        // Read the next entry first: a handler may end pairs of its own list.
        CollisionInfo* next = e->Next;
        SimCollider* other = e->Other;
        // Detection is one-way: a collider with TargetMask 1 is told of another with Mask 1, while
        // the other is told only if its own TargetMask meets this one's Mask.
        if (e->Pair && e->Pair->Status != CollisionStatus::None && other && Detects(*other)) {
            EventHandler(this, other, e->Pair);
        }
        e = next;
    }
}

bool SimCollider::TouchingEntry(const CollisionInfo& e) { return e.Pair && e.Pair->InCollision(); }

bool SimCollider::HasContract(uint32_t mask) const {
    for (const CollisionInfo* e = CollisionList; e; e = e->Next) {
        // Compares the caller's mask and not TargetMask, so a touching collider that this one does
        // not detect can still count.
        if (e->Other && TouchingEntry(*e) && (mask & e->Other->Mask) != 0) {
            return true;
        }
    }
    return false;
}

bool SimCollider::CheckContract(const SimCollider* collider) const {
    if (!collider) {
        return false;
    }
    for (const CollisionInfo* e = CollisionList; e; e = e->Next) {
        if (e->Other == collider && TouchingEntry(*e)) {
            return true;
        }
    }
    return false;
}

bool SimCollider::HasContactColliders() const {
    for (const CollisionInfo* e = CollisionList; e; e = e->Next) {
        if (e->Other && TouchingEntry(*e) && Detects(*e->Other)) {
            return true;
        }
    }
    return false;
}

ContactSequence<SimCollider*> SimCollider::Colliders(bool invert) const {
    // The filter captures this, so the sequence must not outlive the collider.
    return ContactSequence<SimCollider*>(CollisionList, [this, invert](const CollisionInfo& e) -> SimCollider* {
        SimCollider* o = e.Other;
        if (!o || !TouchingEntry(e)) {
            return nullptr;
        }
        // Inverting swaps whose TargetMask is asked: normally this collider's against the other's
        // Mask, inverted the other's against this one's Mask.
        return (invert ? DetectedBy(*o) : Detects(*o)) ? o : nullptr;
    });
}

ContactSequence<SimCollider*> SimCollider::GetContactColliders() const { return Colliders(false); }

ContactSequence<SimCollider*> SimCollider::GetInvertContactColliders() const { return Colliders(true); }

}  // namespace wendle
