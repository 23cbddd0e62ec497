// The screen as the game sees it.
#include "engine/app/Screen.h"

#include "engine/core/Engine.h"

namespace eng {

Screen& Screen::Get() { return Engine::CurrentService<Screen>("Screen::Get"); }

bool Screen::CurrentContains(float x, float y) {
    Engine* engine = Engine::Current();
    return !engine || engine->Get<Screen>().Contains(x, y);
}

}  // namespace eng
