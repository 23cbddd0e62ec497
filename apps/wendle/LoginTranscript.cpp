// The client program's login: its server connection and the transcript of what travels.
#include "LoginTranscript.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/AppConnectorHost.h"
#include "app/Boot.h"
#include "app/GameStates.h"
#include "app/HallMainState.h"
#include "app/LogoutState.h"
#include "app/NewPlayerGuideState.h"
#include "app/NoticeMgr.h"
#include "app/OnlineState.h"
#include "app/ports/LauncherPort.h"
#include "app/states/LoginState.h"
#include "BaseLines.h"
#include "BaseMapStartup.h"
#include "battle/world/BattleWorld.h"
#include "BootStartup.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/FileServer.h"
#include "devserver/server/HttpRoutes.h"
#include "devserver/server/Scenario.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LogHoldBack.h"
#include "engine/core/PeerText.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "engine/net/Url.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "foundation/design/Fsm.h"
#include "foundation/design/FsmBase.h"
#include "guide/ui/UIGuideSelect.h"
#include "hall/MapSceneUI.h"
#include "hall/UIHallMain.h"
#include "HallRoad.h"
#include "HeroLines.h"
#include "ItemLines.h"
#include "LoginStartup.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/MsgEventTable.h"
#include "net/records/AccountRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/SelfPlayerInfo.h"
#include "PlayerLines.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "ScriptedHost.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "Wiring.h"

namespace wendle::app {
namespace {

std::string Describe(const TcpNetwork::FrameTrace& t, bool verbose) {
    std::string line;
    switch (t.kind) {
        case TcpNetwork::FrameTrace::Kind::Sent:
            line = "-> " + std::string(t.command) + " seq=" + std::to_string(t.seq);
            break;
        case TcpNetwork::FrameTrace::Kind::Received:
            line = "<- " + std::string(t.command) + " seq=" + std::to_string(t.seq);
            if (t.msg && t.msg->Rsp) {
                line += " code=" + std::to_string(t.msg->Rsp->code);
            }
            // A push (no request waits for it) names the event it is broadcast under.
            if (const MsgEventRow* event = FindMsgEventRow(t.command); event && t.seq == 0) {
                line += " push " + std::string(event->eventName);
            }
            break;
        case TcpNetwork::FrameTrace::Kind::Dropped:
            // The command of a frame that did not decode is whatever the peer wrote.
            line = "<- dropped frame" + (t.command.empty() ? std::string() : " " + eng::PeerText(t.command, 64)) +
                   " seq=" + std::to_string(t.seq);
            break;
    }
    if (verbose) {
        line += " (" + std::to_string(t.frameBytes) + " bytes)";
    }
    return line;
}

/// The player fixture beside the program ("<program folder>/testdata/server/player.json").
std::string PlayerFixturePath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return (base / "testdata" / "server" / "player.json").string();
}

/// The CDN tree packed beside the program ("<program folder>/testdata/cdn").
std::string CdnTreePath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return (base / "testdata" / "cdn").string();
}

/// Reads a whole text file; none when it cannot be read.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

/// Keeps the last login reply (or its absence) the staged login received.
struct LoginTranscript::LoginWatch : CEventOwner {
    std::shared_ptr<CSTcpMsg> last;
    /// `onLogin` runs on each accepted login reply (the player model has taken it).
    explicit LoginWatch(std::function<void()> onLogin) {
        CEventManager::RegEventHandler<CMessageEvent::MsgEventLogin>(
            this, [this, onLogin = std::move(onLogin)](const EventSender&, const CMessageEvent::MsgEventLogin& e) {
                last = e.msg;
                if (last && last->Rsp && !last->Rsp->IsErrorReply() && last->Rsp->code == 0 && onLogin) {
                    onLogin();
                }
            });
    }
    ~LoginWatch() { CEventManager::UnregEventHandler(this); }
    /// The last reply refused the login for good: the login waits for the player.
    [[nodiscard]] bool Refused() const {
        if (!last || !last->Rsp) {
            return false;
        }
        const int32_t code = last->Rsp->code;
        return last->Rsp->IsErrorReply() || (code != 0 && code != 3000 && code != 3005);
    }
};

