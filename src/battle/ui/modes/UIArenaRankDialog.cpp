// The arena ranking: its title by edition, its rows with the made-up ones and the redraw on rank replies.
#include "battle/ui/modes/UIArenaRankDialog.h"

#include <utility>

#include "app/ports/RankMgrPort.h"
#include "battle/ui/modes/UIArenaLogDialog.h"
#include "battle/ui/modes/UIArenaRankRewardItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows the arena ranking as a fixed block of single ranks followed by rows for the reward ranges.
// InitUI builds the rows from what the rank manager and the reward manager hold; it runs when the
// dialog is shown and again on each RankSuccess event while it stays open. Ranks with no player
// get a placeholder record that carries only the rank. Registration happens at program start
// through this constant.
[[maybe_unused]] const bool kRegistered = [] {
    UIArenaRankDialog::RegisterClass();
    return true;
}();

// Null when no manager is set or when it is of another type; the callers test for both at once.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

// The rank counts from zero, as the loop index in InitUI does.
std::shared_ptr<CJsonPlayerBase> MadeUpRow(int32_t rank) {
    auto row = std::make_shared<CJsonPlayerBase>();
    row->rank = rank;
    return row;
}

constexpr const char* kList = "svfScrollView";         ///< the ranking list
constexpr const char* kRow = "UIArenaRankRewardItem";  ///< its row template

}  // namespace

// The ranking's widgets, each named once: the title, the two ways out, the list and its row template.
const BindTable<UIArenaRankDialog>& UIArenaRankDialog::Bindings() {
    static const BindTable<UIArenaRankDialog> table = [] {
        using U = UIArenaRankDialog;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),         Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickReturn), Bind::Part(kList, &U::_svfScrollView),
            Bind::Part(kRow, &U::_rankRewardItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the arena's list of made-up rows with its hidden row template.
const LayoutHintTable& UIArenaRankDialog::LayoutHints() {
    static const LayoutHintTable hints = UIArenaLogDialog::ListHints(kList, kRow);
    return hints;
}

void UIArenaRankDialog::RegisterClass() {
    RegisterBoundWithHints<UIArenaRankDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIArenaRankDialog::Awake() {
    SingleInstanceUI::Awake();
    const RankMgr* ranks = Ranks();
    // A missing manager counts as the zone arena, the same fallback InitUI uses for the reward
    // group, so title and rewards agree.
    const bool zone = !ranks || ranks->ArenaRankType() == ERankType::RANK_TYPE_BATTLE_ZONE_ARENA;
    widget_show::SetText(_txtTitle, Localization::GetText(zone ? "pk_t6" : "pk2_t5"));
    widget_show::SetShown(_txtTitle, true);
}

void UIArenaRankDialog::OnUIEnable() {
    SingleInstanceUI::OnUIEnable();
    // The handler captures a bare this, so it must be removed in OnUIDisable before the dialog can
    // go away.
    RegEventHandler<CEvent::RankSuccess>(
        [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    // Draws at once from the data already held; no event needs to arrive first.
    InitUI();
}

void UIArenaRankDialog::OnUIDisable() {
    SingleInstanceUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UIArenaRankDialog::OnRankSuccess(int32_t rankType) {
    (void)rankType;  // any ranking may change the arena's
    InitUI();
}

void UIArenaRankDialog::InitUI() {
    RankMgr* ranks = Ranks();
    const RankMgr::PlayerList* list = ranks ? ranks->GetArenaRankDatas() : nullptr;
    // Each pass fills a new vector, because the scroll list may still share the one from the
    // previous pass.
    auto rows = std::make_shared<std::vector<std::shared_ptr<CJsonPlayerBase>>>();
    for (int32_t i = 0; i < kNamedRows; ++i) {
        // A short list and a null entry are treated alike. With three players listed, indexes 0 to
        // 2 show them and 3 to 49 get placeholders, so the block has kNamedRows rows in every
        // case.
        const bool listed = list && list->size() > static_cast<size_t>(i) && (*list)[static_cast<size_t>(i)];
        rows->push_back(listed ? (*list)[static_cast<size_t>(i)] : MadeUpRow(i));
    }
    // The group picks the reward table: 20002 for the zone arena, 20003 otherwise.
    const int32_t group = UIArenaLogDialog::ArenaGroupOf(
        static_cast<int32_t>(ranks ? ranks->ArenaRankType() : ERankType::RANK_TYPE_BATTLE_ZONE_ARENA));
    for (const JCRankRewardData& range : RankRewardMgr::Instance()->GetLastReward(group)) {
        // A range without ranks has no first rank to show and is left out; reading its first
        // element would be out of bounds.
        if (!range.rank.empty()) {
            // The table counts ranks from one and the rows from zero: a range starting at 51 gives
            // a row with rank 50, which follows on from the last single row, 49.
            rows->push_back(MadeUpRow(range.rank[0] - 1));
        }
    }
    // The finished vector replaces the old one in a single step, so Rows never returns a
    // half-built list. This happens even when the layout has no scroll list.
    rows_ = std::move(rows);
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetTemplate(_rankRewardItem ? &_rankRewardItem->GameObject() : nullptr);
        svf->SetItemsParams(ScrollItemList(rows_));
        svf->RefreshItems(false);
    }
}

}  // namespace wendle
