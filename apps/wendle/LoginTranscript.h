// The client program's login: the local game server or a given one, the login, the heartbeat and a transcript.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/HostScript.h"
#include "engine/core/fwd.h"
#include "engine/core/Log.h"
#include "engine/core/ResultFwd.h"
#include "engine/core/Subscription.h"

namespace eng {
class LogHoldBack;
}  // namespace eng

namespace wendle {
class Fsm;
namespace devserver {
class DevServer;
class FileServer;
}  // namespace devserver
}  // namespace wendle

namespace wendle::app {

class LoginStartup;
class ItemLines;
class HeroLines;
class PlayerLines;
class ScriptedHost;

/// The before-login address of a game server "ws://HOST:PORT/" ("wss://" gives https):
/// "http://HOST:PORT/api/getBeforeLoginData"; empty for an address that is no WebSocket one.
[[nodiscard]] std::string BeforeLoginAddressOf(const std::string& server);
/// The login content the stand-in host hands over on a successful "doLogin" (its defaults on
/// `channel`, then `script`); empty when its login does not succeed.
[[nodiscard]] std::string HostLoginContent(const std::string& channel, const HostScript& script);

/// The login's transcript: watches the staged login take the program to a game server and
/// prints what travels: each stage as it completes, every state change, every command sent and
/// received with its sequence number (with `verbose`, every frame with its size and the frames
/// that were dropped) and the login's outcome; the server's texts are printed escaped. Without
/// a server address it first starts the local game server in-process on a free loopback port,
/// with the player fixture and the scenario given, and its HTTP side beside it. The login
/// state's stages fetch the before-login data, connect to the gate server it lists and enter the
/// online state, whose re-login rules bring the session back after a server close.
class LoginTranscript {
public:
    /// How long the hall main screen may take to load once the hall is entered.
    static constexpr double kHallScreenSeconds = 5;
    /// Real seconds the hall may take to open the map's overlay after it is reached.
    static constexpr double kOverlaySeconds = 3;
    /// How long the tutorial battle may take to stand once the tutorial state is entered.
    static constexpr double kGuideBattleSeconds = 10;
    /// The `guide` choices.
    static constexpr const char* kGuideSkip = "skip";
    static constexpr const char* kGuideGoOn = "go-on";
    struct Options {
        std::string server;  ///< "ws://HOST:PORT/"; empty: the local game server
        /// The before-login data address; empty: the local server's HTTP side, or with `server`
        /// "http://HOST:PORT/api/getBeforeLoginData" of its host and port.
        std::string beforeLogin;
        std::string scenario;            ///< scenario file for the local game server; empty: none
        bool verbose = false;            ///< print every frame with its size, and the dropped ones (and each host call)
        std::string channel = "google";  ///< the stand-in host's channel id
        HostScript hostScript;           ///< the stand-in host's answers over its defaults
        bool configLoaded = false;       ///< the config was loaded before the login, which then loads none
        /// What a new account chooses in the tutorial's choice dialog: "skip", "go-on"; empty: no choice is made.
        std::string guide;
        /// When the run ends (`--seconds`), in seconds of real time since the start: a login still
        /// under way then has not reached the hall.
        double endAt = std::numeric_limits<double>::infinity();
        /// Called in the frame the hall main screen first shows, and when the hall is reached (it
        /// shows and the login's and the hall's requests are answered), before "HALL REACHED".
        std::function<void()> onHallShown;
        std::function<void()> onHallReached;
    };

    LoginTranscript(eng::Engine& engine, Options options);
    /// Whether the local server can use the scenario file at `path`: a regular file within the scenario cap; else
    /// the reason. Nothing is parsed.
    [[nodiscard]] static eng::Status CheckScenarioFile(const std::string& path);
    ~LoginTranscript();
    LoginTranscript(const LoginTranscript&) = delete;
    LoginTranscript& operator=(const LoginTranscript&) = delete;

