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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: the stage name, time type and time, the rows' content with the row template
// and the close button.
template <class Self, class Row>
const BindTable<Self>& ScoreRuleList<Self, Row>::Bindings() {
    static const BindTable<Self> table = [] {
        using U = ScoreRuleList;
        return BindTable<Self>{
            Bind::Text("txtStagName", &U::_txtStagName), Bind::Text("txtTimeType", &U::_txtTimeType),
            Bind::Text("txtTime", &U::_txtTime),         Bind::Object("goContent", &U::_goContent),
            Bind::OnClick("btnClose", &U::OnClickClose), Bind::Part(kRowTemplate, &U::_goItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the row template saved hidden, the rule bubble's widgets (which the bubble binds
// itself) after it.
template <class Self, class Row>
const LayoutHintTable& ScoreRuleList<Self, Row>::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable rows{HiddenHint(kRowTemplate)};
        ScoreDetailBubble::AddWidgets(rows);
        return rows;
    }();
    return hints;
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
