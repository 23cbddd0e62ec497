// The selection box: its event, its after-camera hook and the four lines it draws.
#include "base/ui/GLSelectionBox.h"

#include "engine/gfx/CameraRenderHooks.h"
#include "engine/scene/AssetObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "util/log/DebugLogger.h"

namespace wendle {

void GLSelectionBox::OnEnable() {
    CEventManager::RegEventHandler<CEvent::DrawSelectionBox>(
        this, [this](const EventSender&, const CEvent::DrawSelectionBox& e) {
            _startPoint = e.start;
            _endPoint = e.end;
            _isSelecting = e.selecting;
        });
    if (eng::CameraRenderHooks* hooks = eng::CameraRenderHooks::Current()) {
        afterCamera_ = hooks->AddAfterCamera([this](eng::Camera& camera) { OnAfterCamera(camera); });
    }
}

void GLSelectionBox::OnDisable() {
    CEventManager::UnregEventHandler(this);
    afterCamera_.Reset();
}

void GLSelectionBox::OnAfterCamera(eng::Camera&) {
    if (!eng::Alive(lineMaterial)) {
        DebugLogger::LogError("Please assign materials on the inspector!");
        return;
    }
    // A drag that never left its first point spans no rectangle: four lines of no length would be drawn for it.
    if (!_isSelecting || _startPoint == _endPoint) {
        return;
    }
    eng::CameraRenderHooks* hooks = eng::CameraRenderHooks::Existing();
    if (!hooks) {
        return;
    }
    lineMaterial->color = eng::Color{0, 1, 0, 1};
    const eng::Color c = lineMaterial->color;
    const eng::Vector2 s = _startPoint;
    const eng::Vector2 e = _endPoint;
    hooks->Line({s.x, s.y}, {e.x, s.y}, c);
    hooks->Line({e.x, s.y}, {e.x, e.y}, c);
    hooks->Line({e.x, e.y}, {s.x, e.y}, c);
    hooks->Line({s.x, e.y}, {s.x, s.y}, c);
}

}  // namespace wendle
