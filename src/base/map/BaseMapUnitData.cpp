// The unit record: moves followed frame by frame, the position cache and the server sync.
#include "base/map/BaseMapUnitData.h"

#include <cmath>
#include <utility>

#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/detail/WidgetList.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "engine/core/Engine.h"
#include "net/records/BaseRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

BaseMapWorld* World() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->MapWorld() : nullptr;
}

}  // namespace

BaseMapUnitData::BaseMapUnitData(std::shared_ptr<CJsonUnit> record, std::shared_ptr<Item> config)
    : Config(std::move(config)), record_(std::move(record)) {
    if (record_) {
        Id = record_->id;
        // The vertical axis of the record runs opposite to the map's, and 100 packed units make
        // one world unit. A record at (1250, 300) gives the packed position (1250, -300) and the
        // view position (12.5, -3).
        _serverPosition = {record_->x, -record_->y};
        _viewPosition = {static_cast<float>(record_->x) * 0.01f, static_cast<float>(-record_->y) * 0.01f};
    }
}

int32_t BaseMapUnitData::TypeID() const { return record_ ? record_->type : 0; }

int32_t BaseMapUnitData::NormaliseAngle(int32_t angle) {
    // The wider type lets the smallest 32-bit value be negated without overflow.
    int64_t a = angle;
    if (a < 0) {
        // Enough full turns are added to leave the negative range, and the remainder below trims
        // the excess. For -725, 725 / 360 is 2, so 3 turns are added and the result is 355; -360
        // gains 2 turns, becomes 360 and ends as 0.
        a += (-a / 360 + 1) * 360;
    }
    return static_cast<int32_t>(a % 360);
}

void BaseMapUnitData::SetVPosition(eng::Vector2 position) {
    _viewPosition = position;
    UpdateCachePosition();
}

void BaseMapUnitData::UpdateCachePosition() {
    // Rounding goes up, not to the nearest value: 1.234 becomes 124, while -1.234 becomes -123.
    // Each change of the view position overwrites the cached one.
    _cachePosition = {static_cast<int32_t>(std::ceil(_viewPosition.x * 100.0f)),
                      static_cast<int32_t>(std::ceil(_viewPosition.y * 100.0f))};
    detail::UpdateWidgetPositions(_headUIList);
}

float BaseMapUnitData::FollowStep() {
    BaseMapWorld* world = World();
    SetVPosition(world ? world->GetUnitPosition(Id) : eng::Vector2{});
    const NavAgentStatus::State s = world ? world->UnitMoveState(Id) : NavAgentStatus::State{};
    if (s == NavAgentStatus::State::None) {
        // Only idle frames use up the pause time, and moving on does not refill it. Stops of 0.4
        // and 0.6 seconds together end the move; StartMove and MoveTo set it back to 1.
        _maxPauseTime -= static_cast<float>(eng::Time::deltaTime());
        return _maxPauseTime;
    }
    if (s == NavAgentStatus::State::Arrived) {
        return 0;
    }
    return _maxPauseTime;
}

void BaseMapUnitData::Update() {
    if (_isMoving && _moveState == MoveState::None) {
        // The cached position changes with each followed frame, so syncing is blocked until the
        // move has ended.
        Ready2Sync = false;
        if (FollowStep() <= 0) {
            _isMoving = false;
            BaseMapWorld* world = World();
            CacheAngle = NormaliseAngle(world ? world->GetRotation(Id) : 0);
            // The record's own status is cached because SyncRecords writes CacheStatus back;
            // without this line an ordinary move would overwrite the status with whatever the
            // cache held.
            CacheStatus = record_ ? record_->status : int16_t{0};
            Ready2Sync = true;
            _movePosition = {};
        }
    } else if (_isMoving && (_moveState == MoveState::EnterBuilding || _moveState == MoveState::RecycleUnit)) {
        if (FollowStep() <= 0) {
            _isMoving = false;
            // The callback leaves the member before it runs, so it fires once, and the running
            // function object is not destroyed if the call assigns _callBack.
            ArriveCallback callBack = std::move(_callBack);
            _callBack = nullptr;
            if (callBack) {
                // The target id is still needed here and is cleared only afterwards. This branch
                // caches no angle or status, because the unit ends as Ready2Destroy.
                callBack(Id, _targetBuildingId);
            }
            Ready2Destroy = true;
            _movePosition = {};
            _moveState = MoveState::None;
            _targetBuildingId = 0;
            CloseAllUI();
        }
    }
    // The behaviour tree of a walking unit comes with the walker behaviour; none runs yet.
}

