/*
 * Projects a map point through the map camera, converts it to the coordinates of the label's
 * parent and shifts it toward the screen's centre before anchoring the label there. Awake stores
 * the rectangle and camera that AdjustPosition reads, and without either one the label stays where
 * it is. A position holds for one call only: after the camera moves, the label follows only if
 * AdjustPosition is called again.
 */
#include "worldmap/view/SlgUIPositionController.h"

#include <optional>

#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle {

void SlgUIPositionController::RegisterLayoutType(eng::UiTypeTable& table) {
    using T = SlgUIPositionController;
    table.Register<T>("SlgUIPositionController", {eng::fields::Number<T>(
                                                     "_disSize", [](const T& t) { return t._disSize; },
                                                     [](T& t, double v) { t._disSize = static_cast<float>(v); })});
}

void SlgUIPositionController::Awake() {
    _uiRoot = GameObject().GetComponent<eng::RectTransform>();
    // HasInstance is asked first so that Instance is called only when the tile manager exists;
    // without it the camera stays unset.
    const SlgMapTileMgr* mgr = SlgMapTileMgr::HasInstance() ? SlgMapTileMgr::Instance() : nullptr;
    if (const TileSelectionController* tiles = mgr ? mgr->m_TileSelectionController() : nullptr) {
        _mapCamera = tiles->mainCamera.get();
    }
}

void SlgUIPositionController::AdjustPosition(eng::Vector3 worldPosition) {
    eng::RectTransform* label = _uiRoot.get();
    const eng::Camera* cam = _mapCamera.get();
    if (!label || !cam) {
        return;
    }
    const eng::Vector3 screen = cam->WorldToScreenPoint(worldPosition);
    // Canvases draw in screen pixels here, so the parent's rectangle maps the point without a camera.
    auto* parent = dynamic_cast<eng::RectTransform*>(label->parent());
    // With no parent rectangle the raw screen point serves as the anchored position.
    eng::Vector2 at{screen.x, screen.y};
    if (parent) {
        const std::optional<eng::Vector2> local =
            eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y});
        if (!local) {
            return;
        }
        at = *local;
    }
    const eng::Screen& s = eng::Screen::Get();
    const float width = label->rect().width;
    // The side is chosen by the screen point, since the converted one may have another origin. On
    // a screen 1920 wide, a label 200 wide moves right by 200 for a point at x 300 and left by 100
    // for one at x 1500; x 960 counts as the right half.
    at.x += screen.x < static_cast<float>(s.width / 2) ? width : -width / 2;
    at.y += screen.y < static_cast<float>(s.height / 2) ? _disSize : -_disSize;
    label->SetAnchoredPosition(at);
}

}  // namespace wendle
