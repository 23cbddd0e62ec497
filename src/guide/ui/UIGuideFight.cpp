// The fight guide's step dialog.
#include "guide/ui/UIGuideFight.h"

#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIGuideFight::RegisterClass();
    return true;
}();

}  // namespace

const StepGuideMember& UIGuideFight::Member() {
    static const StepGuideMember member{
        {"step039", "step040", "step041", "step042", "step043", "step044", "step045", "step045001", "step046",
         "step046001", "step047", "step048", "step049", "step050"},
        &GuideMgr::SetIsGuideFight,
        &GuideMgr::SetGuideFightIndex,
        "goBlock039",
        32,
        {"goBlock044", "goBlock050"}};
    return member;
}

UIGuideFight::UIGuideFight() : UIStepGuide(Member()) {}

void UIGuideFight::RegisterClass() {
    DialogRegistry::Register<UIGuideFight, CGameUI>(kResKey, true,
                                                    {{"goContainer", eng::WidgetKind::Go, {}},
                                                     {"goBlock039", eng::WidgetKind::Btn, {}},
                                                     {"goBlock044", eng::WidgetKind::Btn, {}},
                                                     {"goBlock050", eng::WidgetKind::Btn, {}}});
}

void UIGuideFight::NodeAction(const std::string& showName, eng::SceneObject& node) {
    (void)node;
    if (showName == "step043") {
        // The dialog hears its own interruption: the fight guide ends as soon as this step shows.
        CEventManager::FireEvent(EventSender(this), CEvent::GuideInterrupt());
    } else if (showName == "step050") {
        advance_ = StartRoutine(DelayedAdvance());
    }
}

eng::Routine UIGuideFight::DelayedAdvance() {
    co_await eng::WaitSeconds{10};
    inAdvance_ = true;
    _ShowNext();
    inAdvance_ = false;
}

void UIGuideFight::_FightGuideFinish() {
    UIStepGuide::_FightGuideFinish();
    // A pending advance ends with the guide; one that is finishing the guide itself ends on its own.
    if (!inAdvance_ && advance_) {
        StopRoutine(advance_);
    }
    advance_ = {};
}
}  // namespace wendle
