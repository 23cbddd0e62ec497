// The hero screens' road: once the hall stands, the hero altar is opened from its building's function, its counter,
// power, rows per group and training dot printed, and one bag place bought through its expansion button, with
// the request, the reply and the new counter; then a level-205 hero's card in the altar opens its details, which
// show its world-map page (six bonus rows, three skill blocks) and lead to its level break-through.
#pragma once

#include <cstdint>

#include "engine/core/fwd.h"

namespace wendle::app {

class RoadSteps;

/// Presses the hero altar's widgets as a player would and prints what it sends and sees.
class HeroUiRoad {
public:
    /// How long one step (a dialog showing, a reply) may take.
    static constexpr double kStepSeconds = 5;
    /// Runs the road, printing each line; the exit status (0 when every step got its answer).
    [[nodiscard]] static int Run(eng::Engine& engine);

    /// Taps the own hero altar on the base map and presses its enter function, as a player opens the altar; false
    /// (after a line saying what) when the altar did not show.
    [[nodiscard]] static bool OpenAltar(RoadSteps& steps);

    /// Presses the card of hero `hero` in the shown altar and waits for its details; false (after a line saying what)
    /// when they did not show.
    [[nodiscard]] static bool OpenHeroDetails(RoadSteps& steps, int64_t hero);

    static constexpr int64_t kBreakHero = 4007;      ///< the fixture's hero at its highest normal star
    static constexpr int64_t kBreakHeroLevel = 205;  ///< its level before the break-through

private:
    /// Presses the hero's card in the shown altar, shows its world-map page, presses the upgrade button and the break
    /// button, and prints the request, the reply, the tip and the new level name.
    [[nodiscard]] static int BreakThrough(RoadSteps& steps);
    /// On the shown details: presses the world-map tab, prints the page's bonus rows and skill blocks, and presses
    /// the first tab again; false (after a line saying what) when a step did not come.
    [[nodiscard]] static bool WorldMapTab(RoadSteps& steps);
};

}  // namespace wendle::app
