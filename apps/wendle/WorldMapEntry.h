// The world map entered from the hall as the map roads enter it.
#pragma once

#include <functional>
#include <string>

namespace wendle::app {

/// A road's bounded wait: whether `stop` came, after a line saying `what` did not.
using RoadWaitFn = std::function<bool(const std::function<bool()>& stop, const std::string& what)>;

/// Enters the world map as the hall's button would: the activities asked for (the hall asks when it is shown; the
/// map's own activity is one of them), the map's activity awaited, the own city gone to, and the map awaited loaded
/// and entered with its HUD shown and `ready` holding (`what` names that wait). Each wait through `wait`; whether the
/// map came.
bool EnterWorldMap(const RoadWaitFn& wait, const std::function<bool()>& ready, const std::string& what);

}  // namespace wendle::app
