// The deploy dialog of the defence-layout editor.
#include "battle/ui/deploy/UIBattleDeploy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/ports/AudioPort.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/BattleUnitItem.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/SelfPlayerInfo.h"
#include "player/UnitVoiceMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Runs the deploy dialog as a view over the map editor: button presses go out as events, and the
// editor's events come back to update counts, panels and sounds. Enabling the dialog registers the
// handlers, clears the previous session and rebuilds the unit entries from the map. One shared
// entry per unit kind links the dictionary, the sorted list and the bar's cell, so a placement
// counted in one place shows in all. Closing asks for confirmation unless a save was requested in
// this session.
constexpr int32_t kButton1 = 1;  // `EButtonType.Button1`

// Registers the dialog during static initialization; the value itself is not read.
[[maybe_unused]] const bool kRegistered = [] {
    UIBattleDeploy::RegisterClass();
    return true;
}();

using widget_show::SetShown;

/// The population one unit of `cfgId` takes; 0 without its row.
int32_t Storage(int32_t cfgId) {
    const std::shared_ptr<JCUnitData> row = UnitMgr::Instance()->GetUnitConfig(cfgId);
    return row ? row->storage : 0;
}

void PlayClip(const std::string& clip, AudioGroupType group) {
    // The local pointer keeps the port alive for both calls made through it.
    std::shared_ptr<AudioPort> audio = AudioPort::Current();
    audio->PlaySound(clip, group, audio->ListenerNode(), 1.0f);
}

constexpr const char* kBar = "goCreateButtonList";  ///< the unit bar
constexpr const char* kCell = "goUnitSetItem";      ///< the cell template

}  // namespace

UIBattleDeploy::UIBattleDeploy() = default;
UIBattleDeploy::~UIBattleDeploy() = default;

// The dialog's widgets, each named once: the stance buttons' group, save and the two select-all buttons, the building
// panel, the unit bar, the stance and withdraw buttons, the close button, the building's title and description, the
// population count and bar, and the cell template. Kinds are given by hand where the prefix does not tell them.
const BindTable<UIBattleDeploy>& UIBattleDeploy::Bindings() {
    // Built on first use, so the registration that runs during static initialization does not
    // depend on the order of other statics.
    static const BindTable<UIBattleDeploy> table = [] {
        using U = UIBattleDeploy;
        using K = eng::WidgetKind;
        // The null member pointer means that the widget is not stored: such a button has only its
        // click handler.
        const auto button = [](std::string path, Bind::Click<U> click) {
            return Bind::Widget(eng::WidgetRow{std::move(path), K::Btn, {}},
                                static_cast<eng::SceneObject * U::*>(nullptr), click);
        };
        const auto text = [](std::string path, eng::Ref<eng::Text> U::*member) {
            return Bind::Widget(eng::WidgetRow{std::move(path), K::Txt, {}}, member);
        };
        // Children are bound by path below their parent, for example goButtons/btnAttack, so
        // renaming a group here changes the paths of its children as well.
        const std::string buttons = "goButtons";
        const std::string info = "goBuildingInfo";
        return BindTable<U>{
            Bind::Object(buttons, &U::goButtons_),
            Bind::OnClick("btnSave", &U::OnClickSave),
            Bind::Object("btnAll", &U::btnAll_, &U::OnClickAll),
            Bind::Object("btnAllGlobal", &U::btnAllGlobal_, &U::OnClickAll),
            Bind::Object(info, &U::goBuildingInfo_),
            Bind::Object(kBar, &U::goCreateButtonList_),
            Bind::Object("goCreateUnitItem", &U::goCreateUnitItem_),
            button(buttons + "/btnWaitting", &U::OnClickWaitting),
            button(buttons + "/btnDefence", &U::OnClickDefence),
            button(buttons + "/btnAttack", &U::OnClickAttack),
            button(buttons + "/btnCancel", &U::OnClickCancel),
            button("btnkBtn", &U::OnClickClose),
            text(info + "/textBuildTitle", &U::textBuildTitle_),
            text(info + "/textBuildDesc", &U::textBuildDesc_),
            text("textSoilderPoint", &U::textSoilderPoint_),
            Bind::Widget(eng::WidgetRow{"imgscrollProgress", K::Img, {}}, &U::imgscrollProgress_),
            Bind::Widget(eng::WidgetRow{kCell, K::Registered, "BattleUnitItem"}, &U::goUnitSetItem_),
        };
    }();
    return table;
}

