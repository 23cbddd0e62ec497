// The range circle's placement and visibility.
#include "base/ui/MapMarkers.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace wendle {

void BuildingCircle::SetRangeView(eng::Vector2 worldPosition, eng::Vector2 scale) {
    eng::Transform& t = GameObject().transform();
    t.SetPosition(eng::Vector3{worldPosition.x, worldPosition.y, _fixedZ});
    t.SetLocalScale(eng::Vector3{scale.x, scale.y, 1});
}

void BuildingCircle::SetVisible(bool visible) {
    Shown = visible;
    GameObject().SetActive(visible);
}

}  // namespace wendle
