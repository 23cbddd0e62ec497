// The simplified main screen shown during the new-player tutorial.
#include "guide/ui/UIGuideMain.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIGuideMain::RegisterClass();
    return true;
}();

}  // namespace

void UIGuideMain::RegisterClass() { DialogRegistry::Register<UIGuideMain, CGameUI>(kResKey, true, {}); }

void UIGuideMain::ShowFunBtn(int32_t btp, const std::string& title, const std::string& content) {
    // The action bar's component comes with the screen's content; without it there is nothing to show.
    (void)btp;
    (void)title;
    (void)content;
}

}  // namespace wendle
