// The timed hiding.
#include "ui/common/render/AutoHide.h"

#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Deactivates its object HideDelay after each enabling, by a delayed call to DoHide that OnEnable
// schedules and OnDisable withdraws.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = AutoHide;
    table.Register<T>("AutoHide",
                      {Number<T>(
                          "HideDelay", [](const T& t) { return t.HideDelay; },
                          [](T& t, double v) { t.HideDelay = static_cast<float>(v); })},
                      {{"DoHide", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).DoHide(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void AutoHide::DoHide() { GameObject().SetActive(false); }

void AutoHide::OnEnable() {
    CancelInvoke(&AutoHide::DoHide);
    Invoke(&AutoHide::DoHide, HideDelay);
}

// A hide left pending can't reach into a later showing: with a delay of 2, disabling at 1.5 and
// enabling at 3 hides at 5.
void AutoHide::OnDisable() { CancelInvoke(&AutoHide::DoHide); }

}  // namespace wendle
