// The labour-day ranking: its registration, its twenty rows, the own row and the grand-prize line.
#include "activities/ui/events/labour_day/UILaborDayRankDialog.h"

#include <string>
#include <utility>

#include "activities/ui/events/labour_day/UILaborDayRankItem.h"
#include "app/ports/RankMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Draws a ranking window from the list the rank manager already holds. InitUI does the whole
// rebuild and runs when the dialog is enabled and again on each RankSuccess event until it is
// disabled. Each run makes a fixed number of rows, padding a short list with placeholders, and
// gives them to the scroll filler. It then updates the player's own row and the grand-prize texts.
constexpr const char* kList = "svfScrollView";      ///< the rank list
constexpr const char* kRow = "UILaborDayRankItem";  ///< its row template

// Null when the port holds no RankMgr; InitUI then builds a page of placeholders.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

// Ranks count from zero and the row draws rank + 1, so Placeholder(4) shows as 5. A null entry
// would not do here, because the row's SetFillParam ignores null and would keep its old content.
std::shared_ptr<CJsonPlayerBase> Placeholder(int32_t rank) {
    auto row = std::make_shared<CJsonPlayerBase>();
    row->rank = rank;
    return row;
}

}  // namespace

// The ranking's widgets, each named once: the title and the grand-prize texts, the two ways out, the list with its
// hidden row template and the own row.
const BindTable<UILaborDayRankDialog>& UILaborDayRankDialog::Bindings() {
    static const BindTable<UILaborDayRankDialog> table = [] {
        using U = UILaborDayRankDialog;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),         Bind::Text("txtTopReward", &U::_txtTopReward),
            Bind::Text("txtTopPlayer", &U::_txtTopPlayer), Bind::Text("txtTopPoint", &U::_txtTopPoint),
            Bind::OnClick("btnClose", &U::OnClickClose),   Bind::OnClick("btnReturn", &U::OnClickReturn),
            Bind::Part(kList, &U::_svfScrollView),         Bind::Part(kRow, &U::_rankRewardItem),
            Bind::Part("goSelfRank", &U::_selfRank),
        };
    }();
    return table;
}

// How the widgets are laid out: rows a tenth of the synthesised viewport high, so several show at once, and their
// template saved hidden.
const LayoutHintTable& UILaborDayRankDialog::LayoutHints() {
    static const LayoutHintTable hints = ListOfSmallRows(kList, kRow, 10);
    return hints;
}

// Calling Shipped makes this file refer to the row's object file, so a static-library link keeps
// it and the initialiser that registers the row's fields.
void UILaborDayRankDialog::RegisterClass() {
    (void)UILaborDayRankItem::Shipped();
    RegisterBoundWithHints<UILaborDayRankDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UILaborDayRankDialog::Awake() {
    CGameUI::Awake();
    widget_show::SetText(_txtTitle.get(), Localization::GetText("pk_t6"));
    widget_show::SetShown(_txtTitle.get(), true);
}

void UILaborDayRankDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handler captures this and is paired with the UnregEventHandler call in OnUIDisable, so a
    // hidden dialog does not rebuild.
    RegEventHandler<CEvent::RankSuccess>([this](const EventSender&, const CEvent::RankSuccess&) { InitUI(); });
    InitUI();
}

void UILaborDayRankDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UILaborDayRankDialog::InitUI() {
    RankMgr* ranks = Ranks();
    // A list that was never received counts as empty.
    const RankMgr::PlayerList* entries = ranks ? ranks->GetRankDatas(static_cast<ERankType>(kRankType)) : nullptr;
    const size_t count = entries ? entries->size() : 0;
    const int64_t selfId = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    // A new vector for each build, since the filler shares the previous one and may still be
    // reading it.
    auto rows = std::make_shared<std::vector<std::shared_ptr<CJsonPlayerBase>>>();
    std::shared_ptr<CJsonPlayerBase> own;
    for (int32_t i = 0; i < kRows; ++i) {
        const auto at = static_cast<size_t>(i);
        // The position in the list picks the row. With three entries, rows 0 to 2 hold players and
        // rows 3 to 19 are placeholders for ranks 4 to 20.
        std::shared_ptr<CJsonPlayerBase> entry = at < count ? (*entries)[at] : nullptr;
        if (entry) {
            if (entry->playerId == selfId) {
                // Must come before the move below, which empties entry. The search covers the
                // first kRows entries, so a player placed 25th gets the empty own row.
                own = entry;
            }
            rows->push_back(std::move(entry));
        } else {
            rows->push_back(Placeholder(i));
        }
    }
    rows_ = std::move(rows);
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        // The template and the items have to be in place before RefreshItems draws from them.
        svf->SetTemplate(_rankRewardItem ? &_rankRewardItem->GameObject() : nullptr);
        svf->SetItemsParams(ScrollItemList(rows_));
        svf->RefreshItems(false);
    }
    if (UILaborDayRankItem* self = _selfRank.get()) {
        if (own) {
            // SetPlayer redraws even when it is given the same record object again.
            self->SetPlayer(own);
        } else {
            self->SetPlayerEmpty(kRankType);
        }
    }
    const std::shared_ptr<JCNormal> normal = JCNormal::Instance();
    const int32_t rankMax = normal ? normal->normal.labourRankMax : 0;
    std::string prize;
    if (normal && !normal->normal.labourRankMaxRewards.empty()) {
        // The first configured reward alone names the prize.
        prize = normal->normal.labourRankMaxRewards.front().Clone().Name();
    }
    widget_show::SetText(_txtTopReward.get(), Localization::GetText("labour_desc15", rankMax, prize));
    // A count above zero implies that entries is not null.
    const std::shared_ptr<CJsonPlayerBase> first = count > 0 ? (*entries)[0] : nullptr;
    // Here rankMax is a score to reach, and reaching it exactly is enough: with 5000 configured,
    // 5000 qualifies and 4999 does not.
    if (first && first->score >= rankMax) {
        widget_show::SetText(_txtTopPlayer.get(), first->name);
        widget_show::SetText(_txtTopPoint.get(), std::to_string(first->score));
    }
}

}  // namespace wendle
