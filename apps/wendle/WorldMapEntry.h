// The world map entered from the hall as the map roads enter it, and the map objects the roads tap.
#pragma once

#include <functional>
#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {
class SlgEnemyInfo;
}  // namespace wendle

namespace wendle::app {

class RoadSteps;

/// Enters the world map as a player does: once the map's activity is open (the hall asks for the activities when it
/// shows), the hall's world-map button is pressed, and the map is awaited loaded and entered with its HUD shown and
/// `ready` holding (`what` names that wait). Whether the map came, after a line saying what did not.
bool EnterWorldMap(RoadSteps& steps, const std::function<bool()>& ready, const std::string& what);

/// The object that shows `creep` on the map, or null.
[[nodiscard]] const eng::SceneObject* CreepObject(const SlgEnemyInfo& creep);

}  // namespace wendle::app
