// The hall's action bar: the building and unit layouts, the description rewrite and every function's action.
#include "hall/UIMainFunButtonInfo.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "app/Global.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/VipMgrPort.h"
#include "base/BagMgr.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIMainFunButtonItem.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/MapUnitModel.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/session/EHeroBattleGroundType.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiInterfaces.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "foundation/schedule/Scheduler.h"
#include "guide/tutorial/GuideMgr.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/UIPopupCost.h"
#include "ui/shared/UIPopupUseAccelerate.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UIMainFunButtonInfo;
using F = EBuildingFunType;

// Ties each layout field by name to the member that receives it, so the strings must match the
// field names the layout uses. A renamed member needs its entry here changed with it.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIMainFunButtonInfo",
                      {MemberComponentRef<UIMainFunButtonItem, &T::btnItem>("btnItem", "UIMainFunButtonItem"),
                       MemberComponentRef<eng::RectTransform, &T::goBtnContainer>("goBtnContainer", "RectTransform"),
                       MemberComponentRef<eng::RectTransform, &T::goContainer>("goContainer", "RectTransform"),
                       MemberComponentRef<eng::Text, &T::txtTitle>("txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::txtContent>("txtContent", "Text")});
}

// The constant exists only for its initialiser: the lambda runs during static initialisation and
// puts the class's type and layout hints in place without any explicit call. Nothing reads the
// value, hence the attribute.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    // The buttons' row lays the copies of the button out side by side, across the screen's whole width, apart from
    // the bar's title and texts.
    eng::DeclareOwnWidgets("UIMainFunButtonInfo", {cell_rows::ButtonBar("goBtnContainer")});
    return true;
}();

constexpr int32_t kHelpBuilding = 3;   ///< the help kind of a building job
constexpr int32_t kHourCard = 4107;    ///< the 1-hour speed-up item
constexpr int32_t kTenMinCard = 4106;  ///< the 10-minute speed-up item
// Place adds this to the template's width to get the step from one slot to the next.
constexpr float kButtonGap = 10;       ///< space between two buttons of a container without a layout group

std::string Text(std::string_view key) { return LocalizationBridge::GetText(key); }

using widget_show::SetText;

/// The content line: the text, hidden while empty.
void SetContent(eng::Text* t, const std::string& s) {
    // A missing text field is skipped, so a layout without this line still works. The whole object
    // is switched off for an empty string, not just left blank, and the next non-empty text
    // switches it on again.
    if (t) {
        t->SetText(s);
        t->GameObject().SetActive(!s.empty());
    }
}

// Returns null when there is no current map or the map has no handler, so callers test the result
// before using it.
BaseMapHandler* Handler() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->Handler() : nullptr;
}

void Open(const char* name) { DialogsPort::Current()->OpenUI(name, nullptr, true); }

// The context is a local whose address is passed, so it is valid only for the duration of the
// OpenUI call.
void OpenOnTab(const char* name, int32_t tab) {
    DialogContext context;
    context.tabIndex = tab;
    DialogsPort::Current()->OpenUI(name, &context, true);
}

// Events from the bar carry a null sender, so a listener cannot tell from the sender that the bar
// raised them.
template <class E>
void Fire(const E& e) {
    CEventManager::FireEvent(EventSender(nullptr), e);
}

}  // namespace

// The scheduled rewrite is bound to this object, so it has to be gone before the object is.
// OnDisable removes it too; doing it twice does no harm.
UIMainFunButtonInfo::~UIMainFunButtonInfo() { StopDescription(); }

void UIMainFunButtonInfo::Awake() {
    // The template is only the pattern the buttons are cloned from, never a button of its own.
    if (btnItem) {
        btnItem->GameObject().SetActive(false);
    }
}

void UIMainFunButtonInfo::OnDisable() { StopDescription(); }

// Looks the task up by building an equal Action from the same object and method. The const_cast is
// needed only because Action takes a non-const object; nothing is called through it here.
bool UIMainFunButtonInfo::DescriptionRefreshing() const {
    return Scheduler::HasInstance() &&
           Scheduler::Instance()->HasTask(Action(const_cast<T*>(this), &T::UpdateTxtContent));
}

