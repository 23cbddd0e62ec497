// The hero-arena line-up guide's step dialog.
#include "guide/ui/UIGuideHeroJJSet.h"

#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

// Runs the line-up guide on UIStepGuide and adds the cases where play, not just a tap, decides
// what happens. Placing a unit can advance the guide, a missing battle ground ends it, and an
// interruption either ends it at once or is remembered in _bTagInterrutp until the next tap. The
// current step is read from the index held by GuideMgr.
[[maybe_unused]] const bool kRegistered = [] {
    UIGuideHeroJJSet::RegisterClass();
    return true;
}();

}  // namespace

const StepGuideMember& UIGuideHeroJJSet::Member() {
    // Positions count from zero and are tested as numbers below: step098 is 8 and step104 is 14.
    // Inserting a step ahead of either shifts those numbers, while step096 is matched by name.
    static const StepGuideMember member{
        {"step090", "step091", "step092", "step093", "step094", "step095", "step096", "step097", "step098", "step099",
         "step100", "step101", "step102", "step103", "step104", "step105"},
        &GuideMgr::SetIsGuideHeroJJSet,
        &GuideMgr::SetGuideHeroJJSetIndex,
        "goBlock090",
        256,
        {"goBlock098", "goBlock102"}};
    return member;
}

UIGuideHeroJJSet::UIGuideHeroJJSet() : UIStepGuide(Member()) {}

void UIGuideHeroJJSet::RegisterClass() {
    DialogRegistry::Register<UIGuideHeroJJSet, CGameUI>(kResKey, true,
                                                        {{"goContainer", eng::WidgetKind::Go, {}},
                                                         {"goBlock090", eng::WidgetKind::Btn, {}},
                                                         {"goBlock098", eng::WidgetKind::Btn, {}},
                                                         {"goBlock102", eng::WidgetKind::Btn, {}}});
}

void UIGuideHeroJJSet::OnUIEnable() {
    UIStepGuide::OnUIEnable();
    CEventManager::RegEventHandler<CEvent::BattleInputCmdEvt::OnPlaceUnitEvent>(
        this, [this](const EventSender&, const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent&) {
            // Units can be placed during other steps too; only at step104 does that move the guide
            // on.
            if (GuideMgr::Instance()->GuideHeroJJSetIndex() == 14) {
                _ShowNext();
            }
        });
}

void UIGuideHeroJJSet::NodeAction(const std::string& showName, eng::SceneObject& node) {
    (void)node;
    if (showName != "step096") {
        return;
    }
    // Without the hero battle-ground dialog the step has nothing to point at: the guide ends.
    CUIManager* mgr = CUIManager::Current();
    CGameUI* ground = mgr ? mgr->Get("UIHeroBattleGround") : nullptr;
    // A dialog that exists but is hidden counts as absent.
    if (!ground || !ground->IsShow()) {
        FinishAndClose();
    }
}

void UIGuideHeroJJSet::_OnGuideInterruptEvent() {
    // Leaving at step098 is part of this guide's path: it ends at the next tap instead.
    if (GuideMgr::Instance()->GuideHeroJJSetIndex() == 8) {
        // The guide stays open here; OnOtherTap reads the flag and finishes instead of showing
        // step099.
        _bTagInterrutp = true;
        return;
    }
    FinishAndClose();
}

void UIGuideHeroJJSet::OnOtherTap() {
    if (_bTagInterrutp) {
        FinishAndClose();
        return;
    }
    _ShowNext();
}
}  // namespace wendle
