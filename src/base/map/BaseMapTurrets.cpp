// The map's turrets and traps: their models from the player copy's records, the look-ups by
// building, and the pushes that keep them and the player copy in step.
#include <memory>
#include <string>

#include "base/map/BaseMap.h"
#include "base/models/MapUIModel.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/TurretsData.h"
#include "config/tables/JCUnit.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Null means either that the unit table is not loaded or that it has no such type. The callers
// take both as a reason to leave the turret or trap out.
std::shared_ptr<JCUnitData> BaseMap::UnitRow(int32_t typeId) {
    if (!_unitConfig) {
        return nullptr;
    }
    JCUnitData* row = _unitConfig->unit.Find(typeId);
    // The row lives in the table: the handle keeps the table alive.
    return row ? std::shared_ptr<JCUnitData>(_unitConfig, row) : nullptr;
}

void BaseMap::InitTurrets(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonTurrets>>* turrets) {
    // The models are rebuilt from nothing, so a null source leaves the map without turrets.
    // Handles taken earlier stay alive but no longer belong to this dictionary.
    _turretsDic.clear();
    if (!turrets) {
        return;
    }
    for (const auto& [id, record] : *turrets) {
        if (!record) {
            continue;
        }
        if (auto* held = _turretsDic.Find(id); held && *held) {
            (*held)->SetServerData(record);
        } else if (auto row = UnitRow(record->previous_type)) {
            // The model gets the handle of the source record itself here, not a clone as in
            // OnTurretAdd. A record whose previous_type has no table row gets no model.
            _turretsDic.InsertOrAssign(id, std::make_shared<TurretsData>(id, std::move(row), record));
        }
    }
}

// The dictionary is keyed by turret id, so finding one by building means a scan. If several
// turrets name the same building, the first in dictionary order is returned.
std::shared_ptr<TurretsData> BaseMap::GetTurretsByBuildingId(int64_t buildingId) {
    for (const auto& [id, turret] : _turretsDic) {
        if (turret && turret->BuildingId() == buildingId) {
            return turret;
        }
    }
    return nullptr;
}

std::shared_ptr<SuperTrapData> BaseMap::GetTrapDataByBuildingId(int64_t bid) {
    if (!_player) {
        return nullptr;
    }
    for (const auto& [id, trap] : _player->super_trap) {
        if (trap && trap->building_id == bid) {
            // Traps have no dictionary of models: each call wraps the player copy's record in a
            // new SuperTrapData. Two calls for one building return different objects, so compare
            // them by id and not by pointer.
            return std::make_shared<SuperTrapData>(
                id, UnitMgr::Instance()->GetUnitConfig(SuperTrapData::RowTypeOf(*trap)), trap);
        }
    }
    return nullptr;
}

void BaseMap::OnTurretAdd(const std::shared_ptr<TurretsData>& data) {
    const auto record = data ? data->ServerData() : nullptr;
    auto row = record ? UnitRow(record->previous_type) : nullptr;
    // This one test covers three failures, since missing data gives no record and a missing record
    // gives no row, just as an unknown type does.
    if (!row) {
        DebugLogger::LogError("地图添加炮塔数据失败");
        return;
    }
    // The clone cuts the tie to the sender's record. The model and, if the id is new there, the
    // player copy then receive this same clone.
    auto copy = std::make_shared<CJsonTurrets>(record->DeepClone());
    const int64_t id = copy->id;
    if (_turretsDic.Contains(id)) {
        // A duplicate id is only logged and the add goes on. A key that holds a null model also
        // lands here, yet gets a new model below.
        DebugLogger::LogError("添加炮塔数据异常，存在相同ID的炮塔数据：" + std::to_string(id));
    }
    if (auto* held = _turretsDic.Find(id); held && *held) {
        // The held model takes the record in place: a platform holds it, and a new model would
        // leave the platform on the old one while later changes reach only the new.
        (*held)->SetServerData(copy);
    } else {
        _turretsDic.InsertOrAssign(id, std::make_shared<TurretsData>(id, std::move(row), copy));
    }
    if (_player && !_player->turrets.Contains(id)) {
        _player->turrets.InsertOrAssign(id, copy);
    }
}

void BaseMap::OnTurretChange(const std::shared_ptr<TurretsData>& data) {
    const auto record = data ? data->ServerData() : nullptr;
    if (!record) {
        return;
    }
    auto copy = std::make_shared<CJsonTurrets>(record->DeepClone());
    std::shared_ptr<TurretsData> turret;
    // The held model is updated in place, so whoever already has a handle to it sees the change.
    // An id that is not held creates no model here.
    if (auto* held = _turretsDic.Find(copy->id); held && *held) {
        turret = *held;
        turret->SetServerData(copy);
    }
    // Only an id the player copy already has is replaced, so a change never adds a turret. The
    // widgets are told only when the model was found too, and by then it carries the new record.
    if (_player && _player->turrets.Contains(copy->id)) {
        _player->turrets.InsertOrAssign(copy->id, copy);
        if (turret) {
            MapUIModel::HandleTurretUIChange(turret);
        }
    }
}

void BaseMap::OnTrapAdd(const std::shared_ptr<SuperTrapData>& data) {
    const auto record = data ? data->ServerData() : nullptr;
    // The row is looked up only to reject a trap of unknown type; the row itself is not kept.
    if (!record || !UnitRow(SuperTrapData::RowTypeOf(*record))) {
        DebugLogger::LogError("地图添加陷阱数据失败");
        return;
    }
    if (_player) {
        // The record goes in before the refresh below, so a look-up through
        // GetTrapDataByBuildingId made from there finds the new trap. An older record with the
        // same id is overwritten.
        _player->super_trap.InsertOrAssign(record->id, std::make_shared<CJsonSuperTrap>(record->DeepClone()));
    }
    MapUIModel::HandleBuildingUIChange(record->building_id);
}

void BaseMap::OnTrapChange(const std::shared_ptr<SuperTrapData>& data) {
    const auto record = data ? data->ServerData() : nullptr;
    if (!record) {
        return;
    }
    // Unlike OnTrapAdd, this stores nothing for an unknown trap id, but the building's widgets are
    // refreshed either way.
    if (_player && _player->super_trap.Contains(record->id)) {
        _player->super_trap.InsertOrAssign(record->id, std::make_shared<CJsonSuperTrap>(record->DeepClone()));
    }
    MapUIModel::HandleBuildingUIChange(record->building_id);
}

void BaseMap::OnTrapDelete(const std::shared_ptr<SuperTrapData>& data) {
    const auto record = data ? data->ServerData() : nullptr;
    if (!record) {
        return;
    }
    if (_player) {
        _player->super_trap.Remove(record->id);
    }
    MapUIModel::HandleBuildingUIChange(record->building_id);
}

}  // namespace wendle
