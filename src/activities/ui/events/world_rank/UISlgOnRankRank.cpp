// The world-map ranking page: its request, the list with its reserved places, the own place and the grand prize.
#include "activities/ui/events/world_rank/UISlgOnRankRank.h"

#include <string>
#include <utility>

#include "activities/ui/events/world_rank/SlgOnRankPlace.h"
#include "activities/ui/events/world_rank/UISlgOnRankItem.h"
#include "activities/ui/events/world_rank/UISlgOnRankRewardList.h"
#include "activities/ui/events/world_rank/UISlgScoreList.h"
#include "app/ports/RankMgrPort.h"
#include "config/items/CItemData.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Runs the ranking page: the list with its reserved places, the own place with its rewards, the
// main prize and the time left. `Refresh` stores the config, asks for the ranking and starts the
// countdown. The answer arrives as a `RankSuccess` event, on which `RebuildList` fills the list
// and `RefreshOwn` the player's line. That order matters, because `RebuildList` sets `_addEmpty`,
// which the own place and the reward dialog read. The page must be shown before `Refresh`, since
// `OnShow` adds the event handler.
void RegisterFields(eng::UiTypeTable& table) { table.Register<UISlgOnRankRank>("UISlgOnRankRank", {}); }

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Null when the port holds no manager or one of another class, so each use checks it.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

bool UISlgOnRankRank::Shipped() { return kShipped; }

// Out of line, so the class's layout fields come with every program that uses it.
UISlgOnRankRank::~UISlgOnRankRank() = default;

// Finds the widgets by child name, so the names must agree with the paths in the dialog's layout
// hints. The two templates are hidden because they only serve as patterns.
void UISlgOnRankRank::Awake() {
    const eng::SceneObject& self = GameObject();
    _txtNullTip = self.FindChild("txtNullTip");
    _svf = widget_show::ChildComponent<ScrollViewFiller>(self, "goRank");
    _rankItem = widget_show::ChildComponent<UISlgOnRankItem>(self, "goRankItem");
    _txtAllEndTime = widget_show::ChildComponent<eng::Text>(self, "txtAllEndTime");
    _imgAwardIcon = widget_show::ChildComponent<eng::Image>(self, "imgAwardIcon");
    _txtAwardName = widget_show::ChildComponent<eng::Text>(self, "txtAwardName");
    _txtSelfRank = widget_show::ChildComponent<eng::Text>(self, "txtSelfRank");
    _txtSelfScore = widget_show::ChildComponent<eng::Text>(self, "txtSelfScore");
    _goContent = self.FindChild("goContent");
    _goAwardItem = self.FindChild("goAwardItem");
    SetShown(_rankItem.get(), false);
    SetShown(_goAwardItem.get(), false);
    if (auto* b = widget_show::ChildComponent<eng::Button>(self, "btnReward")) {
        b->onClick.AddListener([this] { OnRewardClick(); });
    }
    if (auto* b = widget_show::ChildComponent<eng::Button>(self, "btnScore")) {
        b->onClick.AddListener([this] { OnScoreClick(); });
    }
}

void UISlgOnRankRank::OnShow() {
    CEventManager::RegEventHandler<CEvent::RankSuccess>(this, [this](const EventSender&, const CEvent::RankSuccess& e) {
        // The event carries a rank type, and one for another ranking leaves the list alone. The
        // own line is read again in either case.
        if (static_cast<ERankType>(e.rankType) == _curRankType) {
            RebuildList();
        }
        RefreshOwn();
    });
}

// Keeps the countdown from running on behind a hidden page; the next `Refresh` starts it afresh
// from the config's end.
void UISlgOnRankRank::OnHide() { remain_.Stop(); }

void UISlgOnRankRank::Refresh(const JCActivityData& activityRank) {
    _activityData = activityRank;
    // Flag, config and rank type are all set before the request goes out, so the handler finds
    // them ready however soon the answer comes.
    refreshed_ = true;
    _curRankType = ERankType::RANK_TYPE_SLG_ONRANK;
    if (RankMgr* ranks = Ranks()) {
        ranks->_ReqRankDataWithNumber(_curRankType, kRankRows, nullptr);
    }
    const std::shared_ptr<JCNormal> normal = JCNormal::Instance();
    // Only the first entry of the setting is shown. If there is none, or it gives no item, name
    // and icon stay as they were.
    if (normal && !normal->normal.slgtoprankreward.empty()) {
        if (std::shared_ptr<CItemData> prize = CItemData::Create(normal->normal.slgtoprankreward[0])) {
            SetText(_txtAwardName.get(), prize->Name());
            ImageRefHelperExt::SetSpriteDynamic(_imgAwardIcon.get(), prize->Icon(), prize->IconRoot(), false, 1);
        }
    }
    remain_.Start(_txtAllEndTime.get(), _activityData);
}

