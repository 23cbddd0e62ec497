// The level editor's building panel.
#include "hall/editor/EDBuildingInfo.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/editor/EDHeroInfo.h"
#include "hall/editor/EditorPanelFields.h"
#include "hall/editor/EDSoldierInfo.h"
#include "hall/editor/EDTurretInfo.h"
#include "hall/editor/EDWallControl.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

// Shows the building last selected on the map and lets its level be edited. A SelectBuild event,
// for which a handler is registered from OnEnable to OnDisable, leads to UpdateBuildingInfo, which
// fills the texts, keeps the selection and shows the sub-panel for the building's kind, handing it
// the matching records of the current map's player. OnLevelFix works on that kept selection, so it
// refuses to act until a building has been chosen since the panel was last shown.
constexpr int32_t kDefencePlatform = 10;  // `BUILDING_DEFENCE_PLATFORM`
constexpr int32_t kWall = 17;             // `BUILDING_WALL`
constexpr int32_t kBunker = 22;           // `BUILDING_INFANTRY_BUNKER`
constexpr int32_t kMine = 24;             // `BUILDING_MINE`
constexpr int32_t kHeroBase = 43;         // `BUILDING_HERO_BASE`

void RegisterFields(eng::UiTypeTable& table) {
    using T = EDBuildingInfo;
    table.Register<T>("EDBuildingInfo",
                      {editor::Ref<T, eng::Text>("_txtName", "Text", &T::_txtName),
                       editor::Ref<T, eng::Text>("_txtConfigID", "Text", &T::_txtConfigID),
                       editor::Ref<T, eng::Text>("_txtID", "Text", &T::_txtID),
                       editor::Ref<T, eng::InputField>("_inputLevel", "InputField", &T::_inputLevel),
                       editor::Ref<T, eng::Button>("_btnLevelFix", "Button", &T::_btnLevelFix),
                       editor::Ref<T, EDHeroInfo>("_heroInfo", "EDHeroInfo", &T::_heroInfo),
                       editor::Ref<T, EDTurretInfo>("_turretInfo", "EDTurretInfo", &T::_turretInfo),
                       editor::Ref<T, EDSoldierInfo>("_soldierInfo", "EDSoldierInfo", &T::_soldierInfo),
                       editor::Ref<T, EDWallControl>("_wallControl", "EDWallControl", &T::_wallControl)});
}

// Initializing this constant hands RegisterFields to the type table, so no other code has to call
// it; the bool only gives the lambda something to initialize.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Null when there is no current map. The callers' scans are then skipped, and a sub-panel gets a
// null hero or turret, or an empty unit list.
std::shared_ptr<CJsonPlayer> Record() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->player() : nullptr;
}

}  // namespace

void EDBuildingInfo::Awake() {
    if (_btnLevelFix) {
        _btnLevelFix->onClick.AddListener(eng::Delegate<void()>(this, &EDBuildingInfo::OnLevelFix));
    }
}

void EDBuildingInfo::OnEnable() {
    // Dropping the earlier selection keeps OnLevelFix from changing a building that was chosen
    // before the panel was hidden.
    _baseMapBuilding.reset();
    // `this` is the owner under which the handler is later removed. The lambda also captures it as
    // a bare pointer, so the registration must end before the panel does.
    CEventManager::RegEventHandler<CEvent::SelectBuild>(
        this, [this](const EventSender&, const CEvent::SelectBuild& e) { UpdateBuildingInfo(e.data); });
}

void EDBuildingInfo::OnDisable() {
    _baseMapBuilding.reset();
    CEventManager::UnregEventHandler(this);
}

void EDBuildingInfo::OnDestroy() { CEventManager::UnregEventHandler(this); }

