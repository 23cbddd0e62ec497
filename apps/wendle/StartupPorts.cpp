// The program's adapters behind the game flow's ports: the player model, the shared pop-ups and the scene manager.
#include "StartupPorts.h"

#include <functional>
#include <memory>

#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/LaunchKFPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "base/dialogs/UIRecycle.h"
#include "config/items/JCItemData.gen.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/SceneMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/ServerMgr.h"
#include "player/ui/UIStore.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UILoading.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/UIRecommendCharge.h"

namespace wendle::app {
namespace {

// Forwards the game flow's port calls to the player, server, scene and UI singletons, turning the
// ports' plain integers into the enums those expect. The adapters hold no data of their own: each
// call looks its singleton up anew, so the answer is the state at that moment. Callbacks are moved
// along, and some are wrapped to change their argument or to run after a routine. Where the UI
// manager or the routine engine may not exist yet, the call does nothing, answers false or runs
// its callback directly. The install functions at the end put one instance behind each port.
class PlayerModel final : public PlayerModelPort {
public:
    void Login(const std::shared_ptr<MsgRspLogin>& msg) override { SelfPlayerInfo::Instance()->Login(msg); }
    bool IsBaned() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().IsBaned(); }
    bool IsUnregister() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().IsUnregister(); }
    int64_t PlayerId() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(); }
    int64_t UserId() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().UserId(); }
    std::string Puid() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().Puid(); }
    std::string PlayerName() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().UserName(); }
    int32_t ServerId() override {
        const std::shared_ptr<CJsonServer> server = SelfPlayerInfo::Instance()->GetPlayerInfo().ServerInfo();
        // Without a server record the id is 0, so callers have to read 0 as no server.
        return server ? server->id : 0;
    }
    int64_t UnionId() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId(); }
    std::string UnionName() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().UnionName(); }
    std::string LastLoginUserId() override { return SelfPlayerInfo::LastLoginUserId(); }
    std::shared_ptr<CJsonPlayer> CachedPlayerData() override {
        // Hands out the cached record itself, not a copy: a change made through the pointer shows
        // in the cache, and it is null while no player is cached.
        return SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData;
    }
    std::shared_ptr<CJsonPlayer> CloneInfo(int32_t battleType) override {
        return SelfPlayerInfo::Instance()->CloneInfo(battleType, nullptr);
    }

    // ---- the online and log-out states'
    void SendUserInfo(int32_t scene) override {
        SelfPlayerInfo::Instance()->SendPlatformMsg(SelfPlayerInfo::EPlatformMsgType::UserInfo, scene);
    }
    // The same call as ServerList() makes, with the returned list dropped on purpose: here only
    // the call's own effect counts.
    void RequestServerList() override { (void)ServerMgr::Instance()->GetServerList(); }

    // ---- the server list screen's
    std::vector<std::shared_ptr<CJsonServer>> ServerList() override { return ServerMgr::Instance()->GetServerList(); }
    int32_t CurServerId() override { return ServerMgr::Instance()->CurServerId(); }
    void ReqChangeServer(int32_t serverId) override { ServerMgr::Instance()->ReqChangeServer(serverId); }
    std::shared_ptr<CJsonPlayedInfo> GetPlayedInfo(int32_t serverId) override {
        return SelfPlayerInfo::Instance()->GetPlayerInfo().GetPlayedInfo(serverId);
    }
    int32_t UserLv() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().UserLv(); }

    // ---- the hall's arrival pop-ups'
    void SetTodayDone(int32_t type) override {
        // The port carries a plain number; the cast does not check it, so the caller must pass a
        // value of the enum.
        SelfPlayerInfo::Instance()->SetTodayDone(static_cast<EDayOnceTimesType>(type));
    }
};

/// The support message goes through the player model, which knows the account it names.
class SupportMessage final : public LaunchKFPort {
public:
    void LaunchKF() override {
        SelfPlayerInfo::Instance()->SendPlatformMsg(SelfPlayerInfo::EPlatformMsgType::LaunchKF, 0);
    }
};