// How the widgets are laid out: the unit bar's content stands its cells side by side, as the authored bar lays them
// out, and the cell template is saved hidden.
const LayoutHintTable& UIBattleDeploy::LayoutHints() {
    // The cells are added to goContent, which InitBattleUnitItem finds as the first child of the
    // bar and not by name.
    static const LayoutHintTable hints{
        HintFor(kBar),
        eng::WidgetRow{std::string(kBar) + "/goContent", eng::WidgetKind::Go, {}, {"HorizontalLayoutGroup"}},
        HiddenHint(kCell),
    };
    return hints;
}

void UIBattleDeploy::RegisterClass() {
    RegisterBoundWithHints<UIBattleDeploy, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Opens the dialog and finishes only when an instance exists, so a caller that awaits it can use
// the dialog afterwards. Without a UI manager it ends at once and opens nothing.
eng::Routine UIBattleDeploy::ShowBattleDeploy(std::shared_ptr<CJsonPlayer> record) {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        co_return;
    }
    RegisterClass();
    mgr->OpenUI<UIBattleDeploy>(std::make_shared<UIContex>(std::move(record)), true);
    // Waits at least one frame even if the instance is there immediately; with the frame after the
    // loop, the shortest wait is two frames.
    do {
        co_await eng::NextFrame{};
    } while (!Instance());
    co_await eng::NextFrame{};
}

void UIBattleDeploy::Awake() {
    SingleInstanceUI<UIBattleDeploy>::Awake();
    // The population bar is driven by its fill amount, which needs the filled image type.
    if (imgscrollProgress_) {
        imgscrollProgress_->SetType(eng::Image::Type::Filled);
    }
}

void UIBattleDeploy::OnClickWaitting() { SetStatus(static_cast<int32_t>(UnitData::UnitStatus::Normal)); }

void UIBattleDeploy::OnClickDefence() { SetStatus(static_cast<int32_t>(UnitData::UnitStatus::Defend)); }

void UIBattleDeploy::OnClickAttack() { SetStatus(static_cast<int32_t>(UnitData::UnitStatus::Attack)); }

void UIBattleDeploy::OnClickCancel() {
    // Only the request goes out here. The placed counts and the population change when
    // UpdateUnDeployUnitUI reports which units were withdrawn.
    FireEvent(CEvent::UnDeployUnit{});
    SetShown(goButtons_.get(), false);
}

void UIBattleDeploy::OnClickSave() {
    FireEvent(CEvent::SaveEditorMap{});
    // Set as soon as the save is requested, without waiting for a result; from then on
    // OnClickClose leaves without asking.
    _saved = true;
}

// Both language variants of the button share this toggle. Reset starts it at true, so the first
// press sends allIn true, the second false, the third true again.
void UIBattleDeploy::OnClickAll() {
    CEvent::UnitAllIn e;
    e.allIn = _allIn;
    FireEvent(e);
    _allIn = !_allIn;
}

void UIBattleDeploy::OnUIEnable() {
    RegEventHandler<CEvent::SelectBuild>([this](const EventSender&, const CEvent::SelectBuild& e) {
        if (e.data) {
            PlayBuildingSelAudio(e.data->Id);
        }
        // Building panel and stance buttons exclude each other: selecting a building hides the
        // buttons, and selecting units hides the panel.
        SetShown(goButtons_.get(), false);
        SetShown(goBuildingInfo_.get(), true);
        if (e.data && e.data->buildingData) {
            if (textBuildTitle_) {
                textBuildTitle_->SetText(e.data->buildingData->GetTitleContent());
            }
            if (textBuildDesc_) {
                textBuildDesc_->SetText(e.data->buildingData->GetDesContent());
            }
        }
    });
    RegEventHandler<CEvent::UnSelectBuild>(
        [this](const EventSender&, const CEvent::UnSelectBuild&) { SetShown(goBuildingInfo_.get(), false); });
    RegEventHandler<CEvent::SelectUnit>([this](const EventSender&, const CEvent::SelectUnit& e) {
        // Collects each sound pack once, in order of first appearance, so a large selection does
        // not repeat a voice. Units with packs 2, 2 and 5 lead to two calls, for 2 and then 5.
        std::vector<int32_t> packs;
        if (e.ids) {
            for (const int64_t id : *e.ids) {
                const UnitMgr::UnitPtr unit = UnitMgr::Instance()->GetUnitData(id);
                if (!unit || !unit->LocConfig()) {
                    continue;
                }
                const int32_t pack = unit->LocConfig()->soundPack;
                if (std::find(packs.begin(), packs.end(), pack) == packs.end()) {
                    packs.push_back(pack);
                }
            }
        }
        for (const int32_t pack : packs) {
            (void)UnitVoiceMgr::Instance()->PlaySound(pack, EVoiceType::UnitCreateSelect);
        }
        SetShown(goButtons_.get(), true);
        SetShown(goBuildingInfo_.get(), false);
    });
    RegEventHandler<CEvent::UnSelectUnit>(
        [this](const EventSender&, const CEvent::UnSelectUnit&) { SetShown(goButtons_.get(), false); });
    RegEventHandler<CEvent::UpdateDeployUnitUI>(
        [this](const EventSender&, const CEvent::UpdateDeployUnitUI& e) { OnUpdateDeploy(e.type); });
    RegEventHandler<CEvent::UpdateUnDeployUnitUI>([this](const EventSender&, const CEvent::UpdateUnDeployUnitUI& e) {
        if (e.types) {
            // The list is taken entry by entry, so a type that appears twice lowers its placed
            // count by two.
            for (const int32_t type : *e.types) {
                OnUpdateUnDeploy(type);
            }
        }
    });
    const bool chinese = Localization::Instance()->CurrentLanguage() == "Chinese";
    SetShown(btnAll_.get(), chinese);
    SetShown(btnAllGlobal_.get(), !chinese);
    // The order matters: Reset empties the lists and the cap, InitUnitPlaceData fills them,
    // InitBattleUnitItem makes a cell for the collected entries, and the bar text needs the new
    // cap.
    Reset();
    InitUnitPlaceData();
    InitBattleUnitItem();
    InitUnitPopulationBar();
}

