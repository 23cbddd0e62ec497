// The orientation watch.
#include "ui/common/media/ScreenOrientationMonitor.h"

namespace wendle {

// Sets the starting point, so the first late frame does not report the field's default as a
// change.
void ScreenOrientationMonitor::Initialize() { _curOrientation = eng::Screen::Get().orientation; }

void ScreenOrientationMonitor::LateUpdate() {
    const eng::ScreenOrientation now = eng::Screen::Get().orientation;
    if (now == _curOrientation) {
        return;
    }
    // Stored before the call so that listeners read the new orientation.
    _curOrientation = now;
    OrientationChangeCallback.Invoke();
}

}  // namespace wendle
