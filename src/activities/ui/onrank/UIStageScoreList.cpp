// The stage score rules dialog: its layout, the stage header and countdown, the rule rows and the detail.
#include "activities/ui/onrank/UIStageScoreList.h"

#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/onrank/UIOnRankActivity.h"
#include "activities/ui/onrank/UIOnRankResultList.h"
#include "activities/ui/onrank/UIScoreItemDetail.h"
#include "activities/ui/onrank/UIScoreListItem.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "player/RankMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using Status = UIStageBtnCtr::TabBtnStatus;

using widget_show::SetText;

}  // namespace

// The dialog's widgets, each named once: the stage name, time type and time, the rows' content with the hidden row
// template, the close button and the rule bubble's widgets.
const BindTable<UIStageScoreList>& UIStageScoreList::Bindings() {
    static const BindTable<UIStageScoreList> table = [] {
        using U = UIStageScoreList;
        using K = eng::WidgetKind;
        eng::WidgetRow row{"goItem", K::Registered, "UIScoreListItem"};
        row.inactive = true;
        BindTable<U> t = {
            Bind::Text("txtStagName", &U::_txtStagName), Bind::Text("txtTimeType", &U::_txtTimeType),
            Bind::Text("txtTime", &U::_txtTime),         Bind::Object("goContent", &U::_goContent),
            Bind::OnClick("btnClose", &U::OnClickClose), Bind::Widget(std::move(row), &U::_goItem),
        };
        std::vector<eng::WidgetRow> bubble;
        ScoreDetailBubble::AddWidgets(bubble);
        for (eng::WidgetRow& w : bubble) {
            t.emplace_back(std::move(w));
        }
        return t;
    }();
    return table;
}

void UIStageScoreList::RegisterClass() {
    DialogRegistry::RegisterBound<UIStageScoreList, CGameUI>(kResKey, true, Bindings());
}

void UIStageScoreList::Awake() {
    CGameUI::Awake();
    if (UILink* link = GameObject().GetComponent<UILink>()) {
        bubble_.Bind(*link);
    }
}

void UIStageScoreList::OnClickClose() { Dispose(); }

void UIStageScoreList::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::ShowScoreItemDetail>([this](const EventSender&, const CEvent::ShowScoreItemDetail& e) {
        OnShowScoreListItemDetail(e.open, e.title, e.content, e.position);
    });
    const StageScoreArguments* args = Payload<StageScoreArguments>();
    if (!args) {
        DebugLogger::LogError("传入参数错误");
        return;
    }
    _curRankType = args->rankType;
    _taskGroupId = args->taskGroup;
    _curStatus = args->status;
    RefreshStagePanel();
}

void UIStageScoreList::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    remain_.Stop();
}

void UIStageScoreList::RefreshStagePanel() {
    const int32_t stage = UIOnRankResultList::RankType2Stage(_curRankType);
    const auto ids = UIOnRankActivity::StageActivityID();
    const JCActivityData* row = nullptr;
    if (stage >= 1 && static_cast<size_t>(stage) <= ids.size()) {
        row = ActivityMgr::Instance()->GetConfigFromId(ids[static_cast<size_t>(stage - 1)]);
    } else if (!stageZeroLogged_) {
        stageZeroLogged_ = true;
        eng::Logger::Write(eng::LogType::Error, "UIStageScoreList: rank type " +
                                                    std::to_string(static_cast<int32_t>(_curRankType)) +
                                                    " names no stage; the countdown has no row");
    }
    SetText(_txtStagName, Localization::GetText("onRankTip_" + std::to_string(stage + 7)));
    int64_t target = 0;
    if (_curStatus == Status::opening) {
        SetText(_txtTimeType, Localization::GetText("onRankTip_69"));
        target = row ? row->startTime + int64_t{row->durationTime} * 60 : 0;
    } else if (_curStatus == Status::unOpen) {
        SetText(_txtTimeType, Localization::GetText("onRankTip_68"));
        target = row ? row->startTime : 0;
    } else if (_curStatus == Status::finished) {
        SetText(_txtTimeType, "");
    }
    UpdateRemainTime(target);
    UpdateScoreList();
}

void UIStageScoreList::UpdateRemainTime(int64_t dataEndTime) {
    remain_.Start(_txtTime.get(), dataEndTime, [](int32_t seconds) { return Utility::ToDHM(seconds); });
}

void UIStageScoreList::UpdateScoreList() {
    // Rows a layout left under the content (other than the template) go as well as the last fill's.
    if (eng::SceneObject* content = _goContent.get()) {
        std::vector<UIScoreListItem*> leftovers;
        content->GetComponentsInChildren<UIScoreListItem>(leftovers, true);
        for (UIScoreListItem* row : leftovers) {
            if (row != _goItem.get()) {
                eng::DestroyImmediate(&row->GameObject());
            }
        }
    }
    const std::shared_ptr<JCTopRank> table = JCManager::Instance()->GetConfig<JCTopRank>();
    const auto* groups = table ? table->toprank.Find(_taskGroupId) : nullptr;
    std::vector<const JCTopRankData*> rows;
    // Only a group of exactly one sub-map lists its rows.
    if (groups && groups->size() == 1) {
        for (const auto& [sub, entries] : *groups) {
            for (const auto& [id, entry] : entries) {
                rows.push_back(&entry);
            }
        }
    }
    score_rules::Fill(std::move(rows), _goItem.get(), _goContent.get(), _scoreList);
}

void UIStageScoreList::OnShowScoreListItemDetail(bool open, const std::string& title, const std::string& content,
                                                 const eng::Vector3& position) {
    bubble_.OnShow(open, title, content, position);
}

void UIStageScoreList::OnDetailMaskClick() { FireEvent(CEvent::ShowScoreItemDetail(false, "", "", eng::Vector3{})); }

}  // namespace wendle
