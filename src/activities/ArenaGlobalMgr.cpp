// The cross-server arena's daily red dot and its refresh triggers.
#include "activities/ArenaGlobalMgr.h"

#include "activities/ArenaMgr.h"
#include "events/CEventManager.h"

namespace wendle {

ArenaGlobalMgr::~ArenaGlobalMgr() { CEventManager::UnregEventHandler(this); }

void ArenaGlobalMgr::Initialize() {
    ArenaMgr::WatchDayRedDot(this, kFuncId, [] { ArenaGlobalMgr::Instance()->UpdateRedDot(); });
}

void ArenaGlobalMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void ArenaGlobalMgr::UpdateRedDot() { ArenaMgr::UpdateDayRedDot(kFuncId, kActivityKind); }

}  // namespace wendle
