// The Christmas rank reward dialog: its registration, its title and its list of places and tiers.
#include "activities/ui/events/christmas/UIChristmasRankDialog.h"

#include <utility>

#include "activities/ui/events/christmas/EActivityXmas.h"
#include "activities/ui/events/christmas/UIXmasRankRewardItem.h"
#include "app/ports/RankMgrPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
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

namespace wendle {
namespace {

// Lists the rewards of the Christmas ranking as one scroll list of player records. Awake hides the
// row template and picks the title; OnUIEnable subscribes to rank replies and draws once, and
// OnUIDisable drops the subscription. InitUI does the drawing: it reads what RankMgr holds, fills
// the gaps with blank records that carry only a rank, and hands the finished rows to the list.
constexpr const char* kList = "svfScrollView";         ///< the reward list
constexpr const char* kRow = "UIArenaRankRewardItem";  ///< its row template

// The cast gives null when the port holds no manager or one of another class, so callers test the
// result before using it.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

// The dialog's widgets, each named once: the list with its hidden row template, the title and the two ways out.
const BindTable<UIChristmasRankDialog>& UIChristmasRankDialog::Bindings() {
    static const BindTable<UIChristmasRankDialog> table = [] {
        using U = UIChristmasRankDialog;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{kList, K::Svf, {}}, &U::_svfScrollView),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIXmasRankRewardItem"}, &U::_rankRewardItem),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::OnClick("btnClose", &U::Close),
            Bind::OnClick("btnReturn", &U::Back),
        };
    }();
    return table;
}

// How the widgets are laid out: the list a scroll view with its filler, and its row template saved hidden.
const LayoutHintTable& UIChristmasRankDialog::LayoutHints() {
    // The hints use the same name constants as the bindings, so a renamed widget stays matched in
    // both tables.
    static const LayoutHintTable hints = [] {
        eng::WidgetRow list = HintWithParts(kList, {"ScrollViewFiller"});
        eng::WidgetRow row = HiddenHint(kRow);
        return LayoutHintTable{std::move(list), std::move(row)};
    }();
    return hints;
}

void UIChristmasRankDialog::RegisterClass() {
    (void)UIXmasRankRewardItem::Shipped();
    RegisterBoundWithHints<UIChristmasRankDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIChristmasRankDialog::Awake() {
    CGameUI::Awake();
    if (eng::SceneObject* tmpl = _rankRewardItem.get()) {
        tmpl->SetActive(false);
    }
    if (eng::Text* title = _txtTitle.get()) {
        RankMgr* ranks = Ranks();
        // The battle zone title "pk_t6" needs a manager that reports that arena type; without a
        // manager the title falls back to "pk2_t5".
        const bool zone = ranks && ranks->ArenaRankType() == ERankType::RANK_TYPE_BATTLE_ZONE_ARENA;
        title->SetText(Localization::GetText(zone ? "pk_t6" : "pk2_t5"));
        title->GameObject().SetActive(true);
    }
}

void UIChristmasRankDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // `this` is also the key that OnUIDisable unregisters by. The handler does not look at which
    // ranking was answered, so a reply for another ranking redraws the list too.
    CEventManager::RegEventHandler<CEvent::RankSuccess>(
        this, [this](const EventSender&, const CEvent::RankSuccess&) { InitUI(); });
    InitUI();
}

void UIChristmasRankDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UIChristmasRankDialog::InitUI() {
    RankMgr* ranks = Ranks();
    const RankMgr::PlayerList* players = ranks ? ranks->GetRankDatas(ERankType::RANK_TYPE_CHRISTMAS) : nullptr;
    auto rows = std::make_shared<Rows>();
    // Ranks count from 0. With three players in the reply, rows 0 to 2 are those players and rows
    // 3 to 49 are blanks ranked 3 to 49. A null entry within the reply also becomes a blank, so a
    // row's index stays equal to its place.
    for (size_t i = 0; i < kPlaces; ++i) {
        if (players && i < players->size() && (*players)[i]) {
            rows->push_back((*players)[i]);
            continue;
        }
        auto blank = std::make_shared<CJsonPlayerBase>();
        blank->rank = static_cast<int32_t>(i);
        rows->push_back(std::move(blank));
    }
    for (const JCRankRewardData& tier : RankRewardMgr::Instance()->GetLastReward(Xmas::kFightGroup)) {
        auto blank = std::make_shared<CJsonPlayerBase>();
        // Tier ranks count from 1 and row ranks from 0: a tier starting at 51 gives 50, which
        // follows the last place's 49. A tier without ranks gets 0.
        blank->rank = tier.rank.empty() ? 0 : tier.rank[0] - 1;
        rows->push_back(std::move(blank));
    }
    // Each call makes a new vector instead of changing the old one, so a copied pointer from
    // ListRows keeps the rows it was taken with.
    rows_ = rows;
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        list->SetTemplate(_rankRewardItem.get());
        list->SetItemsParams(ScrollItemList(rows));
        list->RefreshItems(false);
    }
}

}  // namespace wendle
