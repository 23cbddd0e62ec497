// The AI's state changes in the battle trace.
#include "battle/systems/FmsOutputSystem.h"

#include <algorithm>
#include <string>

#include "battle/world/BattleInput.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "ecs/common/CommonsExtension.h"
#include "ecs/core/ECSHelper.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

// Writes the AI state changes gathered during a step to the battle log as one line, then drops
// them whether or not they were written. The records arrive through the list that
// StateChangeCollect hands out; Step sorts a copy of it and formats the copy. The log switch is
// read once on entering a battle and holds until the exit clears it.
FmsOutputSystem::~FmsOutputSystem() = default;

FmsOutputSystem* FmsOutputSystem::Instance() { return WorldSystem<FmsOutputSystem>(); }

void FmsOutputSystem::OnCreate() {
    BattleSystem::OnCreate();
    __stateChangeCollect.reserve(64);
}

void FmsOutputSystem::OnDestroy() {
    __stateChangeCollect = {};
    sorted_ = {};
}

void FmsOutputSystem::OnEnterBattle(int mode) {
    (void)mode;
    logEnable = LogRecording::LogWriteEnable();
}

void FmsOutputSystem::OnExitBattle() { logEnable = false; }

void FmsOutputSystem::Step() {
    const BattleWorld* world = BattleWorld::Instance();
    if (!__stateChangeCollect.empty() && logEnable && world && world->Phase() == BattlePhase::Fighting) {
        // Stable, so records of one unique id keep the order the AI made them in and a replay
        // writes the same line.
        sorted_.assign(__stateChangeCollect.begin(), __stateChangeCollect.end());
        std::stable_sort(sorted_.begin(), sorted_.end(),
                         [](const AIStateInfo& a, const AIStateInfo& b) { return a.CompareTo(b) < 0; });
        // Entries are joined without a separator, so two changes give
        // "[uniqueId=3,...][uniqueId=8,...]" behind the one prefix.
        std::string text;
        for (const AIStateInfo& info : sorted_) {
            text += "[uniqueId=" + std::to_string(info.uniqueId) + ",curState=" + std::to_string(info.curState) +
                    ",lastState=" + std::to_string(info.lastState) +
                    ",position=" + VectorText(CommonsExtension::ToFFloat(info.position)) + "]";
        }
        const text::FormatArg args[] = {text};
        LogRecording::DebugLog("UnitAIStateChange:{0}", args);
    }
    // Cleared outside the condition: changes made while the log is off or the battle is not
    // fighting would otherwise pile up and appear in a later step's line.
    __stateChangeCollect.clear();
}

}  // namespace wendle
