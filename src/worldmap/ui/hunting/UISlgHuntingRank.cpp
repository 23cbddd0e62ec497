// The hunting ranking dialog.
#include "worldmap/ui/hunting/UISlgHuntingRank.h"

#include <memory>
#include <string>
#include <vector>

#include "app/ports/RankMgrPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/hunting/UISlgHuntingRankItem.h"

namespace wendle {
namespace {

/// The rank and reward row templates, each named after its type.
constexpr const char* kRows[] = {"UISlgHuntingRankItem", "UISlgHuntingRewardItem"};

using widget_show::SetShown;

// Shows either the hunting ranking with the player's own row or the rank rewards, depending on
// _tabIndex. The tab buttons set the index and go through UpdateTab, which locks the active button
// and calls UpdateUI; a ranking reply calls UpdateUI directly and so keeps the current tab.
// UpdateUI copies the data into members before giving it to a list, since the list reads from them
// afterwards. Awake sets the row templates, and the event handler lives only between OnUIEnable
// and OnUIDisable.
constexpr auto kRank = ERankType::RANK_TYPE_SLG_HUNTING;

// Goes from the port to the concrete manager. The result is null when no port is set or it holds
// another type, so callers must check it.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

// The dialog's widgets, each named once: the close button, the title, the two tab buttons, the ranking page with its
// list and the own line, the reward page with its list, and the two lists' row templates.
const BindTable<UISlgHuntingRank>& UISlgHuntingRank::Bindings() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const BindTable<UISlgHuntingRank> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgHuntingRank;
        // Parent names are std::string so that child paths can be joined: rank + "/svfScrollView"
        // gives "goRank/svfScrollView". Both pages' children are found under their own page this
        // way.
        const std::string rank = "goRank";
        const std::string preview = "goPreview";
        return BindTable<U>{Bind::OnClick("btnClose", &U::Close),
                            Bind::Text("txtTitle", &U::_txtTitle),
                            Bind::Button("btnRank", &U::_btnRank, &U::OnClickRank),
                            Bind::Button("btnPreview", &U::_btnPreview, &U::OnClickPreview),
                            Bind::Object(rank, &U::_goRank),
                            Bind::Part(rank + "/svfScrollView", &U::_svfScrollView),
                            Bind::Part(rank + "/goSelfRank", &U::_selfRank),
                            Bind::Object(preview, &U::_goPreview),
                            Bind::Part(preview + "/svfScrollPreview", &U::_svfScrollPreview),
                            Bind::Widget(eng::WidgetRow{kRows[0], K::Registered, kRows[0]}, &U::rankItem_),
                            Bind::Widget(eng::WidgetRow{kRows[1], K::Registered, kRows[1]}, &U::rewardItem_)};
    }();
    return table;
}

// How the widgets are laid out: the rank and reward row templates saved hidden.
const LayoutHintTable& UISlgHuntingRank::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        // Walks the same names that Bindings uses for the templates, so a renamed row changes in
        // both tables together.
        for (const char* name : kRows) {
            eng::WidgetRow row = HiddenHint(name);
            t.push_back(std::move(row));
        }
        return t;
    }();
    return hints;
}

void UISlgHuntingRank::RegisterClass() {
    RegisterBoundWithHints<UISlgHuntingRank, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgHuntingRank::Awake() {
    CGameUI::Awake();
    widget_show::SetText(_txtTitle.get(), Localization::GetText("slg_hunting_25"));
    SetShown(_txtTitle.get(), true);
    // Each list gets its template here, apart from the items, which UpdateUI replaces again and
    // again.
    if (_svfScrollView) {
        _svfScrollView->SetTemplate(rankItem_.get());
    }
    if (_svfScrollPreview) {
        _svfScrollPreview->SetTemplate(rewardItem_.get());
    }
}

void UISlgHuntingRank::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handler captures this, so it must not outlast the showing; OnUIDisable removes it.
    RegEventHandler<CEvent::RankSuccess>([this](const EventSender&, const CEvent::RankSuccess&) { UpdateUI(); });
    // Every opening starts on the ranking tab, whichever one was left open, and this call also
    // makes the first draw.
    OnClickRank();
}

void UISlgHuntingRank::OnUIDisable() {
    CGameUI::OnUIDisable();
    // Removes the handlers registered under this dialog. Without it a later ranking reply would
    // still redraw a closed dialog, and reopening would add a second handler.
    CEventManager::UnregEventHandler(this);
}

void UISlgHuntingRank::OnClickRank() {
    _tabIndex = kRankTab;
    UpdateTab();
}

void UISlgHuntingRank::OnClickPreview() {
    _tabIndex = kRewardTab;
    UpdateTab();
}

// The active tab's button is disabled and the other enabled: with _tabIndex 1 the ranking button
// is locked and the reward button can be pressed. Redrawing comes last, for the tab just chosen.
void UISlgHuntingRank::UpdateTab() {
    if (_btnPreview) {
        _btnPreview->SetInteractable(_tabIndex != kRewardTab);
    }
    if (_btnRank) {
        _btnRank->SetInteractable(_tabIndex != kRankTab);
    }
    UpdateUI();
}

void UISlgHuntingRank::UpdateUI() {
    SetShown(_goRank.get(), _tabIndex == kRankTab);
    SetShown(_goPreview.get(), _tabIndex == kRewardTab);
    if (_tabIndex == kRewardTab) {
        const std::vector<JCRankRewardData>* rows =
            RankRewardMgr::Instance()->GetGroupFromID(UISlgHuntingRankItem::kRewardGroup);
        // Copies the list cells hold, so that a configuration reload cannot pull a row from under them.
        _rewardRows.clear();
        // A missing reward group counts as an empty one, so the list is emptied instead of keeping
        // earlier rows. The range-for keeps the temporary vector alive until the loop ends.
        for (const JCRankRewardData& row : rows ? *rows : std::vector<JCRankRewardData>{}) {
            _rewardRows.push_back(std::make_shared<const JCRankRewardData>(row));
        }
        if (ScrollViewFiller* svf = _svfScrollPreview.get()) {
            svf->SetItemsParams(ScrollItemList(_rewardRows));
            svf->RefreshItems(true);
        }
        // The reward tab needs neither the ranking nor the own row; both are brought up to date
        // when the ranking tab is next drawn.
        return;
    }
    RankMgr* ranks = Ranks();
    RankMgr::PlayerList* list = ranks ? ranks->GetRankDatas(kRank) : nullptr;
    // Copying the list keeps the shown entries independent of later changes to the manager's list.
    // With no manager or no data, the list becomes empty.
    _players = list ? *list : RankMgr::PlayerList{};
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetItemsParams(ScrollItemList(_players));
        svf->RefreshItems(true);
    }
    const int64_t own = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    bool found = false;
    for (const auto& entry : _players) {
        // Entries may be null and are skipped. The search covers the list shown, so a player
        // outside it counts as unranked.
        if (entry && entry->playerId == own) {
            found = true;
            if (UISlgHuntingRankItem* self = _selfRank.get()) {
                self->SetPlayer(entry);
            }
        }
    }
    // Covers an empty ranking too: the own row then switches to its empty text instead of showing
    // an old entry.
    if (!found) {
        if (UISlgHuntingRankItem* self = _selfRank.get()) {
            self->SetVisible();
        }
    }
}

}  // namespace wendle
