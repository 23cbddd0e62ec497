// The Christmas fight page: its layout fields, its battle group and its fight button.
#include "activities/ui/events/christmas/UIXmasFight.h"

#include "activities/ui/events/christmas/EActivityXmas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using B = UICommonFight;

// Runs the common fight page on the fixed Christmas battle group. Group supplies that group,
// OnShow looks up the stage and redraws on each activation, and ShowFightButton decides how the
// button looks. The fields registered here all belong to the base.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UIXmasFight>("UIXmasFight",
                                {MemberComponentRef<eng::Text, &B::_txtLevel>("_txtLevel", "Text"),
                                 MemberObjectRef<&B::_goUnitContent>("_goUnitContent"),
                                 MemberComponentRef<UICommonRewardIcon, &B::_unit>("_unit", "UICommonRewardIcon"),
                                 MemberObjectRef<&B::_goSortReward>("_goSortReward"),
                                 MemberComponentRef<UICommonRewardIcon, &B::_reward>("_reward", "UICommonRewardIcon"),
                                 MemberComponentRef<eng::Button, &B::_btnFight>("_btnFight", "Button"),
                                 MemberComponentRef<eng::Text, &B::_txtFight>("_txtFight", "Text")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

bool UIXmasFight::Shipped() { return kShipped; }

// The rank reward dialog reads its tiers by this same constant, so a new value moves both.
int32_t UIXmasFight::Group() const { return Xmas::kFightGroup; }

void UIXmasFight::OnShow() {
    // The stage comes first, because UpdateUI draws from it; the other way round the page would
    // show the stage of the previous activation.
    LookUpStage();
    UpdateUI();
}

// Only `passed` counts: it turns the button off and switches the label to "finish_all_label". The
// label is set even when the layout has no button.
void UIXmasFight::ShowFightButton(bool passed, bool /*limited*/) {
    if (eng::Button* b = _btnFight.get()) {
        b->SetInteractable(!passed);
    }
    widget_show::SetText(_txtFight.get(), Localization::GetText(passed ? "finish_all_label" : "christmas_des_22"));
}

}  // namespace wendle
