// The hall main state: the hall main screen.
#include "app/HallMainState.h"

#include "app/ports/DialogsPort.h"
#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct HallPopups {
    bool havePopupShow = true;  ///< see HallMainState::havePopupShow
};

}  // namespace

bool& HallMainState::havePopupShow() { return eng::Global<HallPopups>().havePopupShow; }

void HallMainState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    havePopupShow() = true;
    DialogsPort::Current()->OpenUI(kHallMainUI, nullptr, false);
}

void HallMainState::OnLeaveState() {
    havePopupShow() = false;
    DialogsPort::Current()->DisposeUI(kHallMainUI);
}

}  // namespace wendle
