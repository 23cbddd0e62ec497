// One rule row of the score-rule lists.
#include "activities/ui/onrank/ScoreRuleRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

std::vector<eng::UiField> ScoreRuleRow::Fields() {
    using namespace eng::fields;
    using T = ScoreRuleRow;
    return {MemberComponentRef<eng::Button, &T::_btn>("_btn", "Button"),
            MemberComponentRef<eng::Text, &T::_txtRankNum>("_txtRankNum", "Text"),
            MemberComponentRef<eng::Text, &T::_txtRankScore>("_txtRankScore", "Text")};
}

void ScoreRuleRow::Awake() {
    // The score text is hidden once here, and ShowRule leaves it that way, filling the title only.
    widget_show::SetShown(_txtRankScore.get(), false);
    if (eng::Button* b = _btn.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &ScoreRuleRow::OnBtnClick));
    }
}

// Both keys are optional. A rule with only a title key gets its title and no button; one with a
// content key alone gets an empty title and a button that opens the explanation.
void ScoreRuleRow::ShowRule(const eng::OrderedMap<std::string, std::string>& extraData) {
    // A rule without a title key shows an empty title.
    const std::string* title = extraData.Find("titleKey");
    const std::string titleText = title ? Localization::GetText(*title) : std::string();
    widget_show::SetText(_txtRankNum.get(), titleText);
    const std::string* content = extraData.Find("contentKey");
    // Presence of the key decides, not its text. Without it the strings of an earlier rule stay
    // stored, but the hidden button offers no tap to send them.
    widget_show::SetShown(_btn.get(), content != nullptr);
    if (content) {
        _titleStr = titleText;
        _contentStr = Localization::GetText(*content);
    }
}

// Sends the texts ShowRule stored last, along with the button's position, from which the bubble
// takes its pointer's height; without a button the position is zero.
void ScoreRuleRow::OnBtnClick() {
    const eng::Button* b = _btn.get();
    CEventManager::FireEvent(EventSender(this),
                             CEvent::ShowScoreItemDetail(true, _titleStr, _contentStr,
                                                         b ? b->GameObject().transform().position() : eng::Vector3{}));
}

}  // namespace wendle
