// The king-city pop-up: header, effects, holder, troops, the king battle's war buttons and their marches.
#include "worldmap/ui/kingcity/UISlgClickKingCity.h"

#include <any>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "config/JCManager.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/messages/AllianceMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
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

// Prefix of the panel's widget paths. `WarButton` builds on it, so "btnAttack" becomes
// "goMainNode/btnAttack" in the bindings and in the hints.
constexpr const char* kMain = "goMainNode";  ///< the panel
/// The attack, mass attack, garrison and mass garrison buttons, greyed when their action cannot start.
constexpr std::array<const char*, 4> kWarButtons{"btnAttack", "btnMassAttack", "btnGarrison", "btnMassGarrison"};

/// The war button `name` on the panel.
std::string WarButton(const char* name) { return std::string(kMain) + "/" + name; }

// 0 means no alliance, and is also the answer while the player's data does not exist yet. Callers
// must test for 0 before comparing it with a city's holder.
int64_t OwnUnionId() {
    return SelfPlayerInfo::HasInstance() ? SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId() : 0;
}

/// The effect lines of `row`: "{0}:{1}%\n" each, in the table's order; an effect without a row has no description.
std::string EffectLines(const JCSlgSystemCityData& row) {
    // The table is fetched once for the whole list. A value of 500 ends its line in "5%", and the
    // last line too is closed by a line break.
    const auto table = JCManager::Instance()->GetConfig<JCSlgEffect>();
    std::string out;
    for (const auto& [id, value] : row.city_effect) {
        const JCSlgEffectData* effect = table ? table->GetCfg(id) : nullptr;
        out += text::Format("{0}:{1}%\n", effect ? Localization::GetText(effect->des) : std::string(), value / 100);
    }
    return out;
}

// Grey is more than a look: the click handlers read it back through `IsGrey` to decide whether a
// march may start. A button without the grey component is left unchanged.
void SetGrey(eng::SceneObject* button, bool grey) {
    if (auto* gray = button ? button->GetComponent<GrayGraphics>() : nullptr) {
        gray->SetGray(grey);
    }
}

// A missing button or grey component counts as not grey, so the press goes on to `March`.
bool IsGrey(const eng::SceneObject* button) {
    const auto* gray = button ? button->GetComponent<GrayGraphics>() : nullptr;
    return gray && gray->IsGray();
}

}  // namespace

// The pop-up's widgets, each named once: the mask; the panel with the city's icon, position, level, name, holding
// alliance, effects and count; the share, record, rules and defenders buttons; and the four war buttons, greyed when
// refused.
const BindTable<UISlgClickKingCity>& UISlgClickKingCity::Bindings() {
    static const BindTable<UISlgClickKingCity> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgClickKingCity;
        const std::string main = kMain;
        // Ties one war button's path, object member and click handler together, so the four rows
        // below differ only in these three.
        const auto war = [](const char* name, eng::Ref<eng::SceneObject> U::*member, void (U::*click)()) {
            return Bind::Widget(eng::WidgetRow{WarButton(name), K::Btn, {}}, member, click);
        };
        // The mask is bound as a button, so a press on it closes the pop-up through `OnClose`.
        return BindTable<U>{widget_put::Click(eng::WidgetRow{"imgMask", K::Btn, {}}, &U::OnClose),
                            Bind::Object(main, &U::_goMainNode),
                            Bind::Image(main + "/imgIcon", &U::_imgIcon),
                            Bind::Text(main + "/txtPos", &U::_txtPos),
                            Bind::Text(main + "/txtLv", &U::_txtLv),
                            Bind::Text(main + "/txtName", &U::_txtName),
                            Bind::Text(main + "/txtUninName", &U::_txtUnionName),
                            Bind::Text(main + "/txtEffectDesc", &U::_txtEffectDesc),
                            Bind::Text(main + "/txtCnt", &U::_txtCnt),
                            Bind::OnClick(main + "/btnShare", &U::OnShareClick),
                            Bind::Button(main + "/btnRecord", &U::_btnRecord, &U::OnRecordClick),
                            Bind::Button(main + "/btnRule", &U::_btnRule, &U::OnRuleClick),
                            Bind::Button(main + "/btnDefendList", &U::_btnDefendList, &U::OnDefendListClick),
                            war(kWarButtons[0], &U::_btnAttack, &U::OnAttack),
                            war(kWarButtons[1], &U::_btnMassAttack, &U::OnMassAttack),
                            war(kWarButtons[2], &U::_btnGarrison, &U::OnGarrison),
                            war(kWarButtons[3], &U::_btnMassGarrison, &U::OnMassGarrison)};
    }();
    return table;
}

