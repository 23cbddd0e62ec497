// The alliance war's fighter list: its order, the own line, the rows and the request for help.
#include "alliance/ui/war/UIAllianceWarPlayer.h"

#include <algorithm>
#include <any>
#include <string>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/war/UIAllianceWarPlayerWarItem.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetText;

// Takes a sorted snapshot of the joined members when the dialog is enabled and shows it in a
// scroll list, next to the viewer's own line. Awake connects the row callback and the template;
// SetPlayerList then gives the list a count, and UpdateList looks each row's member up in the
// snapshot by index. The help button leads to HelpOpenParam, which gathers the alliance data for
// the help dialog. Registration hands over the widget table together with the layout hints for the
// row template.
constexpr const char* kPlayerTemp = "goPlayerTemp";  ///< the player row template

}  // namespace

// The dialog's widgets, each named once: the two ways out, the own line with its help button, and the list with its
// row template.
const BindTable<UIAllianceWarPlayer>& UIAllianceWarPlayer::Bindings() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const BindTable<UIAllianceWarPlayer> table = [] {
        using U = UIAllianceWarPlayer;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("imgMask", &U::OnClickClose),
            Bind::Object("goPlayerSelf", &U::_selfInfo),
            Bind::Text("txtUserLv", &U::_txtLv),
            Bind::Text("txtUserName", &U::_txtName),
            Bind::Text("txtScore", &U::_txtScore),
            Bind::Text("txtBattleNum", &U::_txtBattleNum),
            Bind::Button("btnApply", &U::_btnApply, &U::OnClickApply),
            Bind::Widget(eng::WidgetRow{"goPlayerList", K::Registered, "ScrollViewEx"}, &U::_scrollView),
            Bind::Widget(eng::WidgetRow{kPlayerTemp, K::Registered, "UILink"}, &U::_playerTemp),
        };
    }();
    return table;
}

// How the widgets are laid out: the player row template is saved hidden, with its own widgets.
const LayoutHintTable& UIAllianceWarPlayer::LayoutHints() {
    static const LayoutHintTable hints = PartHints(UIAllianceWarPlayerWarItem::Widgets(kPlayerTemp), kPlayerTemp);
    return hints;
}

void UIAllianceWarPlayer::RegisterClass() {
    RegisterBoundWithHints<UIAllianceWarPlayer, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceWarPlayer::Awake() {
    CGameUI::Awake();
    _allianceWarMgr = AllianceWarMgr::Instance();
    if (ScrollViewEx* list = _scrollView.get()) {
        // The callback reads `_showPlayer` by index, so code that changes that vector must also
        // give the list its new count, as SetPlayerList does.
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* row) { UpdateList(index, row); });
        list->UseItemTemplate(_playerTemp);
    }
}

void UIAllianceWarPlayer::OnClickClose() { Dispose(); }

void UIAllianceWarPlayer::OnUIEnable() { SetPlayerList(); }

bool UIAllianceWarPlayer::IsHelpStage(EAllianceWarState state) {
    return state == EAllianceWarState::BattlePrepare || state == EAllianceWarState::Battle;
}

std::vector<std::shared_ptr<AllianceWarPlayerData>> UIAllianceWarPlayer::SortedFighters(const AllianceWarMgr& mgr) {
    // `auto` makes this a vector of its own, so sorting it leaves the manager's order untouched.
    auto out = mgr.GetStateMember(EAllianceWarMemberState::Join);
    // A later key counts only when the earlier ones are equal. Members with (rank, score) of (3,
    // 900), (4, 100) and (3, 950) come out as (4, 100), (3, 950), (3, 900).
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->UnionRank() != b->UnionRank()) {
            return a->UnionRank() > b->UnionRank();
        }
        if (a->HeroScore() != b->HeroScore()) {
            return a->HeroScore() > b->HeroScore();
        }
        return a->Lv() > b->Lv();
    });
    return out;
}

