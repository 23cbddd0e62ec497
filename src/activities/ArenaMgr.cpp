// The arena's daily red dot: its refresh triggers and the marker rule both arenas share.
#include "activities/ArenaMgr.h"

#include "activities/ActivityMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/RedDotMgr.h"

namespace wendle {

// Turns a function's unlock state and its activity's timing into a daily red dot. Both triggers
// registered by WatchDayRedDot lead to UpdateDayRedDot, which recomputes the marker from scratch,
// so repeated or extra refreshes do no harm. The handlers are registered under their owner, which
// must unregister them before it goes away.
ArenaMgr::~ArenaMgr() { CEventManager::UnregEventHandler(this); }

void ArenaMgr::Initialize() {
    WatchDayRedDot(this, kFuncId, [] { ArenaMgr::Instance()->UpdateRedDot(); });
}

// The refresh is a plain function pointer, so it carries no object and has to find its manager
// when it runs. Unlocks of other functions are filtered out; variable updates are not.
void ArenaMgr::WatchDayRedDot(const CEventOwner* owner, int32_t funcId, void (*refresh)()) {
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(
        owner, [funcId, refresh](const EventSender&, const CEvent::FunctionUnlock& e) {
            if (e.funcID == funcId) {
                refresh();
            }
        });
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        owner, [refresh](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { refresh(); });
}

void ArenaMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void ArenaMgr::UpdateRedDot() { UpdateDayRedDot(kFuncId, kActivityKind); }

void ArenaMgr::UpdateDayRedDot(int32_t funcId, int32_t kind) {
    const auto functions = FunctionMgrPort::Current();
    // Without a function port the feature counts as locked, which leads to the clearing call
    // below.
    const bool unlocked = functions && functions->CheckUnlock(funcId, false);
    ActivityMgr* activities = ActivityMgr::Instance();
    // The activity store is consulted only for an unlocked function, and a null config
    // short-circuits the IsShowTime test.
    const JCActivityData* config = unlocked ? activities->GetConfigFromType(kind) : nullptr;
    if (config && !activities->IsShowTime(config->id)) {
        RedDotMgr::Instance()->SetDayRedDot(funcId);
        return;
    }
    RedDotMgr::Instance()->ClearDayRedDot(funcId);
}

}  // namespace wendle