/// The player layer's request locks on the shared screen lock; a lock without a time limit
/// (below 0 on the port) is the lock's own untimed form.
class ScreenLock final : public ScreenLockPort {
public:
    // Zero and negative limits both become 0: -1 gives 0, while 2.5 stays 2.5.
    void AddLock(const std::string& key, float seconds) override { UIScreenLock::Add(key, seconds > 0 ? seconds : 0); }
    void RemoveLock(const std::string& key) override { UIScreenLock::Remove(key); }
};

/// The game flow's background switches on the scene manager; the base's background is the player
/// copy's.
class SceneBackground final : public SceneMgrPort {
public:
    void SwitchBackground(int32_t scene, int32_t mapId) override {
        SceneMgr::Instance()->SwitchBackground(static_cast<ESceneType>(scene), mapId);
    }
    int32_t CachedBgPic() override {
        const std::shared_ptr<CJsonPlayer>& player = SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData;
        // Either part may be missing, the cached player or its base2 record; both cases answer 0
        // instead of a picture.
        return player && player->base2 ? player->base2->bgPic : 0;
    }
    void SwitchBackgroundCor(int32_t scene, int32_t mapId, std::function<void()> done) override {
        SceneMgr* mgr = SceneMgr::Instance();
        // Started on the scene manager, so the caller gets control back without being a routine
        // itself, and learns of the end only through done.
        mgr->StartRoutine(SwitchThen(*mgr, static_cast<ESceneType>(scene), mapId, std::move(done)));
    }

private:
    // Static and given its arguments by value, because the routine runs on after the call that
    // started it: the callback lives in the routine's own frame and the adapter is not needed.
    // Only the manager is a reference, so it must outlive the switch.
    static eng::Routine SwitchThen(SceneMgr& mgr, ESceneType scene, int32_t mapId, std::function<void()> done) {
        co_await mgr.SwitchBackgroundCor(scene, mapId);
        // Reached only once the awaited switch has finished; an empty callback just ends the
        // routine.
        if (done) {
            done();
        }
    }
};

