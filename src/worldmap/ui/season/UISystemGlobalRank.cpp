// The season ranking of the world battle: tabs, lists, headers and the own row.
#include "worldmap/ui/season/UISystemGlobalRank.h"

#include <string>
#include <utility>

#include "app/ports/RankMgrPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutValue.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "worldmap/ui/season/UISystemGlobalRankItem.h"

namespace wendle {
namespace {

// Shows the world battle ranking and pins the viewer's own row under it. Showing the dialog opens
// the alliance tab, a tab click goes through UpdateTab, and a RankSuccess event redraws directly;
// all three end in UpdateUI. UpdateUI reads _tabIndex, copies the matching list from the ranking
// manager into a member, fills the scroll list, and then finds or builds the own record for
// _selfRank. The event handler lives from OnUIEnable to OnUIDisable.
constexpr const char* kItem = "UISystemGlobalRankItem";  ///< the rank row template
constexpr const char* kSelf = "goSelfRank";              ///< the own row

using widget_show::SetShown;
using widget_show::SetText;

// Gives null when the current port is empty or is not a RankMgr, so callers test the result before
// using it. The pointer carries no ownership.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

// The ranking's widgets, each named once: the close button, the alliance and player tabs, the title and column
// heads, the list with its row template and the own row with its empty note.
const BindTable<UISystemGlobalRank>& UISystemGlobalRank::Bindings() {
    // Built on the first call and shared afterwards. The strings have to match the widget names in
    // the layout, and kItem and kSelf tie these rows to the same widgets in LayoutHints.
    static const BindTable<UISystemGlobalRank> table = [] {
        using K = eng::WidgetKind;
        using U = UISystemGlobalRank;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Button("btnGroup", &U::_btnGroup, &U::OnClickGroup),
            Bind::Button("btnPlayer", &U::_btnPlayer, &U::OnClickPlayer),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtName", &U::_txtName),
            Bind::Text("txtServer", &U::_txtServer),
            Bind::Text("txtPoint", &U::_txtPoint),
            Bind::Widget(eng::WidgetRow{"svfScrollView", K::Registered, "ScrollViewFiller"}, &U::_svfScrollView),
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UISystemGlobalRankItem"}, &U::_rankItem),
            Bind::Part(kSelf, &U::_selfRank),
        };
    }();
    return table;
}

// How the widgets are laid out: the rank row template saved hidden, and the own row wired to its empty mark below it.
const LayoutHintTable& UISystemGlobalRank::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The path becomes goSelfRank/txtEmpty. It serves both as the value of the own row's
        // _txtEmpty field and as the name of the text widget, so the two have to stay the same
        // string.
        const std::string empty = std::string(kSelf) + "/txtEmpty";
        eng::WidgetRow item = HiddenHint(kItem);
        eng::WidgetRow self = HintFor(kSelf);
        self.values = {{"_txtEmpty", eng::LayoutValue::String(empty)}};
        return LayoutHintTable{std::move(item), std::move(self), eng::WidgetRow{empty, eng::WidgetKind::Txt, {}}};
    }();
    return hints;
}

void UISystemGlobalRank::RegisterClass() {
    RegisterBoundWithHints<UISystemGlobalRank, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISystemGlobalRank::Awake() {
    SingleInstanceUI::Awake();
    SetText(_txtTitle.get(), Localization::GetText("pk_t6"));
    SetShown(_txtTitle.get(), true);
}

void UISystemGlobalRank::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handler captures this, so it has to be gone once the dialog is hidden; OnUIDisable
    // unregisters by the same pointer.
    RegEventHandler<CEvent::RankSuccess>([this](const EventSender&, const CEvent::RankSuccess&) {
        DebugLogger::Log("_OnRankSuccess.!!!!");
        UpdateUI();
    });
    // Each showing starts on the alliance tab, whichever tab was open before, and this call also
    // does the first draw.
    OnClickGroup();
}

void UISystemGlobalRank::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UISystemGlobalRank::OnClickGroup() {
    _tabIndex = kUnionTab;
    UpdateTab();
}

void UISystemGlobalRank::OnClickPlayer() {
    DebugLogger::Log("OnClickInfo");
    _tabIndex = kPlayerTab;
    UpdateTab();
}

