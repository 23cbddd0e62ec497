// The system-city pop-up: header, holder, defenders, the phase's buttons and their requests.
#include "worldmap/ui/syscity/UISlgSystemCity.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "app/ports/AlliancePort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/messages/AllianceMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/march/MarchContext.h"
#include "worldmap/ui/syscity/SysCityWire.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;
using State = SLGHelpMgr::SlgState;

// The target type that each march request of this pop-up carries, whichever button made it.
constexpr int32_t kCityTargetType = 3;
// Gives 0 when there is no player instance. Callers test for 0 before comparing, so that a player
// without an alliance is not matched with a city whose holder id is 0.
int64_t OwnUnionId() {
    return SelfPlayerInfo::HasInstance() ? SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId() : 0;
}

// A uuid of 0 counts as no city: the cell is not looked up and the caller gets null, just as for a
// cell without a config row.
const JCSlgSystemCityData* ConfigOf(const SystemCityInfo& info) {
    return info.uuId != 0 ? syscity_wire::ConfigAt(info.pos) : nullptr;
}

}  // namespace

// The pop-up's widgets, each named once: the mask closes it; the city's picture, position, level, name, alliance,
// effect and count, and its buttons: share, record, rules, defenders, declarations, declare, cancel, the four marches,
// give up and the greyed attack.
const BindTable<UISlgSystemCity>& UISlgSystemCity::Bindings() {
    static const BindTable<UISlgSystemCity> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgSystemCity;
        // The mask stands outside this node and the other widgets under it, so placing the node by
        // the city's cell in OnUIEnable takes them along and leaves the mask where it is.
        const std::string main = "goMainNode";
        return BindTable<U>{
            widget_put::Click<U>(eng::WidgetRow{"imgMask", K::Btn, {}}, &U::onClickClose_),
            Bind::Object(main, &U::_goMainNode),
            Bind::Image(main + "/imgIcon", &U::_imgIcon),
            Bind::Text(main + "/txtPos", &U::_txtPos),
            Bind::Text(main + "/txtLv", &U::_txtLv),
            Bind::Text(main + "/txtName", &U::_txtName),
            Bind::Text(main + "/txtUninName", &U::_txtUnionName),
            Bind::Text(main + "/txtEffectDesc", &U::_txtEffectDesc),
            Bind::Text(main + "/txtCnt", &U::_txtCnt),
            Bind::OnClick(main + "/btnShare", &U::OnShareClick),
            Bind::Button(main + "/btnRecord", &U::_btnRecord, &U::onRecordClick_),
            Bind::Button(main + "/btnRule", &U::_btnRule, &U::onRewardRuleClick_),
            Bind::Button(main + "/btnDefendList", &U::_btnDefendList, &U::onDefendListClick_),
            Bind::Button(main + "/btnDeclareList", &U::_btnDeclareList, &U::showDeclareWarList_),
            Bind::Button(main + "/btnDeclareWar", &U::_btnDeclareWar, &U::onDeclareWarClick_),
            Bind::Button(main + "/btnCancelDeclare", &U::_btnCancelDeclare, &U::onCancelDeclareClick_),
            Bind::Button(main + "/btnAttack", &U::_btnAttack, &U::OnAttackClick),
            Bind::Button(main + "/btnMassAttack", &U::_btnMassAttack, &U::OnMassAttackClick),
            Bind::Button(main + "/btnGarrison", &U::_btnGarrison, &U::OnGarrisonClick),
            Bind::Button(main + "/btnMassGarrison", &U::_btnMassGarrison, &U::OnMassGarrisonClick),
            Bind::Button(main + "/btnGiveUp", &U::_btnGiveUp, &U::onGiveUpClick_),
            Bind::Button(main + "/btnAttackFake", &U::_btnAttackFake, &U::OnAttackFakeClick),
        };
    }();
    return table;
}

void UISlgSystemCity::RegisterClass() {
    DialogRegistry::RegisterBound<UISlgSystemCity, CGameUI>(kResKey, true, Bindings());
}

// The four march buttons differ in two choices only: the path type, battle or garrison, and
// whether the march is a rally.
void UISlgSystemCity::OnAttackClick() { March(static_cast<int32_t>(PathType::CityBattle), false); }
void UISlgSystemCity::OnMassAttackClick() { March(static_cast<int32_t>(PathType::CityBattle), true); }
void UISlgSystemCity::OnGarrisonClick() { March(static_cast<int32_t>(PathType::Garrison), false); }
void UISlgSystemCity::OnMassGarrisonClick() { March(static_cast<int32_t>(PathType::Garrison), true); }

