// The Christmas rank page: its layout fields, its ranking request and its drop count.
#include "activities/ui/events/christmas/UIXmasRank.h"

#include <cstdint>
#include <string>
#include <vector>

#include "activities/ui/events/christmas/EActivityXmas.h"
#include "activities/ui/events/christmas/UIChristmasRankDialog.h"
#include "activities/ui/events/common/UIXmasRankItem.h"
#include "app/ports/RankMgrPort.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"

namespace wendle {
namespace {

using T = UIXmasRank;

// Shows the Christmas ranking, the player's own score and how many event drops were collected.
// Awake wires the reward button and the row template. OnShow empties the list, requests the
// ranking and draws the texts; the reply then arrives as a RankSuccess event, on which UpdateRank
// fills the list from RankMgr and draws the texts again.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIXmasRank",
                      {MemberComponentRef<ScrollViewFiller, &T::_svfScrollView>("_svfScrollView", "ScrollViewFiller"),
                       MemberComponentRef<UIXmasRankItem, &T::_rankItem>("_rankItem", "UIXmasRankItem"),
                       MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnReward>("_btnReward", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtPoint>("_txtPoint", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtDropCount>("_txtDropCount", "Text")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr const char* kDropVar = "pvp_g_daily_drop_20023";

// Null when the port holds no manager or one of another class; the page then shows a score of 0
// and an empty list.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

bool UIXmasRank::Shipped() { return kShipped; }

void UIXmasRank::Awake() {
    if (eng::Button* b = _btnReward.get()) {
        // The listener captures nothing and looks up the UI manager at the click, so it does not
        // depend on this page; without a manager the click does nothing.
        b->onClick.AddListener([] {
            if (CUIManager* mgr = CUIManager::Current()) {
                mgr->OpenUI<UIChristmasRankDialog>(nullptr, false);
            }
        });
    }
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        UIXmasRankItem* tmpl = _rankItem.get();
        if (tmpl) {
            tmpl->GameObject().SetActive(false);
        }
        // The list takes scene objects, so the item's own object is passed, or null when the
        // layout has no item.
        list->SetTemplate(tmpl ? &tmpl->GameObject() : nullptr);
    }
}

void UIXmasRank::OnShow() {
    // Subscribed before the request below, so that even a reply raised during the request is
    // handled.
    CEventManager::RegEventHandler<CEvent::RankSuccess>(
        this, [this](const EventSender&, const CEvent::RankSuccess&) { UpdateRank(); });
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        // Clears the rows of an earlier showing, which would otherwise stay visible until the
        // reply.
        list->SetItemsParams({});
        list->RefreshItems(false);
    }
    if (RankMgr* ranks = Ranks()) {
        ranks->_ReqRankData(ERankType::RANK_TYPE_CHRISTMAS, nullptr, false);
    }
    // Draws the score and drop count already known, without waiting for the reply.
    UpdateUI();
}

void UIXmasRank::UpdateUI() {
    RankMgr* ranks = Ranks();
    if (eng::Text* t = _txtPoint.get()) {
        t->SetText(std::to_string(ranks ? ranks->GetOwnScore(ERankType::RANK_TYPE_CHRISTMAS) : 0));
    }
    // The sums are 64-bit, as they add up 32-bit values over all rows. For rows {7, 50} and {8,
    // 30} with counts of 20 and -1, the text gets 20 collected of 80. Without the config it gets 0
    // of 0.
    int64_t collected = 0;
    int64_t maximum = 0;
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    const PlayerInfo& self = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (normal) {
        for (const std::vector<int32_t>& row : normal->Christmasdrop) {
            if (row.size() < 2) {
                continue;  // a row without its item and maximum counts nothing
            }
            // The variables are read only once player data exists, and a negative count is taken
            // as none, so it cannot lower the total.
            const int32_t got = self.PlayerData ? self.GetVarValues(kDropVar, row[0]) : 0;
            collected += got > 0 ? got : 0;
            maximum += row[1];
        }
    }
    if (eng::Text* t = _txtDropCount.get()) {
        t->SetText(Localization::GetText("newvip_desc5", collected, maximum));
    }
}

// Runs on a reply for any ranking, but reads only the Christmas rows; when there are none, the
// list is emptied.
void UIXmasRank::UpdateRank() {
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        RankMgr* ranks = Ranks();
        RankMgr::PlayerList* rows = ranks ? ranks->GetRankDatas(ERankType::RANK_TYPE_CHRISTMAS) : nullptr;
        list->SetItemsParams(rows ? ScrollItemList(*rows) : ScrollItemList());
        list->RefreshItems(false);
    }
    // The reply may have changed the player's own score, so the texts are drawn again even when
    // the layout has no list.
    UpdateUI();
}

}  // namespace wendle
