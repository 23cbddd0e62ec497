// Steps of the roads that work the home base's dialogs as a player reaches them: a building tapped on the map and its
// function pressed on the action bar, the production dialog's unit cells, the research list's cells, and the
// backpack's box of one stack chosen on its tab.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "RoadSteps.h"

namespace wendle {
class BuildingData;
class UIProduceFactoryNew;
class UIProduceFactoryNormal;
class UIUnitResearchItem;
class UIUnitResearchNormal;
}  // namespace wendle

namespace wendle::app {

/// The production dialog while it is open, else null.
[[nodiscard]] UIProduceFactoryNew* ProduceDialog();
/// The production dialog's unit page while the dialog is open, else null.
[[nodiscard]] UIProduceFactoryNormal* ProduceUnits();
/// The research dialog's list page while the dialog is open, else null.
[[nodiscard]] UIUnitResearchNormal* ResearchList();
/// The first cell of a unit the factory can make (a unit not yet researched is locked); the count of cells when
/// there is none.
[[nodiscard]] size_t FirstUnit(const UIProduceFactoryNormal& units);
/// The cell of the first research that can be upgraded, among the cells the list shows; null when none.
[[nodiscard]] const UIUnitResearchItem* UpgradableCell(const UIUnitResearchNormal& research);

/// Presses the backpack's tab that holds item stack `stack` and then the stack's box, as a player chooses it; false
/// (after a line saying why) when no tab holds it or its box is not shown.
[[nodiscard]] bool ChooseBackpackStack(RoadSteps& steps, int64_t stack);

namespace road {
/// Taps the building `building` gives when the step is taken on the base map, then its function `function` on the
/// action bar, and waits for dialog `dialog` to show.
[[nodiscard]] RoadStep OpenOn(std::function<std::shared_ptr<BuildingData>()> building, std::string function,
                              std::string dialog);
}  // namespace road

}  // namespace wendle::app
