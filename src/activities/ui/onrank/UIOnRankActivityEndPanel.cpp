// The ranking activity's end panel: the five rank requests, the collection by type, the stage rows and the total.
#include "activities/ui/onrank/UIOnRankActivityEndPanel.h"

#include <algorithm>
#include <array>

#include "activities/ui/onrank/UIOnRankActivity.h"
#include "activities/ui/onrank/UIOnRankActivityStagePanel.h"
#include "activities/ui/onrank/UIStageInfoItem.h"
#include "app/ports/RankMgrPort.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "player/RankMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIOnRankActivityEndPanel;

// Collects the player's results in five rankings and draws them as stage rows, a total line and a
// reward strip. UpdateUI empties the collection and sends the requests; each matching success
// event adds or replaces one entry, and the fifth distinct type triggers the drawing. A failure
// ends the collection early. Both endings fire the event that tells the dialog its right side is
// ready. The collecting flag ties the steps together: replies outside a collection are ignored,
// and the panel must be enabled before the requests go out, since its handlers exist only then.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIOnRankActivityEndPanel",
                      {MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtScore>("_txtScore", "Text"),
                       MemberObjectRef<&T::_goAwardItem>("_goAwardItem"), MemberObjectRef<&T::_goContent>("_goContent"),
                       MemberComponentRef<UIStageInfoItem, &T::_goStageItem>("_goStageItem", "UIStageInfoItem"),
                       MemberObjectRef<&T::_goStageContent>("_goStageContent")});
}

// The initializer hands the field registration over during static initialization; the constant
// exists only to run it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

struct Result {
    ERankType type;    ///< before fitting to the form
    const char* name;  ///< its name key
};
// Holds the unfitted types, because the server form is known only at run time. The total ranking
// must keep the highest type: sorting by type then puts it last, where the row list leaves it out.
// The array's size is also the number of results to wait for.
constexpr std::array<Result, 5> kResults = {{{ERankType::RANK_TYPE_TOPRANK_FIRST, "onRankTip_8"},
                                             {ERankType::RANK_TYPE_TOPRANK_SECOND, "onRankTip_9"},
                                             {ERankType::RANK_TYPE_TOPRANK_THIRD, "onRankTip_10"},
                                             {ERankType::RANK_TYPE_TOPRANK_FOURTH, "onRankTip_11"},
                                             {ERankType::RANK_TYPE_TOPRANK, "system_tips_34"}}};

// Null when the current port holds no RankMgr, so each caller needs a fallback.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

using widget_show::SetText;

}  // namespace

