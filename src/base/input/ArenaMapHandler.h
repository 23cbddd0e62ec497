// The hero arena map's input handler: its camera and two-finger gestures, the hero chosen on the
// deploy screen placed by a click, placed heroes dragged between the deploy points, and the
// saved layout loaded onto the points.
#pragma once

#include <cstdint>
#include <memory>

#include "base/input/IMultiHandler.h"
#include "engine/math/Vector2.h"
#include "events/catalog/CEvent.h"
#include "events/CEventOwner.h"

namespace wendle {

class ArenaMap;
class HeroData;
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

    /// A press farther than this from every deploy point hits none.
    static constexpr float kDeployPointRange = 3.0f;
    /// The arena-setup tutorial's step at which a click on a taken point breaks it off.
    static constexpr int32_t kGuideTakenPointStep = 4;

    /// The camera starts at view size 7, set past the usual limits, and switched off.
    ArenaMapHandler(ArenaMap* map, bool inBattle);
    ~ArenaMapHandler() override;
    ArenaMapHandler(const ArenaMapHandler&) = delete;
    ArenaMapHandler& operator=(const ArenaMapHandler&) = delete;

    /// Follows the map's pointer events and, outside battle, the deploy screen's events.
    void Initialize();
    /// Stops following events and returns to `None` with no pre-selection and no drag.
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
    [[nodiscard]] const std::shared_ptr<HeroData>& PreSelectedHero() const { return _preSelectHero; }
    [[nodiscard]] int64_t DragHeroInstanceId() const { return _dragHeroInstanceId; }
    [[nodiscard]] int32_t SourceIndex() const { return _sourceIndex; }
    [[nodiscard]] int32_t TargetIndex() const { return _targetIndex; }

    /// The left deploy point nearest to `position` and nearer than 3.0 (the lower index on a tie); -1 for none.
    [[nodiscard]] int32_t GetDeployPointIndex(eng::Vector2 position) const;
    /// Places the player's saved layout, in its stored order, ignoring the limit.
    void OnLoadSavedArenaHero();

private:
    void OnHandleMapMouseEvent(const CEvent::MapMouseEvent& e);
    void OnMouseClick(eng::Vector2 position);
    void OnBeginDrag(eng::Vector2 position);
    void HandleDragEndHero(eng::Vector2 position);
    void ResetDragHero();
    void ClearDrag();

    ArenaMap* _map = nullptr;
    std::unique_ptr<MapCameraCtr> _cameraCtr;
    bool _movingCamera = false;
    std::unique_ptr<wendle::MultiTouchHandler> _multiTouchHandler;
    std::shared_ptr<HeroData> _preSelectHero;
    HandleState _state = HandleState::None;
    bool _inBattle = false;
    int64_t _dragHeroInstanceId = -1;
    int32_t _sourceIndex = -1;
    int32_t _targetIndex = -1;
    bool _isMultiTouchWorking = false;
};

}  // namespace wendle
