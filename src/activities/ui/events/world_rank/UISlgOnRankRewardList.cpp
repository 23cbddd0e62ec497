// The world-map ranking's reward list.
#include "activities/ui/events/world_rank/UISlgOnRankRewardList.h"

#include <string>

#include "activities/ui/events/world_rank/SlgOnRankPlace.h"
#include "activities/ui/events/world_rank/UISlgOnRankRewardItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using K = eng::WidgetKind;
using V = eng::LayoutValue;
using widget_show::SetShown;
using widget_show::SetText;

// `Bindings` and `LayoutHints` both use these constants, so the name a widget is bound by and the
// name it is laid out under stay the same.
constexpr const char* kAwardList = "goAwardList";    ///< the own rewards, and each row's
constexpr const char* kAwardItem = "goAwardItem";    ///< a reward's template, the own and each row's
constexpr const char* kItem = "goItem";              ///< the list's row template
constexpr const char* kAwardType = "UIBPAwardItem";  ///< a reward cell's component

}  // namespace

// The dialog's widgets, each named once: the countdown, the own place, score, tip and rewards, the close button, and
// the list with its row template, whose rank text and rewards carry the own part's names.
const BindTable<UISlgOnRankRewardList>& UISlgOnRankRewardList::Bindings() {
    using U = UISlgOnRankRewardList;
    static const BindTable<U> table{
        Bind::Text("txtTime", &U::_txtTime),
        Bind::Text("txtRankNum", &U::_txtRankNum),
        Bind::Text("txtScore", &U::_txtScore),
        Bind::Text("txtTip", &U::_txtTip),
        Bind::Object(kAwardList, &U::_goAwardList),
        Bind::OnClick("btnClose", &U::OnClickClose),
        Bind::Widget(eng::WidgetRow{kAwardItem, K::Registered, kAwardType}, &U::_goAwardItem),
        Bind::Widget(eng::WidgetRow{"goList", K::Registered, "ScrollViewFiller"}, &U::_goList),
        Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UISlgOnRankRewardItem"}, &U::_goItem),
    };
    return table;
}

// How the reward cell template and the list's row template are laid out: the cell a hidden button; the row saved
// hidden, its rank text and rewards under it.
const LayoutHintTable& UISlgOnRankRewardList::LayoutHints() {
    static const LayoutHintTable hints = [] {
        const std::string rank = "txtRank";
        // Builds the path of a widget inside the row template: "txtRank" becomes "goItem/txtRank".
        // The prefix keeps the row's reward widgets apart from the own part's, which have the same
        // names without it.
        const auto under = [](const std::string& name) { return std::string(kItem) + "/" + name; };
        eng::WidgetRow row = HintFor(kItem);
        row.inactive = true;
        // The keys are the field names `UISlgOnRankRewardItem` registers and the values the paths
        // of the widgets they refer to, so each path here needs its own entry in the table
        // returned below.
        row.values = {{rank, V::String(under(rank))},
                      {kAwardItem, V::String(under(kAwardItem))},
                      {kAwardList, V::String(under(kAwardList))}};
        return LayoutHintTable{
            PartHints({onrank::AwardCellHint(kAwardItem)}, kAwardItem).front(),
            std::move(row),
            eng::WidgetRow{under(rank), K::Txt, {}},
            onrank::AwardCellHint(under(kAwardItem)),
            eng::WidgetRow{under(kAwardList), K::Go, {}},
        };
    }();
    return hints;
}

void UISlgOnRankRewardList::RegisterClass() {
    RegisterBoundWithHints<UISlgOnRankRewardList, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgOnRankRewardList::Awake() {
    CGameUI::Awake();
    // The list is bound as a plain object, so its filler is fetched once here; without a list it
    // stays null and `RefreshPanel` skips the filling.
    _scrollViewFiller = _goList ? _goList->GetComponent<ScrollViewFiller>() : nullptr;
}

void UISlgOnRankRewardList::OnClickClose() { Dispose(); }

void UISlgOnRankRewardList::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Without a payload of this type the dialog logs the error and fills nothing, so no countdown
    // starts and the own part is not drawn.
    const InputData* input = Payload<InputData>();
    if (!input) {
        DebugLogger::LogError("传入参数错误");
        return;
    }
    // The payload is copied into members before `RefreshPanel`, which takes no arguments and reads
    // the rank type, config and empty places from them.
    _curRankType = input->rankType;
    _activityData = input->activityData;
    _addEmpty = input->addEmpty;
    RefreshPanel();
}

void UISlgOnRankRewardList::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    // Pairs with the `Start` in `RefreshPanel`, so the countdown does not outlast the time the
    // dialog is enabled.
    remain_.Stop();
}

void UISlgOnRankRewardList::RefreshPanel() {
    // The callback makes the label from the seconds left: the `ToDHM` text followed by two
    // localised strings. The countdown ends at the end time of the config copied from the payload.
    remain_.Start(_txtTime.get(), _activityData.EndTime(), [](int32_t seconds) {
        return Utility::ToDHM(seconds) + Localization::GetText("onRankTip_64") + Localization::GetText("onRankTip_70");
    });
    // Cleared before the lookup, so a second refresh does not append the rows twice and a reward
    // group that is not found leaves an empty list instead of the previous one.
    _rows.clear();
    if (const std::vector<JCRankRewardData>* rows =
            RankRewardMgr::Instance()->GetGroupFromID(_activityData.ActivityType())) {
        for (const JCRankRewardData& row : *rows) {
            // Each row is copied into its own shared object because
            // `UISlgOnRankRewardItem::SetFillParam` takes a shared `const JCRankRewardData`. The
            // pointers are new on every refresh, so its pointer check lets the row be drawn again.
            _rows.push_back(std::make_shared<const JCRankRewardData>(row));
        }
    }
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        // The template and the parameters are set before `RefreshItems`, which builds from them.
        // This also runs with no rows, so the list follows an empty group too.
        list->SetTemplate(_goItem ? &_goItem->GameObject() : nullptr);
        list->SetItemsParams(ScrollItemList(_rows));
        list->RefreshItems(false);
    }
    RefreshOwn();
}

void UISlgOnRankRewardList::RefreshOwn() {
    // Two places come back: `shown` goes into the label and `rewardPlace` only into the reward
    // lookup, so the two must not be swapped. The empty top places are passed along because the
    // ranking page counts them as rows.
    const SlgOnRankPlace own = SlgOnRankPlace::Own(_curRankType, _addEmpty);
    const int32_t place = own.shown;
    const int32_t rewardPlace = own.rewardPlace;
    const int64_t score = own.score;
    SetText(_txtRankNum.get(), Localization::GetText("slg_toprank_2") + ":" + std::to_string(place));
    SetText(_txtScore.get(), Localization::GetText("slg_toprank_3") + ":" + std::to_string(score));
    // Set on every refresh whatever the place: the tip is hidden and the reward strip shown.
    SetShown(_txtTip.get(), false);
    SetShown(_goAwardList.get(), true);
    // The lookup uses the same reward group as the rows above. A place that no row holds gives an
    // empty list, and the strip is then filled with no rewards.
    onrank::FillAwardStrip(_goAwardItem.get(), _goAwardList.get(), _awardList,
                           UISlgOnRankRewardItem::GetAwardList(_activityData.ActivityType(), rewardPlace));
}

}  // namespace wendle
