// The members of the score-rule dialogs' template, for the two classes' own files only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "activities/ui/onrank/ScoreRuleList.h"
#include "activities/ui/onrank/ScoreRuleRow.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: the stage name, time type and time, the rows' content with the hidden row
// template, the close button and the rule bubble's widgets.
template <class Self, class Row>
const BindTable<Self>& ScoreRuleList<Self, Row>::Bindings() {
    static const BindTable<Self> table = [] {
        using U = ScoreRuleList;
        BoundWidget<U> row = Bind::Part("goItem", &U::_goItem);
        row.inactive = true;
        BindTable<Self> t = {
            Bind::Text("txtStagName", &U::_txtStagName), Bind::Text("txtTimeType", &U::_txtTimeType),
            Bind::Text("txtTime", &U::_txtTime),         Bind::Object("goContent", &U::_goContent),
            Bind::OnClick("btnClose", &U::OnClickClose), std::move(row),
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

template <class Self, class Row>
void ScoreRuleList<Self, Row>::Awake() {
    CGameUI::Awake();
    if (UILink* link = this->GameObject().template GetComponent<UILink>()) {
        bubble_.Bind(*link);
    }
}

template <class Self, class Row>
void ScoreRuleList<Self, Row>::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::ShowScoreItemDetail>([this](const EventSender&, const CEvent::ShowScoreItemDetail& e) {
        OnShowScoreListItemDetail(e.open, e.title, e.content, e.position);
    });
}

template <class Self, class Row>
void ScoreRuleList<Self, Row>::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

template <class Self, class Row>
void ScoreRuleList<Self, Row>::OnShowScoreListItemDetail(bool open, const std::string& title,
                                                         const std::string& content, const eng::Vector3& position) {
    bubble_.OnShow(open, title, content, position);
}

template <class Self, class Row>
template <class Rule>
void ScoreRuleList<Self, Row>::FillRows(std::vector<const Rule*> rules) {
    score_rules::Fill(std::move(rules), _goItem.get(), _goContent.get(), _scoreList);
}

template <class Self, class Row>
void ScoreRuleList<Self, Row>::DropLeftoverRows() {
    eng::SceneObject* content = _goContent.get();
    if (!content) {
        return;
    }
    std::vector<Row*> leftovers;
    content->GetComponentsInChildren<Row>(leftovers, true);
    for (Row* row : leftovers) {
        if (row != _goItem.get()) {
            eng::DestroyImmediate(&row->GameObject());
        }
    }
}

}  // namespace wendle