void UIAllianceWarPlayer::SetPlayerList() {
    // Falls back to the instance when Awake has not stored the manager yet.
    AllianceWarMgr* mgr = _allianceWarMgr ? _allianceWarMgr : AllianceWarMgr::Instance();
    _selfData = mgr->GetSelfData();
    _showPlayer = SortedFighters(*mgr);
    // The snapshot is replaced before the list learns its size, because row updates read it and
    // would otherwise show the previous members.
    if (ScrollViewEx* list = _scrollView.get()) {
        list->UpdateData(static_cast<int32_t>(_showPlayer.size()), true);
    }
    const bool joined = mgr->IsJoin();
    if (_selfInfo) {
        _selfInfo->SetActive(joined);
    }
    // Without a place among the fighters the own line is hidden, so its texts and help button need
    // no update.
    if (!joined) {
        return;
    }
    if (_selfData) {
        SetText(_txtLv, std::to_string(_selfData->Lv()));
        SetText(_txtName, _selfData->Name());
        SetText(_txtScore, std::to_string(_selfData->HeroScore()));
        SetText(_txtBattleNum, std::to_string(_selfData->BattleNum()));
    }
    // Decided from the stage at this moment; a later change of stage shows only after the next
    // call.
    if (_btnApply) {
        _btnApply->SetActive(IsHelpStage(mgr->AllianceWarState()));
    }
}

void UIAllianceWarPlayer::UpdateList(int32_t index, eng::RectTransform* row) {
    // With five fighters the indexes 0 to 4 pass; for others the row is left as it is.
    if (!row || index < 0 || static_cast<size_t>(index) >= _showPlayer.size()) {
        return;
    }
    UIAllianceWarPlayerWarItem* item = _listItem.Of(*row);
    if (!item) {
        return;
    }
    // RowOf skips inactive rows, so a row has to be switched on to be found; its template is saved
    // hidden.
    item->GameObject().SetActive(true);
    item->ShowInfo(_showPlayer[static_cast<size_t>(index)]);
}

UIAllianceWarPlayerWarItem* UIAllianceWarPlayer::RowOf(size_t index) const {
    if (index >= _showPlayer.size()) {
        return nullptr;
    }
    // Searches by the member a row shows, since the cache is not keyed by index. The activity test
    // rules out hidden rows that still hold a member from earlier, and also means that nothing is
    // found while the dialog itself is inactive.
    for (const auto& [row, item] : _listItem.All()) {
        if (item && item->GameObject().ActiveInHierarchy() && item->Member() == _showPlayer[index]) {
            return item.get();
        }
    }
    return nullptr;
}

UIAllianceOpenParam UIAllianceWarPlayer::HelpOpenParam() {
    UIAllianceOpenParam param;
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // With base data present, id, name and details come from the alliance manager. Without it the
    // player's own record supplies id and name, and `baseData` keeps its default. A player in no
    // alliance gets the parameter as constructed.
    if (player.IsInUnion()) {
        AllianceMgr* alliance = AllianceMgr::Instance();
        if (const auto base = alliance->GetAllianceBaseInfo()) {
            param.allianceID = alliance->GetAllianceID();
            param.allianceName = base->name;
            param.baseData = alliance->GetAllianceInfo();
        } else {
            param.allianceID = player.UnionId();
            param.allianceName = player.UnionName();
        }
    }
    // The help dialog still opens: it shows its own empty state for an unknown alliance.
    if (param.allianceID == 0) {
        eng::Logger::Write(eng::LogType::Error, "[Union]union data error");
    }
    return param;
}

void UIAllianceWarPlayer::OnClickSend() {
    if (CUIManager* mgr = CUIManager::Current()) {
        // The parameter travels inside a std::any, so the receiver has to cast it to exactly
        // UIAllianceOpenParam.
        mgr->OpenUI("UIAllianceSendHelp", std::make_shared<UIContex>(std::any(HelpOpenParam())), false);
    }
}

}  // namespace wendle
