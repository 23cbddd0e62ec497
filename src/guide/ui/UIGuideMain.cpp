// The simplified main screen shown during the new-player tutorial.
#include "guide/ui/UIGuideMain.h"

#include "engine/scene/SceneObject.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIGuideMain::RegisterClass();
    return true;
}();

}  // namespace

void UIGuideMain::RegisterClass() { DialogRegistry::Register<UIGuideMain, CGameUI>(kResKey, true, {}); }

void UIGuideMain::Awake() {
    SingleInstanceUI::Awake();
    eng::SceneObject& self = GameObject();
    _goPlayerInfo = self.FindChild("goPlayerInfo");
    _goBtnRefresh = self.FindChild("btnRefresh");
    _goBtnStore = self.FindChild("btnShop");
    _goBottom = self.FindChild("goBottom");
    _btnFight = self.FindChild("btnFight");
    _btnHome = self.FindChild("btnHome");
    if (_goBottom) {
        _goBottom->SetActive(false);
    }
}

void UIGuideMain::ShowStoreButton(bool bShow) {
    if (_goBtnStore) {
        _goBtnStore->SetActive(bShow);
    }
}

void UIGuideMain::ShowFunBtn(int32_t btp, const std::string& title, const std::string& content) {
    // The action bar's component comes with the screen's content; without it there is nothing to show.
    (void)btp;
    (void)title;
    (void)content;
}

}  // namespace wendle
