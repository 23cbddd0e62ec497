// The move and attack markers.
#include "ecs/presentation/CursorSystem.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct CursorMarkers {
    bool moveShown = false;
    eng::Vector2 move;
    eng::ecs::Entity attack;
};

}  // namespace

void CursorSystem::OnCursorMove(eng::Vector2 position) {
    CursorMarkers& m = eng::Global<CursorMarkers>();
    m.moveShown = true;
    m.move = position;
}

void CursorSystem::OnCursorAttack(eng::ecs::Entity entity) { eng::Global<CursorMarkers>().attack = entity; }

bool CursorSystem::MoveMarker(eng::Vector2& position) {
    const CursorMarkers& m = eng::Global<CursorMarkers>();
    position = m.move;
    return m.moveShown;
}

eng::ecs::Entity CursorSystem::AttackMarker() { return eng::Global<CursorMarkers>().attack; }

}  // namespace wendle
