// The screen at the end of a battle playback.
#include "battle/ui/results/UIReplayEnd.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIReplayEnd::RegisterClass();
    return true;
}();

}  // namespace

void UIReplayEnd::RegisterClass() { DialogRegistry::Register<UIReplayEnd, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
