// The reward display panel.
#include "battle/campaign/ui/rewards/UIRewardDisplay.h"

#include <span>

#include "battle/campaign/ui/rewards/UIRewardDisplayList.h"
#include "config/JCManager.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

using T = UIRewardDisplay;

// Shows the reward rows of one group together with up to three tips, and hides itself when its
// close button is clicked. UpdateUI looks the group up in the reward table and passes its rows and
// the score on to the list, which does the drawing. It does not activate the panel, so reopening
// after a close is up to the caller.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIRewardDisplay",
                      {MemberComponentRef<eng::Button, &T::_btnClose>("_btnClose", "Button"),
                       MemberComponentRef<UIRewardDisplayList, &T::_list>("_list", "UIRewardDisplayList"),
                       MemberComponentRef<eng::Text, &T::_tip1>("_tip1", "Text"),
                       MemberComponentRef<eng::Text, &T::_tip2>("_tip2", "Text"),
                       MemberComponentRef<eng::Text, &T::_tip3>("_tip3", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// An empty text leaves the label as it is, so a tip from an earlier UpdateUI stays visible until a
// new text replaces it.
void SetUnlessEmpty(eng::Text* text, const std::string& value) {
    if (text && !value.empty()) {
        text->SetText(value);
    }
}

}  // namespace

void UIRewardDisplay::RegisterClass() {}

void UIRewardDisplay::Awake() {
    if (eng::Button* close = _btnClose.get()) {
        // The listener is added in Awake rather than in UpdateUI, so repeated updates do not stack
        // up listeners.
        close->onClick.AddListener([this] { OnCloseClick(); });
    }
}

void UIRewardDisplay::OnCloseClick() { GameObject().SetActive(false); }

void UIRewardDisplay::UpdateUI(int32_t groupId, int64_t curScore, const std::string& tip1, const std::string& tip2,
                               const std::string& tip3) {
    curScore_ = curScore;
    if (UIRewardDisplayList* list = _list.get()) {
        const auto rewards = JCManager::Instance()->GetConfig<JCRankReward>();
        // Without the reward table the list receives an empty span, so it is still updated, with
        // no rows.
        list->UpdateList(rewards ? rewards->GetRewardCfg(groupId) : std::span<const JCRankRewardData>(), curScore);
    }
    SetUnlessEmpty(_tip1.get(), tip1);
    SetUnlessEmpty(_tip2.get(), tip2);
    SetUnlessEmpty(_tip3.get(), tip3);
}

}  // namespace wendle
