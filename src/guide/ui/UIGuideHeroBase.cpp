// The hero-base guide's step dialog.
#include "guide/ui/UIGuideHeroBase.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIGuideHeroBase::RegisterClass();
    return true;
}();

}  // namespace

void UIGuideHeroBase::RegisterClass() { DialogRegistry::Register<UIGuideHeroBase, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
