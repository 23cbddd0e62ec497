// The system that shows the attack and move cursors where the player commanded.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// The system that shows the attack and move cursors where the player commanded. It runs in
/// `BattleAfterGamePresentationGroup`. The markers are kept here, one of each kind; drawing them
/// comes with the battle's presentation.
class CursorSystem final : public eng::ecs::SystemBase {
public:
    /// Shows the move marker at world `position`, replacing the previous one.
    static void OnCursorMove(eng::Vector2 position);
    /// Shows the attack marker on `entity`, replacing the previous one.
    static void OnCursorAttack(eng::ecs::Entity entity);

    /// The move marker's point; false when none was shown.
    [[nodiscard]] static bool MoveMarker(eng::Vector2& position);
    /// The entity carrying the attack marker; the null entity when none was shown.
    [[nodiscard]] static eng::ecs::Entity AttackMarker();
};

}  // namespace wendle