// The scheduler is touched only if it exists, because this also runs from the destructor, possibly
// during shutdown when the scheduler is already gone.
void UIMainFunButtonInfo::StopDescription() {
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &T::UpdateTxtContent));
    }
}

int64_t UIMainFunButtonInfo::BuildingIdOf() const { return _data ? _data->BuildingId() : 0; }

// ---- the layouts

void UIMainFunButtonInfo::SetBuildingData(int64_t buildingId) {
    // The record already held is reused when the id is the same, so the manager is asked only for
    // a different building. The bar is rebuilt in both cases, which also brings a bar left in
    // stage two or unit mode back to stage one.
    std::shared_ptr<BuildingData> found =
        _data && _data->BuildingId() == buildingId ? _data : BuildingMgr::Instance()->GetBuilding(buildingId);
    if (found) {
        _data = std::move(found);
        RefreshContent(false);
    }
    // The mode follows the call and not the lookup. If no building was ever found, _data is null
    // and OnClickItem stops at its own test.
    _interactBuilding = true;
}

// A null or empty list changes only the mode. The ids are not stored; they serve just to pick the
// unit whose functions are shown.
void UIMainFunButtonInfo::SetUnitData(const std::shared_ptr<std::vector<int64_t>>& ids) {
    if (ids && !ids->empty()) {
        RefreshUnits(*ids);
    }
    _interactBuilding = false;
}

// Slot 0 takes the template's own position and each further slot moves right by the template's
// width plus the gap. With a template at x 50 and 100 wide, slots 0, 1 and 2 stand at 50, 160 and
// 270, all at the template's y.
void UIMainFunButtonInfo::Place(UIMainFunButtonItem& item, size_t slot) const {
    // A container with a layout group arranges the buttons itself; without one they would all sit on the
    // template's place, so each takes its own slot in a row from there.
    eng::RectTransform* container = goBtnContainer.get();
    UIMainFunButtonItem* templ = btnItem.get();
    if (!container || !templ || container->GameObject().GetComponent<eng::ILayoutGroup>()) {
        return;
    }
    // Both transforms have to be rectangle transforms for the arithmetic to apply. If either cast
    // fails, the button keeps the position it has.
    const auto* from = dynamic_cast<const eng::RectTransform*>(&templ->GameObject().transform());
    auto* to = dynamic_cast<eng::RectTransform*>(&item.GameObject().transform());
    if (from && to) {
        const eng::Vector2 at = from->AnchoredPosition();
        to->SetAnchoredPosition({at.x + static_cast<float>(slot) * (from->sizeDelta().x + kButtonGap), at.y});
    }
}

// Fills the row from the front of _funItems and clones the template only when the list runs out.
// With four buttons made and two functions wanted, slots 0 and 1 are reused and 2 and 3 are
// hidden; a later call with five functions reuses all four and clones one. The variable shown is
// both the next slot and the number filled so far.
void UIMainFunButtonInfo::LayOut(const std::vector<EBuildingFunType>& funs, bool rename) {
    size_t shown = 0;
    for (const F f : funs) {
        UIMainFunButtonItem* item = shown < _funItems.size() ? _funItems[shown] : nullptr;
        if (!item) {
            UIMainFunButtonItem* templ = btnItem.get();
            eng::SceneObject* copy =
                templ ? eng::Instantiate(templ->GameObject(), goBtnContainer ? goBtnContainer.get() : nullptr)
                      : nullptr;
            item = copy ? copy->GetComponent<UIMainFunButtonItem>() : nullptr;
            // Without a usable clone the remaining functions get no button, since each later one
            // would fail in the same way. Only valid items are stored, so _funItems never holds a
            // null and other code can use its entries unchecked.
            if (!item) {
                DebugLogger::LogError("UIMainFunButtonInfo: no button template to clone");
                break;
            }
            _funItems.push_back(item);
        }
        // Needed for both kinds of button: a reused one may have been hidden by an earlier,
        // shorter layout, and the template a new one is copied from is itself switched off.
        item->GameObject().SetActive(true);
        Place(*item, shown);
        // A reused button would otherwise keep the name of the function it showed before.
        // Buildings ask for this and units do not, so in unit mode object names say nothing
        // reliable about the function shown.
        if (rename) {
            item->GameObject().SetName(std::string(UIMainFunButtonItem::FunName(f)));
        }
        // The handler captures this object directly, so a button must not be pressed after the bar
        // is destroyed. In unit mode _data is passed as well and may be null or the building shown
        // last.
        item->SetShowData(f, _data, [this](F ft) { OnClickItem(ft); });
        ++shown;
    }
    // Hides the buttons beyond the last filled slot but keeps them for reuse by a later layout.
    for (size_t i = shown; i < _funItems.size(); ++i) {
        _funItems[i]->GameObject().SetActive(false);
    }
}

