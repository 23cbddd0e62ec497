// The staged login's services filled from the screens, the pop-ups, the player model and the scenes.
#include "LoginStartup.h"

#include <array>

#include "app/BeforeLoginRequest.h"
#include "app/Boot.h"
#include "app/NoticeMgr.h"
#include "ConfigStartup.h"
#include "engine/core/PeerText.h"
#include "engine/net/Url.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/GameConnector.h"
#include "net/records/AccountRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SceneMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/flow/UIAttackedDialog.h"
#include "ui/flow/UILogin.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/UIPopupDialog.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle::app {

LoginStartup::LoginStartup(std::string server, PrintFn print, bool fallback)
    : server_(std::move(server)), print_(std::move(print)), fallback_(fallback) {}

// Defined here and not in the header, because the header only forward-declares BeforeLoginRequest
// and destroying the unique_ptr to it needs the complete type.
LoginStartup::~LoginStartup() = default;

// Registers the two dialog classes first, then hands one shared object to the login state and to
// the caller, so the tip key, tip count and address the caller reads later are those of the
// running login.
std::shared_ptr<LoginStartup> LoginStartup::Install(std::string server, PrintFn print, bool fallback) {
    UILogin::RegisterClass();
    UIAttackedDialog::RegisterClass();
    auto services = std::make_shared<LoginStartup>(std::move(server), std::move(print), fallback);
    LoginState::SetServices(services);
    return services;
}

void LoginStartup::StartBeforeLogin(BeforeLoginCallbacks callbacks) {
    BeforeLoginSettings settings;
    settings.timeoutSeconds = 10;  // the program's own bound
    if (fallback_) {
        // The program goes on without the data: the connect takes the server it was given.
        settings.retryDelaySeconds = 0;
        // Takes the place of the caller's onRetry, so a failed request continues through onUsable
        // as if data had come. onUsable is copied, not moved, because `callbacks` is still passed
        // whole to the request below.
        callbacks.onRetry = [this, usable = callbacks.onUsable] {
            if (print_) {
                print_("no usable before-login data; connecting to " + server_);
            }
            if (usable) {
                usable();
            }
        };
    }
    // A second start replaces the earlier request; the new one is fully built before the
    // assignment destroys the old one.
    request_ = std::make_unique<BeforeLoginRequest>(std::move(callbacks), settings);
    request_->Start();
}

// Does nothing before the first start. The stopped request object is kept until the next start or
// the destructor.
void LoginStartup::StopBeforeLogin() {
    if (request_) {
        request_->Stop();
    }
}

// Remembers the key because ShowTips receives only the finished text. Each lookup overwrites the
// last, so a tip is named after the latest key asked for before it.
std::string LoginStartup::Text(const std::string& key) {
    lastKey_ = key;
    return LoginServices::Text(key);
}

void LoginStartup::ShowTips(const std::string& text) {
    // The tips the login shows are made from a text of the language table; a host's own
    // message has no key.
    lastTipKey_ = lastKey_.empty() ? "host message" : lastKey_;
    // A key counts for one tip only: Text("a") and two ShowTips calls in a row record "a", then
    // "host message".
    lastKey_.clear();
    ++tips_;
    LoginServices::ShowTips(text);
}

void LoginStartup::Connect(std::function<void(bool)> result) {
    std::string address = NoticeMgr::Instance()->GetGateServer();
    auto url = eng::ParseUrl(address);
    // Only a WebSocket address is accepted; an empty, malformed or http one falls back to server_,
    // which is not checked here.
    if (!url || (url->scheme != "ws" && url->scheme != "wss")) {
        if (print_) {
            print_("no usable gate server in the before-login data; connecting to " + server_);
        }
        address = server_;
    }
    // Compared before connectedTo_ is updated, so repeated connects to one address print a single
    // line. The address may come from the server's data, hence PeerText with its bound of 120.
    if (print_ && address != connectedTo_) {
        print_("logging in to " + eng::PeerText(address, 120));
    }
    connectedTo_ = address;
    GameConnector& connector = *GameConnector::Instance();
    connector.InitSvrAddrInfo(address, true);
    connector.Network().WaitConnectResult(std::move(result));
}

