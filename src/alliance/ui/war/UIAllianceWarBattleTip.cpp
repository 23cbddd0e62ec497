// The battle map's fighter pop-up: its lines, the attack and the scouting.
#include "alliance/ui/war/UIAllianceWarBattleTip.h"

#include <any>
#include <span>
#include <string>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Fills a pop-up for one fighter of the battle map and turns its buttons into an attack or a
// scouting request. OnUIEnable takes the fighter from the context and sets the own-alliance flag
// before it calls ShowContent. For a rival, ShowContent loads the target list, the quota and the
// full flag, and SetTargetTip reads these to choose the last line and the state of the attack
// button. Either request closes the pop-up at once, so the scouted record is handled by a static
// callback that needs no pop-up state.
constexpr int32_t kBeatenStars = 3;

// Needs at least one argument, because an array of size zero is not valid C++; a key without
// arguments goes straight to Localization::GetText, as in SetTargetTip.
template <class... A>
std::string Text(const char* key, const A&... a) {
    const text::FormatArg args[] = {text::FormatArg(a)...};
    return Localization::GetText(key, std::span<const text::FormatArg>(args));
}

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

// The pop-up's widgets, each named once: the three ways out, the attack and scout buttons and the three lines.
const BindTable<UIAllianceWarBattleTip>& UIAllianceWarBattleTip::Bindings() {
    static const BindTable<UIAllianceWarBattleTip> table = [] {
        using U = UIAllianceWarBattleTip;
        return BindTable<U>{
            Bind::OnClick("imgMask", &U::OnClickClose),   Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnCancel", &U::OnClickClose), Bind::Button("btnOk", &U::_btnOk, &U::OnClickOk),
            Bind::OnClick("btnScout", &U::OnClickScout),  Bind::Text("txtTip1", &U::_txtTip1),
            Bind::Text("txtTip2", &U::_txtTip2),          Bind::Text("txtTip3", &U::_txtTip3),
        };
    }();
    return table;
}

void UIAllianceWarBattleTip::RegisterClass() {
    DialogRegistry::RegisterBound<UIAllianceWarBattleTip, CGameUI>(kResKey, true, Bindings());
}

void UIAllianceWarBattleTip::OnClickClose() { Dispose(); }

void UIAllianceWarBattleTip::OnUIEnable() {
    // The pointer form of any_cast gives null instead of throwing when the payload is empty or of
    // another type. The check below therefore covers a missing context, a foreign payload and an
    // empty shared_ptr alike.
    const auto* member =
        uicontext ? std::any_cast<std::shared_ptr<CJsonAllianceBattleState>>(&uicontext->customContex) : nullptr;
    if (!member || !*member) {
        return;
    }
    _member = *member;
    _isSelf = _member->union_id == AllianceMgr::Instance()->GetAllianceID();
    ShowContent();
}

void UIAllianceWarBattleTip::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceWarBattleTip::ShowContent() {
    if (!_member) {
        return;
    }
    // For a rival this is a first setting: SetTargetTip, called at the end, may hide the attack
    // button again.
    SetShown(_btnOk, !_isSelf);
    SetShown(_txtTip2, !_isSelf);
    SetShown(_txtTip3, !_isSelf);
    AllianceWarMgr* mgr = AllianceWarMgr::Instance();
    if (_isSelf) {
        const auto record = mgr->GetMember(_member->player_id, true);
        // A fighter without a record leaves the name in the line empty.
        SetText(_txtTip1, Text("ui_alliance_war_118", record ? record->Name() : std::string()));
        return;
    }
    _targetList = mgr->GetSelectBattlePlayer();
    const auto config = JCManager::Instance()->GetConfig<JCAllianceConfig>();
    // Without the config the quota is 0, which makes _isFull true even for an empty target list (0
    // >= 0), so no new rival counts as attackable.
    _mapTargetCount = config ? config->union_config.warBattleAttackEnemy : 0;
    const auto engaged = static_cast<int32_t>(_targetList.size());
    SetText(_txtTip1, Text("ui_alliance_war_59", _mapTargetCount));
    SetText(_txtTip2, Text("ui_alliance_war_58", engaged, _mapTargetCount));
    // With a quota of 3, two engaged rivals leave room (2 >= 3 is false) and the third fills it.
    _isFull = engaged >= _mapTargetCount;
    SetTargetTip();
}

// Reads _targetList and _isFull, so ShowContent has to fill both first. The quota is tested before
// the stars: a rival with 3 stars who is not in a full list gets the _62 line, not the _60 one.
void UIAllianceWarBattleTip::SetTargetTip() {
    if (!_member) {
        return;
    }
    SetShown(_btnOk, true);
    const char* key = "ui_alliance_war_62";
    // A rival already in the list passes even when the quota is used up, since he is counted in
    // it.
    if (_targetList.Find(_member->player_id) || !_isFull) {
        key = "ui_alliance_war_61";
        if (_member->star >= kBeatenStars) {
            SetShown(_btnOk, false);
            key = "ui_alliance_war_60";
        }
    } else {
        SetShown(_btnOk, false);
    }
    SetText(_txtTip3, Localization::GetText(key));
}

void UIAllianceWarBattleTip::OnClickOk() {
    // Joining is checked at the click, not when the pop-up opens; a pop-up without a fighter ends
    // in the same tip.
    if (_member && AllianceWarMgr::Instance()->IsJoin()) {
        BattleMgr::Instance()->ReqEnterBattle(_member->player_id, EBattleGroupType::BattleGVG, false, "", 0, 0);
    } else {
        UIPopupTips::Show(Localization::GetText("ui_alliance_war_113"));
    }
    Dispose();
}

void UIAllianceWarBattleTip::OnClickScout() {
    if (_member) {
        // VisitPlayer is static and captures no pop-up, so the answer may arrive after the Dispose
        // below.
        PlayerManager::Instance()->ReqPlayerData(EPlayerDataType::PLAYER_DATA_GVG, _member->player_id, &VisitPlayer,
                                                 true);
    }
    Dispose();
}

void UIAllianceWarBattleTip::VisitPlayer(const std::shared_ptr<CJsonPlayer>& player) {
    // An empty answer is dropped and no visit event is fired.
    if (player) {
        CEventManager::FireEvent(EventSender(), CEvent::VisitPlayerEvent(player, EBattleGroupType::BattleGVG));
    }
}

}  // namespace wendle
