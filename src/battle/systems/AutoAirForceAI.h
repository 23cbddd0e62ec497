// The machine both sides' automatic air forces share: pick a target, enter at the map edge on
// the side of the starting point, fly straight over the target to the opposite edge while
// attacking what comes into range, then pick the next one.
#pragma once

#include <vector>

#include "ecs/battle/BattleUnit.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class EntityManager;
}  // namespace eng::ecs

namespace wendle {

class AutoAirForceAI {
public:
    /// The search for the next target to fly over: at any distance.
    [[nodiscard]] static SearchTargetRequest NextTargetSearch();
    /// The search while flying: whatever comes into attack range.
    [[nodiscard]] static SearchTargetRequest InFlightSearch();
    /// (t − s) / |t − s|, or (0, 0) when the two are within 0.00001.
    [[nodiscard]] static eng::Vector2 Direction(eng::Vector2 s, eng::Vector2 t);
    /// Where the segment from `a` to `b` crosses the rectangle's border, the edges tried from the
    /// left one clockwise (left, top, right, bottom), the first crossing kept; (0, 0) when it
    /// crosses none.
    [[nodiscard]] static eng::Vector2 EdgePoint(eng::Vector2 a, eng::Vector2 b, const eng::Rect& rect);

    /// Draws the listed units that still exist (they reached the map edge) and empties the list.
    static void ShowListed(eng::ecs::EntityManager& em, std::vector<eng::ecs::Entity>& showAirList);

    /// One step of the machine over one side's air forces.
    struct AIUpdateJob {
        eng::ecs::EntityManager* em = nullptr;
        eng::Rect rect;                                        ///< the map's area
        std::vector<eng::ecs::Entity>* showAirList = nullptr;  ///< placed at the edge: to be drawn
        /// Found nothing to fly over: to be removed; null for a side whose units wait instead.
        std::vector<eng::ecs::Entity>* destroyAirList = nullptr;

        void Execute(eng::ecs::Entity unit) const;
    };
};

}  // namespace wendle
