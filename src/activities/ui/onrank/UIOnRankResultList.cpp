// The ranking activity's result list: its layout, the total and stage forms, the countdown and the rank reply.
#include "activities/ui/onrank/UIOnRankResultList.h"

#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/onrank/UIOnRankActivity.h"
#include "activities/ui/onrank/UIOnRankResultItem.h"
#include "app/ports/RankMgrPort.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Shows a ranking as a dialog opened with RankModelArguments. OnUIEnable stores the rank type and
// the stage value, and RefreshPanel picks the total or the stage form, which sets the texts,
// starts the countdown and requests the ranking. The RankSuccess event then fills the own place,
// the own rewards and the rows. The stage value sits in a global slot that the rows read too, so
// it must be written before the list is filled. Bindings and LayoutHints describe the layout and
// share the widget names below.
constexpr const char* kAwardItem = "goAwardItem";    ///< a reward's template, the own and each row's
constexpr const char* kAwardList = "goAwardList";    ///< the own rewards, and each row's
constexpr const char* kItem = "goItem";              ///< the list's row template
constexpr const char* kAwardType = "UIBPAwardItem";  ///< a reward cell's component

using K = eng::WidgetKind;
using V = eng::LayoutValue;

struct StageSlot {
    int32_t stage = 0;
};

RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

using widget_show::SetText;

using widget_show::SetShown;

}  // namespace

// Returned by reference, so OnUIEnable writes through it and the rows read the same slot. It keeps
// its value after the dialog closes, until the next opening. When opened from the stage panel it
// holds an activity id, not a number from 1 to 4.
int32_t& UIOnRankResultList::StageId() { return eng::Global<StageSlot>().stage; }

// Two runs of four rank types map to stages 1 to 4, so 17 and 37 both give 3. Any other type gives
// 0, for which RefreshStagePanel finds no config row.
int32_t UIOnRankResultList::RankType2Stage(ERankType rankType) {
    const int32_t v = static_cast<int32_t>(rankType);
    if (v >= 15 && v <= 18) {
        return v - 14;
    }
    if (v >= 35 && v <= 38) {
        return v - 34;
    }
    return 0;
}

std::vector<JCItemData> UIOnRankResultList::GetAwardList(int32_t groupId, int32_t rank) {
    // Uses the row's own lookup, so the player's rewards and those in the list agree for the same
    // place.
    return UIOnRankResultItem::GetAwardList(groupId, rank);
}

// The title, the countdown, the three rule texts, the player's place and score, the rule note, the player's rewards
// (their parent and cell template), the close button, the ranking list and its row template.
const BindTable<UIOnRankResultList>& UIOnRankResultList::Bindings() {
    using U = UIOnRankResultList;
    // Built on the first call and kept, so the returned reference stays valid. A renamed widget
    // must change in LayoutHints as well, which is why the names used by both are constants.
    static const BindTable<U> table{
        Bind::Text("txtTitle", &U::_txtTitle),
        Bind::Text("txtTime", &U::_txtTime),
        Bind::Text("txtTip1", &U::_txtTip1),
        Bind::Text("txtTip2", &U::_txtTip2),
        Bind::Text("txtTip3", &U::_txtTip3),
        Bind::Text("txtRankNum", &U::_txtRankNum),
        Bind::Text("txtScore", &U::_txtScore),
        Bind::Text("txtTip", &U::_txtTip),
        Bind::Object(kAwardList, &U::_goAwardList),
        Bind::OnClick("btnClose", &U::Dispose),
        Bind::Widget(eng::WidgetRow{kAwardItem, K::Registered, kAwardType}, &U::_goAwardItem),
        Bind::Widget(eng::WidgetRow{"goList", K::Registered, "ScrollViewFiller"}, &U::_goList),
        Bind::Part(kItem, &U::_goItem),
    };
    return table;
}

