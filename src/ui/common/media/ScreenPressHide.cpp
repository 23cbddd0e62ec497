// The press-to-hide component.
#include "ui/common/media/ScreenPressHide.h"

#include "engine/input/Input.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Registers the component type at start-up and, on each update in which some input is held,
// deactivates the object, which also ends these updates until it is activated again.
void RegisterType(eng::UiTypeTable& table) { table.Register<ScreenPressHide>("ScreenPressHide"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void ScreenPressHide::Update() {
    if (eng::Input::Get().AnyKey()) {
        GameObject().SetActive(false);
    }
}

}  // namespace wendle