bool LoginStartup::IsLoginScreen(const CGameUI* ui) { return ui && ui->Name() == "UILogin"; }

void LoginStartup::ShowAttacked(int64_t expireTime, std::function<void()> onEnd) {
    UIAttackedDialog::ShowAttacked(expireTime, std::move(onEnd));
}

void LoginStartup::CloseAttacked() { UIAttackedDialog::CloseIfOpen(); }

// Marks may repeat or be absent, and numbers are not zero-padded: "{2}.{1}. {3}:{4}" for 5 March,
// 09:07 local time gives "5.3. 9:7". A mark such as "{5}" stays as it is.
std::string FormatBlockDate(const std::string& format, int64_t unixSeconds) {
    const DateTime local = DateTime::FromUnixSeconds(unixSeconds).ToLocalTime();
    const std::array<int, 5> parts = {local.Year(), local.Month(), local.Day(), local.Hour(), local.Minute()};
    std::string out = format;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at)) {
            const std::string value = std::to_string(parts[i]);
            out.replace(at, mark.size(), value);
            // Continues behind the inserted digits, so the search moves forward and ends.
            at += value.size();
        }
    }
    return out;
}

// Returns true once the dialog is opened, without waiting for a press; the answer arrives later
// through onButton.
bool LoginStartup::ShowBanIfBanned(std::function<void(bool first)> onButton) {
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const std::shared_ptr<CJsonServer> server = player.ServerInfo();
    const std::shared_ptr<CJsonPlayedInfo> played = player.GetPlayedInfo(server ? server->id : 0);
    // The ban ends at the expiry second itself: with block_expire 1000, server time 999 still
    // shows the dialog and 1000 does not. Zero or a negative value means no ban.
    if (!played || played->block_expire <= 0 || Utility::GetServerTime() >= played->block_expire) {
        return false;
    }
    const std::string content = LocalizationBridge::GetText("blocked") + "\n<color=#3892FB>" +
                                (server ? server->name : std::string()) + " " + played->name + " </color>" +
                                FormatBlockDate(LocalizationBridge::GetText("blocked_due"), played->block_expire);
    UIPopupDialog::Open2(LocalizationBridge::GetText("tip"), content, LocalizationBridge::GetText("btn_appeal"),
                         LocalizationBridge::GetText("changeserverbtn_label"),
                         [cb = std::move(onButton)](EButtonType bt) {
                             if (cb) {
                                 // True stands for Button1; any other result is passed on as
                                 // false.
                                 cb(bt == EButtonType::Button1);
                             }
                         });
    return true;
}

void LoginStartup::ShowFeedback() { UIPopupDialog::ShowFB(); }

bool LoginStartup::IsUnregister() { return SelfPlayerInfo::Instance()->GetPlayerInfo().IsUnregister(); }

// Without a Boot instance the entity world step is skipped and only the background switches.
void LoginStartup::SwitchBackground() {
    // The home base makes its units' views in the entity world, which the boot makes half a
    // second after its start: a login quicker than that has the boot make it now.
    if (Boot* boot = Boot::Instance()) {
        boot->InitECSWorld();
    }
    SceneMgr::Instance()->SwitchBackground(ESceneType::Normal, SelfPlayerInfo::Instance()->GetPlayerInfo().BaseMapId());
}

void LoginStartup::CreateSpriteSheetConfig() { PListAssetEmbedded::Load(sheets_, {}); }

void LoginStartup::StartPatch(std::function<void()> done) {
    // Here `done` runs before this call returns, so the caller must be ready for the login to
    // continue inside it.
    if (configLoaded_) {
        if (done) {
            done();
        }
        return;
    }
    // Wraps `done` so that the summary is printed before the login moves on to its next stage.
    LoginServices::StartPatch([done = std::move(done)] {
        PrintConfigSummary();
        if (done) {
            done();
        }
    });
}

}  // namespace wendle::app
