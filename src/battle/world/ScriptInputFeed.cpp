// A battle script's inputs fed to the running battle by frame.
#include "battle/world/ScriptInputFeed.h"

#include <algorithm>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleWorld.h"

namespace wendle {

// Parses a script's inputs once, sorts them by frame, then hands them to the battle's command
// system as they fall due. The cursor next_ moves only forward over the sorted list, so the loop
// can stop at the first input not yet due and no input is pushed twice.
ScriptInputFeed::ScriptInputFeed(const BattleScript& script) {
    for (const auto& input : script.inputs) {
        if (!input) {
            ++unparsed_;
            continue;
        }
        eng::Result<AnyInputData> data = ParseInputData(input->kind, input->data);
        if (data) {
            inputs_.emplace_back(input->frame, *data);
        } else {
            ++unparsed_;
        }
    }
    std::stable_sort(inputs_.begin(), inputs_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void ScriptInputFeed::PushDue() {
    const BattleWorld* world = BattleWorld::Instance();
    if (!world || next_ >= inputs_.size()) {
        return;
    }
    const BattlePhase phase = world->WorldPhase();
    if (phase != BattlePhase::Fighting && phase != BattlePhase::Observe) {
        return;
    }
    BattleCommandSystem* command = BattleCommandSystem::Instance();
    if (!command) {
        return;
    }
    // With FrameCount() at 9 the coming step makes frame 10, so inputs up to 10 go now, late ones
    // from skipped calls included.
    const int due = phase == BattlePhase::Fighting ? world->FrameCount() + 1 : 0;
    while (next_ < inputs_.size() && inputs_[next_].first <= due) {
        command->PushInputData(inputs_[next_++].second);
    }
}

}  // namespace wendle
