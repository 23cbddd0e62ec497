// The hall main state: the hall main screen.
#include "app/HallMainState.h"

#include "app/ports/DialogsPort.h"

namespace wendle {

void HallMainState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    DialogsPort::Current()->OpenUI(kHallMainUI, nullptr, false);
}

}  // namespace wendle