// How the widgets are laid out: the four war buttons can be greyed.
const LayoutHintTable& UISlgClickKingCity::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        // Walks the same name array the bindings use, so a renamed button keeps its grey hint.
        for (const char* name : kWarButtons) {
            t.push_back(GreyHint(WarButton(name)));
        }
        return t;
    }();
    return hints;
}

void UISlgClickKingCity::RegisterClass() {
    RegisterBoundWithHints<UISlgClickKingCity, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgClickKingCity::OnRecordClick() { OpenWithCity("UISysCityHistory"); }

void UISlgClickKingCity::OnDefendListClick() { OpenWithCity("UISysCityDefendInfo"); }

void UISlgClickKingCity::OnRuleClick() {
    if (CUIManager* ui = CUIManager::Current()) {
        // The tab index in the context is what makes the reward dialog show its rules button. That
        // dialog still starts on its rewards tab.
        ui->OpenUI("UIKingCityReward", std::make_shared<UIContex>(kRuleTab, std::any{}), true);
    }
}

// Draws what the opening context already holds and asks for the rest. The header and the buttons
// wait for `OnGetSysCityDetailInfo`, since which buttons fit depends on the reply.
void UISlgClickKingCity::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::GetSysCityDetailInfo>(
        [this](const EventSender&, const CEvent::GetSysCityDetailInfo& e) { OnGetSysCityDetailInfo(e); });
    // The pointer form of the cast gives null for a context of another type instead of throwing;
    // `info` then keeps what it held.
    if (const auto* city = uicontext ? std::any_cast<SystemCityInfo>(&uicontext->customContex) : nullptr) {
        info = *city;
        if (info._systemCityData) {
            SetText(_txtEffectDesc.get(), EffectLines(*info._systemCityData));
        }
    }
    // Cleared before the request, so a membership found for a previously shown city cannot carry
    // over to this one.
    selfUnionIn = false;
    // Sent after the handler is registered, so the reply has a listener, and after `info` is set,
    // because the handler compares the reply's id with it.
    SLGHelpMgr::Instance()->ReqSysCityDetailInfo(info.uuId);
    RefreshOwnerInfo();
    SlgMapTileMgr::Instance()->SetNodePos(info.pos, _goMainNode.get());
}

void UISlgClickKingCity::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UISlgClickKingCity::RefreshOwnerInfo() { syscity_wire::ShowOwnerAlliance(_txtUnionName.get(), info.allianceId); }

void UISlgClickKingCity::OnGetSysCityDetailInfo(const CEvent::GetSysCityDetailInfo& e) {
    // A reply for another city (another pop-up asked, or an old request answered late) is not this city's.
    if (e.unit && e.unit->uuid != info.uuId) {
        return;
    }
    const int64_t own = OwnUnionId();
    // The test for 0 matters: a player without an alliance and a city without a holder could both
    // have id 0 and would otherwise match.
    selfUnionIn = e.unit && own != 0 && e.unit->unionId == own;
    SetText(_txtCnt.get(),
            e.unit ? Localization::GetText("slg_wound_29", static_cast<int64_t>(e.unit->soldierTeams.size()))
                   : Localization::GetText("slg_syscity_text_90"));
    // Kept as a member because `OnAttackClick` later needs it to tell why its button is grey.
    unionHad = own != 0;
    if (unionHad) {
        RefreshUnionUI();
    } else {
        RefreshNoneUnionUI();
    }
}

void UISlgClickKingCity::RefreshHeader() {
    // Id 0 means no city was handed over, so there is no position to look up.
    if (info.uuId == 0) {
        return;
    }
    // The row is found by place, not by id. The grid position is converted first because the
    // lookup expects server coordinates.
    const JCSlgSystemCityData* cfg =
        SLGHelpMgr::Instance()->GetSysCfgByPos(SlgMapTileMgr::Instance()->GridPos2ServerPos(info.pos));
    if (!cfg) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), SLGHelpMgr::Icon(cfg->lv), SLGHelpMgr::IconRoot);
    SetText(_txtLv.get(), text::Format("Lv.{0}", cfg->lv));
    // Missing coordinates are drawn as 0, so a row holding only 12 reads "(12,0)".
    const int32_t x = cfg->coords.size() > 0 ? cfg->coords[0] : 0;
    const int32_t y = cfg->coords.size() > 1 ? cfg->coords[1] : 0;
    SetText(_txtPos.get(), text::Format("({0},{1})", x, y));
    SetText(_txtName.get(),
            text::Format("{0}Lv.{1}", cfg->extraData ? Localization::GetText(cfg->extraData->name) : std::string(),
                         cfg->lv));
}

