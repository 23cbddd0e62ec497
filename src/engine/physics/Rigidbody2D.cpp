// Flat physics bodies: joining the physics service while enabled, their registration by type name.
#include "engine/physics/Rigidbody2D.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

namespace {

// Makes bodies known to layouts by name, enters them in the physics service's list while enabled,
// and finds the body a collider belongs to by walking up the parents.
void RegisterTypes(UiTypeTable& table) {
    using R = Rigidbody2D;
    table.Register<R>("Rigidbody2D", {fields::Number<R>(
                                          "gravityScale", [](const R& r) { return r.gravityScale; },
                                          [](R& r, double v) { r.gravityScale = static_cast<float>(v); }),
                                      fields::Vector<R, 2>(
                                          "velocity",
                                          [](const R& r) {
                                              return std::array<float, 2>{r.velocity.x, r.velocity.y};
                                          },
                                          [](R& r, std::array<float, 2> v) {
                                              r.velocity = {v[0], v[1]};
                                          })});
}

// Initialising this constant hands the registration function over during static initialisation, so
// no other code has to call it; its value is never read.
[[maybe_unused]] const bool kShipped = [] {
    UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

Rigidbody2D* Rigidbody2D::AttachedTo(const SceneObject& object) {
    // The walk starts at the object itself, so its own body wins over a parent's. An inactive or
    // disabled body does not end the search: if the object's body is disabled and its
    // grandparent's is enabled, the grandparent's is returned.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto* body = t->GameObject().GetComponent<Rigidbody2D>();
        if (body && body->IsActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

void Rigidbody2D::OnEnable() { GameObject().scene().GetEngine().Get<Physics2D>().Add(this); }

void Rigidbody2D::OnDisable() {
    // The lookup can give null, and then there is no list to leave. Otherwise the body must be
    // taken out, because the service keeps plain pointers and its steps would go on moving a
    // disabled body.
    if (Physics2D* p = GameObject().scene().GetEngine().Find<Physics2D>()) {
        p->Remove(this);
    }
}

}  // namespace eng
