// The level editor's defence platform panel.
#include "hall/editor/EDTurretInfo.h"

#include <optional>
#include <string>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsData.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/editor/EditorPanelFields.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows the turret tied to a defence platform and turns the panel's buttons into requests.
// UpdateUI stores the platform and its turret, which may be null, and fills the texts and the
// level input. The add, change and level handlers leave the turret's record alone and fire events
// with the platform's building id, so a building must have been supplied first.
void RegisterFields(eng::UiTypeTable& table) {
    using T = EDTurretInfo;
    table.Register<T>("EDTurretInfo",
                      {editor::Ref<T, eng::Text>("_txtName", "Text", &T::_txtName),
                       editor::Ref<T, eng::Text>("_txtID", "Text", &T::_txtID),
                       editor::Ref<T, eng::Text>("_txtType", "Text", &T::_txtType),
                       editor::Ref<T, eng::InputField>("_inputLevel", "InputField", &T::_inputLevel),
                       editor::Ref<T, eng::Button>("_btnLevelFix", "Button", &T::_btnLevelFix),
                       editor::Ref<T, eng::Button>("_btnTurretAdd", "Button", &T::_btnTurretAdd),
                       editor::Ref<T, eng::Button>("_btnTurretChange", "Button", &T::_btnTurretChange)});
}

// Initializing this constant is what hands the field table over; its value carries no meaning.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetText;

}  // namespace

void EDTurretInfo::Awake() {
    // Buttons that the layout leaves unset are skipped, so a layout with only some of them still
    // works.
    auto bind = [this](const eng::Ref<eng::Button>& b, void (EDTurretInfo::*m)()) {
        if (b) {
            b->onClick.AddListener(eng::Delegate<void()>(this, m));
        }
    };
    bind(_btnTurretAdd, &EDTurretInfo::OnAdd);
    bind(_btnTurretChange, &EDTurretInfo::OnChange);
    bind(_btnLevelFix, &EDTurretInfo::OnLevelFix);
}

void EDTurretInfo::UpdateUI(std::shared_ptr<BuildingData> building, std::shared_ptr<CJsonTurrets> turret) {
    _buildingData = std::move(building);
    _turret = std::move(turret);
    std::string level;
    if (_turret) {
        // The configuration is looked up by previous_type, the same number the type text shows
        // below, so the name and the type on display belong together. The wrapper serves only to
        // obtain the name.
        TurretsData data(_turret->id, UnitMgr::Instance()->GetUnitConfig(_turret->previous_type), _turret);
        SetText(_txtName, "[" + data.Name() + "]");
        SetText(_txtID, "[ID:" + std::to_string(_turret->id) + "]");
        // The level shown is the record's previous_level, matching the use of previous_type for
        // the type.
        level = std::to_string(_turret->previous_level);
        SetText(_txtType, "[配置ID:" + std::to_string(_turret->previous_type) + "]");
    } else {
        SetText(_txtName, "[未关联炮塔]");
        SetText(_txtID, "[ID:无]");
        // Without a turret the input holds this wording instead of a number, replacing the level
        // of any turret shown before.
        level = "[等级:无]";
        SetText(_txtType, "[配置ID:无]");
    }
    if (_inputLevel) {
        _inputLevel->SetTextWithoutNotify(std::move(level));
    }
}

void EDTurretInfo::OnAdd() {
    if (_buildingData) {
        // Only the platform is named; the turret type to add has to come from the event's handler.
        CEventManager::FireEvent(EventSender(this), CEvent::LevelTurretAdd(_buildingData->BuildingId()));
    }
}

void EDTurretInfo::OnChange() {
    if (_buildingData) {
        // The turret to switch is likewise identified by its platform, not by the id in `_turret`.
        CEventManager::FireEvent(EventSender(this), CEvent::LevelTurretChange(_buildingData->BuildingId()));
    }
}

void EDTurretInfo::OnLevelFix() {
    const std::optional<int32_t> level = editor::ParseInput(_inputLevel ? _inputLevel->text() : std::string());
    if (!level) {
        editor::Message("输入参数不合法", EMessageTipsStyle::ERROR);
        return;
    }
    // Bad input has already been reported by now, whether or not a platform is set. The parsed
    // level is sent on unchanged, and the input is not refilled until the next UpdateUI.
    if (_buildingData) {
        CEventManager::FireEvent(EventSender(this), CEvent::LevelTurretSetLevel(_buildingData->BuildingId(), *level));
    }
}

}  // namespace wendle
