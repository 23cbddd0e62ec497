// The victory or defeat mark over a march line: which node shows, its effect and the two seconds it stays.
#include "worldmap/ui/warroom/UISlgWinOrLose.h"

#include <utility>

#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

void RegisterTypes(eng::UiTypeTable& table) {
    using T = UISlgWinOrLose;
    using eng::fields::MemberComponentRef;
    using eng::fields::MemberObjectRef;
    table.Register<T>(
        "UISlgWinOrLose",
        {MemberObjectRef<&T::_winNode>("_winNode"), MemberObjectRef<&T::_loseNode>("_loseNode"),
         MemberComponentRef<eng::ParticleSystem, &T::_ui_fx_tc_victories>("_ui_fx_tc_victories", "ParticleSystem"),
         MemberComponentRef<eng::ParticleSystem, &T::ui_fx_tc_defeats>("ui_fx_tc_defeats", "ParticleSystem")});
}

// The object is activated before playing, because an effect on an inactive object would not run. A
// mark without the effect still shows its node.
void Play(eng::ParticleSystem* effect) {
    if (effect) {
        effect->GameObject().SetActive(true);
        effect->Play();
    }
}

}  // namespace

void UISlgWinOrLose::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

void UISlgWinOrLose::Fill(eng::SceneObject& mark, int32_t battleState) {
    if (auto* self = mark.GetComponent<UISlgWinOrLose>()) {
        self->SetInfo(battleState);
    }
}

void UISlgWinOrLose::SetInfo(int32_t type) {
    // The old wait has to end first. Otherwise a victory shown at 0 s and another at 1.5 s would
    // share the first timer, and the second would vanish at 2 s, after half a second.
    StopAllRoutines();
    for (eng::SceneObject* node : {_winNode.get(), _loseNode.get()}) {
        if (node) {
            node->SetActive(false);
        }
    }
    eng::SceneObject* node = nullptr;
    if (type == kLose) {
        node = _loseNode.get();
        if (node) {
            node->SetActive(true);
        }
        Play(ui_fx_tc_defeats.get());
    } else if (type == kWin) {
        node = _winNode.get();
        if (node) {
            node->SetActive(true);
        }
        Play(_ui_fx_tc_victories.get());
    } else {
        return;
    }
    // While the mark is inactive in the scene no timer starts, so the chosen node stays switched
    // on until the next SetInfo.
    if (GameObject().ActiveInHierarchy()) {
        StartRoutine(HideAfterEffect(eng::Ref<eng::SceneObject>(node)));
    }
}

// The reference is taken by value so that it lives in the coroutine across the wait; it is read
// again afterwards because the node may be gone by then.
eng::Routine UISlgWinOrLose::HideAfterEffect(eng::Ref<eng::SceneObject> node) {
    co_await eng::WaitSeconds{kSeconds};
    if (eng::SceneObject* shown = node.get()) {
        shown->SetActive(false);
    }
    StopAllRoutines();
}

}  // namespace wendle
