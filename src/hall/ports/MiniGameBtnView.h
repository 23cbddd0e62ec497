// The mini-game entry view on the hall screen's head pop-up.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// The mini-game entry view (`MiniGameBtnView`). The mini game fills its look; the hall screen
/// only hides its object when a mini view is entered.
class MiniGameBtnView : public eng::Component {};

}  // namespace wendle
