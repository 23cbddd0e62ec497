// The map record of one defence unit standing in the base: its place, its widgets and the small
// state machine that follows its moves and caches what goes back to the server.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/ui/IMapUICtrl.h"
#include "base/ui/MapSceneChildUI.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace wendle {

class BehaviourTree;
struct CJsonUnit;
struct Item;

/// One unit on the map. A move ends when the entity arrives, or when it has stood idle for one
/// second in total; then the position, angle and status wait in the cache for the server.
class BaseMapUnitData : public IMapUICtrl {
public:
    /// Why the unit moves.
    enum class MoveState : int32_t {
        None = 0,           ///< an ordinary move
        EnterBuilding = 1,  ///< into a building that takes it in
        RecycleUnit = 2,    ///< to the building that recycles it
    };
    using ArriveCallback = std::function<void(int64_t unitId, int64_t buildingId)>;

    /// The unit `record` (its server record) shown with art record `config`.
    BaseMapUnitData(std::shared_ptr<CJsonUnit> record, std::shared_ptr<Item> config);

    int64_t Id = 0;                ///< unit id from the server
    int32_t CacheAngle = 0;        ///< angle waiting to be sent, 0..359
    int16_t CacheStatus = 0;       ///< status waiting to be sent
    std::shared_ptr<Item> Config;  ///< art record of the unit type
    bool Ready2Sync = false;       ///< the cached values are ready to be sent
    bool Ready2Destroy = false;    ///< the unit has gone into a building
    bool EditorTag = false;        ///< deployed by the battle editor

    [[nodiscard]] eng::Vector2Int SPosition() const { return _serverPosition; }
    void SetSPosition(eng::Vector2Int value) { _serverPosition = value; }
    [[nodiscard]] eng::Vector2Int CacheSPosition() const { return _cachePosition; }
    /// The unit's server record (its type, status, place and angle).
    [[nodiscard]] const std::shared_ptr<CJsonUnit>& ServerRecord() const { return record_; }
    /// The unit's config type id; 0 without a record.
    [[nodiscard]] int32_t TypeID() const;
    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    [[nodiscard]] MoveState CurrentMoveState() const { return _moveState; }
    [[nodiscard]] eng::Vector2 MovePosition() const { return _movePosition; }
    [[nodiscard]] const std::shared_ptr<BehaviourTree>& SelfBehaviourTree() const { return _behaviourTree; }

    /// The per-frame step: follows a running move and ends it.
    void Update();
    void StartMove(MoveState state);
    /// Sets the move state; back to None from entering or recycling drops the pending callback.
    void ResetMoveState(MoveState state);
    void MoveTo(eng::Vector2 worldPosition, MoveState state);
    void EnterBuilding(int64_t buildingId, ArriveCallback callBack);
    void RecycleUnit(int64_t buildingId, ArriveCallback callBack);
    void SetPosition(eng::Vector2 worldPosition);
    void SetPositionWithSync(eng::Vector2 worldPosition);
    /// Caches the server place and angle with the new status and fires `CEvent.UnitChange`.
    void SetStatus(int16_t status);
    /// After the cached values were sent: they go into the records and the cache empties.
    void SyncOver();
    /// The same without the player cache (the editors keep their own copy).
    void SyncOverInEditing();

    // ---- IMapUICtrl ----
    [[nodiscard]] UITipType CurTipType() const override { return _curTipType; }
    void SetCurTipType(UITipType type) override { _curTipType = type; }
    [[nodiscard]] eng::Vector2 VPosition() const override { return _viewPosition; }
    /// Stores the view position; the packed cache and the widgets follow.
    void SetVPosition(eng::Vector2 position) override;
    [[nodiscard]] int32_t GetRemainTime() override { return 0; }
    [[nodiscard]] int32_t GetTypeID() override { return TypeID(); }
    void AddUIData(MapSceneChildUI* ui) override;
    void RemoveUIData(MapSceneChildUI* ui) override;
    void CloseAllUI() override;
    [[nodiscard]] const std::vector<eng::Ref<MapSceneChildUI>>& AttachedUI() const override { return _headUIList; }
    [[nodiscard]] size_t UICount() const { return _headUIList.size(); }

    /// A rotation normalised into 0..359.
    [[nodiscard]] static int32_t NormaliseAngle(int32_t angle);

private:
    void UpdateCachePosition();
    // One follow step of a move; the pause time left after it.
    float FollowStep();
    void SyncRecords(bool withPlayerCache);
    void SendInto(int64_t buildingId, MoveState state, ArriveCallback callBack);

    std::shared_ptr<CJsonUnit> record_;                  // the unit's server record
    eng::Vector2Int _serverPosition;                     // packed position
    eng::Vector2 _viewPosition;                          // view position
    eng::Vector2Int _cachePosition;                      // packed position waiting to be sent
    std::vector<eng::Ref<MapSceneChildUI>> _headUIList;  // attached widgets
    bool _isMoving = false;                              // a move is being followed
    float _maxPauseTime = 0;                             // idle seconds left before the move ends
    MoveState _moveState = MoveState::None;              // why the unit moves
    eng::Vector2 _movePosition;                          // target of the current move
    ArriveCallback _callBack;                            // told when the unit reaches its building
    int64_t _targetBuildingId = 0;                       // building the unit was sent into
    std::shared_ptr<BehaviourTree> _behaviourTree;       // none until the walker behaviour lands
    UITipType _curTipType = UITipType::none;             // tip kind shown
};

}  // namespace wendle
