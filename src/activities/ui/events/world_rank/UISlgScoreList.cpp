// The world-map ranking's score rules.
#include "activities/ui/events/world_rank/UISlgScoreList.h"

#include "activities/ui/events/world_rank/UISlgScoreListItem.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// The dialog's widgets, each named once: the stage name, time type and time, the rows' content with the hidden row
// template, the close button and the rule bubble's widgets.
const BindTable<UISlgScoreList>& UISlgScoreList::Bindings() {
    static const BindTable<UISlgScoreList> table = [] {
        using U = UISlgScoreList;
        using K = eng::WidgetKind;
        eng::WidgetRow row{"goItem", K::Registered, "UISlgScoreListItem"};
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

void UISlgScoreList::RegisterClass() {
    DialogRegistry::RegisterBound<UISlgScoreList, CGameUI>(kResKey, true, Bindings());
}

void UISlgScoreList::Awake() {
    CGameUI::Awake();
    if (UILink* link = GameObject().GetComponent<UILink>()) {
        bubble_.Bind(*link);
    }
}

void UISlgScoreList::OnClickClose() { Dispose(); }

void UISlgScoreList::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::ShowScoreItemDetail>([this](const EventSender&, const CEvent::ShowScoreItemDetail& e) {
        bubble_.OnShow(e.open, e.title, e.content, e.position);
    });
    const InputData* input = Payload<InputData>();
    if (!input) {
        DebugLogger::LogError("传入参数错误");
        return;
    }
    TaskGroupId = input->activityData.ActivityType();
    UpdateScoreList();
}

void UISlgScoreList::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UISlgScoreList::UpdateScoreList() {
    const std::shared_ptr<JCSlgTopRank> table = JCManager::Instance()->GetConfig<JCSlgTopRank>();
    const auto* group = table ? table->slg_toprank.Find(TaskGroupId) : nullptr;
    std::vector<const JCSlgTopRankData*> rules;
    if (group) {
        for (const auto& [id, rule] : *group) {
            if (!rule.closed) {
                rules.push_back(&rule);
            }
        }
    }
    score_rules::Fill(std::move(rules), _goItem.get(), _goContent.get(), _scoreList);
}

}  // namespace wendle
