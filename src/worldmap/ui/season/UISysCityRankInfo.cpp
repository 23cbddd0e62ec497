// The system-city ranking: its tabs, its requests, its lists and the own rows.
#include "worldmap/ui/season/UISysCityRankInfo.h"

#include <utility>

#include "alliance/AllianceMgr.h"
#include "app/ports/RankMgrPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/season/UISysCityPlayerItem.h"
#include "worldmap/ui/season/UISysCityUnionItem.h"

namespace wendle {
namespace {

// Runs the two-tab ranking dialog, one list of alliances and one of players, with _curType
// deciding which is shown. OnTabClick sets _curType and sends the request; alliances come back
// through a callback into _unions, while players stay in the rank manager and are announced by the
// RankSuccess event. Both replies lead to RefreshItemList, which shows one list, fills it, redraws
// the matching own row and sets the empty note. OnUIEnable has to follow the event before it opens
// the first tab, so that no player reply goes unheard.
constexpr const char* kTabs = "goTabs";                           ///< the tab bar
// The order matters: Bindings takes entry 0 as the player template and entry 1 as the alliance
// template, and LayoutHints hides both by the same names.
constexpr const char* kRows[] = {"goPlayerItem", "goUnionItem"};  ///< the player and alliance row templates

using widget_show::SetShown;

/// The rank manager behind its port; null while another service fills it.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

// OnTabClick compares the clicked index with these two values, so they have to stay below the tab
// count of 2 set in LayoutHints.
constexpr int32_t kUnionTab = 0;
constexpr int32_t kPlayerTab = 1;

}  // namespace

// The ranking's widgets, each named once: the close button, the two tabs, the player and alliance lists with their
// row templates, the own player's and own alliance's rows and the empty note.
const BindTable<UISysCityRankInfo>& UISysCityRankInfo::Bindings() {
    // Built on the first call and shared by later ones; it holds member pointers and no dialog
    // instance, which is what makes sharing possible.
    static const BindTable<UISysCityRankInfo> table = [] {
        using K = eng::WidgetKind;
        using U = UISysCityRankInfo;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Part(kTabs, &U::_tabBtns),
            Bind::Widget(eng::WidgetRow{"goPlayerRank", K::Registered, "ScrollViewFiller"}, &U::_svfPlayer),
            Bind::Widget(eng::WidgetRow{"goUnionRank", K::Registered, "ScrollViewFiller"}, &U::_svfUnion),
            Bind::Widget(eng::WidgetRow{kRows[0], K::Registered, "UISysCityPlayerItem"}, &U::_playerItem),
            Bind::Widget(eng::WidgetRow{kRows[1], K::Registered, "UISysCityUnionItem"}, &U::_unionItem),
            Bind::Part("goSelfPlayer", &U::_goSelfPlayer),
            Bind::Part("goSelfUnion", &U::_goSelfUnion),
            Bind::Text("txtNullTip", &U::_txtNullTip),
        };
    }();
    return table;
}

// How the widgets are laid out: the two tabs, and the player and alliance row templates saved hidden.
const LayoutHintTable& UISysCityRankInfo::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow tabs = HintFor(kTabs);
        tabs.tabs = 2;
        tabs.tabType = "TabButton";
        LayoutHintTable t{std::move(tabs)};
        for (const char* name : kRows) {
            eng::WidgetRow row = HiddenHint(name);
            t.push_back(std::move(row));
        }
        return t;
    }();
    return hints;
}

void UISysCityRankInfo::RegisterClass() {
    RegisterBoundWithHints<UISysCityRankInfo, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISysCityRankInfo::Awake() {
    SingleInstanceUI::Awake();
    if (TabButtonGroup* tabs = _tabBtns.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>([this](int32_t i) { OnTabClick(i); }));
    }
}