// The record, rules and defenders buttons are shown whatever the flags say. Grey is set on both
// pairs, the hidden one included, so no button keeps the state of an earlier refresh.
void UISlgClickKingCity::SetButtons(bool attack, bool garrison, bool grey) {
    SetShown(_btnRecord.get(), true);
    SetShown(_btnRule.get(), true);
    SetShown(_btnDefendList.get(), true);
    for (eng::SceneObject* button : {_btnAttack.get(), _btnMassAttack.get()}) {
        SetShown(button, attack);
        SetGrey(button, grey);
    }
    for (eng::SceneObject* button : {_btnGarrison.get(), _btnMassGarrison.get()}) {
        SetShown(button, garrison);
        SetGrey(button, grey);
    }
}

void UISlgClickKingCity::RefreshUnionUI() {
    RefreshHeader();
    // The current state can hold several phases at once, so it is tested for containing the king
    // battle, not for being equal to it.
    const bool battle = SLGHelpMgr::Instance()->GetCurTimeState().Contains(SLGHelpMgr::SlgState::kingBattle);
    // During the king battle an outsider gets the two attack buttons and a member of the holding
    // alliance the two garrison buttons. Outside the battle both pairs are hidden. A shielded city
    // greys them.
    SetButtons(battle && !selfUnionIn, battle && selfUnionIn, info.state == kShieldState);
}

void UISlgClickKingCity::RefreshNoneUnionUI() {
    RefreshHeader();
    // The attack pair is shown in every phase but always grey, so that a press can tell the player
    // an alliance is needed.
    SetButtons(true, false, true);
}

// `rally` chooses between the mass and the single attack button, and later the dialog that opens.
// A grey button ends here with a tip at most.
void UISlgClickKingCity::OnAttackClick(bool rally) {
    if (IsGrey(rally ? _btnMassAttack.get() : _btnAttack.get())) {
        // The missing alliance is tested first: without one the buttons are grey whatever the
        // city's state, so that is the reason to name even for a shielded city.
        if (!unionHad) {
            UIPopupTips::ShowLocalized("slg_map_text_91");
        } else if (info.state == kShieldState) {
            UIPopupTips::ShowLocalized("slg_map_text_95");
        }
        return;
    }
    March(static_cast<int32_t>(PathType::RoyalCity), rally);
}

// Has no tip for a missing alliance, because the garrison buttons are shown only to members of the
// holding alliance.
void UISlgClickKingCity::OnGarrisonClick(bool rally) {
    if (IsGrey(rally ? _btnMassGarrison.get() : _btnGarrison.get())) {
        if (info.state == kShieldState) {
            UIPopupTips::ShowLocalized("slg_map_text_94");
        }
        return;
    }
    March(static_cast<int32_t>(PathType::Garrison), rally);
}

// Shared by attack and garrison. It only prepares the request and hands it to the next dialog;
// nothing is sent from here.
void UISlgClickKingCity::March(int32_t marchType, bool rally) {
    // Checked before the request is built, so a refused march leaves `reqMarchData` as it was.
    if (!SLGMainMgr::Instance()->CheckCanMarch()) {
        UIPopupTips::ShowLocalized("slg_map_text_67");
        return;
    }
    auto req = std::make_shared<SlgReqMarchData>();
    req->player_id = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    req->point = std::make_shared<Pos>();
    req->point->x = info.pos.x;
    req->point->y = info.pos.y;
    // The target is given by id as well as by point, both taken from the city the pop-up was
    // opened for.
    req->target_id = info.uuId;
    req->targetType = kKingTargetType;
    req->marchType = marchType;
    req->inKingArea = SlgMapTileMgr::Instance()->SelfInBossCityArea();
    // Has to come before the `std::move` below, which leaves `req` empty. The member and the
    // context then refer to the same request object.
    reqMarchData = req;
    if (CUIManager* ui = CUIManager::Current()) {
        // A rally goes to the time choice first and opens without waiting; a single march opens
        // the departure dialog with waiting.
        ui->OpenUI(rally ? "UISlgJiJieTime" : "UISlgGoOutTo", MarchContext(std::move(req)), !rally);
    }
}

void UISlgClickKingCity::OpenWithCity(const char* name) {
    if (CUIManager* ui = CUIManager::Current()) {
        // The context holds its own copy of the city, so the opened dialog does not depend on this
        // pop-up staying alive.
        ui->OpenUI(name, std::make_shared<UIContex>(std::any(info)), true);
    }
}

void UISlgClickKingCity::OnClose() {
    // Fired before `Dispose`, while the pop-up it names as sender is still in place.
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(false));
    Dispose();
}

}  // namespace wendle
