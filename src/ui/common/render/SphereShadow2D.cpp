// The sphere shadow's layout fields.
#include "ui/common/render/SphereShadow2D.h"

#include "ui/common/render/SpriteMeshFields.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace mesh_fields;
    using T = SphereShadow2D;
    table.Register<T>("SphereShadow2D", {Vec2<T>("Size", &T::Size), Float<T>("Height", &T::Height)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// Out of line, so the type's layout registration is linked wherever the type is used.
int SphereShadow2D::GroundOrder() const { return 1000; }

}  // namespace wendle
