// The screen as the game sees it.
#include "engine/app/Screen.h"

namespace eng {

Screen& Screen::Get() { return Engine::CurrentService<Screen>("Screen::Get"); }

}  // namespace eng
