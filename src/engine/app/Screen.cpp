// The screen as the game sees it.
#include "engine/app/Screen.h"

#include "engine/core/Engine.h"

namespace eng {

Screen& Screen::Get() { return Engine::CurrentService<Screen>("Screen::Get"); }

}  // namespace eng