std::string HostLoginContent(const std::string& channel, const HostScript& script) {
    HostScript all = HostScript::Defaults(channel);
    all.Append(script);
    std::string content;
    for (const HostScript::Answer& answer : all.answers) {
        if (answer.method != "doLogin") {
            continue;
        }
        content.clear();  // a later answer wins
        for (const HostScript::Callback& cb : answer.then) {
            auto tree = eng::json::JsonTree::Parse(cb.arg);
            if (cb.name != "OnLogin" || !tree || !tree->Root().IsObject()) {
                continue;
            }
            const auto& root = tree->Root();
            auto msg = root.FindMember("msg");
            auto text = root.FindMember("content");
            if (msg != root.MemberEnd() && msg->value.IsString() &&
                std::string_view(msg->value.GetString()) == "success" && text != root.MemberEnd() &&
                text->value.IsString()) {
                content.assign(text->value.GetString(), text->value.GetStringLength());
                break;
            }
        }
    }
    return content;
}

std::string BeforeLoginAddressOf(const std::string& server) {
    auto ws = eng::ParseUrl(server);
    if (!ws || (ws->scheme != "ws" && ws->scheme != "wss")) {
        return {};
    }
    return std::string(ws->secure ? "https://" : "http://") + ws->HostHeader() + devserver::kBeforeLoginPath;
}

LoginTranscript::LoginTranscript(eng::Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), droppedLines_(std::make_unique<eng::LogHoldBack>()) {
    if (options_.verbose) {
        MapSceneUI::SetReporter([this](const std::string& line) { Print(line); });
    }
}

LoginTranscript::~LoginTranscript() {
    FlushDroppedLines();
    MapSceneUI::SetReporter(nullptr);
    stateHandler_.Reset();
    logoutWatch_.Reset();
    sessionHandler_.Reset();
    if (host_) {
        host_->OnStorePaid(nullptr);  // the host may outlive the server it tells of payments
    }
    http_.reset();
    server_.reset();
}

void LoginTranscript::FlushDroppedLines() {
    droppedLines_->Flush([this](eng::LogType, std::string_view line) { Print(std::string(line)); });
}

void LoginTranscript::Print(const std::string& line) const {
    std::printf("t=%5.2fs %s\n", engine_.GetClock().RealtimeSinceStartup(), line.c_str());
    std::fflush(stdout);
}

std::string LoginTranscript::EndReasonText() const {
    const TcpNetwork::EndReason& why = GameConnector::Instance()->Network().LastEndReason();
    if (why.kind == TcpNetwork::EndReason::Kind::ConnectTimeOut) {
        return "no answer to the WebSocket upgrade within 5 s (Connecting TimeOut！)";
    }
    return why.text;
}

eng::Status LoginTranscript::CheckScenarioFile(const std::string& path) {
    auto text = devserver::ReadScenarioFile(path);
    if (!text) {
        return eng::Fail(text.error());
    }
    return {};
}