// Both handlers are in place before refreshAll_ sends its request. The screen then fills in steps:
// the details reply sets the defender count and _selfUnionIn and asks for the alliance's cities,
// and that second answer sets the header and the buttons. Without an alliance the second request
// is left out.
void UISlgSystemCity::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::CancelDeclareSuccess>(
        [this](const EventSender&, const CEvent::CancelDeclareSuccess&) { refreshAll_(); });
    RegEventHandler<CEvent::GetSysCityDetailInfo>(
        [this](const EventSender&, const CEvent::GetSysCityDetailInfo& e) { onGetSysCityDetailInfo_(e); });
    refreshAll_();
    // Has to follow refreshAll_, which reads _info.pos from the context.
    SlgMapTileMgr::Instance()->SetNodePos(_info.pos, _goMainNode.get());
}

void UISlgSystemCity::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UISlgSystemCity::refreshAll_() {
    // The context is read again on each refresh. If it is missing or holds another type, the cast
    // gives null and _info stays as it was.
    if (const auto* info = uicontext ? std::any_cast<SystemCityInfo>(&uicontext->customContex) : nullptr) {
        _info = *info;
        if (_info._systemCityData && _info._systemCityData->extraData) {
            SetText(_txtEffectDesc.get(), Localization::GetText(_info._systemCityData->extraData->des));
        }
    }
    // Cleared until the new details reply tells who holds the city, so an earlier answer does not
    // decide the garrison buttons.
    _selfUnionIn = false;
    SLGHelpMgr::Instance()->ReqSysCityDetailInfo(_info.uuId);
    refreshOwnerInfo_();
}

void UISlgSystemCity::refreshOwnerInfo_() { syscity_wire::ShowOwnerAlliance(_txtUnionName.get(), _info.allianceId); }

// A reply without a unit passes the city check as well: the count label keeps its text, the
// player's alliance counts as not holding the city, and the buttons are still refreshed.
void UISlgSystemCity::onGetSysCityDetailInfo_(const CEvent::GetSysCityDetailInfo& e) {
    // A reply for another city (another pop-up asked, or an old request answered late) is not this city's.
    if (e.unit && e.unit->uuid != _info.uuId) {
        return;
    }
    const int64_t own = OwnUnionId();
    _selfUnionIn = e.unit && own != 0 && e.unit->unionId == own;
    if (e.unit) {
        SetText(_txtCnt.get(),
                Localization::GetText("slg_wound_29", static_cast<int64_t>(e.unit->soldierTeams.size())));
    }
    if (own != 0) {
        // The answer comes later, when the dialog may be gone, so the callback holds a ref and
        // tests it before use.
        SLGHelpMgr::Instance()->ReqUnionSlgCity([self = eng::Ref<UISlgSystemCity>(this)](const auto& rsp) {
            if (self) {
                self->refreshUI_(rsp);
            }
        });
    } else {
        refreshNoneUnionUI_();
    }
}

// Fills the labels from the config row and returns its id, which refreshUI_ looks for among the
// declared cities. Without a row it returns 0 and leaves the labels untouched.
int64_t UISlgSystemCity::RefreshHeader() {
    const JCSlgSystemCityData* cfg = ConfigOf(_info);
    if (!cfg) {
        return 0;
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), SLGHelpMgr::Icon(cfg->lv), SLGHelpMgr::IconRoot);
    SetText(_txtLv.get(), text::Format("Lv.{0}", cfg->lv));
    // A coordinate missing from the row reads as 0, so a list holding only 120 shows "(120,0)".
    const int32_t x = cfg->coords.size() > 0 ? cfg->coords[0] : 0;
    const int32_t y = cfg->coords.size() > 1 ? cfg->coords[1] : 0;
    SetText(_txtPos.get(), text::Format("({0},{1})", x, y));
    SetText(_txtName.get(),
            text::Format("{0}Lv.{1}", cfg->extraData ? Localization::GetText(cfg->extraData->name) : std::string(),
                         cfg->lv));
    return cfg->id;
}

