// The attack and move cursors where the player commanded.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// Shows the attack cursor on a commanded target and the move cursor at a commanded point: one
/// free sprite of each kind that ends by itself after `kCursorLife` seconds, replaced by the next
/// one of its kind. Both are made and destroyed at once in the entity world. Its update does
/// nothing. It runs in `BattleAfterGamePresentationGroup`.
class CursorSystem final : public eng::ecs::SystemBase {
public:
    /// Seconds a cursor shows.
    static constexpr float kCursorLife = 0.5f;

    /// The default world's system; null without one.
    [[nodiscard]] static CursorSystem* Instance();

    /// Shows the attack cursor at the centre of `target`, replacing the previous one. Nothing for
    /// an entity without a position.
    void OnCursorAttack(eng::ecs::Entity target);
    /// Shows the move cursor at world `position`, replacing the previous one.
    void OnCursorMove(eng::Vector2 position);

    eng::ecs::Entity cursor_attack;  ///< the attack cursor; may have ended by itself
    eng::ecs::Entity cursor_move;    ///< the move cursor; may have ended by itself
};

}  // namespace wendle
