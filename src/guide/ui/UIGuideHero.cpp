// The hero-altar guide's step dialog.
#include "guide/ui/UIGuideHero.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIGuideHero::RegisterClass();
    return true;
}();

}  // namespace

void UIGuideHero::RegisterClass() { DialogRegistry::Register<UIGuideHero, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
