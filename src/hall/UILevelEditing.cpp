// The level editor's screen.
#include "hall/UILevelEditing.h"

#include <optional>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/editor/EDBuildingInfo.h"
#include "hall/editor/EditorPanelFields.h"
#include "hall/editor/EDUnitInfo.h"
#include "hall/editor/UIEditingItem.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Runs the level editor's screen: it lists the placeable buildings, units, heroes and mines, and
// turns the tool buttons into events or direct changes of the current map's data. `ShowUI` opens
// the screen and waits for its instance; the binding table then connects the widgets to the
// handlers. A type button leads through `SelectType` to `UpdateList`, which rebuilds the cells.
// One text input serves save, load, background and wall level, and each handler checks the text
// for itself. `_saved` links saving with leaving: it decides whether the return button asks first.
constexpr int32_t kWall = 17;  // `BUILDING_WALL`
constexpr int32_t kMine = 24;  // `BUILDING_MINE`
// The mine has a single building config, so its list is made of one cell per level, 1 to 6.
constexpr int32_t kMineLevels = 6;
constexpr int32_t kButton1 = 1;  // `EButtonType.Button1`
constexpr const char* kLevelPrefix = "Level_";

/// Building kinds the editor never offers: the ones the map places itself, and the mine, which has its own button.
bool Excluded(int32_t kind) {
    switch (kind) {
        case 0:
        case 8:
        case 19:
        case 20:  // `BUILDING_MISSILE`
        case kMine:
        case 40:  // `BUILDING_LOOT`
        case 46:  // `BUILDING_HERO_ARENA_TOWER_MINE`
        case 47:  // `BUILDING_HERO_ARENA_TOWER_ENEMY`
        case 48:  // `BUILDING_GREENMINE`
            return true;
        default:
            return false;
    }
}

/// The item type of each button, the first button first.
constexpr UILevelEditing::InfoType kButtonTypes[UILevelEditing::kTypeButtons] = {
    UILevelEditing::InfoType::building, UILevelEditing::InfoType::tank,     UILevelEditing::InfoType::soldier,
    UILevelEditing::InfoType::hero,     UILevelEditing::InfoType::airplane, UILevelEditing::InfoType::turret,
    UILevelEditing::InfoType::mine};

/// The unit group a unit type lists.
int32_t UnitGroup(UILevelEditing::InfoType type) {
    // Building, hero and mine give 0 here, but `UpdateList` handles those three in their own
    // cases, so their 0 is not used for a lookup.
    switch (type) {
        case UILevelEditing::InfoType::tank:
            return 2;
        case UILevelEditing::InfoType::soldier:
            return 1;
        case UILevelEditing::InfoType::airplane:
            return 3;
        case UILevelEditing::InfoType::turret:
            return 5;
        default:
            return 0;
    }
}

// The save and load events carry the typed name and nothing on the map side stores a level. Should they ever get
// a store, the name is user text: it must then be refused unless it is [A-Za-z0-9_] only, and be joined under a
// fixed root through the path helper, never used as a path as typed.
bool LevelName(const std::string& text) { return text.rfind(kLevelPrefix, 0) == 0; }

// Registers the screen during static initialization, before any call to `ShowUI`, which registers
// it again before opening.
[[maybe_unused]] const bool kRegistered = [] {
    UILevelEditing::RegisterClass();
    return true;
}();

}  // namespace

// The editor's widgets, each named once: the type buttons with their selection marks, the item list, the tool
// buttons, the name input and the two information panels.
const BindTable<UILevelEditing>& UILevelEditing::Bindings() {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const BindTable<UILevelEditing> table = [] {
        using D = UILevelEditing;
        using K = eng::WidgetKind;
        const std::string mark = "imgSelect";
        BindTable<D> t = {
            Bind::Object("goContent", &D::_goContent),
            Bind::Part("goItem", &D::_goItem),
        };
        // The widget names count from 1 and the indices from 0: `btn1` selects index 0, the
        // building list, and `btn7` index 6, the mines. A new button needs its entry in
        // `kButtonTypes` at the same position.
        for (int i = 0; i < kTypeButtons; ++i) {
            const std::string name = "btn" + std::to_string(i + 1);
            // The index and name are captured by value, because the row runs long after this loop
            // has ended. The click handler holds the screen by reference and must not outlive it.
            t.emplace_back(eng::WidgetRow{name, K::Btn, {}},
                           [i, name](D& d, UILink& link) { link.AddClickEvent(name, [&d, i] { d.SelectType(i); }); });
            t.emplace_back(eng::WidgetRow{name + "/" + mark, K::Img, {}}, [i, name, mark](D& d, UILink& link) {
                // Each button's own mark: the name is the same under every button.
                eng::SceneObject* button = link.Get(name);
                // A missing button or mark leaves null here, which `Awake` and `SelectType` test
                // before use.
                d._btnSelect[static_cast<size_t>(i)] = button ? button->FindChild(mark) : nullptr;
            });
        }
        BindTable<D> tools = {
            Bind::Object("btnUnit", &D::_btnUnit, &D::ToggleUnit),
            Bind::Object("btnBuilding", &D::_btnBuilding, &D::ToggleBuilding),
            Bind::OnClick("btnLoad", &D::OnLoadClick),
            Bind::OnClick("btnBg", &D::OnBgChange),
            Bind::OnClick("btnLevelUpWall", &D::OnLevelUpWalls),
            Bind::OnClick("btnFixAll", &D::OnFixAll),
            Bind::OnClick("btnReturn", &D::OnReturnClick),
            Bind::OnClick("btnSave", &D::OnSaveClick),
            Bind::Widget(eng::WidgetRow{"goInput", K::Input, {}}, &D::_goInput),
            Bind::Part("goBuildingInfo", &D::_buildingInfo),
            Bind::Part("goUnitInfo", &D::_unitInfo),
        };
        Append(t, std::move(tools));
        return t;
    }();
    return table;
}

