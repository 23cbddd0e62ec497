// The repeating effect's blink routine.
#include "heroes/ui/effects/RepeatingEffect.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = RepeatingEffect;
    eng::UiField target = MemberObjectRef<&T::effect>("effect");
    target.optional = true;  // a layout without the effect blinks nothing
    table.Register<T>("RepeatingEffect",
                      {Number<T>(
                           "duration", [](const T& t) { return t.duration; },
                           [](T& t, double v) { t.duration = static_cast<float>(v); }),
                       Number<T>(
                           "interval", [](const T& t) { return t.interval; },
                           [](T& t, double v) { t.interval = static_cast<float>(v); }),
                       Flag<T>(
                           "autoStart", [](const T& t) { return t.autoStart; }, [](T& t, bool v) { t.autoStart = v; }),
                       std::move(target)});
}

}  // namespace

void RepeatingEffect::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// This runs at every activation, and since OnDisable has cleared the handle by then, the blink
// begins again with a full first wait.
void RepeatingEffect::OnEnable() {
    if (autoStart) {
        StartEffect();
    }
}

void RepeatingEffect::OnDisable() { StopEffect(); }

void RepeatingEffect::StartEffect() {
    // The handle doubles as the running flag: without this test a second call would start another
    // routine switching the same object at different times.
    if (!_playRoutine) {
        _playRoutine = StartRoutine(PlayRoutine());
    }
}

void RepeatingEffect::StopEffect() {
    if (_playRoutine) {
        StopRoutine(_playRoutine);
        // Clearing the handle lets StartEffect start again and makes IsPlaying return false.
        _playRoutine = {};
    }
}

// The first wait comes before any switching, so the effect starts with whatever visibility it has.
// With the default settings it is hidden at 1.5 s, shown at 3.5 s and hidden again at 5 s. The
// loop has no exit of its own and runs until StopEffect stops the routine.
eng::Routine RepeatingEffect::PlayRoutine() {
    co_await eng::WaitSeconds{duration};
    while (true) {
        widget_show::SetShown(effect.get(), false);
        co_await eng::WaitSeconds{interval};
        widget_show::SetShown(effect.get(), true);
        co_await eng::WaitSeconds{duration};
    }
}

}  // namespace wendle