void UISysCityRankInfo::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::RankSuccess>(
        [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    OnTabClick(kUnionTab);
}

void UISysCityRankInfo::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UISysCityRankInfo::OnTabClick(int32_t i) {
    if (TabButtonGroup* tabs = _tabBtns.get()) {
        // Needed because OnUIEnable opens a tab without a click. An index other than 0 or 1 is
        // still marked here, but _curType stays and nothing is requested.
        tabs->SetCurIndex(i);
    }
    RankMgr* ranks = Ranks();
    if (i == kPlayerTab) {
        // The type changes at once, the lists do not: the earlier list stays on screen until a
        // reply reaches RefreshItemList.
        _curType = ERankType::RANK_TYPE_SLG_GLOBAL;
        if (ranks) {
            ranks->_ReqRankDataWithNumber(_curType, kPlayerCount, nullptr);
        }
    } else if (i == kUnionTab) {
        _curType = ERankType::RANK_TYPE_SLG_GLOBAL_UNION;
        if (ranks) {
            // The callback reaches the dialog through this Ref and tests it first, so a reply that
            // finds it empty does nothing.
            eng::Ref<UISysCityRankInfo> self(this);
            ranks->ReqUnionRankData(_curType, [self](const std::shared_ptr<CSTcpMsg>& msg) {
                if (UISysCityRankInfo* dialog = self.get()) {
                    dialog->OnGetUnionRankSuccess(msg);
                }
            });
        }
    }
}

void UISysCityRankInfo::OnGetUnionRankSuccess(const std::shared_ptr<CSTcpMsg>& msg) {
    // A missing reply or a code other than 0 ends here, and both the stored alliances and the
    // drawing stay as they were.
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    auto rsp = msg->RspAs<MsgRspRank>();
    if (!rsp) {
        return;
    }
    // A successful reply without data counts as an empty ranking and clears the list, unlike a
    // failed one. If the player tab was opened in the meantime, the alliances are still stored,
    // but the redraw below paints players.
    _unions = rsp->data ? rsp->data->unionMembers : RankMgr::UnionList{};
    RefreshItemList();
}

void UISysCityRankInfo::OnRankSuccess(int32_t rankType) {
    if (rankType == static_cast<int32_t>(_curType)) {
        RefreshItemList();
    }
}

void UISysCityRankInfo::RefreshItemList() {
    const bool unions = _curType == ERankType::RANK_TYPE_SLG_GLOBAL_UNION;
    const bool players = _curType == ERankType::RANK_TYPE_SLG_GLOBAL;
    SetShown(_svfUnion.get(), unions);
    SetShown(_svfPlayer.get(), players);
    size_t count = 0;
    if (players) {
        RankMgr* ranks = Ranks();
        // Null without a manager as well as when it returns no list; either way the rows are
        // filled from an empty list and the count is 0.
        RankMgr::PlayerList* list = ranks ? ranks->GetRankDatas(_curType) : nullptr;
        count = list ? list->size() : 0;
        if (ScrollViewFiller* svf = _svfPlayer.get()) {
            svf->SetTemplate(_playerItem.get());
            svf->SetItemsParams(list ? ScrollItemList(*list) : ScrollItemList(nullptr));
            // Each redraw, even one set off by a late reply, returns the list to its first row.
            svf->SkipToIndex(0);
            svf->RefreshItems(true);
        }
        RefreshSelfPlayerInfo();
    } else if (unions) {
        count = _unions.size();
        if (ScrollViewFiller* svf = _svfUnion.get()) {
            svf->SetTemplate(_unionItem.get());
            svf->SetItemsParams(ScrollItemList(_unions));
            svf->SkipToIndex(0);
            svf->RefreshItems(true);
        }
        RefreshSelfUnionInfo();
    }
    // The count covers the list alone: with 0 entries the note shows even though the own row is
    // filled, and with 1 it is hidden.
    SetShown(_txtNullTip.get(), count == 0);
}

void UISysCityRankInfo::RefreshSelfPlayerInfo() {
    UISysCityPlayerItem* row = _goSelfPlayer.get();
    RankMgr* ranks = Ranks();
    // Without the row widget or the manager, the row keeps what it last showed.
    if (!row || !ranks) {
        return;
    }
    const PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const auto type = ERankType::RANK_TYPE_SLG_GLOBAL;
    // The manager's rank is raised by 1 for display: 0 is drawn as rank 1, and -1 would be passed
    // on as 0.
    row->RefreshContent(ranks->GetOwnRank(type) + 1, ranks->GetOwnScore(type), me.UserLv(), me.UserName(), me.UnionId(),
                        me.UnionIcon(), me.UnionName());
}

void UISysCityRankInfo::RefreshSelfUnionInfo() {
    UISysCityUnionItem* row = _goSelfUnion.get();
    RankMgr* ranks = Ranks();
    if (!row || !ranks) {
        return;
    }
    const PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const auto type = ERankType::RANK_TYPE_SLG_GLOBAL_UNION;
    const std::shared_ptr<CJsonAllianceBase> alliance = AllianceMgr::Instance()->GetAllianceBaseInfo();
    const std::shared_ptr<CJsonServer> server = me.ServerInfo();
    // Level and server id fall back to 0 when their record is missing, so the row is still filled
    // with rank, score and alliance name.
    row->RefreshContent(ranks->GetOwnRank(type) + 1, ranks->GetOwnScore(type), alliance ? alliance->level : 0,
                        server ? static_cast<int32_t>(server->id) : 0, me.UnionId(), me.UnionIcon(), me.UnionName());
}

}  // namespace wendle
