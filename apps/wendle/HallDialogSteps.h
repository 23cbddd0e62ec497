// Steps of the roads that open dialogs from the hall's function buttons: a button pressed and its dialog printed once
// it shows, and a dialog closed by its own button.
#pragma once

#include <cstdint>
#include <string>

#include "HallRoad.h"
#include "RoadSteps.h"

namespace wendle::app::road {

/// Presses the hall's button of function `funcId` and prints the dialog `name` it opens once it shows.
[[nodiscard]] inline RoadStep HallButton(int32_t funcId, std::string name) {
    return [funcId, name](RoadSteps& s) { return HallRoad::PressFunction(s, funcId) && s.Opened(name); };
}

/// Closes dialog `T` (`name`) by its button `button` and waits for it to go.
template <class T>
[[nodiscard]] RoadStep CloseBy(std::string name, std::string button = "btnClose") {
    return [name, button](RoadSteps& s) {
        return s.Go(
            {Press(name + "/" + button), Wait([] { return RoadSteps::Dialog<T>() == nullptr; }, "closed " + name)});
    };
}

}  // namespace wendle::app::road
