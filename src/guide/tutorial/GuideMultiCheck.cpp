// The checks of one tutorial node, run one after another until all are over.
#include "guide/tutorial/GuideMultiCheck.h"

#include <utility>

#include "foundation/schedule/Scheduler.h"

namespace wendle {
namespace {

/// The check's routine, keeping the check alive while it runs.
eng::Routine RunCheck(std::shared_ptr<IGuideCheck> check) { co_await check->Check(); }

}  // namespace

GuideMultiCheck::~GuideMultiCheck() {
    life_->End();
    Unsubscribe();
}

eng::Routine GuideMultiCheck::Run(std::vector<std::shared_ptr<IGuideCheck>> checks) {
    IsOver = false;
    StartChecks.clear();
    OverChecks.clear();
    std::erase(checks, nullptr);  // an empty entry of a stored list is skipped
    StartChecks = checks;
    StartFirst();
    const std::shared_ptr<eng::LifeToken> life = life_;  // outlives this object in the routine
    while (checks.size() != OverChecks.size()) {
        co_await eng::NextFrame{};
        if (!life->IsAlive()) {
            co_return;  // destroyed while this run was still scheduled
        }
    }
    IsOver = true;
}

void GuideMultiCheck::Clear() {
    for (const std::shared_ptr<IGuideCheck>& check : StartChecks) {
        if (check) {
            check->Clear();
        }
    }
    StartChecks.clear();
    OverChecks.clear();
}

void GuideMultiCheck::StartFirst() {
    if (StartChecks.empty()) {
        return;
    }
    const std::shared_ptr<IGuideCheck> first = StartChecks.front();
    subscribed_ = first;
    first->AddOverCallback(this, [this](IGuideCheck& check) { OnCheckOver(check); });
    eng::RoutineHandle& handle = routines_.emplace_back();
    Scheduler::Instance()->StartCoroutine(RunCheck(first), handle);
}

void GuideMultiCheck::OnCheckOver(IGuideCheck& check) {
    check.RemoveOverCallback(this);
    std::shared_ptr<IGuideCheck> held = subscribed_.lock();
    subscribed_.reset();
    if (!held || held.get() != &check) {
        return;  // not the check this one started
    }
    OverChecks.push_back(held);
    std::erase(StartChecks, held);
    StartFirst();
}

void GuideMultiCheck::Unsubscribe() {
    if (const std::shared_ptr<IGuideCheck> check = subscribed_.lock()) {
        check->RemoveOverCallback(this);
    }
    subscribed_.reset();
}

}  // namespace wendle