// How the widgets are laid out: the type buttons' and the list's nodes come first.
const LayoutHintTable& UILevelEditing::LayoutHints() {
    static const LayoutHintTable hints{eng::WidgetRow{"goTypeBtn", eng::WidgetKind::Go, {}},
                                       eng::WidgetRow{"goList", eng::WidgetKind::Go, {}}};
    return hints;
}

void UILevelEditing::RegisterClass() {
    RegisterBoundWithHints<UILevelEditing, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The record is taken by value so that the coroutine frame owns a share of it across the waits.
eng::Routine UILevelEditing::ShowUI(std::shared_ptr<CJsonPlayer> record) {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        co_return;
    }
    RegisterClass();
    mgr->OpenUI<UILevelEditing>(std::make_shared<UIContex>(std::move(record)), true);
    // At least one frame passes before the first check. After that, an existing instance ends the
    // wait, a screen still loading keeps it going, and neither of the two sends the player back to
    // the hall.
    do {
        co_await eng::NextFrame{};
        // Waiting for ever would hang the level-editing state when the open failed or the screen closed at once:
        // once the manager no longer loads it and none exists, nothing can set the instance any more. The line is
        // ours, not the design's, so it shows whatever the debug switch says.
        CUIManager* now = CUIManager::Current();
        if (!Instance() && (!now || !now->IsLoading<UILevelEditing>())) {
            eng::Logger::Write(eng::LogType::Error,
                               "UILevelEditing: the editor screen could not open; back to the hall");
            CEventManager::FireEvent(nullptr, CEvent::GoHostMap{});
            co_return;
        }
    } while (!Instance());
}

void UILevelEditing::Awake() {
    SingleInstanceUI<UILevelEditing>::Awake();
    // The item in the layout serves only as the template for `UpdateList`, so it stays hidden and
    // its copies are switched on one by one.
    if (_goItem) {
        _goItem->GameObject().SetActive(false);
    }
    for (const eng::Ref<eng::SceneObject>& mark : _btnSelect) {
        if (eng::SceneObject* m = mark.get()) {
            m->SetActive(false);
        }
    }
    // Stays null when the input object or its component is missing; `InputText` then returns an
    // empty string and `ClearInput` does nothing.
    _input = _goInput ? _goInput->GetComponent<eng::InputField>() : nullptr;
}

void UILevelEditing::OnUIEnable() {
    // Each time the screen is enabled it counts as unsaved, so leaving asks for confirmation until
    // a save is sent.
    _saved = false;
    // Closing the panels through `ShowPanel`, not directly, also brings back both toggle buttons.
    if (_buildingInfo) {
        ShowPanel(&_buildingInfo->GameObject(), false);
    }
    if (_unitInfo) {
        ShowPanel(&_unitInfo->GameObject(), false);
    }
}

void UILevelEditing::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UILevelEditing::Dispose(bool disposing) {
    (void)disposing;
    _saved = false;
}

void UILevelEditing::SelectType(int index) {
    // A click on the button already selected stops here, so its list is not rebuilt and no event
    // is sent.
    if (index < 0 || index >= kTypeButtons || index == _lastClickBtn) {
        return;
    }
    // A negative `_lastClickBtn` means that no button is selected yet. Going from index 1 to 3
    // switches mark 1 off and mark 3 on, then lists the heroes.
    if (_lastClickBtn >= 0) {
        if (eng::SceneObject* mark = _btnSelect[static_cast<size_t>(_lastClickBtn)].get()) {
            mark->SetActive(false);
        }
    }
    if (eng::SceneObject* mark = _btnSelect[static_cast<size_t>(index)].get()) {
        mark->SetActive(true);
    }
    UpdateList(kButtonTypes[index]);
    _lastClickBtn = index;
    // Sent last, so that a handler finds the new list and selection in place.
    CEventManager::FireEvent(EventSender(this), CEvent::InsertFinish{});
}

