// The campaign ranking panel.
#include "battle/campaign/ui/info/UICampaignRankCom.h"

#include <algorithm>
#include <string>

#include "app/ports/RankMgrPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/ui/info/CampaignRankRow.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UICampaignRankCom;

// Shows a campaign ranking of up to ten players and the player's own place and score, with one tab
// for the current stage and another for the whole campaign. `Show` opens the stage tab through
// `OnTabClick`, the same path a tab press takes, which sends the request. The reply handlers both
// fill `_rankPlayer`, `_selfRank` and `_selfScore`, then call `ShowRank`, which draws from those
// three fields alone. Ranks count from 0 throughout, and -1 stands for no rank.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignRankCom",
                      {MemberComponentRef<TabButtonGroup, &T::_tabButtonGroup>("_tabButtonGroup", "TabButtonGroup"),
                       MemberObjectRef<&T::_goTemp>("_goTemp"), MemberObjectRef<&T::_goContent>("_goContent"),
                       MemberComponentRef<eng::Text, &T::_txtMineRank>("_txtMineRank", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtMineScore>("_txtMineScore", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Null when the port holds no object or one of another class; `OnTabClick` then sends no request.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

/// The reply's data when it is a successful ranking reply; null otherwise.
const MsgRspRank_Data* DataOf(const std::shared_ptr<CSTcpMsg>& reply) {
    const std::shared_ptr<MsgRspRank> rsp = reply ? reply->RspAs<MsgRspRank>() : nullptr;
    // A missing reply, a reply of another type, a nonzero code and absent data all end as null, so
    // the handlers need a single check.
    return rsp && rsp->code == 0 && rsp->data ? rsp->data.get() : nullptr;
}

}  // namespace

void UICampaignRankCom::RegisterClass() {}

// The listener is added on each enable and taken off in `OnDisable`; without that pairing,
// reopening the panel would send one more request per press each time.
void UICampaignRankCom::OnEnable() {
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener([this](int32_t index) { OnTabClick(index); });
    }
}

void UICampaignRankCom::OnDisable() {
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.RemoveAllListeners();
    }
}

void UICampaignRankCom::Show(const std::shared_ptr<CampaignData>& data) {
    _campaignData = data;
    OnTabClick(0);
}

void UICampaignRankCom::OnTabClick(int32_t index) {
    // The tab group is moved when it shows another index, as when `Show` asks for 0 while the
    // second tab is still selected.
    if (TabButtonGroup* tabs = _tabButtonGroup.get(); tabs && tabs->CurIndex() != index) {
        tabs->SetCurIndex(index);
    }
    RankMgr* ranks = Ranks();
    if (!ranks || !_campaignData) {
        return;
    }
    // The answer may come after this panel is gone.
    eng::Ref<UICampaignRankCom> self(this);
    if (index == 0) {
        ranks->_ReqRankData(ERankType::RANK_TYPE_CAMPAIGN, _campaignData->CurSvrStage(),
                            [self](const std::shared_ptr<CSTcpMsg>& reply) {
                                if (UICampaignRankCom* com = self.get()) {
                                    com->OnRankStage(reply);
                                }
                            });
    } else {
        ranks->_ReqRankData(
            ERankType::RANK_TYPE_CAMPAIGN_ALL,
            [self](const std::shared_ptr<CSTcpMsg>& reply) {
                if (UICampaignRankCom* com = self.get()) {
                    com->OnRankAll(reply);
                }
            },
            false);
    }
}

// A failed reply becomes an empty list, rank -1 and score 0, so the old ranking is replaced by a
// blank one. The member list is copied, which lets `ShowRank` sort and prune it without touching
// the reply.
void UICampaignRankCom::OnRankAll(const std::shared_ptr<CSTcpMsg>& reply) {
    const MsgRspRank_Data* data = DataOf(reply);
    _rankPlayer = data ? data->members : std::vector<std::shared_ptr<CJsonPlayerBase>>{};
    _selfRank = data ? data->rank : -1;
    _selfScore = data ? data->score : 0;
    ShowRank();
}

void UICampaignRankCom::OnRankStage(const std::shared_ptr<CSTcpMsg>& reply) {
    _rankPlayer.clear();
    _selfRank = -1;
    _selfScore = -1;
    // The emptied state is drawn before the reply is examined, so a rejected reply leaves a blank
    // ranking and not the previous rows.
    ShowRank();
    const MsgRspRank_Data* data = DataOf(reply);
    // The campaign may have moved to another stage since the request was sent; an answer whose
    // `arg` is not the present stage is dropped.
    if (!data || data->type != static_cast<int32_t>(ERankType::RANK_TYPE_CAMPAIGN) || !_campaignData ||
        data->arg != _campaignData->CurSvrStage()) {
        return;
    }
    for (const auto& member : data->members) {
        // Ranks start at 0, so 9 is the tenth place and a member with rank 10 is left out.
        if (member && member->rank <= 9) {
            _rankPlayer.push_back(member);
        }
    }
    _selfRank = data->rank;
    _selfScore = data->score;
    ShowRank();
}

void UICampaignRankCom::ShowRank() {
    for (UILink* row : _listItem) {
        widget_show::SetShown(row, false);
    }
    // Null entries must go before the sort, because the comparison and the row loop dereference
    // each member unchecked.
    std::erase(_rankPlayer, nullptr);
    // A stable sort keeps players of equal rank in the order the server sent them.
    std::stable_sort(_rankPlayer.begin(), _rankPlayer.end(),
                     [](const auto& a, const auto& b) { return a->rank < b->rank; });
    // The whole-campaign list arrives here uncut, so 25 members still give 10 rows, and 4 members
    // give 4.
    const size_t shown = std::min<size_t>(_rankPlayer.size(), 10);
    for (size_t i = 0; i < shown; ++i) {
        UILink* row = i < _listItem.size() ? _listItem[i] : nullptr;
        if (!row && _goTemp && _goContent) {
            eng::SceneObject* made = eng::Instantiate(*_goTemp, &_goContent->transform());
            row = made ? made->GetComponent<UILink>() : nullptr;
            if (row) {
                // The row component is added and bound once, when the row is made; reused rows
                // find it again through `GetComponent` below.
                made->AddComponent<CampaignRankRow>()->Init();
                _listItem.push_back(row);
            }
        }
        if (!row) {
            continue;
        }
        widget_show::SetShown(row, true);
        if (CampaignRankRow* item = row->GameObject().GetComponent<CampaignRankRow>()) {
            const CJsonPlayerBase& player = *_rankPlayer[i];
            item->Show(player.rank, player.name, player.score);
        }
    }
    // Rank 0 reads as "1", while -1 gives the localised placeholder built with "--".
    widget_show::SetText(_txtMineRank.get(), _selfRank < 0 ? Localization::GetText("campaign_text_22", "--")
                                                           : std::to_string(_selfRank + 1));
    // The stage tab's -1 for an unknown score is raised to 0 here, so a negative number is not
    // displayed.
    widget_show::SetText(_txtMineScore.get(), text::Format("{0:N0}", std::max<int64_t>(_selfScore, 0)));
}

}  // namespace wendle