    /// Installs the stand-in host application (once; `Start` does it when it was not done).
    void InstallHost();
    /// Starts the local server when none is given, installs the host and the login's services
    /// and plugs the managers' login steps of the wiring table (whose ports the program installed
    /// first, `Wiring::InstallPorts`), before the boot enters the login state (`Start` does it
    /// when it was not done).
    bool Prepare();
    /// The before-login data address (after `Prepare`).
    [[nodiscard]] const std::string& BeforeLoginUrl() const;
    /// The local server's CDN root (its HTTP side, serving "<program folder>/testdata/cdn"), after
    /// `Prepare`; empty when a server is given.
    [[nodiscard]] std::string CdnRoot() const;
    /// Runs the staged login to the online state, stepping the engine on the real clock (and
    /// pressing the start button where the channel waits for it); false (after printing why
    /// and the stage it stopped at) when the server cannot be reached or refuses the login.
    bool Start();
    /// True while the program should go on (logged in, or logging in again).
    [[nodiscard]] bool Connected() const;
    /// Disconnects cleanly, stops the local server and prints a summary; the exit status
    /// (0 for a clean run, 1 when the session was lost for good).
    int Finish();

private:
    void Print(const std::string& line) const;
    /// Why the connection ended, in the program's words; empty when nothing was said.
    [[nodiscard]] std::string EndReasonText() const;
    [[nodiscard]] bool StartLocalServer(std::string& url);
    /// The before-login data address for the game server `url`.
    [[nodiscard]] std::string BeforeLoginAddress(const std::string& url) const;
    /// The name of the first stage the login has not done.
    [[nodiscard]] static std::string FirstMissingStage();
    /// For a new account in the tutorial state: opens the choice dialog once the tutorial battle stands and makes the
    /// `guide` choice; false (printed why) when it could not.
    [[nodiscard]] bool ChooseInGuide();
    /// The session is in: from now on a log-out ends it.
    void WatchLogout();
    /// Prints how many dropped-frame lines were held back, once.
    void FlushDroppedLines();
    struct LoginWatch;

    eng::Engine& engine_;
    Options options_;
    std::unique_ptr<devserver::DevServer> server_;  ///< the local game server, when used
    std::unique_ptr<devserver::FileServer> http_;   ///< the local server's HTTP side, when used
    std::shared_ptr<ScriptedHost> host_;            ///< the stand-in host application
    Fsm* fsm_ = nullptr;                            ///< the game's states: the boot's, or `ownFsm_`
    std::unique_ptr<Fsm> ownFsm_;                   ///< the online and log-out states, without a boot
    eng::Subscription stateHandler_;                ///< prints the connection's state changes
    eng::Subscription sessionHandler_;              ///< prints the connector's state changes
    std::vector<eng::Subscription> logins_;         ///< the managers' login steps, from the wiring table
    std::unique_ptr<PlayerLines> playerLines_;      ///< the player's lines, with --verbose
    std::unique_ptr<ItemLines> itemLines_;          ///< the items' lines, with --verbose
    std::unique_ptr<HeroLines> heroLines_;          ///< the hero push lines, with --verbose
    std::shared_ptr<LoginStartup> login_;           ///< the staged login's services
    std::unique_ptr<LoginWatch> watch_;             ///< the last login reply
    std::string url_;                               ///< the game server
    std::string beforeLoginUrl_;                    ///< the before-login data address
    bool prepared_ = false;                         ///< `Prepare` ran
    bool loggedIn_ = false;                         ///< the first login succeeded
    bool loggedOut_ = false;                        ///< the log-out state was entered since
    eng::Subscription logoutWatch_;                 ///< sets loggedOut_
    bool lost_ = false;                             ///< the session ended and no login could bring it back
    uint64_t sent_ = 0;                             ///< frames written
    uint64_t received_ = 0;                         ///< frames received and read
    /// The dropped frames' lines (with --verbose): the first few printed, the rest counted, so a flood of frames the
    /// client cannot read is a line or two, not a line each.
    std::unique_ptr<eng::LogHoldBack> droppedLines_;
};

}  // namespace wendle::app