void UILevelEditing::UpdateList(InfoType type) {
    for (UIEditingItem* cell : _uiItems) {
        if (cell) {
            // The cell leaves the content node before it is destroyed, so the node holds only live
            // cells when the new ones are added.
            cell->GameObject().SetParent(nullptr);
            eng::DestroyImmediate(&cell->GameObject());
        }
    }
    // The pointers refer to destroyed cells by now, so they are dropped before any return below.
    _uiItems.clear();
    if (!_goItem || !_goContent) {
        return;
    }
    // Makes one cell from the template and records it in `_uiItems` for the next rebuild. The
    // result is null when the copy or its component is missing, so each caller tests it before
    // filling the cell.
    auto add = [this]() -> UIEditingItem* {
        eng::SceneObject* copy = eng::Instantiate(_goItem->GameObject(), &_goContent->transform());
        UIEditingItem* cell = copy ? copy->GetComponent<UIEditingItem>() : nullptr;
        if (cell) {
            copy->SetActive(true);
            _uiItems.push_back(cell);
        }
        return cell;
    };
    switch (type) {
        case InfoType::building: {
            const std::shared_ptr<JCBuilding> table = JCManager::Instance()->GetConfig<JCBuilding>();
            if (!table) {
                return;
            }
            for (const auto& [key, row] : table->building) {
                if (Excluded(row.model)) {
                    continue;
                }
                if (UIEditingItem* cell = add()) {
                    // This pointer shares ownership of the whole table while pointing at one row,
                    // so the row stays valid for as long as a cell keeps it.
                    cell->InitBuildingItem(std::shared_ptr<const JCBuildingData>(table, &row));
                }
            }
            return;
        }
        case InfoType::hero: {
            const std::shared_ptr<JCHero> table = JCManager::Instance()->GetConfig<JCHero>();
            if (!table) {
                return;
            }
            for (const auto& [key, row] : table->hero) {
                // Only rows with `canedit` equal to 1 are offered; the unit lists below follow the
                // same rule.
                if (row && row->canedit == 1) {
                    if (UIEditingItem* cell = add()) {
                        cell->InitHeroConfig(row, type);
                    }
                }
            }
            return;
        }
        case InfoType::mine: {
            const std::shared_ptr<const JCBuildingData> mine = BuildingMgr::Instance()->GetBuildingConfig(kMine);
            if (!mine) {
                return;
            }
            for (int32_t level = 1; level <= kMineLevels; ++level) {
                if (UIEditingItem* cell = add()) {
                    cell->InitMineItem(mine, level);
                }
            }
            return;
        }
        default:
            // Serves the types listed by unit group: tank asks for group 2, soldier 1, airplane 3
            // and turret 5.
            for (const std::shared_ptr<JCUnitData>& row : UnitMgr::Instance()->GetUnitConfigs(UnitGroup(type))) {
                if (row && row->canedit == 1) {
                    if (UIEditingItem* cell = add()) {
                        cell->InitUnitConfig(row, type);
                    }
                }
            }
            return;
    }
}

std::string UILevelEditing::InputText() const { return _input ? _input->text() : std::string(); }

void UILevelEditing::ClearInput() {
    if (_input) {
        _input->SetText(std::string());
    }
}

void UILevelEditing::OnSaveClick() {
    if (!_goInput) {
        return;
    }
    // Saving takes two clicks: the first opens the hidden input and asks for a name, the next one
    // checks the name and sends it.
    if (!_goInput->ActiveSelf()) {
        _goInput->SetActive(true);
        editor::Message("保存前先输入文件名，以 Level_ 开头", EMessageTipsStyle::IDLE);
        return;
    }
    const std::string name = InputText();
    // The prefix must match exactly, including case: `Level_12` passes, `level_12` and `12` do
    // not. After a refusal the input stays open with its text, ready to be corrected.
    if (!LevelName(name)) {
        editor::Message("文件命名错误,请输入以：Level_ 开头的文件名字", EMessageTipsStyle::IDLE);
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::SaveLevelData(name));
    // Set once the save event has been sent; `OnReturnClick` then leaves without asking.
    _saved = true;
    ClearInput();
    _goInput->SetActive(false);
}

void UILevelEditing::OnLoadClick() {
    const std::string name = InputText();
    // An empty input fails this check too, so the hint appears and no load event is sent.
    if (!LevelName(name)) {
        editor::Message("请输入以：Level_ 开头的文件名字", EMessageTipsStyle::IDLE);
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::LoadLevelData(name));
    ClearInput();
}

