// The month card's arrival pop-up.
#include "hall/UIFaceMonthCard.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIFaceMonthCard::RegisterClass();
    return true;
}();

}  // namespace

void UIFaceMonthCard::RegisterClass() { DialogRegistry::Register<UIFaceMonthCard, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
