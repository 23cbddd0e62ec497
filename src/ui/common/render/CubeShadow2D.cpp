// The cube shadow's layout fields.
#include "ui/common/render/CubeShadow2D.h"

#include "ui/common/render/SpriteMeshFields.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace mesh_fields;
    using T = CubeShadow2D;
    table.Register<T>("CubeShadow2D", {Vec2<T>("Size", &T::Size), Float<T>("Height", &T::Height)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// Out of line, so the type's layout registration is linked wherever the type is used.
int CubeShadow2D::GroundOrder() const { return 0; }

}  // namespace wendle