bool LoginTranscript::StartLocalServer(std::string& url) {
    std::string scenarioText = "{}";
    if (!options_.scenario.empty()) {
        auto text = devserver::ReadScenarioFile(options_.scenario);
        if (!text) {
            std::fprintf(stderr, "wendle: scenario: %s\n", text.error().c_str());
            return false;
        }
        scenarioText = std::move(*text);
    }
    auto scenario = devserver::ParseScenario(scenarioText);
    if (!scenario) {
        std::fprintf(stderr, "wendle: scenario %s: %s\n", options_.scenario.c_str(), scenario.error().c_str());
        return false;
    }
    // The player fixture, unless the scenario brings its own player.
    auto tree = eng::json::JsonTree::Parse(scenarioText);
    if (!tree || !tree->Root().HasMember("player")) {
        const std::string path = PlayerFixturePath();
        auto fixture = ReadText(path);
        auto parsed =
            fixture ? eng::json::JsonTree::Parse(*fixture) : eng::Result<eng::json::JsonTree>(eng::Fail("unreadable"));
        if (parsed && parsed->Root().IsObject()) {
            scenario->player = std::move(*parsed);
        } else {
            std::fprintf(stderr, "wendle: no player fixture at %s; the server sends a bare player\n", path.c_str());
        }
    }
    // The local server's account is on server 1 "s1.Alpha", unless the scenario brings its own.
    if (!scenario->account) {
        auto account = eng::json::JsonTree::Parse(R"({"server_code":"s1","server_name":"Alpha"})");
        if (account) {
            scenario->account = std::move(*account);
        }
    }
    scenario->loginTicket = HostLoginContent(options_.channel, options_.hostScript);
    devserver::Scenario routes;  // the HTTP side's part, kept before the scenario goes to the server
    routes.beforeLogin = scenario->beforeLogin;
    routes.languages = scenario->languages;
    server_ = std::make_unique<devserver::DevServer>(std::move(*scenario));
    if (VirtualFrames()) {
        // The scenario's delays and timed pushes keep to the frames' clock, as the client's time-outs do, and the
        // server's whole seconds (a march's arrival, a timer's end) to the frames' wall clock: from the machine's,
        // they would fall on another frame each run.
        server_->SetTimerClock([&engine = engine_] { return engine.GetClock().RealtimeSinceStartup(); },
                               [&engine = engine_] { return engine.GetClock().WallUtcMicros() / 1000; });
    }
    std::string why;
    if (!server_->Start(0, &why)) {
        std::fprintf(stderr, "wendle: cannot start the local game server: %s\n", why.c_str());
        return false;
    }
    url = server_->Url();
    Print("local game server listening on " + url);
    // Its HTTP side: the answer routes and the CDN tree the launcher's package stage reads.
    http_ = std::make_unique<devserver::FileServer>(CdnTreePath());
    devserver::AddAnswerRoutes(*http_, routes, url);
    if (options_.verbose) {
        http_->SetObserver([](const devserver::FileRequestRecord& r) {
            // The request target is the client's own text: escaped and cut, as every peer text.
            std::printf("local server: http GET %s -> %d\n",
                        eng::PeerText(r.path + (r.query.empty() ? "" : "?" + r.query), 160).c_str(), r.status);
            std::fflush(stdout);
        });
    }
    if (!http_->Start(0, &why)) {
        std::fprintf(stderr, "wendle: cannot start the local server's HTTP side: %s\n", why.c_str());
        return false;
    }
    // A scenario's replays are written under the tree and served from it.
    server_->SetReplayFiles(CdnTreePath(), http_->Url(""));
    Print("local server's HTTP side on " + http_->Url("/"));
    return true;
}

std::string LoginTranscript::BeforeLoginAddress(const std::string& url) const {
    if (!options_.beforeLogin.empty()) {
        return options_.beforeLogin;
    }
    if (http_) {
        return http_->Url(devserver::kBeforeLoginPath);
    }
    return BeforeLoginAddressOf(url);
}

void LoginTranscript::InstallHost() {
    if (host_) {
        return;
    }
    // A stand-in host application answers the device questions of the boot and the login.
    host_ = std::make_shared<ScriptedHost>(engine_, options_.verbose);
    eng::FakeHost& fake = host_->Fake();
    fake.Respond("getImei", eng::HostResult::Ok(std::string("wendle-headless")));
    fake.Respond("getCountryCode", eng::HostResult::Ok(std::string("DE")));
    // The player's reports to the host: the login and user messages, and the events.
    fake.Respond("sendMessage", eng::HostResult::Ok());
    fake.Respond("addCustomEvent", eng::HostResult::Ok());
    fake.Respond("getBaseConfig",
                 eng::HostResult::Ok(std::string(R"({"device_model":"headless","os_version":"12","bundle_id":)"
                                                 R"("wendle","manufacturer":"wendle","device_brand":"wendle",)"
                                                 R"("resolution":"1280x720","isEmulator":"0"})")));
    eng::Host::Install(engine_, host_);
    if (server_) {
        // The stand-in store tells the local server of the orders it lets through, as a payment service tells a
        // game server: the credit its scenario pushes follows only a purchase that went through.
        host_->OnStorePaid([server = server_.get()](const std::string& order) { (void)server->StorePaid(order); });
    }
    host_->Apply(HostScript::Defaults(options_.channel));
    host_->Apply(options_.hostScript);
}

