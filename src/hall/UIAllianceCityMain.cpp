// The screen over the alliance city's map.
#include "hall/UIAllianceCityMain.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIAllianceCityMain::RegisterClass();
    return true;
}();

}  // namespace

void UIAllianceCityMain::RegisterClass() { DialogRegistry::Register<UIAllianceCityMain, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
