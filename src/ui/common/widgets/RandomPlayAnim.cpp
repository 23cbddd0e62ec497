// The random replay of a clip: its timed play steps.
#include "ui/common/widgets/RandomPlayAnim.h"

#include "engine/core/RandomSource.h"
#include "engine/gfx/Animation.h"
#include "engine/ui/UiFields.h"

namespace wendle {
namespace {

// Replays an animation through a chain of timed calls, each of which plays the clip and schedules
// its successor. Enabling starts the chain and disabling cancels the one pending call, with a flag
// keeping starts and stops paired.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = RandomPlayAnim;
    eng::UiField anim = ComponentRef<T, eng::Animation>(
        "Anim", "Animation", [](const T& t) { return t.Anim.get(); }, [](T& t, eng::Animation* a) { t.Anim = a; });
    // A layout may leave the player out; PlayStep checks for it.
    anim.optional = true;
    table.Register<T>("RandomPlayAnim",
                      {std::move(anim),
                       Number<T>(
                           "DelayMin", [](const T& t) { return t.DelayMin; },
                           [](T& t, double v) { t.DelayMin = static_cast<float>(v); }),
                       Number<T>(
                           "DelayMax", [](const T& t) { return t.DelayMax; },
                           [](T& t, double v) { t.DelayMax = static_cast<float>(v); })},
                      {{"Reset", [](eng::Component& c, const eng::LayoutValue&) { static_cast<T&>(c).Reset(); }}});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void RandomPlayAnim::Reset() { Anim = GetComponent<eng::Animation>(); }

void RandomPlayAnim::OnEnable() { StartPlay(); }

void RandomPlayAnim::OnDisable() { StopPlay(); }

void RandomPlayAnim::StartPlay() {
    // A second start would otherwise set up a second chain running beside the first.
    if (_play) {
        return;
    }
    _play = true;
    ScheduleNext();
}

void RandomPlayAnim::StopPlay() {
    if (!_play) {
        return;
    }
    _play = false;
    CancelInvoke(&RandomPlayAnim::PlayStep);
}

void RandomPlayAnim::PlayStep() {
    if (eng::Animation* a = Anim.get()) {
        a->Play();
    }
    // Scheduled even when there is no player, so the chain goes on and uses one assigned later.
    ScheduleNext();
}

void RandomPlayAnim::ScheduleNext() {
    // The pause counts from the start of a play, not its end: a 3-second clip with a drawn pause
    // of 1 is told to play again while still running.
    Invoke(&RandomPlayAnim::PlayStep, eng::RandomSource::Current().Range(DelayMin, DelayMax));
}

}  // namespace wendle
