// The system that answers which unit stands at a place and which units are of a kind.
#pragma once

#include <cstdint>
#include <vector>

#include "ecs/factory/UnitCommandProcessor.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// Finds army and hero units by a tapped world point and by their item id, seeing the positions of
/// the last logic step. It has no per-step work; it installs itself as the command processor's unit
/// finder while it exists. In `GameLogicAfterBattleGroup`.
class UnitFindSystem final : public eng::ecs::SystemBase, public IUnitFinder {
public:
    /// Margin added to every side of a unit's sprite rectangle for a tap.
    static constexpr float kTapMargin = 0.05f;

    /// The live system; null when none exists.
    [[nodiscard]] static UnitFindSystem* Instance();

    /// The first unit (in block and entity order) whose grown sprite rectangle holds `position`
    /// (left and bottom edges inside, right and top outside); the null entity when none.
    [[nodiscard]] eng::ecs::Entity FindUnitByPos(eng::Vector2 position);
    /// Appends to `list` every unit whose item id is that of `source` (`source` included).
    void FindUnitsByType(eng::ecs::Entity source, std::vector<eng::ecs::Entity>& list);
    /// Appends to `list` every unit whose item id is `type`.
    void FindUnitsByType(int32_t type, std::vector<eng::ecs::Entity>& list);

    [[nodiscard]] eng::ecs::Entity FindUnit(eng::Vector2 worldPosition) override {
        return FindUnitByPos(worldPosition);
    }
    void FindKindsUnit(eng::ecs::Entity unit, std::vector<eng::ecs::Entity>& results) override {
        FindUnitsByType(unit, results);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    eng::ecs::Query* __dynamicUnitQuery = nullptr;
};

}  // namespace wendle