// Puts the leaders first, then blank rows up to `topCount`, then everyone else. With `topCount` 3,
// `minScore` 100 and scores 150, 120, 90 and 80, two entries lead, `addEmpty` becomes 1 and the
// rows are 150, 120, blank, 90, 80. The entries must come sorted by falling score: the rest is
// taken from index `leaders` on, which only fits if the leaders stand at the front.
std::vector<std::shared_ptr<CJsonPlayerBase>> UISlgOnRankRank::ShownList(
    const std::vector<std::shared_ptr<CJsonPlayerBase>>& entries, int32_t topCount, int64_t minScore,
    int32_t& addEmpty) {
    std::vector<std::shared_ptr<CJsonPlayerBase>> shown;
    size_t leaders = 0;
    for (size_t i = 0; i < entries.size() && static_cast<int64_t>(i) < topCount; ++i) {
        if (entries[i] && entries[i]->score >= minScore) {
            shown.push_back(entries[i]);
            ++leaders;
        }
    }
    // Not negative for a `topCount` of 0 or more, as the loop finds at most that many leaders.
    // Without the setting both are 0 and the list is just the entries.
    addEmpty = topCount - static_cast<int32_t>(leaders);
    for (int32_t i = 0; i < addEmpty; ++i) {
        shown.push_back(std::make_shared<CJsonPlayerBase>());  // a reserved place nobody reached: no name, score 0
    }
    // The entries after the first `leaders`, in list order, as the ranking gives them.
    for (size_t i = leaders; i < entries.size(); ++i) {
        if (entries[i]) {
            shown.push_back(entries[i]);
        }
    }
    return shown;
}

void UISlgOnRankRank::RebuildList() {
    RankMgr* ranks = Ranks();
    RankMgr::PlayerList* received = ranks ? ranks->GetRankDatas(ERankType::RANK_TYPE_SLG_ONRANK) : nullptr;
    // No manager or no data counts as an empty ranking, which still gives one blank row for each
    // reserved place. The call also updates `_addEmpty`.
    shown_ = ShownList(received ? *received : RankMgr::PlayerList{}, SlgOnRankPlace::TopCount(),
                       SlgOnRankPlace::MinScore(), _addEmpty);
    ++builds_;
    if (ScrollViewFiller* list = _svf.get()) {
        list->SetTemplate(_rankItem ? &_rankItem->GameObject() : nullptr);
        list->SetItemsParams(ScrollItemList(shown_));
        list->RefreshItems(false);
    }
    SetShown(_txtNullTip.get(), false);
}

void UISlgOnRankRank::RefreshOwn() {
    if (!refreshed_) {
        return;  // no config yet: no reward group to read
    }
    // Uses the `_addEmpty` of the last rebuild, so the place agrees with the rows in the list.
    const SlgOnRankPlace own = SlgOnRankPlace::Own(_curRankType, _addEmpty);
    SetText(_txtSelfRank.get(), Localization::GetText("slg_toprank_2") + ":" + std::to_string(own.shown));
    SetText(_txtSelfScore.get(), Localization::GetText("slg_toprank_3") + ":" + std::to_string(own.score));
    // Looked up by `rewardPlace`, not by the place shown: an unranked player reads 0 but sees the
    // rewards of place 10000.
    const std::vector<JCItemData>* rewards =
        RankRewardMgr::Instance()->GetRewardFromType(_activityData.ActivityType(), own.rewardPlace);
    onrank::FillAwardStrip(_goAwardItem.get(), _goContent.get(), _awardList,
                           rewards ? *rewards : std::vector<JCItemData>{});
}

// Passes on `_addEmpty` as it stands at the tap, so the reward dialog starts from the same count
// of empty places as this page.
void UISlgOnRankRank::OnRewardClick() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI<UISlgOnRankRewardList>(
            std::make_shared<UIContex>(UISlgOnRankRewardList::InputData{_curRankType, _activityData, _addEmpty}));
    }
}

void UISlgOnRankRank::OnScoreClick() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI<UISlgScoreList>(std::make_shared<UIContex>(UISlgScoreList::InputData{_activityData}));
    }
}

}  // namespace wendle
