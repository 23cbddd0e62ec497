// The hero battle ground's window.
#include "hall/UINewHeroBattle.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UINewHeroBattle::RegisterClass();
    return true;
}();

}  // namespace

void UINewHeroBattle::RegisterClass() { DialogRegistry::Register<UINewHeroBattle, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
