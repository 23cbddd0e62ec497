// The march set-up dialog.
#include "worldmap/ui/march/UISlgGoOutTo.h"

#include <any>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/march/MarchContext.h"
#include "worldmap/ui/march/SlgGoOutPercentSettingModel.h"
#include "worldmap/ui/march/UIGoOutHeroList.h"
#include "worldmap/ui/march/UIGoOutHeroSelect.h"
#include "worldmap/ui/march/UIGoOutSoldierList.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgGoOutPercentSetting.h"
#include "worldmap/ui/march/UISlgGoOutPercentSettingData.h"

namespace wendle {
namespace {

// Runs the march set-up dialog: it takes a march request into a model, keeps the soldier counts
// there current from global events, and sends the request once the checks pass. Awake has to
// create and link the model and the ratio data before OnUIEnable, which stores the request,
// registers the handlers and calls Initialize. A change in the model comes back through
// dataChanged to OnUIUpdate, which redraws the summary. A march click runs through
// OnClickMarchButton, CheckPower and Send, with up to two confirmations on the way. A program-wide
// flag decides whether a showing fills the march by itself.
constexpr const char* kRight = "goRight";             ///< the soldier column
constexpr const char* kHeroSelect = "goSelectHero";   ///< the hero picker
constexpr const char* kPercent = "goPercentSetting";  ///< the ratio panel

/// What lives for the program run: whether the next showing fills the march.
struct GoOutToState {
    bool firstOpen = true;
};

void Error(const std::string& key) { UIPopupMessage::Show(Localization::GetText(key), EMessageTipsStyle::ERROR); }

/// Activates `o` again while its parent activates, so its components subscribe now rather than after the dialog's
/// own showing (children activate after their parent's components).
void WakeNow(eng::SceneObject* o) {
    // An object saved inactive is left alone, so waking a column never shows something the layout
    // hides.
    if (o && o->ActiveSelf()) {
        o->SetActive(false);
        o->SetActive(true);
    }
}

}  // namespace

// The flag is kept outside the dialog, so it outlives the Dispose in OnClickClose; callers write
// through the returned reference.
bool& UISlgGoOutTo::FirstOpen() { return eng::Global<GoOutToState>().firstOpen; }

// The dialog's widgets, each named once: the title, the close button, the soldier and hero columns, and the hero
// picker and the ratio panel, two overlays saved hidden.
const BindTable<UISlgGoOutTo>& UISlgGoOutTo::Bindings() {
    static const BindTable<UISlgGoOutTo> table = [] {
        using U = UISlgGoOutTo;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),      Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Part(kRight, &U::_goRight),           Bind::Part("goLeft", &U::_goLeft),
            Bind::Part(kHeroSelect, &U::_goHeroSelect), Bind::Part(kPercent, &U::_goPercentSetting),
        };
    }();
    return table;
}

// How the widgets are laid out: the soldier column with its list and row template, and the hero picker (an overlay
// opened by a slot) and the ratio panel (an overlay opened by its button) saved hidden.
const LayoutHintTable& UISlgGoOutTo::LayoutHints() {
    // Built once, on the first call. kRight, kHeroSelect and kPercent also name the nodes in
    // Bindings, so a renamed node stays the same in both tables.
    static const LayoutHintTable hints = [] {
        LayoutHintTable rows = PartHints(UIGoOutSoldierList::Widgets(kRight), kRight);
        Append(rows, {HiddenHint(kHeroSelect), HiddenHint(kPercent)});
        return rows;
    }();
    return hints;
}