// The flag selects which set of functions the building returns. SetBuildingData passes false; the
// wall function WQ_All passes true to swap the row for the second set while the same building
// stays shown.
void UIMainFunButtonInfo::RefreshContent(bool isStageTwo) {
    if (!_data) {
        return;
    }
    const std::vector<EBuildingFunType> funs = _data->GetBuildingFunTypes(isStageTwo);
    LayOut(funs, true);
    SetText(txtTitle.get(), _data->GetTitleContent());
    // Removing the earlier task first keeps a single rewrite scheduled, however often the bar is
    // rebuilt. The description is not written here; that is left to the task.
    StopDescription();
    Scheduler::Instance()->AddLoopTask(Action(this, &T::UpdateTxtContent), -1, 1, 0);
}

// Reads the first id without a check, so the list must not be empty; SetUnitData ensures that. The
// first unit alone decides the buttons for the whole selection. If it is not found, the bar is
// left as it was.
void UIMainFunButtonInfo::RefreshUnits(const std::vector<int64_t>& ids) {
    const UnitMgr::UnitPtr unit = UnitMgr::Instance()->GetUnitData(ids.front());
    if (!unit) {
        return;
    }
    const std::vector<EBuildingFunType> funs = unit->GetUnitFunTypes();
    LayOut(funs, false);
    SetText(txtTitle.get(), "");
    SetContent(txtContent.get(), "");
    // The units have no description: the last building's rewrite would write its text under their buttons.
    StopDescription();
}

// Uses slot 0, cloning it if no button exists yet, and hides the others. If no button can be made,
// the title and description are still written.
void UIMainFunButtonInfo::ShowGuideContent(EBuildingFunType bft, const std::string& title, const std::string& content) {
    UIMainFunButtonItem* item = _funItems.empty() ? nullptr : _funItems.front();
    if (!item) {
        UIMainFunButtonItem* templ = btnItem.get();
        eng::SceneObject* copy =
            templ ? eng::Instantiate(templ->GameObject(), goBtnContainer ? goBtnContainer.get() : nullptr) : nullptr;
        item = copy ? copy->GetComponent<UIMainFunButtonItem>() : nullptr;
        if (item) {
            _funItems.push_back(item);
        }
    }
    if (item) {
        item->GameObject().SetActive(true);
        Place(*item, 0);
        // The null handler is what makes the button inert. The building pointer is empty but
        // typed, so the call settles on the form of SetShowData that takes an
        // AllianceBuildingData.
        item->SetShowData(bft, std::shared_ptr<AllianceBuildingData>(), nullptr);
    }
    for (size_t i = 1; i < _funItems.size(); ++i) {
        _funItems[i]->GameObject().SetActive(false);
    }
    SetText(txtTitle.get(), title);
    SetContent(txtContent.get(), content);
}