// The handlers capture this dialog and are registered again on each enabling, so leaving them in
// place would make them run twice.
void UIBattleDeploy::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIBattleDeploy::Reset() {
    SetShown(goBuildingInfo_.get(), false);
    SetShown(goButtons_.get(), false);
    _unitDic.clear();
    _unitList.clear();
    maxUnitPopulation = 0;
    curUnitPopulation = 0;
    // The cells are destroyed at once and not later, because OnUIEnable creates new ones in the
    // same call. This has to happen before the map is cleared, as it holds the references used to
    // reach them.
    for (auto& [type, cell] : _uiItemDic) {
        if (cell) {
            eng::DestroyImmediate(&cell->GameObject());
        }
    }
    _uiItemDic.clear();
    _allIn = true;
    _saved = false;
}

void UIBattleDeploy::InitUnitPlaceData() {
    // Without a map the unit list stays empty, but the population cap below is still computed.
    const MapDefine* define = MapDefine::HasInstance() ? MapDefine::Instance() : nullptr;
    IMapDataControl* map = define ? define->Map() : nullptr;
    if (map) {
        for (const auto& [id, unit] : map->MapUnitDic()) {
            if (!unit || !unit->Config) {
                continue;
            }
            const int32_t cfgId = unit->Config->id;
            // Units are grouped by config id. Three units of id 101 and one of id 205 give two
            // entries, with counts 3 and 1.
            if (const auto it = _unitDic.find(cfgId); it != _unitDic.end()) {
                ++it->second->count;
                continue;
            }
            auto entry = std::make_shared<UnitPlaceData>();
            entry->cfgId = cfgId;
            entry->count = 1;
            entry->placed = 0;
            entry->population = Storage(cfgId);
            entry->type =
                unit->Config->air > 0 ? UnitPlaceData::PlaceType::UnitAir : UnitPlaceData::PlaceType::UnitLand;
            // Dictionary and list share one entry object, so the dictionary must take its copy of
            // the pointer before the next line moves it away.
            _unitDic[cfgId] = entry;
            _unitList.push_back(std::move(entry));
        }
    }
    const int32_t vip = SelfPlayerInfo::Instance()->PlayerInfoCache().CurVipLv();
    maxUnitPopulation = BuildingMgr::Instance()->GetMaxPeopleCnt(vip > 0, false);
    // Highest config id first. The ids in the list are unique, so the result does not depend on
    // the order in which the map's units were visited.
    std::stable_sort(_unitList.begin(), _unitList.end(),
                     [](const auto& a, const auto& b) { return a->cfgId > b->cfgId; });
}

void UIBattleDeploy::InitBattleUnitItem() {
    eng::SceneObject* content =
        goCreateButtonList_ && goCreateButtonList_->ChildCount() > 0 ? goCreateButtonList_->GetChild(0) : nullptr;
    // Without the content node or the template no cells are made; placements are still counted,
    // since the update methods look a cell up before using it.
    if (!content || !goUnitSetItem_) {
        return;
    }
    for (const auto& entry : units_.First(_unitList)) {
        eng::SceneObject* obj = eng::Instantiate(*goUnitSetItem_, &content->transform());
        if (!obj) {
            continue;
        }
        // The template is saved hidden, so its copy has to be switched on.
        obj->SetActive(true);
        auto* cell = obj->GetComponent<BattleUnitItem>();
        if (!cell) {
            continue;
        }
        // The cell receives the shared entry, which is how later changes to placed reach it
        // without being passed along.
        cell->Init(entry);
        _uiItemDic[entry->cfgId] = cell;
    }
}