void UISlgGoOutTo::RegisterClass() {
    RegisterBoundWithHints<UISlgGoOutTo, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgGoOutTo::Awake() {
    CGameUI::Awake();
    eng::SceneObject& self = GameObject();
    // An authored layout carries both components; a synthesised one gets them here, before the dialog shows.
    _model = self.GetComponent<UISlgGoOutModel>();
    if (!_model) {
        _model = self.AddComponent<UISlgGoOutModel>();
    }
    _percentSettingData = self.GetComponent<UISlgGoOutPercentSettingData>();
    if (!_percentSettingData) {
        _percentSettingData = self.AddComponent<UISlgGoOutPercentSettingData>();
    }
    _model->Initialize();
    _percentSettingData->Initialize();
    // The link runs both ways and is made before the columns wake, so an event they take finds
    // both components ready.
    _percentSettingData->SetGoOutModel(_model.get());
    _model->SetPercentSettingData(_percentSettingData.get());
    // The columns take the first fill's events, so they are enabled before the dialog's first showing.
    WakeNow(_goRight ? &_goRight->GameObject() : nullptr);
    WakeNow(_goLeft ? &_goLeft->GameObject() : nullptr);
}

void UISlgGoOutTo::OnUIEnable() {
    const std::shared_ptr<SlgReqMarchData> request = MarchDataOf(uicontext.get());
    if (!request) {
        eng::Logger::Write(eng::LogType::Error, "UISlgGoOutTo: the context is not a march request; nothing changed");
        return;
    }
    if (!uicontext->args.empty() && uicontext->args[0].has_value()) {
        // The pointer form of any_cast gives null for another type instead of throwing; such an
        // argument resets the resource info.
        const auto* info = std::any_cast<ResourceInfo>(&uicontext->args[0]);
        _resourceInfo = info ? *info : ResourceInfo{};
    }
    if (!_model) {
        return;
    }
    _model->SetMarchData(request);
    _model->SetResourceInfo(_resourceInfo);
    modelChanged_ = _model->dataChanged.Add([this] { OnUIUpdate(); });
    // Worked out before Initialize, which hands _marchTime to the soldier column.
    _marchTime = SlgBuffMgr::Instance()->ActualMarchTime(GetTargetDistance(*request), request->inKingArea);

    // The handlers go in before Initialize fires the fill, so soldier counts reported in answer to
    // it can reach the model. They are registered under this, the key OnUIDisable removes them by.
    CEventManager::RegEventHandler<CEvent::GoOutSoldierCntChanged>(
        this, [this](const EventSender&, const CEvent::GoOutSoldierCntChanged& e) {
            OnGoOutSoldierCntChanged(e.type, e.number);
        });
    CEventManager::RegEventHandler<CEvent::ClickMarchButton>(
        this, [this](const EventSender&, const CEvent::ClickMarchButton&) { OnClickMarchButton(); });
    CEventManager::RegEventHandler<CEvent::ClickUnDoButton>(
        this, [this](const EventSender&, const CEvent::ClickUnDoButton&) { OnClickUnDoButton(); });
    CEventManager::RegEventHandler<CEvent::SlgMarchSuccess>(
        this, [this](const EventSender&, const CEvent::SlgMarchSuccess&) { OnSlgMarchSuccess(); });
    CEventManager::RegEventHandler<CEvent::OpenSlgHeroSelectUI>(
        this, [this](const EventSender&, const CEvent::OpenSlgHeroSelectUI& e) {
            if (_goHeroSelect) {
                _goHeroSelect->SetData(e.clickIndex, e.equipData);
            }
        });
    CEventManager::RegEventHandler<CEvent::OpenGoOutPercentSettingUI>(
        this, [this](const EventSender&, const CEvent::OpenGoOutPercentSettingUI&) { OpenGoOutPercentSettingUI(); });
    Initialize();
}

void UISlgGoOutTo::OnUIDisable() {
    modelChanged_ = {};
    CEventManager::UnregEventHandler(this);
}

// Turns the player's map point variable into a grid cell and takes the root of the squared
// differences. For a city at (10, 20) and a target at (13, 24), dx is -3 and dy is -4, so the
// result is the root of 25, which is 5.
float UISlgGoOutTo::GetTargetDistance(const SlgReqMarchData& target) {
    if (!SelfPlayerInfo::HasInstance() || !SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData) {
        return 0;
    }
    const auto point = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(SlgMapTileMgr::VAR_SLG_Point);
    if (!point) {
        return 0;
    }
    const eng::Vector2Int city = SlgMapTileMgr::Instance()->GetGridPos(static_cast<int32_t>(point->value));
    DebugLogger::Log("自己城市坐标(" + std::to_string(city.x) + ", " + std::to_string(city.y) + ")");
    // Widening to 64 bits before subtracting keeps the difference and its square from overflowing
    // 32-bit arithmetic. A target without a point counts as cell (0, 0).
    const int64_t dx = int64_t{city.x} - (target.point ? target.point->x : 0);
    const int64_t dy = int64_t{city.y} - (target.point ? target.point->y : 0);
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

void UISlgGoOutTo::Initialize() {
    if (_goRight) {
        _goRight->Initialize(_marchTime, _model.get());
    }
    if (_goLeft) {
        _goLeft->Initialize(_model.get());
    }
    if (!FirstOpen()) {
        return;
    }
    // Cleared before the events go out, so a handler that leads back here does not start a second
    // fill.
    FirstOpen() = false;
    const EventSender sender(this);
    // Without a remembered ratio the automatic choice fills the march. A ratio that can be met is
    // read into the ratio data before the event that selects soldiers by it.
    if (!SlgGoOutPercentSettingModel::Instance().UsePercent) {
        CEventManager::FireEvent(sender, CEvent::ClickAutoSelect{});
    } else if (_model->CheckCanUsePercent()) {
        _percentSettingData->ReadPercentSettingData();
        CEventManager::FireEvent(sender, CEvent::SlgGoOutPercentSelectSoldier{});
    } else {
        // The remembered ratio cannot be met with the soldiers owned: it is forgotten.
        _model->Initialize();
        SlgGoOutPercentSettingModel::Instance().Initialize();
        CEventManager::FireEvent(sender, CEvent::ClickAutoSelect{});
    }
}

// Redraws the summary in the soldier column; the hero column is not touched here.
void UISlgGoOutTo::OnUIUpdate() {
    if (!_model) {
        return;
    }
    if (_goRight) {
        _goRight->RefreshGoOutInfo(_model->GoOutSoldierCnt(), _model->GoOutNumberLimit(), _model->GoOutSolderFighting(),
                                   _model->GoOutSolderWeight());
    }
}

void UISlgGoOutTo::OnGoOutSoldierCntChanged(int32_t type, int32_t number) {
    if (_model) {
        _model->SyncGoOutSoldierCnt(type, number);
    }
}

// The model is emptied first because both columns are bound to it; redrawn earlier, they could
// still show the old choice. FirstOpen is not set, so this starts no new automatic fill.
void UISlgGoOutTo::OnClickUnDoButton() {
    if (_model) {
        _model->Initialize();
    }
    if (_goRight) {
        _goRight->ResetList();
    }
    if (_goLeft) {
        _goLeft->UpdateUI();
    }
}

void UISlgGoOutTo::OnSlgMarchSuccess() {
    if (_goRight) {
        _goRight->SetGoOutEnable(false);
    }
}

void UISlgGoOutTo::OpenGoOutPercentSettingUI() {
    if (_goPercentSetting) {
        _goPercentSetting->InitUI(_percentSettingData.get());
    }
}

// The first check that fails shows its error and stops the rest. With a limit of 500, a count of 0
// is refused, 500 passes and 501 is refused.
void UISlgGoOutTo::OnClickMarchButton() {
    if (!_model) {
        return;
    }
    const int32_t count = _model->GoOutSoldierCnt();
    if (count < 1) {
        Error("slg_map_text_66");
        return;
    }
    if (count > _model->GoOutNumberLimit()) {
        Error("slg_map_text_67");
        return;
    }
    const std::shared_ptr<SlgReqMarchData> request = _model->GetMarchData();
    if (!request) {
        Error("slg_map_text_68");
        return;
    }
    // The list is emptied in the shared request itself and before either confirmation, so the
    // later steps and other holders of the request see no heroes.
    if (request->isSuoHero) {
        request->hero_ids.clear();
    }
    if (request->tipStr.empty()) {
        CheckPower(request);
        return;
    }
    // Each confirmation acts only while the dialog that asked still lives.
    SlgMapTileMgr::ShowConfirmPop(request->tipStr, [self = eng::Ref<UISlgGoOutTo>(this), request] {
        // The callback holds its own shared_ptr, so the request stays alive while the question is
        // open, even if the dialog does not.
        if (self) {
            self->CheckPower(request);
        }
    });
}

// Asks again when the march's fighting strength lies below the recommended number scaled by
// SLG_GO_OUT_FIGHTING_TIP_LOWER. The comparison is strict: a strength equal to the bound is sent
// at once, and a recommendNum of 0 gives a bound of 0, so a strength of 0 or more passes too.
// _model must be set, which OnClickMarchButton checks first.
void UISlgGoOutTo::CheckPower(const std::shared_ptr<SlgReqMarchData>& request) {
    const float lower = static_cast<float>(request->recommendNum) * UISlgGoOutConst::SLG_GO_OUT_FIGHTING_TIP_LOWER;
    if (!(lower > static_cast<float>(_model->GoOutSolderFighting()))) {
        Send(request);
        return;
    }
    SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_monster_20"), Localization::GetText("slg_monster_21"),
                                  [self = eng::Ref<UISlgGoOutTo>(this), request] {
                                      if (self) {
                                          self->Send(request);
                                      }
                                  });
}

void UISlgGoOutTo::Send(const std::shared_ptr<SlgReqMarchData>& request) {
    SlgMapTileMgr::Instance()->MsgReqSlgMarch(*request);
    OnClickClose();
}

// A dialog disabled without passing through here leaves the flag alone, so its next showing does
// not fill again. The flag is set before Dispose, after which no member is used.
void UISlgGoOutTo::OnClickClose() {
    FirstOpen() = true;
    Dispose();
}

}  // namespace wendle