class PopUps final : public DialogsPort {
    /// The port's callback as the dialog's; an empty one stays empty, so the dialog's default runs.
    static UIPopupDialog::Callback Wrap(ButtonCallback callback) {
        if (!callback) {
            return nullptr;
        }
        // The callback is moved into the closure, which keeps it alive until the dialog answers;
        // the button reaches the port as its enum's number.
        return [cb = std::move(callback)](EButtonType bt) { cb(static_cast<int32_t>(bt)); };
    }

public:
    void ShowTips(const std::string& text) override { UIPopupTips::Show(text, 0); }
    void ShowMessage(const std::string& text, int32_t style) override {
        UIPopupMessage::Show(text, static_cast<EMessageTipsStyle>(style));
    }
    void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
               ButtonCallback callback) override {
        UIPopupDialog::Open1(title, content, btnTxt, Wrap(std::move(callback)));
    }
    void Open2(const std::string& title, const std::string& content, const std::string& btnTxt1,
               const std::string& btnTxt2, ButtonCallback callback) override {
        UIPopupDialog::Open2(title, content, btnTxt1, btnTxt2, Wrap(std::move(callback)));
    }
    bool IsDialogShown() override {
        UIPopupDialog* dlg = UIPopupDialog::Instance();
        // No dialog instance counts as not shown.
        return dlg && dlg->IsShow();
    }
    void ShowBuyCredits(ButtonCallback callback, const JCItemData* itemData) override {
        UIPopupDialog::ShowBuyCredits(Wrap(std::move(callback)), itemData);
    }
    void OpenRecycle(const std::string& title, const std::string& content0, const std::string& content1, int64_t r1,
                     int64_t r2, ButtonCallback callback) override {
        UIRecycle::Open(title, content0, content1, r1, r2, Wrap(std::move(callback)));
    }
    void ShowBuyTicket(ButtonCallback callback) override { UIPopupDialog::ShowBuyTicket(Wrap(std::move(callback))); }
    void ShowRecommend(const JCItemData* needCost, bool autoLaunch, std::function<void()> callback) override {
        // The game flow's callback hears only that the cost became affordable.
        UIRecommendCharge::ShowRecommend(needCost, autoLaunch, [callback = std::move(callback)](bool affordable) {
            // When the cost did not become affordable the callback is dropped without a word, so
            // the caller must not wait for it as a sign that the screen closed.
            if (affordable && callback) {
                callback();
            }
        });
    }
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        CUIManager* mgr = CUIManager::Current();
        // Without a manager the request is dropped, not kept for later.
        if (!mgr) {
            return;
        }
        // Stays null when the caller gave no context, so the manager can tell that from a context
        // with default values.
        std::shared_ptr<UIContex> ctx;
        if (context) {
            // The port's context is copied field by field into the UI layer's own type, so the
            // caller's object is not needed for longer than this call. A field added to
            // DialogContext has to be added here too, or it never reaches the dialog.
            ctx = std::make_shared<UIContex>();
            ctx->tabIndex = context->tabIndex;
            ctx->customContex = context->customContex;
            ctx->args = context->args;
            ctx->funcID = context->funcID;
            ctx->openNextFrame = context->openNextFrame;
            ctx->OtherResKey = context->OtherResKey;
        }
        mgr->OpenUI(name, std::move(ctx), needwait);
    }
    void CloseAll(bool isContentFree) override {
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->CloseAll(isContentFree);
        }
    }

    bool IsUIOpen(std::string_view name) override {
        CUIManager* mgr = CUIManager::Current();
        CGameUI* ui = mgr ? mgr->Get(name) : nullptr;
        // A dialog the manager still lists but which is already disposed counts as closed. Being
        // hidden does not matter here: a dialog that is open but hidden gives true here and false
        // from IsUIShown.
        return ui && !ui->disposed();
    }
    bool IsLoading(std::string_view name) override {
        CUIManager* mgr = CUIManager::Current();
        // False without a manager, as nothing can be loading then.
        return mgr && mgr->IsLoading(name);
    }
    bool IsUIShown(std::string_view name) override {
        CUIManager* mgr = CUIManager::Current();
        CGameUI* ui = mgr ? mgr->Get(name) : nullptr;
        return ui && ui->IsShow();
    }
    void CloudsCLose(std::function<void()> action) override {  // (sic)
        // The callback is moved only in this branch, so the one below still holds it when there is
        // no engine.
        if (const std::shared_ptr<CCoroutineEngine>& engine = Global::coroutine()) {
            engine->Execute(UILoading::CloudsCLose(std::move(action)));
        } else if (action) {
            action();  // no routine engine yet: nothing to cover the screen with
        }
    }
    void CloudsOpen(std::function<void()> action) override {
        if (const std::shared_ptr<CCoroutineEngine>& engine = Global::coroutine()) {
            engine->Execute(UILoading::CloudsOpen(std::move(action)));
        } else if (action) {
            // As in CloudsCLose, the callback runs at once without an engine, so a flow waiting
            // for it goes on.
            action();
        }
    }
    void ClearMessages() override { UIPopupMessage::Clear(true); }

    // The tutorial's store commands reach the store dialog itself.
    void ShowStore(bool bShow, std::function<void()> done) override { UIStore::StartShowStore(bShow, std::move(done)); }
    void SwitchIndex(int32_t idx) override { UIStore::SwitchIndex(idx); }

    // ---- the log-out's
    void DisposeUI(std::string_view name) override {
        if (CUIManager* mgr = CUIManager::Current()) {
            // A dialog the manager does not know is passed over, so the log-out may name one that
            // was never opened.
            if (CGameUI* ui = mgr->Get(name)) {
                ui->Dispose();
            }
        }
    }
    void ClearUI() override {
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->Clear();
        }
    }
};

}  // namespace

// Both ports are filled together because the support message is sent through the same
// SelfPlayerInfo that answers the player port.
void StartupPorts::InstallPlayerModel() {
    PlayerModelPort::Install(std::make_shared<PlayerModel>());
    LaunchKFPort::Install(std::make_shared<SupportMessage>());
}

void StartupPorts::InstallPopUps() { DialogsPort::Install(std::make_shared<PopUps>()); }

// Separate from the pop-ups, since the lock has a port of its own and shares nothing with the
// PopUps adapter.
void StartupPorts::InstallScreenLock() { ScreenLockPort::Install(std::make_shared<ScreenLock>()); }

void StartupPorts::InstallSceneBackground() { SceneMgrPort::Install(std::make_shared<SceneBackground>()); }

}  // namespace wendle::app
