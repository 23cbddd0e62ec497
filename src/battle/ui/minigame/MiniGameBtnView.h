// The mini game's mode picker on the hall's head pop-up: two map buttons and a close button.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Life.h"
#include "hall/ports/MiniGameBtnView.h"

namespace eng {
class Button;
}

// The hall knows the picker by the class it hides (`wendle::MiniGameBtnView`); the picker that fills it has the
// same name in the mini game's own namespace and takes the hall's layout type name.
namespace wendle::minigame {

/// `MiniGameBtnView`: `btnMiniGame1` and `btnMiniGame2` pass 1 and 2 to the stored callback, `btnClose` hides
/// the picker.
class MiniGameBtnView final : public wendle::MiniGameBtnView {
public:
    eng::Ref<eng::Button> btnMiniGame1;  ///< the lane-shooter map
    eng::Ref<eng::Button> btnMiniGame2;  ///< the choose map
    eng::Ref<eng::Button> btnClose;      ///< hides the picker

    /// Stores the callback the map buttons call.
    void SetInfo(std::function<void(int32_t)> action);
    /// Passes `type` to the stored callback, when there is one.
    void OnClickGoBattle(int32_t type);
    /// Hides the picker's own object.
    void OnClickClose();

protected:
    void Awake() override;

private:
    void OnClickMap1() { OnClickGoBattle(1); }
    void OnClickMap2() { OnClickGoBattle(2); }

    std::function<void(int32_t)> action_;  ///< `_Action`
};

}  // namespace wendle::minigame