bool LoginTranscript::Prepare() {
    if (prepared_) {
        return true;
    }
    url_ = options_.server;
    if (url_.empty() && !StartLocalServer(url_)) {
        return false;
    }
    InstallHost();
    AppConnectorHost::Install();
    logins_ = Wiring::PlugInto(GameConnector::Instance()->LoginSteps());
    beforeLoginUrl_ = BeforeLoginAddress(url_);
    login_ = LoginStartup::Install(
        url_, [this](const std::string& line) { Print(line); }, !server_ && options_.beforeLogin.empty());
    login_->SetConfigLoaded(options_.configLoaded);
    LoginState::SetStageReporter([this](eLoginStage stage, float progress) {
        std::string line = std::string("login: ") + LoginStageName(stage);
        if (stage == eLoginStage::BeforeLogin) {
            NoticeMgr* notices = NoticeMgr::Instance();
            Print("before-login data: " + std::to_string(notices->GetGateServerInfos().size()) + " gate server(s), " +
                  std::to_string(notices->BeforeNotices().size()) + " notice(s); gate server " +
                  eng::PeerText(notices->GetGateServer(), 120));
            line += " servers=" + std::to_string(notices->GetGateServerInfos().size());
        } else if (progress >= 0) {
            char value[32];
            std::snprintf(value, sizeof value, " %g", static_cast<double>(progress));
            line += value;
        }
        // The stage lines carry no time stamp, so runs compare line for line.
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    watch_ = std::make_unique<LoginWatch>([this] {
        // The player's lines from the login on, before the pushes that follow it.
        if (options_.verbose && !playerLines_) {
            playerLines_ = std::make_unique<PlayerLines>([this](const std::string& line) { Print(line); });
            playerLines_->PrintPlayer();
            itemLines_ = std::make_unique<ItemLines>([this](const std::string& line) { Print(line); });
            itemLines_->PrintItems();
            heroLines_ = std::make_unique<HeroLines>([this](const std::string& line) { Print(line); });
            Print(DescribeBuffs());
            Print(DescribeBuildings());
            Print(DescribeUnits());
            Print(DescribeHeroes());
            Print(DescribeEquipment());
            Print(DescribeMedals());
            Print(DescribeHeroBag());
            Print(DescribeArena());
            Print(DescribeResearch());
            Print(DescribeSlgResearch());
            Print(DescribeSoldiers());
            Print(DescribeWeapons());
            Print(DescribeTurrets());
            Print(DescribeTraps());
            Print(DescribeSuperWeapons());
            Print(DescribeWallet());
        }
    });
    TcpNetwork& net = GameConnector::Instance()->Network();
    stateHandler_ = net.StateChangeCallback.Add([this](TcpNetwork::NetworkState from, TcpNetwork::NetworkState to) {
        Print("state " + std::string(TcpNetwork::StateName(from)) + " -> " + std::string(TcpNetwork::StateName(to)));
    });
    sessionHandler_ = GameConnector::Instance()->ConnectionStateChangeCallback.Add(
        [this](GameConnector::ConnectionState from, GameConnector::ConnectionState to) {
            Print(std::string("session ") + GameConnector::StateName(from) + " -> " + GameConnector::StateName(to));
        });
    net.FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
        if (t.kind == TcpNetwork::FrameTrace::Kind::Sent) {
            ++sent_;
        } else if (t.kind == TcpNetwork::FrameTrace::Kind::Received) {
            ++received_;
        }
        if (t.kind != TcpNetwork::FrameTrace::Kind::Dropped) {
            Print(Describe(t, options_.verbose));
        } else if (options_.verbose) {
            // Every dropped frame counts as one kind, whatever command and sequence number the peer wrote.
            droppedLines_->Write(eng::LogType::Log, Describe(t, true), "dropped frame",
                                 [this](eng::LogType, std::string_view line) { Print(std::string(line)); });
        }
    };

    Print("asking for the before-login data at " + beforeLoginUrl_);
    prepared_ = true;
    return true;
}

std::string LoginTranscript::FirstMissingStage() {
    LoginState* state = LoginState::Instance();
    for (eLoginStage stage : {eLoginStage::BeforeLogin, eLoginStage::BeforeNotice, eLoginStage::SDKLogined,
                              eLoginStage::PatchOver, eLoginStage::NetConnected, eLoginStage::AccountLogined,
                              eLoginStage::BanCheck, eLoginStage::UnregisterCheck, eLoginStage::LoadScene}) {
        if (!state || (state->LoginStage() & stage) != stage) {
            return LoginStageName(stage);
        }
    }
    return "none";
}

bool LoginTranscript::Start() {
    if (!Prepare()) {
        return false;
    }
    // The hall and the tutorial open their dialogs by name: the dialog start-up made before the login registered
    // every one (RegisterAllDialogs).
    // The boot's game state machine when the program booted, else one of its own.
    fsm_ = Boot::Instance() ? Boot::Instance()->Fsm() : nullptr;
    if (!fsm_) {
        LauncherPort::Install(MakeProgramLauncher(beforeLoginUrl_));  // no scene objects without a boot
        ownFsm_ = CreateGameFsm();
        fsm_ = ownFsm_.get();
        fsm_->EnterState(LoginState::Name());
    }

    LoginState* state = LoginState::Instance();
    if (!state || !state->Active()) {
        std::fprintf(stderr, "wendle: the login state is not active\n");
        return false;
    }
    GameConnector& connector = *GameConnector::Instance();
    // The login screen starts the login on its first frame. The connect time-out (5 s), the
    // handshake's own (5 s) and the login's (15 s) bound the wait, and so does the end of the run:
    // against a server that never lets the login through, the run still ends when it was told to.
    const double now = engine_.GetClock().RealtimeSinceStartup();
    const double wait = std::min(2 * TcpNetwork::ConnectTimeOut + 16, std::max(0.0, options_.endAt - now));
    RunRealTimeFrames(engine_, wait, [&] {
        if (OnlineState::IsInstanceActive() || !state->WaitsForPlayer()) {
            return OnlineState::IsInstanceActive();
        }
        if (login_->TipCount() > 0 || watch_->Refused()) {
            return true;  // the login waits for the player: the program ends there
        }
        if (state->LoginStage() != eLoginStage::None) {
            state->ProcessLogin();  // the start button, on a channel that does not log in by itself
        }
        return false;
    });
    if (!OnlineState::IsInstanceActive()) {
        if (!watch_->last || !watch_->last->Rsp) {
            const std::string reason = EndReasonText();
            std::fprintf(
                stderr, "wendle: cannot log in to %s: %s\n", login_->ConnectedTo().c_str(),
                reason.empty() ? "no answer, the key handshake failed or the login timed out" : reason.c_str());
        } else if (watch_->last->Rsp->IsErrorReply()) {
            std::fprintf(stderr, "wendle: the server's login reply could not be read (see the error above)\n");
        } else if (watch_->last->Rsp->code != 0) {
            // A refusal may open the confirmation dialog: it loads over a few frames, and is shown
            // (and printed when verbose) before the client ends.
            RunRealTimeFrames(engine_, 1,
                              [] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); });
            std::fprintf(stderr, "wendle: the server refused the login: code %d\n", watch_->last->Rsp->code);
        }
        std::printf("hall not reached: login stage %s (%s)\n", FirstMissingStage().c_str(),
                    login_->LastTipKey().c_str());
        std::fflush(stdout);
        return false;
    }
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    std::string server = "?";
    bool newAccount = false;
    if (auto login = watch_->last->RspAs<MsgRspLogin>(); login && login->data && login->data->account) {
        const CJsonAccount& account = *login->data->account;
        // The server's own texts, made fit for one line of the console.
        server = std::to_string(account.server_id) + " " + eng::PeerText(account.server_code, 64) + "." +
                 eng::PeerText(account.server_name, 64);
        newAccount = account.new_account;
    }
    std::string steps;
    for (std::string_view step : connector.LoginSteps().LastRun()) {
        steps += (steps.empty() ? "" : ", ") + std::string(step);
    }
    Print("logged in: code 0, player " + std::to_string(player.PlayerId()) + ", server " + server + ", new account " +
          (newAccount ? "yes" : "no") + ", banned " + (player.IsBaned() ? "yes" : "no") + ", deregistered " +
          (player.IsUnregister() ? "yes" : "no") + "; steps run: " + (steps.empty() ? "none" : steps));
    if (connector.Network().TagEnableHeartbeat) {
        // The period heartbeats really leave at, which is shorter than the interval set.
        char line[96];
        std::snprintf(line, sizeof line, "heartbeat every %g s (the first %g s after the connect)",
                      connector.Network().HeartbeatPeriod(), connector.Network().HeartbeatPeriod());
        Print(line);
    } else {
        Print("no heartbeat for this player");
    }
    if (options_.verbose && server_) {
        // Whether the login carried the host's login content as its ticket; never the text.
        const std::vector<devserver::FrameRecord> logins = server_->FramesOf(devserver::Direction::In, "auth.Login");
        if (!logins.empty()) {
            const std::string& note = logins.back().note;
            const size_t at = note.find("login ticket: ");
            Print("local server: " +
                  (at == std::string::npos ? std::string("login ticket: unchecked") : note.substr(at)));
        }
    }
    // The online state entered the hall and its main view at once; the hall main screen loads over a few frames.
    auto hallShown = [] {
        return HallMainState::IsInstanceActive() && UIHallMain::Instance() && UIHallMain::Instance()->IsShow();
    };
    if (!options_.guide.empty()) {
        // A new account goes from the hall to the tutorial a frame later.
        RunRealTimeFrames(engine_, kHallScreenSeconds,
                          [&] { return hallShown() || NewPlayerGuideState::IsInstanceActive(); });
        if (NewPlayerGuideState::IsInstanceActive()) {
            if (!ChooseInGuide()) {
                return false;
            }
            if (options_.guide == kGuideGoOn) {
                std::printf("GUIDE REACHED\n");
                std::fflush(stdout);
                WatchLogout();
                return true;
            }
        }
    }
    // The hall is reached once it shows and the requests of the login and of the hall's showing are answered: they
    // go out one at a time at the connection's pace, and the lines below then follow them however the frames fall.
    // The frame the screen first shows is told on its own line.
    bool shownTold = false;
    const auto tellShown = [&] {
        if (!shownTold && hallShown()) {
            shownTold = true;
            Print("hall main screen shown");
            if (options_.onHallShown) {
                options_.onHallShown();
            }
        }
    };
    tellShown();
    RunRealTimeFrames(
        engine_, kHallScreenSeconds, [&] { return hallShown() && NetworkQuiet(); }, [&](int) { tellShown(); });
    if (!hallShown()) {
        std::printf("hall not reached: %s\n", HallMainState::IsInstanceActive() ? "the hall main screen did not open"
                                              : NewPlayerGuideState::IsInstanceActive()
                                                  ? "a new account is in the tutorial (see --guide)"
                                                  : "no hall main view");
        std::fflush(stdout);
        return false;
    }
    tellShown();
    Print("the login's and the hall's requests answered");  // the time the hall is reached, on the line before it
    if (options_.onHallReached) {
        options_.onHallReached();
    }
    std::printf("HALL REACHED\n");
    if (const std::string hall = HallRoad::Line(); !hall.empty()) {
        std::printf("%s\n", hall.c_str());
    }
    std::printf("%s\n", BaseMapStartup::SummaryLine().c_str());
    if (const std::string contents = BaseMapStartup::ContentsLine(); options_.verbose && !contents.empty()) {
        std::printf("%s\n", contents.c_str());
    }
    std::printf("%s\n", DescribeBase().c_str());
    // The hall opens the map's overlay a moment after the map: its widget check comes with it.
    RunRealTimeFrames(engine_, kOverlaySeconds,
                      [] { return MapSceneUI::Instance() && MapSceneUI::Instance()->IsShow(); });
    std::printf("%s\n", DescribeOverlay().c_str());
    std::fflush(stdout);
    WatchLogout();
    return true;
}

