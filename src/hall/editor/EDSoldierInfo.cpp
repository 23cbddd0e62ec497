// The level editor's bunker panel.
#include "hall/editor/EDSoldierInfo.h"

#include <optional>
#include <string>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/editor/EditorPanelFields.h"
#include "hall/editor/EDSoldierInfoListItem.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {
namespace {

// Lists the soldiers of one bunker as rows and turns the add and level buttons into requests.
// UpdateUI keeps the bunker and rebuilds the rows from the template `_item` under `_goContent`.
// OnAdd and OnLevelFix only fire events with the bunker's building id, so the rows change at the
// next UpdateUI and not at the press.
void RegisterFields(eng::UiTypeTable& table) {
    using T = EDSoldierInfo;
    table.Register<T>("EDSoldierInfo",
                      {editor::Ref<T, eng::InputField>("_inputLevel", "InputField", &T::_inputLevel),
                       editor::Ref<T, eng::Button>("_btnLevelFix", "Button", &T::_btnLevelFix),
                       editor::Ref<T, eng::Button>("_btnSoldierAdd", "Button", &T::_btnSoldierAdd),
                       editor::Ref<T, EDSoldierInfoListItem>("_item", "EDSoldierInfoListItem", &T::_item),
                       editor::Obj<T>("_goContent", &T::_goContent)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void EDSoldierInfo::Awake() {
    if (_btnSoldierAdd) {
        _btnSoldierAdd->onClick.AddListener(eng::Delegate<void()>(this, &EDSoldierInfo::OnAdd));
    }
    if (_btnLevelFix) {
        _btnLevelFix->onClick.AddListener(eng::Delegate<void()>(this, &EDSoldierInfo::OnLevelFix));
    }
}

void EDSoldierInfo::UpdateUI(std::shared_ptr<BuildingData> building,
                             const std::vector<std::shared_ptr<CJsonUnit>>& units) {
    _buildingData = std::move(building);
    for (const eng::Ref<EDSoldierInfoListItem>& row : _items) {
        if (row) {
            // Old rows are destroyed at once, so they do not sit under `_goContent` beside the new
            // ones.
            eng::DestroyImmediate(&row->GameObject());
        }
    }
    // Cleared even when the template or the parent is missing, so no reference to a destroyed row
    // is kept.
    _items.clear();
    if (_item && _goContent) {
        for (const std::shared_ptr<CJsonUnit>& unit : units) {
            eng::SceneObject* copy = eng::Instantiate(_item->GameObject(), &_goContent->transform());
            auto* row = copy ? copy->GetComponent<EDSoldierInfoListItem>() : nullptr;
            if (!row) {
                continue;
            }
            row->UpdateUI(unit);
            // A copy starts with the template's own active state, so it is switched on explicitly,
            // after its text has been filled in.
            copy->SetActive(true);
            _items.emplace_back(row);
        }
    }
    if (_inputLevel) {
        // One number stands for the whole bunker, taken from the first unit: levels 5, 3 and 3
        // show as 5, and an empty bunker shows 0. The first entry must not be null.
        _inputLevel->SetTextWithoutNotify(units.empty() ? "0" : std::to_string(units.front()->lev));
    }
}

void EDSoldierInfo::OnAdd() {
    if (!_buildingData) {
        return;
    }
    // With 17 units the test 17 > 17 fails and one more may be added; with 18 it holds and the
    // request is refused. The count comes from the building, not from the rows on display.
    if (_buildingData->Units().size() > kMaxSoldiers - 1) {
        editor::Message("满了满了，堡垒中最多有18个士兵！！", EMessageTipsStyle::ERROR);
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::AddBuildingUnit(_buildingData->BuildingId()));
}

void EDSoldierInfo::OnLevelFix() {
    const std::optional<int32_t> level = editor::ParseInput(_inputLevel ? _inputLevel->text() : std::string());
    if (!level) {
        editor::Message("输入参数不合法", EMessageTipsStyle::ERROR);
        return;
    }
    if (_buildingData) {
        // The event names the bunker and no single unit, so one request covers the bunker.
        CEventManager::FireEvent(EventSender(this), CEvent::SetBuildingUnitLevel(_buildingData->BuildingId(), *level));
    }
}

}  // namespace wendle
