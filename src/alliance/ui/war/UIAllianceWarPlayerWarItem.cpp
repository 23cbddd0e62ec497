// One row of the alliance war's fighter list.
#include "alliance/ui/war/UIAllianceWarPlayerWarItem.h"

#include <string>
#include <utility>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceWarPlayer.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIAllianceReinforceData.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills one fighter row and decides which of its buttons may be pressed. A static initialiser
// ships the type's registration, and the binding table serves both the layout rows and the
// run-time binding. InitUIInfo has to run before ShowInfo, because it is what connects the widget
// fields that ShowInfo writes to. ShowInfo keeps the member, and the reinforcement click later
// reads that same member to build the payload of the dialog it opens.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UIAllianceWarPlayerWarItem>("UIAllianceWarPlayerWarItem"); });
    return true;
}();

using widget_show::SetText;

}  // namespace

// The row's widgets, each named once: the fighter's four texts, the help button and the reinforcement button.
const BindTable<UIAllianceWarPlayerWarItem>& UIAllianceWarPlayerWarItem::Bindings() {
    // Built on the first call and shared by all rows afterwards. Widgets and InitUIInfo both read
    // it, so a widget renamed here changes in the layout rows and in the binding together.
    static const BindTable<UIAllianceWarPlayerWarItem> table = [] {
        using I = UIAllianceWarPlayerWarItem;
        return BindTable<I>{
            Bind::Text("txtUserLv", &I::_txtLv),
            Bind::Text("txtUserName", &I::_txtName),
            Bind::Text("txtScore", &I::_txtScore),
            Bind::Text("txtBattleNum", &I::_txtBattleNum),
            Bind::Button("btnApply", &I::_btnApply, &I::OnClickApply),
            Bind::Button("btnSend", &I::_btnSend, &I::OnClickReinforcement),
        };
    }();
    return table;
}

std::vector<eng::WidgetRow> UIAllianceWarPlayerWarItem::Widgets(const std::string& path) {
    return TemplateRows(path, WidgetRows(Bindings()), std::string(eng::SimpleTypeName<UIAllianceWarPlayerWarItem>()),
                        true);
}

void UIAllianceWarPlayerWarItem::InitUIInfo() {
    _uiLink = GameObject().GetComponent<UILink>();
    // Without a UILink on the row's object nothing is bound, the button fields stay empty, and
    // ShowInfo skips them.
    if (_uiLink) {
        BindWidgets(Bindings(), *this, *_uiLink);
    }
}

void UIAllianceWarPlayerWarItem::OnClickApply() { UIAllianceWarPlayer::OnClickSend(); }

// A null member is stored, but the texts and buttons keep their last state; the reinforcement
// click then does nothing.
void UIAllianceWarPlayerWarItem::ShowInfo(std::shared_ptr<AllianceWarPlayerData> member) {
    _member = std::move(member);
    if (!_member) {
        return;
    }
    SetText(_txtLv, std::to_string(_member->Lv()));
    SetText(_txtName, _member->Name());
    SetText(_txtScore, std::to_string(_member->HeroScore()));
    SetText(_txtBattleNum, std::to_string(_member->BattleNum()));
    // Both buttons are hidden first, so a reused row cannot keep a button of its previous fighter
    // or stage when the stage check below returns early.
    if (_btnApply) {
        _btnApply->GameObject().SetActive(false);
    }
    if (_btnSend) {
        _btnSend->GameObject().SetActive(false);
    }
    if (!UIAllianceWarPlayer::IsHelpStage(AllianceWarMgr::Instance()->AllianceWarState())) {
        return;
    }
    // The two buttons exclude each other: the player's own row can offer only the help button, any
    // other row only the reinforcement button.
    const bool own = SelfPlayerInfo::Instance()->IsSelfWithPlayerID(_member->PlayerID());
    if (_btnApply) {
        _btnApply->GameObject().SetActive(own);
    }
    if (_btnSend && !own) {
        // The variable's name ends in the fighter's id: for player 42 it is "union_m_r_42". A
        // value of 3 shows the button, 0 or less leaves it hidden.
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
        // The std::any holds the data struct by value, so the payload does not depend on this row.
        // The receiver must cast to exactly UIAllianceReinforceData.
        mgr->OpenUI("UIAllianceReinforce", std::make_shared<UIContex>(std::any(data)), true);
    }
}

}  // namespace wendle
