// The hunting ranking dialog.
#include "worldmap/ui/hunting/UISlgHuntingRank.h"

#include <memory>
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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/hunting/UISlgHuntingRankItem.h"

namespace wendle {
namespace {

using widget_show::SetShown;

constexpr auto kRank = ERankType::RANK_TYPE_SLG_HUNTING;

RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

void UISlgHuntingRank::RegisterClass() {
    using K = eng::WidgetKind;
    eng::WidgetRow rankItem{"UISlgHuntingRankItem", K::Registered, "UISlgHuntingRankItem"};
    rankItem.inactive = true;
    eng::WidgetRow rewardItem{"UISlgHuntingRewardItem", K::Registered, "UISlgHuntingRewardItem"};
    rewardItem.inactive = true;
    DialogRegistry::Register<UISlgHuntingRank, CGameUI>(
        kResKey, true,
        {{"btnClose", K::Btn, {}},
         {"txtTitle", K::Txt, {}},
         {"btnRank", K::Btn, {}},
         {"btnPreview", K::Btn, {}},
         {"goRank", K::Go, {}},
         {"goRank/svfScrollView", K::Registered, "ScrollViewFiller"},
         {"goRank/goSelfRank", K::Registered, "UISlgHuntingRankItem"},
         {"goPreview", K::Go, {}},
         {"goPreview/svfScrollPreview", K::Registered, "ScrollViewFiller"},
         rankItem,
         rewardItem});
}

void UISlgHuntingRank::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _btnRank = link->Get<eng::Button>("btnRank");
    _btnPreview = link->Get<eng::Button>("btnPreview");
    _goRank = link->Get("goRank");
    _goPreview = link->Get("goPreview");
    _svfScrollView = link->Get<ScrollViewFiller>("svfScrollView");
    _svfScrollPreview = link->Get<ScrollViewFiller>("svfScrollPreview");
    _selfRank = link->Get<UISlgHuntingRankItem>("goSelfRank");
    _txtTitle = link->Get<eng::Text>("txtTitle");
    widget_show::SetText(_txtTitle.get(), Localization::GetText("slg_hunting_25"));
    SetShown(_txtTitle.get(), true);
    if (_svfScrollView) {
        _svfScrollView->SetTemplate(link->Get("UISlgHuntingRankItem"));
    }
    if (_svfScrollPreview) {
        _svfScrollPreview->SetTemplate(link->Get("UISlgHuntingRewardItem"));
    }
    link->AddClickEvent("btnClose", [this] { Close(); });
    link->AddClickEvent("btnRank", [this] { OnClickRank(); });
    link->AddClickEvent("btnPreview", [this] { OnClickPreview(); });
}

void UISlgHuntingRank::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::RankSuccess>([this](const EventSender&, const CEvent::RankSuccess&) { UpdateUI(); });
    OnClickRank();
}

void UISlgHuntingRank::OnUIDisable() {
    CGameUI::OnUIDisable();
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
        for (const JCRankRewardData& row : rows ? *rows : std::vector<JCRankRewardData>{}) {
            _rewardRows.push_back(std::make_shared<const JCRankRewardData>(row));
        }
        if (ScrollViewFiller* svf = _svfScrollPreview.get()) {
            svf->SetItemsParams(ScrollItemList(_rewardRows));
            svf->RefreshItems(true);
        }
        return;
    }
    RankMgr* ranks = Ranks();
    RankMgr::PlayerList* list = ranks ? ranks->GetRankDatas(kRank) : nullptr;
    _players = list ? *list : RankMgr::PlayerList{};
    if (ScrollViewFiller* svf = _svfScrollView.get()) {
        svf->SetItemsParams(ScrollItemList(_players));
        svf->RefreshItems(true);
    }
    const int64_t own = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    bool found = false;
    for (const auto& entry : _players) {
        if (entry && entry->playerId == own) {
            found = true;
            if (UISlgHuntingRankItem* self = _selfRank.get()) {
                self->SetPlayer(entry);
            }
        }
    }
    if (!found) {
        if (UISlgHuntingRankItem* self = _selfRank.get()) {
            self->SetVisible();
        }
    }
}

}  // namespace wendle