void BaseMapUnitData::ResetMoveState(MoveState state) {
    // Changing between entering and recycling keeps the callback; only a fall back to None cancels
    // it.
    if (state == MoveState::None && (_moveState == MoveState::EnterBuilding || _moveState == MoveState::RecycleUnit)) {
        _callBack = nullptr;
    }
    _moveState = state;
}

// Follows a move without ordering one: unlike MoveTo, it sends the world no target and leaves
// _movePosition alone.
void BaseMapUnitData::StartMove(MoveState state) {
    ResetMoveState(state);
    _isMoving = true;
    _maxPauseTime = 1;
}

void BaseMapUnitData::MoveTo(eng::Vector2 worldPosition, MoveState state) {
    if (BaseMapWorld* world = World()) {
        world->UnitMoveTo(Id, worldPosition);
    }
    ResetMoveState(state);
    _movePosition = worldPosition;
    _isMoving = true;
    _maxPauseTime = 1;
}

void BaseMapUnitData::SendInto(int64_t buildingId, MoveState state, ArriveCallback callBack) {
    IMapDataControl* map = MapDefine::CurrentMap();
    std::shared_ptr<BaseMapBuildData> building = map ? map->GetMapBuildData(buildingId) : nullptr;
    // With an unknown building nothing changes: a running move goes on, and the new callback is
    // dropped without being called.
    if (!building) {
        return;
    }
    MoveTo(building->GetNearestAroundPosition(VPosition()), state);
    _callBack = std::move(callBack);
    _targetBuildingId = buildingId;
}

void BaseMapUnitData::EnterBuilding(int64_t buildingId, ArriveCallback callBack) {
    SendInto(buildingId, MoveState::EnterBuilding, std::move(callBack));
}

void BaseMapUnitData::RecycleUnit(int64_t buildingId, ArriveCallback callBack) {
    SendInto(buildingId, MoveState::RecycleUnit, std::move(callBack));
}

void BaseMapUnitData::SetPosition(eng::Vector2 worldPosition) {
    SetVPosition(worldPosition);
    if (BaseMapWorld* world = World()) {
        world->SetUnitPosition(Id, worldPosition, true);
    }
}

void BaseMapUnitData::SetPositionWithSync(eng::Vector2 worldPosition) {
    SetPosition(worldPosition);
    // The flag must be raised between the two calls, since SyncRecords returns at once without it
    // and SetPosition has just filled the cached position.
    Ready2Sync = true;
    SyncOverInEditing();
}

void BaseMapUnitData::SetStatus(int16_t status) {
    if (record_) {
        // Position and angle come from the record and not from the view, so a status change does
        // not carry a half-finished walk into the sync.
        _cachePosition = {record_->x, -record_->y};
        CacheAngle = record_->Angle();
    }
    CacheStatus = status;
    Ready2Sync = true;
}

void BaseMapUnitData::SyncRecords(bool withPlayerCache) {
    if (!Ready2Sync) {
        return;
    }
    _serverPosition = _cachePosition;
    if (record_) {
        record_->angle = CacheAngle;
        record_->x = _cachePosition.x;
        // The sign flip of the constructor is undone here, so a cached y of -300 is stored as 300.
        record_->y = -_cachePosition.y;
        record_->status = CacheStatus;
    }
    if (withPlayerCache && SelfPlayerInfo::Instance()) {
        if (std::shared_ptr<CJsonUnit> cached = SelfPlayerInfo::Instance()->PlayerInfoCache().GetCJsonUnit(Id)) {
            cached->angle = CacheAngle;
            cached->x = _cachePosition.x;
            cached->y = -_cachePosition.y;
            cached->status = CacheStatus;
        }
    }
    // Lowering the flag and emptying the cache makes a second sync do nothing until a move or
    // status change raises the flag again.
    Ready2Sync = false;
    CacheStatus = 0;
    CacheAngle = 0;
    _cachePosition = {};
}

void BaseMapUnitData::SyncOver() { SyncRecords(true); }

void BaseMapUnitData::SyncOverInEditing() { SyncRecords(false); }

void BaseMapUnitData::AddUIData(MapSceneChildUI* ui) {
    if (!detail::AddWidget(_headUIList, ui)) {
        DebugLogger::LogError("重复添加相同UI场景实例");
    }
}

void BaseMapUnitData::RemoveUIData(MapSceneChildUI* ui) {
    if (!detail::RemoveWidget(_headUIList, ui)) {
        DebugLogger::LogError("移除失败，无法查到UI场景实例");
    }
}

void BaseMapUnitData::CloseAllUI() { detail::CloseAllWidgets(_headUIList); }

}  // namespace wendle
