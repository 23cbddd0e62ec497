// The client's start-up of the dialog framework.
#include "DialogStartup.h"

#include <cstdio>
#include <fstream>

#include "activities/ui/ActivitiesDialogs.h"
#include "alliance/ui/AllianceDialogs.h"
#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "base/dialogs/BaseDialogs.h"
#include "battle/campaign/ui/CampaignDialogs.h"
#include "battle/ui/BattleDialogs.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSnapshot.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "guide/tutorial/GuideMgr.h"
#include "guide/ui/UIGuide.h"
#include "guide/ui/UIGuideMain.h"
#include "hall/AwayDialogs.h"
#include "hall/HallDialogs.h"
#include "heroes/ui/HeroDialogs.h"
#include "player/ui/PlayerDialogs.h"
#include "PopUpLog.h"
#include "ui/flow/UIAttackedDialog.h"
#include "ui/flow/UIChangeServer.h"
#include "ui/flow/UIDebugPanel.h"
#include "ui/flow/UIErrorBox.h"
#include "ui/flow/UIInit.h"
#include "ui/flow/UILogin.h"
#include "ui/flow/UIPopupNotice.h"
#include "ui/flow/UIPopupNotice2.h"
#include "ui/flow/UIPopupRate.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UILoading.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupPlayVideo.h"
#include "ui/framework/UIPopupSlgDialog.h"
#include "ui/framework/UIPopupSmallDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/framework/UIWaiting.h"
#include "ui/shared/UIBuySomething.h"
#include "ui/shared/UICharge.h"
#include "ui/shared/UIPopHeroEquip.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupCost.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/UIPopupRule.h"
#include "ui/shared/UIPopupSlgUseAccelerate.h"
#include "ui/shared/UIPopupUnlockTip.h"
#include "ui/shared/UIPopupUseAccelerate.h"
#include "ui/shared/UIRecommendCharge.h"
#include "worldmap/ui/WorldMapDialogs.h"

namespace wendle::app {

/// Prints the dialogs shown and hidden.
struct DialogStartup::Log : CEventOwner {
    // Both handlers are registered with `this` as their owner, so the destructor can drop them
    // with one call. They capture nothing and pass the event's dialog straight to the static
    // `Print`, so they never touch `popUps`.
    Log() {
        // With no current engine `popUps` stays null and the tips go unlogged, while the lines for
        // dialogs shown and hidden are still printed.
        if (eng::Engine* engine = eng::Engine::Current()) {
            popUps = std::make_unique<PopUpLog>(*engine);
        }
        CEventManager::RegEventHandler<CEvent::UIEnableEvent>(
            this, [](const EventSender&, CEvent::UIEnableEvent e) { Print("shown", e.ui.get()); });
        CEventManager::RegEventHandler<CEvent::UIDisableEvent>(
            this, [](const EventSender&, CEvent::UIDisableEvent e) { Print("hidden", e.ui.get()); });
    }
    // The event manager knows the handlers by this object's address, so they have to go before the
    // object does. The body runs before the members are destroyed, so `popUps` still exists while
    // the handlers are being removed.
    ~Log() { CEventManager::UnregEventHandler(this); }

    std::unique_ptr<PopUpLog> popUps;  ///< the tips, message lines and confirmations shown

