// Tick: gathering time, counting seconds and calling the ticks in their order.
#include "legacy/Tick.h"

#include "engine/core/GlobalState.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/Pathing.h"

namespace wendle::legacy {

Tick::Fields& Tick::Statics() { return eng::Global<Fields>(); }

void Tick::Clear() {
    Statics().m_fKeepTime = 0;
    Statics().m_secSecondPassed = 0;
}

void Tick::AdvanceTime(float delta) {
    if (!(delta > 0)) {
        return;
    }
    Fields& f = Statics();
    f.m_fKeepTime += delta;
    if (f.m_fKeepTime >= 1.0f) {
        if (!Game::IsHalt()) {
            ++f.m_secSecondPassed;
            if (EntityManager* manager = Game::EntityMgr()) {
                manager->Tick(f.m_fKeepTime);
            }
        }
        // What goes beyond the second is dropped, not carried over.
        f.m_fKeepTime = 0;
    }
    if (Game::IsHalt()) {
        return;
    }
    if (EntityManager* manager = Game::EntityMgr()) {
        manager->TickFast(delta);
    }
    if (legacy::Pathing* pathing = Game::Pathing()) {
        pathing->TickFast();
    }
}

int32_t Tick::GetSecondPassed() { return Statics().m_secSecondPassed; }

void Tick::ClearSecondPassed() { Statics().m_secSecondPassed = 0; }

}  // namespace wendle::legacy