void LoginTranscript::WatchLogout() {
    // The log-out state passes straight on to the login: watch its entry, which ends the session.
    logoutWatch_ = FsmBase::AddStateObserver([this](const IFsm&, const auto&, const auto& to) {
        if (to && *to == LogoutState::Name()) {
            loggedOut_ = true;
        }
    });
    loggedIn_ = true;
}

namespace {

/// One side of the tutorial battle as the program prints it.
std::string SideLine(const battle::PlayerInfo& side) {
    const CJsonPlayer* p = side.PlayerData.get();
    if (!p) {
        return "none";
    }
    return std::to_string(p->player_id) + " (" + std::to_string(p->building.size()) + " buildings, " +
           std::to_string(p->units.size()) + " units, " + std::to_string(p->hero.size()) + " heroes)";
}

/// The tutorial battle's set-up, when one stands.
std::string GuideBattleLine() {
    const BattleWorld* world = BattleWorld::Instance();
    if (!world) {
        return "guide battle: none";
    }
    const BattleCreateInfo& info = world->CreateInfo();
    return "guide battle: mode " + std::to_string(static_cast<int>(info.mode)) + ", seed " +
           std::to_string(info.randomSeed) + ", attacker " + SideLine(info.playerAttack) + ", defender " +
           SideLine(info.playerDefense);
}

}  // namespace