// Three facts about the city join the phase flags and the manager flag: w, the alliance has
// declared war on it; h, it is among the alliance's cities in this answer; s, the last details
// reply named the alliance as its holder. Since h and s come from two separate replies, the attack
// buttons need both to be false.
void UISlgSystemCity::refreshUI_(const std::shared_ptr<MsgRspUnionSlgCity>& rsp) {
    const int64_t cityId = RefreshHeader();
    const SLGHelpMgr::States states = SLGHelpMgr::Instance()->GetCurTimeState();
    const bool d = states.Contains(State::sysDeclare);
    const bool p = states.Contains(State::sysPrepare);
    const bool b = states.Contains(State::sysBattle);
    const bool g = states.Contains(State::sysGiveUp);
    // The port is tested first, so IsManager is not called when there is none.
    const bool m = AlliancePort::Current() && SLGHelpMgr::IsManager();
    // An answer without data counts as no declarations and no cities held, which makes w and h
    // false.
    const UnitSlgCityData* data = rsp ? rsp->data.get() : nullptr;
    const bool w = data && std::find(data->declareWarCitys.begin(), data->declareWarCitys.end(), cityId) !=
                               data->declareWarCitys.end();
    const bool h = data && std::any_of(data->units.begin(), data->units.end(),
                                       [this](const auto& unit) { return unit && unit->uuid == _info.uuId; });
    const bool s = _selfUnionIn;
    SetShown(_btnRecord.get(), true);
    SetShown(_btnRule.get(), true);
    SetShown(_btnDefendList.get(), true);
    SetShown(_btnAttackFake.get(), false);
    SetShown(_btnDeclareList.get(), d || p);
    // For a city not yet held, a manager in the declare phase sees exactly one of these two:
    // declare while w is false, cancel once it is true. With h true both are hidden.
    SetShown(_btnDeclareWar.get(), d && m && !w && !h);
    SetShown(_btnCancelDeclare.get(), d && m && w && !h);
    // In the battle phase with w true and h and s false, the two attack buttons show and the
    // garrison ones do not. Once s is true the pairs swap.
    SetShown(_btnAttack.get(), b && w && !h && !s);
    SetShown(_btnMassAttack.get(), b && w && !h && !s);
    SetShown(_btnGarrison.get(), b && s);
    SetShown(_btnMassGarrison.get(), b && s);
    SetShown(_btnGiveUp.get(), g && m && h);
}

// The view for a player without an alliance, the same in each phase. This is the one place that
// shows the greyed attack button; refreshUI_ hides it.
void UISlgSystemCity::refreshNoneUnionUI_() {
    RefreshHeader();
    for (eng::SceneObject* shown : {_btnRecord.get(), _btnRule.get(), _btnDefendList.get(), _btnAttackFake.get()}) {
        SetShown(shown, true);
    }
    for (eng::SceneObject* hidden :
         {_btnDeclareList.get(), _btnDeclareWar.get(), _btnCancelDeclare.get(), _btnAttack.get(), _btnMassAttack.get(),
          _btnGarrison.get(), _btnMassGarrison.get(), _btnGiveUp.get()}) {
        SetShown(hidden, false);
    }
}

// Asks for the alliance's cities anew, so the confirmation gets the state at the click and not the
// one the buttons were drawn from. It receives two arguments in a fixed order: the city, then the
// answer.
void UISlgSystemCity::onDeclareWarClick_() {
    SLGHelpMgr::Instance()->ReqUnionSlgCity(
        [self = eng::Ref<UISlgSystemCity>(this)](const std::shared_ptr<MsgRspUnionSlgCity>& rsp) {
            CUIManager* ui = CUIManager::Current();
            if (!self || !ui) {
                return;
            }
            auto ctx = std::make_shared<UIContex>();
            ctx->args = {std::any(self->_info), std::any(rsp)};
            ui->OpenUI("UISysDeclareWarConfirm", std::move(ctx), true);
        });
}