void EDBuildingInfo::UpdateBuildingInfo(std::shared_ptr<BaseMapBuildData> data) {
    // Returning here leaves the former building both displayed and selected, so the texts and
    // `_baseMapBuilding` still agree.
    if (!data || !data->buildingData) {
        return;
    }
    BuildingData& building = *data->buildingData;
    if (_txtName) {
        _txtName->SetText("[" + building.Name() + "]");
    }
    if (_txtConfigID) {
        _txtConfigID->SetText("[配置ID:" + std::to_string(building.TypeID()) + "]");
    }
    if (_inputLevel) {
        _inputLevel->SetTextWithoutNotify(std::to_string(building.Level()));
    }
    if (_txtID) {
        _txtID->SetText("[ID:" + std::to_string(building.BuildingId()) + "]");
    }
    // From here on OnLevelFix acts on this building.
    _baseMapBuilding = data;
    const int32_t kind = static_cast<int32_t>(building.IDType());
    const std::shared_ptr<CJsonPlayer> record = Record();

    // All four sub-panels are switched on every selection, so the one for the former building's
    // kind disappears. A kind other than the five constants above hides them all.
    editor::Show(_wallControl, kind == kMine || kind == kWall);
    if ((kind == kMine || kind == kWall) && _wallControl) {
        _wallControl->Refresh();
    }

    editor::Show(_heroInfo, kind == kHeroBase);
    if (kind == kHeroBase && _heroInfo) {
        std::shared_ptr<CJsonHero> hero;
        if (record) {
            // A hero is tied to its platform only through build_id, so the whole map is scanned.
            // Without a match `hero` stays null, which the sub-panel shows as a platform with no
            // hero.
            for (const auto& [id, h] : record->hero) {
                if (h && h->build_id == data->Id) {
                    hero = h;  // with several, the last one found
                }
            }
        }
        _heroInfo->UpdateUI(data->buildingData, hero);
    }

    editor::Show(_turretInfo, kind == kDefencePlatform);
    if (kind == kDefencePlatform && _turretInfo) {
        std::shared_ptr<CJsonTurrets> turret;
        if (record) {
            for (const auto& [id, t] : record->turrets) {
                if (t && t->building_id == data->Id) {
                    // The scan ends at the first turret on this platform, where the hero scan
                    // above runs to the end.
                    turret = t;
                    break;
                }
            }
        }
        _turretInfo->UpdateUI(data->buildingData, turret);
    }

    editor::Show(_soldierInfo, kind == kBunker);
    if (kind == kBunker && _soldierInfo) {
        std::vector<std::shared_ptr<CJsonUnit>> units;
        if (record) {
            // A bunker can hold several units, so all matches are collected, in the order of the
            // record's map. Null entries are left out, which the sub-panel relies on when it reads
            // the first unit's level.
            for (const auto& [id, u] : record->units) {
                if (u && u->container == data->Id) {
                    units.push_back(u);
                }
            }
        }
        _soldierInfo->UpdateUI(data->buildingData, units);
    }
}

void EDBuildingInfo::OnLevelFix() {
    if (!_baseMapBuilding || !_baseMapBuilding->buildingData) {
        editor::Message("未选中建筑", EMessageTipsStyle::ERROR);
        return;
    }
    const std::optional<int32_t> level = editor::ParseInput(_inputLevel ? _inputLevel->text() : std::string());
    if (!level) {
        editor::Message("请输入合法数字", EMessageTipsStyle::ERROR);
        return;
    }
    const std::shared_ptr<BuildingData>& building = _baseMapBuilding->buildingData;
    // The number of cost entries is the highest level accepted: with 30 entries, 1 and 30 pass
    // while 0 and 31 are refused. Without a configuration the limit is 0, so no level passes.
    const int32_t levels = building->LocCfg() ? static_cast<int32_t>(building->LocCfg()->costs.size()) : 0;
    if (*level < 1 || *level > levels) {
        editor::Message("等级超出配置区间", EMessageTipsStyle::ERROR);
        return;
    }
    if (building->ServerData()) {
        building->ServerData()->level = *level;
    }
    // Fired after the level is written to the record, so a handler that reads the record finds the
    // new value.
    CEventManager::FireEvent(EventSender(this), CEvent::BuildingChange(building));
    editor::Message("修改等级成功", EMessageTipsStyle::IDLE);
}

}  // namespace wendle
