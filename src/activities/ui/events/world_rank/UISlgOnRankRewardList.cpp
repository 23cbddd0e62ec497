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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using K = eng::WidgetKind;
using V = eng::LayoutValue;
using widget_show::SetShown;
using widget_show::SetText;

eng::WidgetRow AwardCell(const std::string& path) {
    eng::WidgetRow cell{path, K::Registered, "UIBPAwardItem", {"Button"}};
    cell.values = {{"_btnSelf", V::String(path)}};
    cell.inactive = true;
    return cell;
}

std::vector<eng::WidgetRow> Widgets() {
    std::vector<eng::WidgetRow> w = {{"txtTime", K::Txt, {}},    {"txtRankNum", K::Txt, {}},
                                     {"txtScore", K::Txt, {}},   {"txtTip", K::Txt, {}},
                                     {"goAwardList", K::Go, {}}, {"btnClose", K::Btn, {}},
                                     AwardCell("goAwardItem"),   {"goList", K::Registered, "ScrollViewFiller"}};
    eng::WidgetRow row{"goItem", K::Registered, "UISlgOnRankRewardItem"};
    row.inactive = true;
    row.values = {{"txtRank", V::String("goItem/txtRank")},
                  {"goAwardItem", V::String("goItem/goAwardItem")},
                  {"goAwardList", V::String("goItem/goAwardList")}};
    w.push_back(row);
    w.push_back({"goItem/txtRank", K::Txt, {}});
    w.push_back(AwardCell("goItem/goAwardItem"));
    w.push_back({"goItem/goAwardList", K::Go, {}});
    return w;
}

}  // namespace

void UISlgOnRankRewardList::RegisterClass() {
    DialogRegistry::Register<UISlgOnRankRewardList, CGameUI>(kResKey, true, Widgets());
}

void UISlgOnRankRewardList::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTime = link->Get<eng::Text>("txtTime");
    _goList = link->Get("goList");
    _scrollViewFiller = _goList ? _goList->GetComponent<ScrollViewFiller>() : nullptr;
    _goItem = link->Get<UISlgOnRankRewardItem>("goItem");
    _txtRankNum = link->Get<eng::Text>("txtRankNum");
    _txtScore = link->Get<eng::Text>("txtScore");
    _txtTip = link->Get("txtTip");
    _goAwardList = link->Get("goAwardList");
    _goAwardItem = link->Get("goAwardItem");
    link->AddClickEvent("btnClose", [this] { Dispose(); });
}

void UISlgOnRankRewardList::OnUIEnable() {
    CGameUI::OnUIEnable();
    const InputData* input = Payload<InputData>();
    if (!input) {
        DebugLogger::LogError("传入参数错误");
        return;
    }
    _curRankType = input->rankType;
    _activityData = input->activityData;
    _addEmpty = input->addEmpty;
    RefreshPanel();
}

void UISlgOnRankRewardList::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    remain_.Stop();
}

void UISlgOnRankRewardList::RefreshPanel() {
    remain_.Start(_txtTime.get(), _activityData.EndTime(), [](int32_t seconds) {
        return Utility::ToDHM(seconds) + Localization::GetText("onRankTip_64") + Localization::GetText("onRankTip_70");
    });
    _rows.clear();
    if (const std::vector<JCRankRewardData>* rows =
            RankRewardMgr::Instance()->GetGroupFromID(_activityData.ActivityType())) {
        for (const JCRankRewardData& row : *rows) {
            _rows.push_back(std::make_shared<const JCRankRewardData>(row));
        }
    }
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        list->SetTemplate(_goItem ? &_goItem->GameObject() : nullptr);
        list->SetItemsParams(ScrollItemList(_rows));
        list->RefreshItems(false);
    }
    RefreshOwn();
}

void UISlgOnRankRewardList::RefreshOwn() {
    const SlgOnRankPlace own = SlgOnRankPlace::Own(_curRankType, _addEmpty);
    const int32_t place = own.shown;
    const int32_t rewardPlace = own.rewardPlace;
    const int64_t score = own.score;
    SetText(_txtRankNum.get(), Localization::GetText("slg_toprank_2") + ":" + std::to_string(place));
    SetText(_txtScore.get(), Localization::GetText("slg_toprank_3") + ":" + std::to_string(score));
    SetShown(_txtTip.get(), false);
    SetShown(_goAwardList.get(), true);
    onrank::FillAwardStrip(_goAwardItem.get(), _goAwardList.get(), _awardList,
                           UISlgOnRankRewardItem::GetAwardList(_activityData.ActivityType(), rewardPlace));
}

}  // namespace wendle
