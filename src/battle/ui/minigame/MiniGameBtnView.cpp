// The mini game's mode picker on the hall's head pop-up: two map buttons and a close button.
#include "battle/ui/minigame/MiniGameBtnView.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace wendle::minigame {

void MiniGameBtnView::Awake() {
    if (btnMiniGame1) {
        btnMiniGame1->onClick.AddListener(eng::Delegate<void()>(this, &MiniGameBtnView::OnClickMap1));
    }
    if (btnMiniGame2) {
        btnMiniGame2->onClick.AddListener(eng::Delegate<void()>(this, &MiniGameBtnView::OnClickMap2));
    }
    if (btnClose) {
        btnClose->onClick.AddListener(eng::Delegate<void()>(this, &MiniGameBtnView::OnClickClose));
    }
}

void MiniGameBtnView::SetInfo(std::function<void(int32_t)> action) { action_ = std::move(action); }

void MiniGameBtnView::OnClickGoBattle(int32_t type) {
    if (action_) {
        action_(type);
    }
}

void MiniGameBtnView::OnClickClose() { GameObject().SetActive(false); }

}  // namespace wendle::minigame
