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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIAttach.h"
#include "ui/shared/UIHallMainRedItem.h"

namespace wendle {
namespace {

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

void UIGuideMain::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIGuideMain, CGameUI>(kResKey, true,
                                                   {{"goPlayerInfo", K::Go, {}},
                                                    {"txtLv", K::Txt, {}},
                                                    {"imgProcess", K::Img, {}},
                                                    {"imgVipBg", K::Img, {}},
                                                    {"txtVipLv", K::Txt, {}},
                                                    {"txtUserName", K::Txt, {}},
                                                    {"goUnion", K::Go, {}},
                                                    {"imgUnionIcon", K::Img, {}},
                                                    {"txtUnionName", K::Txt, {}},
                                                    {"btnRefresh", K::Btn, {}},
                                                    {"btnShop", K::Btn, {}},
                                                    {"goBottom", K::Go, {}},
                                                    {"goBotRight", K::Go, {}},
                                                    {"btnFight", K::Btn, {}},
                                                    {"btnHome", K::Btn, {}},
                                                    {"goGuideNode", K::Go, {}},
                                                    {"goGuest", K::Go, {}},
                                                    {"btnGoLogin", K::Btn, {}}});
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
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goPlayerInfo = link->Get("goPlayerInfo");
    _txtUserLv = link->Get<eng::Text>("txtLv");
    _imgLvProc = link->Get<eng::Image>("imgProcess");
    _goVip = link->Get("imgVipBg");
    _txtVipLv = link->Get<eng::Text>("txtVipLv");
    _txtUserName = link->Get<eng::Text>("txtUserName");
    _goUnion = link->Get("goUnion");
    _imgUnionIcon = link->Get<eng::Image>("imgUnionIcon");
    _txtUnionName = link->Get<eng::Text>("txtUnionName");
    _goBtnRefresh = link->Get("btnRefresh");
    _goBtnStore = link->Get("btnShop");
    if (_goBtnStore) {
        _shopRedItem = _goBtnStore->GetComponentInChildren<UIHallMainRedItem>(true);
    }
    _goBottom = link->Get("goBottom");
    if (_goBottom) {
        _goBottom->SetActive(false);
    }
    _goBotRight = link->Get("goBotRight");
    _btnFight = link->Get<eng::Button>("btnFight");
    _btnHome = link->Get<eng::Button>("btnHome");
    _goGuideNode = link->Get("goGuideNode");
    _goGuest = link->Get("goGuest");
    using Click = eng::Delegate<void()>;
    for (const char* name : {"btnShop", "btnRefresh", "btnFight", "btnHome"}) {
        link->AddClickEvent(name, Click(this, &UIGuideMain::_OnClickNothing));
    }
    link->AddClickEvent("btnGoLogin", Click(this, &UIGuideMain::_OnClickGoLogin));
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
