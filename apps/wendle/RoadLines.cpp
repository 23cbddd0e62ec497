// Texts the roads print about the game's state.
#include "RoadLines.h"

#include "app/HallState.h"

namespace wendle::app {

std::string ViewName(EMainState view) {
    switch (view) {
        case EMainState::Home:
            return "Home";
        case EMainState::Sea:
            return "Sea";
        case EMainState::MiniBattle:
            return "MiniBattle";
        case EMainState::SlgMap:
            return "SlgMap";
        default:
            return "None";
    }
}

}  // namespace wendle::app
