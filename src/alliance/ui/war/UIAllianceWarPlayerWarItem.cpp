// One row of the alliance war's fighter list.
#include "alliance/ui/war/UIAllianceWarPlayerWarItem.h"

#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceWarPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIAllianceReinforceData.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UIAllianceWarPlayerWarItem>("UIAllianceWarPlayerWarItem"); });
    return true;
}();

using widget_show::SetText;

}  // namespace

void UIAllianceWarPlayerWarItem::InitUIInfo() {
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _txtLv = _uiLink->Get<eng::Text>("txtUserLv");
    _txtName = _uiLink->Get<eng::Text>("txtUserName");
    _txtScore = _uiLink->Get<eng::Text>("txtScore");
    _txtBattleNum = _uiLink->Get<eng::Text>("txtBattleNum");
    _btnApply = _uiLink->Get<eng::Button>("btnApply");
    _btnSend = _uiLink->Get<eng::Button>("btnSend");
    _uiLink->AddClickEvent("btnApply", UILink::ClickHandler([] { UIAllianceWarPlayer::OnClickSend(); }));
    _uiLink->AddClickEvent("btnSend", UILink::ClickHandler([this] { OnClickReinforcement(); }));
}

void UIAllianceWarPlayerWarItem::ShowInfo(std::shared_ptr<AllianceWarPlayerData> member) {
    _member = std::move(member);
    if (!_member) {
        return;
    }
    SetText(_txtLv, std::to_string(_member->Lv()));
    SetText(_txtName, _member->Name());
    SetText(_txtScore, std::to_string(_member->HeroScore()));
    SetText(_txtBattleNum, std::to_string(_member->BattleNum()));
    if (_btnApply) {
        _btnApply->GameObject().SetActive(false);
    }
    if (_btnSend) {
        _btnSend->GameObject().SetActive(false);
    }
    if (!UIAllianceWarPlayer::IsHelpStage(AllianceWarMgr::Instance()->AllianceWarState())) {
        return;
    }
    const bool own = SelfPlayerInfo::Instance()->IsSelfWithPlayerID(_member->PlayerID());
    if (_btnApply) {
        _btnApply->GameObject().SetActive(own);
    }
    if (_btnSend && !own) {
        const int32_t sendable = AllianceMgr::Instance()->GetVar("union_m_r_" + std::to_string(_member->PlayerID()));
        _btnSend->GameObject().SetActive(sendable > 0);
    }
}

void UIAllianceWarPlayerWarItem::OnClickReinforcement() {
    if (!_member || !_member->PlayerData()) {
        return;
    }
    const CJsonAllianceMember& record = *_member->PlayerData();
    UIAllianceReinforceData data;
    data.playerId = _member->PlayerID();
    data.name = record.name;
    data.lev = record.lev;
    data.vipLev = record.vipLev;
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIAllianceReinforce", std::make_shared<UIContex>(std::any(data)), true);
    }
}

}  // namespace wendle