bool LoginTranscript::ChooseInGuide() {
    auto standing = [] {
        const NewPlayerGuideState* guide = NewPlayerGuideState::Instance();
        return !NewPlayerGuideState::IsInstanceActive() || (guide && !guide->Building());
    };
    RunRealTimeFrames(engine_, kGuideBattleSeconds, standing);
    CUIManager* ui = CUIManager::Current();
    if (!NewPlayerGuideState::IsInstanceActive() || !standing() || !ui) {
        std::printf("guide not reached: the tutorial battle was not built\n");
        std::fflush(stdout);
        return false;
    }
    Print(GuideBattleLine());
    ui->OpenUI<UIGuideSelect>(nullptr, false);
    auto shown = [] { return UIGuideSelect::Instance() && UIGuideSelect::Instance()->IsShow(); };
    RunRealTimeFrames(engine_, kHallScreenSeconds, shown);
    if (!shown()) {
        std::printf("guide not reached: the tutorial's choice dialog did not open\n");
        std::fflush(stdout);
        return false;
    }
    const bool goOn = options_.guide == kGuideGoOn;
    Print(std::string("guide: ") + (goOn ? "go on" : "skip"));
    // The answer is the player's press on the dialog's own button, as on a device.
    eng::UiPresser presser = RoadPresser(engine_);
    const std::string button = std::string("UIGuideSelect/") + (goOn ? "btnGoOn" : "btnSkip");
    if (!PressWhenFree(engine_, presser, button, kHallScreenSeconds, [this](const std::string& l) { Print(l); })) {
        std::printf("guide not reached: the tutorial's choice could not be pressed\n");
        std::fflush(stdout);
        return false;
    }
    if (goOn) {
        RunRealTimeFrames(engine_, kGuideBattleSeconds, standing);
        Print(GuideBattleLine());
    }
    return true;
}

