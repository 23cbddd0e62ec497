// The hero-altar guide's step dialog.
#include "guide/ui/UIGuideHero.h"

#include "guide/tutorial/GuideMgr.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

// Describes the hero-altar guide as data and leaves its running to UIStepGuide, adding no step
// behaviour of its own. The dialog registers itself during static initialisation, and the
// constructor hands the table from Member() to the base.
[[maybe_unused]] const bool kRegistered = [] {
    UIGuideHero::RegisterClass();
    return true;
}();

}  // namespace

const StepGuideMember& UIGuideHero::Member() {
    // Built on the first call and shared by later ones, so the reference stays valid between
    // dialogs.
    static const StepGuideMember member{{"step060", "step061", "step062", "step063", "step064", "step065"},
                                        &GuideMgr::SetIsGuideHeroAltar,
                                        &GuideMgr::SetGuideHeroAltarIndex,
                                        "goBlock060",
                                        64,
                                        {"goBlock067", "goBlock071"}};
    return member;
}

UIGuideHero::UIGuideHero() : UIStepGuide(Member()) {}

void UIGuideHero::RegisterClass() {
    // The blocks named in Member() recur here as buttons; a rename has to reach both lists.
    DialogRegistry::Register<UIGuideHero, CGameUI>(kResKey, true,
                                                   {{"goContainer", eng::WidgetKind::Go, {}},
                                                    {"goBlock060", eng::WidgetKind::Btn, {}},
                                                    {"goBlock067", eng::WidgetKind::Btn, {}},
                                                    {"goBlock071", eng::WidgetKind::Btn, {}}});
}
}  // namespace wendle
