// The client's start-up of the dialog framework.
#include "DialogStartup.h"

#include <cstdio>
#include <fstream>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiSnapshot.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "PopUpLog.h"
#include "ui/flow/UIDebugPanel.h"
#include "ui/flow/UIPopupNotice.h"
#include "ui/flow/UIPopupNotice2.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupPlayVideo.h"
#include "ui/shared/UICharge.h"
#include "ui/shared/UIRecommendCharge.h"

namespace wendle::app {

/// Prints the dialogs shown and hidden.
struct DialogStartup::Log : CEventOwner {
    Log() {
        if (eng::Engine* engine = eng::Engine::Current()) {
            popUps = std::make_unique<PopUpLog>(*engine);
        }
        CEventManager::RegEventHandler<CEvent::UIEnableEvent>(
            this, [](const EventSender&, CEvent::UIEnableEvent e) { Print("shown", e.ui.get()); });
        CEventManager::RegEventHandler<CEvent::UIDisableEvent>(
            this, [](const EventSender&, CEvent::UIDisableEvent e) { Print("hidden", e.ui.get()); });
    }
    ~Log() { CEventManager::UnregEventHandler(this); }

    std::unique_ptr<PopUpLog> popUps;  ///< the tips, message lines and confirmations shown

    static void Print(const char* what, CGameUI* ui) {
        if (!ui) {
            return;
        }
        CUIManager* mgr = CUIManager::Current();
        CGameUI* top = mgr ? mgr->GetPopWindow() : nullptr;
        const CUILayer* layer = ui->GetLayer();
        std::printf("dialog: %s %s layer=%s top=%s\n", what, ui->Name().c_str(),
                    layer ? layer->ToString().c_str() : "none", top ? top->Name().c_str() : "none");
    }
};

DialogStartup::DialogStartup(bool verbose) {
    std::unique_ptr<CObjectManager>& objs = Global::obj_mgr();
    if (!objs) {
        objs = std::make_unique<CObjectManager>();
    }
    if (!Global::ui_mgr()) {
        std::shared_ptr<CUIManager> mgr = objs->CreateSingleT<CUIManager>();
        Global::ui_mgr() = mgr;
        mgr->StartTimer();
    }
    if (!Global::asset_loader_plus()) {
        Global::asset_loader_plus() = objs->CreateSingleT<AssetsLoader>();
    }
    if (!Global::coroutine()) {
        Global::coroutine() = objs->CreateSingleT<CCoroutineEngine>();
    }
    // The game flow's dialogs that the managers open by name.
    UIPopupNotice2::RegisterClass();
    UIPopupNotice::RegisterClass();
    UICharge::RegisterClass();
    UIRecommendCharge::RegisterClass();
    UIDebugPanel::RegisterDebugDialogs();  // only a development build has them
    videoHook_ = UIPopupPlayVideo::InstallFullScreenHook();
    if (verbose) {
        log_ = std::make_unique<Log>();
    }
}

DialogStartup::~DialogStartup() = default;

bool DialogStartup::WriteSnapshot(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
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
