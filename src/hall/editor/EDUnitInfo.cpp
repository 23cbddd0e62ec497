// The level editor's unit panel.
#include "hall/editor/EDUnitInfo.h"

#include <optional>
#include <string>

#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/editor/EditorPanelFields.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {
namespace {

// Keeps a panel in step with the map's unit selection and writes a typed level back to the
// selected units. A SelectUnit event reaches UpdateUnitInfo, which checks the map handler's state,
// shows the first unit and stores the state and ids in _handleState and _ids. OnLevelFix later
// works from those two members, so a selection has to be accepted before a level can be set. Each
// changed unit is announced with a UnitChange event.
void RegisterFields(eng::UiTypeTable& table) {
    using T = EDUnitInfo;
    table.Register<T>("EDUnitInfo", {editor::Ref<T, eng::Text>("_txtName", "Text", &T::_txtName),
                                     editor::Ref<T, eng::Text>("_txtID", "Text", &T::_txtID),
                                     editor::Ref<T, eng::InputField>("_inputLevel", "InputField", &T::_inputLevel),
                                     editor::Ref<T, eng::Button>("_btnLevelFix", "Button", &T::_btnLevelFix)});
}

// Runs during static initialisation, so the field table is handed over without a call from
// elsewhere; the bool exists only to carry that side effect.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The unit model of a map unit, on its own server record.
std::shared_ptr<UnitData> ModelOf(const BaseMapUnitData& unit) {
    return std::make_shared<UnitData>(unit.Id, UnitMgr::Instance()->GetUnitConfig(unit.TypeID()), unit.ServerRecord());
}

}  // namespace

void EDUnitInfo::Awake() {
    if (_btnLevelFix) {
        _btnLevelFix->onClick.AddListener(eng::Delegate<void()>(this, &EDUnitInfo::OnLevelFix));
    }
}

void EDUnitInfo::OnEnable() {
    // An event without a list is treated as an empty selection, so a null pointer is not
    // dereferenced.
    CEventManager::RegEventHandler<CEvent::SelectUnit>(this, [this](const EventSender&, const CEvent::SelectUnit& e) {
        UpdateUnitInfo(e.ids ? *e.ids : std::vector<int64_t>{});
    });
}

void EDUnitInfo::OnDisable() { CEventManager::UnregEventHandler(this); }

void EDUnitInfo::OnDestroy() { CEventManager::UnregEventHandler(this); }

void EDUnitInfo::UpdateUnitInfo(const std::vector<int64_t>& ids) {
    IMapDataControl* map = MapDefine::CurrentMap();
    const BaseMapHandler* handler = map ? map->Handler() : nullptr;
    // No map or no handler counts as kNono, so the early return below also guards the later use of
    // map.
    const int32_t state = handler ? static_cast<int32_t>(handler->CurState()) : kNono;
    if (state != kSelectingUnit && state != kSelectingKindsUnit) {
        _handleState = kNono;
        return;
    }
    _handleState = state;
    const bool single = state == kSelectingUnit;
    const std::shared_ptr<BaseMapUnitData> first = ids.empty() ? nullptr : map->GetMapUnitData(ids.front());
    if (!first) {
        editor::Message(single ? "选中单位在地图容器中不存在[单个]" : "选中单位在地图容器中不存在[群组]",
                        EMessageTipsStyle::ERROR);
        return;
    }
    const std::shared_ptr<UnitData> unit = ModelOf(*first);
    if (_txtName) {
        _txtName->SetText(std::string(single ? "[单个:" : "[群组:") + unit->Name() +
                          "],[类型:" + std::to_string(unit->TypeID()) + "]");
    }
    if (_inputLevel) {
        // Filling the field from code must not look like typing, so its change listeners are not
        // notified.
        _inputLevel->SetTextWithoutNotify(std::to_string(unit->Level()));
    }
    if (_txtID) {
        _txtID->SetText(single ? "[ID:" + std::to_string(unit->UnitID()) + "]"
                               : "[群组数量:" + std::to_string(ids.size()) + "]");
    }
    _ids = ids;
}

void EDUnitInfo::OnLevelFix() {
    if (_handleState != kSelectingUnit && _handleState != kSelectingKindsUnit) {
        editor::Message("操作方式不对，请先选中单个单位或者某类单位", EMessageTipsStyle::ERROR);
        return;
    }
    const std::optional<int32_t> level = editor::ParseInput(_inputLevel ? _inputLevel->text() : std::string());
    if (!level) {
        editor::Message("请输入合法数字", EMessageTipsStyle::ERROR);
        return;
    }
    IMapDataControl* map = MapDefine::CurrentMap();
    const std::shared_ptr<BaseMapUnitData> first = map && !_ids.empty() ? map->GetMapUnitData(_ids.front()) : nullptr;
    // The first unit sets the limit for the whole selection. With a limit of 30, 0 and 31 are
    // refused while 1 and 30 pass. Without a map, a selection or that first unit the limit is 0,
    // which refuses every number, so the loop below can use map unchecked.
    const int32_t maxLevel = first ? ModelOf(*first)->MaxLevel() : 0;
    if (*level < 1 || *level > maxLevel) {
        editor::Message("等级超出配置区间", EMessageTipsStyle::ERROR);
        return;
    }
    for (int64_t id : _ids) {
        // A unit that left the map since the selection has no record to change: it is passed over.
        const std::shared_ptr<BaseMapUnitData> unit = map->GetMapUnitData(id);
        if (!unit || !unit->ServerRecord()) {
            continue;
        }
        unit->ServerRecord()->lev = *level;
        // Fired after the record is written, so the model in the event is built on the new level.
        CEventManager::FireEvent(EventSender(this), CEvent::UnitChange(ModelOf(*unit)));
    }
    editor::Message("修改等级成功", EMessageTipsStyle::IDLE);
}

}  // namespace wendle
