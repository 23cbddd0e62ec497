// The screen as the game sees it.
#include "engine/app/Screen.h"

#include <stdexcept>

namespace eng {

Screen& Screen::Get() {
    Engine* e = Engine::Current();
    if (!e) {
        throw std::logic_error("Screen::Get without an engine");
    }
    return e->Get<Screen>();
}

}  // namespace eng