// If the new id is not found, the building already held stays and its title is written again. The
// scheduled rewrite reads _data each time it runs, so the description follows a changed building
// without being rescheduled.
void UIMainFunButtonInfo::OnUpgradeWallListEnd(int64_t buildingId) {
    const int64_t old = BuildingIdOf();
    DebugLogger::Log(text::Format("+++{0}, buildingId1:{1},buildingId:{2}", "OnUpgradeWallListEnd", old, buildingId));
    if (old != buildingId) {
        if (std::shared_ptr<BuildingData> found = BuildingMgr::Instance()->GetBuilding(buildingId)) {
            _data = std::move(found);
        }
    }
    DebugLogger::Log(text::Format("+++{0}, buildingId1:{1},buildingId:{2},txtTitle:{3},text:{4}, string:{5}",
                                  "OnUpgradeWallListEnd", old, buildingId, txtTitle ? "txtTitle" : "null",
                                  txtTitle ? txtTitle->text() : std::string(),
                                  _data ? _data->GetTitleContent() : std::string()));
    if (_data && txtTitle) {
        txtTitle->SetText(_data->GetTitleContent());
    }
}

// With no building the text is empty, and SetContent then hides the line.
void UIMainFunButtonInfo::UpdateTxtContent() {
    SetContent(txtContent.get(), _data ? _data->GetDesContent() + _data->GetMapBuffDescribe() : std::string());
}

// ---- the presses

void UIMainFunButtonInfo::OpenWithBuilding(const char* name) const {
    DialogContext context;
    context.customContex = _data;
    DialogsPort::Current()->OpenUI(name, &context, true);
}

