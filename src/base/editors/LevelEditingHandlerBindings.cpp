// The level editor's bindings on a base building: its hero, its turret head and its soldiers.
#include <memory>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "base/editors/LevelEditingHandler.h"
#include "base/editors/LevelEditingIds.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/ports/HeroQueries.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsData.h"
#include "config/tables/JCUnit.gen.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Binds a hero, a turret head or soldiers to one building of the level and changes their level,
// star or type. Adding checks the editor's selection and its config row first, and a base takes
// one hero or one head at a time. Heroes and heads are then announced through events, with the add
// before the change, while soldiers are written straight into the level record. Most methods
// finish by selecting the building again, so its panels follow, and by showing a message.
IMapDataControl* Map() { return MapDefine::CurrentMap(); }

std::shared_ptr<CJsonPlayer> Level() {
    // Null when no map is current; the callers treat that as a level holding nothing.
    IMapDataControl* map = Map();
    return map ? map->player() : nullptr;
}

void Show(const std::string& text, EMessageTipsStyle style) {
    DialogsPort::Current()->ShowMessage(text, static_cast<int32_t>(style));
}

// The first hero on the map bound to the building, in map order.
std::shared_ptr<BaseMapHeroData> BoundHero(int64_t buildingId) {
    IMapDataControl* map = Map();
    if (!map) {
        return nullptr;
    }
    // A linear walk, since heroes are keyed by their own id and not by building. A result always
    // has a record, because the test below demands one, so callers use hero->Hero unchecked.
    for (const auto& [id, hero] : map->MapHeroDic()) {
        (void)id;
        if (hero && hero->Hero && hero->Hero->build_id == buildingId) {
            return hero;
        }
    }
    return nullptr;
}

// The hero model the hero events carry, over the map hero's record.
std::shared_ptr<HeroData> ModelOf(const BaseMapHeroData& hero) {
    // The hero must have a record. The model is made over that same record, so a setter writes its
    // new value first and then calls this for the event.
    const std::shared_ptr<HeroQueries> heroes = HeroQueries::Current();
    return heroes->NewHeroData(hero.Hero->id, heroes->GetHeroConfig(hero.Hero->hero_type), hero.Hero);
}

// The building's record in the level; null when the level does not hold it.
std::shared_ptr<CJsonBuilding> BuildingRecord(int64_t buildingId) {
    const auto level = Level();
    // Find gives a pointer to the stored shared pointer. Returning a copy of that keeps the record
    // alive even if the level drops its entry, and a missing entry and a stored null both come
    // back as null.
    auto* record = level ? level->building.Find(buildingId) : nullptr;
    return record ? *record : nullptr;
}

}  // namespace

// ---- the hero of a hero base

void LevelEditingHandler::OnLevelHeroAdd(int64_t buildingId) {
    if (_selectType != InfoType::hero) {
        Show("添加前请先选择英雄", EMessageTipsStyle::ERROR);
        return;
    }
    const std::shared_ptr<HeroQueries> heroes = HeroQueries::Current();
    // The row is looked up before anything is created, so a config id unknown to the table leaves
    // the level as it was.
    auto row = heroes->GetHeroConfig(_selectConfigId);
    if (!row) {
        Show("配置表异常", EMessageTipsStyle::ERROR);
        return;
    }
    // One hero per base. The check reads the level's records, not the heroes on the map, and is
    // skipped when there is no level.
    if (const auto level = Level()) {
        for (const auto& [id, hero] : level->hero) {
            (void)id;
            if (hero && hero->build_id == buildingId) {
                Show("底座绑定新英雄前，需要先删除绑定旧英雄", EMessageTipsStyle::ERROR);
                return;
            }
        }
    }
    auto record = std::make_shared<CJsonHero>();
    record->id = LevelEditingIds::NewHeroId(Map());
    // A new hero starts at level 1 and star 1; the star is kept in hero_color, which
    // OnLevelSetHeroStar changes later.
    record->level = 1;
    record->hero_color = 1;
    record->hero_type = _selectConfigId;
    record->build_id = buildingId;
    // The row is moved and not used again; the record is only copied as a pointer, so reading its
    // id in the same call is sound.
    auto data = heroes->NewHeroData(record->id, std::move(row), record);
    // The add goes first, so that listeners to the change already know the hero.
    CEventManager::FireEvent(this, CEvent::HeroAdd(data));
    CEventManager::FireEvent(this, CEvent::HeroChange(data));
    Reselect(buildingId);
}

