// The hero-arena line-up guide's step dialog.
#include "guide/ui/UIGuideHeroJJSet.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIGuideHeroJJSet::RegisterClass();
    return true;
}();

}  // namespace

void UIGuideHeroJJSet::RegisterClass() { DialogRegistry::Register<UIGuideHeroJJSet, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
