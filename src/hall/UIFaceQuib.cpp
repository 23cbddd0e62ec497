// The promotion's arrival pop-up.
#include "hall/UIFaceQuib.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIFaceQuib::RegisterClass();
    return true;
}();

}  // namespace

void UIFaceQuib::RegisterClass() { DialogRegistry::Register<UIFaceQuib, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
