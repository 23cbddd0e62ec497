// One page of the campaign top-rank dialog.
#include "battle/campaign/ui/rank/UICampaignTopRankItem.h"

#include <string>

#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/rank/UICampaignTopRankPlayer.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignTopRankItem;

// Shows the ranked players of one campaign in a fixed set of rows, with the campaign's name and
// start date. Show records the campaign and asks the manager for its list; the CampaignTopList
// event then leads to UpdatePlayer, which reads the list back from the manager and fills the page.
// The campaign id links these steps, as it decides which announcements count and which records are
// read.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignTopRankItem",
                      {MemberComponentRef<eng::Text, &T::_txtCampaignInfo>("_txtCampaignInfo", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text"),
                       MemberRefList<UICampaignTopRankPlayer, &T::_allPlayerItem>("_allPlayerItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignTopRankItem::RegisterClass() {}

void UICampaignTopRankItem::OnEnable() { Subscribe(); }

void UICampaignTopRankItem::Subscribe() {
    // Dropping this page's handlers first lets both OnEnable and Show call this without an
    // announcement being handled twice.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::CampaignTopList>(
        this, [this](const EventSender&, const CEvent::CampaignTopList& e) {
            // The event reaches this handler for other campaigns' lists too, so a late answer for
            // a campaign the page has left is ignored.
            if (e.reqID == _campaignID) {
                UpdatePlayer();
            }
        });
}

void UICampaignTopRankItem::OnDisable() { CEventManager::UnregEventHandler(this); }

void UICampaignTopRankItem::Show(int32_t campaignID) {
    // The id must be set before the request, because an announcement made within it is compared
    // with this value.
    _campaignID = campaignID;
    // A held list is announced within the request, possibly before this page's own enabling has run when the
    // dialog is being shown again.
    Subscribe();
    CampaignMgr::Instance()->ReqTopList(campaignID);
}

void UICampaignTopRankItem::UpdatePlayer() {
    _allPlayer = CampaignMgr::Instance()->GetTopRankPlayer(_campaignID);
    widget_show::SetShown(_txtTip.get(), _allPlayer.empty());
    for (size_t i = 0; i < _allPlayerItem.size(); ++i) {
        UICampaignTopRankPlayer* row = _allPlayerItem[i].get();
        if (!row) {
            continue;
        }
        // Rows without a player, or with a null record, are hidden: with three rows and two
        // players, row 2 disappears. Players beyond the last row are not shown.
        const bool shown = i < _allPlayer.size() && _allPlayer[i];
        widget_show::SetShown(row, shown);
        if (shown) {
            row->Show(*_allPlayer[i]);
        }
    }
    InitCampaignInfo();
}

void UICampaignTopRankItem::InitCampaignInfo() {
    const auto activities = JCManager::Instance()->GetConfig<JCCampaignActivity>();
    // The campaign id finds the activity, whose campaign_id then finds the base row holding the
    // name. If either is missing the label keeps its former text.
    const JCCampaignActivityData* activity = activities ? activities->GetCfg(_campaignID) : nullptr;
    if (!activity) {
        return;
    }
    const auto bases = JCManager::Instance()->GetConfig<JCCampaignBase>();
    const JCCampaignBaseData* base = bases ? bases->GetCampaignCfg(activity->campaign_id) : nullptr;
    if (!base) {
        return;
    }
    const std::string name = base->extraData ? base->extraData->name : std::string();
    const std::string& start = activity->startTime;
    // Only the part of the start time before the first space is shown, so "day time" gives "day".
    // Without a space, find returns npos and substr keeps the whole text.
    widget_show::SetText(_txtCampaignInfo.get(), Localization::GetText(name) + " " + start.substr(0, start.find(' ')));
}

}  // namespace wendle
