// The hero-base guide's step dialog.
#include "guide/ui/UIGuideHeroBase.h"

#include "guide/tutorial/GuideMgr.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

// Feeds UIStepGuide the five steps of the hero-base guide, with the GuideMgr setters for its flag
// and index. Static initialisation registers the dialog under its layout key; the stepping itself
// is inherited unchanged.
[[maybe_unused]] const bool kRegistered = [] {
    UIGuideHeroBase::RegisterClass();
    return true;
}();

}  // namespace

const StepGuideMember& UIGuideHeroBase::Member() {
    // A function-local static, so one table serves each instance and is ready whenever a
    // constructor asks for it.
    static const StepGuideMember member{{"step080", "step081", "step082", "step083", "step084"},
                                        &GuideMgr::SetIsGuideHeroBase,
                                        &GuideMgr::SetGuideHeroBaseIndex,
                                        "goBlock080",
                                        128,
                                        {"goBlock084"}};
    return member;
}

UIGuideHeroBase::UIGuideHeroBase() : UIStepGuide(Member()) {}

void UIGuideHeroBase::RegisterClass() {
    // Both block names also stand in Member(), so the two lists have to change together.
    DialogRegistry::Register<UIGuideHeroBase, CGameUI>(kResKey, true,
                                                       {{"goContainer", eng::WidgetKind::Go, {}},
                                                        {"goBlock080", eng::WidgetKind::Btn, {}},
                                                        {"goBlock084", eng::WidgetKind::Btn, {}}});
}
}  // namespace wendle
