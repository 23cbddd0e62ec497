#include "worldmap/view/MoveCityOragHandler.h"

#include "engine/scene/SceneObject.h"

namespace wendle {

void MoveCityOragHandler::ResetMarkers() {
    if (eng::SceneObject* icon = _cityIcon.get()) {
        icon->SetActive(false);
    }
    for (const auto& marker : _canMoveList) {
        if (eng::SceneObject* m = marker.get()) {
            m->SetActive(true);
        }
    }
    for (const auto& marker : _canNotMoveList) {
        if (eng::SceneObject* m = marker.get()) {
            m->SetActive(false);
        }
    }
}

}  // namespace wendle