// How the player's rewards and the list's row template are laid out: the rewards side by side, their cell template a
// hidden button, the row saved hidden, carrying its own reward parent and cell, and the text colours of the first three
// places and the rest.
const LayoutHintTable& UIOnRankResultList::LayoutHints() {
    static const LayoutHintTable hints = [] {
        // The prefix tells the row's parts from the player's own of the same name:
        // goItem/goAwardItem belongs to the row, plain goAwardItem to the dialog.
        const std::string item = kItem;
        eng::WidgetRow row = HintFor(item);
        row.inactive = true;
        // The keys are the field names UIOnRankResultItem registers. The colour list must keep
        // four entries, or the row paints every place with the first one.
        row.values = {
            {kAwardItem, V::String(item + "/" + kAwardItem)},
            {kAwardList, V::String(item + "/" + kAwardList)},
            {"colorsTxt", V::List({V::List({V::Number(1), V::Number(1), V::Number(1), V::Number(1)}),
                                   V::List({V::Number(1), V::Number(0.8), V::Number(0), V::Number(1)}),
                                   V::List({V::Number(0.8), V::Number(0.8), V::Number(0.9), V::Number(1)}),
                                   V::List({V::Number(0.8), V::Number(0.5), V::Number(0.2), V::Number(1)})})}};
        // The player's own rewards stand side by side.
        eng::WidgetRow own = HintFor(kAwardList);
        own.parts = {"HorizontalLayoutGroup"};
        return LayoutHintTable{
            std::move(own),
            PartHints({onrank::AwardCellHint(kAwardItem)}, kAwardItem).front(),
            std::move(row),
            onrank::AwardCellHint(item + "/" + kAwardItem),
            eng::WidgetRow{item + "/" + kAwardList, K::Go, {}},
        };
    }();
    return hints;
}