void UIBattleDeploy::InitUnitPopulationBar() {
    if (textSoilderPoint_) {
        textSoilderPoint_->SetText("0/" + std::to_string(maxUnitPopulation));
    }
    if (imgscrollProgress_) {
        // A tween left over from earlier would go on writing the fill and overwrite the zero set
        // next.
        eng::DOKill(imgscrollProgress_.get());
        imgscrollProgress_->SetFillAmount(0);
    }
}

void UIBattleDeploy::RefreshUnitPopulationCount() {
    // The text jumps to the new number at once, while the bar moves there over kBarSeconds.
    if (textSoilderPoint_) {
        textSoilderPoint_->SetText(std::to_string(curUnitPopulation) + "/" + std::to_string(maxUnitPopulation));
    }
    if (!imgscrollProgress_) {
        return;
    }
    // Stopped where it stands, not completed: the new tween starts from the fill shown.
    eng::DOKill(imgscrollProgress_.get(), false);
    // A cap of 0 (no base centre) would divide by zero: the bar then stays empty.
    const float target =
        maxUnitPopulation > 0 ? static_cast<float>(curUnitPopulation) / static_cast<float>(maxUnitPopulation) : 0.0f;
    // The target is a fraction of the cap: 30 of 120 gives 0.25. Both numbers are converted to
    // float first, as integer division would give 0 for every value below the cap.
    eng::DOFillAmount(*imgscrollProgress_, target, kBarSeconds);
}

void UIBattleDeploy::OnUpdateDeploy(int32_t type) {
    const auto it = _unitDic.find(type);
    if (it == _unitDic.end()) {
        // The editor's handler reports only units of the map; one of another kind has no entry to count in.
        eng::Logger::Write(eng::LogType::Warning, "UIBattleDeploy: a placement of unit " + std::to_string(type) +
                                                      " without an entry is ignored");
        return;
    }
    // Counted before the cell is refreshed, because the refresh gets no number and relies on the
    // entry handed over in Init.
    ++it->second->placed;
    if (const auto cell = _uiItemDic.find(type); cell != _uiItemDic.end() && cell->second) {
        cell->second->RefreshCurrenSoliderCount();
    }
    // Withdrawal subtracts the same lookup, so the two cancel out. With a storage of 4, two
    // placements give 8 and one withdrawal brings it back to 4; a type without a config row adds
    // 0.
    curUnitPopulation += Storage(type);
    RefreshUnitPopulationCount();
    PlayClip("drop_unit", AudioGroupType::Order);
}

void UIBattleDeploy::OnUpdateUnDeploy(int32_t type) {
    const auto it = _unitDic.find(type);
    if (it == _unitDic.end()) {
        eng::Logger::Write(eng::LogType::Warning, "UIBattleDeploy: a withdrawal of unit " + std::to_string(type) +
                                                      " without an entry is ignored");
        return;
    }
    // Mirrors OnUpdateDeploy in the same order, count first and then cell, total and bar, but
    // plays no sound.
    --it->second->placed;
    if (const auto cell = _uiItemDic.find(type); cell != _uiItemDic.end() && cell->second) {
        cell->second->RefreshCurrenSoliderCount();
    }
    curUnitPopulation -= Storage(type);
    RefreshUnitPopulationCount();
}

void UIBattleDeploy::PlayBuildingSelAudio(int64_t buildingId) {
    const BuildingMgr::BuildingPtr building = BuildingMgr::Instance()->GetBuilding(buildingId);
    if (!building) {
        return;
    }
    const std::string clip = building->SelectClip();
    // A building without a selection clip stays silent, as does an id that the building manager
    // does not know.
    if (clip.empty()) {
        return;
    }
    PlayClip(clip, AudioGroupType::Effect);
}

// The event carries the stance alone and no unit ids, since this dialog does not keep the
// selection.
void UIBattleDeploy::SetStatus(int32_t status) {
    CEvent::SetUnitStatus e;
    e.status = static_cast<UnitData::UnitStatus>(status);
    FireEvent(e);
}

void UIBattleDeploy::OnClickClose() {
    if (_saved) {
        FireEvent(CEvent::GoHostMap{});
        return;
    }
    // The answer arrives later through a plain function that captures nothing, so it does not need
    // this dialog to be alive.
    DialogsPort::Current()->Open2(Localization::GetText("save"), Localization::GetText("pk_t29"),
                                  Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"), &CloseAnswer);
}

void UIBattleDeploy::CloseAnswer(int32_t button) {
    // Any other answer fires nothing and leaves the editor open with its layout unchanged.
    if (button == kButton1) {
        CEventManager::FireEvent(nullptr, CEvent::GoHostMap{});
    }
}

}  // namespace wendle
