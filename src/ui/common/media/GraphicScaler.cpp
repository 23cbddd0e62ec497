// The graphic scaler.
#include "ui/common/media/GraphicScaler.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using T = GraphicScaler;
    table.Register<T>("GraphicScaler", {eng::fields::Number<T>(
                                           "Scale", [](const T& t) { return t.Scale; },
                                           [](T& t, double v) { t.Scale = static_cast<float>(v); })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void GraphicScaler::ModifyMesh(eng::VertexHelper& vh) {
    const eng::Transform& t = transform();
    // The kind check guards the cast below; without a rectangle there is no centre to scale about.
    if (vh.vertices.empty() || !t.HasKind(kKindRectTransform)) {
        return;
    }
    const eng::Vector2 c = static_cast<const eng::RectTransform&>(t).rect().center();
    const eng::Vector3 centre{c.x, c.y, 0};
    for (eng::UIVertex& v : vh.vertices) {
        // With centre x 10 and `Scale` 0.5, a vertex at x 30 moves to 20. The centre's z is 0, so
        // depth is multiplied by `Scale` too; at 1 the vertices stay put.
        v.position = centre * (1 - Scale) + v.position * Scale;
    }
}

}  // namespace wendle
