// The pop-up of the free VIP reward at the tutorial's end.
#include "guide/ui/UIPopupFreeVIP.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupFreeVIP::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupFreeVIP::RegisterClass() { DialogRegistry::Register<UIPopupFreeVIP, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
