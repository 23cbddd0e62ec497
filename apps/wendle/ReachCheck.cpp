// The reach check of a road's run.
#include "ReachCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ReachSweep.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiPresser.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::app {

ReachCheck::ReachCheck(eng::Engine& engine)
    : hook_(engine.Loop().Add(eng::Phase::DeferredDestroy, [this] { Sweep(); })) {}

ReachCheck::~ReachCheck() = default;

void ReachCheck::Sweep() {
    CUIManager* mgr = CUIManager::Current();
    eng::SceneObject* ui = mgr ? mgr->uiParent() : nullptr;
    // While the screen is locked for a server answer no press reaches a dialog: what a screen shows only then (a
    // slot waiting for the answer's rows) is not the player's to press, and the frames after the answer count.
    if (!ui || UIScreenLock::IsLocked()) {
        return;
    }
    for (size_t i = 0; i < ui->ChildCount(); ++i) {
        eng::SceneObject* root = ui->GetChild(i);
        const CGameUI* dialog = root && root->IsAlive() ? root->GetComponent<CGameUI>() : nullptr;
        if (!dialog || !dialog->IsShow()) {
            continue;
        }
        for (eng::Selectable* s : eng::ReachSweep::Selectables(*root)) {
            eng::SceneObject& o = s->GameObject();
            const std::string key = eng::ReachSweep::KeyOf(*root, o);
            Seen& seen = seen_[key];
            if (seen.reached) {
                continue;
            }
            const auto reach = eng::UiPresser::ReachPoint(&o, key);
            if (reach || eng::ReachSweep::ReachedByScrolling(o, reach.error())) {
                seen.reached = true;
                seen.why.clear();
            } else {
                seen.why = reach.error().Message();
            }
        }
    }
}

size_t ReachCheck::Report(const std::function<void(const std::string&)>& print) const {
    size_t unreached = 0;
    for (const auto& [key, seen] : seen_) {
        if (!seen.reached) {
            ++unreached;
            print("reach: never reached " + seen.why);
        }
    }
    return unreached;
}

}  // namespace wendle::app
