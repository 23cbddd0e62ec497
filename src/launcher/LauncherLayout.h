// Loading the launcher's own layouts from the default package, or building them from their widget
// tables when the package holds none.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/fwd.h"

namespace eng {
struct WidgetRow;
}  // namespace eng

namespace wendle {

/// Loads the layout at `location` (or `location` + ".layout") of the default package and builds it
/// under `UISystem::UIParent()`; without one there, builds a layout holding `widgets` (the rows of
/// the screen's table, linked through a `UILink` on the root) after the package's load frames. Every canvas
/// without a camera gets the UI camera and the sorting layer "Default". `done` gets the root, or
/// null when the layout could not be loaded or built (logged).
eng::Routine LoadLauncherLayout(std::string location, std::string rootName, std::vector<eng::WidgetRow> widgets,
                                std::function<void(eng::SceneObject*)> done);

}  // namespace wendle