// The mode decides the meaning of a press. In unit mode only the three status functions act, and
// they go to MapUnitModel without naming any unit. In building mode the function is recorded on
// the building and then performed.
void UIMainFunButtonInfo::OnClickItem(EBuildingFunType ftype) {
    if (!_interactBuilding) {
        switch (ftype) {
            case F::Unit_Standby:
                MapUnitModel::SetUnitStatus(static_cast<int16_t>(UnitData_UnitStatus::Normal));
                break;
            case F::Unit_Defense:
                MapUnitModel::SetUnitStatus(static_cast<int16_t>(UnitData_UnitStatus::Defend));
                break;
            case F::Unit_Attack:
                MapUnitModel::SetUnitStatus(static_cast<int16_t>(UnitData_UnitStatus::Attack));
                break;
            default:
                break;
        }
        return;
    }
    if (!_data) {
        return;
    }
    // Recorded before the action runs, so whatever the action opens or fires can already read it.
    // It is stored even when the action is then refused, as with an upgrade during research.
    _data->SetLastFunType(ftype);
    // May be null, so each tutorial test below checks it first.
    GuideMgr* guide = GuideMgr::Instance();
    // The confirmation box can be answered after the bar is destroyed. The reference then yields
    // null and the answer is dropped, where a plain pointer would dangle.
    const eng::Ref<T> self(this);
    switch (ftype) {
        case F::Common_Upgrade:
            // Only the upgrade is refused while the building is researching. Otherwise it falls
            // through to the information dialog, so both functions open the same screen and
            // LastFunType tells them apart.
            if (_data->IsResearching() || _data->IsResearchSlg()) {
                DialogsPort::Current()->ShowMessage(Text("base_upper_not_allow_when_training"),
                                                    static_cast<int32_t>(EMessageTipsStyle::ERROR));
                break;
            }
            [[fallthrough]];
        case F::Common_Info:
            OpenWithBuilding("UIBuildInfoDialog");
            break;
        case F::Common_CancelUpgrade:
        // Upgrade and first construction share the box and the request and differ only in their
        // texts. The answer goes through OnCancelBuilding.
        case F::Common_CancleBuild: {
            const bool upgrade = ftype == F::Common_CancelUpgrade;
            DialogsPort::Current()->Open1(
                Text("confirm_title"),
                Text(upgrade ? "confirm_for_sure_to_cancel_upgrade" : "confirm_for_sure_to_cancel_build"),
                Text(upgrade ? "btn_cancel_upgrade" : "btn_cancel_build"), [self](int32_t button) {
                    if (T* bar = self.get()) {
                        bar->OnCancelBuilding(button);
                    }
                });
            break;
        }
        case F::Common_Acc:
            OnAccelerate();
            break;
        case F::Common_ReqHelp:
            if (!SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion()) {
                DialogsPort::Current()->ShowTips(Text("no_union_help_tip"));
                break;
            }
            Fire(CEvent::ResetSelectBuild());
            AllianceMgr::Instance()->ReqSendHelp(kHelpBuilding, _data->BuildingId());
            break;
        case F::Common_RepairsAll:
            OnRepairsAll();
            break;
        case F::Common_FreeAcc:
            OnFreeAccelerate();
            break;
        case F::DLGC_Create:
            OpenOnTab("UIMineFactory", 0);
            break;
        case F::DLGC_Set:
            _data->PresetMineField();
            break;
        case F::DL_Create:
            OpenOnTab("UIMineFactory", 1);
            break;
        case F::ZCGC_Set:
        case F::BY_Set:
            if (BaseMapHandler* handler = Handler()) {
                handler->SetRallyFlagState();
            }
            break;
        case F::BY_Create:
            // The tutorial moves on only if its fight guide stands at index 1; at other times the
            // press just opens the factory. The event goes out before the dialog opens.
            if (guide && guide->IsGuideFight() && guide->GuideFightIndex() == 1) {
                Fire(CEvent::GuideTriggerNext{});
            }
            [[fallthrough]];
        case F::ZCGC_Create:
        case F::KZB_Create:
            OpenWithBuilding("UIProduceFactoryNew");
            break;
        case F::BBXLY_Reserach:
        case F::FYSYS_Reserach:
        case F::ZZSYS_Reserach:
            OpenWithBuilding("UIUnitResearchNew");
            break;
        case F::JZ_Replace:
        case F::JZ_Cancel:
            OpenWithBuilding("UISetTurrets");
            break;
        case F::YXDZ_Hero:
            if (guide && guide->IsGuideHeroBase() && guide->GuideHeroBaseIndex() == 1) {
                Fire(CEvent::GuideTriggerNext{});
            }
            OpenWithBuilding("UIHeroPedestal");
            break;
        case F::YXJJC_Enter:
            Open("UINewHeroBattle");
            if (PlatformBridge* bridge = PlatformBridge::Instance()) {
                bridge->SetEvent("OpenNewHeroBattle", std::vector<std::pair<std::string, std::string>>{{"type", "1"}});
            }
            break;
        case F::YXJT_Enter:
            if (guide && guide->IsGuideHeroAltar() && guide->GuideHeroAltarIndex() == 1) {
                Fire(CEvent::GuideTriggerNext{});
            }
            Open("UIHeroAltarDialog");
            break;
        case F::YXDZ_Hero_ReLive:
            OpenWithBuilding("UIHeroRelive");
            break;
        // Here the deployment event goes out first and the tutorial's second, the reverse of the
        // other guided functions. The tutorial event also carries a step name, which the others
        // leave unset.
        case F::YXJJC_Defense: {
            CEvent::GoDeployHeroArenaMap deploy;
            deploy.uiType = EHeroBattleGroundType::Deploy;
            Fire(deploy);
            if (guide && guide->IsGuideHeroJJSet() && guide->GuideHeroJJSetIndex() == 1) {
                CEvent::GuideTriggerNext next;
                next.SetpName = "step092";
                Fire(next);
            }
            break;
        }
        case F::JSYLC_All:
        case F::JSYLC_Collect:
        case F::YJ_All:
        case F::YJ_Collect:
            OnCollectResource();
            break;
        case F::WXDJSQ_Union:
            // With a gift present the gift dialog opens on tab 1; without one the plain alliance
            // dialog opens.
            if (AllianceMgr::Instance()->GetMaxLevelGift()) {
                OpenOnTab("UIAllianceGift", 1);
            } else {
                Open("UIAlliance");
            }
            break;
        case F::JQBL_AllOut:
            MapUnitModel::LeaveInfantryBunker();
            break;
        case F::JQBL_AllIn:
            MapUnitModel::EnterInfantryBunker();
            break;
        case F::JQBL_View:
            OpenWithBuilding("UIGunFortress");
            break;
        case F::WQZX_Weapon:
            OpenOnTab("UIWeaponCenter", 0);
            break;
        case F::FDC_Overload:
            MapBuildModel::OverloadBuilding();
            break;
        case F::FDC_Stop:
            MapBuildModel::CancelOverloadBuilding();
            break;
        case F::JDWX_Fight:
            Fire(CEvent::BackHomeEvent(false));
            break;
        case F::JDWX_Exercise:
            Fire(CEvent::ResetSelectBuild());
            BattleMgr::Instance()->ReqEnterExercise();
            break;
        case F::JDWX_Find:
            MapBuildModel::FindEnemy();
            break;
        case F::WQ_All:
            // The selecting state needs a handler, but the second set of buttons is shown with or
            // without one.
            if (BaseMapHandler* handler = Handler()) {
                handler->SetSelectingBuildListState();
            }
            RefreshContent(true);
            break;
        case F::WQ_QuickUpgrade:
            MapBuildModel::ReqUpgradeWallList(1);
            break;
        case F::WQ_AllUpgrade:
            MapBuildModel::ReqUpgradeWallList(0);
            break;
        case F::WQ_Rotate:
            MapBuildModel::RotateBuildingList();
            break;
        case F::ZHZX_Prop:
            Open("UIPropsBagDialog");
            break;
        case F::ZHZX_SlgDefense:
            Open("UISlgBaseDefense");
            break;
        case F::CJGC_Research:
            OpenWithBuilding("UISuperWeaponResearch");
            break;
        case F::CJGC_Create:
            OpenWithBuilding("UISuperFactory");
            break;
        case F::CJXJ_Set:
            OpenWithBuilding("UISetSuperTrap");
            break;
        case F::ZCHSZ_Injured:
            OpenWithBuilding("UISlgInjured");
            break;
        default:  // the unit functions, the alliance city's and those without an action here
            break;
    }
}