void UIOnRankResultList::RegisterClass() {
    RegisterBoundWithHints<UIOnRankResultList, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIOnRankResultList::Awake() {
    CGameUI::Awake();
    // Stays null when goList is not bound, and UpdateRankList then returns without drawing.
    _scrollViewFiller = _goList ? _goList->GetComponent<ScrollViewFiller>() : nullptr;
}

void UIOnRankResultList::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Registered before RefreshPanel sends the request, so that no reply can be missed.
    RegEventHandler<CEvent::RankSuccess>(
        [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
    const RankModelArguments* args = Payload<RankModelArguments>();
    // Without arguments of this type no request is sent and the stage slot keeps its last value.
    if (!args) {
        DebugLogger::LogError("传入参数错误");
        return;
    }
    _curRankType = args->rankType;
    // Must precede RefreshPanel: once the reply arrives, the own rewards and each row look up
    // their group in this slot.
    StageId() = args->stage;
    RefreshPanel();
}

void UIOnRankResultList::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    // The countdown was given the pointer to the time text, so it must not run on once the dialog
    // is closed.
    remain_.Stop();
}

void UIOnRankResultList::RefreshPanel() {
    // The stored type has already been through FitRankType when the stage panel opens the dialog,
    // so the constant is fitted as well before the two are compared.
    if (_curRankType == UIOnRankActivity::FitRankType(ERankType::RANK_TYPE_TOPRANK)) {
        RefreshTotalPanel();
    } else {
        RefreshStagePanel();
    }
}

void UIOnRankResultList::RefreshTotalPanel() {
    SetText(_txtTitle, Localization::GetText("onRankTip_26"));
    SetText(_txtTip1, Localization::GetText("onRankTip_28"));
    SetText(_txtTip2, Localization::GetText("onRankTip_29"));
    SetText(_txtTip3, Localization::GetText("onRankTip_30"));
    const auto ids = UIOnRankActivity::StageActivityID();
    // The total form counts down to the start of the last listed activity. The empty test comes
    // first because back() on an empty list is undefined.
    const JCActivityData* row = ids.empty() ? nullptr : ActivityMgr::Instance()->GetConfigFromId(ids.back());
    UpdateRemainTime(row ? row->startTime : 0);
    if (RankMgr* ranks = Ranks()) {
        // The result is not returned here; it arrives later as the RankSuccess event.
        ranks->_ReqRankDataWithNumber(_curRankType, kRows, nullptr);
    }
}

void UIOnRankResultList::RefreshStagePanel() {
    const int32_t stage = RankType2Stage(_curRankType);
    SetText(_txtTitle, Localization::GetText("onRankTip_27", stage));
    SetText(_txtTip1, Localization::GetText("onRankTip_28"));
    SetText(_txtTip2, Localization::GetText("onRankTip_31"));
    SetText(_txtTip3, Localization::GetText("onRankTip_32"));
    const auto ids = UIOnRankActivity::StageActivityID();
    // The stage counts from 1 and the ids from 0: stage 3 reads ids[2]. Stage 0 fails the first
    // test and leaves the row null.
    const JCActivityData* row = stage >= 1 && static_cast<size_t>(stage) <= ids.size()
                                    ? ActivityMgr::Instance()->GetConfigFromId(ids[static_cast<size_t>(stage - 1)])
                                    : nullptr;
    // Unlike the total form, this one aims at the end of the stage: a durationTime of 90 puts it
    // 5400 after the start. A missing row gives 0.
    UpdateRemainTime(row ? row->startTime + int64_t{row->durationTime} * 60 : 0);
    if (RankMgr* ranks = Ranks()) {
        ranks->_ReqRankDataWithNumber(_curRankType, kRows, nullptr);
    }
}

void UIOnRankResultList::UpdateRemainTime(int64_t dataEndTime) {
    // The formatter captures nothing, so it does not depend on the dialog's lifetime.
    remain_.Start(_txtTime.get(), dataEndTime, [](int32_t seconds) {
        return Utility::ToDHM(seconds) + Localization::GetText("onRankTip_64") + Localization::GetText("onRankTip_70");
    });
}

void UIOnRankResultList::OnRankSuccess(int32_t rankType) {
    // The stage panel listens to the same event and may have asked for another type, so replies
    // are matched by rank type.
    if (rankType != static_cast<int32_t>(_curRankType)) {
        return;
    }
    DebugLogger::Log("_OnRankSuccess.!!!!");
    RankMgr* ranks = Ranks();
    const int32_t place = ranks ? ranks->GetOwnRank(_curRankType) : -1;
    const int64_t score = ranks ? ranks->GetOwnScore(_curRankType) : 0;
    const bool total = _curRankType == UIOnRankActivity::FitRankType(ERankType::RANK_TYPE_TOPRANK);
    SetText(_txtRankNum, Localization::GetText(total ? "onRankTip_22" : "onRankTip_13", place + 1));
    SetText(_txtScore, Localization::GetText(total ? "onRankTip_21" : "onRankTip_12", score));
    // Places 1 to 99 carry rewards here; none, or 100 and beyond, show the notice instead.
    if (place >= 0 && place <= 98) {
        SetShown(_txtTip, false);
        SetShown(_goAwardList, true);
        UpdateAwardList(GetAwardList(StageId(), place + 1));
    } else {
        SetShown(_txtTip, true);
        SetShown(_goAwardList, false);
    }
    // Runs in both cases, since a player without a place still sees the ranking.
    UpdateRankList();
}

void UIOnRankResultList::UpdateAwardList(const std::vector<JCItemData>& items) {
    onrank::FillAwardStrip(_goAwardItem.get(), _goAwardList.get(), _awardList, items);
}

void UIOnRankResultList::UpdateRankList() {
    ScrollViewFiller* list = _scrollViewFiller.get();
    if (!list) {
        return;
    }
    RankMgr* ranks = Ranks();
    RankMgr::PlayerList* rows = ranks ? ranks->GetRankDatas(_curRankType) : nullptr;
    // Template and parameters are both set before the refresh that draws from them.
    list->SetTemplate(_goItem ? &_goItem->GameObject() : nullptr);
    if (rows) {
        list->SetItemsParams(ScrollItemList(*rows));
    } else {
        // A ranking without data gets an empty list, so that rows of an earlier ranking do not
        // stay on show.
        list->SetItemsParams(ScrollItemList(std::make_shared<RankMgr::PlayerList>()));
    }
    list->RefreshItems(false);
}

}  // namespace wendle