// The button of the open tab stops being interactable, so the two work as a switch: with _tabIndex
// 1 the alliance button is off and the player button is on.
void UISystemGlobalRank::UpdateTab() {
    if (_btnPlayer) {
        _btnPlayer->SetInteractable(_tabIndex != kPlayerTab);
    }
    if (_btnGroup) {
        _btnGroup->SetInteractable(_tabIndex != kUnionTab);
    }
    UpdateUI();
}

// Without a manager the list is empty, yet the own row is still filled from the player's data with
// score 0. Without a scroll list the own row and the column heads are still drawn.
void UISystemGlobalRank::UpdateUI() {
    RankMgr* ranks = Ranks();
    const PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
    ScrollViewFiller* svf = _svfScrollView.get();
    if (svf) {
        svf->SetTemplate(_rankItem.get());
    }
    if (_tabIndex == kUnionTab) {
        // The member holds its own copy of the list, which keeps the shared records alive while
        // rows show them.
        unions_ = ranks ? ranks->WorldBattleUnionData() : RankMgr::UnionList{};
        if (svf) {
            svf->SetItemsParams(ScrollItemList(unions_));
            svf->RefreshItems(true);
        }
        std::shared_ptr<CJsonUnionBase> own;
        // Stays -1 for an alliance outside the list. Otherwise it is the zero-based index, null
        // entries counted: a match in the third entry gives 2, which the row shows as 3.
        int32_t position = -1;
        for (size_t i = 0; i < unions_.size(); ++i) {
            if (unions_[i] && unions_[i]->id == me.UnionId()) {
                own = unions_[i];
                position = static_cast<int32_t>(i);
                break;
            }
        }
        // An alliance outside the list gets a record built from the player's own data, so the
        // pinned row does not keep showing an earlier one.
        if (!own) {
            own = std::make_shared<CJsonUnionBase>();
            own->id = me.UnionId();
            own->name = me.UnionName();
            own->lev = me.UserLv();
            const std::shared_ptr<CJsonServer> server = me.ServerInfo();
            own->serverId = server ? server->id : 0;
            // The icon is text in the alliance record and a number in the player record; missing
            // base data gives an empty string here and 0 there.
            own->unionIcon = me.PlayerData && me.PlayerData->base2 ? std::to_string(me.PlayerData->base2->union_icon)
                                                                   : std::string();
            own->score = ranks ? static_cast<int32_t>(ranks->GetOwnScore(ERankType::RANK_TYPE_SLG_GLOBAL_UNION)) : 0;
        }
        if (UISystemGlobalRankItem* self = _selfRank.get()) {
            self->SetUnion(std::move(own), position);
        }
        SetText(_txtName.get(), Localization::GetText("slg_world_battle_text_46"));
        SetText(_txtServer.get(), Localization::GetText("slg_world_battle_text_47"));
        SetText(_txtPoint.get(), Localization::GetText("slg_world_battle_text_66"));
        return;
    }
    // A null list pointer is treated like an empty list, so the scroll list is cleared rather than
    // left with old rows.
    RankMgr::PlayerList* list = ranks ? ranks->GetRankDatas(ERankType::RANK_TYPE_SLG_GLOBAL) : nullptr;
    players_ = list ? *list : RankMgr::PlayerList{};
    if (svf) {
        svf->SetItemsParams(ScrollItemList(players_));
        svf->RefreshItems(true);
    }
    std::shared_ptr<CJsonPlayerBase> own;
    for (const auto& entry : players_) {
        if (entry && entry->playerId == me.PlayerId()) {
            own = entry;
            break;
        }
    }
    if (!own) {
        own = std::make_shared<CJsonPlayerBase>();
        own->name = me.UserName();
        own->lev = me.UserLv();
        own->unionId = me.UnionId();
        own->unionName = me.UnionName();
        own->unionIcon = me.PlayerData && me.PlayerData->base2 ? me.PlayerData->base2->union_icon : 0;
        own->score = ranks ? static_cast<int32_t>(ranks->GetOwnScore(ERankType::RANK_TYPE_SLG_GLOBAL)) : 0;
        // Ranks are stored from 0, so -1 means not ranked: the own row then hides its rank text
        // and shows the empty mark.
        own->rank = -1;
    }
    if (UISystemGlobalRankItem* self = _selfRank.get()) {
        self->SetPlayer(std::move(own));
    }
    SetText(_txtName.get(), Localization::GetText("slg_world_battle_text_45"));
    SetText(_txtServer.get(), Localization::GetText("slg_world_battle_text_46"));
    SetText(_txtPoint.get(), Localization::GetText("slg_world_battle_text_48"));
}

}  // namespace wendle
