// The hero arena map's input handler: its camera and two-finger gestures, and the camera moves
// of a press, a drag and its end.
#pragma once

#include <cstdint>
#include <memory>

#include "base/input/IMultiHandler.h"
#include "events/catalog/CEvent.h"
#include "events/CEventOwner.h"

namespace wendle {

class ArenaMap;
class MapCameraCtr;
class MultiTouchHandler;

/// The handler of the arena map; the map root updates it each frame.
class ArenaMapHandler : public IMultiHandler, public CEventOwner {
public:
    enum class HandleState : int32_t {
        None = 0,
        PreSelectHero = 1,
        BeginDragHero = 2,
        DraggingHero = 3,
    };

    /// The camera starts at view size 7, set past the usual limits, and switched off.
    ArenaMapHandler(ArenaMap* map, bool inBattle);
    ~ArenaMapHandler() override;
    ArenaMapHandler(const ArenaMapHandler&) = delete;
    ArenaMapHandler& operator=(const ArenaMapHandler&) = delete;

    /// Follows the map's pointer events.
    void Initialize();
    /// Stops following events and returns to `None` with no drag.
    void UnInitialize();
    /// Each frame: the camera (wheel), then the two-finger gestures.
    void Update();

    // ---- IMultiHandler
    [[nodiscard]] bool IsMultiTouchWorking() const override { return _isMultiTouchWorking; }
    void SetIsMultiTouchWorking(bool working) override { _isMultiTouchWorking = working; }
    void SetMultiTouchEnable(bool enable) override;
    void SetCameraViewSize(float offset) override;
    MapMouseEventTrigger* GetTrigger() override;

    [[nodiscard]] MapCameraCtr* GetMapCameraCtr() const { return _cameraCtr.get(); }
    [[nodiscard]] HandleState State() const { return _state; }
    [[nodiscard]] bool InBattle() const { return _inBattle; }

private:
    void OnHandleMapMouseEvent(const CEvent::MapMouseEvent& e);

    ArenaMap* _map = nullptr;
    std::unique_ptr<MapCameraCtr> _cameraCtr;
    bool _movingCamera = false;
    std::unique_ptr<wendle::MultiTouchHandler> _multiTouchHandler;
    HandleState _state = HandleState::None;
    bool _inBattle = false;
    int64_t _dragHeroInstanceId = -1;
    int32_t _sourceIndex = -1;
    int32_t _targetIndex = -1;
    bool _isMultiTouchWorking = false;
};

}  // namespace wendle
