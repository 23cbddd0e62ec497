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
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using K = eng::WidgetKind;

std::vector<eng::WidgetRow> Widgets() {
    std::vector<eng::WidgetRow> w = {{"txtStagName", K::Txt, {}},
                                     {"txtTimeType", K::Txt, {}},
                                     {"txtTime", K::Txt, {}},
                                     {"goContent", K::Go, {}},
                                     {"btnClose", K::Btn, {}}};
    eng::WidgetRow row{"goItem", K::Registered, "UISlgScoreListItem"};
    row.inactive = true;
    w.push_back(row);
    ScoreDetailBubble::AddWidgets(w);
    return w;
}

}  // namespace

void UISlgScoreList::RegisterClass() { DialogRegistry::Register<UISlgScoreList, CGameUI>(kResKey, true, Widgets()); }

void UISlgScoreList::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtStagName = link->Get<eng::Text>("txtStagName");
    _txtTimeType = link->Get<eng::Text>("txtTimeType");
    _txtTime = link->Get<eng::Text>("txtTime");
    _goContent = link->Get("goContent");
    _goItem = link->Get<UISlgScoreListItem>("goItem");
    link->AddClickEvent("btnClose", [this] { Dispose(); });
    bubble_.Bind(*link);
}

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