void LevelEditingHandler::OnLevelHeroDelete(int64_t buildingId) {
    // DeleteSelectedBuilding also gets here through LevelHeroDelete, so deleting an empty hero
    // base shows the "nothing to delete" message too.
    const auto hero = BoundHero(buildingId);
    if (!hero) {
        Show("没有英雄可以删除", EMessageTipsStyle::IDLE);
        return;
    }
    // The local pointer keeps the map hero alive while listeners take it off the map.
    CEventManager::FireEvent(this, CEvent::HeroDelete(ModelOf(*hero)));
    Reselect(buildingId);
    Show("删除成功", EMessageTipsStyle::IDLE);
}

void LevelEditingHandler::OnLevelSetHeroLevel(int64_t buildingId, int32_t level) {
    const auto hero = BoundHero(buildingId);
    if (!hero) {
        return;
    }
    // Written into the map hero's own record before the event, which then carries the new level.
    // For level 5 the message reads "设置等级成功:Lv.5".
    hero->Hero->level = level;
    CEventManager::FireEvent(this, CEvent::HeroChange(ModelOf(*hero)));
    Reselect(buildingId);
    Show(text::Format("设置等级成功:Lv.{0}", level), EMessageTipsStyle::IDLE);
}

void LevelEditingHandler::OnLevelSetHeroStar(int64_t buildingId, int32_t star) {
    const auto hero = BoundHero(buildingId);
    if (!hero) {
        return;
    }
    // The star lives in hero_color; the hero's level is untouched. Star 4 is reported as "Star.4".
    hero->Hero->hero_color = star;
    CEventManager::FireEvent(this, CEvent::HeroChange(ModelOf(*hero)));
    Reselect(buildingId);
    Show(text::Format("设置等级成功:Star.{0}", star), EMessageTipsStyle::IDLE);
}

// ---- the turret head of a turret base

void LevelEditingHandler::OnLevelTurretAdd(int64_t buildingId) {
    if (_selectType != InfoType::turret) {
        Show("添加前请先选择炮头", EMessageTipsStyle::ERROR);
        return;
    }
    // Turret heads have their rows in the unit config, so the lookup goes through UnitMgr.
    auto row = UnitMgr::Instance()->GetUnitConfig(_selectConfigId);
    if (!row) {
        Show("配置表异常", EMessageTipsStyle::ERROR);
        return;
    }
    // One head per base: a second add is refused and the user is pointed to the switch command,
    // OnLevelTurretChange, which keeps the record.
    if (const auto level = Level()) {
        for (const auto& [id, turret] : level->turrets) {
            (void)id;
            if (turret && turret->building_id == buildingId) {
                Show("基座已经绑定炮头，请点击[切换]进行炮头变更", EMessageTipsStyle::ERROR);
                return;
            }
        }
    }
    auto record = std::make_shared<CJsonTurrets>();
    record->id = LevelEditingIds::NewTurretId(Map());
    // A head's level and type are held in previous_level and previous_type, the same fields the
    // two setters below write.
    record->previous_level = 1;
    record->previous_type = _selectConfigId;
    record->building_id = buildingId;
    auto data = std::make_shared<TurretsData>(record->id, std::move(row), record);
    CEventManager::FireEvent(this, CEvent::TurretAdd(data));
    CEventManager::FireEvent(this, CEvent::TurretChange(data));
    Reselect(buildingId);
    Show("添加炮头成功", EMessageTipsStyle::IDLE);
}

void LevelEditingHandler::OnLevelTurretChange(int64_t buildingId) {
    IMapDataControl* map = Map();
    // The head is taken from the map by its building, not from the level's list. A base without a
    // head is left alone with no message.
    const auto turret = map ? map->GetTurretsByBuildingId(buildingId) : nullptr;
    if (!turret || !turret->ServerData()) {
        return;
    }
    // Only the type changes; the head keeps its id, its building and its level.
    turret->ServerData()->previous_type = _selectConfigId;
    CEventManager::FireEvent(this, CEvent::TurretChange(turret));
    Show("炮头切换成功", EMessageTipsStyle::IDLE);
}