void UILevelEditing::OnBgChange() {
    const std::optional<int32_t> bg = editor::ParseInput(InputText());
    IMapDataControl* map = MapDefine::CurrentMap();
    const std::shared_ptr<CJsonPlayer> player = map ? map->player() : nullptr;
    // One message covers every failure: no number, a number other than 0 to 3 or 100, or no map,
    // player or `base2` to write to. The test for a missing number comes first because `*bg` may
    // be read only when there is one.
    if (!bg || !((*bg >= 0 && *bg <= 3) || *bg == 100) || !player || !player->base2) {
        editor::Message("背景替换失败,可以切换的背景地图ID：[0]，[1]，[2] ,[3],[100]", EMessageTipsStyle::IDLE);
        return;
    }
    // The choice is written to the player's data first and then shown. Without a scene manager
    // only the data changes.
    player->base2->bgPic = *bg;
    if (const auto scenes = SceneMgrPort::Current()) {
        scenes->SwitchBackgroundCor(SceneMgrPort::Normal, *bg, {});
    }
}

void UILevelEditing::OnLevelUpWalls() {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map) {
        return;
    }
    // The walls are collected before anything changes, so the change events below are not sent
    // while the map's dictionary is being walked. The shared pointers keep each wall alive until
    // the loop is done.
    std::vector<std::shared_ptr<BuildingData>> walls;
    for (const auto& [id, build] : map->MapBuildDic()) {
        if (build && build->buildingData && static_cast<int32_t>(build->buildingData->IDType()) == kWall) {
            walls.push_back(build->buildingData);
        }
    }
    // A map without walls ends here silently, before the input is even read.
    if (walls.empty()) {
        return;
    }
    const std::optional<int32_t> level = editor::ParseInput(InputText());
    if (!level) {
        editor::Message("请输入合法数字", EMessageTipsStyle::ERROR);
        return;
    }
    // The first wall's config sets the limit for all of them. With 12 cost entries, levels 1 to 12
    // are accepted and 0 or 13 refused; without a config the limit is 0 and every level is
    // refused.
    const auto& config = walls.front()->LocCfg();
    const int32_t levels = config ? static_cast<int32_t>(config->costs.size()) : 0;
    if (*level < 1 || *level > levels) {
        editor::Message("等级超出配置区间", EMessageTipsStyle::ERROR);
        return;
    }
    for (const std::shared_ptr<BuildingData>& wall : walls) {
        if (wall->ServerData()) {
            wall->ServerData()->level = *level;
        }
        // Sent after the level is written, so that a handler reading the wall sees the new value.
        CEventManager::FireEvent(EventSender(this), CEvent::BuildingChange(wall));
    }
    editor::Message("修改等级成功", EMessageTipsStyle::IDLE);
}

void UILevelEditing::OnFixAll() { CEventManager::FireEvent(EventSender(this), CEvent::FixEditingLevel{}); }

void UILevelEditing::OnReturnClick() {
    if (_saved) {
        CEventManager::FireEvent(EventSender(this), CEvent::GoHostMap{});
        return;
    }
    // The callback captures nothing and sends the event without a sender, so it does not depend on
    // this screen still existing when the player answers. Any button other than the first leaves
    // the editor open.
    DialogsPort::Current()->Open2("提示", "确认要退出关卡编辑吗？", Localization::GetText("btn_ok"),
                                  Localization::GetText("btn_cancel"), [](int32_t button) {
                                      if (button == kButton1) {
                                          CEventManager::FireEvent(nullptr, CEvent::GoHostMap{});
                                      }
                                  });
}

void UILevelEditing::ToggleBuilding() {
    if (_buildingInfo) {
        ShowPanel(&_buildingInfo->GameObject(), !_buildingInfo->GameObject().ActiveSelf());
    }
}

void UILevelEditing::ToggleUnit() {
    if (_unitInfo) {
        ShowPanel(&_unitInfo->GameObject(), !_unitInfo->GameObject().ActiveSelf());
    }
}

// Shows or hides one panel and sets the toggle buttons to match. While a panel is open only its
// own button remains, so the player must close it before opening the other; closing brings both
// buttons back. `panel` must not be null.
void UILevelEditing::ShowPanel(eng::SceneObject* panel, bool on) {
    panel->SetActive(on);
    if (on) {
        // The rebuild follows the activation because the layout system skips inactive objects.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(panel->GetComponent<eng::RectTransform>());
    }
    // The panel is recognised by its address; anything that is not the building panel counts as
    // the unit panel. Opening the building panel keeps `_btnBuilding` and hides `_btnUnit`.
    const bool building = _buildingInfo && panel == &_buildingInfo->GameObject();
    if (_btnBuilding) {
        _btnBuilding->SetActive(!on || building);
    }
    if (_btnUnit) {
        _btnUnit->SetActive(!on || !building);
    }
}

}  // namespace wendle