void UIMainFunButtonInfo::OnRepairsAll() { OpenWithBuilding("UIBuildingRepairing"); }

// The order of the tests matters. A repair comes first, then a construction or upgrade, and a
// replacement is looked at only when neither of those is running. With no job at all the press
// does nothing.
void UIMainFunButtonInfo::OnAccelerate() {
    if (!_data) {
        return;
    }
    const int64_t id = _data->BuildingId();
    const eng::Ref<T> self(this);
    if (_data->IsRepairing()) {
        // The callback holds just the id, so a confirmed repair is requested for this building
        // even if the bar is gone or shows another one by then. The last argument is true here and
        // false for the free repair.
        UIPopupCost::Show(Text("ui_worker_stacktitle_repairing"), text::Format(Text("repair_something_instantly"), 1),
                          Global::TimeToCredits(_data->GetRepairRemainTime()), [id](bool confirm) {
                              if (confirm) {
                                  BuildingMgr::Instance()->ReqRepairing(id, false, true);
                              }
                          });
        return;
    }
    // Level 0 means the building is still under construction. It counts as a running job even if
    // IsUpgrading is false, and it also selects the wording further down.
    const bool building = _data->Level() == 0;
    if (!building && !_data->IsUpgrading()) {
        if (_data->IsReplacing()) {
            OpenWithBuilding("UISetTurrets");
        }
        return;
    }
    const int32_t remaining = _data->GetUpgradeRemainTime();
    const int32_t price = Global::TimeToCredits(remaining);
    // Cards are offered only when there is something to pay and the bag holds one; otherwise the
    // credit box opens. The price serves the choice and the box alone, because the later request
    // carries no amount.
    if (price > 0 && BagMgr::Instance()->HasAcceleratorCard()) {
        UIPopupUseAccelerate::Show(remaining, [self](int32_t h, int32_t m, bool credits) {
            if (T* bar = self.get()) {
                bar->DoBuildOrUpgradeAcc(h, m, credits);
            }
        });
        return;
    }
    const std::string job = Text(building ? "str_construction" : "popup_upgrade_btn");
    const std::string title =
        building ? text::Format(Text("speed_up_processing_title"), job) : Text("speed_mine_label");
    UIPopupCost::Show(title,
                      text::Format(Text("finish_building_build_or_upgrade"), job, Utility::ToAllDayHourMin(remaining)),
                      price, [self](bool confirm) {
                          if (T* bar = self.get()) {
                              bar->OnAccelerateCallback(confirm);
                          }
                      });
}

