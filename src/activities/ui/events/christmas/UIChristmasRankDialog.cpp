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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

void UIChristmasRankDialog::RegisterClass() {
    (void)UIXmasRankRewardItem::Shipped();
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets = {
        {"svfScrollView", K::Svf, {}, {"ScrollViewFiller"}},
        {"UIArenaRankRewardItem", K::Registered, "UIXmasRankRewardItem", {}, 0, {}, true},
        {"txtTitle", K::Txt, {}},
        {"btnClose", K::Btn, {}},
        {"btnReturn", K::Btn, {}},
    };
    DialogRegistry::Register<UIChristmasRankDialog, CGameUI>(kResKey, true, std::move(widgets));
}

void UIChristmasRankDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _svfScrollView = link->Get<ScrollViewFiller>("svfScrollView");
    _rankRewardItem = link->Get("UIArenaRankRewardItem");
    if (eng::SceneObject* tmpl = _rankRewardItem.get()) {
        tmpl->SetActive(false);
    }
    _txtTitle = link->Get<eng::Text>("txtTitle");
    if (eng::Text* title = _txtTitle.get()) {
        RankMgr* ranks = Ranks();
        const bool zone = ranks && ranks->ArenaRankType() == ERankType::RANK_TYPE_BATTLE_ZONE_ARENA;
        title->SetText(Localization::GetText(zone ? "pk_t6" : "pk2_t5"));
        title->GameObject().SetActive(true);
    }
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("btnReturn", [this] { Back(); });
}

void UIChristmasRankDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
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
        blank->rank = tier.rank.empty() ? 0 : tier.rank[0] - 1;
        rows->push_back(std::move(blank));
    }
    rows_ = rows;
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        list->SetTemplate(_rankRewardItem.get());
        list->SetItemsParams(ScrollItemList(rows));
        list->RefreshItems(false);
    }
}

}  // namespace wendle