void T::OnEnable() {
    CEventManager::RegEventHandler<CEvent::RankSuccess>(
        this, [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    CEventManager::RegEventHandler<CEvent::RankFail>(
        this, [this](const EventSender&, const CEvent::RankFail&) { OnRankFail(); });
}

void T::OnDisable() { CEventManager::UnregEventHandler(this); }

void T::UpdateUI() { GetStageInfoData(); }

void T::GetStageInfoData() {
    // The old results go and the flag is raised before the first request, because a reply that
    // came during the call would otherwise be dropped or mixed with the previous collection.
    _stageInfoData.clear();
    collecting_ = true;
    RankMgr* ranks = Ranks();
    if (!ranks) {
        return;
    }
    for (const Result& r : kResults) {
        ranks->_ReqRankData(UIOnRankActivity::FitRankType(r.type), nullptr, false);
    }
}

// Success events also come for rankings this panel did not ask for; they match no entry of the
// table and leave the collection as it was.
void T::OnRankSuccess(int32_t rankType) {
    if (!collecting_) {
        return;
    }
    RankMgr* ranks = Ranks();
    for (const Result& r : kResults) {
        const ERankType type = UIOnRankActivity::FitRankType(r.type);
        if (rankType != static_cast<int32_t>(type)) {
            continue;
        }
        // Ranks count from 0 and places from 1, so rank 0 is shown as 1. A rank of -1, also used
        // when there is no manager, becomes place 0.
        StageInfoData entry{rankType, Localization::GetText(r.name), (ranks ? ranks->GetOwnRank(type) : -1) + 1,
                            ranks ? ranks->GetOwnScore(type) : 0};
        // One entry per type: a repeated reply replaces its earlier one instead of counting twice.
        auto same = std::find_if(_stageInfoData.begin(), _stageInfoData.end(),
                                 [rankType](const StageInfoData& d) { return d.type == rankType; });
        if (same != _stageInfoData.end()) {
            *same = std::move(entry);
        } else {
            _stageInfoData.push_back(std::move(entry));
        }
    }
    if (_stageInfoData.size() == kResults.size()) {
        // Closed before drawing, so a late or repeated reply cannot draw a second time.
        collecting_ = false;
        // Replies may come in any order: 19, 16, 15, 18, 17 becomes 15 to 19, with the total at
        // the end.
        std::sort(_stageInfoData.begin(), _stageInfoData.end(),
                  [](const StageInfoData& a, const StageInfoData& b) { return a.type < b.type; });
        RealUpdateUI();
    }
}

// The event's ranking is not looked at, so any failure during the collection ends it. Successes
// that arrive afterwards are ignored until the next UpdateUI.
void T::OnRankFail() {
    if (!collecting_) {
        return;
    }
    // A ranking did not come: nothing is drawn, but the side counts as filled so the dialog shows.
    collecting_ = false;
    CEventManager::FireEvent(EventSender(this), CEvent::LoadRightPanelFinish{});
}

void T::RealUpdateUI() {
    ++draws_;
    const std::vector<JCItemData>* awards = UIOnRankActivityStagePanel::GetStageDisplayAwards(0);
    onrank::FillAwardStrip(_goAwardItem.get(), _goContent.get(), _awardList,
                           awards ? *awards : std::vector<JCItemData>{});
    UpdateStageInfoList(_stageInfoData);
    UpdateTotalInfo();
    // Fired last, so the dialog is not revealed before the rows and texts are in place.
    CEventManager::FireEvent(EventSender(this), CEvent::LoadRightPanelFinish{});
}

void T::UpdateStageInfoList(const std::vector<StageInfoData>& list) {
    for (auto it = _stageInfoList.rbegin(); it != _stageInfoList.rend(); ++it) {
        if (UIStageInfoItem* row = it->get()) {
            eng::DestroyImmediate(&row->GameObject());
        }
    }
    _stageInfoList.clear();
    eng::SceneObject* content = _goStageContent.get();
    if (!content) {
        return;
    }
    // Rows may also sit under the parent without being in the list. They are gathered first and
    // destroyed afterwards, so the tree does not change during the search, and the template is
    // spared in case it lies under the same parent.
    std::vector<UIStageInfoItem*> leftovers;
    content->GetComponentsInChildren<UIStageInfoItem>(leftovers, true);
    for (UIStageInfoItem* row : leftovers) {
        if (row != _goStageItem.get()) {
            eng::DestroyImmediate(&row->GameObject());
        }
    }
    UIStageInfoItem* temp = _goStageItem.get();
    if (!temp || list.empty()) {
        return;
    }
    // The last entry is the total ranking, shown on its own line.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        // Five entries give four rows, from index 0 to 3. Comparing i + 1 with the size avoids
        // subtracting from an unsigned count.
        eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), &content->transform());
        UIStageInfoItem* row = copy ? copy->GetComponent<UIStageInfoItem>() : nullptr;
        if (!row) {
            continue;
        }
        // The template is laid out inactive, so its copy has to be switched on.
        copy->SetActive(true);
        row->UpdateUI(list[i].stageName, list[i].rankNumber, list[i].scoreNumber);
        _stageInfoList.emplace_back(row);
    }
}

// Reads the total from the rank manager instead of the collected entry, with the same fallback: no
// manager shows place 0 and score 0.
void T::UpdateTotalInfo() {
    RankMgr* ranks = Ranks();
    const ERankType total = UIOnRankActivity::FitRankType(ERankType::RANK_TYPE_TOPRANK);
    const int32_t place = ranks ? ranks->GetOwnRank(total) : -1;
    const int64_t score = ranks ? ranks->GetOwnScore(total) : 0;
    SetText(_txtRank, Localization::GetText("onRankTip_22", place + 1));
    SetText(_txtScore, Localization::GetText("onRankTip_21", score));
}

}  // namespace wendle