// Tests the jobs in the same order as OnAccelerate but asks for no confirmation. A building with
// no running job is left alone.
void UIMainFunButtonInfo::OnFreeAccelerate() {
    if (!_data) {
        return;
    }
    const int64_t id = _data->BuildingId();
    if (_data->IsRepairing()) {
        BuildingMgr::Instance()->ReqRepairing(id, false, false);
    } else if (_data->IsUpgrading()) {
        const int32_t free = VipMgrPort::Current()->GetFreeTime();
        // The comparison decides only whether the message appears; the request below is sent
        // either way. A free time of 300 against 240 remaining shows the message, with 300 / 60 =
        // 5 as its number.
        if (free >= _data->GetUpgradeRemainTime()) {
            DialogsPort::Current()->ShowMessage(
                text::Format(Text("finish_now_vip"), SelfPlayerInfo::Instance()->CurVipLv(), free / 60),
                static_cast<int32_t>(EMessageTipsStyle::AWARD));
        }
        // No cards and a true last flag: the same form of request that finishing with credits
        // sends.
        BuildingMgr::Instance()->ReqCompletedUpgradeBuilding(id, nullptr, true);
    } else if (_data->IsReplacing()) {
        OpenWithBuilding("UISetTurrets");
    }
}

void UIMainFunButtonInfo::DoBuildOrUpgradeAcc(int32_t hCnt, int32_t mCnt, bool bUseCredit) {
    if (!_data) {
        return;
    }
    // Stays empty until a card is added, so the request gets a null pointer, not an empty map,
    // when no card is used.
    std::optional<eng::OrderedMap<int64_t, int32_t>> items;
    // Turns a card's type id into the id of the player's own item, which is the key the request
    // needs. A card whose item is missing or has no positive id is left out without a message.
    auto add = [&](int32_t typeId, int32_t count) {
        const std::shared_ptr<PropData> prop = PropMgr::Instance()->GetPropDataWithDefault(typeId);
        if (prop && prop->ID() > 0) {
            if (!items) {
                items.emplace();
            }
            items->FindOrAdd(prop->ID()) = count;
        }
    };
    // With hCnt 2 and mCnt 3 the map gets the hour card with 2 and then the 10-minute card with 3.
    // A count of 0 adds no entry.
    if (hCnt > 0) {
        add(kHourCard, hCnt);
    }
    if (mCnt > 0) {
        add(kTenMinCard, mCnt);
    }
    // Nothing is sent when there is neither a card nor credit, for instance for 0, 0, false, or
    // when the cards asked for were not found. The map is a local, so the pointer to it is valid
    // only during the call.
    if (items || bUseCredit) {
        BuildingMgr::Instance()->ReqCompletedUpgradeBuilding(_data->BuildingId(), items ? &*items : nullptr,
                                                             bUseCredit);
    }
}

void UIMainFunButtonInfo::OnCancelBuilding(int32_t btp) {
    if (btp != DialogsPort::ButtonNone) {
        OnCancelCallback(true);
    }
}

// Tests the building again because the answer arrives later than the press that opened the box.
void UIMainFunButtonInfo::OnCancelCallback(bool confirm) {
    if (confirm && _data) {
        BuildingMgr::Instance()->ReqCancelUpgradeBuilding(_data->BuildingId());
    }
}

// Zero card counts with the credit flag set make DoBuildOrUpgradeAcc send a request that relies on
// credits alone. A refusal sends nothing.
void UIMainFunButtonInfo::OnAccelerateCallback(bool confirm) {
    if (confirm) {
        DoBuildOrUpgradeAcc(0, 0, true);
    }
}

// An empty store sends no request. Four collect functions of two building kinds end here, and the
// building's id is all the request carries.
void UIMainFunButtonInfo::OnCollectResource() {
    if (_data && _data->GetResourceCurCapacity() > 0) {
        BuildingMgr::Instance()->ReqCollectResBuilding(_data->BuildingId());
    }
}

}  // namespace wendle