// Runs its checks before asking the player: the config row, the alliance's data, then the
// cool-down. A failed check ends the click with a log line or a message, and no request is sent.
void UISlgSystemCity::onCancelDeclareClick_() {
    const JCSlgSystemCityData* cfg = ConfigOf(_info);
    if (!cfg) {
        DebugLogger::LogError(syscity_wire::NoConfigLine(_info));
        return;
    }
    const auto alliances = AlliancePort::Current();
    const std::shared_ptr<CJsonAllianceInfo> alliance = alliances ? alliances->GetAllianceInfo() : nullptr;
    if (!alliance) {
        DebugLogger::LogError("cancelling a declaration without the alliance's data");
        return;
    }
    // The cool-down is looked up by config id and holds the server time at which it ends. With an
    // end of 1000, a click at 999 is refused and one at 1000 goes on; a city without an entry has
    // no wait.
    if (const auto* var = alliance->time_vars.Find(kDeclareCoolDown); var && *var) {
        if (const int64_t* until = (*var)->i64MapValues.Find(cfg->id); until && Utility::GetServerTime() < *until) {
            UIPopupMessage::Show(Localization::GetText("slg_syscity_text_53"), EMessageTipsStyle::IDLE);
            return;
        }
    }
    // Both ids are copied out so that the callback does not need the dialog, which may be closed
    // by the time a button is pressed. TargetId keeps the low 32 bits: uuid 4294967301, which is
    // 2^32 + 5, becomes 5.
    const int32_t cityId = cfg->id;
    const int32_t targetId = syscity_wire::TargetId(_info.uuId);
    UIPopupDialog::Open2(Localization::GetText("tip"), Localization::GetText("slg_wound_30"),
                         Localization::GetText("slg_city_effect_10"), Localization::GetText("slg_city_effect_9"),
                         [cityId, targetId](EButtonType button) {
                             if (button == EButtonType::Button2) {
                                 SLGHelpMgr::Instance()->ReqUnionCancelDeclareWar(cityId, targetId);
                             }
                         });
}

void UISlgSystemCity::onGiveUpClick_() {
    // The confirmation outlives this dialog, which closes at once: it keeps the uuid, not the dialog.
    const int64_t uuid = _info.uuId;
    UIPopupDialog::Open2(Localization::GetText("tip"), Localization::GetText("slg_wound_31"),
                         Localization::GetText("slg_city_effect_10"), Localization::GetText("slg_city_effect_9"),
                         [uuid](EButtonType button) {
                             // Only Button2 gives the city up; another answer sends nothing,
                             // though the pop-up is closed either way.
                             if (button == EButtonType::Button2) {
                                 SLGHelpMgr::Instance()->ReqSysCityGiveUp(uuid);
                             }
                         });
    onClickClose_();
}

// The opened screen gets its own copy of _info. UIDeclareWarList casts the context to exactly
// SystemCityInfo, so wrapping another type here would leave it without a city.
void UISlgSystemCity::OpenWithCity(const char* name) {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(name, std::make_shared<UIContex>(std::any(_info)), true);
    }
}

void UISlgSystemCity::showDeclareWarList_() { OpenWithCity("UIDeclareWarList"); }
void UISlgSystemCity::onRecordClick_() { OpenWithCity("UISysCityHistory"); }
void UISlgSystemCity::onDefendListClick_() { OpenWithCity("UISysCityDefendInfo"); }

// The context here carries a tab and an empty value in place of the city, so it does not go
// through OpenWithCity.
void UISlgSystemCity::onRewardRuleClick_() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI("UISysCityRewardRule", std::make_shared<UIContex>(kRuleTab, std::any{}), true);
    }
}

// Sends nothing itself: it fills a march request for this city and hands it to the next screen,
// one for a rally and another for a single march. When marching is not allowed it shows a tip and
// builds no request.
void UISlgSystemCity::March(int32_t marchType, bool rally) {
    if (!SLGMainMgr::Instance()->CheckCanMarch()) {
        UIPopupTips::ShowLocalized("slg_map_text_67");
        return;
    }
    auto req = std::make_shared<SlgReqMarchData>();
    req->player_id = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    req->point = std::make_shared<Pos>();
    req->point->x = _info.pos.x;
    req->point->y = _info.pos.y;
    req->target_id = _info.uuId;
    req->targetType = kCityTargetType;
    req->marchType = marchType;
    // Stored before the move below, which leaves req empty.
    _reqMarchData = req;
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(rally ? "UISlgJiJieTime" : "UISlgGoOutTo", MarchContext(std::move(req)), !rally);
    }
}

// The event goes out first, while the dialog it names as sender has not yet been disposed of.
void UISlgSystemCity::onClickClose_() {
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(false));
    Dispose();
}

}  // namespace wendle
