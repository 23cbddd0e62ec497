// The state screens' slot and its default, which opens the screens by name and waits the bounded way.
#include "app/ports/StateScreensPort.h"

#include <utility>

#include "app/HallState.h"
#include "app/OpenDialogSettled.h"
#include "app/ports/DialogsPort.h"
#include "app/VisitPlayerState.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/ServiceSlotImpl.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

template struct ServiceSlot<StateScreensPort>;

eng::Routine StateScreensPort::ShowLevelEditor(std::shared_ptr<CJsonPlayer> record) {
    DialogContext context;
    context.customContex = std::move(record);
    co_await OpenDialogSettled(kLevelEditing, &context, true);
    if (DialogsPort::Current()->IsUIOpen(kLevelEditing)) {
        co_return;
    }
    eng::Logger::Write(eng::LogType::Error, "level editing: the editor screen did not open; back to the host map");
    CEventManager::FireEvent(nullptr, CEvent::GoHostMap{});
}

eng::Routine StateScreensPort::ShowVisitPlayer(std::shared_ptr<CJsonPlayer> player) {
    DialogContext context;
    context.customContex = std::move(player);
    co_await OpenDialogSettled(kVisitPlayer, &context, true);
    if (DialogsPort::Current()->IsUIOpen(kVisitPlayer)) {
        co_return;
    }
    eng::Logger::Write(eng::LogType::Error, "visit: the visit header did not open; back to the hall");
    // The machine that holds the visit takes the player home, as the header's quit button would; a visit already
    // left is not left again.
    VisitPlayerState* visit = VisitPlayerState::Instance();
    if (visit && visit->Active() && visit->ParentFsm()) {
        visit->ParentFsm()->EnterState(HallState::Name());
    }
}

}  // namespace wendle
