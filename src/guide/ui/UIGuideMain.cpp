// The simplified main screen of the new-player tutorial: its parts, the guide page it hosts, the store badge and the
// guest's way out to an account login.
#include "guide/ui/UIGuideMain.h"

#include "app/NewPlayerGuideState.h"
#include "app/OnlineState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIHallMainRedItem.h"

namespace wendle {
namespace {

constexpr const char* kGuideNode = "goGuideNode";  ///< where the guide page is attached

[[maybe_unused]] const bool kRegistered = [] {
    UIGuideMain::RegisterClass();
    return true;
}();

/// The page attached last: it outlives the screen, so a later `ShowGuide` ends its wait without the new page.
struct GuideAttachSlot {
    eng::Ref<UIAttach> page;
    bool attached = false;
};

GuideAttachSlot& Attached() { return eng::Global<GuideAttachSlot>(); }

}  // namespace

// The guide's hall widgets, each named once: the player's block (level, its progress, VIP mark and level, name, the
// alliance's block with its icon and name), the refresh and store buttons (pressed for nothing during the guide), the
// bottom bars, the fight and home buttons (pressed for nothing too), the guide page's node and the guest's corner with
// its login button.
const BindTable<UIGuideMain>& UIGuideMain::Bindings() {
    static const BindTable<UIGuideMain> table = [] {
        using U = UIGuideMain;
        return BindTable<U>{
            Bind::Object("goPlayerInfo", &U::_goPlayerInfo),
            Bind::Text("txtLv", &U::_txtUserLv),
            Bind::Image("imgProcess", &U::_imgLvProc),
            Bind::Image("imgVipBg", &U::_goVip),
            Bind::Text("txtVipLv", &U::_txtVipLv),
            Bind::Text("txtUserName", &U::_txtUserName),
            Bind::Object("goUnion", &U::_goUnion),
            Bind::Image("imgUnionIcon", &U::_imgUnionIcon),
            Bind::Text("txtUnionName", &U::_txtUnionName),
            Bind::Button("btnRefresh", &U::_goBtnRefresh, &U::_OnClickNothing),
            Bind::Button("btnShop", &U::_goBtnStore, &U::_OnClickNothing),
            Bind::Object("goBottom", &U::_goBottom),
            Bind::Object("goBotRight", &U::_goBotRight),
            Bind::Button("btnFight", &U::_btnFight, &U::_OnClickNothing),
            Bind::Button("btnHome", &U::_btnHome, &U::_OnClickNothing),
            Bind::Object(kGuideNode, &U::_goGuideNode),
            Bind::Object("goGuest", &U::_goGuest),
            Bind::OnClick("btnGoLogin", &U::_OnClickGoLogin),
        };
    }();
    return table;
}

// How the widgets are laid out: the guide page's host takes the room left below the other widgets.
const LayoutHintTable& UIGuideMain::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow node = HintFor(kGuideNode);
        node.area = true;
        return LayoutHintTable{std::move(node)};
    }();
    return hints;
}

void UIGuideMain::RegisterClass() {
    RegisterBoundWithHints<UIGuideMain, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

UIAttach* UIGuideMain::GuideAttach() { return Attached().page.get(); }

eng::Routine UIGuideMain::ShowGuide() {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        co_return;  // nothing could ever open
    }
    mgr->OpenUI<UIGuideMain>(nullptr, true);
    while (!Instance()) {
        co_await eng::NextFrame{};
    }
    GuideMgr* guide = GuideMgr::Instance();
    const std::string page = guide->GetGuideUIName();
    if (page.empty()) {
        co_await eng::NextFrame{};  // past the new-player phases: no page
        co_return;
    }
    UIGuideMain* self = Instance();
    std::string resKey;
    if (!guide->IsNewGuideBattle() && PlatformBridge::ADChannel().find("kz") != std::string::npos) {
        resKey = kKzPageResKey;
    }
    mgr->AttachUI(page, self, self->_goGuideNode.get(), std::move(resKey));
    while (!Attached().attached) {
        co_await eng::NextFrame{};
    }
    co_await eng::NextFrame{};
}

void UIGuideMain::Awake() {
    SingleInstanceUI::Awake();
    if (_goBtnStore) {
        _shopRedItem = _goBtnStore->GetComponentInChildren<UIHallMainRedItem>(true);
    }
    if (_goBottom) {
        _goBottom->SetActive(false);
    }
}

void UIGuideMain::OnDestroy() {
    SingleInstanceUI::OnDestroy();
    _tmpCor = {};
}

eng::SceneObject* UIGuideMain::GoFightButton() const { return _btnFight ? &_btnFight->GameObject() : nullptr; }

eng::SceneObject* UIGuideMain::GoHomeButton() const { return _btnHome ? &_btnHome->GameObject() : nullptr; }

void UIGuideMain::OnUIEnable() {
    PlatformBridge* bridge = PlatformBridge::Instance();
    if (_goGuest) {
        _goGuest->SetActive(bridge && bridge->CurUseGuest());
    }
}

void UIGuideMain::OnAttachUI(UIAttach* uiAttach) {
    Attached().page = uiAttach;
    Attached().attached = true;
}

void UIGuideMain::ShowStoreButton(bool bShow) {
    if (!_shopRedItem && _goBtnStore) {
        _shopRedItem = _goBtnStore->GetComponentInChildren<UIHallMainRedItem>(true);  // a badge put in later
    }
    if (bShow && _shopRedItem) {
        _shopRedItem->SetRedCnt(BuildingGatePort::Current()->GetCanBuildTotalCnt(true));
    }
    if (_goBtnStore) {
        _goBtnStore->SetActive(bShow);
    }
}

void UIGuideMain::ShowFunBtn(int32_t btp, const std::string& title, const std::string& content) {
    // The building action bar's button logic is not part of this screen yet; without it there is nothing to show.
    (void)btp;
    (void)title;
    (void)content;
}

void UIGuideMain::_OnClickGoLogin() {
    if (_tmpCor) {
        return;  // one logout, however often the corner is tapped
    }
    _tmpCor = StartRoutine(_DelayGoLogin());
}

eng::Routine UIGuideMain::_DelayGoLogin() {
    if (NewPlayerGuideState::IsInstanceActive()) {
        BattleWorldPort::Current()->PauseGame(true);
        BattleWorldPort::Current()->ClearAll();
        NewPlayerGuideState::Instance()->OnLeaveState();
    }
    co_await eng::WaitSeconds{kGoLoginDelay};
    if (PlatformBridge* bridge = PlatformBridge::Instance()) {
        bridge->SetGuestForceAccountLogin();
    }
    OnlineState::ProcessLogout(true, true, false, false);
    Dispose();
}

}  // namespace wendle
