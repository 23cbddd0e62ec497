// The trail emptied on enabling.
#include "ui/common/render/TrailReseter.h"

#include "engine/gfx/TrailRenderer.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Publishes the trail as a layout field when the type table is filled; at run time Awake settles
// which trail is used and each OnEnable clears it.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = TrailReseter;
    table.Register<T>("TrailReseter", {ComponentRef<T, eng::TrailRenderer>(
                                          "Trail", "TrailRenderer", [](const T& t) { return t.Trail.get(); },
                                          [](T& t, eng::TrailRenderer* r) { t.Trail = r; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void TrailReseter::Awake() {
    // A trail given by the layout is kept; the object's own is looked up only when none is set.
    if (!Trail) {
        Trail = GetComponent<eng::TrailRenderer>();
    }
}

void TrailReseter::OnEnable() {
    // With no trail set or found, enabling does nothing.
    if (eng::TrailRenderer* trail = Trail.get()) {
        trail->Clear();
    }
}

}  // namespace wendle
