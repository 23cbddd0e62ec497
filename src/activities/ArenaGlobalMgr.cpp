// The cross-server arena's daily red dot and its refresh triggers.
#include "activities/ArenaGlobalMgr.h"

#include "activities/ArenaMgr.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"

namespace wendle {

ArenaGlobalMgr::~ArenaGlobalMgr() { CEventManager::UnregEventHandler(this); }

void ArenaGlobalMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(this,
                                                           [this](const EventSender&, const CEvent::FunctionUnlock& e) {
                                                               if (e.funcID == kFuncId) {
                                                                   UpdateRedDot();
                                                               }
                                                           });
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { UpdateRedDot(); });
}

void ArenaGlobalMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void ArenaGlobalMgr::UpdateRedDot() { ArenaMgr::UpdateDayRedDot(kFuncId, kActivityKind); }

}  // namespace wendle