void LevelEditingHandler::OnLevelTurretSetLevel(int64_t buildingId, int32_t level) {
    IMapDataControl* map = Map();
    const auto turret = map ? map->GetTurretsByBuildingId(buildingId) : nullptr;
    if (!turret || !turret->ServerData()) {
        return;
    }
    // The field is an int16_t, so the level has to fit in -32768 to 32767. The message prints the
    // argument, not the stored value.
    turret->ServerData()->previous_level = static_cast<int16_t>(level);
    CEventManager::FireEvent(this, CEvent::TurretChange(turret));
    Show(text::Format("炮头设置等级成功:Level:{0}", level), EMessageTipsStyle::IDLE);
}

// ---- the soldiers of a bunker

void LevelEditingHandler::OnAddBuildingUnit(int64_t buildingId) {
    if (_selectType != InfoType::soldier) {
        Show("添加前请先选士兵类型 ", EMessageTipsStyle::ERROR);
        return;
    }
    // The row serves only as proof that the type exists; the record stores the config id alone.
    if (!UnitMgr::Instance()->GetUnitConfig(_selectConfigId)) {
        Show("配置表异常", EMessageTipsStyle::ERROR);
        return;
    }
    const auto building = BuildingRecord(buildingId);
    const auto level = Level();
    // Both are needed because a soldier is written in two places, the building's list and the
    // level's units. Checking them together keeps one from being written without the other.
    if (!building || !level) {
        Show(text::Format("数据异常，为查找到对应建筑数据:{0}", buildingId), EMessageTipsStyle::IDLE);
        return;
    }
    auto record = std::make_shared<CJsonUnit>();
    record->id = LevelEditingIds::NewUnitId(Map());
    record->lev = 1;
    record->x = 0;
    record->y = 0;
    record->type = _selectConfigId;
    record->Source = 0;
    // The container ties the soldier to its bunker and sets it apart from a free unit, which
    // OnUnitAdd recognises by container 0.
    record->container = buildingId;
    // The building holds only the id, as a key with the value true; the record itself goes into
    // the level's units. No UnitAdd is fired, so the map is not asked to show the soldier.
    building->units.InsertOrAssign(record->id, true);
    level->units.InsertOrAssign(record->id, record);
    Reselect(buildingId);
    Show("添加士兵成功", EMessageTipsStyle::IDLE);
}

void LevelEditingHandler::OnRemoveBuildingUnit(int64_t buildingId, int64_t unitId) {
    const auto building = BuildingRecord(buildingId);
    if (!building) {
        Show(text::Format("数据异常，没有查找到对应建筑数据:{0}", buildingId), EMessageTipsStyle::IDLE);
        return;
    }
    // Undoes both writes of OnAddBuildingUnit. Leaving the second out would keep a unit in the
    // level whose container no longer lists it.
    building->units.Remove(unitId);
    if (const auto level = Level()) {
        level->units.Remove(unitId);
    }
    Reselect(buildingId);
    Show("移除士兵成功", EMessageTipsStyle::IDLE);
}

void LevelEditingHandler::OnSetBuildingUnitLevel(int64_t buildingId, int32_t level) {
    const auto building = BuildingRecord(buildingId);
    if (!building) {
        Show(text::Format("数据异常，为查找到对应建筑数据:{0}", buildingId), EMessageTipsStyle::IDLE);
        return;
    }
    // Here `record` is the whole level's record, since `level` is already the parameter.
    if (const auto record = Level()) {
        for (const auto& [unitId, inside] : building->units) {
            (void)inside;
            // All soldiers of the bunker get the same level. An id listed in the building but
            // missing from the level's units, or stored there as null, is skipped.
            if (auto* unit = record->units.Find(unitId); unit && *unit) {
                (*unit)->lev = level;
            }
        }
    }
    Reselect(buildingId);
    Show("修改士兵等级成功", EMessageTipsStyle::IDLE);
}

}  // namespace wendle
