// The monthly sign-in page of the activity center: its registration and its showing.
#include "activities/ui/daily/UIActDailySign.h"

#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIActDailySign::RegisterClass() {
    DialogRegistry::Register<UIActDailySign, UIAttach>(kResKey, true, DailySignCalendar::Widgets());
}

void UIActDailySign::Awake() { calendar_.Bind(GameObject().GetComponent<UILink>()); }

void UIActDailySign::OnEnable() { calendar_.OnShow(this, &transform()); }

void UIActDailySign::OnDisable() { DailySignCalendar::OnHide(this); }

}  // namespace wendle