    // Prints one line per event, and nothing for an event without a dialog. A dialog with no
    // layer, shown while no pop window is up, gives "layer=none top=none".
    static void Print(const char* what, CGameUI* ui) {
        if (!ui) {
            return;
        }
        CUIManager* mgr = CUIManager::Current();
        // The top is looked up when the event arrives, so it may well be a different dialog from
        // the one the line is about. A missing manager and an empty result both print as "none".
        CGameUI* top = mgr ? mgr->GetPopWindow() : nullptr;
        const CUILayer* layer = ui->GetLayer();
        std::printf("dialog: %s %s layer=%s top=%s\n", what, ui->Name().c_str(),
                    layer ? layer->ToString().c_str() : "none", top ? top->Name().c_str() : "none");
    }
};

// The returned function keeps a reference to the caller's flag, not a copy, so that variable must
// outlive every call of the function. The flag turns true only after the whole list has run, so a
// reader who sees true can count on every class being there.
std::function<void()> RegisterAllDialogsInBoot(bool& registered) {
    return [&registered] {
        RegisterAllDialogs();
        registered = true;
    };
}

// A plain sequence with no guard of its own: a second call walks the whole list again, so harmless
// repetition rests on each registration accepting a class it already has. Any new call added here
// has to accept that too.
void RegisterAllDialogs() {
    // The framework's own dialogs: loading, waiting, tips, messages, confirmations, notices, the screen lock.
    UILoading::RegisterClass();
    UIWaiting::RegisterClass();
    UIPopupTips::RegisterClass();
    UIPopupMessage::RegisterClass();
    UIPopupDialog::RegisterClass();
    UIPopupSmallDialog::RegisterClass();
    UIPopupSlgDialog::RegisterClass();
    UINoticeDialog::RegisterClass();
    UINoticeTopDialog::RegisterClass();
    UICommonTextDialog::RegisterClass();
    UIScreenLock::RegisterClass();
    UIPopupPlayVideo::RegisterClass();
    // The game flow's dialogs: start-up, login, server change, notices, rating, errors and the debug panels.
    UIInit::RegisterClass();
    UILogin::RegisterClass();
    UIAttackedDialog::RegisterClass();
    UIChangeServer::RegisterClass();
    UIErrorBox::RegisterClass();
    UIPopupNotice2::RegisterClass();
    UIPopupNotice::RegisterClass();
    UIPopupRate::RegisterClass();
    UIDebugPanel::RegisterDebugDialogs();  // only a development build has them
    // The shared pop-ups: items, rewards, costs, purchases, speed-ups, rules, unlock tips and the charge screens.
    UIPopItem::RegisterClass();
    UIPopHeroEquip::RegisterClass();
    UIPopupReward::RegisterClass();
    UIPopupCost::RegisterClass();
    UIPopupBuyResource::RegisterClass();
    UIBuySomething::RegisterClass();
    UIPopupUseAccelerate::RegisterClass();
    UIPopupSlgUseAccelerate::RegisterClass();
    UIPopupRule::RegisterClass();
    UIPopupUnlockTip::RegisterClass();
    UICharge::RegisterClass();
    UIRecommendCharge::RegisterClass();
    // The tutorial's dialogs.
    GuideMgr::RegisterDialogClasses();
    UIGuide::RegisterClass();
    UIGuideMain::RegisterClass();
    // The hall and the screens of every feature, which the hall and the tutorial open by name, and the home
    // base's and the player's dialogs two screen libraries share (buildings, backpack, account, VIP, chat).
    RegisterBaseDialogs();
    RegisterHallDialogs();
    RegisterAwayDialogs();
    RegisterBattleDialogs();
    RegisterWorldMapDialogs();
    RegisterHeroDialogs();
    RegisterAllianceDialogs();
    RegisterCampaignDialogs();
    RegisterActivitiesDialogs();
    RegisterPlayerDialogs();
}

// The object manager comes first because the three objects after it are created through it. Each
// is made only when its `Global` slot is empty, so a second `DialogStartup` reuses what already
// stands there instead of replacing it.
DialogStartup::DialogStartup(bool verbose, bool registered) {
    // This is a reference to the global slot itself, so the assignment below fills `Global` and
    // not a local pointer.
    std::unique_ptr<CObjectManager>& objs = Global::obj_mgr();
    if (!objs) {
        objs = std::make_unique<CObjectManager>();
    }
    if (!Global::ui_mgr()) {
        std::shared_ptr<CUIManager> mgr = objs->CreateSingleT<CUIManager>();
        Global::ui_mgr() = mgr;
        // The timer starts only for a manager made here; one found already in `Global` is left as
        // it is, its timer included.
        mgr->StartTimer();
    }
    if (!Global::asset_loader_plus()) {
        Global::asset_loader_plus() = objs->CreateSingleT<AssetsLoader>();
    }
    if (!Global::coroutine()) {
        Global::coroutine() = objs->CreateSingleT<CCoroutineEngine>();
    }
    if (!registered) {
        RegisterAllDialogs();
    }
    // The subscription is held as a member, so it goes with this object, unlike the managers
    // above, which stay in `Global`.
    videoHook_ = UIPopupPlayVideo::InstallFullScreenHook();
    // Without `verbose` no `Log` exists, so no event handler is registered and nothing is printed
    // for dialogs.
    if (verbose) {
        log_ = std::make_unique<Log>();
    }
}

// Defaulted here and not in the header because `Log` is only declared there, and `std::unique_ptr`
// needs the complete type to delete it. The `Global` objects are not touched; only the hook and
// then the log are released.
DialogStartup::~DialogStartup() = default;

bool DialogStartup::WriteSnapshot(const std::string& path) {
    // Binary mode keeps the closing newline a single byte on every platform, and `trunc` discards
    // an earlier snapshot at the same path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The capture is skipped when the file did not open. The stream then still tests false below,
    // so one error branch serves both a failed open and a failure reported while writing.
    if (out) {
        out << eng::UiSnapshot::Capture().ToJson() << '\n';
    }
    if (!out) {
        std::fprintf(stderr, "wendle: cannot write the UI snapshot to '%s'\n", path.c_str());
        return false;
    }
    std::printf("wendle: UI snapshot written to %s\n", path.c_str());
    return true;
}

}  // namespace wendle::app