const std::string& LoginTranscript::BeforeLoginUrl() const { return beforeLoginUrl_; }

std::string LoginTranscript::CdnRoot() const { return http_ ? http_->Url("") : std::string(); }

bool LoginTranscript::Connected() const { return loggedIn_ && !loggedOut_; }

int LoginTranscript::Finish() {
    if (!loggedIn_) {
        return 1;
    }
    const bool lost = loggedOut_;
    if (lost) {
        // The log-out's tip loads over a few frames: it is shown (and printed when verbose)
        // before the client ends.
        RunRealTimeFrames(engine_, 1, [] { return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow(); });
        std::fprintf(stderr, "wendle: logged out by the server\n");
    }
    if (fsm_) {
        fsm_->LeaveCurrentState();
    }
    GameConnector& connector = *GameConnector::Instance();
    connector.Disconnect(0);
    // Let the close frame go out before the program ends.
    if (server_) {
        server_->WaitFor(
            [this] {
                for (const auto& r : server_->Frames()) {
                    if (r.note.starts_with("closed by the client")) {
                        return true;
                    }
                }
                return false;
            },
            1.0);
    } else {
        RunRealTimeFrames(engine_, 0.2, [] { return false; });
    }
    FlushDroppedLines();
    char summary[160];
    std::snprintf(summary, sizeof summary, "%" PRIu64 " frames sent, %" PRIu64 " received; average delay %.0f ms",
                  sent_, received_, static_cast<double>(connector.Network().AverageDelayMs()));
    Print(summary);
    stateHandler_.Reset();
    sessionHandler_.Reset();
    connector.Network().FrameObserver = nullptr;
    if (http_) {
        http_->Stop();
    }
    if (server_) {
        server_->Stop();
    }
    return lost ? 1 : 0;
}

}  // namespace wendle::app
