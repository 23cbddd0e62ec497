// The hero arena map's input handler.
#include "base/input/ArenaMapHandler.h"

#include "base/input/MapCameraCtr.h"
#include "base/input/MultiTouchHandler.h"
#include "base/map/ArenaMap.h"
#include "events/CEventManager.h"

namespace wendle {

ArenaMapHandler::ArenaMapHandler(ArenaMap* map, bool inBattle) : _map(map), _inBattle(inBattle) {
    _cameraCtr = std::make_unique<MapCameraCtr>(map);
    _cameraCtr->SetCameraViewSizeWithoutLimit(7.0f);
    _cameraCtr->SetEnable(false);
    _multiTouchHandler = std::make_unique<wendle::MultiTouchHandler>(this);
    Initialize();
}

ArenaMapHandler::~ArenaMapHandler() { CEventManager::UnregEventHandler(this); }

void ArenaMapHandler::Initialize() {
    CEventManager::RegEventHandler<CEvent::MapMouseEvent>(
        this, [this](const EventSender&, const CEvent::MapMouseEvent& e) { OnHandleMapMouseEvent(e); });
}

void ArenaMapHandler::UnInitialize() {
    CEventManager::UnregEventHandler(this);
    _state = HandleState::None;
    _dragHeroInstanceId = -1;
    _sourceIndex = -1;
    _targetIndex = -1;
}

void ArenaMapHandler::Update() {
    if (_cameraCtr) {
        _cameraCtr->Update();
    }
    if (_multiTouchHandler) {
        _multiTouchHandler->MobileHandle();
    }
}

void ArenaMapHandler::SetMultiTouchEnable(bool enable) {
    if (_multiTouchHandler) {
        _multiTouchHandler->Enable = enable;
    }
}

void ArenaMapHandler::SetCameraViewSize(float offset) {
    if (_cameraCtr) {
        _cameraCtr->SetViewSize(offset);
    }
}

MapMouseEventTrigger* ArenaMapHandler::GetTrigger() { return _map ? _map->GetTrigger() : nullptr; }

void ArenaMapHandler::OnHandleMapMouseEvent(const CEvent::MapMouseEvent& e) {
    using T = CEvent::MapMouseEvent::eType;
    if (IsMultiTouchWorking() || !_cameraCtr) {
        return;
    }
    // Without deploy points nothing is placed or dragged: every drag moves the camera.
    switch (e.type) {
        case T::MouseDown:
            _cameraCtr->SetBeforeMovePosition(e.worldPosition);
            _movingCamera = false;
            break;
        case T::Drag:
            if (_state != HandleState::DraggingHero) {
                _cameraCtr->Move(e.worldPosition);
                _movingCamera = true;
            }
            break;
        case T::EndDrag:
            if (_movingCamera) {
                _cameraCtr->SmoothMove(e.worldPosition);
                _movingCamera = false;
            }
            break;
        default:
            break;
    }
}

}  // namespace wendle
